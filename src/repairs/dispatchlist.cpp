/*
 * Shows saved repair dispatches as a chain of linked lists. The dispatch list drives the
 * department, company and item lists, and the current item drives its jobs. load opens each detail
 * list before its master, so the dispatches open last. A Dispatches change comes to refresh, which
 * reads the lists again and then puts the cursor back on the item that was current, found by its
 * rowid.
 */
#include "repairs/dispatchlist.h"

#include "repairs/newdispatch.h"
#include "repairs/repairreturn.h"
#include "repairs/texts.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_dispatchlist.h"

namespace repairs {

DispatchList::DispatchList(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::dur_rep_frm>()), m_store(app.db()),
      m_dispatches(app.db(), QStringLiteral("rep_query"), this),
      m_department(app.db(), QStringLiteral("dept_table"), this),
      m_company(app.db(), QStringLiteral("comp_table"), this),
      m_items(app.db(), QStringLiteral("rep_table"), this),
      m_jobs(app.db(), QStringLiteral("rep_table2"), this)
{
    m_ui->setupUi(this);
    m_department.setMaster(&m_dispatches, {QStringLiteral("departid")});
    m_company.setMaster(&m_dispatches, {QStringLiteral("compid")});
    m_items.setMaster(&m_dispatches, {QStringLiteral("durrepairid")});
    // Jobs are linked by both dispatch and item, so the same item on another dispatch shows none
    // of these jobs.
    m_jobs.setMaster(&m_items, {QStringLiteral("durrepairid"), QStringLiteral("durid")});
    listen(data::Register::Dispatches);
    // Keying by dispatch id keeps the same dispatch current when the list is reopened.
    m_dispatches.setKey(QStringLiteral("durrepairid"));

    m_ui->rep_list->setList(&m_dispatches,
                            {{QStringLiteral("DurRepairID"), 10, text::dispatchIdTitle},
                             {QStringLiteral("DurRepairDate"), 18, text::dispatchDateTitle}});
    m_ui->rep_id->bind(&m_dispatches, QStringLiteral("DurRepairID"));
    m_ui->rep_date->bind(&m_dispatches, QStringLiteral("DurRepairDate"));
    m_ui->dept_name->bind(&m_department, QStringLiteral("DeptName"));
    m_ui->comp_name->bind(&m_company, QStringLiteral("CompName"));
    m_ui->navi1->setList(&m_dispatches, app);
    m_ui->rep_list2->setList(&m_items, {{QStringLiteral("DurID"), 30, text::itemIdTitle},
                                        {QStringLiteral("Price"), 20, text::repairPriceTitle}});
    m_ui->navi2->setList(&m_items, app);
    m_ui->rep_list3->setList(&m_jobs, {{QStringLiteral("RepairDescription"), 50, text::jobTitle},
                                       {QStringLiteral("Price"), 20, text::jobPriceTitle}});
    m_ui->navi3->setList(&m_jobs, app);

    connect(m_ui->add_rep_btn, &QPushButton::clicked, this, &DispatchList::newDispatch);
    connect(m_ui->rec_rep_btn, &QPushButton::clicked, this, &DispatchList::enterPrices);
}

DispatchList::~DispatchList() = default;

// The lists open once, at start; a change re-opens the dispatches, and the department, the
// company, the items and their jobs follow the current dispatch.
void DispatchList::load()
{
    m_department.openWith(m_store.dispatchDepartment());
    m_company.openWith(m_store.dispatchCompany());
    m_jobs.openWith(m_store.dispatchJobs());
    m_items.openWith(m_store.dispatchItems());
    m_dispatches.openWith(m_store.dispatches());
}

void DispatchList::refresh()
{
    // A null value means no item was current, so there is nothing to restore.
    const QVariant item =
        m_items.currentRow() < 0 ? QVariant() : m_items.value(QStringLiteral("rowid"));
    Window::refresh();
    // the items followed the dispatch from their first
    if (item.isNull())
        return;
    // Suppose the item had rowid 57 and sat at row 2. After the refresh the items are back on row
    // 0, findRow finds 57 at row 2 and makes it current again. If the item is gone, findRow gives
    // -1 and the first row stays current.
    const int at = m_items.findRow(QStringLiteral("rowid"), item);
    if (at >= 0)
        m_items.setCurrentRow(at);
}

void DispatchList::newDispatch() { m_app.showModal<NewDispatch>(); }

void DispatchList::enterPrices()
{
    // Passes the current dispatch's id to the price entry window.
    m_app.get<RepairReturn>().enterPrices(m_dispatches.field(QStringLiteral("durrepairid")));
}

} // namespace repairs
