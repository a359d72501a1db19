#include "org/userregister.h"

#include "data/query.h"
#include "org/divisionpanel.h"
#include "org/edituser.h"
#include "org/lookups.h"
#include "org/newuser.h"
#include "ui/bound.h"
#include "ui/grid.h"
#include "data/heldrow.h"

#include "ui_userregister.h"

namespace org {

UserRegister::UserRegister(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::user_info_frm>()),
      m_query(app.db()), m_staff(app.db(), QStringLiteral("emp_query"), this),
      m_login(app.db(), QStringLiteral("user_table"), this),
      m_kind(app.db(), QStringLiteral("user_table2"), this)
{
    m_ui->setupUi(this);
    m_ui->dept_panel->attach(app);
    m_login.setMaster(&m_staff, {QStringLiteral("empid")});
    m_kind.setMaster(&m_staff, {QStringLiteral("u_type_id")});

    // A staff id is the division id and four digits or more.
    m_ui->emp_list->setList(&m_staff, {{QStringLiteral("EmpID"), 10, QStringLiteral("รหัสเจ้าหน้าที่")},
                                       {QStringLiteral("EmpName"), 30, QStringLiteral("เจ้าหน้าที่")},
                                       {QStringLiteral("EmpPhone"), 10, QStringLiteral("โทรศัพท์")}});
    m_ui->emp_name->bind(&m_staff, QStringLiteral("EmpName"));
    m_ui->emp_phone->bind(&m_staff, QStringLiteral("EmpPhone"));
    m_ui->emp_post->bind(&m_staff, QStringLiteral("empPosition"));
    m_ui->user_id->bind(&m_login, QStringLiteral("UserID"));
    m_ui->user_pass->bind(&m_login, QStringLiteral("u_pass"));
    m_ui->user_type->bind(&m_kind, QStringLiteral("u_type_name"));
    m_ui->emp_navi->setList(&m_staff, app);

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
    // Only the hash of a password is stored, and the window never shows it: the box tells
    // only that a password is set.
    m_login.openWith(
        QStringLiteral("select userid,\n"
                       "case when coalesce(u_pass,'') = '' then '' else '********' end as u_pass\n"
                       "from user_login where empid = ?"));
    m_kind.openWith(QStringLiteral("select * from user_type where u_type_id = ?"));
    m_staff.openWith(QStringLiteral("select * from employee order by empname_key"));
}

void UserRegister::reload()
{
    m_app.handle([&] { m_staff.open(); });
}

void UserRegister::listDivision()
{
    m_app.handle([&] { listStaffOfDivision(m_staff, m_ui->dept_panel->divisionId()); });
}

void UserRegister::listDepartment()
{
    m_app.handle([&] {
        listStaffOfDepartment(m_staff, m_ui->dept_panel->departmentId(),
                              m_ui->dept_panel->divisionId());
    });
}

void UserRegister::search()
{
    m_app.handle([&] { listStaffNamed(m_staff, m_ui->emp_key->text()); });
}

void UserRegister::addUser() { m_app.showModal<NewUser>(); }

void UserRegister::editUser()
{
    m_app.get<EditUser>()
        .edit(m_staff.field(QStringLiteral("empid")));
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
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("employee"), QStringLiteral("empid"), id,
                    QStringLiteral("ไม่พบรายชื่อเจ้าหน้าที่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
        m_query.set(QStringLiteral("delete from user_login where empid = ?"), {id}).exec();
        m_query.set(QStringLiteral("delete from employee where empid = ?"), {id}).exec();
        t.commit();
        m_staff.open(); // the same statement: a search or a filter stays shown
    });
}

} // namespace org
