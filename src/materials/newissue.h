#pragma once

#include "materials/materialstore.h"
#include "ui/documentwindow.h"

#include <memory>

namespace Ui {
class new_pay_frm;
}

namespace materials {

// Writes a material issue to a department. Its lines are staged as they are added, each
// lowering the item's quantity on hand at once; saving checks the header (the department,
// the requester, a staff member, and the issuing officer, a user), stores it and moves the
// lines to the issue. The header boxes are prepared once, at start, and keep what they
// hold between openings; the staged lines are listed afresh at every opening.
class NewIssue : public ui::DocumentWindow {
    Q_OBJECT
public:
    static constexpr char formName[] = "new_pay_frm";

    explicit NewIssue(ui::App& app);
    ~NewIssue() override;

protected:
    void clearHeader() override;
    data::ListStatement stagedLines() override;
    bool anyStaged() override;
    void unstageCurrent() override;
    bool headerComplete() override;
    QString documentId() override;
    bool idPresent(const QString& id) override;
    bool partiesFound() override;
    bool write(const QString& id) override;

private slots:
    void findDepartment();
    void findStaff(); // the requester and the issuing officer alike
    void findMaterial();
    void stageLine();

private:
    std::unique_ptr<Ui::new_pay_frm> m_ui;
    MaterialStore m_store;
    // what the save found: the department, the requester, the issuing officer
    QString m_departmentId;
    QString m_requesterId;
    QString m_officerId;
};

} // namespace materials
