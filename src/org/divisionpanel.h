#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class DivisionPanel;
}
namespace ui {
class App;
class NamePanel;
} // namespace ui

namespace org {

// The division and department panel that the staff window and the users window each
// carry: a box of division names and a box of the current division's department names,
// each with add, rename and delete buttons. Each window has its own panel, with its own
// lists and its own current division and department.
//
// In a host's form the panel is the promoted widget `dept_panel`, so its controls are
// found as `<window>/dept_panel/deptgr_cbx`; as control names are unique in the window,
// `<window>/deptgr_cbx` finds the same box. Controls: Label22, deptgr_cbx, add_deptgr,
// edit_deptgr, del_deptgr, Label23, dept_cbx, add_dept, edit_dept, del_dept.
//
// The host lists its staff by what the panel tells it: it re-lists by division on
// divisionChanged(), by division and department on departmentChanged(), and runs its
// list's statement again on staffMoved().
class DivisionPanel : public QWidget {
    Q_OBJECT
public:
    explicit DivisionPanel(QWidget* parent = nullptr);
    ~DivisionPanel() override;

    // Gives the panel the application's connection and message service; the host's
    // constructor calls it once.
    void attach(ui::App& app);
    // Both boxes and both lists empty, the division list filled: nothing chosen. The
    // host's creation reload calls it (throws DbError).
    void start();

    // The division and the department the boxes show ("" when none is chosen): the
    // division's id is that of the name in the division box; the department's that of
    // the name in the department box, in that division. Choosing another division
    // empties the department.
    const QString& divisionId() const { return m_divisionId; }
    const QString& departmentId() const { return m_departmentId; }

signals:
    // The user typed or picked a division (the department is then empty), or a
    // department.
    void divisionChanged();
    void departmentChanged();
    // A delete gave staff the orphan id, or found the division or department already
    // deleted by another program: the host's list shows them as they are now.
    void staffMoved();

private:
    std::unique_ptr<Ui::DivisionPanel> m_ui;
    QString m_divisionId;
    QString m_departmentId;
    ui::NamePanel* m_names = nullptr; // the boxes' behaviour, given at attach()
};

} // namespace org
