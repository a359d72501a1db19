#pragma once

#include "data/listquery.h"
#include "org/orgstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class user_info_frm;
}

namespace org {

// The system users: every staff member by name, with the user name, whether a password
// is set and the kind of the member under the cursor; the division and department panel,
// whose choices filter the list; a search by part of the name; and the add, edit and
// delete buttons. The kind is the system's notion of rights: a login of
// kind 2 cannot open this window. A member or a login added, changed or deleted anywhere
// shows here, the list keeping its filter and its current member.
class UserRegister : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "user_info_frm";

    explicit UserRegister(ui::App& app);
    ~UserRegister() override;

protected:
    void load() override;

private slots:
    void listDivision();
    void listDepartment();
    void search();
    void addUser();
    void editUser();
    void deleteUser();
    // Runs the list's statement again, after the panel moved staff out of a division or
    // department it deleted: a search or a filter stays shown.
    void reload();

private:
    std::unique_ptr<Ui::user_info_frm> m_ui;
    OrgStore m_store;
    data::ListQuery m_staff;
    data::ListQuery m_login; // the login of the current member, if any
    data::ListQuery m_kind;  // the kind of the current member
};

} // namespace org
