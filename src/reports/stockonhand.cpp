#include "reports/stockonhand.h"

#include "data/values.h"
#include "reports/officesettings.h"
#include "reports/printing.h"
#include "ui/grid.h"

#include "ui_stockonhand.h"

namespace reports {

namespace {

// The report from one statement: every item (level 0), then the total of each type
// (1), of each group (2) and of all (3), each total after what it adds up. Its values:
// the group ("" for all) and the captions of the mark and of the totals. An item is
// marked when its quantity on hand is at or under its low limit. The totals of the types
// are summed straight from the catalogue's index of group and type, those of the groups
// and of all from them; a group or type id another tool entered twice is named once.
const QString stockSql = QStringLiteral(
    "with p(wanted, mark, typetotal, grouptotal, alltotal, items) as\n"
    " (select ?, ?, ?, ?, ?, ?),\n"
    "g as (select invgroupid as groupid, invgroupname as groupname, invgroupname_key as groupkey\n"
    " from invgroup where rowid in (select min(rowid) from invgroup group by invgroupid)),\n"
    "t as (select invtypeid as typeid, invtypename as typename, invtypename_key as typekey\n"
    " from invtype where rowid in (select min(rowid) from invtype group by invtypeid)),\n"
    "tt as (select invgroupid as groupid, invtypeid as typeid, count(*) as itemcount,\n"
    "  sum(coalesce(netqty, 0) * coalesce(unitprice, 0)) as stockvalue,\n"
    "  sum(case when netqty <= lowpoint then 1 else 0 end) as lowcount\n"
    " from p, inv where p.wanted = '' or inv.invgroupid = p.wanted\n"
    " group by invgroupid, invtypeid),\n"
    "gt as (select groupid, sum(itemcount) as itemcount, sum(stockvalue) as stockvalue,\n"
    "  sum(lowcount) as lowcount from tt group by groupid),\n"
    "r as (\n"
    " select 0 as level, g.groupkey, inv.invgroupid as groupid, t.typekey,\n"
    "  inv.invtypeid as typeid, inv.invname_key as namekey, invid, invname, unitname,\n"
    "  netqty, lowpoint, highpoint, unitprice,\n"
    "  coalesce(netqty, 0) * coalesce(unitprice, 0) as stockvalue,\n"
    "  case when netqty <= lowpoint then p.mark end as mark, 1 as itemcount,\n"
    "  case when netqty <= lowpoint then 1 else 0 end as lowcount\n"
    " from p, inv left join g on g.groupid = inv.invgroupid\n"
    "  left join t on t.typeid = inv.invtypeid\n"
    " where p.wanted = '' or inv.invgroupid = p.wanted\n"
    " union all\n"
    " select 1, g.groupkey, tt.groupid, t.typekey, tt.typeid, null, null,\n"
    "  p.typetotal || ' ' || coalesce(t.typename, '') || ' (' || tt.itemcount || ' ' ||\n"
    "  p.items || ')', null, null, null, null, null, tt.stockvalue,\n"
    "  case when tt.lowcount > 0 then p.mark || ' ' || tt.lowcount end, tt.itemcount,\n"
    "  tt.lowcount\n"
    " from p, tt left join g on g.groupid = tt.groupid left join t on t.typeid = tt.typeid\n"
    " union all\n"
    " select 2, g.groupkey, gt.groupid, null, null, null, null,\n"
    "  p.grouptotal || ' ' || coalesce(g.groupname, '') || ' (' || gt.itemcount || ' ' ||\n"
    "  p.items || ')', null, null, null, null, null, gt.stockvalue,\n"
    "  case when gt.lowcount > 0 then p.mark || ' ' || gt.lowcount end, gt.itemcount,\n"
    "  gt.lowcount\n"
    " from p, gt left join g on g.groupid = gt.groupid\n"
    " union all\n"
    " select 3, null, null, null, null, null, null,\n"
    "  p.alltotal || ' (' || coalesce(sum(gt.itemcount), 0) || ' ' || p.items || ')',\n"
    "  null, null, null, null, null, coalesce(sum(gt.stockvalue), 0),\n"
    "  case when sum(gt.lowcount) > 0 then p.mark || ' ' || sum(gt.lowcount) end,\n"
    "  coalesce(sum(gt.itemcount), 0), coalesce(sum(gt.lowcount), 0)\n"
    " from p left join gt on 1 = 1 group by p.alltotal, p.items, p.mark)\n"
    "select * from r\n"
    "order by level = 3, groupkey nulls first, groupid nulls first, level = 2,\n"
    " typekey nulls first, typeid nulls first, level, namekey nulls first, invid nulls first");

const QString markCaption = QStringLiteral("ถึงเกณฑ์ต่ำสุด");

} // namespace

StockOnHand::StockOnHand(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::inv_stock_frm>()),
      m_query(app.db()), m_stock(app.db(), QStringLiteral("stock_query"), this)
{
    m_ui->setupUi(this);
    m_ui->stock_list->setList(&m_stock,
                              {{QStringLiteral("invid"), 14, QStringLiteral("เลขที่วัสดุ")},
                               {QStringLiteral("invname"), 30, QStringLiteral("วัสดุ")},
                               {QStringLiteral("unitname"), 8, QStringLiteral("หน่วยนับ")},
                               {QStringLiteral("netqty"), 8, QStringLiteral("คงเหลือ")},
                               {QStringLiteral("lowpoint"), 8, QStringLiteral("ต่ำสุด")},
                               {QStringLiteral("highpoint"), 8, QStringLiteral("สูงสุด")},
                               {QStringLiteral("unitprice"), 10, QStringLiteral("ราคาต่อหน่วย")},
                               {QStringLiteral("stockvalue"), 12, QStringLiteral("มูลค่า")},
                               {QStringLiteral("mark"), 14, QStringLiteral("หมายเหตุ")}});

    connect(m_ui->show_btn, &QPushButton::clicked, this, &StockOnHand::showGroup);
    connect(m_ui->preview_btn, &QPushButton::clicked, this, &StockOnHand::preview);
    connect(m_ui->print_btn, &QPushButton::clicked, this, &StockOnHand::print);
    connect(m_ui->pdf_btn, &QPushButton::clicked, this, &StockOnHand::savePdf);
    connect(m_ui->csv_btn, &QPushButton::clicked, m_ui->stock_list, &ui::Grid::exportCsv);
    connect(m_ui->office_btn, &QPushButton::clicked, this, &StockOnHand::editOffice);
    connect(m_ui->close_btn, &QPushButton::clicked, this, &StockOnHand::closeWindow);
}

StockOnHand::~StockOnHand() = default;

void StockOnHand::showFor(const QString& groupId)
{
    m_groupId = groupId;
    m_app.showModal(this);
}

QVariantList StockOnHand::listValues() const
{
    // "" (never null) asks for every group
    return {m_groupId.isEmpty() ? QStringLiteral("") : m_groupId,
            markCaption,
            QStringLiteral("รวมประเภท"),
            QStringLiteral("รวมกลุ่ม"),
            QStringLiteral("รวมทั้งสิ้น"),
            QStringLiteral("รายการ")};
}

void StockOnHand::load()
{
    m_ui->gr_cbx->clear();
    m_ui->gr_cbx->addItem(QStringLiteral("ทุกกลุ่ม"), QString());
    m_query
        .set(QStringLiteral("select invgroupid, invgroupname from invgroup\n"
                            "order by invgroupname_key"))
        .open();
    for (bool more = !m_query.isEmpty(); more; more = m_query.next())
        m_ui->gr_cbx->addItem(m_query.field(QStringLiteral("invgroupname")),
                              m_query.field(QStringLiteral("invgroupid")));
    const int at = m_ui->gr_cbx->findData(m_groupId);
    m_ui->gr_cbx->setCurrentIndex(at < 0 ? 0 : at);
    m_groupId = m_ui->gr_cbx->currentData().toString();
    openList();
}

void StockOnHand::openList()
{
    m_stock.openWith(stockSql, listValues());
    showTotals();
}

// The boxes under the list show the last row, the total of all.
void StockOnHand::showTotals()
{
    const int last = m_stock.rowCount() - 1;
    m_ui->item_count->setText(m_stock.value(last, QStringLiteral("itemcount")).toString());
    m_ui->low_count->setText(m_stock.value(last, QStringLiteral("lowcount")).toString());
    m_ui->tot_value->setText(moneyText(m_stock.value(last, QStringLiteral("stockvalue"))));
}

void StockOnHand::showGroup()
{
    m_groupId = m_ui->gr_cbx->currentData().toString();
    m_app.handle([this] { openList(); });
}

Paper StockOnHand::paper()
{
    Paper p;
    p.office = readOffice(m_app.db());
    p.title = QStringLiteral("รายงานวัสดุคงเหลือ");
    p.subtitle = QStringLiteral("ณ วันที่ ") + longDate(QDate::currentDate());
    p.facts = {{QStringLiteral("กลุ่มวัสดุ"), m_ui->gr_cbx->currentText()}};
    p.fileName = QStringLiteral("วัสดุคงเหลือ ") + m_ui->gr_cbx->currentText();
    p.columns = {{QStringLiteral("เลขที่วัสดุ"), 14, Qt::AlignLeft},
                 {QStringLiteral("วัสดุ"), 30, Qt::AlignLeft},
                 {QStringLiteral("หน่วยนับ"), 8, Qt::AlignLeft},
                 {QStringLiteral("คงเหลือ"), 9, Qt::AlignRight},
                 {QStringLiteral("ต่ำสุด"), 8, Qt::AlignRight},
                 {QStringLiteral("สูงสุด"), 8, Qt::AlignRight},
                 {QStringLiteral("ราคาต่อหน่วย"), 11, Qt::AlignRight},
                 {QStringLiteral("มูลค่า"), 14, Qt::AlignRight},
                 {QStringLiteral("หมายเหตุ"), 13, Qt::AlignLeft}};
    m_query.set(stockSql, listValues()).open();
    for (bool more = !m_query.isEmpty(); more; more = m_query.next()) {
        PaperRow row;
        row.cells = {m_query.field(QStringLiteral("invid")),
                     m_query.field(QStringLiteral("invname")),
                     m_query.field(QStringLiteral("unitname")),
                     quantityText(m_query.value(QStringLiteral("netqty"))),
                     quantityText(m_query.value(QStringLiteral("lowpoint"))),
                     quantityText(m_query.value(QStringLiteral("highpoint"))),
                     moneyText(m_query.value(QStringLiteral("unitprice"))),
                     moneyText(m_query.value(QStringLiteral("stockvalue"))),
                     m_query.field(QStringLiteral("mark"))};
        switch (m_query.value(QStringLiteral("level")).toInt()) {
        case 0:
            if (m_query.value(QStringLiteral("lowcount")).toInt() > 0)
                row.kind = PaperRow::Kind::Marked;
            break;
        case 3:
            row.kind = PaperRow::Kind::Total;
            break;
        default:
            row.kind = PaperRow::Kind::Subtotal;
        }
        p.rows << row;
    }
    p.notes = {QStringLiteral("หมายเหตุ: แถวที่แรเงาคือวัสดุที่คงเหลือเท่ากับหรือต่ำกว่าจำนวนต่ำสุด "
                              "มูลค่าคิดจากจำนวนคงเหลือคูณราคาต่อหน่วยในทะเบียน")};
    p.signatures = {QStringLiteral("เจ้าหน้าที่พัสดุ"), QStringLiteral("หัวหน้าเจ้าหน้าที่พัสดุ")};
    return p;
}

void StockOnHand::preview()
{
    m_app.handle([this] { previewPaper(m_app, this, paper()); });
}

void StockOnHand::print()
{
    m_app.handle([this] { printPaper(m_app, this, paper()); });
}

void StockOnHand::savePdf()
{
    m_app.handle([this] { savePaperPdf(m_app, this, paper()); });
}

void StockOnHand::editOffice() { m_app.showModal<OfficeSettings>(); }

} // namespace reports
