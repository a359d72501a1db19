#pragma once

#include "data/listquery.h"
#include "repairs/repairstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class rec_rep_frm;
}

namespace repairs {

// Takes the prices of the repair jobs of one dispatch as its items come back: each job's
// price once, each item's price the sum of its jobs. An item whose last job is priced is
// free again.
class RepairReturn : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "rec_rep_frm";

    explicit RepairReturn(ui::App& app);
    ~RepairReturn() override;

    // Opens the window on the items and jobs of that dispatch.
    void enterPrices(const QString& dispatchId);

protected:
    void load() override;

private slots:
    void savePrice();

private:
    std::unique_ptr<Ui::rec_rep_frm> m_ui;
    RepairStore m_store;
    data::ListQuery m_items; // of the dispatch
    data::ListQuery m_jobs;  // of the current item
    QString m_dispatchId;
};

} // namespace repairs
