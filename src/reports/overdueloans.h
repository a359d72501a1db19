#pragma once

#include "data/listquery.h"
#include "reports/paper.h"
#include "reports/reportstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class overdue_frm;
}

namespace reports {

// The loans to follow up: every item still lent past its loan's due date, the oldest due
// first, with the days it is overdue on the program's today; on paper, and as the
// follow-up letter to the borrower of the chosen line, which lists all of that borrower's
// overdue items under the office's head.
class OverdueLoans : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "overdue_frm";

    explicit OverdueLoans(ui::App& app);
    ~OverdueLoans() override;

    // The list as it goes on paper.
    Paper paper();
    // The letter to the borrower of that staff id.
    Paper letter(const QString& borrowerId);

protected:
    void load() override;
    // A change of the loans lists them again, on the day it comes.
    void refresh() override;

private slots:
    void previewLetter();
    void saveLetterPdf();

private:
    // The staff id of the borrower of the chosen line; nothing, once the window said so,
    // when no line is chosen.
    std::optional<QString> chosenBorrower();

    std::unique_ptr<Ui::overdue_frm> m_ui;
    ReportStore m_store;
    data::ListQuery m_lines;
    QDate m_today; // the day the list was made for
};

} // namespace reports
