#pragma once

#include "data/listquery.h"
#include "materials/materialstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class inv_info_frm;
}
namespace ui {
class BoundEdit;
class InPlacePane;
class NamePanel;
} // namespace ui

namespace materials {

// The material catalogue: the material groups and their types in the upper right, the
// items of the chosen group and type in the list, a search by name, and the current item
// in the detail pane, where its name, limits, price and unit are edited in place. The
// receipt and issue windows open it as their material finder.
class MaterialCatalogue : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "inv_info_frm";

    explicit MaterialCatalogue(ui::App& app);
    ~MaterialCatalogue() override;

    // The group and the type the boxes show, under which a new item is filed ("" when
    // none is chosen).
    const QString& currentGroupId() const { return m_groupId; }
    const QString& currentTypeId() const { return m_typeId; }
    // Opens the catalogue for the user to look an item id up.
    void findMaterial();

protected:
    void load() override;
    // Closing writes the pane's changes first; a refused change keeps the window open.
    void done(int result) override;
    // A change of the materials runs the item list again, except the pane's own write:
    // the pane reads its row again itself, and a run while it leaves a row for another
    // would move the current row under the user's click.
    void refresh() override;

private slots:
    // The list after the group and type panel changed its choice or its names: the items
    // of every group, of the group, of the type in the group, of a type just added.
    void listAll();
    void listGroup();
    void listType();
    void listAddedType(const QString& typeId);
    void search();
    void addItem();
    void editItem();
    void deleteItem();
    void openStockCard();
    void openStockOnHand();

private:
    QList<ui::BoundEdit*> paneBoxes() const;
    // Checks and writes the pane's changes; *wrote tells whether a row was written.
    bool postPane(bool* wrote);
    void refillTypes();

    std::unique_ptr<Ui::inv_info_frm> m_ui;
    data::ListQuery m_items;
    QString m_groupId;                 // the group shown in invgr_cbx
    QString m_typeId;                  // the type shown in invtype_cbx
    ui::InPlacePane* m_pane = nullptr; // the pane's boxes edit the current row in place
    ui::NamePanel* m_names = nullptr;  // the group and type boxes and their buttons
    MaterialStore m_store;
    bool m_posting = false; // the pane is writing its changes
};

} // namespace materials
