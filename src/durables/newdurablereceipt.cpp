#include "durables/newdurablereceipt.h"

#include "data/staging.h"
#include "data/values.h"
#include "durables/durablereceiptlist.h"
#include "durables/receiptitem.h"
#include "suppliers/companyregister.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newdurablereceipt.h"

namespace durables {

namespace {
const data::Staging& lines = data::staged::durablereceive2;

const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
const QString cancelQuestion = QStringLiteral("ต้องการยกเลิกรายการครุภัณฑ์นี้");
} // namespace

NewDurableReceipt::NewDurableReceipt(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::new_rec_dur_frm>()),
      m_lines(app.db(), QStringLiteral("item_query"), this), m_query(app.db())
{
    m_ui->setupUi(this);
    m_ui->iteM_list->setList(&m_lines,
                             {{QStringLiteral("DurID"), 30, QStringLiteral("เลขที่ครุภัณฑ์")},
                              {QStringLiteral("durname"), 50, QStringLiteral("ครุภัณฑ์")},
                              {QStringLiteral("Price"), 20, QStringLiteral("ราคา")},
                              {QStringLiteral("GExpire"), 18, QStringLiteral("วันสิ้นสุดการรับประกัน")}});
    // Only a listed line can be removed.
    connect(&m_lines, &data::ListQuery::currentChanged, this,
            [this](int row) { m_ui->del_btn->setEnabled(row >= 0); });

    connect(m_ui->find_comp, &QPushButton::clicked, this, &NewDurableReceipt::findCompany);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewDurableReceipt::addLines);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewDurableReceipt::removeLine);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &NewDurableReceipt::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewDurableReceipt::cancel);
}

NewDurableReceipt::~NewDurableReceipt() = default;

// Each opening starts a new header over the lines still staged, also those left by an
// earlier opening that was never saved.
void NewDurableReceipt::load()
{
    for (QLineEdit* e :
         {m_ui->rec_id, m_ui->prom_id, m_ui->invoice_id, m_ui->comp_id, m_ui->get_by, m_ui->byear})
        e->clear();
    m_ui->rec_date->setDate(QDate::currentDate());
    showStaged();
}

NewDurableReceipt::Total NewDurableReceipt::stagedTotal()
{
    Total t;
    m_query
        .set(QStringLiteral("select count(*) as lines, total(price) as sum from durablereceive2 "
                            "where durreceiveid = 'tmp'"))
        .open();
    t.any = m_query.value(QStringLiteral("lines")).toLongLong() > 0;
    // total() of lines of +inf and -inf is no number at all, which the engine gives as null
    const QVariant sum = m_query.value(QStringLiteral("sum"));
    t.sum = sum.isNull() ? qQNaN() : sum.toDouble();
    return t;
}

void NewDurableReceipt::showStaged()
{
    m_lines.openWith(lines.listSql(m_app.db()));
    const Total t = stagedTotal();
    m_ui->t_price->setText(t.any ? data::amountText(t.sum) : data::zeroAmountText);
}

void NewDurableReceipt::findCompany()
{
    m_app.get<suppliers::CompanyRegister>().findCompany();
}

void NewDurableReceipt::addLines() { m_app.showModal<ReceiptItem>(); }

void NewDurableReceipt::removeAllStaged()
{
    data::Transaction t(m_app.db());
    m_query
        .set(QStringLiteral("delete from durable2 where durid in "
                            "(select durid from durablereceive2 where durreceiveid = 'tmp')"))
        .exec();
    m_query.set(QStringLiteral("delete from durablereceive2 where durreceiveid = 'tmp'")).exec();
    t.commit();
}

// Removes the chosen line and the item it created, only while the line is still staged.
void NewDurableReceipt::removeLine()
{
    if (m_lines.currentRow() < 0)
        return;
    if (!m_app.msg().confirm(QStringLiteral("ต้องการลบรายการนี้ออกจากใบรายการ")))
        return;
    const qint64 rowid = m_lines.value(QStringLiteral("rowid")).toLongLong();
    const QString durid = m_lines.field(QStringLiteral("durid"));
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        if (lines.removeLine(m_query, rowid, {{QStringLiteral("durid"), durid}}))
            m_query.set(QStringLiteral("delete from durable2 where durid = ?"), {durid}).exec();
        t.commit();
        showStaged();
    });
}

void NewDurableReceipt::save()
{
    if (m_ui->rec_id->text().isEmpty() || m_ui->get_by->text().isEmpty() ||
        !m_ui->rec_date->date().isValid()) {
        m_app.msg().info(fillAll);
        return;
    }
    const QString id = m_ui->rec_id->text();
    m_app.handle([&] {
        m_query.set(QStringLiteral("select * from durablereceive where durreceiveid = ?"), {id})
            .open();
        if (!m_query.isEmpty() || data::isStagingId(id)) {
            m_app.msg().info(QStringLiteral("พบเลขที่ใบรับครุภัณฑ์ที่ระบุ ในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }
        // A receipt from a company carries its contract and invoice numbers; one without
        // a company stores neither.
        QString compid;
        if (!m_ui->comp_id->text().isEmpty()) {
            m_query
                .set(QStringLiteral("select * from company where compid = ?"),
                     {m_ui->comp_id->text()})
                .open();
            if (m_query.isEmpty()) {
                m_app.msg().info(QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ ไม่สามารถทรายการได้"));
                return;
            }
            if (m_ui->prom_id->text().isEmpty() || m_ui->invoice_id->text().isEmpty()) {
                m_app.msg().info(fillAll);
                return;
            }
            compid = m_query.field(QStringLiteral("compid"));
        }
        // The total stored is that of the lines staged, whatever the box shows.
        const Total total = stagedTotal();
        data::finiteAmount(total.sum, data::amountText(total.sum));

        const QString date = data::isoDate(m_ui->rec_date->date());
        // On a server another program may have saved a document of this id since it was
        // looked for: the id is looked for again, in turn with the other saves.
        bool taken = false;
        {
            data::Transaction t(m_app.db());
            taken = !data::documentIdFree(m_query, QStringLiteral("durablereceive"),
                                          QStringLiteral("durreceiveid"), id);
            if (!taken) {
                if (!compid.isEmpty()) {
                    m_query
                        .set(
                            QStringLiteral("insert into durablereceive(durreceiveid,durreceivedate,"
                                           "invoiceno,promiseno,gettype,compid,byear,totalprice) "
                                           "values(?,?,?,?,?,?,?,?)"),
                            {id, date, m_ui->invoice_id->text(), m_ui->prom_id->text(),
                             m_ui->get_by->text(), compid, m_ui->byear->text(), total.sum})
                        .exec();
                } else {
                    m_query
                        .set(
                            QStringLiteral("insert into durablereceive(durreceiveid,durreceivedate,"
                                           "gettype,byear,totalprice) values(?,?,?,?,?)"),
                            {id, date, m_ui->get_by->text(), m_ui->byear->text(), total.sum})
                        .exec();
                }
                lines.rekey(m_query, id);
                t.commit();
            }
        }
        if (taken) {
            m_app.msg().info(QStringLiteral("พบเลขที่ใบรับครุภัณฑ์ที่ระบุ ในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }

        m_app.get<DurableReceiptList>().reload();
        showStaged();
        closeWindow();
    });
}

// Removes every staged line with its item; the window stays open for a new receipt.
void NewDurableReceipt::cancel()
{
    if (!m_app.msg().confirm(cancelQuestion))
        return;
    m_app.handle([&] {
        removeAllStaged();
        showStaged();
    });
}

void NewDurableReceipt::reject()
{
    bool staged = false;
    if (!m_app.handle([&] { staged = lines.any(m_query); }))
        return;
    if (staged) {
        if (!m_app.msg().confirm(cancelQuestion))
            return;
        const bool removed = m_app.handle([&] {
            removeAllStaged();
            showStaged();
        });
        if (!removed)
            return;
    }
    closeWindow();
}

} // namespace durables
