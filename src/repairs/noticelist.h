#pragma once

#include "data/listquery.h"
#include "repairs/repairstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class rep_info_frm;
}

namespace repairs {

// The saved repair notices: the notice grid with its header boxes and reporter, and under
// it the items reported on the current notice. "เพิ่มรายการแจ้งซ่อม" writes a new one; the
// list hears of it when it is saved.
class NoticeList : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "rep_info_frm";

    explicit NoticeList(ui::App& app);
    ~NoticeList() override;

protected:
    void load() override;

private slots:
    void newNotice();

private:
    std::unique_ptr<Ui::rep_info_frm> m_ui;
    RepairStore m_store;
    data::ListQuery m_notices;
    data::ListQuery m_lines;    // items of the current notice
    data::ListQuery m_reporter; // staff member who reported it
};

} // namespace repairs
