#pragma once

#include "data/listquery.h"
#include "reports/paper.h"
#include "reports/reportstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class late_rep_frm;
}

namespace reports {

// The items to follow up at the repairer: every item still sent to repair whose dispatch
// is older than the office's days at the repairer, the oldest dispatch first, with its
// company and the days since; on paper too.
class LateRepairs : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "late_rep_frm";

    explicit LateRepairs(ui::App& app);
    ~LateRepairs() override;

    // The list as it goes on paper.
    Paper paper();

protected:
    void load() override;
    // A change of the dispatches or the office's terms lists them again.
    void refresh() override;

private:
    std::unique_ptr<Ui::late_rep_frm> m_ui;
    ReportStore m_store;
    data::ListQuery m_items;
    QDate m_today;  // the day the list was made for
    int m_days = 0; // the office's days at the repairer it was made with
};

} // namespace reports
