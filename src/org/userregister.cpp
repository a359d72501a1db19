#include "org/userregister.h"

#include "org/divisionpanel.h"
#include "org/edituser.h"
#include "org/newuser.h"
#include "org/texts.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_userregister.h"

namespace org {

UserRegister::UserRegister(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::user_info_frm>()),
      m_store(app.db()), m_staff(app.db(), QStringLiteral("emp_query"), this),
      m_login(app.db(), QStringLiteral("user_table"), this),
      m_kind(app.db(), QStringLiteral("user_table2"), this)
{
    m_ui->setupUi(this);
    m_ui->dept_panel->attach(app);
    m_login.setMaster(&m_staff, {QStringLiteral("empid")});
    m_kind.setMaster(&m_staff, {QStringLiteral("u_type_id")});

    // A staff id is the division id and four digits or more.
    m_ui->emp_list->setList(&m_staff, {{QStringLiteral("EmpID"), 10, text::staffIdColumn},
                                       {QStringLiteral("EmpName"), 30, text::staffNameColumn},
                                       {QStringLiteral("EmpPhone"), 10, text::phoneColumn}});
    m_ui->emp_name->bind(&m_staff, QStringLiteral("EmpName"));
    m_ui->emp_phone->bind(&m_staff, QStringLiteral("EmpPhone"));
    m_ui->emp_post->bind(&m_staff, QStringLiteral("empPosition"));
    m_ui->user_id->bind(&m_login, QStringLiteral("UserID"));
    m_ui->user_pass->bind(&m_login, QStringLiteral("u_pass"));
    m_ui->user_type->bind(&m_kind, QStringLiteral("u_type_name"));
    m_ui->emp_navi->setList(&m_staff, app);
    // A change of the staff or of a login keeps the member shown current where it still
    // exists; the login and the kind follow it.
    m_staff.setKey(QStringLiteral("empid"));
    listen(data::Register::Staff | data::Register::Users);

    connect(m_ui->dept_panel, &DivisionPanel::divisionChanged, this, &UserRegister::listDivision);
    connect(m_ui->dept_panel, &DivisionPanel::departmentChanged, this,
            &UserRegister::listDepartment);
    connect(m_ui->dept_panel, &DivisionPanel::staffMoved, this, &UserRegister::reload);
    connect(m_ui->find_emp, &QPushButton::clicked, this, &UserRegister::search);
    connect(m_ui->emp_key, &QLineEdit::returnPressed, this, &UserRegister::search);
    connect(m_ui->add_emp, &QPushButton::clicked, this, &UserRegister::addUser);
    connect(m_ui->edit_emp, &QPushButton::clicked, this, &UserRegister::editUser);
    connect(m_ui->del_emp, &QPushButton::clicked, this, &UserRegister::deleteUser);
}

UserRegister::~UserRegister() = default;

// Once, at start: nothing chosen in the panel, every staff member, of every kind, by name.
void UserRegister::load()
{
    m_ui->dept_panel->start();
    // The password box tells only that a password is set.
    m_login.openWith(m_store.loginOfStaffList());
    m_kind.openWith(m_store.kindList());
    m_staff.openWith(m_store.staffList());
}

void UserRegister::reload()
{
    m_app.handle([&] { m_staff.open(); });
}

void UserRegister::listDivision()
{
    m_app.handle(
        [&] { m_staff.openWith(m_store.staffOfDivisionList(m_ui->dept_panel->divisionId())); });
}

void UserRegister::listDepartment()
{
    m_app.handle([&] {
        m_staff.openWith(m_store.staffOfDepartmentList(m_ui->dept_panel->departmentId(),
                                                       m_ui->dept_panel->divisionId()));
    });
}

void UserRegister::search()
{
    m_app.handle([&] { m_staff.openWith(m_store.staffNamedList(m_ui->emp_key->text())); });
}

void UserRegister::addUser() { m_app.showModal<NewUser>(); }

void UserRegister::editUser()
{
    m_app.get<EditUser>().edit(m_staff.field(QStringLiteral("empid")));
}

void UserRegister::deleteUser()
{
    if (!m_app.msg().confirm(ui::deleteQuestion(m_staff.field(QStringLiteral("empname")))))
        return;
    if (m_staff.currentRow() < 0)
        return; // an empty list: nothing to delete
    const QString id = m_staff.field(QStringLiteral("empid"));
    m_app.handle([&] {
        // The member goes with the login: a user deleted here can no longer log in.
        m_store.deleteStaff(id, text::staffNotFound);
        m_staff.open(); // the same statement: a search or a filter stays shown
    });
}

} // namespace org
