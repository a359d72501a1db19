#pragma once

#include "estate/amountbox.h"
#include "estate/estatestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class edit_building_frm;
}

namespace estate {

// Changes a building; loaded at each opening. A use that another building of its site
// has is refused.
class EditBuilding : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "edit_building_frm";

    explicit EditBuilding(ui::App& app);
    ~EditBuilding() override;

    // Opens the window on the building.
    void edit(const QString& buildingId);

protected:
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::edit_building_frm> m_ui;
    EstateStore m_store;
    QString m_buildingId;
    LoadedAmount m_price, m_size;
};

} // namespace estate
