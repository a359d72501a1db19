/*
 * Builds one item's asset register card, for the form and for paper. card() reads the item and the
 * office's rules from the store, picks the register state and lays out a fact list and one row per
 * fiscal year from schedule(). load() puts the facts in the form's boxes and the rows in the year
 * grid, and paper() turns a fresh card into a printed page. showFor() must set the item's number
 * before the window shows, because card() reads it on every call.
 */
#include "reports/assetcard.h"

#include "data/values.h"
#include "reports/depreciation.h"
#include "reports/printing.h"
#include "reports/texts.h"
#include "ui/grid.h"

#include "ui_assetcard.h"

namespace reports {

namespace {

// The fields of a card's row, with the grid's and the paper's column titles.
const QStringList cardFields{"fiscalyear", "movedate", "docid",       "quantity", "unitprice",
                             "total",      "amount",   "accumulated", "net",      "remark"};

// These ten columns follow cardFields and the cells of each row card() builds. paper() drops the
// first column, so the fiscal year must stay in front.
QList<ui::Column> cardColumns()
{
    return {{QStringLiteral("fiscalyear"), 8, text::fiscalYear},
            {QStringLiteral("movedate"), 10, text::date},
            {QStringLiteral("docid"), 10, text::documentId},
            {QStringLiteral("quantity"), 8, text::quantityAndUnit},
            {QStringLiteral("unitprice"), 12, text::unitPrice},
            {QStringLiteral("total"), 12, text::totalValue},
            {QStringLiteral("amount"), 12, text::yearDepreciation},
            {QStringLiteral("accumulated"), 12, text::accumulated},
            {QStringLiteral("net"), 12, text::netValue},
            {QStringLiteral("remark"), 24, text::remark}};
}

// What the first or the leaving year counted of the year, where it is not a whole year.
QString countedText(const Period& p, FirstPeriod rule)
{
    // A whole year needs no remark, and the empty text is dropped by the caller's removeAll.
    // Otherwise, by days, 183 of 366 fills daysOfYear with both numbers. By months only the count
    // is given, as that rule's ofYear is always 12.
    if (p.counted == p.ofYear)
        return {};
    return rule == FirstPeriod::Days ? text::daysOfYear.arg(p.counted).arg(p.ofYear)
                                     : text::monthsOfYear.arg(p.counted);
}

} // namespace

AssetCard::AssetCard(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::asset_card_frm>()),
      m_store(app.db()), m_years(app.db(), QStringLiteral("year_query"), this)
{
    m_ui->setupUi(this);
    m_ui->year_list->setList(&m_years, cardColumns());

    connect(m_ui->csv_btn, &QPushButton::clicked, m_ui->year_list, &ui::Grid::exportCsv);
    connectPaperButtons(m_app, this,
                        {m_ui->preview_btn, m_ui->print_btn, m_ui->pdf_btn, m_ui->office_btn},
                        [this] { return paper(); });
    connect(m_ui->close_btn, &QPushButton::clicked, this, &AssetCard::closeWindow);
}

AssetCard::~AssetCard() = default;

void AssetCard::showFor(const QString& durid)
{
    // The number must be stored before showModal, because card() reads it on each call.
    m_durid = durid;
    m_app.showModal(this);
}

AssetCard::Card AssetCard::card()
{
    const ReportRow item = m_store.assetItem(m_durid);
    const AssetSettings settings = m_store.assetSettings();
    const AssetRules& rules = settings.rules;
    // The receipt's price and date where it came with one, what was entered otherwise.
    const auto either = [&item](const char* received, const char* entered) {
        const QVariant v = item.value(QLatin1String(received));
        return v.isNull() ? item.value(QLatin1String(entered)) : v;
    };
    const QVariant cost = either("price", "cost");
    const QDate acquired = data::fromIsoDate(either("durreceivedate", "acqdate").toString());
    const QDate left = data::fromIsoDate(item.text(QStringLiteral("leavedate")));
    const int life = item.value(QStringLiteral("life")).toInt();
    // A missing cost counts as 0 satang in the asset. costed still tests the null value, so such
    // an item shows a blank cost rather than 0.00.
    const Asset asset{cost.isNull() ? 0 : satangOf(cost.toDouble()), acquired, life, left};

    QString state;
    const bool costed = !cost.isNull() && acquired.isValid();
    // The checks run in order, so an item without a cost or a valid date reports only that, even
    // when its life is missing too. A leaving date is appended to any state.
    if (!costed)
        state = text::noCostEntered;
    else if (!rules.isAsset(asset.cost))
        state = text::underThreshold;
    else if (life <= 0)
        state = text::noUsefulLife;
    else
        state = text::depreciated;
    if (left.isValid())
        state += QLatin1Char(' ') + text::leftOn.arg(data::dateText(left));

    Card c;
    // These fifteen pairs must keep the order and count of the boxes in load(), which fills each
    // box by the fact's position. The rate is 100 / life: a life of 8 gives 12.50.
    c.facts = {
        {text::assetCode, item.text(QStringLiteral("assetno"))},
        {text::durableId, item.text(QStringLiteral("durid"))},
        {text::assetName, item.text(QStringLiteral("durname"))},
        {text::modelAndSerial, item.text(QStringLiteral("serialno"))},
        {text::durableGroup, item.text(QStringLiteral("groupname"))},
        {text::durableType, item.text(QStringLiteral("typename"))},
        {text::acquiredOn, data::dateText(acquired)},
        {text::howAcquired, item.text(QStringLiteral("gettype"))},
        {text::budgetYear, item.text(QStringLiteral("byear"))},
        {text::company, item.text(QStringLiteral("compname"))},
        {text::durableReceiptId, item.text(QStringLiteral("durreceiveid"))},
        {text::cost, costed ? satangText(asset.cost) + text::baht : QString()},
        {text::usefulLife, life > 0 ? text::years.arg(life) : QString()},
        {text::rate, life > 0 ? text::ratePerYear.arg(100.0 / life, 0, 'f', 2) : QString()},
        {text::registerState, state},
    };
    // Without a cost and a date there is nothing to schedule, so the card has facts and no rows.
    if (!costed)
        return c;

    // The acquisition opens the first row; each row is a fiscal year.
    const QString unit = QStringLiteral("1 ") + item.text(QStringLiteral("unitname"));
    // These are six cells: year, date, document, quantity, unit price and total. Every row then
    // gets four more: the year's amount, accumulated, net and remark.
    const QStringList acquisition{QString::number(fiscalYearOf(acquired)),
                                  data::dateText(acquired),
                                  item.text(QStringLiteral("durreceiveid")),
                                  unit.trimmed(),
                                  satangText(asset.cost),
                                  satangText(asset.cost)};
    // An item under the threshold or without a life gets the acquisition row alone. The
    // depreciation cells stay blank, the net is the full cost and the remark is the state.
    if (!rules.isAsset(asset.cost) || life <= 0) {
        c.rows << (acquisition + QStringList{{}, {}, satangText(asset.cost), state});
        return c;
    }
    const int today = fiscalYearOf(QDate::currentDate());
    // The schedule runs at least to the acquisition's own year, so an item dated after the current
    // fiscal year still gets its first row. schedule() itself stops at the leaving year.
    for (const Period& p :
         schedule(asset, rules.firstPeriod, qMax(today, fiscalYearOf(acquired)))) {
        QStringList remarks;
        if (p.first || p.leaving)
            remarks << countedText(p, rules.firstPeriod);
        if (p.last)
            remarks << text::lastPeriod;
        if (p.leaving)
            remarks << text::leftOn.arg(data::dateText(left));
        remarks.removeAll(QString());
        // When acquisition and leaving fall in one year, the row takes the acquisition date.
        const QDate day = p.first ? acquired : p.leaving ? left : fiscalYearEnd(p.fiscalYear);
        QStringList row =
            p.first
                ? acquisition
                : QStringList{QString::number(p.fiscalYear), data::dateText(day), {}, {}, {}, {}};
        row << satangText(p.amount) << satangText(p.accumulated) << satangText(p.net)
            << remarks.join(QLatin1Char(' '));
        c.rows << row;
    }
    return c;
}

void AssetCard::load()
{
    const Card c = card();
    QLineEdit* const boxes[] = {m_ui->asset_no, m_ui->dur_id,    m_ui->dur_name,   m_ui->sn_num,
                                m_ui->gr_name,  m_ui->type_name, m_ui->acq_date,   m_ui->get_by,
                                m_ui->byear,    m_ui->comp_name, m_ui->rec_id,     m_ui->cost,
                                m_ui->life,     m_ui->rate,      m_ui->asset_state};
    // This loop needs facts to have no more entries than there are boxes.
    for (qsizetype i = 0; i < c.facts.size(); ++i) {
        boxes[i]->setText(c.facts.at(i).second);
        boxes[i]->setCursorPosition(0);
    }
    m_years.openWith(ReportStore::computedRows(cardFields, c.rows));
}

Paper AssetCard::paper()
{
    // The card is rebuilt from the store rather than read from the form.
    const Card c = card();
    Paper p;
    p.office = m_store.office();
    p.title = text::assetCardTitle;
    p.facts = c.facts;
    p.fileName = text::assetCardTitle + QLatin1Char(' ') + m_durid;
    // On paper the date of each row tells its year: the fiscal year's column stays off.
    const QList<ui::Column> columns = cardColumns().mid(1);
    // The document number and remark read left, the date is centred and every figure reads right.
    for (const ui::Column& column : columns)
        p.columns << PaperColumn{column.title, column.chars,
                                 column.field == QLatin1String("remark") ||
                                         column.field == QLatin1String("docid")
                                     ? Qt::AlignLeft
                                 : column.field == QLatin1String("movedate") ? Qt::AlignHCenter
                                                                             : Qt::AlignRight};
    // mid(1) drops the fiscal year cell, in step with the columns.
    for (const QStringList& row : c.rows)
        p.rows << PaperRow{row.mid(1)};
    p.signatures = {text::suppliesOfficer, text::suppliesChief};
    return p;
}

} // namespace reports
