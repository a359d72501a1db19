/*
 * Shows one material's stock card in a modal window and builds the same card for paper. showFor
 * stores the material and resets the period to the current budget year before showing. load runs
 * on each showing: it fills the heading from the store and opens the card's list, and the show
 * button reopens that list for a new period once the dates are in order. The grid pages through
 * the store's card statement, while paper reads the same lines whole through stockCardLines. While
 * doing so, paper sums the period's receipts and issues and carries the last balance into its
 * totals. m_invid is the state every query reads, so it must be set before the window loads.
 */
#include "reports/stockcard.h"

#include "reports/printing.h"
#include "reports/texts.h"
#include "ui/grid.h"

#include "ui_stockcard.h"

namespace reports {

namespace {

// The first day of the budget year of a date: 1 October.
QDate budgetYearStart(const QDate& day)
{
    // A date in October or later belongs to the budget year that starts that October; January to
    // September belong to the one that began the October before. For example, 15 March 2024 gives
    // 1 October 2023, and 5 October 2024 gives 1 October 2024.
    return QDate(day.month() >= 10 ? day.year() : day.year() - 1, 10, 1);
}

} // namespace

StockCard::StockCard(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::inv_card_frm>()),
      m_store(app.db()), m_card(app.db(), QStringLiteral("card_query"), this)
{
    // setupUi must run before any widget of m_ui is touched below.
    m_ui->setupUi(this);
    // Each column names a field of the card statement, so a field renamed in
    // ReportStore::stockCard must be renamed here too.
    m_ui->card_list->setList(&m_card, {{QStringLiteral("movedate"), 10, text::date},
                                       {QStringLiteral("party"), 30, text::party},
                                       {QStringLiteral("docid"), 10, text::documentId},
                                       {QStringLiteral("unitprice"), 10, text::unitPrice},
                                       {QStringLiteral("qtyin"), 8, text::received},
                                       {QStringLiteral("qtyout"), 8, text::issued},
                                       {QStringLiteral("balance"), 8, text::onHand}});
    // This is only a first period; showFor sets it again on every opening, so a reused window does
    // not keep an old period.
    const QDate today = QDate::currentDate();
    m_ui->from_date->setDate(budgetYearStart(today));
    m_ui->to_date->setDate(today);

    connect(m_ui->show_btn, &QPushButton::clicked, this, &StockCard::showPeriod);
    connect(m_ui->csv_btn, &QPushButton::clicked, m_ui->card_list, &ui::Grid::exportCsv);
    // The paper is built through the callback at the moment a button is clicked, so it uses the
    // dates then in the boxes rather than those of the last showing.
    connectPaperButtons(m_app, this,
                        {m_ui->preview_btn, m_ui->print_btn, m_ui->pdf_btn, m_ui->office_btn},
                        [this] { return paper(); });
    connect(m_ui->close_btn, &QPushButton::clicked, this, &StockCard::closeWindow);
}

StockCard::~StockCard() = default;

void StockCard::showFor(const QString& invid)
{
    // Stored before showing because load, which runs as the window shows with Reload::EachShowing,
    // reads it.
    m_invid = invid;
    const QDate today = QDate::currentDate();
    m_ui->from_date->setDate(budgetYearStart(today));
    m_ui->to_date->setDate(today);
    m_app.showModal(this);
}

void StockCard::load()
{
    // A material that is not found gives an empty row, and ReportRow::text of a missing field is
    // an empty string, so the boxes show blank rather than failing.
    const ReportRow material = m_store.stockCardMaterial(m_invid);
    m_ui->inv_id->setText(material.text(QStringLiteral("invid")));
    m_ui->inv_name->setText(material.text(QStringLiteral("invname")));
    m_ui->unit_name->setText(material.text(QStringLiteral("unitname")));
    m_ui->net_qty->setText(material.text(QStringLiteral("netqty")));
    openCard();
}

void StockCard::openCard()
{
    // The statement is built from the dates shown now; the list then pages through it.
    m_card.openWith(m_store.stockCard(m_invid, m_ui->from_date->date(), m_ui->to_date->date()));
}

void StockCard::showPeriod()
{
    // A period of one day, with both ends equal, is allowed; only a reversed period is refused,
    // with a message and no query.
    if (m_ui->from_date->date() > m_ui->to_date->date()) {
        m_app.msg().info(text::periodReversed);
        return;
    }
    // The reopen runs inside m_app.handle, as the store's calls may throw data::DbError.
    m_app.handle([this] { openCard(); });
}

Paper StockCard::paper()
{
    Paper p;
    p.office = m_store.office();
    p.title = text::stockCardTitle;
    p.subtitle = text::stockCardPeriod.arg(longDate(m_ui->from_date->date()),
                                           longDate(m_ui->to_date->date()));
    // The paper's heading needs the group, type, price and limits, which the window's heading row
    // does not carry, so it has a query of its own.
    const ReportRow m = m_store.stockCardParticulars(m_invid);
    p.facts = {{text::materialId, m.text(QStringLiteral("invid"))},
               {text::materialName, m.text(QStringLiteral("invname"))},
               {text::materialGroup, m.text(QStringLiteral("groupname"))},
               {text::materialType, m.text(QStringLiteral("typename"))},
               {text::unit, m.text(QStringLiteral("unitname"))},
               {text::unitPrice, moneyText(m.value(QStringLiteral("unitprice"))) + text::baht},
               {text::highPoint, quantityText(m.value(QStringLiteral("highpoint")))},
               {text::lowPoint, quantityText(m.value(QStringLiteral("lowpoint")))}};
    p.fileName = text::stockCardTitle + QLatin1Char(' ') + m_invid;
    p.columns = {{text::date, 12, Qt::AlignHCenter},    {text::party, 30, Qt::AlignLeft},
                 {text::documentId, 13, Qt::AlignLeft}, {text::unitPrice, 12, Qt::AlignRight},
                 {text::received, 9, Qt::AlignRight},   {text::issued, 9, Qt::AlignRight},
                 {text::onHand, 10, Qt::AlignRight}};

    // Only part 1 lines, those of the period, are counted as received or issued; the
    // brought-forward line (part 0) and the difference line (part 2) are not. Balance starts at 0,
    // so an empty card totals 0 on hand. For example: brought forward 10, received 5, issued 3,
    // and a catalogue showing 11 give totals of 5 received, 3 issued and 11 on hand.
    qint64 received = 0;
    qint64 issued = 0;
    QVariant balance = 0;
    for (const ReportRow& line :
         m_store.stockCardLines(m_invid, m_ui->from_date->date(), m_ui->to_date->date())) {
        const int part = line.value(QStringLiteral("part")).toInt();
        PaperRow row;
        row.cells = {shortDate(line.value(QStringLiteral("movedate"))),
                     line.text(QStringLiteral("party")),
                     line.text(QStringLiteral("docid")),
                     moneyText(line.value(QStringLiteral("unitprice"))),
                     quantityText(line.value(QStringLiteral("qtyin"))),
                     quantityText(line.value(QStringLiteral("qtyout"))),
                     quantityText(line.value(QStringLiteral("balance")))};
        // The difference with the catalogue is marked so that it stands apart from the document
        // lines.
        if (part == 2)
            row.kind = PaperRow::Kind::Marked;
        if (part == 1) {
            // A null quantity converts to 0, so an issue line adds nothing to the received total.
            received += line.value(QStringLiteral("qtyin")).toLongLong();
            issued += line.value(QStringLiteral("qtyout")).toLongLong();
        }
        // The card's last line, whether a difference or a period line, gives the closing balance.
        balance = line.value(QStringLiteral("balance"));
        p.rows << row;
    }
    p.totals = {{text::receivedInPeriod, quantityText(received)},
                {text::issuedInPeriod, quantityText(issued)},
                {text::onHand, quantityText(balance)}};
    return p;
}

} // namespace reports
