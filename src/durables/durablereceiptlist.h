#pragma once

#include "data/listquery.h"
#include "durables/durablestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class rec_dur_frm;
}

namespace durables {

// The saved durable receipts: the receipt grid with its header boxes, and under it the
// received items of the current receipt and the name of its company. "เพิ่มรายการใหม่"
// writes a new receipt.
class DurableReceiptList : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "rec_dur_frm";

    explicit DurableReceiptList(ui::App& app);
    ~DurableReceiptList() override;

protected:
    void load() override;

private slots:
    void newReceipt();
    void printSlip();

private:
    std::unique_ptr<Ui::rec_dur_frm> m_ui;
    DurableStore m_store;
    data::ListQuery m_receipts;
    data::ListQuery m_lines;   // lines of the current receipt
    data::ListQuery m_company; // company of the current receipt
};

} // namespace durables
