#pragma once

#include "data/listquery.h"
#include "org/orgstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class emp_info_frm;
}

namespace org {

// The staff register: every staff member, of every kind, by name; the division and
// department panel, whose choices filter the list; a search by part of the name; and the
// add, edit and delete buttons. The issue, loan and repair-notice windows open it for the
// user to look a staff id up. It shows the staff as they are: a member added, changed or
// deleted anywhere shows here, the list keeping its filter and its current member.
class StaffRegister : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "emp_info_frm";

    explicit StaffRegister(ui::App& app);
    ~StaffRegister() override;

    // Opens the register for the user to look a staff id up.
    void findStaff();

protected:
    void load() override;

private slots:
    void listDivision();
    void listDepartment();
    void search();
    void addStaff();
    void editStaff();
    void deleteStaff();
    // Runs the list's statement again, after the panel moved staff out of a division or
    // department it deleted: a list filtered by a division, a department or a search
    // stays so.
    void reload();

private:
    std::unique_ptr<Ui::emp_info_frm> m_ui;
    data::ListQuery m_staff;
    OrgStore m_store;
};

} // namespace org
