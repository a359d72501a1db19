#pragma once

#include "reports/paper.h"
#include "reports/reportstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class slip_frm;
}

namespace reports {

// A saved document on paper: a material receipt or issue, a durable receipt or a loan,
// with the office's head, the document's particulars, its lines, its totals and the
// lines its people sign on. The window shows the pages as they will print.
class DocumentSlip : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "slip_frm";

    enum class Kind { MaterialReceipt, MaterialIssue, DurableReceipt, Loan };

    explicit DocumentSlip(ui::App& app);
    ~DocumentSlip() override;

    // Opens the slip of the saved document.
    void showFor(Kind kind, const QString& documentId);
    // The slip as it goes on paper.
    Paper paper();

protected:
    void load() override;
    void refresh() override;

private:
    Paper materialReceipt();
    Paper materialIssue();
    Paper durableReceipt();
    Paper loan();
    // The lines as rows of the table, their fields formatted by kind.
    enum class Format { Text, Quantity, Money, Date };
    void addLines(Paper& paper, const QList<ReportRow>& lines,
                  const QList<std::pair<QString, Format>>& fields);

    std::unique_ptr<Ui::slip_frm> m_ui;
    ReportStore m_store;
    Kind m_kind = Kind::MaterialReceipt;
    QString m_documentId;
    Paper m_paper; // what the view shows
};

} // namespace reports
