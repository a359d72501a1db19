/*
 * Shows and prints the register of one durable item. showFor stores the item id and opens the
 * window. load fills the labels from one durableItem row and fills the history grid through
 * m_history. paper() reads the item and durableHistoryLines from the store again instead of
 * reading the labels or the grid, so a printout reflects the database when the button is pressed.
 * load and paper pick the price by the same rule, written out in each, so a change to one must be
 * repeated in the other.
 */
#include "reports/durablecard.h"

#include "reports/printing.h"
#include "reports/texts.h"
#include "ui/grid.h"

#include "ui_durablecard.h"

namespace reports {

// The history grid shows six fields with the widths given. Its CSV export writes what the grid
// holds, while the paper buttons, preview included, rebuild the card through paper().
DurableCard::DurableCard(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::dur_card_frm>()),
      m_store(app.db()), m_history(app.db(), QStringLiteral("history_query"), this)
{
    m_ui->setupUi(this);
    m_ui->history_list->setList(&m_history, {{QStringLiteral("movedate"), 10, text::date},
                                             {QStringLiteral("docid"), 10, text::documentId},
                                             {QStringLiteral("event"), 14, text::entry},
                                             {QStringLiteral("party"), 24, text::partyOfItem},
                                             {QStringLiteral("detail"), 30, text::detail},
                                             {QStringLiteral("amount"), 10, text::amount}});

    connect(m_ui->csv_btn, &QPushButton::clicked, m_ui->history_list, &ui::Grid::exportCsv);
    connectPaperButtons(m_app, this,
                        {m_ui->preview_btn, m_ui->print_btn, m_ui->pdf_btn, m_ui->office_btn},
                        [this] { return paper(); });
    connect(m_ui->close_btn, &QPushButton::clicked, this, &DurableCard::closeWindow);
}

DurableCard::~DurableCard() = default;

// The id is set before showing, so whatever is built on showing reads this item.
void DurableCard::showFor(const QString& durid)
{
    m_durid = durid;
    m_app.showModal(this);
}

// An item with no receipt id still fills every label; the receipt's labels then show whatever the
// row holds for them, and the price falls back to the unit price.
void DurableCard::load()
{
    const ReportRow item = m_store.durableItem(m_durid);
    // the price of the receipt it came with, or the model's when none lists it
    const QVariant price = item.value(QStringLiteral("durreceiveid")).isNull()
                               ? item.value(QStringLiteral("unitprice"))
                               : item.value(QStringLiteral("price"));
    m_ui->dur_id->setText(item.text(QStringLiteral("durid")));
    m_ui->sn_num->setText(item.text(QStringLiteral("serialno")));
    m_ui->dur_name->setText(item.text(QStringLiteral("durname")));
    m_ui->st_name->setText(item.text(QStringLiteral("statusname")));
    m_ui->gr_name->setText(item.text(QStringLiteral("groupname")));
    m_ui->type_name->setText(item.text(QStringLiteral("typename")));
    m_ui->price->setText(moneyText(price));
    m_ui->u_name->setText(item.text(QStringLiteral("unitname")));
    m_ui->rec_id->setText(item.text(QStringLiteral("durreceiveid")));
    m_ui->rec_date->setText(shortDate(item.value(QStringLiteral("durreceivedate"))));
    m_ui->comp_name->setText(item.text(QStringLiteral("compname")));
    m_ui->get_by->setText(item.text(QStringLiteral("gettype")));
    m_ui->byear->setText(item.text(QStringLiteral("byear")));
    m_ui->gexpire->setText(shortDate(item.value(QStringLiteral("gexpire"))));
    // The grid uses durableHistory while paper() uses durableHistoryLines. The two are separate
    // queries whose rows and order must stay in step for the screen and the paper to agree.
    m_history.openWith(m_store.durableHistory(m_durid));
}

// The item is read again here rather than kept from load, so the card prints the item as it stands
// now.
Paper DurableCard::paper()
{
    Paper p;
    p.office = m_store.office();
    p.title = text::durableCardTitle;
    const ReportRow item = m_store.durableItem(m_durid);
    const bool received = !item.value(QStringLiteral("durreceiveid")).isNull();
    const QVariant price =
        received ? item.value(QStringLiteral("price")) : item.value(QStringLiteral("unitprice"));
    // The printed price carries the baht word after the amount, while the screen's price label
    // shows the amount alone.
    p.facts = {
        {text::durableId, item.text(QStringLiteral("durid"))},
        {text::serialNumber, item.text(QStringLiteral("serialno"))},
        {text::durable, item.text(QStringLiteral("durname"))},
        {text::status, item.text(QStringLiteral("statusname"))},
        {text::durableGroup, item.text(QStringLiteral("groupname"))},
        {text::durableType, item.text(QStringLiteral("typename"))},
        {text::price, moneyText(price) + text::baht},
        {text::unit, item.text(QStringLiteral("unitname"))},
        {text::durableReceiptId, item.text(QStringLiteral("durreceiveid"))},
        {text::receivedOn, shortDate(item.value(QStringLiteral("durreceivedate")))},
        {text::receivedFrom, item.text(QStringLiteral("compname"))},
        {text::howAcquired, item.text(QStringLiteral("gettype"))},
        {text::contractNo, item.text(QStringLiteral("promiseno"))},
        {text::invoiceNo, item.text(QStringLiteral("invoiceno"))},
        {text::budgetYear, item.text(QStringLiteral("byear"))},
        {text::warrantyEnd, shortDate(item.value(QStringLiteral("gexpire")))},
    };
    // The file name is the card title, a space, then the item id.
    p.fileName = text::durableCardTitle + QLatin1Char(' ') + m_durid;
    p.columns = {{text::date, 12, Qt::AlignHCenter}, {text::documentId, 13, Qt::AlignLeft},
                 {text::entry, 14, Qt::AlignLeft},   {text::partyOfItem, 22, Qt::AlignLeft},
                 {text::detail, 26, Qt::AlignLeft},  {text::amount, 13, Qt::AlignRight}};
    // Each history line makes six cells in the order of the six columns: a short date first and a
    // money amount last.
    for (const ReportRow& line : m_store.durableHistoryLines(m_durid))
        p.rows << PaperRow{{shortDate(line.value(QStringLiteral("movedate"))),
                            line.text(QStringLiteral("docid")), line.text(QStringLiteral("event")),
                            line.text(QStringLiteral("party")), line.text(QStringLiteral("detail")),
                            moneyText(line.value(QStringLiteral("amount")))}};
    p.signatures = {text::suppliesOfficer, text::suppliesChief};
    return p;
}

} // namespace reports
