#include "repairs/dispatchlist.h"

#include "repairs/newdispatch.h"
#include "repairs/repairreturn.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_dispatchlist.h"

namespace repairs {

DispatchList::DispatchList(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::dur_rep_frm>()),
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
    m_jobs.setMaster(&m_items, {QStringLiteral("durrepairid"), QStringLiteral("durid")});

    m_ui->rep_list->setList(&m_dispatches,
                            {{QStringLiteral("DurRepairID"), 10, QStringLiteral("เลขที่ใบส่งซ่อม")},
                             {QStringLiteral("DurRepairDate"), 18, QStringLiteral("วันที่ส่งซ่อม")}});
    m_ui->rep_id->bind(&m_dispatches, QStringLiteral("DurRepairID"));
    m_ui->rep_date->bind(&m_dispatches, QStringLiteral("DurRepairDate"));
    m_ui->dept_name->bind(&m_department, QStringLiteral("DeptName"));
    m_ui->comp_name->bind(&m_company, QStringLiteral("CompName"));
    m_ui->navi1->setList(&m_dispatches, app);
    m_ui->rep_list2->setList(&m_items, {{QStringLiteral("DurID"), 30, QStringLiteral("เลขที่ครุภัณฑ์")},
                                        {QStringLiteral("Price"), 20, QStringLiteral("ราคาซ่อม")}});
    m_ui->navi2->setList(&m_items, app);
    m_ui->rep_list3->setList(
        &m_jobs, {{QStringLiteral("RepairDescription"), 50, QStringLiteral("รายการซ่อม")},
                  {QStringLiteral("Price"), 20, QStringLiteral("ราคาซ่อมต่อรายการ")}});
    m_ui->navi3->setList(&m_jobs, app);

    connect(m_ui->add_rep_btn, &QPushButton::clicked, this, &DispatchList::newDispatch);
    connect(m_ui->rec_rep_btn, &QPushButton::clicked, this, &DispatchList::enterPrices);
}

DispatchList::~DispatchList() = default;

// The lists open once, at start; a save re-opens the dispatches, and the department, the
// company, the items and their jobs follow the current dispatch.
void DispatchList::load()
{
    m_department.openWith(QStringLiteral("select * from department where deptid = ?"));
    m_company.openWith(QStringLiteral("select * from company where compid = ?"));
    m_jobs.openWith(
        QStringLiteral("select * from durablerepair3 where durrepairid = ? and durid = ?"));
    m_items.openWith(QStringLiteral("select rowid, * from durablerepair2 where durrepairid = ?"));
    m_dispatches.openWith(QStringLiteral("select * from durablerepair"));
}

void DispatchList::reload() { m_dispatches.open(); }

void DispatchList::showPrices() { m_items.reopen(); }

void DispatchList::newDispatch() { m_app.showModal<NewDispatch>(); }

void DispatchList::enterPrices()
{
    m_app.get<RepairReturn>()
        .enterPrices(m_dispatches.field(QStringLiteral("durrepairid")));
}

} // namespace repairs
