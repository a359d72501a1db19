#include "durables/newloan.h"

#include "data/values.h"
#include "durables/durableregister.h"
#include "durables/itemstatus.h"
#include "durables/texts.h"
#include "org/departmentfinder.h"
#include "org/staffregister.h"
#include "reports/officesettings.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newloan.h"

namespace durables {

NewLoan::NewLoan(ui::App& app)
    : DocumentWindow(app, {.fillAll = text::fillAll,
                           .idPresent = text::loanIdPresent,
                           .removeQuestion = text::removeLoanLineQuestion,
                           .cancelQuestion = {}, // the cancel asks nothing
                           .cancel = Cancel::GiveBack}),
      m_ui(std::make_unique<Ui::new_bor_frm>()), m_store(app.db())
{
    m_ui->setupUi(this);
    // An item number is a serial number of up to 20 characters and a count of 10 digits.
    setLinesGrid(m_ui->item_list,
                 {{QStringLiteral("durid"), 30, text::itemNumberTitle},
                  {QStringLiteral("durname"), 30, text::durableTitle}},
                 m_ui->del_btn);

    connect(m_ui->find_dept, &QPushButton::clicked, this, &NewLoan::findDepartment);
    connect(m_ui->find_emp, &QPushButton::clicked, this, &NewLoan::findBorrower);
    connect(m_ui->find_semp, &QPushButton::clicked, this, &NewLoan::findApprover);
    connect(m_ui->find_btn, &QPushButton::clicked, this, &NewLoan::findDurable);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewLoan::stageLine);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewLoan::removeLine);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &NewLoan::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewLoan::cancel);
    connect(m_ui->bor_date, &QDateEdit::dateChanged, this, &NewLoan::setDefaultDue);
}

NewLoan::~NewLoan() = default;

void NewLoan::clearHeader()
{
    for (QLineEdit* e : {m_ui->bor_id, m_ui->dept_id, m_ui->emp_id, m_ui->semp_id, m_ui->dur_id})
        e->clear();
    m_loanDays = m_app.get<reports::OfficeSettings>().terms().loanDays;
    m_ui->bor_date->setDate(m_app.today());
    setDefaultDue();
}

void NewLoan::setDefaultDue()
{
    m_ui->due_date->setDate(m_ui->bor_date->date().addDays(m_loanDays));
}

// Each staged line with the name of its item's model.
data::ListStatement NewLoan::stagedLines() { return m_store.stagedLoanLines(); }

bool NewLoan::anyStaged() { return m_store.anyLoanLineStaged(); }

void NewLoan::findDepartment() { m_app.get<org::DepartmentFinder>().findDepartment(); }

void NewLoan::findBorrower() { m_app.get<org::StaffRegister>().findStaff(); }

void NewLoan::findApprover() { m_app.get<org::StaffRegister>().findStaff(); }

void NewLoan::findDurable() { m_app.get<DurableRegister>().findDurable(); }

// Lends a free item on the loan being written; the number stays in its box.
void NewLoan::stageLine()
{
    if (m_ui->dur_id->text().isEmpty()) {
        m_app.msg().info(text::noItemNumber);
        return;
    }
    m_app.handle([&] {
        const std::optional<Item> item = m_store.item(m_ui->dur_id->text());
        if (!item) {
            m_app.msg().info(text::itemNotFound);
            return;
        }
        if (item->status != Free) {
            m_app.msg().info(text::notLendable);
            return;
        }
        // On a server another program may have lent the item since it was read.
        if (!m_store.lendItem(item->durid))
            m_app.msg().info(text::notLendable);
        showStaged();
    });
}

// Removes the chosen line while it is still staged, and frees its item.
void NewLoan::unstageCurrent()
{
    m_store.unstageLoanLine(lines().value(QStringLiteral("rowid")).toLongLong(),
                            lines().field(QStringLiteral("durid")));
}

// Frees every item staged in the table, not only those listed, and deletes the staged lines.
void NewLoan::giveBackAll() { m_store.giveBackLoanLines(); }

bool NewLoan::headerComplete()
{
    return !m_ui->bor_id->text().isEmpty() && !m_ui->dept_id->text().isEmpty() &&
           !m_ui->emp_id->text().isEmpty() && !m_ui->semp_id->text().isEmpty() &&
           m_ui->bor_date->date().isValid() && m_ui->due_date->date().isValid();
}

// A loan comes back on or after its date, and no later than the office's longest loan
// allows.
bool NewLoan::headerValid()
{
    const QDate lent = m_ui->bor_date->date();
    const QDate due = m_ui->due_date->date();
    if (due < lent) {
        m_app.msg().info(text::dueBeforeLoan);
        return false;
    }
    const int longest = m_app.get<reports::OfficeSettings>().terms().longestLoanDays;
    if (lent.daysTo(due) > longest) {
        m_app.msg().info(text::dueTooLate.arg(longest));
        return false;
    }
    return true;
}

QString NewLoan::documentId() { return m_ui->bor_id->text(); }

bool NewLoan::idPresent(const QString& id) { return m_store.loanIdPresent(id); }

bool NewLoan::partiesFound()
{
    const std::optional<QString> department = m_store.departmentId(m_ui->dept_id->text());
    if (!department) {
        m_app.msg().info(text::noDepartment);
        return false;
    }
    const std::optional<QString> borrower = m_store.staffId(m_ui->emp_id->text());
    if (!borrower) {
        m_app.msg().info(text::noBorrower);
        return false;
    }
    const std::optional<QString> approver = m_store.approverId(m_ui->semp_id->text());
    if (!approver) {
        m_app.msg().info(text::noApprover);
        return false;
    }
    m_departmentId = *department;
    m_borrowerId = *borrower;
    m_approverId = *approver;
    return true;
}

bool NewLoan::write(const QString& id)
{
    return m_store.saveLoan({id, data::isoDate(m_ui->bor_date->date()), m_departmentId,
                             m_borrowerId, m_approverId, data::isoDate(m_ui->due_date->date())});
}

} // namespace durables
