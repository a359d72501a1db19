/*
 * Builds the printed slip of one saved document of four kinds and shows it in a print preview.
 * showFor records the kind and document id and opens the window. load and refresh rebuild m_paper
 * through paper(), which hands the kind to its own builder and then adds the office head and a
 * file name. The preview's paint request paints only m_paper, so painting does no database work.
 * The print, PDF and office buttons call paper() again on each press, so what they produce is
 * rebuilt from the store at that moment, not copied from the preview.
 */
#include "reports/documentslip.h"

#include "reports/printing.h"
#include "reports/texts.h"

#include "ui_documentslip.h"

#include <QPrinter>

namespace reports {

// The window listens to the office register so that a saved office reaches the slip's head through
// refresh.
DocumentSlip::DocumentSlip(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::slip_frm>()), m_store(app.db())
{
    m_ui->setupUi(this);
    // Each repaint draws the stored m_paper onto the printer the preview supplies; m_paper must be
    // set before updatePreview is asked for.
    connect(m_ui->slip_view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { paintPaper(m_paper, printer); });
    // The first slot is nullptr where the other report windows pass a preview button, since this
    // window is itself the preview.
    connectPaperButtons(m_app, this, {nullptr, m_ui->print_btn, m_ui->pdf_btn, m_ui->office_btn},
                        [this] { return paper(); });
    connect(m_ui->close_btn, &QPushButton::clicked, this, &DocumentSlip::closeWindow);
    // The head shows the office as saved, also when it is saved while the slip is open.
    listen(data::Register::Office);
}

DocumentSlip::~DocumentSlip() = default;

// The kind and id are set before the window is shown, so whatever is built on showing reads this
// document and not the one shown before.
void DocumentSlip::showFor(Kind kind, const QString& documentId)
{
    m_kind = kind;
    m_documentId = documentId;
    m_app.showModal(this);
}

void DocumentSlip::load()
{
    // Clearing m_paper first means a build that throws leaves an empty slip, never the previous
    // document's, because a throwing paper() assigns nothing.
    m_paper = Paper();
    m_paper = paper();
    m_ui->slip_view->updatePreview();
}

// Each kind's builder fills the title, facts, totals, columns, rows and signatures. The office and
// file name are then added the same way for every kind. For a loan with id B-12, fileName is the
// loan title, a space, then B-12.
Paper DocumentSlip::paper()
{
    Paper p;
    switch (m_kind) {
    case Kind::MaterialReceipt:
        p = materialReceipt();
        break;
    case Kind::MaterialIssue:
        p = materialIssue();
        break;
    case Kind::DurableReceipt:
        p = durableReceipt();
        break;
    case Kind::Loan:
        p = loan();
        break;
    }
    // The office is set here, after the switch, so no kind's builder needs to fetch it.
    p.office = m_store.office();
    p.fileName = p.title + QLatin1Char(' ') + m_documentId;
    return p;
}

// One PaperRow per line, one cell per field in the order given. The fields must therefore match
// the paper's columns in count and order, or cells land under the wrong headings. For example,
// ("qty", Quantity) puts quantityText of the line's qty value in that cell.
void DocumentSlip::addLines(Paper& paper, const QList<ReportRow>& lines,
                            const QList<std::pair<QString, Format>>& fields)
{
    for (const ReportRow& line : lines) {
        PaperRow row;
        for (const auto& [field, format] : fields) {
            const QVariant v = line.value(field);
            switch (format) {
            case Format::Text:
                row.cells << v.toString();
                break;
            case Format::Quantity:
                row.cells << quantityText(v);
                break;
            case Format::Money:
                row.cells << moneyText(v);
                break;
            case Format::Date:
                row.cells << shortDate(v);
                break;
            }
        }
        paper.rows << row;
    }
}

// The header row gives the facts and the three money totals. The lines give seven cells for the
// seven columns.
Paper DocumentSlip::materialReceipt()
{
    Paper p;
    p.title = text::materialReceiptTitle;
    const ReportRow h = m_store.materialReceipt(m_documentId);
    p.facts = {{text::materialReceiptId, h.text(QStringLiteral("receiveid"))},
               {text::receivedOn, shortDate(h.value(QStringLiteral("receivedate")))},
               {text::company, h.text(QStringLiteral("compname"))},
               {text::purchaseNo, h.text(QStringLiteral("purchaseno"))},
               {text::invoiceNo, h.text(QStringLiteral("invoiceno"))}};
    // The totals print the amounts stored on the receipt's header; they are not summed from the
    // lines below.
    p.totals = {{text::priceBeforeTax, moneyText(h.value(QStringLiteral("netprice")))},
                {text::tax, moneyText(h.value(QStringLiteral("vat")))},
                {text::totalPrice, moneyText(h.value(QStringLiteral("totalprice")))}};
    p.columns = {{text::lineNo, 6, Qt::AlignHCenter}, {text::materialId, 16, Qt::AlignLeft},
                 {text::entry, 30, Qt::AlignLeft},    {text::quantity, 9, Qt::AlignRight},
                 {text::unit, 9, Qt::AlignLeft},      {text::unitPrice, 13, Qt::AlignRight},
                 {text::amount, 15, Qt::AlignRight}};
    // "no" is the line number the store returns, printed as text, so the order and numbering come
    // from the query.
    addLines(p, m_store.materialReceiptLines(m_documentId),
             {{QStringLiteral("no"), Format::Text},
              {QStringLiteral("invid"), Format::Text},
              {QStringLiteral("invname"), Format::Text},
              {QStringLiteral("qty"), Format::Quantity},
              {QStringLiteral("unitname"), Format::Text},
              {QStringLiteral("unitprice"), Format::Money},
              {QStringLiteral("totalprice"), Format::Money}});
    p.signatures = {text::deliverer, text::inspector, text::suppliesOfficer};
    return p;
}

// An issue carries no money, so its only total is the count of its lines.
Paper DocumentSlip::materialIssue()
{
    Paper p;
    p.title = text::materialIssueTitle;
    const ReportRow h = m_store.materialIssue(m_documentId);
    p.facts = {{text::materialIssueId, h.text(QStringLiteral("invpayid"))},
               {text::issuedOn, shortDate(h.value(QStringLiteral("invpaydate")))},
               {text::requestingDepartment, h.text(QStringLiteral("deptname"))},
               {text::requester, h.text(QStringLiteral("requester"))},
               {text::issuingOfficer, h.text(QStringLiteral("officer"))}};
    p.columns = {{text::lineNo, 7, Qt::AlignHCenter},
                 {text::materialId, 20, Qt::AlignLeft},
                 {text::entry, 41, Qt::AlignLeft},
                 {text::quantityRequested, 14, Qt::AlignRight},
                 {text::unit, 12, Qt::AlignLeft}};
    addLines(p, m_store.materialIssueLines(m_documentId),
             {{QStringLiteral("no"), Format::Text},
              {QStringLiteral("invid"), Format::Text},
              {QStringLiteral("invname"), Format::Text},
              {QStringLiteral("payqty"), Format::Quantity},
              {QStringLiteral("unitname"), Format::Text}});
    // This must come after addLines: p.rows.size() is still 0 before it. With three issue lines,
    // lineCount is filled with 3.
    p.totals = {{text::total, text::lineCount.arg(p.rows.size())}};
    p.signatures = {text::requester, text::approver, text::issuingOfficer};
    return p;
}

// The warranty end is the only date among the line cells, and the receipt's single total is taken
// from its header.
Paper DocumentSlip::durableReceipt()
{
    Paper p;
    p.title = text::durableReceiptTitle;
    const ReportRow h = m_store.durableReceipt(m_documentId);
    p.facts = {{text::durableReceiptId, h.text(QStringLiteral("durreceiveid"))},
               {text::receivedOn, shortDate(h.value(QStringLiteral("durreceivedate")))},
               {text::company, h.text(QStringLiteral("compname"))},
               {text::howAcquired, h.text(QStringLiteral("gettype"))},
               {text::contractSlipNo, h.text(QStringLiteral("promiseno"))},
               {text::invoiceNo, h.text(QStringLiteral("invoiceno"))},
               {text::budgetYear, h.text(QStringLiteral("byear"))}};
    p.totals = {{text::totalPrice, moneyText(h.value(QStringLiteral("totalprice")))}};
    p.columns = {{text::lineNo, 7, Qt::AlignHCenter},
                 {text::durableId, 24, Qt::AlignLeft},
                 {text::entry, 33, Qt::AlignLeft},
                 {text::price, 15, Qt::AlignRight},
                 {text::warrantyEnd, 17, Qt::AlignHCenter}};
    addLines(p, m_store.durableReceiptLines(m_documentId),
             {{QStringLiteral("no"), Format::Text},
              {QStringLiteral("durid"), Format::Text},
              {QStringLiteral("durname"), Format::Text},
              {QStringLiteral("price"), Format::Money},
              {QStringLiteral("gexpire"), Format::Date}});
    p.signatures = {text::deliverer, text::inspector, text::suppliesOfficer};
    return p;
}

// A loan is built like an issue: particulars from the header, text-only lines, and a line count in
// place of money.
Paper DocumentSlip::loan()
{
    Paper p;
    p.title = text::loanTitle;
    const ReportRow h = m_store.loan(m_documentId);
    p.facts = {{text::loanId, h.text(QStringLiteral("durbowid"))},
               {text::lentOn, shortDate(h.value(QStringLiteral("durbowdate")))},
               {text::dueOn, shortDate(h.value(QStringLiteral("duedate")))},
               {text::borrowingDepartment, h.text(QStringLiteral("deptname"))},
               {text::borrower, h.text(QStringLiteral("borrower"))},
               {text::approver, h.text(QStringLiteral("approver"))}};
    p.columns = {{text::lineNo, 7, Qt::AlignHCenter},
                 {text::durableId, 24, Qt::AlignLeft},
                 {text::entry, 33, Qt::AlignLeft},
                 {text::serialNumber, 18, Qt::AlignLeft},
                 {text::loanStatus, 14, Qt::AlignLeft}};
    addLines(p, m_store.loanLines(m_documentId),
             {{QStringLiteral("no"), Format::Text},
              {QStringLiteral("durid"), Format::Text},
              {QStringLiteral("durname"), Format::Text},
              {QStringLiteral("serialno"), Format::Text},
              {QStringLiteral("status_name"), Format::Text}});
    // The count depends on addLines having run, as it does for the issue slip.
    p.totals = {{text::total, text::lineCount.arg(p.rows.size())}};
    p.signatures = {text::borrower, text::approver, text::suppliesOfficer};
    return p;
}

// Unlike load, m_paper is not cleared first, so if this build throws, the slip already in the
// preview stays.
void DocumentSlip::refresh()
{
    m_paper = paper();
    m_ui->slip_view->updatePreview();
}

} // namespace reports
