#include "org/newuser.h"

#include "data/values.h"
#include "org/stafffields.h"
#include "org/texts.h"

#include "ui_newuser.h"

namespace org {

namespace {
// The kinds of user in the order of the kind box: kind 1, then kind 2.
const QStringList kindNames{text::systemOfficerKind, text::suppliesOfficerKind};
} // namespace

NewUser::NewUser(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_emp_frm>()), m_store(app.db())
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
    const QString userName = data::cleanText(m_ui->u_name->text());
    const QString password = m_ui->u_pass->text();
    const QString divisionId = m_ui->fields->divisionId();
    const QString departmentId = m_ui->fields->departmentId();
    const int kind = m_kind;
    // A user of either kind logs in with a name and a password: neither may be left empty.
    const bool loginIncomplete =
        kind != 0 && (userName.isEmpty() || data::cleanText(password).isEmpty());
    if (e.name.isEmpty() || e.position.isEmpty() || departmentId.isEmpty() ||
        divisionId.isEmpty() || loginIncomplete) {
        m_app.msg().info(text::newStaffIncomplete);
        return;
    }
    bool saved = false;
    // On a division or department another program deleted, the window closes; the lists show it
    // gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        if (m_store.staffNamed(e.name)) {
            m_app.msg().info(text::staffNamePresent);
            return;
        }
        // User names compare ignoring letter case, as the login compares them.
        if (kind != 0 && m_store.userNameTaken(userName)) {
            m_app.msg().info(text::userNamePresent);
            return;
        }
        m_store.addStaff({e.name, e.phone, e.position, divisionId, departmentId},
                         {kind, userName, password}, text::chooseDivision, text::chooseDepartment);
        saved = true;
    });
    // Both registers show the new member when they hear of it.
    if (saved)
        closeWindow();
}

} // namespace org
