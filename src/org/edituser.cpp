#include "org/edituser.h"

#include "data/sortkey.h"
#include "org/stafffields.h"
#include "org/staffregister.h"
#include "org/userregister.h"
#include "data/heldrow.h"

#include "ui_edituser.h"

namespace org {

EditUser::EditUser(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_emp_frm>()),
      m_query(app.db())
{
    m_ui->setupUi(this);
    m_ui->fields->attach(app);
    connect(m_ui->u_type, &QComboBox::textActivated, this, &EditUser::kindChanged);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &EditUser::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &EditUser::closeWindow);
}

EditUser::~EditUser() = default;

void EditUser::edit(const QString& empid)
{
    m_empid = empid;
    m_app.showModal(this);
}

void EditUser::load()
{
    m_query.set(QStringLiteral("select * from employee where empid = ?"), {m_empid}).open();
    m_ui->fields->setEntry({m_query.field(QStringLiteral("empname")),
                            m_query.field(QStringLiteral("empphone")),
                            m_query.field(QStringLiteral("empposition"))});
    m_kind = m_query.field(QStringLiteral("u_type_id"));
    m_kindPicked = false;
    const QString divisionId = m_query.field(QStringLiteral("deptgroupid"));
    const QString departmentId = m_query.field(QStringLiteral("deptid"));
    m_ui->fields->showDivision(divisionId, departmentId);

    // The kinds to pick from: first the one that stands for kind 0 (its user_type name,
    // empty when there is none), then the two kinds of user.
    m_query.set(QStringLiteral("select * from user_type where u_type_id = 0")).open();
    m_ui->u_type->clear();
    m_ui->u_type->addItems({m_query.field(QStringLiteral("u_type_name")),
                            QStringLiteral("เจ้าหน้าที่ระบบ"), QStringLiteral("เจ้าหน้าที่พัสดุ")});
    // The box opens on the name of the member's kind.
    QString kindName;
    if (!m_kind.isEmpty()) {
        m_query.set(QStringLiteral("select * from user_type where u_type_id = ?"), {m_kind}).open();
        kindName = m_query.field(QStringLiteral("u_type_name"));
    }
    m_ui->u_type->setCurrentIndex(m_ui->u_type->findText(kindName));
}

QString EditUser::kindOf(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("0");
    m_query.set(QStringLiteral("select * from user_type where u_type_name = ?"), {name}).open();
    return m_query.field(QStringLiteral("u_type_id"));
}

void EditUser::kindChanged()
{
    m_kindPicked = true;
    m_app.handle([&] { m_kind = kindOf(m_ui->u_type->currentText()); });
}

void EditUser::save()
{
    const StaffEntry e = m_ui->fields->entry();
    const QString divisionId = m_ui->fields->divisionId();
    const QString departmentId = m_ui->fields->departmentId();
    const QString id = m_empid;
    bool saved = false;
    // On a member another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        // A kind chosen here is read again by its name, which may have changed since.
        QString kind = m_kind;
        if (m_kindPicked)
            kind = kindOf(m_ui->u_type->currentText());
        if (e.name.isEmpty() || e.position.isEmpty() || departmentId.isEmpty() || kind.isEmpty()) {
            m_app.msg().info(QStringLiteral("ข้อมูลไม่ครบถ้วน กรุณาตรวจสอบ"));
            return;
        }
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("employee"), QStringLiteral("empid"), id,
                    QStringLiteral("ไม่พบรายชื่อเจ้าหน้าที่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
        m_query
            .set(QStringLiteral("update employee set empname = ?,empname_key = ? where empid = ?"),
                 {e.name, data::thaiSortKey(e.name), id})
            .exec();
        m_query
            .set(QStringLiteral("update employee set empphone = ?,empposition = ? where empid = ?"),
                 {e.phone, e.position, id})
            .exec();
        m_query
            .set(QStringLiteral("update employee set deptgroupid = ?,deptid = ? where empid = ?"),
                 {divisionId, departmentId, id})
            .exec();
        m_query
            .set(QStringLiteral("update employee set u_type_id = ? where empid = ?"),
                 {kind.toLongLong(), id})
            .exec();
        m_query
            .set(QStringLiteral("update user_login set u_type_id = ? where empid = ?"),
                 {kind.toLongLong(), id})
            .exec();
        t.commit();
        saved = true;
    });
    if (!saved)
        return;
    // Both lists show the change.
    m_app.get<StaffRegister>().reload();
    m_app.get<UserRegister>().reload();
    closeWindow();
}

} // namespace org
