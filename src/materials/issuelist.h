#pragma once

#include "data/listquery.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class pay_list_frm;
}

namespace materials {

// The saved material issues: the issue grid with its header boxes, and under it the lines,
// the receiving department, the requester and the issuing officer of the current issue.
// "เพิ่มรายการใหม่" writes a new one.
class IssueList : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "pay_list_frm";

    explicit IssueList(ui::App& app);
    ~IssueList() override;

protected:
    void load() override;

private slots:
    void newIssue();
    void printSlip();

private:
    std::unique_ptr<Ui::pay_list_frm> m_ui;
    data::ListQuery m_issues;
    data::ListQuery m_lines;      // lines of the current issue
    data::ListQuery m_department; // the receiving department
    data::ListQuery m_officer;    // the issuing officer (emppayid)
    data::ListQuery m_requester;  // the requester (emprecid)
};

} // namespace materials
