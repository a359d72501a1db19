#pragma once

#include "materials/materialstore.h"
#include "ui/documentwindow.h"

#include <memory>

namespace Ui {
class new_rec_frm;
}

namespace materials {

// Writes a material receipt. Its lines are staged as they are added, each raising the
// item's quantity on hand at once; saving checks the header, stores it with the totals
// of the staged lines and moves the lines to the receipt.
class NewReceipt : public ui::DocumentWindow {
    Q_OBJECT
public:
    static constexpr char formName[] = "new_rec_frm";

    explicit NewReceipt(ui::App& app);
    ~NewReceipt() override;

    // Tax is seven per cent of the net price.
    static constexpr double taxRate = 0.07;

protected:
    void clearHeader() override;
    data::ListStatement stagedLines() override;
    void linesListed() override;
    bool anyStaged() override;
    void unstageCurrent() override;
    bool headerComplete() override;
    QString documentId() override;
    bool idPresent(const QString& id) override;
    bool partiesFound() override;
    bool write(const QString& id) override;

private slots:
    void findCompany();
    void findMaterial();
    void stageLine();

private:
    struct Totals {
        double net = 0;
        double tax = 0;
        double total = 0;
        bool any = false;
    };
    // The totals of the lines now staged.
    Totals stagedTotals();

    std::unique_ptr<Ui::new_rec_frm> m_ui;
    MaterialStore m_store;
    // what the save found: the company, the totals
    QString m_companyId;
    Totals m_totals;
};

} // namespace materials
