#pragma once

#include "data/listquery.h"
#include "durables/durablestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class dur_info_frm;
}
namespace ui {
class BoundEdit;
class InPlacePane;
} // namespace ui

namespace durables {

// The durable goods window: the durable groups and their types in the upper right (with
// their asset codes and the type's useful life), the models of the chosen group and type
// in the list with a search by name (or by an item's number or asset code, which shows its
// model with that item), the current model in the pane (its name, price and unit edited in
// place), and below the numbered items of that model with their status, asset code and
// acquisition (cost and date edited in place for an item that came without a receipt). The
// item's registers and the asset register's yearly report open from here. The receipt line,
// new-loan and repair-notice line windows open it for the user to read a serial or an item
// number.
class DurableRegister : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "dur_info_frm";

    explicit DurableRegister(ui::App& app);
    ~DurableRegister() override;

    // Opens the window for the user to look a serial or an item number up.
    void findDurable();

    // The group and the type the boxes show, under which a new model or item is filed
    // ("" when none is chosen).
    const QString& currentGroupId() const;
    const QString& currentTypeId() const;
    // Lists only the model of that serial number, with its items.
    void showModel(const QString& serialno);

protected:
    void load() override;
    // A change of the register runs the model list again and keeps the current model and,
    // while it stays current, its current item.
    void refresh() override;
    // Closing writes the pane's changes first; a refused change keeps the window open.
    void done(int result) override;

private slots:
    void groupChanged();
    void typeChanged();
    void groupDeleted();
    void typeDeleted();
    void search();
    void addModel();
    void editModel();
    void deleteModel();
    void addItem();
    void renumberItem();
    void openItemCard();
    void openAssetCard();
    void openAssetYear();
    void itemShown();

private:
    void openModels(const data::ListStatement& statement);
    QList<ui::BoundEdit*> paneBoxes() const;
    // Checks and writes the pane's changes; *wrote tells whether a row was written.
    bool postPane(bool* wrote);
    // Checks and writes the acquisition typed for the current item.
    bool postItem(bool* wrote);

    std::unique_ptr<Ui::dur_info_frm> m_ui;
    DurableStore m_store;
    data::ListQuery m_models;
    data::ListQuery m_items;
    ui::InPlacePane* m_pane = nullptr;     // the pane's boxes edit the current row in place
    ui::InPlacePane* m_itemPane = nullptr; // and the item's cost and date, its row
    // While the pane writes, the notice of its write is not followed: the pane reads the
    // list again itself once the row it leaves is written.
    bool m_paneWriting = false;
};

} // namespace durables
