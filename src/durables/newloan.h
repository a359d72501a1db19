#pragma once

#include "durables/durablestore.h"
#include "ui/documentwindow.h"

#include <memory>

namespace Ui {
class new_bor_frm;
}

namespace durables {

// Writes a loan. Each item staged must be free and is lent out at once; saving checks the
// due date against the loan date and the office's longest loan, the department, the
// borrower and the approving officer, stores the header and moves the lines to the loan.
// The due date follows the loan date by the office's loan period until it is changed. Cancelling,
// by "ยกเลิก" or the close box, asks nothing, frees every staged item and closes.
class NewLoan : public ui::DocumentWindow {
    Q_OBJECT
public:
    static constexpr char formName[] = "new_bor_frm";

    explicit NewLoan(ui::App& app);
    ~NewLoan() override;

protected:
    void clearHeader() override;
    data::ListStatement stagedLines() override;
    bool anyStaged() override;
    void unstageCurrent() override;
    void giveBackAll() override;
    bool headerComplete() override;
    bool headerValid() override;
    QString documentId() override;
    bool idPresent(const QString& id) override;
    bool partiesFound() override;
    bool write(const QString& id) override;

private slots:
    void findDepartment();
    void findBorrower();
    void findApprover();
    void findDurable();
    void stageLine();
    // The due date the office gives a loan of the date in the loan date box.
    void setDefaultDue();

private:
    std::unique_ptr<Ui::new_bor_frm> m_ui;
    DurableStore m_store;
    int m_loanDays = 0; // the office's loan period when the window was opened
    // what the save found
    QString m_departmentId;
    QString m_borrowerId;
    QString m_approverId;
};

} // namespace durables
