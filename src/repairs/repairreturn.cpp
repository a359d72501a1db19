#include "repairs/repairreturn.h"

#include "data/errors.h"
#include "data/values.h"
#include "repairs/texts.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_repairreturn.h"

namespace repairs {

RepairReturn::RepairReturn(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::rec_rep_frm>()),
      m_store(app.db()), m_items(app.db(), QStringLiteral("rep_query"), this),
      m_jobs(app.db(), QStringLiteral("table"), this)
{
    m_ui->setupUi(this);
    m_jobs.setMaster(&m_items, {QStringLiteral("durrepairid"), QStringLiteral("durid")});

    m_ui->rep_list1->setList(&m_items, {{QStringLiteral("DurID"), 30, text::itemIdTitle},
                                        {QStringLiteral("Price"), 20, text::repairPriceTitle}});
    m_ui->navi_item->setList(&m_items, app);
    m_ui->list->setList(&m_jobs, {{QStringLiteral("RepairDescription"), 50, text::jobTitle},
                                  {QStringLiteral("Price"), 20, text::jobPriceTitle}});
    m_ui->navi_list->setList(&m_jobs, app);

    connect(m_ui->sav_btn, &QPushButton::clicked, this, &RepairReturn::savePrice);
}

RepairReturn::~RepairReturn() = default;

void RepairReturn::enterPrices(const QString& dispatchId)
{
    m_dispatchId = dispatchId;
    m_app.showModal(this);
}

// Each opening lists the items of the dispatch it was opened for; the jobs follow the
// current item.
void RepairReturn::load()
{
    m_jobs.openWith(m_store.dispatchJobs());
    m_items.openWith(m_store.dispatchItems(m_dispatchId));
    m_ui->rep_id->setText(m_dispatchId);
}

void RepairReturn::savePrice()
{
    const QString typed = m_ui->price->text();
    m_app.handle([&] {
        // with no job listed there is no stored price to read
        if (m_jobs.currentRow() < 0)
            throw data::InvalidNumber{QString()};
        if (typed.isEmpty()) {
            m_app.msg().info(text::fillPrice);
            return;
        }
        // a job takes its price once
        if (m_jobs.value(QStringLiteral("price")).toDouble() != 0)
            return;
        const double price = data::amount(typed);
        // a job another program priced meanwhile keeps its price
        m_store.priceJob(m_jobs.value(QStringLiteral("count")).toLongLong(),
                         m_jobs.field(QStringLiteral("durrepairid")),
                         m_jobs.field(QStringLiteral("durid")), price, typed);
        m_items.reopen();
    });
}

} // namespace repairs
