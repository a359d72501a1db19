#include "durables/receiptitem.h"

#include "data/numbering.h"
#include "data/values.h"
#include "durables/durableregister.h"
#include "durables/itemstatus.h"
#include "durables/newdurablereceipt.h"
#include "ui/datepicker.h"

#include "ui_receiptitem.h"

namespace durables {

ReceiptItem::ReceiptItem(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_item_frm>()),
      m_query(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->find_btn, &QPushButton::clicked, this, &ReceiptItem::findDurable);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &ReceiptItem::stage);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &ReceiptItem::reject);
}

ReceiptItem::~ReceiptItem() = default;

void ReceiptItem::load()
{
    m_ui->sn_num->clear();
    m_ui->val->clear();
    m_ui->exp_date->setDate(QDate::currentDate());
}

void ReceiptItem::findDurable()
{
    m_app.get<DurableRegister>().findDurable();
}

// The n pieces are staged together or not at all: a number already carried by another
// item refuses the whole staging.
void ReceiptItem::stage()
{
    if (m_ui->sn_num->text().isEmpty() || m_ui->val->text().isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน"));
        return;
    }
    m_app.handle([&] {
        const qint64 pieces = data::wholeNumber(m_ui->val->text());
        m_query
            .set(QStringLiteral("select * from durable where serialno = ?"), {m_ui->sn_num->text()})
            .open();
        if (m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("ไม่พบรายการครุภัณฑ์ จากSerial Number ที่ระบุ"));
            return;
        }
        const QString serial = m_query.field(QStringLiteral("serialno"));
        const QString name = m_query.field(QStringLiteral("durname"));
        const QVariant price = m_query.value(QStringLiteral("unitprice"));
        const QString type = m_query.field(QStringLiteral("durtypeid"));
        const QString group = m_query.field(QStringLiteral("durgroupid"));
        const QString expiry = data::isoDate(m_ui->exp_date->date());

        bool taken = false;
        if (pieces > 0) {
            data::Transaction t(m_app.db());
            for (qint64 i = 0; i < pieces && !taken; ++i) {
                m_query
                    .set(QStringLiteral("insert into durable2(serialno,status_id,durtypeid,"
                                        "durgroupid) values(?,?,?,?)"),
                         {serial, int(Free), type, group})
                    .exec();
                const QString durid = data::assignId(m_query, data::numbered::durable2, serial);
                m_query
                    .set(QStringLiteral("select count(*) as items from durable2 where durid = ?"),
                         {durid})
                    .open();
                taken = m_query.value(QStringLiteral("items")).toLongLong() > 1;
                if (taken)
                    break;
                m_query
                    .set(QStringLiteral("insert into durablereceive2(durreceiveid,durid,durname,"
                                        "price,gexpire) values('tmp',?,?,?,?)"),
                         {durid, name, price, expiry})
                    .exec();
            }
            if (!taken)
                t.commit();
        } // a refused staging is rolled back here, before the box is shown
        if (taken) {
            m_app.msg().info(QStringLiteral("พบครุภัณฑ์เลขที่ที่ระบุ ในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }
        m_app.get<NewDurableReceipt>().showStaged();
        closeWindow();
    });
}

} // namespace durables
