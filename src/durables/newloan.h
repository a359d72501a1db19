#pragma once

#include "data/listquery.h"
#include "data/query.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class new_bor_frm;
}

namespace durables {

// Writes a loan. Each item staged under "tmp" must be free and is lent out at once;
// saving checks the department, the borrower and the approving officer, stores the
// header and moves the lines to the loan. Cancelling, by "ยกเลิก" or the close box, frees
// every staged item and closes.
class NewLoan : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "new_bor_frm";

    explicit NewLoan(ui::App& app);
    ~NewLoan() override;

protected:
    void load() override;
    void reject() override { cancel(); }

private slots:
    void findDepartment();
    void findBorrower();
    void findApprover();
    void findDurable();
    void stageLine();
    void removeLine();
    void save();
    void cancel();

private:
    // Lists the staged lines again.
    void showStaged();

    std::unique_ptr<Ui::new_bor_frm> m_ui;
    data::ListQuery m_lines; // the staged lines
    data::Query m_query;
};

} // namespace durables
