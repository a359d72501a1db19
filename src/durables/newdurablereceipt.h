#pragma once

#include "data/listquery.h"
#include "data/query.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class new_rec_dur_frm;
}

namespace durables {

// Writes a durable receipt. The receipt line window stages the pieces of one model at a
// time under "tmp", each piece a new free item; saving checks the header, stores it with
// the total of the staged lines and moves the lines to the receipt.
class NewDurableReceipt : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "new_rec_dur_frm";

    explicit NewDurableReceipt(ui::App& app);
    ~NewDurableReceipt() override;

    // Lists the staged lines again and shows their total, after lines were staged.
    void showStaged();

protected:
    void load() override;
    // The close box and Esc: with lines staged, asks as "ยกเลิก" does and, on Yes, removes
    // them with their items; then closes. No keeps the window open.
    void reject() override;

private slots:
    void findCompany();
    void addLines();
    void removeLine();
    void save();
    void cancel();

private:
    struct Total {
        double sum = 0;
        bool any = false;
    };
    // The total of the lines now staged.
    Total stagedTotal();
    // Deletes every staged line and the item each one created, in one transaction.
    void removeAllStaged();

    std::unique_ptr<Ui::new_rec_dur_frm> m_ui;
    data::ListQuery m_lines; // the staged lines
    data::Query m_query;
};

} // namespace durables
