#pragma once

#include "org/orgstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_emp_frm;
}

namespace org {

// A new staff member, with a login when a kind of user is chosen: "เจ้าหน้าที่ระบบ" (kind
// 1) or "เจ้าหน้าที่พัสดุ" (kind 2). Each opening starts from empty boxes on the first
// division and its first department, with no kind chosen: a save then adds a member of
// kind 0 without a login. The staff id is the division id and the row's count.
class NewUser : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_emp_frm";

    explicit NewUser(ui::App& app);
    ~NewUser() override;

protected:
    void load() override;

private slots:
    void kindChanged();
    void save();

private:
    std::unique_ptr<Ui::add_emp_frm> m_ui;
    OrgStore m_store;
    int m_kind = 0; // 0, 1 or 2
};

} // namespace org
