#include "materials/newreceipt.h"

#include "data/staging.h"
#include "data/values.h"
#include "materials/materialcatalogue.h"
#include "materials/receiptlist.h"
#include "materials/stagedlines.h"
#include "suppliers/companyregister.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newreceipt.h"

namespace materials {

namespace {
const data::Staging& lines = data::staged::invreceive2;

const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");

// The catalogue is the finder of item ids; a build without it has none.
MaterialCatalogue* catalogue(ui::App& app)
{
    return qobject_cast<MaterialCatalogue*>(app.window(QStringLiteral("inv_info_frm")));
}
} // namespace

NewReceipt::NewReceipt(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::new_rec_frm>()),
      m_lines(app.db(), QStringLiteral("item_query"), this), m_query(app.db())
{
    m_ui->setupUi(this);
    m_ui->item_list->setList(&m_lines,
                             {{QStringLiteral("InvName"), 30, QStringLiteral("วัสดุ")},
                              {QStringLiteral("Qty"), 10, QStringLiteral("จำนวน")},
                              {QStringLiteral("UnitPrice"), 20, QStringLiteral("ราคาต่อหน่วย")},
                              {QStringLiteral("TotalPrice"), 20, QStringLiteral("ราคารวม")}});
    m_ui->find_inv->setVisible(catalogue(app) != nullptr);
    // Only a listed line can be removed.
    connect(&m_lines, &data::ListQuery::currentChanged, this,
            [this](int row) { m_ui->del_btn->setEnabled(row >= 0); });

    connect(m_ui->find_comp, &QPushButton::clicked, this, &NewReceipt::findCompany);
    connect(m_ui->find_inv, &QPushButton::clicked, this, &NewReceipt::findMaterial);
    connect(m_ui->add_item, &QPushButton::clicked, this, &NewReceipt::stageLine);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewReceipt::removeLine);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewReceipt::save);
    connect(m_ui->con_btn, &QPushButton::clicked, this, &NewReceipt::cancel);
}

NewReceipt::~NewReceipt() = default;

// Each opening starts a new header over the lines still staged, also those left by an
// earlier opening that was never saved; the item box and the quantity keep their text.
void NewReceipt::load()
{
    for (QLineEdit* e : {m_ui->rec_id, m_ui->invoice_id, m_ui->order_id, m_ui->comp_id})
        e->clear();
    m_ui->rec_date->setDate(QDate::currentDate());
    showStaged();
}

NewReceipt::Totals NewReceipt::stagedTotals()
{
    Totals t;
    m_query
        .set(QStringLiteral("select count(*) as lines, total(totalprice) as net from invreceive2 "
                            "where receiveid = 'tmp'"))
        .open();
    t.any = m_query.value(QStringLiteral("lines")).toLongLong() > 0;
    // total() of lines of +inf and -inf is no number at all, which the engine gives as null
    const QVariant net = m_query.value(QStringLiteral("net"));
    t.net = net.isNull() ? qQNaN() : net.toDouble();
    t.tax = t.net * taxRate;
    t.total = t.net + t.tax;
    return t;
}

void NewReceipt::showStaged()
{
    m_lines.openWith(lines.listSql(m_app.db()));
    const Totals t = stagedTotals();
    m_ui->net_price->setText(t.any ? data::amountText(t.net) : data::zeroAmountText);
    m_ui->vat_price->setText(t.any ? data::amountText(t.tax) : data::zeroAmountText);
    m_ui->tot_price->setText(t.any ? data::amountText(t.total) : data::zeroAmountText);
}

void NewReceipt::findCompany()
{
    m_app.get<suppliers::CompanyRegister>().findCompany();
}

void NewReceipt::findMaterial()
{
    if (MaterialCatalogue* finder = catalogue(m_app))
        finder->findMaterial();
}

void NewReceipt::stageLine()
{
    if (m_ui->inv_id->text().isEmpty() || m_ui->val->text().isEmpty()) {
        m_app.msg().info(fillAll);
        return;
    }
    m_app.handle([&] {
        m_query.set(QStringLiteral("select * from inv where invid = ?"), {m_ui->inv_id->text()})
            .open();
        if (m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("ไม่พบวัสดุจากเลขที่ที่ระบุ"));
            return;
        }
        const QString invid = m_query.field(QStringLiteral("invid"));
        const QString invname = m_query.field(QStringLiteral("invname"));
        const double unitprice = m_query.value(QStringLiteral("unitprice")).toDouble();
        const qint64 qty = data::wholeNumber(m_ui->val->text());

        data::Transaction t(m_app.db());
        m_query
            .set(QStringLiteral(
                     "insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) "
                     "values('tmp',?,?,?,?,?)"),
                 {invid, invname, qty, unitprice,
                  data::finiteAmount(double(qty) * unitprice, data::amountText(unitprice))})
            .exec();
        moveOnHand(m_query, invid, qty);
        t.commit();
        showStaged();
    });
}

void NewReceipt::removeLine()
{
    m_app.handle([&] {
        if (removeCurrentLine(m_app, m_query, lines, m_lines, QStringLiteral("qty"), -1))
            showStaged();
    });
}

void NewReceipt::save()
{
    if (m_ui->rec_id->text().isEmpty() || m_ui->invoice_id->text().isEmpty() ||
        m_ui->order_id->text().isEmpty() || !m_ui->rec_date->date().isValid() ||
        m_ui->comp_id->text().isEmpty()) {
        m_app.msg().info(fillAll);
        return;
    }
    const QString id = m_ui->rec_id->text();
    m_app.handle([&] {
        m_query.set(QStringLiteral("select * from invreceive where receiveid = ?"), {id}).open();
        if (!m_query.isEmpty() || data::isStagingId(id)) {
            m_app.msg().info(QStringLiteral("พบเลขที่ใบรับวัสดุที่ระบุในฐานข้อมูล กรุณาตรวจสอบ"));
            return;
        }
        m_query
            .set(QStringLiteral("select * from company where compid = ?"), {m_ui->comp_id->text()})
            .open();
        if (m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ"));
            return;
        }
        const QString compid = m_query.field(QStringLiteral("compid"));
        if (!lines.any(m_query)) {
            m_app.msg().info(QStringLiteral("กรุณาเพิ่มรายการวัสดุ"));
            return;
        }

        // Every line is finite, but their sum and its tax may still overflow.
        const Totals sum = stagedTotals();
        for (double amount : {sum.net, sum.tax, sum.total})
            data::finiteAmount(amount, data::amountText(amount));

        // On a server another program may have saved a document of this id since it was
        // looked for: the id is looked for again, in turn with the other saves.
        bool taken = false;
        {
            data::Transaction t(m_app.db());
            taken = !data::documentIdFree(m_query, QStringLiteral("invreceive"),
                                          QStringLiteral("receiveid"), id);
            if (!taken) {
                m_query
                    .set(QStringLiteral(
                             "insert into invreceive(receiveid,receivedate,compid,invoiceno,"
                             "purchaseno,totalprice,netprice,vat) values(?,?,?,?,?,?,?,?)"),
                         {id, data::isoDate(m_ui->rec_date->date()), compid,
                          m_ui->invoice_id->text(), m_ui->order_id->text(), sum.total, sum.net,
                          sum.tax})
                    .exec();
                lines.rekey(m_query, id);
                t.commit();
            }
        }
        if (taken) {
            m_app.msg().info(QStringLiteral("พบเลขที่ใบรับวัสดุที่ระบุในฐานข้อมูล กรุณาตรวจสอบ"));
            return;
        }

        m_app.get<ReceiptList>().reload();
        showStaged();
        closeWindow();
    });
}

void NewReceipt::cancel()
{
    if (!m_app.msg().confirm(QStringLiteral("ต้องการยกเลิก รายการวัสดุนี้ ออกจากใบรายการ")))
        return;
    if (nothingStaged(m_app, m_query, lines))
        closeWindow();
}

} // namespace materials
