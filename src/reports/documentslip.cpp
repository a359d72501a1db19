#include "reports/documentslip.h"

#include "data/values.h"
#include "reports/officesettings.h"
#include "reports/printing.h"

#include "ui_documentslip.h"

#include <QPrinter>

namespace reports {

DocumentSlip::DocumentSlip(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::slip_frm>()), m_query(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->slip_view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { paintPaper(m_paper, printer); });
    connect(m_ui->print_btn, &QPushButton::clicked, this, &DocumentSlip::print);
    connect(m_ui->pdf_btn, &QPushButton::clicked, this, &DocumentSlip::savePdf);
    connect(m_ui->office_btn, &QPushButton::clicked, this, &DocumentSlip::editOffice);
    connect(m_ui->close_btn, &QPushButton::clicked, this, &DocumentSlip::closeWindow);
}

DocumentSlip::~DocumentSlip() = default;

void DocumentSlip::showFor(Kind kind, const QString& documentId)
{
    m_kind = kind;
    m_documentId = documentId;
    m_app.showModal(this);
}

void DocumentSlip::load()
{
    m_paper = Paper();
    m_paper = paper();
    m_ui->slip_view->updatePreview();
}

Paper DocumentSlip::paper()
{
    Paper p;
    switch (m_kind) {
    case Kind::MaterialReceipt:
        p = materialReceipt();
        break;
    case Kind::MaterialIssue:
        p = materialIssue();
        break;
    case Kind::DurableReceipt:
        p = durableReceipt();
        break;
    case Kind::Loan:
        p = loan();
        break;
    }
    p.office = readOffice(m_app.db());
    p.fileName = p.title + QLatin1Char(' ') + m_documentId;
    return p;
}

void DocumentSlip::addLines(Paper& paper, const QString& sql,
                            const QList<std::pair<QString, Format>>& fields)
{
    m_query.set(sql, {m_documentId}).open();
    for (bool more = !m_query.isEmpty(); more; more = m_query.next()) {
        PaperRow row;
        for (const auto& [field, format] : fields) {
            const QVariant v = m_query.value(field);
            switch (format) {
            case Format::Text:
                row.cells << v.toString();
                break;
            case Format::Quantity:
                row.cells << quantityText(v);
                break;
            case Format::Money:
                row.cells << moneyText(v);
                break;
            case Format::Date:
                row.cells << shortDate(v);
                break;
            }
        }
        paper.rows << row;
    }
}

Paper DocumentSlip::materialReceipt()
{
    Paper p;
    p.title = QStringLiteral("ใบรับวัสดุ");
    m_query
        .set(QStringLiteral("select h.*, (select compname from company\n"
                            " where compid = h.compid limit 1) as compname\n"
                            "from invreceive h where h.receiveid = ? limit 1"),
             {m_documentId})
        .open();
    p.facts = {{QStringLiteral("เลขที่ใบรับวัสดุ"), m_query.field(QStringLiteral("receiveid"))},
               {QStringLiteral("วันที่รับ"), shortDate(m_query.value(QStringLiteral("receivedate")))},
               {QStringLiteral("บริษัท"), m_query.field(QStringLiteral("compname"))},
               {QStringLiteral("เลขที่ใบสั่งซื้อ"), m_query.field(QStringLiteral("purchaseno"))},
               {QStringLiteral("เลขที่ใบกำกับภาษี"), m_query.field(QStringLiteral("invoiceno"))}};
    p.totals = {
        {QStringLiteral("ราคาไม่รวมภาษี"), moneyText(m_query.value(QStringLiteral("netprice")))},
        {QStringLiteral("ภาษี"), moneyText(m_query.value(QStringLiteral("vat")))},
        {QStringLiteral("ราคารวม"), moneyText(m_query.value(QStringLiteral("totalprice")))}};
    p.columns = {{QStringLiteral("ลำดับ"), 6, Qt::AlignHCenter},
                 {QStringLiteral("เลขที่วัสดุ"), 16, Qt::AlignLeft},
                 {QStringLiteral("รายการ"), 30, Qt::AlignLeft},
                 {QStringLiteral("จำนวน"), 9, Qt::AlignRight},
                 {QStringLiteral("หน่วยนับ"), 9, Qt::AlignLeft},
                 {QStringLiteral("ราคาต่อหน่วย"), 13, Qt::AlignRight},
                 {QStringLiteral("จำนวนเงิน"), 15, Qt::AlignRight}};
    addLines(p,
             QStringLiteral("select row_number() over (order by l.rowid) as no, l.invid,\n"
                            " l.invname, l.qty, (select unitname from inv\n"
                            "  where invid = l.invid limit 1) as unitname,\n"
                            " l.unitprice, l.totalprice\n"
                            "from invreceive2 l where l.receiveid = ? order by l.rowid"),
             {{QStringLiteral("no"), Format::Text},
              {QStringLiteral("invid"), Format::Text},
              {QStringLiteral("invname"), Format::Text},
              {QStringLiteral("qty"), Format::Quantity},
              {QStringLiteral("unitname"), Format::Text},
              {QStringLiteral("unitprice"), Format::Money},
              {QStringLiteral("totalprice"), Format::Money}});
    p.signatures = {QStringLiteral("ผู้ส่งของ"), QStringLiteral("ผู้ตรวจรับ"),
                    QStringLiteral("เจ้าหน้าที่พัสดุ")};
    return p;
}

Paper DocumentSlip::materialIssue()
{
    Paper p;
    p.title = QStringLiteral("ใบเบิกวัสดุ");
    m_query
        .set(QStringLiteral(
                 "select h.invpayid, h.invpaydate,\n"
                 " (select deptname from department where deptid = h.deptid limit 1) as deptname,\n"
                 " (select empname from employee where empid = h.emprecid limit 1) as requester,\n"
                 " (select empname from employee where empid = h.emppayid limit 1) as officer\n"
                 "from invpayment h where h.invpayid = ? limit 1"),
             {m_documentId})
        .open();
    p.facts = {{QStringLiteral("เลขที่ใบเบิกวัสดุ"), m_query.field(QStringLiteral("invpayid"))},
               {QStringLiteral("วันที่เบิก"), shortDate(m_query.value(QStringLiteral("invpaydate")))},
               {QStringLiteral("หน่วยงานที่เบิก"), m_query.field(QStringLiteral("deptname"))},
               {QStringLiteral("ผู้เบิก"), m_query.field(QStringLiteral("requester"))},
               {QStringLiteral("ผู้จ่ายวัสดุ"), m_query.field(QStringLiteral("officer"))}};
    p.columns = {{QStringLiteral("ลำดับ"), 7, Qt::AlignHCenter},
                 {QStringLiteral("เลขที่วัสดุ"), 20, Qt::AlignLeft},
                 {QStringLiteral("รายการ"), 41, Qt::AlignLeft},
                 {QStringLiteral("จำนวนที่เบิก"), 14, Qt::AlignRight},
                 {QStringLiteral("หน่วยนับ"), 12, Qt::AlignLeft}};
    addLines(p,
             QStringLiteral("select row_number() over (order by l.rowid) as no, l.invid,\n"
                            " l.invname, l.payqty, (select unitname from inv\n"
                            "  where invid = l.invid limit 1) as unitname\n"
                            "from invpayment2 l where l.invpayid = ? order by l.rowid"),
             {{QStringLiteral("no"), Format::Text},
              {QStringLiteral("invid"), Format::Text},
              {QStringLiteral("invname"), Format::Text},
              {QStringLiteral("payqty"), Format::Quantity},
              {QStringLiteral("unitname"), Format::Text}});
    p.totals = {{QStringLiteral("รวม"), QStringLiteral("%1 รายการ").arg(p.rows.size())}};
    p.signatures = {QStringLiteral("ผู้เบิก"), QStringLiteral("ผู้อนุมัติ"), QStringLiteral("ผู้จ่ายวัสดุ")};
    return p;
}

Paper DocumentSlip::durableReceipt()
{
    Paper p;
    p.title = QStringLiteral("ใบรับครุภัณฑ์");
    m_query
        .set(QStringLiteral("select h.*, (select compname from company\n"
                            " where compid = h.compid limit 1) as compname\n"
                            "from durablereceive h where h.durreceiveid = ? limit 1"),
             {m_documentId})
        .open();
    p.facts = {
        {QStringLiteral("เลขที่ใบรับครุภัณฑ์"), m_query.field(QStringLiteral("durreceiveid"))},
        {QStringLiteral("วันที่รับ"), shortDate(m_query.value(QStringLiteral("durreceivedate")))},
        {QStringLiteral("บริษัท"), m_query.field(QStringLiteral("compname"))},
        {QStringLiteral("วิธีการได้มา"), m_query.field(QStringLiteral("gettype"))},
        {QStringLiteral("เลขที่ใบสัญญา"), m_query.field(QStringLiteral("promiseno"))},
        {QStringLiteral("เลขที่ใบกำกับภาษี"), m_query.field(QStringLiteral("invoiceno"))},
        {QStringLiteral("ปีงบประมาณ"), m_query.field(QStringLiteral("byear"))}};
    p.totals = {
        {QStringLiteral("ราคารวม"), moneyText(m_query.value(QStringLiteral("totalprice")))}};
    p.columns = {{QStringLiteral("ลำดับ"), 7, Qt::AlignHCenter},
                 {QStringLiteral("เลขที่ครุภัณฑ์"), 24, Qt::AlignLeft},
                 {QStringLiteral("รายการ"), 33, Qt::AlignLeft},
                 {QStringLiteral("ราคา"), 15, Qt::AlignRight},
                 {QStringLiteral("วันสิ้นสุดการรับประกัน"), 17, Qt::AlignHCenter}};
    addLines(p,
             QStringLiteral("select row_number() over (order by l.rowid) as no, l.durid,\n"
                            " l.durname, l.price, l.gexpire\n"
                            "from durablereceive2 l where l.durreceiveid = ? order by l.rowid"),
             {{QStringLiteral("no"), Format::Text},
              {QStringLiteral("durid"), Format::Text},
              {QStringLiteral("durname"), Format::Text},
              {QStringLiteral("price"), Format::Money},
              {QStringLiteral("gexpire"), Format::Date}});
    p.signatures = {QStringLiteral("ผู้ส่งของ"), QStringLiteral("ผู้ตรวจรับ"),
                    QStringLiteral("เจ้าหน้าที่พัสดุ")};
    return p;
}

Paper DocumentSlip::loan()
{
    Paper p;
    p.title = QStringLiteral("ใบยืมครุภัณฑ์");
    m_query
        .set(QStringLiteral("select h.durbowid, h.durbowdate,\n"
                            " (select deptname from department where deptid = h.departid limit 1)\n"
                            "  as deptname,\n"
                            " (select empname from employee where empid = h.empborrowid limit 1)\n"
                            "  as borrower,\n"
                            " (select empname from employee where empid = h.emppermitid limit 1)\n"
                            "  as approver\n"
                            "from durableborrow h where h.durbowid = ? limit 1"),
             {m_documentId})
        .open();
    p.facts = {{QStringLiteral("เลขที่ใบยืมครุภัณฑ์"), m_query.field(QStringLiteral("durbowid"))},
               {QStringLiteral("วันที่ยืม"), shortDate(m_query.value(QStringLiteral("durbowdate")))},
               {QStringLiteral("หน่วยงานที่ยืม"), m_query.field(QStringLiteral("deptname"))},
               {QStringLiteral("ผู้ยืม"), m_query.field(QStringLiteral("borrower"))},
               {QStringLiteral("ผู้อนุมัติ"), m_query.field(QStringLiteral("approver"))}};
    p.columns = {{QStringLiteral("ลำดับ"), 7, Qt::AlignHCenter},
                 {QStringLiteral("เลขที่ครุภัณฑ์"), 24, Qt::AlignLeft},
                 {QStringLiteral("รายการ"), 33, Qt::AlignLeft},
                 {QStringLiteral("Serial Number"), 18, Qt::AlignLeft},
                 {QStringLiteral("สถานะการยืม"), 14, Qt::AlignLeft}};
    addLines(p,
             QStringLiteral(
                 "select row_number() over (order by l.rowid) as no, l.durid, i.serialno,\n"
                 " (select durname from durable where serialno = i.serialno limit 1) as durname,\n"
                 " (select status_name from bor_status where bor_status_id = l.bor_status_id\n"
                 "  limit 1) as status_name\n"
                 "from durableborrow2 l left join durable2 i\n"
                 " on i.rowid = (select rowid from durable2 where durid = l.durid limit 1)\n"
                 "where l.durbowid = ? order by l.rowid"),
             {{QStringLiteral("no"), Format::Text},
              {QStringLiteral("durid"), Format::Text},
              {QStringLiteral("durname"), Format::Text},
              {QStringLiteral("serialno"), Format::Text},
              {QStringLiteral("status_name"), Format::Text}});
    p.totals = {{QStringLiteral("รวม"), QStringLiteral("%1 รายการ").arg(p.rows.size())}};
    p.signatures = {QStringLiteral("ผู้ยืม"), QStringLiteral("ผู้อนุมัติ"), QStringLiteral("เจ้าหน้าที่พัสดุ")};
    return p;
}

void DocumentSlip::print()
{
    m_app.handle([this] { printPaper(m_app, this, paper()); });
}

void DocumentSlip::savePdf()
{
    m_app.handle([this] { savePaperPdf(m_app, this, paper()); });
}

void DocumentSlip::editOffice()
{
    m_app.showModal<OfficeSettings>();
    // The head shows what was saved there.
    m_app.handle([this] {
        m_paper = paper();
        m_ui->slip_view->updatePreview();
    });
}

} // namespace reports
