#pragma once

#include "org/orgstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_emp2_frm;
}

namespace org {

// Adds a staff member without a login. The staff id is the division's id followed by
// the row's number ("01" and the 7th member give "010007"); a name already registered
// is refused.
class NewStaff : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_emp2_frm";

    explicit NewStaff(ui::App& app);
    ~NewStaff() override;

protected:
    // Each opening starts from empty boxes, on the first division by name and its first
    // department.
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::add_emp2_frm> m_ui;
    OrgStore m_store;
};

} // namespace org
