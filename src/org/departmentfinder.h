#pragma once

#include "data/listquery.h"
#include "org/orgstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class find_dept_frm;
}

namespace org {

// The department finder: every department, or those whose name holds the key, with the
// division of the current one. Issue, loan and dispatch windows open it for the user to
// look a department id up; it hands nothing back. The list and the key stay as they were
// between openings, so what shows is what was read at start or found by the last search.
class DepartmentFinder : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "find_dept_frm";

    explicit DepartmentFinder(ui::App& app);
    ~DepartmentFinder() override;

    // Opens the finder for the user to look a department id up.
    void findDepartment();

protected:
    void load() override;

private slots:
    void search();

private:
    std::unique_ptr<Ui::find_dept_frm> m_ui;
    OrgStore m_store;
    data::ListQuery m_departments;
    data::ListQuery m_division; // the division of the current department
};

} // namespace org
