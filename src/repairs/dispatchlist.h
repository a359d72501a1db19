#pragma once

#include "data/listquery.h"
#include "repairs/repairstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class dur_rep_frm;
}

namespace repairs {

// The saved repair dispatches: the dispatch grid with its header boxes, department and
// company, and under it the items of the current dispatch and the jobs of the current
// item. "รายการส่งซ่อม" writes a new one; "รายการรับครุภัณฑ์" takes the prices of the
// current dispatch's jobs as its items come back. The list hears of both.
class DispatchList : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "dur_rep_frm";

    explicit DispatchList(ui::App& app);
    ~DispatchList() override;

protected:
    void load() override;
    // A saved dispatch, or prices entered on return: the dispatches are read again and the
    // current item stays current.
    void refresh() override;

private slots:
    void newDispatch();
    void enterPrices();

private:
    std::unique_ptr<Ui::dur_rep_frm> m_ui;
    RepairStore m_store;
    data::ListQuery m_dispatches;
    data::ListQuery m_department; // of the current dispatch
    data::ListQuery m_company;    // of the current dispatch
    data::ListQuery m_items;      // of the current dispatch
    data::ListQuery m_jobs;       // of the current item
};

} // namespace repairs
