#pragma once

#include "data/listquery.h"
#include "durables/durablestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class bor_list_frm;
}

namespace durables {

// The saved loans with their due dates, department, borrower and approving officer, and
// the items of the current loan, each returned (in order, or damaged) or its return
// cancelled line by line.
// "เพิ่มรายการยืมครุภัณฑ์" writes a new loan.
class LoanList : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "bor_list_frm";

    explicit LoanList(ui::App& app);
    ~LoanList() override;

protected:
    void load() override;
    // A change of the loans runs the list again and keeps the current loan and, while it
    // stays current, its current line.
    void refresh() override;

private slots:
    void newLoan();
    void printSlip();
    void returnItem();
    void returnDamaged();
    void cancelReturn();

private:
    // The current line's borrow status and its item's status, as the file holds them now.
    struct LineState {
        qint64 rowid = 0;
        QString durid;
        LoanLineState now;
    };
    LineState currentLine();

    std::unique_ptr<Ui::bor_list_frm> m_ui;
    DurableStore m_store;
    data::ListQuery m_loans;
    data::ListQuery m_approver; // the approving officer of the current loan
    data::ListQuery m_lines;    // lines of the current loan
};

} // namespace durables
