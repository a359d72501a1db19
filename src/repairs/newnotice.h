#pragma once

#include "repairs/repairstore.h"
#include "ui/documentwindow.h"

#include <memory>

namespace Ui {
class add_inform_frm;
}

namespace repairs {

// Writes a repair notice. Its items are staged by the line window, each moving from free
// to damaged at once; saving checks the header, stores it and moves the staged lines to
// the notice. The header is kept from one opening to the next.
class NewNotice : public ui::DocumentWindow {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_inform_frm";

    explicit NewNotice(ui::App& app);
    ~NewNotice() override;

protected:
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
    // A line staged by the line window is listed at once.
    void refresh() override;

private slots:
    void findStaff();
    void addLine();

private:
    std::unique_ptr<Ui::add_inform_frm> m_ui;
    RepairStore m_store;
    QString m_reporterId; // what the save found
};

} // namespace repairs
