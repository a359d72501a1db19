/*
 * Shows the stock on hand of one group, or of the materials at or under their low limit, in a
 * modal window, and builds the same report for paper. showFor and showLow set the group and the
 * low filter before showing. load, run on each showing, refills the group box from the store and
 * settles the group against it, then openList opens the statement and fills the total boxes from
 * its last row. The show button reads both choices back from the box and the check before
 * reopening. The paper reads the statement's rows whole and shades them by level: items at their
 * low limit, subtotals of types and groups, and the grand total.
 */
#include "reports/stockonhand.h"

#include "reports/printing.h"
#include "reports/texts.h"
#include "ui/grid.h"

#include "ui_stockonhand.h"

namespace reports {

StockOnHand::StockOnHand(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::inv_stock_frm>()),
      m_store(app.db()), m_stock(app.db(), QStringLiteral("stock_query"), this)
{
    m_ui->setupUi(this);
    m_ui->stock_list->setList(&m_stock, {{QStringLiteral("invid"), 14, text::materialId},
                                         {QStringLiteral("invname"), 30, text::material},
                                         {QStringLiteral("unitname"), 8, text::unit},
                                         {QStringLiteral("netqty"), 8, text::onHand},
                                         {QStringLiteral("lowpoint"), 8, text::low},
                                         {QStringLiteral("highpoint"), 8, text::high},
                                         {QStringLiteral("unitprice"), 10, text::unitPrice},
                                         {QStringLiteral("stockvalue"), 12, text::stockValue},
                                         {QStringLiteral("mark"), 14, text::remark}});

    connect(m_ui->show_btn, &QPushButton::clicked, this, &StockOnHand::showGroup);
    connect(m_ui->csv_btn, &QPushButton::clicked, m_ui->stock_list, &ui::Grid::exportCsv);
    connectPaperButtons(m_app, this,
                        {m_ui->preview_btn, m_ui->print_btn, m_ui->pdf_btn, m_ui->office_btn},
                        [this] { return paper(); });
    connect(m_ui->close_btn, &QPushButton::clicked, this, &StockOnHand::closeWindow);
}

StockOnHand::~StockOnHand() = default;

void StockOnHand::showFor(const QString& groupId)
{
    m_groupId = groupId;
    m_lowOnly = false;
    m_app.showModal(this);
}

void StockOnHand::showLow()
{
    m_groupId.clear();
    m_lowOnly = true;
    m_app.showModal(this);
}

void StockOnHand::load()
{
    // The box is refilled on every load so that groups added since the last showing appear. Its
    // first entry carries an empty id, which is the "" that stockOnHand takes for all groups.
    m_ui->gr_cbx->clear();
    m_ui->gr_cbx->addItem(text::allGroups, QString());
    for (const MaterialGroup& group : m_store.materialGroups())
        m_ui->gr_cbx->addItem(group.name, group.id);
    // A group id that is no longer in the box (findData gives -1) falls back to all groups.
    // m_groupId is then read back from the box so that the list and the box agree: showFor("G9")
    // with G9 gone shows every group.
    const int at = m_ui->gr_cbx->findData(m_groupId);
    m_ui->gr_cbx->setCurrentIndex(at < 0 ? 0 : at);
    m_groupId = m_ui->gr_cbx->currentData().toString();
    // The check follows m_lowOnly so that showGroup reads back the same filter.
    m_ui->low_chk->setChecked(m_lowOnly);
    openList();
}

void StockOnHand::openList()
{
    m_stock.openWith(m_store.stockOnHand(m_groupId, m_lowOnly));
    // The totals are read only after the list is open, because they come from its rows.
    showTotals();
}

// The boxes under the list show the last row, the total of all.
void StockOnHand::showTotals()
{
    // This relies on the statement ending with the total of all, as ReportStore::stockOnHand gives
    // it.
    const int last = m_stock.rowCount() - 1;
    m_ui->item_count->setText(m_stock.value(last, QStringLiteral("itemcount")).toString());
    m_ui->low_count->setText(m_stock.value(last, QStringLiteral("lowcount")).toString());
    m_ui->tot_value->setText(moneyText(m_stock.value(last, QStringLiteral("stockvalue"))));
}

void StockOnHand::showGroup()
{
    // After the first showing, what the box and the check hold decides the report, not what
    // showFor or showLow set.
    m_groupId = m_ui->gr_cbx->currentData().toString();
    m_lowOnly = m_ui->low_chk->isChecked();
    m_app.handle([this] { openList(); });
}

Paper StockOnHand::paper()
{
    Paper p;
    p.office = m_store.office();
    p.title = text::stockOnHandTitle;
    // The date is the day of printing, since the quantities on hand are current and not those of a
    // period.
    p.subtitle = text::asOf + longDate(QDate::currentDate());
    p.facts = {{text::materialGroup, m_ui->gr_cbx->currentText()}};
    // Only with the low filter does the paper state that only low materials are listed.
    if (m_lowOnly)
        p.facts << std::pair{text::remark, text::lowOnly};
    p.fileName = text::stockOnHandFile + m_ui->gr_cbx->currentText();
    p.columns = {{text::materialId, 14, Qt::AlignLeft}, {text::material, 30, Qt::AlignLeft},
                 {text::unit, 8, Qt::AlignLeft},        {text::onHand, 9, Qt::AlignRight},
                 {text::low, 8, Qt::AlignRight},        {text::high, 8, Qt::AlignRight},
                 {text::unitPrice, 11, Qt::AlignRight}, {text::stockValue, 14, Qt::AlignRight},
                 {text::remark, 13, Qt::AlignLeft}};
    for (const ReportRow& line : m_store.stockOnHandLines(m_groupId, m_lowOnly)) {
        PaperRow row;
        row.cells = {line.text(QStringLiteral("invid")),
                     line.text(QStringLiteral("invname")),
                     line.text(QStringLiteral("unitname")),
                     quantityText(line.value(QStringLiteral("netqty"))),
                     quantityText(line.value(QStringLiteral("lowpoint"))),
                     quantityText(line.value(QStringLiteral("highpoint"))),
                     moneyText(line.value(QStringLiteral("unitprice"))),
                     moneyText(line.value(QStringLiteral("stockvalue"))),
                     line.text(QStringLiteral("mark"))};
        // Levels 0 to 3 are item, type total, group total and total of all. An item row is shaded
        // when its own lowcount is above 0. Level 3 prints as the total, and levels 1 and 2 fall
        // through to subtotal.
        switch (line.value(QStringLiteral("level")).toInt()) {
        case 0:
            if (line.value(QStringLiteral("lowcount")).toInt() > 0)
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
    // The note explains the shading and how the value is reached, so it must stay true to the
    // marking in the switch above.
    p.notes = {text::stockOnHandNote};
    p.signatures = {text::suppliesOfficer, text::suppliesChief};
    return p;
}

} // namespace reports
