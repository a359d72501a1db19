#pragma once

#include "data/listquery.h"
#include "reports/paper.h"
#include "reports/reportstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class dur_card_frm;
}

namespace reports {

// The register of one numbered durable item: its model, serial number, group, type,
// price and status, the receipt it came with (date, company, document, how it was
// acquired, budget year, warranty), and its history of receipts, loans, repair notices
// and repairs in date order. Staged lines are no document's and are not shown.
class DurableCard : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "dur_card_frm";

    explicit DurableCard(ui::App& app);
    ~DurableCard() override;

    // Opens the register of the item.
    void showFor(const QString& durid);
    // The register as it goes on paper.
    Paper paper();

protected:
    void load() override;

private:
    std::unique_ptr<Ui::dur_card_frm> m_ui;
    ReportStore m_store;
    data::ListQuery m_history;
    QString m_durid;
};

} // namespace reports
