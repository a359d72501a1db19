#pragma once

#include "data/listquery.h"
#include "repairs/repairstore.h"
#include "ui/documentwindow.h"

#include <memory>

namespace Ui {
class add_rep_frm;
}

namespace repairs {

// Writes a repair dispatch. Its items are staged as they are added, each moving from
// damaged to sent to repair at once, with the jobs to be done on each; saving checks the
// header, stores it and moves the staged items and jobs to the dispatch. The header is
// kept from one opening to the next.
class NewDispatch : public ui::DocumentWindow {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_rep_frm";

    explicit NewDispatch(ui::App& app);
    ~NewDispatch() override;

    // The longest job text, in characters.
    static constexpr int jobTextLimit = 50;

protected:
    void load() override;
    void clearHeader() override;
    data::ListStatement stagedLines() override;
    bool anyStaged() override;
    void unstageCurrent() override;
    void giveBackAll() override;
    bool headerComplete() override;
    QString documentId() override;
    bool idPresent(const QString& id) override;
    bool partiesFound() override;
    bool write(const QString& id) override;

private slots:
    void findDepartment();
    void findCompany();
    void stageItem();
    void addJob();
    void removeJob();
    void limitJobText();

private:
    std::unique_ptr<Ui::add_rep_frm> m_ui;
    RepairStore m_store;
    data::ListQuery m_jobs; // the staged jobs of the current item
    // what the save found
    QString m_departmentId;
    QString m_companyId;
};

} // namespace repairs
