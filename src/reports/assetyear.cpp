/*
 * Computes the asset register of one fiscal year, shows it in three tabbed lists and prints the
 * one shown. load() fills the year list and calls compute(). compute() reads the settings, builds
 * the summary lines through the store with a progress bar, and closes the two item lists.
 * openShownList() then rereads a list for the new year once its tab is shown. m_lines, m_settings
 * and m_year keep what compute() last used, and paper() prints from them.
 */
#include "reports/assetyear.h"

#include "data/values.h"
#include "reports/depreciation.h"
#include "reports/printing.h"
#include "reports/texts.h"
#include "ui/grid.h"

#include "ui_assetyear.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace reports {

namespace {

// These eight fields, summaryColumns() and the cells of summaryRow() must stay in one order.
const QStringList summaryFields{"groupname", "typename", "life",        "itemcount",
                                "cost",      "ofyear",   "accumulated", "net"};

QList<ui::Column> summaryColumns()
{
    return {{QStringLiteral("groupname"), 24, text::durableGroup},
            {QStringLiteral("typename"), 24, text::durableType},
            {QStringLiteral("life"), 6, text::usefulLife},
            {QStringLiteral("itemcount"), 6, text::itemCount},
            {QStringLiteral("cost"), 14, text::cost},
            {QStringLiteral("ofyear"), 14, text::yearDepreciation},
            {QStringLiteral("accumulated"), 14, text::accumulated},
            {QStringLiteral("net"), 14, text::netValueAtYearEnd}};
}

QList<ui::Column> itemColumns(bool missing)
{
    QList<ui::Column> columns{{QStringLiteral("assetno"), 16, text::assetCode},
                              {QStringLiteral("durid"), 20, text::durableId},
                              {QStringLiteral("durname"), 24, text::assetName},
                              {QStringLiteral("groupname"), 18, text::durableGroup},
                              {QStringLiteral("typename"), 18, text::durableType},
                              {QStringLiteral("acqdate"), 10, text::acquiredOn},
                              {QStringLiteral("cost"), 12, text::cost}};
    // Only the missing-data list adds a column saying what each item lacks.
    if (missing)
        columns << ui::Column{QStringLiteral("missing"), 24, text::missingWhat};
    return columns;
}

// A code before its name, where the office gave one.
QString coded(const QString& code, const QString& name)
{
    // coded("03", "Vehicles") gives "03 Vehicles". An empty code gives the name alone, and both
    // empty give an empty text.
    return code.isEmpty() ? name : code + QLatin1Char(' ') + name;
}

QStringList summaryRow(const AssetYearLine& l)
{
    QString group = coded(l.groupCode, l.groupName);
    // Level 0 is a type within a group, 1 a group's total and 2 the total of all. An empty group
    // shows as noGroup, on a type line or inside a group's caption. Type and life fill only type
    // lines, and a life of 0 or less stays blank.
    if (l.level == 1)
        group = text::groupTotalOf.arg(group.isEmpty() ? text::noGroup : group);
    else if (l.level == 2)
        group = text::allTotal;
    else if (group.isEmpty())
        group = text::noGroup;
    return {group,
            l.level == 0 ? coded(l.typeCode, l.typeName) : QString(),
            l.level == 0 && l.life > 0 ? QString::number(l.life) : QString(),
            QString::number(l.count),
            satangText(l.cost),
            satangText(l.ofYear),
            satangText(l.accumulated),
            satangText(l.net)};
}

} // namespace

AssetYear::AssetYear(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::asset_year_frm>()),
      m_store(app.db()), m_summary(app.db(), QStringLiteral("summary_query"), this),
      m_under(app.db(), QStringLiteral("under_query"), this),
      m_missing(app.db(), QStringLiteral("missing_query"), this)
{
    m_ui->setupUi(this);
    m_ui->asset_list->setList(&m_summary, summaryColumns());
    m_ui->under_list->setList(&m_under, itemColumns(false));
    m_ui->missing_list->setList(&m_missing, itemColumns(true));

    // textActivated comes only from the user's choice, so filling the list in load() does not
    // recompute twice.
    connect(m_ui->year_cbx, &QComboBox::textActivated, this, &AssetYear::showYear);
    connect(m_ui->list_tab, &QTabWidget::currentChanged, this,
            [this] { m_app.handle([this] { openShownList(); }); });
    connect(m_ui->csv_btn, &QPushButton::clicked, this, &AssetYear::exportCsv);
    connectPaperButtons(m_app, this,
                        {m_ui->preview_btn, m_ui->print_btn, m_ui->pdf_btn, m_ui->office_btn},
                        [this] { return paper(); });
    connect(m_ui->close_btn, &QPushButton::clicked, this, &AssetYear::closeWindow);
}

AssetYear::~AssetYear() = default;

void AssetYear::load()
{
    // From the year of the earliest acquisition to the current year, the newest first.
    const int current = fiscalYearOf(QDate::currentDate());
    const int earliest = m_store.earliestAssetYear();
    // With no acquisitions (earliest 0) only the current year is listed, and an earliest year
    // after the current one is cut to it. Current 2567 and earliest 2563 list 2567 down to 2563.
    const int first = earliest > 0 ? qMin(earliest, current) : current;
    m_ui->year_cbx->clear();
    for (int year = current; year >= first; --year)
        m_ui->year_cbx->addItem(QString::number(year), year);
    // The year shown before is kept if still listed. Otherwise, and on the first load when m_year
    // is 0, the newest is chosen.
    const int at = m_ui->year_cbx->findData(m_year);
    m_ui->year_cbx->setCurrentIndex(at < 0 ? 0 : at);
    compute();
}

void AssetYear::showYear()
{
    m_app.handle([this] { compute(); });
}

void AssetYear::compute()
{
    m_year = m_ui->year_cbx->currentData().toInt();
    // The rules are kept with the summary so that the lists and paper() use the ones it was
    // computed with.
    m_settings = m_store.assetSettings();
    // A summary that takes longer than a moment shows how far it has read, a few times a
    // second; only painting runs meanwhile, nothing the user does.
    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = 0;
    const auto progress = [&](qint64 done, qint64 of) {
        const qint64 now = clock.elapsed();
        // Nothing shows for the first 300 ms, and after that at most every 100 ms. 250 read of
        // 1000 sets 25, and an unknown total (0) sets 100.
        if (now < 300 || now - shownAt < 100)
            return;
        shownAt = now;
        m_ui->progress_bar->setVisible(true);
        m_ui->progress_bar->setValue(of > 0 ? int(done * 100 / of) : 100);
        // User input is held back so that a click cannot start another computation inside this
        // one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The lines are cleared first, so if the store throws, paper() finds no summary rather than
    // the previous year's.
    m_lines.clear();
    try {
        m_lines = m_store.assetYear(m_year, m_settings.rules, progress);
    } catch (...) {
        m_ui->progress_bar->setVisible(false);
        throw;
    }
    m_ui->progress_bar->setVisible(false);
    QList<QStringList> rows;
    for (const AssetYearLine& l : m_lines)
        rows << summaryRow(l);
    m_summary.openWith(ReportStore::computedRows(summaryFields, rows));
    // The item lists belong to the previous year, so they are closed and read again only when
    // shown.
    m_under.close();
    m_missing.close();
    openShownList();
}

void AssetYear::openShownList()
{
    // Each list of items is read once its tab is shown: the summary alone opens at once.
    const int shown = m_ui->list_tab->currentIndex();
    // Tab 1 is the under-threshold list and tab 2 the missing-data list. An open list is not read
    // again until compute() closes it.
    if (shown == 1 && !m_under.isOpen())
        m_under.openWith(m_store.underThreshold(m_year, m_settings.rules));
    if (shown == 2 && !m_missing.isOpen())
        m_missing.openWith(m_store.missingAssetData(m_year, m_settings.rules));
}

Paper AssetYear::paper()
{
    Paper p;
    p.office = m_store.office();
    p.subtitle = text::atYearEnd + longDate(fiscalYearEnd(m_year));
    const QString threshold = satangText(m_settings.rules.threshold);
    p.facts = {{text::threshold,
                (m_settings.rules.thresholdIncluded ? text::thresholdAndOver : text::thresholdOver)
                    .arg(threshold)},
               {text::firstPeriodRule,
                m_settings.rules.firstPeriod == FirstPeriod::Days ? text::byDays : text::byMonths}};
    p.signatures = {text::suppliesOfficer, text::suppliesChief};
    const int shown = m_ui->list_tab->currentIndex();
    if (shown == 0) {
        p.title = text::assetYearTitle.arg(m_year);
        const QList<ui::Column> columns = summaryColumns();
        for (qsizetype i = 0; i < columns.size(); ++i)
            p.columns << PaperColumn{columns.at(i).title, columns.at(i).chars,
                                     i < 2 ? Qt::AlignLeft : Qt::AlignRight};
        // Type lines print plain, group totals as subtotals and the last level as the total.
        for (const AssetYearLine& l : m_lines)
            p.rows << PaperRow{summaryRow(l), l.level == 0   ? PaperRow::Kind::Plain
                                              : l.level == 1 ? PaperRow::Kind::Subtotal
                                                             : PaperRow::Kind::Total};
        p.fileName = p.title;
        return p;
    }
    const bool missing = shown == 2;
    p.title = (missing ? text::missingTitle : text::underThresholdTitle).arg(m_year);
    p.fileName = p.title;
    const QList<ui::Column> columns = itemColumns(missing);
    for (const ui::Column& c : columns)
        p.columns << PaperColumn{c.title, c.chars,
                                 c.field == QLatin1String("cost")      ? Qt::AlignRight
                                 : c.field == QLatin1String("acqdate") ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft};
    // The items are read again from the store as value rows, not taken from the grid, so cost and
    // date can be formatted for paper.
    const QList<ReportRow> lines = missing ? m_store.missingAssetDataLines(m_year, m_settings.rules)
                                           : m_store.underThresholdLines(m_year, m_settings.rules);
    qint64 total = 0;
    for (const ReportRow& line : lines) {
        QStringList cells;
        for (const ui::Column& c : columns) {
            if (c.field == QLatin1String("cost"))
                cells << moneyText(line.value(c.field));
            else if (c.field == QLatin1String("acqdate"))
                cells << shortDate(line.value(c.field));
            else
                cells << line.text(c.field);
        }
        // The total is summed in whole satang, each cost rounded by satangOf, so it does not
        // gather errors from the doubles.
        total += satangOf(line.value(QStringLiteral("cost")).toDouble());
        p.rows << PaperRow{cells};
    }
    // Only the under-threshold list gets a total, captioned with its count of items.
    if (!missing)
        p.totals = {{text::underThresholdTotal.arg(lines.size()), satangText(total) + text::baht}};
    return p;
}

void AssetYear::exportCsv()
{
    ui::Grid* const grids[] = {m_ui->asset_list, m_ui->under_list, m_ui->missing_list};
    // qBound keeps the index among the three grids, so a tab index of -1 exports the summary.
    grids[qBound(0, m_ui->list_tab->currentIndex(), 2)]->exportCsv();
}

} // namespace reports
