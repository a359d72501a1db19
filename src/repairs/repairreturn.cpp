#include "repairs/repairreturn.h"

#include "data/dialect.h"
#include "data/errors.h"
#include "data/values.h"
#include "repairs/dispatchlist.h"
#include "repairs/itemstatus.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_repairreturn.h"

namespace repairs {

RepairReturn::RepairReturn(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::rec_rep_frm>()),
      m_items(app.db(), QStringLiteral("rep_query"), this),
      m_jobs(app.db(), QStringLiteral("table"), this), m_query(app.db())
{
    m_ui->setupUi(this);
    m_jobs.setMaster(&m_items, {QStringLiteral("durrepairid"), QStringLiteral("durid")});

    m_ui->rep_list1->setList(&m_items, {{QStringLiteral("DurID"), 30, QStringLiteral("เลขที่ครุภัณฑ์")},
                                        {QStringLiteral("Price"), 20, QStringLiteral("ราคาซ่อม")}});
    m_ui->navi_item->setList(&m_items, app);
    m_ui->list->setList(&m_jobs,
                        {{QStringLiteral("RepairDescription"), 50, QStringLiteral("รายการซ่อม")},
                         {QStringLiteral("Price"), 20, QStringLiteral("ราคาซ่อมต่อรายการ")}});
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
    m_jobs.openWith(
        QStringLiteral("select * from durablerepair3 where durrepairid = ? and durid = ?"));
    m_items.openWith(QStringLiteral("select rowid, * from durablerepair2 where durrepairid = ?"),
                     {m_dispatchId});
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
            m_app.msg().info(QStringLiteral("กรุณากรอกราคาซ่อมค่อรายการ"));
            return;
        }
        // a job takes its price once
        if (m_jobs.value(QStringLiteral("price")).toDouble() != 0)
            return;
        const double price = data::decimalNumber(typed);
        const qint64 job = m_jobs.value(QStringLiteral("count")).toLongLong();
        const QString dispatchId = m_jobs.field(QStringLiteral("durrepairid"));
        const QString durid = m_jobs.field(QStringLiteral("durid"));

        data::Transaction t(m_app.db());
        // On a server the item's row is locked first, so prices of two of its jobs entered
        // at once take turns: the second sees the first's, and frees the item when no job
        // is left unpriced. A job another program priced meanwhile is left alone too.
        m_query
            .set(QStringLiteral("select durid from durable2 where durid = ?") +
                     data::Dialect::of(m_app.db()).lockRows(),
                 {durid})
            .open();
        m_query
            .set(QStringLiteral("update durablerepair3 set price = ? "
                                "where count = ? and coalesce(price, 0) = 0"),
                 {price, job})
            .exec();
        if (m_query.rowsAffected() == 0) {
            m_items.reopen();
            return;
        }
        // the item's repair price is the sum of its jobs on this dispatch
        m_query
            .set(QStringLiteral("select total(price) as sum from durablerepair3 "
                                "where durrepairid = ? and durid = ?"),
                 {dispatchId, durid})
            .open();
        const double sum =
            data::finiteAmount(m_query.value(QStringLiteral("sum")).toDouble(), typed);
        m_query
            .set(QStringLiteral(
                     "update durablerepair2 set price = ? where durid = ? and durrepairid = ?"),
                 {sum, durid, dispatchId})
            .exec();
        if (price != 0)
            freeWhenRepaired(m_query, dispatchId, durid);
        t.commit();

        m_items.reopen();
        m_app.get<DispatchList>().showPrices();
    });
}

} // namespace repairs
