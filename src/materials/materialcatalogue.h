#pragma once

#include "data/listquery.h"
#include "data/query.h"
#include "materials/materialstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class inv_info_frm;
}
namespace ui {
class BoundEdit;
class InPlacePane;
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
    void groupChanged();
    void typeChanged();
    void addGroup();
    void renameGroup();
    void deleteGroup();
    void addType();
    void renameType();
    void deleteType();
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
    void refillGroups();
    void refillTypes();
    // The boxes and the list once the group, or the type, the boxes showed is deleted.
    void forgetGroup();
    void forgetType();
    void openItems(const QString& sql, const QVariantList& values = {});
    // The first refusal of a typed name ("" when it may be used): empty, longer than 30
    // characters, or already the name of a row of the table.
    QString nameRefusal(const QString& name, const QString& table, const QString& column,
                        const QString& empty, const QString& tooLong, const QString& present);

    std::unique_ptr<Ui::inv_info_frm> m_ui;
    data::Query m_query;
    data::ListQuery m_items;
    QString m_groupId;                 // the group shown in invgr_cbx
    QString m_typeId;                  // the type shown in invtype_cbx
    ui::InPlacePane* m_pane = nullptr; // the pane's boxes edit the current row in place
    MaterialStore m_store;
    bool m_posting = false; // the pane is writing its changes
};

} // namespace materials
