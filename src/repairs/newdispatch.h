#pragma once

#include "data/listquery.h"
#include "data/query.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_rep_frm;
}

namespace repairs {

// Writes a repair dispatch. Its items are staged under "tmp" as they are added, each
// moving from damaged (3) to sent to repair (4) at once, with the jobs to be done on each;
// saving checks the header, stores it and moves the staged items and jobs to the dispatch.
class NewDispatch : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_rep_frm";

    explicit NewDispatch(ui::App& app);
    ~NewDispatch() override;

    // The longest job text, in characters.
    static constexpr int jobTextLimit = 50;

protected:
    void load() override;
    void showEvent(QShowEvent* event) override;
    // The close box and Esc do what "ยกเลิก" does; with nothing staged they close at once.
    void reject() override;

private slots:
    void findDepartment();
    void findCompany();
    void stageItem();
    void removeItem();
    void addJob();
    void removeJob();
    void save();
    void cancel();
    void limitJobText();

private:
    // Lists the staged items again, the first one current, and its jobs. Throws DbError.
    void relistItems();
    // Whether any item or job is staged. Throws DbError.
    bool anyStaged();

    std::unique_ptr<Ui::add_rep_frm> m_ui;
    data::ListQuery m_items; // the staged items
    data::ListQuery m_jobs;  // the staged jobs of the current item
    data::Query m_query;
};

} // namespace repairs
