#pragma once

#include "org/orgstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class edit_emp_frm;
}

namespace org {

// Changes a staff member's name, phone, position, division, department and kind; the
// kind is written to the login too, when there is one. The staff id, the user name and
// the password stay. Loaded at each opening.
class EditUser : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "edit_emp_frm";

    explicit EditUser(ui::App& app);
    ~EditUser() override;

    // Opens the window on the member ("" opens it empty, and its save is refused).
    void edit(const QString& empid);

protected:
    void load() override;

private slots:
    void kindChanged();
    void save();

private:
    // The kind the box names, as user_type names it; "" when it names none.
    QString kindOf(const QString& name);

    std::unique_ptr<Ui::edit_emp_frm> m_ui;
    OrgStore m_store;
    QString m_empid;
    QString m_kind;            // "0", "1", "2" or another kind of user_type; "" when unresolved
    bool m_kindPicked = false; // the user chose a kind since the window opened
};

} // namespace org
