#pragma once

#include "data/listquery.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class rec_list_frm;
}

namespace materials {

// The saved material receipts: the receipt grid with its header boxes, and under it the
// lines and the company of the current receipt. "เพิ่มรายการใหม่" writes a new one.
class ReceiptList : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "rec_list_frm";

    explicit ReceiptList(ui::App& app);
    ~ReceiptList() override;

protected:
    void load() override;

private slots:
    void newReceipt();
    void printSlip();

private:
    std::unique_ptr<Ui::rec_list_frm> m_ui;
    data::ListQuery m_receipts;
    data::ListQuery m_lines;   // lines of the current receipt
    data::ListQuery m_company; // company of the current receipt
};

} // namespace materials
