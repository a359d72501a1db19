#include "org/newuser.h"

#include "data/numbering.h"
#include "data/passwords.h"
#include "data/sortkey.h"
#include "org/stafffields.h"
#include "org/staffregister.h"
#include "org/userregister.h"
#include "data/heldrow.h"

#include "ui_newuser.h"

namespace org {

namespace {
// The kinds of user in the order of the kind box: kind 1, then kind 2.
const QStringList kindNames{QStringLiteral("เจ้าหน้าที่ระบบ"), QStringLiteral("เจ้าหน้าที่พัสดุ")};
} // namespace

NewUser::NewUser(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_emp_frm>()), m_query(app.db())
{
    m_ui->setupUi(this);
    m_ui->fields->attach(app);
    m_ui->u_type->setNames(kindNames);
    connect(m_ui->u_type, &ui::NameCombo::changed, this, &NewUser::kindChanged);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &NewUser::save);
    connect(m_ui->cancle_btn, &QPushButton::clicked, this, &NewUser::closeWindow);
}

NewUser::~NewUser() = default;

// Each opening: empty boxes, no kind (kind 0, so an earlier choice is not saved again),
// user name and password closed until a kind is chosen.
void NewUser::load()
{
    m_ui->u_name->clear();
    m_ui->u_pass->clear();
    m_ui->u_type->setText(QString());
    m_kind = 0;
    m_ui->fields->setEntry({});
    m_ui->fields->showFirstDivision();
    m_ui->u_name->setEnabled(false);
    m_ui->u_pass->setEnabled(false);
}

// A text that is not one of the kinds is kind 0; the user name and password boxes stay
// as they were then.
void NewUser::kindChanged()
{
    m_kind = int(kindNames.indexOf(m_ui->u_type->text())) + 1;
    if (m_kind != 0) {
        m_ui->u_name->setEnabled(true);
        m_ui->u_pass->setEnabled(true);
    }
}

void NewUser::save()
{
    const StaffEntry e = m_ui->fields->entry();
    const QString userName = m_ui->u_name->text().trimmed();
    const QString password = m_ui->u_pass->text();
    const QString divisionId = m_ui->fields->divisionId();
    const QString departmentId = m_ui->fields->departmentId();
    const int kind = m_kind;
    if (e.name.isEmpty() || e.position.isEmpty() || departmentId.isEmpty() ||
        divisionId.isEmpty()) {
        m_app.msg().info(QStringLiteral("ข้อมูลไม่ครบถ้วนกรุณาตรวจสอบ"));
        return;
    }
    bool saved = false;
    // On a division or department another program deleted, the window closes; the lists show it
    // gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        m_query.set(QStringLiteral("select * from employee where empname = ?"), {e.name}).open();
        if (!m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("รายชื่อเจ้าหน้าที่คนนี้มีอยู่ในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }
        // User names compare ignoring letter case, as the login compares them.
        if (kind != 0) {
            m_query.set(QStringLiteral("select * from user_login where userid = ?"), {userName})
                .open();
            if (!m_query.isEmpty()) {
                m_app.msg().info(QStringLiteral("พบ Username ที่ระบุฬนฐานข้อมูล ไม่สามารถทำรายการได้"));
                return;
            }
        }
        const QString hash = kind != 0 ? data::hashPassword(password) : QString();

        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("departgroup"), QStringLiteral("deptgroupid"),
                    divisionId, QStringLiteral("กรุณาเลือกกอง"));
        data::holdRow(m_app.db(), QStringLiteral("department"), QStringLiteral("deptid"),
                    departmentId, QStringLiteral("กรุณาเลือกหน่วยงาน"));
        m_query
            .set(QStringLiteral("insert into employee(empname,empname_key,empphone,empposition,"
                                "deptgroupid,deptid,u_type_id)\nvalues(?,?,?,?,?,?,?)"),
                 {e.name, data::thaiSortKey(e.name), e.phone, e.position, divisionId, departmentId,
                  kind})
            .exec();
        const QString id = data::assignId(m_query, data::numbered::employee, divisionId);
        if (kind != 0) {
            m_query
                .set(QStringLiteral("insert into user_login(empid,userid,u_pass,u_type_id) "
                                    "values(?,?,?,?)"),
                     {id, userName, hash, kind})
                .exec();
        }
        t.commit();
        saved = true;
    });
    if (!saved)
        return;
    // Both lists show the new member.
    m_app.get<StaffRegister>().reload();
    m_app.get<UserRegister>().reload();
    closeWindow();
}

} // namespace org
