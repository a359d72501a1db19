#include "org/editstaff.h"

#include "org/stafffields.h"
#include "org/texts.h"

#include "ui_editstaff.h"

namespace org {

EditStaff::EditStaff(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_emp2_frm>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    m_ui->fields->attach(app);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &EditStaff::save);
    connect(m_ui->cancle_btn, &QPushButton::clicked, this, &EditStaff::closeWindow);
}

EditStaff::~EditStaff() = default;

void EditStaff::edit(const QString& empid)
{
    m_empid = empid;
    m_app.showModal(this);
}

void EditStaff::load()
{
    const StaffMember m = m_store.staffMember(m_empid).value_or(StaffMember{});
    m_ui->fields->setEntry({m.name, m.phone, m.position});
    m_ui->fields->showDivision(m.divisionId, m.departmentId);
}

void EditStaff::save()
{
    const StaffEntry e = m_ui->fields->entry();
    const QString divisionId = m_ui->fields->divisionId();
    const QString departmentId = m_ui->fields->departmentId();
    // The phone may be empty; another member's name may be given.
    if (e.name.isEmpty() || e.position.isEmpty() || departmentId.isEmpty()) {
        m_app.msg().info(text::changedStaffIncomplete);
        return;
    }
    // On a member another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    const bool saved = m_app.handle(whenGone, [&] {
        m_store.changeStaff(m_empid, {e.name, e.phone, e.position, divisionId, departmentId},
                            std::nullopt, text::staffNotFound);
    });
    // The registers show the change when they hear of it.
    if (saved)
        closeWindow();
}

} // namespace org
