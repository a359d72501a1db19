#include "reports/durablecard.h"

#include "data/values.h"
#include "reports/officesettings.h"
#include "reports/printing.h"
#include "ui/grid.h"

#include "ui_durablecard.h"

namespace reports {

namespace {

// The item with its model, names and the first saved receipt that lists it.
const QString itemSql = QStringLiteral(
    "select i.durid, i.serialno, m.durname, m.unitprice, m.unitname,\n"
    " (select durgroupname from durablegroup where durgroupid = i.durgroupid limit 1)\n"
    "  as groupname,\n"
    " (select durtypename from durabletype where durtypeid = i.durtypeid limit 1) as typename,\n"
    " (select status_name from dur_status where status_id = i.status_id limit 1)\n"
    "  as statusname,\n"
    " l.durreceiveid, l.price, l.gexpire, h.durreceivedate, h.gettype, h.byear, h.promiseno,\n"
    " h.invoiceno,\n"
    " (select compname from company where compid = h.compid limit 1) as compname\n"
    "from durable2 i\n"
    "left join durable m\n"
    " on m.rowid = (select rowid from durable where serialno = i.serialno limit 1)\n"
    "left join durablereceive2 l on l.rowid = (select r.rowid from durablereceive2 r\n"
    " where r.durid = i.durid and r.durreceiveid <> 'tmp' and exists (select 1 from\n"
    "  durablereceive where durreceiveid = r.durreceiveid) order by r.rowid limit 1)\n"
    "left join durablereceive h\n"
    " on h.rowid = (select rowid from durablereceive where durreceiveid = l.durreceiveid\n"
    "  limit 1)\n"
    "where i.durid = ?\n"
    "limit 1");

// The history from one statement: receipts, loans (with the line's status once the item
// came back), repair notices and repair dispatches (with their jobs and the price once
// known), each under a saved header, in date order. Its values: the item and the captions of the
// four kinds of event and of the borrower.
const QString historySql = QStringLiteral(
    "with p(durid, received, lent, noticed, repaired, borrower) as (select ?, ?, ?, ?, ?, ?),\n"
    "h(movedate, kind, docid, event, party, detail, amount, seq) as (\n"
    " select r.durreceivedate, 1, l.durreceiveid, p.received,\n"
    "  (select compname from company where compid = r.compid limit 1), r.gettype, l.price,\n"
    "  l.rowid\n"
    " from p, durablereceive2 l, durablereceive r\n"
    " where l.durid = p.durid and l.durreceiveid <> 'tmp' and r.rowid =\n"
    "  (select rowid from durablereceive where durreceiveid = l.durreceiveid limit 1)\n"
    " union all\n"
    " select b.durbowdate, 2, l.durbowid,\n"
    "  p.lent || case when l.bor_status_id = 1 then '' else coalesce(' (' ||\n"
    "   (select status_name from bor_status where bor_status_id = l.bor_status_id\n"
    "    limit 1) || ')', '') end,\n"
    "  (select deptname from department where deptid = b.departid limit 1),\n"
    "  p.borrower || ' ' || coalesce((select empname from employee\n"
    "   where empid = b.empborrowid limit 1), ''), null, l.rowid\n"
    " from p, durableborrow2 l, durableborrow b\n"
    " where l.durid = p.durid and l.durbowid <> 'tmp' and b.rowid =\n"
    "  (select rowid from durableborrow where durbowid = l.durbowid limit 1)\n"
    " union all\n"
    " select n.durinrepairdate, 3, l.durinrepairid, p.noticed,\n"
    "  (select empname from employee where empid = n.emprepair limit 1),\n"
    "  l.repairdescription, null, l.rowid\n"
    " from p, durableinformrepair2 l, durableinformrepair n\n"
    " where l.durid = p.durid and l.durinrepairid <> 'tmp' and n.rowid =\n"
    "  (select rowid from durableinformrepair where durinrepairid = l.durinrepairid limit 1)\n"
    " union all\n"
    " select d.durrepairdate, 4, l.durrepairid, p.repaired,\n"
    "  (select compname from company where compid = d.compid limit 1),\n"
    "  (select group_concat(repairdescription, ', ') from (select repairdescription\n"
    "   from durablerepair3 j where j.durrepairid = l.durrepairid and j.durid = l.durid\n"
    "   order by j.count) as jobs), l.price, l.rowid\n"
    " from p, durablerepair2 l, durablerepair d\n"
    " where l.durid = p.durid and l.durrepairid <> 'tmp' and d.rowid =\n"
    "  (select rowid from durablerepair where durrepairid = l.durrepairid limit 1))\n"
    "select movedate, docid, event, party, detail, amount from h\n"
    "order by movedate, kind, docid, seq");

} // namespace

DurableCard::DurableCard(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::dur_card_frm>()),
      m_query(app.db()), m_history(app.db(), QStringLiteral("history_query"), this)
{
    m_ui->setupUi(this);
    m_ui->history_list->setList(&m_history,
                                {{QStringLiteral("movedate"), 10, QStringLiteral("วัน เดือน ปี")},
                                 {QStringLiteral("docid"), 10, QStringLiteral("เลขที่เอกสาร")},
                                 {QStringLiteral("event"), 14, QStringLiteral("รายการ")},
                                 {QStringLiteral("party"), 24, QStringLiteral("หน่วยงาน/บริษัท")},
                                 {QStringLiteral("detail"), 30, QStringLiteral("รายละเอียด")},
                                 {QStringLiteral("amount"), 10, QStringLiteral("จำนวนเงิน")}});

    connect(m_ui->preview_btn, &QPushButton::clicked, this, &DurableCard::preview);
    connect(m_ui->print_btn, &QPushButton::clicked, this, &DurableCard::print);
    connect(m_ui->pdf_btn, &QPushButton::clicked, this, &DurableCard::savePdf);
    connect(m_ui->csv_btn, &QPushButton::clicked, m_ui->history_list, &ui::Grid::exportCsv);
    connect(m_ui->office_btn, &QPushButton::clicked, this, &DurableCard::editOffice);
    connect(m_ui->close_btn, &QPushButton::clicked, this, &DurableCard::closeWindow);
}

DurableCard::~DurableCard() = default;

void DurableCard::showFor(const QString& durid)
{
    m_durid = durid;
    m_app.showModal(this);
}

QVariantList DurableCard::historyValues() const
{
    return {m_durid,
            QStringLiteral("รับเข้า"),
            QStringLiteral("ยืม"),
            QStringLiteral("แจ้งซ่อม"),
            QStringLiteral("ส่งซ่อม"),
            QStringLiteral("ผู้ยืม")};
}

void DurableCard::load()
{
    m_query.set(itemSql, {m_durid}).open();
    // the price of the receipt it came with, or the model's when none lists it
    const QVariant price = m_query.value(QStringLiteral("durreceiveid")).isNull()
                               ? m_query.value(QStringLiteral("unitprice"))
                               : m_query.value(QStringLiteral("price"));
    m_ui->dur_id->setText(m_query.field(QStringLiteral("durid")));
    m_ui->sn_num->setText(m_query.field(QStringLiteral("serialno")));
    m_ui->dur_name->setText(m_query.field(QStringLiteral("durname")));
    m_ui->st_name->setText(m_query.field(QStringLiteral("statusname")));
    m_ui->gr_name->setText(m_query.field(QStringLiteral("groupname")));
    m_ui->type_name->setText(m_query.field(QStringLiteral("typename")));
    m_ui->price->setText(moneyText(price));
    m_ui->u_name->setText(m_query.field(QStringLiteral("unitname")));
    m_ui->rec_id->setText(m_query.field(QStringLiteral("durreceiveid")));
    m_ui->rec_date->setText(shortDate(m_query.value(QStringLiteral("durreceivedate"))));
    m_ui->comp_name->setText(m_query.field(QStringLiteral("compname")));
    m_ui->get_by->setText(m_query.field(QStringLiteral("gettype")));
    m_ui->byear->setText(m_query.field(QStringLiteral("byear")));
    m_ui->gexpire->setText(shortDate(m_query.value(QStringLiteral("gexpire"))));
    m_history.openWith(historySql, historyValues());
}

Paper DurableCard::paper()
{
    Paper p;
    p.office = readOffice(m_app.db());
    p.title = QStringLiteral("ทะเบียนครุภัณฑ์");
    m_query.set(itemSql, {m_durid}).open();
    const bool received = !m_query.value(QStringLiteral("durreceiveid")).isNull();
    const QVariant price = received ? m_query.value(QStringLiteral("price"))
                                    : m_query.value(QStringLiteral("unitprice"));
    p.facts = {
        {QStringLiteral("เลขที่ครุภัณฑ์"), m_query.field(QStringLiteral("durid"))},
        {QStringLiteral("Serial Number"), m_query.field(QStringLiteral("serialno"))},
        {QStringLiteral("ครุภัณฑ์"), m_query.field(QStringLiteral("durname"))},
        {QStringLiteral("สถานะ"), m_query.field(QStringLiteral("statusname"))},
        {QStringLiteral("กลุ่มครุภัณฑ์"), m_query.field(QStringLiteral("groupname"))},
        {QStringLiteral("ประเภทครุภัณฑ์"), m_query.field(QStringLiteral("typename"))},
        {QStringLiteral("ราคา"), moneyText(price) + QStringLiteral(" บาท")},
        {QStringLiteral("หน่วยนับ"), m_query.field(QStringLiteral("unitname"))},
        {QStringLiteral("เลขที่ใบรับครุภัณฑ์"), m_query.field(QStringLiteral("durreceiveid"))},
        {QStringLiteral("วันที่รับ"), shortDate(m_query.value(QStringLiteral("durreceivedate")))},
        {QStringLiteral("รับจาก"), m_query.field(QStringLiteral("compname"))},
        {QStringLiteral("วิธีการได้มา"), m_query.field(QStringLiteral("gettype"))},
        {QStringLiteral("เลขที่สัญญา"), m_query.field(QStringLiteral("promiseno"))},
        {QStringLiteral("เลขที่ใบกำกับภาษี"), m_query.field(QStringLiteral("invoiceno"))},
        {QStringLiteral("ปีงบประมาณ"), m_query.field(QStringLiteral("byear"))},
        {QStringLiteral("วันสิ้นสุดการรับประกัน"), shortDate(m_query.value(QStringLiteral("gexpire")))},
    };
    p.fileName = QStringLiteral("ทะเบียนครุภัณฑ์ ") + m_durid;
    p.columns = {{QStringLiteral("วัน เดือน ปี"), 12, Qt::AlignHCenter},
                 {QStringLiteral("เลขที่เอกสาร"), 13, Qt::AlignLeft},
                 {QStringLiteral("รายการ"), 14, Qt::AlignLeft},
                 {QStringLiteral("หน่วยงาน/บริษัท"), 22, Qt::AlignLeft},
                 {QStringLiteral("รายละเอียด"), 26, Qt::AlignLeft},
                 {QStringLiteral("จำนวนเงิน"), 13, Qt::AlignRight}};
    m_query.set(historySql, historyValues()).open();
    for (bool more = !m_query.isEmpty(); more; more = m_query.next())
        p.rows << PaperRow{
            {shortDate(m_query.value(QStringLiteral("movedate"))),
             m_query.field(QStringLiteral("docid")), m_query.field(QStringLiteral("event")),
             m_query.field(QStringLiteral("party")), m_query.field(QStringLiteral("detail")),
             moneyText(m_query.value(QStringLiteral("amount")))}};
    p.signatures = {QStringLiteral("เจ้าหน้าที่พัสดุ"), QStringLiteral("หัวหน้าเจ้าหน้าที่พัสดุ")};
    return p;
}

void DurableCard::preview()
{
    m_app.handle([this] { previewPaper(m_app, this, paper()); });
}

void DurableCard::print()
{
    m_app.handle([this] { printPaper(m_app, this, paper()); });
}

void DurableCard::savePdf()
{
    m_app.handle([this] { savePaperPdf(m_app, this, paper()); });
}

void DurableCard::editOffice() { m_app.showModal<OfficeSettings>(); }

} // namespace reports
