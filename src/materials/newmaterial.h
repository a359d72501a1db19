#pragma once

#include "materials/materialstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_inv_frm;
}

namespace materials {

// A new material item, filed under the group and type it shows: at opening those chosen
// in the catalogue, or those the user picks here. The item id is the group id, the type
// id and the row's count.
class NewMaterial : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_inv_frm";

    explicit NewMaterial(ui::App& app);
    ~NewMaterial() override;

protected:
    void load() override;

private slots:
    void groupChanged();
    void typeChanged();
    void save();

private:
    std::unique_ptr<Ui::add_inv_frm> m_ui;
    MaterialStore m_store;
    QString m_groupId;
    QString m_typeId;
};

} // namespace materials
