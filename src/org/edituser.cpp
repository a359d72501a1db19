#include "org/edituser.h"

#include "org/stafffields.h"
#include "org/texts.h"

#include "ui_edituser.h"

namespace org {

EditUser::EditUser(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_emp_frm>()),
      m_store(app.db())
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
    const StaffMember m = m_store.staffMember(m_empid).value_or(StaffMember{});
    m_ui->fields->setEntry({m.name, m.phone, m.position});
    m_kind = m.kind;
    m_kindPicked = false;
    m_ui->fields->showDivision(m.divisionId, m.departmentId);

    // The kinds to pick from: first the one that stands for kind 0 (its user_type name,
    // empty when there is none), then the two kinds of user.
    const QString kindZero = m_store.kindZeroName();
    m_ui->u_type->clear();
    m_ui->u_type->addItems({kindZero, text::systemOfficerKind, text::suppliesOfficerKind});
    // The box opens on the name of the member's kind.
    QString kindName;
    if (!m_kind.isEmpty())
        kindName = m_store.kindName(m_kind);
    m_ui->u_type->setCurrentIndex(m_ui->u_type->findText(kindName));
}

QString EditUser::kindOf(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("0");
    return m_store.kindNamed(name);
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
            m_app.msg().info(text::changedStaffIncomplete);
            return;
        }
        // This window gives no user name or password: a kind of user only for a member
        // whose login already has both, or the member could never log in.
        if (kind.toLongLong() != 0 && !m_store.loginComplete(id)) {
            m_app.msg().info(text::changedStaffIncomplete);
            return;
        }
        m_store.changeStaff(id, {e.name, e.phone, e.position, divisionId, departmentId},
                            kind.toLongLong(), text::staffNotFound);
        saved = true;
    });
    // Both registers show the change when they hear of it.
    if (saved)
        closeWindow();
}

} // namespace org
