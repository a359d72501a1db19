#include "org/departmentfinder.h"

#include "data/values.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_departmentfinder.h"

namespace org {

DepartmentFinder::DepartmentFinder(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::find_dept_frm>()),
      m_departments(app.db(), QStringLiteral("query"), this),
      m_division(app.db(), QStringLiteral("table"), this)
{
    m_ui->setupUi(this);
    m_division.setMaster(&m_departments, {QStringLiteral("deptgroupid")});

    // A department id has four digits or more.
    m_ui->dept_list->setList(&m_departments,
                             {{QStringLiteral("DeptID"), 8, QStringLiteral("เลขที่หน่วยงาน")},
                              {QStringLiteral("DeptName"), 30, QStringLiteral("หน่วยงาน")}});
    m_ui->dept_name->bind(&m_departments, QStringLiteral("DeptName"));
    m_ui->deptgr_name->bind(&m_division, QStringLiteral("DeptGroupName"));

    connect(m_ui->find_btn, &QPushButton::clicked, this, &DepartmentFinder::search);
    connect(m_ui->dept_key, &QLineEdit::returnPressed, this, &DepartmentFinder::search);
}

DepartmentFinder::~DepartmentFinder() = default;

void DepartmentFinder::findDepartment() { m_app.showModal(this); }

// Once, at start: every department, in the order they were stored.
void DepartmentFinder::load()
{
    m_division.openWith(QStringLiteral("select * from departgroup where deptgroupid = ?"));
    m_departments.openWith(QStringLiteral("select * from department"));
    m_ui->dept_key->clear();
}

void DepartmentFinder::search()
{
    const QString key = m_ui->dept_key->text();
    if (key.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกคำสำคัญ เพื่อค้นหา"));
        return;
    }
    m_app.handle([&] {
        m_departments.openWith(
            QStringLiteral("select * from department where deptname LIKE ? escape '\\'"),
            {data::likeContaining(key)});
    });
}

} // namespace org
