/*
 * Lists departments for look-up. m_departments holds the list, m_division follows its current row
 * through deptgroupid, and the name boxes are bound to both. load fills them once, and search
 * replaces the department list with those matching the key.
 */
#include "org/departmentfinder.h"

#include "org/texts.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_departmentfinder.h"

namespace org {

DepartmentFinder::DepartmentFinder(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::find_dept_frm>()),
      m_store(app.db()), m_departments(app.db(), QStringLiteral("query"), this),
      m_division(app.db(), QStringLiteral("table"), this)
{
    m_ui->setupUi(this);
    // The division list follows the current department by its deptgroupid.
    m_division.setMaster(&m_departments, {QStringLiteral("deptgroupid")});

    // A department id has four digits or more.
    m_ui->dept_list->setList(&m_departments,
                             {{QStringLiteral("DeptID"), 8, text::departmentIdColumn},
                              {QStringLiteral("DeptName"), 30, text::departmentNameColumn}});
    m_ui->dept_name->bind(&m_departments, QStringLiteral("DeptName"));
    m_ui->deptgr_name->bind(&m_division, QStringLiteral("DeptGroupName"));

    connect(m_ui->find_btn, &QPushButton::clicked, this, &DepartmentFinder::search);
    connect(m_ui->dept_key, &QLineEdit::returnPressed, this, &DepartmentFinder::search);
}

DepartmentFinder::~DepartmentFinder() = default;

// The finder shows itself modally and returns nothing to the caller.
void DepartmentFinder::findDepartment() { m_app.showModal(this); }

// Once, at start: every department, in the order they were stored.
void DepartmentFinder::load()
{
    // The division list is opened before the departments it follows.
    m_division.openWith(m_store.divisionOfDepartmentList());
    m_departments.openWith(m_store.departmentList());
    // The key box starts empty.
    m_ui->dept_key->clear();
}

void DepartmentFinder::search()
{
    const QString key = m_ui->dept_key->text();
    if (key.isEmpty()) {
        m_app.msg().info(text::enterSearchKey);
        return;
    }
    // A search reopens the department list with the search statement in place of what it held, and
    // the division then follows the new current row.
    m_app.handle([&] { m_departments.openWith(m_store.departmentsNamedList(key)); });
}

} // namespace org
