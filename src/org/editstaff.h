#pragma once

#include "org/orgstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class edit_emp2_frm;
}

namespace org {

// Changes a staff member's name, phone, position, division and department; loaded at
// each opening. The staff id, the kind and the login stay as they are: a member moved
// to another division keeps the id made under the first.
class EditStaff : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "edit_emp2_frm";

    explicit EditStaff(ui::App& app);
    ~EditStaff() override;

    // Opens the window on the member ("" for none: the boxes are empty).
    void edit(const QString& empid);

protected:
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::edit_emp2_frm> m_ui;
    OrgStore m_store;
    QString m_empid;
};

} // namespace org
