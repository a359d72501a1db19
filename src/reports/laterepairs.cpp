/*
 * Lists durable items kept at the repairer longer than the office allows. load fixes today's date
 * and the office's repair days and opens the grid through lateRepairs with those two values.
 * paper() queries lateRepairLines with the same saved pair, so the printout matches the list on
 * screen even if the day or the terms have changed since. refresh just runs load again.
 */
#include "reports/laterepairs.h"

#include "data/values.h"
#include "reports/printing.h"
#include "reports/texts.h"
#include "ui/grid.h"

#include "ui_laterepairs.h"

namespace reports {

LateRepairs::LateRepairs(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::late_rep_frm>()),
      m_store(app.db()), m_items(app.db(), QStringLiteral("late_query"), this)
{
    m_ui->setupUi(this);
    listen(data::Register::Dispatches | data::Register::Durables | data::Register::Companies |
           data::Register::Office);
    // The grid's rows are keyed by the item id.
    m_items.setKey(QStringLiteral("durid"));
    m_ui->late_list->setList(&m_items, {{QStringLiteral("durid"), 22, text::durableId},
                                        {QStringLiteral("durname"), 24, text::durable},
                                        {QStringLiteral("durrepairid"), 12, text::dispatchId},
                                        {QStringLiteral("durrepairdate"), 10, text::dispatchedOn},
                                        {QStringLiteral("compname"), 24, text::company},
                                        {QStringLiteral("days"), 8, text::daysAtRepairer}});

    connectPaperButtons(m_app, this,
                        {m_ui->preview_btn, m_ui->print_btn, m_ui->pdf_btn, m_ui->office_btn},
                        [this] { return paper(); });
    connect(m_ui->csv_btn, &QPushButton::clicked, m_ui->late_list, &ui::Grid::exportCsv);
    connect(m_ui->close_btn, &QPushButton::clicked, this, &LateRepairs::closeWindow);
}

LateRepairs::~LateRepairs() = default;

// Each opening lists what is late on the day it is opened, by the office's terms then.
void LateRepairs::load()
{
    // The date and days are kept in members so that paper() uses the same pair the grid was opened
    // with.
    m_today = m_app.today();
    m_days = m_store.officeTerms().repairDays;
    m_ui->as_of->setText(data::dateText(m_today));
    m_items.openWith(m_store.lateRepairs(m_today, m_days));
    // The count shown is the number of rows the grid's query returned.
    m_ui->item_count->setText(QString::number(m_items.rowCount()));
}

void LateRepairs::refresh() { load(); }

Paper LateRepairs::paper()
{
    Paper p;
    p.office = m_store.office();
    p.title = text::lateRepairTitle;
    // The days fill the first placeholder of the subtitle and the long date fill the second.
    p.subtitle = text::lateRepairSubtitle.arg(m_days).arg(longDate(m_today));
    // The ISO date in the file name keeps one day's printout apart from another day's.
    p.fileName = text::lateRepairFile + data::isoDate(m_today);
    p.columns = {{text::durableId, 20, Qt::AlignLeft},  {text::durable, 22, Qt::AlignLeft},
                 {text::dispatchId, 12, Qt::AlignLeft}, {text::dispatchedOn, 11, Qt::AlignHCenter},
                 {text::company, 22, Qt::AlignLeft},    {text::daysAtRepairer, 10, Qt::AlignRight}};
    // The lines come from a fresh query with the saved date and days, not from the grid.
    for (const ReportRow& line : m_store.lateRepairLines(m_today, m_days))
        p.rows << PaperRow{{line.text(QStringLiteral("durid")),
                            line.text(QStringLiteral("durname")),
                            line.text(QStringLiteral("durrepairid")),
                            shortDate(line.value(QStringLiteral("durrepairdate"))),
                            line.text(QStringLiteral("compname")),
                            quantityText(line.value(QStringLiteral("days")))}};
    // Total goes after the loop because it counts the rows that were built.
    p.totals = {{text::total, text::lineCount.arg(p.rows.size())}};
    p.signatures = {text::suppliesOfficer, text::suppliesChief};
    return p;
}

} // namespace reports
