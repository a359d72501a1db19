#pragma once

#include "data/listquery.h"
#include "data/query.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class new_pay_frm;
}

namespace materials {

// Writes a material issue to a department. Its lines are staged under "tmp" as they are
// added, each lowering the item's quantity on hand at once; saving checks the header (the
// department, the requester, a staff member, and the issuing officer, a user), stores it
// and moves the lines to the issue. The header boxes are prepared once, at start, and keep
// what they hold between openings; the staged lines are listed afresh at every opening.
class NewIssue : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "new_pay_frm";

    explicit NewIssue(ui::App& app);
    ~NewIssue() override;

protected:
    void load() override;
    // The close box and Esc do what "ยกเลิก" does.
    void reject() override { cancel(); }

private slots:
    void findDepartment();
    void findStaff(); // the requester and the issuing officer alike
    void findMaterial();
    void stageLine();
    void removeLine();
    void save();
    void cancel();

private:
    // Lists the staged lines again.
    void showStaged();

    std::unique_ptr<Ui::new_pay_frm> m_ui;
    data::ListQuery m_lines; // the staged lines
    data::Query m_query;
    bool m_prepared = false;
};

} // namespace materials
