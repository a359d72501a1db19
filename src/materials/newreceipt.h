#pragma once

#include "data/listquery.h"
#include "data/query.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class new_rec_frm;
}

namespace materials {

// Writes a material receipt. Its lines are staged under "tmp" as they are added, each
// raising the item's quantity on hand at once; saving checks the header, stores it with
// the totals of the staged lines and moves the lines to the receipt.
class NewReceipt : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "new_rec_frm";

    explicit NewReceipt(ui::App& app);
    ~NewReceipt() override;

    // Tax is seven per cent of the net price.
    static constexpr double taxRate = 0.07;

protected:
    void load() override;
    // The close box and Esc do what "ยกเลิก" does.
    void reject() override { cancel(); }

private slots:
    void findCompany();
    void findMaterial();
    void stageLine();
    void removeLine();
    void save();
    void cancel();

private:
    struct Totals {
        double net = 0;
        double tax = 0;
        double total = 0;
        bool any = false;
    };
    // The totals of the lines now staged.
    Totals stagedTotals();
    // Lists the staged lines again and shows their totals.
    void showStaged();

    std::unique_ptr<Ui::new_rec_frm> m_ui;
    data::ListQuery m_lines; // the staged lines
    data::Query m_query;
};

} // namespace materials
