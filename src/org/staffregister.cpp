/*
 * Runs the staff register window. One staff list query feeds the grid, the bound boxes and the
 * navigator. The division panel's signals and the search reopen that query with a division,
 * department or name filter. reload and deleteStaff run again whatever statement the list last
 * opened, so a filter survives them. Adding and editing go to NewStaff and EditStaff, taken from
 * the app, and the list and delete slots run their database work inside m_app.handle.
 */
#include "org/staffregister.h"

#include "org/divisionpanel.h"
#include "org/editstaff.h"
#include "org/newstaff.h"
#include "org/texts.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_staffregister.h"

namespace org {

StaffRegister::StaffRegister(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::emp_info_frm>()),
      m_staff(app.db(), QStringLiteral("emp_query"), this), m_store(app.db())
{
    // setupUi must come first, because it creates every widget used below.
    m_ui->setupUi(this);
    m_ui->dept_panel->attach(app);
    // A staff id is six characters or more: the id column shows it whole.
    m_ui->emp_list->setList(&m_staff, {{QStringLiteral("EmpID"), 10, text::staffIdColumn},
                                       {QStringLiteral("EmpName"), 30, text::staffNameColumn},
                                       {QStringLiteral("EmpPhone"), 10, text::phoneColumn}});
    m_ui->emp_name->bind(&m_staff, QStringLiteral("EmpName"));
    m_ui->emp_phone->bind(&m_staff, QStringLiteral("EmpPhone"));
    m_ui->emp_post->bind(&m_staff, QStringLiteral("empPosition"));
    m_ui->emp_navi->setList(&m_staff, app);
    // A change of the staff keeps the member shown current where it still exists.
    m_staff.setKey(QStringLiteral("empid"));
    listen(data::Register::Staff);

    connect(m_ui->dept_panel, &DivisionPanel::divisionChanged, this, &StaffRegister::listDivision);
    connect(m_ui->dept_panel, &DivisionPanel::departmentChanged, this,
            &StaffRegister::listDepartment);
    // staffMoved goes to reload, not load, so the panel's choice and the list's filter are kept.
    connect(m_ui->dept_panel, &DivisionPanel::staffMoved, this, &StaffRegister::reload);
    connect(m_ui->find_emp, &QPushButton::clicked, this, &StaffRegister::search);
    connect(m_ui->emp_key, &QLineEdit::returnPressed, this, &StaffRegister::search);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &StaffRegister::addStaff);
    connect(m_ui->edit_btn, &QPushButton::clicked, this, &StaffRegister::editStaff);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &StaffRegister::deleteStaff);
}

StaffRegister::~StaffRegister() = default;

void StaffRegister::load()
{
    // Resets the panel and then lists every member with no filter.
    m_ui->dept_panel->start();
    m_staff.openWith(m_store.staffList());
}

void StaffRegister::findStaff() { m_app.showModal(this); }

void StaffRegister::reload()
{
    // Runs the list's last statement again, so a division, department or name filter stays in
    // place.
    m_app.handle([&] { m_staff.open(); });
}

void StaffRegister::listDivision()
{
    m_app.handle(
        [&] { m_staff.openWith(m_store.staffOfDivisionList(m_ui->dept_panel->divisionId())); });
}

void StaffRegister::listDepartment()
{
    m_app.handle([&] {
        // The department filter is given both the department id and the division id.
        m_staff.openWith(m_store.staffOfDepartmentList(m_ui->dept_panel->departmentId(),
                                                       m_ui->dept_panel->divisionId()));
    });
}

void StaffRegister::search()
{
    // Over every division: the panel keeps showing its choice. An empty key lists all.
    m_app.handle([&] { m_staff.openWith(m_store.staffNamedList(m_ui->emp_key->text())); });
}

void StaffRegister::addStaff() { m_app.showModal<NewStaff>(); }

void StaffRegister::editStaff()
{
    m_app.get<EditStaff>().edit(m_staff.field(QStringLiteral("empid")));
}

void StaffRegister::deleteStaff()
{
    // The row and id are read before the question, so the delete acts on the member that was
    // current when the button was pressed.
    const bool any = m_staff.currentRow() >= 0;
    const QString empid = m_staff.field(QStringLiteral("empid"));
    if (!m_app.msg().confirm(ui::deleteQuestion(m_staff.field(QStringLiteral("empname")))))
        return;
    m_app.handle([&] {
        // With an empty list or a blank id nothing is deleted, but the list is still reopened.
        if (any && !empid.isEmpty())
            m_store.deleteStaff(empid, text::staffNotFound); // the login, if any, with it
        m_staff.open();
    });
}

} // namespace org
