#include "materials/issuelist.h"

#include "materials/newissue.h"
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
    m_lines.setMaster(&m_issues, {QStringLiteral("invpayid")});
    m_department.setMaster(&m_issues, {QStringLiteral("deptid")});
    m_officer.setMaster(&m_issues, {QStringLiteral("emppayid")});
    m_requester.setMaster(&m_issues, {QStringLiteral("emprecid")});

    m_ui->pay_list->setList(&m_issues,
                            {{QStringLiteral("InvPayID"), 10, QStringLiteral("เลขที่ใบเบิกวัสดุ")},
                             {QStringLiteral("InvPayDate"), 18, QStringLiteral("วันที่เบิก")}});
    m_ui->pay_id->bind(&m_issues, QStringLiteral("InvPayID"));
    m_ui->pay_date->bind(&m_issues, QStringLiteral("InvPayDate"));
    m_ui->dept_name->bind(&m_department, QStringLiteral("DeptName"));
    m_ui->emp_name->bind(&m_requester, QStringLiteral("EmpName"));
    m_ui->semp_name->bind(&m_officer, QStringLiteral("EmpName"));
    m_ui->pay_navi->setList(&m_issues, app);
    m_ui->item_list->setList(&m_lines,
                             {{QStringLiteral("InvID"), 21, QStringLiteral("เลขที่วัสดุ")},
                              {QStringLiteral("InvName"), 30, QStringLiteral("วัสดุ")},
                              {QStringLiteral("PayQty"), 10, QStringLiteral("จำนวนที่เบิก")}});

    connect(m_ui->Button1, &QPushButton::clicked, this, &IssueList::newIssue);
    connect(m_ui->print_btn, &QPushButton::clicked, this, &IssueList::printSlip);
}

IssueList::~IssueList() = default;

// The lists open once, at start; a save re-opens the issues, and the lines, the
// department and both staff members follow the current issue.
void IssueList::load()
{
    m_lines.openWith(QStringLiteral("select * from invpayment2 where invpayid = ?"));
    m_department.openWith(QStringLiteral("select * from department where deptid = ?"));
    m_officer.openWith(QStringLiteral("select * from employee where empid = ?"));
    m_requester.openWith(QStringLiteral("select * from employee where empid = ?"));
    m_issues.openWith(QStringLiteral("select * from invpayment"));
}

void IssueList::reload() { m_issues.open(); }

void IssueList::newIssue() { m_app.showModal<NewIssue>(); }

// The slip of the current document, as it was saved.
void IssueList::printSlip()
{
    if (m_issues.currentRow() < 0) {
        m_app.msg().info(QStringLiteral("กรุณาเลือกรายการที่ต้องการพิมพ์"));
        return;
    }
    m_app.get<reports::DocumentSlip>()
        .showFor(reports::DocumentSlip::Kind::MaterialIssue,
                 m_issues.field(QStringLiteral("invpayid")));
}

} // namespace materials
