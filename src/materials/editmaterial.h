#pragma once

#include "materials/materialstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class edit_inv_frm;
}

namespace materials {

// Changes the name, limits, unit and unit price of an item of the catalogue. The item
// keeps its group, its type and its id for ever, so their boxes are only shown; the
// quantity on hand is shown and changes only through receipts and issues.
class EditMaterial : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "edit_inv_frm";

    explicit EditMaterial(ui::App& app);
    ~EditMaterial() override;

    // Opens the window on the item; it loads the item at each opening.
    void edit(const QString& invid);

protected:
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::edit_inv_frm> m_ui;
    MaterialStore m_store;
    QString m_invid;
    QVariant m_storedPrice; // the unit price as stored, and as the box showed it
    QString m_shownPrice;
};

} // namespace materials
