#include "durables/loanlist.h"

#include "durables/itemstatus.h"
#include "durables/newloan.h"
#include "reports/documentslip.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_loanlist.h"

namespace durables {

namespace {
enum BorrowStatus : int { LineLent = 1, LineReturned = 2 };
} // namespace

LoanList::LoanList(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::bor_list_frm>()),
      m_loans(app.db(), QStringLiteral("bor_query"), this),
      m_approver(app.db(), QStringLiteral("table"), this),
      m_lines(app.db(), QStringLiteral("item_query"), this), m_query(app.db())
{
    m_ui->setupUi(this);
    m_approver.setMaster(&m_loans, {QStringLiteral("emppermitid")});
    m_lines.setMaster(&m_loans, {QStringLiteral("durbowid")});

    m_ui->bor_list->setList(&m_loans,
                            {{QStringLiteral("durbowid"), 10, QStringLiteral("เลขที่ใบยืมครุภัณฑ์")},
                             {QStringLiteral("durbowdate"), 18, QStringLiteral("วันที่ยืม")}});
    m_ui->bor_id->bind(&m_loans, QStringLiteral("DurBowID"));
    m_ui->bor_date->bind(&m_loans, QStringLiteral("durbowdate"));
    m_ui->dept_name->bind(&m_loans, QStringLiteral("deptname"));
    m_ui->emp_name->bind(&m_loans, QStringLiteral("empname"));
    m_ui->semp_name->bind(&m_approver, QStringLiteral("EmpName"));
    m_ui->navi->setList(&m_loans, app);
    // An item number is a serial number of up to 20 characters and a count of 10 digits.
    m_ui->item_list->setList(&m_lines,
                             {{QStringLiteral("durid"), 30, QStringLiteral("เลขที่ครุภัณฑ์")},
                              {QStringLiteral("status_name"), 30, QStringLiteral("สถานะการยืม")}});
    // Only a listed line can be returned or have its return cancelled.
    connect(&m_lines, &data::ListQuery::currentChanged, this, [this](int row) {
        m_ui->ret_btn->setEnabled(row >= 0);
        m_ui->can_btn->setEnabled(row >= 0);
    });

    connect(m_ui->add_bor_btn, &QPushButton::clicked, this, &LoanList::newLoan);
    connect(m_ui->print_btn, &QPushButton::clicked, this, &LoanList::printSlip);
    connect(m_ui->ret_btn, &QPushButton::clicked, this, &LoanList::returnItem);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &LoanList::cancelReturn);
}

LoanList::~LoanList() = default;

// The lists open once, at start; a save re-opens the loans. A loan whose department or
// borrower was deleted is still listed, with an empty name, so its items can be returned.
void LoanList::load()
{
    m_approver.openWith(QStringLiteral("select * from employee where empid = ?"));
    m_lines.openWith(QStringLiteral(
        "select durableborrow2.rowid as rowid, durableborrow2.durid as durid, "
        "durableborrow2.bor_status_id as bor_status_id, "
        "bor_status.status_name as status_name from durableborrow2 left join bor_status on "
        "bor_status.bor_status_id = durableborrow2.bor_status_id where durbowid = ?"));
    m_loans.openWith(QStringLiteral(
        "select durableborrow.durbowid, durableborrow.durbowdate, department.deptname, "
        "employee.empname, durableborrow.emppermitid from durableborrow "
        "left join department on department.deptid = durableborrow.departid "
        "left join employee on employee.empid = durableborrow.empborrowid"));
}

void LoanList::reload() { m_loans.open(); }

void LoanList::newLoan() { m_app.showModal<NewLoan>(); }

LoanList::LineState LoanList::currentLine()
{
    LineState s;
    s.rowid = m_lines.value(QStringLiteral("rowid")).toLongLong();
    s.durid = m_lines.field(QStringLiteral("durid"));
    m_query
        .set(QStringLiteral("select bor_status_id from durableborrow2 where rowid = ?"), {s.rowid})
        .open();
    s.line = m_query.isEmpty() ? 0 : m_query.value(QStringLiteral("bor_status_id")).toInt();
    s.item = itemStatus(m_query, s.durid);
    return s;
}

// Only a line still lent is returned: its item is free again. Any other line is left as
// it is.
void LoanList::returnItem()
{
    if (m_lines.currentRow() < 0)
        return;
    LineState s;
    if (!m_app.handle([&] { s = currentLine(); }) || s.line != LineLent)
        return;
    if (!m_app.msg().confirm(QStringLiteral("ต้องการทำรายการคืนครุภัณฑ์นี้")))
        return;
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        m_query
            .set(QStringLiteral("update durableborrow2 set bor_status_id = ? "
                                "where rowid = ? and bor_status_id = ?"),
                 {int(LineReturned), s.rowid, int(LineLent)})
            .exec();
        if (m_query.rowsAffected() > 0)
            setItemStatus(m_query, s.durid, Free);
        t.commit();
        m_lines.reopen();
    });
}

// A return is cancelled only while the item is still free: an item lent again or
// reported broken since keeps its status and the line stays returned.
void LoanList::cancelReturn()
{
    if (m_lines.currentRow() < 0)
        return;
    LineState s;
    if (!m_app.handle([&] { s = currentLine(); }))
        return;
    if (s.line != LineReturned || s.item != Free) {
        m_app.msg().info(QStringLiteral("ครุภัณฑ์นี้ไม่อยู่ในสถานะที่สามารถให้ยืมได้ กรุณาตรวจสอบ"));
        return;
    }
    if (!m_app.msg().confirm(QStringLiteral("ต้องการยกเลิกการทำรายการคืนครุภัณฑ์นี้")))
        return;
    m_app.handle([&] {
        {
            data::Transaction t(m_app.db());
            m_query
                .set(QStringLiteral("update durableborrow2 set bor_status_id = ? "
                                    "where rowid = ? and bor_status_id = ?"),
                     {int(LineLent), s.rowid, int(LineReturned)})
                .exec();
            if (m_query.rowsAffected() > 0 && moveItemStatus(m_query, s.durid, Free, Lent))
                t.commit();
        } // otherwise rolled back here
        m_lines.reopen();
    });
}

// The slip of the current document, as it was saved.
void LoanList::printSlip()
{
    if (m_loans.currentRow() < 0) {
        m_app.msg().info(QStringLiteral("กรุณาเลือกรายการที่ต้องการพิมพ์"));
        return;
    }
    m_app.get<reports::DocumentSlip>()
        .showFor(reports::DocumentSlip::Kind::Loan, m_loans.field(QStringLiteral("durbowid")));
}

} // namespace durables
