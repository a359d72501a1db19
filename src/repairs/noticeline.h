#pragma once

#include "repairs/repairstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_inform_item;
}

namespace repairs {

// Stages one line of the repair notice being written: a free item and what is wrong with
// it. The item becomes damaged at once; the notice window hears of the line through the
// change notice of the staging.
class NoticeLine : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_inform_item";

    explicit NoticeLine(ui::App& app);
    ~NoticeLine() override;

protected:
    void load() override;

private slots:
    void findDurable();
    void stageLine();

private:
    std::unique_ptr<Ui::add_inform_item> m_ui;
    RepairStore m_store;
};

} // namespace repairs
