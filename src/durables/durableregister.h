#pragma once

#include "data/listquery.h"
#include "data/query.h"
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

// The durable goods window: the durable groups and their types in the upper right, the
// models of the chosen group and type in the list with a search by name, the current
// model in the pane (its name, price and unit edited in place), and below the numbered
// items of that model with their status. The receipt line, new-loan and repair-notice
// line windows open it for the user to read a serial or an item number.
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
    // Runs the model list's statement again (its items follow), after another window
    // wrote a model.
    void reloadModels();
    // Lists only the model of that serial number, with its items.
    void showModel(const QString& serialno);
    // Lists the current model's items again.
    void reloadItems();

protected:
    void load() override;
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

private:
    void openModels(const QString& sql, const QVariantList& values = {});
    QList<ui::BoundEdit*> paneBoxes() const;
    // Checks and writes the pane's changes; *wrote tells whether a row was written.
    bool postPane(bool* wrote);

    std::unique_ptr<Ui::dur_info_frm> m_ui;
    data::Query m_query;
    data::ListQuery m_models;
    data::ListQuery m_items;
    ui::InPlacePane* m_pane = nullptr; // the pane's boxes edit the current row in place
};

} // namespace durables
