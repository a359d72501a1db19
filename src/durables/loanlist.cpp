#include "durables/loanlist.h"

#include "durables/itemstatus.h"
#include "durables/newloan.h"
#include "durables/texts.h"
#include "reports/documentslip.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_loanlist.h"

namespace durables {

LoanList::LoanList(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::bor_list_frm>()),
      m_store(app.db()), m_loans(app.db(), QStringLiteral("bor_query"), this),
      m_approver(app.db(), QStringLiteral("table"), this),
      m_lines(app.db(), QStringLiteral("item_query"), this)
{
    m_ui->setupUi(this);
    listen(data::Register::Loans);
    m_loans.setKey(QStringLiteral("durbowid"));
    m_approver.setMaster(&m_loans, {QStringLiteral("emppermitid")});
    m_lines.setMaster(&m_loans, {QStringLiteral("durbowid")});

    m_ui->bor_list->setList(&m_loans, {{QStringLiteral("durbowid"), 10, text::loanIdTitle},
                                       {QStringLiteral("durbowdate"), 18, text::loanDateTitle},
                                       {QStringLiteral("duedate"), 18, text::dueDateTitle}});
    m_ui->bor_id->bind(&m_loans, QStringLiteral("DurBowID"));
    m_ui->bor_date->bind(&m_loans, QStringLiteral("durbowdate"));
    m_ui->due_date->bind(&m_loans, QStringLiteral("duedate"));
    m_ui->dept_name->bind(&m_loans, QStringLiteral("deptname"));
    m_ui->emp_name->bind(&m_loans, QStringLiteral("empname"));
    m_ui->semp_name->bind(&m_approver, QStringLiteral("EmpName"));
    m_ui->navi->setList(&m_loans, app);
    // An item number is a serial number of up to 20 characters and a count of 10 digits.
    m_ui->item_list->setList(&m_lines,
                             {{QStringLiteral("durid"), 30, text::itemNumberTitle},
                              {QStringLiteral("status_name"), 30, text::loanStatusTitle}});
    // Only a listed line can be returned or have its return cancelled.
    connect(&m_lines, &data::ListQuery::currentChanged, this, [this](int row) {
        m_ui->ret_btn->setEnabled(row >= 0);
        m_ui->dmg_btn->setEnabled(row >= 0);
        m_ui->can_btn->setEnabled(row >= 0);
    });

    connect(m_ui->add_bor_btn, &QPushButton::clicked, this, &LoanList::newLoan);
    connect(m_ui->print_btn, &QPushButton::clicked, this, &LoanList::printSlip);
    connect(m_ui->ret_btn, &QPushButton::clicked, this, &LoanList::returnItem);
    connect(m_ui->dmg_btn, &QPushButton::clicked, this, &LoanList::returnDamaged);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &LoanList::cancelReturn);
}

LoanList::~LoanList() = default;

// The lists open once, at start; a saved loan runs them again (a change notice). A loan
// whose department or borrower was deleted is still listed, with an empty name, so its
// items can be returned.
void LoanList::load()
{
    m_approver.openWith(m_store.loanApprover());
    m_lines.openWith(m_store.loanLines());
    m_loans.openWith(m_store.loans());
}

void LoanList::refresh()
{
    if (!m_loans.isOpen())
        return;
    const QString loan = m_loans.field(QStringLiteral("durbowid"));
    const int line = m_lines.currentRow();
    m_loans.reopen();
    // The lines ran again from their first: on the same loan the current line stays where
    // it was.
    if (line > 0 && m_loans.currentRow() >= 0 &&
        m_loans.field(QStringLiteral("durbowid")) == loan && m_lines.rowCount() > 0)
        m_lines.setCurrentRow(qMin(line, m_lines.rowCount() - 1));
}

void LoanList::newLoan() { m_app.showModal<NewLoan>(); }

LoanList::LineState LoanList::currentLine()
{
    LineState s;
    s.rowid = m_lines.value(QStringLiteral("rowid")).toLongLong();
    s.durid = m_lines.field(QStringLiteral("durid"));
    s.now = m_store.loanLineState(s.rowid, s.durid);
    return s;
}

// Only a line still lent is returned: its item is free again. Any other line is left as
// it is.
void LoanList::returnItem()
{
    if (m_lines.currentRow() < 0)
        return;
    LineState s;
    if (!m_app.handle([&] { s = currentLine(); }) || s.now.line != LineLent)
        return;
    if (!m_app.msg().confirm(text::returnQuestion))
        return;
    m_app.handle([&] {
        m_store.returnLine(s.rowid, s.durid);
        m_lines.reopen();
    });
}

// A line still lent comes back broken: the line is returned and its item damaged, so that
// it is reported for repair and not lent again. Any other line is left as it is.
void LoanList::returnDamaged()
{
    if (m_lines.currentRow() < 0)
        return;
    LineState s;
    QString name;
    if (!m_app.handle([&] {
            s = currentLine();
            name = m_store.itemName(s.durid);
        }) ||
        s.now.line != LineLent)
        return;
    if (!m_app.msg().confirm(text::returnDamagedQuestion(s.durid, name)))
        return;
    m_app.handle([&] {
        m_store.returnLineDamaged(s.rowid, s.durid);
        m_lines.reopen();
    });
}

// A return is cancelled only while the item is as the return left it: free, or, returned
// damaged, still damaged and not yet reported on a repair notice. An item lent again,
// reported or sent to repair since keeps its status and the line stays returned.
void LoanList::cancelReturn()
{
    if (m_lines.currentRow() < 0)
        return;
    LineState s;
    if (!m_app.handle([&] { s = currentLine(); }))
        return;
    const bool returned = s.now.line == LineReturned && s.now.item == Free;
    const bool returnedDamaged =
        s.now.line == LineReturnedDamaged && s.now.item == Damaged && s.now.awaitingNotice;
    if (!returned && !returnedDamaged) {
        m_app.msg().info(text::notLendable);
        return;
    }
    if (!m_app.msg().confirm(text::cancelReturnQuestion))
        return;
    m_app.handle([&] {
        if (returned)
            m_store.cancelReturn(s.rowid, s.durid);
        else
            m_store.cancelDamagedReturn(s.rowid, s.durid);
        m_lines.reopen();
    });
}

// The slip of the current document, as it was saved.
void LoanList::printSlip()
{
    if (m_loans.currentRow() < 0) {
        m_app.msg().info(text::chooseToPrint);
        return;
    }
    m_app.get<reports::DocumentSlip>().showFor(reports::DocumentSlip::Kind::Loan,
                                               m_loans.field(QStringLiteral("durbowid")));
}

} // namespace durables
