#include "org/newstaff.h"

#include "org/stafffields.h"
#include "org/texts.h"

#include "ui_newstaff.h"

namespace org {

NewStaff::NewStaff(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_emp2_frm>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    m_ui->fields->attach(app);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &NewStaff::save);
    connect(m_ui->cancle_btn, &QPushButton::clicked, this, &NewStaff::closeWindow);
}

NewStaff::~NewStaff() = default;

void NewStaff::load()
{
    m_ui->fields->setEntry({});
    m_ui->fields->showFirstDivision();
}

void NewStaff::save()
{
    const StaffEntry e = m_ui->fields->entry();
    const QString divisionId = m_ui->fields->divisionId();
    const QString departmentId = m_ui->fields->departmentId();
    // The phone may be empty.
    if (e.name.isEmpty() || e.position.isEmpty() || departmentId.isEmpty() ||
        divisionId.isEmpty()) {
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
        m_store.addStaff({e.name, e.phone, e.position, divisionId, departmentId}, {},
                         text::chooseDivision, text::chooseDepartment);
        saved = true;
    });
    // The registers show the new member when they hear of it.
    if (saved)
        closeWindow();
}

} // namespace org
