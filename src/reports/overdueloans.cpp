/*
 * Lists the loan lines overdue on the day the window opens, and prints either the whole list or a
 * letter to one borrower. load fixes m_today and opens the grid through overdueLoans. paper() and
 * letter() query the store again with the same m_today, so printouts match the day shown. A letter
 * covers the borrower of the chosen row, found by empborrowid. The letter buttons build it inside
 * m_app.handle so that a failing query is handled by the app.
 */
#include "reports/overdueloans.h"

#include "data/values.h"
#include "reports/printing.h"
#include "reports/texts.h"
#include "ui/grid.h"

#include "ui_overdueloans.h"

namespace reports {

OverdueLoans::OverdueLoans(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::overdue_frm>()),
      m_store(app.db()), m_lines(app.db(), QStringLiteral("overdue_query"), this)
{
    m_ui->setupUi(this);
    listen(data::Register::Loans | data::Register::Staff | data::Register::Durables);
    // Rows are keyed by rowid, since a loan id repeats on each of its lines.
    m_lines.setKey(QStringLiteral("rowid"));
    m_ui->overdue_list->setList(&m_lines,
                                {{QStringLiteral("durbowid"), 12, text::loanId},
                                 {QStringLiteral("durid"), 22, text::durableId},
                                 {QStringLiteral("durname"), 24, text::durable},
                                 {QStringLiteral("empname"), 20, text::borrower},
                                 {QStringLiteral("deptname"), 20, text::borrowingDepartment},
                                 {QStringLiteral("duedate"), 10, text::dueOn},
                                 {QStringLiteral("days"), 8, text::daysOverdue}});

    connectPaperButtons(m_app, this,
                        {m_ui->preview_btn, m_ui->print_btn, m_ui->pdf_btn, m_ui->office_btn},
                        [this] { return paper(); });
    connect(m_ui->csv_btn, &QPushButton::clicked, m_ui->overdue_list, &ui::Grid::exportCsv);
    // Both letter buttons go through chosenBorrower, which refuses when no row is chosen.
    connect(m_ui->letter_btn, &QPushButton::clicked, this, &OverdueLoans::previewLetter);
    connect(m_ui->letter_pdf_btn, &QPushButton::clicked, this, &OverdueLoans::saveLetterPdf);
    connect(m_ui->close_btn, &QPushButton::clicked, this, &OverdueLoans::closeWindow);
}

OverdueLoans::~OverdueLoans() = default;

// Each opening lists what is overdue on the day it is opened.
void OverdueLoans::load()
{
    // Today is kept so that the list, its paper and any letter all use the same day.
    m_today = m_app.today();
    m_ui->as_of->setText(data::dateText(m_today));
    m_lines.openWith(m_store.overdueLoans(m_today));
    m_ui->item_count->setText(QString::number(m_lines.rowCount()));
}

void OverdueLoans::refresh() { load(); }

Paper OverdueLoans::paper()
{
    Paper p;
    p.office = m_store.office();
    p.title = text::overdueTitle;
    // The subtitle states the day the list is as of, in its long form.
    p.subtitle = text::asOf + longDate(m_today);
    p.fileName = text::overdueFile + data::isoDate(m_today);
    p.columns = {{text::loanId, 12, Qt::AlignLeft},
                 {text::durableId, 20, Qt::AlignLeft},
                 {text::durable, 20, Qt::AlignLeft},
                 {text::borrower, 16, Qt::AlignLeft},
                 {text::borrowingDepartment, 16, Qt::AlignLeft},
                 {text::dueOn, 10, Qt::AlignHCenter},
                 {text::daysOverdue, 8, Qt::AlignRight}};
    // The paper's lines come from a fresh query for the saved day, in the seven-column order
    // above.
    for (const ReportRow& line : m_store.overdueLoanLines(m_today))
        p.rows << PaperRow{
            {line.text(QStringLiteral("durbowid")), line.text(QStringLiteral("durid")),
             line.text(QStringLiteral("durname")), line.text(QStringLiteral("empname")),
             line.text(QStringLiteral("deptname")),
             shortDate(line.value(QStringLiteral("duedate"))),
             quantityText(line.value(QStringLiteral("days")))}};
    // The total counts the rows built by the loop above it.
    p.totals = {{text::total, text::lineCount.arg(p.rows.size())}};
    p.signatures = {text::suppliesOfficer, text::suppliesChief};
    return p;
}

// The letter takes in every overdue line of this borrower, not only the chosen one. Its name and
// department come from the first line.
Paper OverdueLoans::letter(const QString& borrowerId)
{
    const QList<ReportRow> lines = m_store.overdueLoanLines(m_today, borrowerId);
    const ReportRow first = lines.value(0);
    // a borrower no longer in the staff register is named by the id the loans hold
    const QString name = first.text(QStringLiteral("empname")).isEmpty()
                             ? borrowerId
                             : first.text(QStringLiteral("empname"));
    // the borrower's department in the staff register, or the one the loan names
    const QString department = first.text(QStringLiteral("empdeptname")).isEmpty()
                                   ? first.text(QStringLiteral("deptname"))
                                   : first.text(QStringLiteral("empdeptname"));
    Paper p;
    p.office = m_store.office();
    p.title = text::letterTitle;
    p.subtitle = text::letterDate + longDate(m_today);
    p.facts = {{text::letterSubject, text::letterSubjectText},
               {text::letterTo, name},
               {text::department, department}};
    // The lead names the office, or uses the department word when no office name is saved.
    p.lead = {text::letterLead.arg(p.office.name.isEmpty() ? text::department : p.office.name)};
    // The file name ends with the borrower's name, or with the id when the name is empty.
    p.fileName = text::letterFile + name;
    p.columns = {{text::lineNo, 7, Qt::AlignHCenter},   {text::loanId, 13, Qt::AlignLeft},
                 {text::durableId, 20, Qt::AlignLeft},  {text::durable, 22, Qt::AlignLeft},
                 {text::lentOn, 11, Qt::AlignHCenter},  {text::dueOn, 11, Qt::AlignHCenter},
                 {text::daysOverdue, 9, Qt::AlignRight}};
    // Each number is the count of rows so far plus one, so the first line is numbered 1 and the
    // third 3.
    for (const ReportRow& line : lines)
        p.rows << PaperRow{
            {QString::number(p.rows.size() + 1), line.text(QStringLiteral("durbowid")),
             line.text(QStringLiteral("durid")), line.text(QStringLiteral("durname")),
             shortDate(line.value(QStringLiteral("durbowdate"))),
             shortDate(line.value(QStringLiteral("duedate"))),
             quantityText(line.value(QStringLiteral("days")))}};
    p.totals = {{text::total, text::lineCount.arg(p.rows.size())}};
    p.notes = {text::letterClose};
    p.signatures = {text::suppliesOfficer, text::suppliesChief};
    return p;
}

// The result is the borrower's id from the chosen line, which letter uses to gather all that
// borrower's lines.
std::optional<QString> OverdueLoans::chosenBorrower()
{
    if (m_lines.currentRow() < 0) {
        m_app.msg().info(text::chooseBorrower);
        return std::nullopt;
    }
    return m_lines.field(QStringLiteral("empborrowid"));
}

// The letter is built inside handle because its store queries can fail; the preview is shown only
// if building succeeds.
void OverdueLoans::previewLetter()
{
    if (const std::optional<QString> borrower = chosenBorrower())
        m_app.handle([&] { previewPaper(m_app, this, letter(*borrower)); });
}

// The letter is built the same way as the preview and then saved as a PDF.
void OverdueLoans::saveLetterPdf()
{
    if (const std::optional<QString> borrower = chosenBorrower())
        m_app.handle([&] { savePaperPdf(m_app, this, letter(*borrower)); });
}

} // namespace reports
