#pragma once

#include "data/listquery.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class dur_rep_frm;
}

namespace repairs {

// The saved repair dispatches: the dispatch grid with its header boxes, department and
// company, and under it the items of the current dispatch and the jobs of the current
// item. "รายการส่งซ่อม" writes a new one; "รายการรับครุภัณฑ์" takes the prices of the
// current dispatch's jobs as its items come back.
class DispatchList : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "dur_rep_frm";

    explicit DispatchList(ui::App& app);
    ~DispatchList() override;

    // Lists the dispatches again, after a new one was saved.
    void reload();
    // Reads the items and jobs of the current dispatch again, after prices were entered;
    // the current item stays current.
    void showPrices();

protected:
    void load() override;

private slots:
    void newDispatch();
    void enterPrices();

private:
    std::unique_ptr<Ui::dur_rep_frm> m_ui;
    data::ListQuery m_dispatches;
    data::ListQuery m_department; // of the current dispatch
    data::ListQuery m_company;    // of the current dispatch
    data::ListQuery m_items;      // of the current dispatch
    data::ListQuery m_jobs;       // of the current item
};

} // namespace repairs
