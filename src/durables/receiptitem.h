#pragma once

#include "durables/durablestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_item_frm;
}

namespace durables {

// Stages the pieces of one model on the durable receipt being written: each piece is a
// new free item, numbered from the model's serial number and its own count, and a staged
// line at the model's unit price. The receipt window hears of the lines staged.
class ReceiptItem : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_item_frm";

    explicit ReceiptItem(ui::App& app);
    ~ReceiptItem() override;

protected:
    void load() override;

private slots:
    void findDurable();
    void stage();

private:
    std::unique_ptr<Ui::add_item_frm> m_ui;
    DurableStore m_store;
};

} // namespace durables
