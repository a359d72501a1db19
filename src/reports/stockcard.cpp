#include "reports/stockcard.h"

#include "data/values.h"
#include "reports/officesettings.h"
#include "reports/printing.h"
#include "ui/grid.h"

#include "ui_stockcard.h"

namespace reports {

namespace {

// Every line of the card from one statement. Its values: the material, the first and the
// last day of the period, and the captions of the balance brought forward and of the
// difference line. A line counts only under a saved header of its document; its date is
// the document's. On one day receipts come before issues, then by document and line.
const QString cardSql = QStringLiteral(
    "with p(invid, dfrom, dto, opening, difference) as (select ?, ?, ?, ?, ?),\n"
    "m(movedate, kind, docid, party, unitprice, qtyin, qtyout, seq) as (\n"
    " select h.receivedate, 1, l.receiveid,\n"
    "  (select compname from company where compid = h.compid limit 1),\n"
    "  l.unitprice, l.qty, null, l.rowid\n"
    " from p, invreceive2 l, invreceive h\n"
    " where l.invid = p.invid and l.receiveid <> 'tmp'\n"
    "  and h.rowid = (select rowid from invreceive where receiveid = l.receiveid limit 1)\n"
    " union all\n"
    " select h.invpaydate, 2, l.invpayid,\n"
    "  (select deptname from department where deptid = h.deptid limit 1),\n"
    "  null, null, l.payqty, l.rowid\n"
    " from p, invpayment2 l, invpayment h\n"
    " where l.invid = p.invid and l.invpayid <> 'tmp'\n"
    "  and h.rowid = (select rowid from invpayment where invpayid = l.invpayid limit 1)),\n"
    "d(diff) as (select coalesce((select netqty from inv, p where inv.invid = p.invid\n"
    "  limit 1), 0) - (select coalesce(sum(qtyin), 0) - coalesce(sum(qtyout), 0) from m)),\n"
    "card(part, movedate, kind, docid, party, unitprice, qtyin, qtyout, seq, change) as (\n"
    " select 0, p.dfrom, 0, '', p.opening, null, null, null, 0,\n"
    "  (select coalesce(sum(qtyin), 0) - coalesce(sum(qtyout), 0) from m\n"
    "   where m.movedate < p.dfrom) from p\n"
    " union all\n"
    " select 1, m.movedate, m.kind, m.docid, m.party, m.unitprice, m.qtyin, m.qtyout, m.seq,\n"
    "  coalesce(m.qtyin, 0) - coalesce(m.qtyout, 0) from p, m\n"
    " where m.movedate >= p.dfrom and m.movedate <= p.dto\n"
    " union all\n"
    " select 2, null, 3, '', p.difference, null, case when d.diff > 0 then d.diff end,\n"
    "  case when d.diff < 0 then -d.diff end, 0, d.diff from p, d\n"
    " where d.diff <> 0 and not exists (select 1 from m where m.movedate > p.dto))\n"
    "select part, movedate, docid, party, unitprice, qtyin, qtyout,\n"
    " sum(change) over (order by part, movedate, kind, docid, seq\n"
    "  rows between unbounded preceding and current row) as balance\n"
    "from card\n"
    "order by part, movedate, kind, docid, seq");

const QString openingCaption = QStringLiteral("ยอดยกมา");
const QString differenceCaption =
    QStringLiteral("ผลต่างกับยอดคงเหลือในทะเบียน (เปลี่ยนแปลงโดยไม่มีเอกสาร)");

// The first day of the budget year of a date: 1 October.
QDate budgetYearStart(const QDate& day)
{
    return QDate(day.month() >= 10 ? day.year() : day.year() - 1, 10, 1);
}

} // namespace

StockCard::StockCard(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::inv_card_frm>()),
      m_query(app.db()), m_card(app.db(), QStringLiteral("card_query"), this)
{
    m_ui->setupUi(this);
    m_ui->card_list->setList(&m_card,
                             {{QStringLiteral("movedate"), 10, QStringLiteral("วัน เดือน ปี")},
                              {QStringLiteral("party"), 30, QStringLiteral("รับจาก/จ่ายให้")},
                              {QStringLiteral("docid"), 10, QStringLiteral("เลขที่เอกสาร")},
                              {QStringLiteral("unitprice"), 10, QStringLiteral("ราคาต่อหน่วย")},
                              {QStringLiteral("qtyin"), 8, QStringLiteral("รับ")},
                              {QStringLiteral("qtyout"), 8, QStringLiteral("จ่าย")},
                              {QStringLiteral("balance"), 8, QStringLiteral("คงเหลือ")}});
    const QDate today = QDate::currentDate();
    m_ui->from_date->setDate(budgetYearStart(today));
    m_ui->to_date->setDate(today);

    connect(m_ui->show_btn, &QPushButton::clicked, this, &StockCard::showPeriod);
    connect(m_ui->preview_btn, &QPushButton::clicked, this, &StockCard::preview);
    connect(m_ui->print_btn, &QPushButton::clicked, this, &StockCard::print);
    connect(m_ui->pdf_btn, &QPushButton::clicked, this, &StockCard::savePdf);
    connect(m_ui->csv_btn, &QPushButton::clicked, m_ui->card_list, &ui::Grid::exportCsv);
    connect(m_ui->office_btn, &QPushButton::clicked, this, &StockCard::editOffice);
    connect(m_ui->close_btn, &QPushButton::clicked, this, &StockCard::closeWindow);
}

StockCard::~StockCard() = default;

void StockCard::showFor(const QString& invid)
{
    m_invid = invid;
    const QDate today = QDate::currentDate();
    m_ui->from_date->setDate(budgetYearStart(today));
    m_ui->to_date->setDate(today);
    m_app.showModal(this);
}

QVariantList StockCard::cardValues() const
{
    return {m_invid, data::isoDate(m_ui->from_date->date()), data::isoDate(m_ui->to_date->date()),
            openingCaption, differenceCaption};
}

void StockCard::load()
{
    m_query
        .set(QStringLiteral("select invid, invname, unitname, netqty from inv where invid = ?"),
             {m_invid})
        .open();
    m_ui->inv_id->setText(m_query.field(QStringLiteral("invid")));
    m_ui->inv_name->setText(m_query.field(QStringLiteral("invname")));
    m_ui->unit_name->setText(m_query.field(QStringLiteral("unitname")));
    m_ui->net_qty->setText(m_query.field(QStringLiteral("netqty")));
    openCard();
}

void StockCard::openCard() { m_card.openWith(cardSql, cardValues()); }

void StockCard::showPeriod()
{
    if (m_ui->from_date->date() > m_ui->to_date->date()) {
        m_app.msg().info(QStringLiteral("วันที่เริ่มต้นต้องไม่หลังวันที่สิ้นสุด กรุณาตรวจสอบ"));
        return;
    }
    m_app.handle([this] { openCard(); });
}

Paper StockCard::paper()
{
    Paper p;
    p.office = readOffice(m_app.db());
    p.title = QStringLiteral("บัญชีวัสดุ");
    p.subtitle = QStringLiteral("ตั้งแต่วันที่ %1 ถึงวันที่ %2")
                     .arg(longDate(m_ui->from_date->date()), longDate(m_ui->to_date->date()));
    m_query
        .set(QStringLiteral(
                 "select invid, invname, unitname, unitprice, highpoint, lowpoint, netqty,\n"
                 " (select invgroupname from invgroup where invgroupid = inv.invgroupid\n"
                 "  limit 1) as groupname,\n"
                 " (select invtypename from invtype where invtypeid = inv.invtypeid\n"
                 "  limit 1) as typename\n"
                 "from inv where invid = ?"),
             {m_invid})
        .open();
    p.facts = {
        {QStringLiteral("เลขที่วัสดุ"), m_query.field(QStringLiteral("invid"))},
        {QStringLiteral("ชื่อวัสดุ"), m_query.field(QStringLiteral("invname"))},
        {QStringLiteral("กลุ่มวัสดุ"), m_query.field(QStringLiteral("groupname"))},
        {QStringLiteral("ประเภทวัสดุ"), m_query.field(QStringLiteral("typename"))},
        {QStringLiteral("หน่วยนับ"), m_query.field(QStringLiteral("unitname"))},
        {QStringLiteral("ราคาต่อหน่วย"),
         moneyText(m_query.value(QStringLiteral("unitprice"))) + QStringLiteral(" บาท")},
        {QStringLiteral("จำนวนสูงสุด"), quantityText(m_query.value(QStringLiteral("highpoint")))},
        {QStringLiteral("จำนวนต่ำสุด"), quantityText(m_query.value(QStringLiteral("lowpoint")))}};
    p.fileName = QStringLiteral("บัญชีวัสดุ ") + m_invid;
    p.columns = {{QStringLiteral("วัน เดือน ปี"), 12, Qt::AlignHCenter},
                 {QStringLiteral("รับจาก/จ่ายให้"), 30, Qt::AlignLeft},
                 {QStringLiteral("เลขที่เอกสาร"), 13, Qt::AlignLeft},
                 {QStringLiteral("ราคาต่อหน่วย"), 12, Qt::AlignRight},
                 {QStringLiteral("รับ"), 9, Qt::AlignRight},
                 {QStringLiteral("จ่าย"), 9, Qt::AlignRight},
                 {QStringLiteral("คงเหลือ"), 10, Qt::AlignRight}};

    m_query.set(cardSql, cardValues()).open();
    qint64 received = 0;
    qint64 issued = 0;
    QVariant balance = 0;
    for (bool more = !m_query.isEmpty(); more; more = m_query.next()) {
        const int part = m_query.value(QStringLiteral("part")).toInt();
        PaperRow row;
        row.cells = {shortDate(m_query.value(QStringLiteral("movedate"))),
                     m_query.field(QStringLiteral("party")),
                     m_query.field(QStringLiteral("docid")),
                     moneyText(m_query.value(QStringLiteral("unitprice"))),
                     quantityText(m_query.value(QStringLiteral("qtyin"))),
                     quantityText(m_query.value(QStringLiteral("qtyout"))),
                     quantityText(m_query.value(QStringLiteral("balance")))};
        if (part == 2)
            row.kind = PaperRow::Kind::Marked;
        if (part == 1) {
            received += m_query.value(QStringLiteral("qtyin")).toLongLong();
            issued += m_query.value(QStringLiteral("qtyout")).toLongLong();
        }
        balance = m_query.value(QStringLiteral("balance"));
        p.rows << row;
    }
    p.totals = {{QStringLiteral("รวมรับในช่วงนี้"), quantityText(received)},
                {QStringLiteral("รวมจ่ายในช่วงนี้"), quantityText(issued)},
                {QStringLiteral("คงเหลือ"), quantityText(balance)}};
    return p;
}

void StockCard::preview()
{
    m_app.handle([this] { previewPaper(m_app, this, paper()); });
}

void StockCard::print()
{
    m_app.handle([this] { printPaper(m_app, this, paper()); });
}

void StockCard::savePdf()
{
    m_app.handle([this] { savePaperPdf(m_app, this, paper()); });
}

void StockCard::editOffice() { m_app.showModal<OfficeSettings>(); }

} // namespace reports
