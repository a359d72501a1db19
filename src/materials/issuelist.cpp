/*
 * Lists the saved material issues in master-detail form. m_issues is the master, keyed by
 * invpayid. The lines, the department, the officer and the requester each follow it through
 * setMaster on one column of the current issue. The window loads once, at creation. Listening to
 * data::Register::MaterialIssues lets a saved issue run the lists again. The buttons open NewIssue
 * or the slip of the current issue.
 */
#include "materials/issuelist.h"

#include "materials/materialstore.h"
#include "materials/newissue.h"
#include "materials/texts.h"
#include "reports/documentslip.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_issuelist.h"

namespace materials {

IssueList::IssueList(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::pay_list_frm>()),
      m_issues(app.db(), QStringLiteral("pay_query"), this),
      m_lines(app.db(), QStringLiteral("item_query"), this),
      m_department(app.db(), QStringLiteral("table1"), this),
      m_officer(app.db(), QStringLiteral("table2"), this),
      m_requester(app.db(), QStringLiteral("table3"), this)
{
    m_ui->setupUi(this);
    listen(data::Register::MaterialIssues);
    m_issues.setKey(QStringLiteral("invpayid"));
    // Each detail names the issue column it follows: invpayid for the lines, deptid for the
    // department, emppayid for the officer and emprecid for the requester.
    m_lines.setMaster(&m_issues, {QStringLiteral("invpayid")});
    m_department.setMaster(&m_issues, {QStringLiteral("deptid")});
    m_officer.setMaster(&m_issues, {QStringLiteral("emppayid")});
    m_requester.setMaster(&m_issues, {QStringLiteral("emprecid")});

    m_ui->pay_list->setList(&m_issues, {{QStringLiteral("InvPayID"), 10, text::issueIdTitle},
                                        {QStringLiteral("InvPayDate"), 18, text::issueDateTitle}});
    m_ui->pay_id->bind(&m_issues, QStringLiteral("InvPayID"));
    m_ui->pay_date->bind(&m_issues, QStringLiteral("InvPayDate"));
    m_ui->dept_name->bind(&m_department, QStringLiteral("DeptName"));
    m_ui->emp_name->bind(&m_requester, QStringLiteral("EmpName"));
    m_ui->semp_name->bind(&m_officer, QStringLiteral("EmpName"));
    m_ui->pay_navi->setList(&m_issues, app);
    m_ui->item_list->setList(&m_lines, {{QStringLiteral("InvID"), 21, text::materialIdTitle},
                                        {QStringLiteral("InvName"), 30, text::materialTitle},
                                        {QStringLiteral("PayQty"), 10, text::issuedQuantityTitle}});

    connect(m_ui->Button1, &QPushButton::clicked, this, &IssueList::newIssue);
    connect(m_ui->print_btn, &QPushButton::clicked, this, &IssueList::printSlip);
}

IssueList::~IssueList() = default;

// The lists open once, at start; a saved issue re-runs them (a change notice), and the
// lines, the department and both staff members follow the current issue.
void IssueList::load()
{
    // One MaterialStore supplies all five queries; the store itself is not kept after load()
    // returns.
    MaterialStore store(m_app.db());
    m_lines.openWith(store.issueLines());
    m_department.openWith(store.issueDepartment());
    // The officer and the requester run the same staff query and differ only in the issue column
    // each follows.
    m_officer.openWith(store.issueStaffMember());
    m_requester.openWith(store.issueStaffMember());
    // The issue list is opened last, after every detail query it drives is open.
    m_issues.openWith(store.issues());
}

void IssueList::newIssue() { m_app.showModal<NewIssue>(); }

// The slip of the current document, as it was saved.
void IssueList::printSlip()
{
    // A current row below zero means the list is empty or has no row chosen. The user is told to
    // choose one instead of opening an empty slip.
    if (m_issues.currentRow() < 0) {
        m_app.msg().info(text::chooseToPrint);
        return;
    }
    // The slip is looked up by the issue's invpayid, the same key the line list follows.
    m_app.get<reports::DocumentSlip>().showFor(reports::DocumentSlip::Kind::MaterialIssue,
                                               m_issues.field(QStringLiteral("invpayid")));
}

} // namespace materials
