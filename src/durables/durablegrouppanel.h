#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class DurableGroupPanel;
}
namespace ui {
class App;
class NamePanel;
} // namespace ui

namespace durables {

class DurableStore;

// The durable group and type panel in the upper right of the durable goods window: a box
// of group names and a box of the current group's type names, each with add, rename and
// delete buttons. A group or type deleted here takes its types, models and items with it.
//
// Below them, the office's asset codes of the group and of the type and the type's useful
// life in whole years, shown for the group and type chosen and written by their save
// button; the type's boxes take input only while a type is chosen.
//
// In the host's form the panel is the promoted widget `group_panel`, so its controls are
// found as `dur_info_frm/group_panel/durgr_cbx`, or as `dur_info_frm/durgr_cbx`. Controls:
// Label11, durgr_cbx, add_durgr, edit_durgr, del_durgr, Label12, durtype_cbx,
// add_durtype, edit_durtype, del_durtype, Label18, grcode_box, Label19, typecode_box,
// Label20, life_box, Label21, asset_sav_btn.
//
// The ids always belong to the names the boxes show: choosing a group empties the type;
// deleting the group empties both; adding a type, or deleting the current one, empties
// the type.
class DurableGroupPanel : public QWidget {
    Q_OBJECT
public:
    explicit DurableGroupPanel(QWidget* parent = nullptr);
    ~DurableGroupPanel() override;

    // Gives the panel the application's connection and message service; the host's
    // constructor calls it once. Before a change of the boxes or of the tables the panel
    // asks mayChange (the host writes what was typed in its pane); false stops it.
    void attach(ui::App& app, std::function<bool()> mayChange);
    // Lists every group and shows the first by name with its first type. The host's
    // creation reload calls it (throws DbError).
    void start();

    // The group and the type the boxes show ("" when none is chosen).
    const QString& groupId() const { return m_groupId; }
    const QString& typeId() const { return m_typeId; }
    // Shows the asset codes and the life of the group and type chosen (throws DbError).
    void showAssetCodes();

signals:
    // The user typed or picked a group (the type is then empty), or a type.
    void groupChanged();
    void typeChanged();
    // A group or a type went with its models and items, deleted here or found deleted by
    // another program.
    void groupDeleted();
    void typeDeleted();

private slots:
    void saveAssetCodes();

private:
    std::unique_ptr<Ui::DurableGroupPanel> m_ui;
    ui::App* m_app = nullptr;
    std::unique_ptr<DurableStore> m_store;
    QString m_groupId;
    QString m_typeId;
    ui::NamePanel* m_names = nullptr; // the boxes' behaviour, given at attach()
};

} // namespace durables
