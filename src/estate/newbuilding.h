#pragma once

#include "estate/estatestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_building_frm;
}

namespace estate {

// Adds a building to a site under the next id ("0000000001" upward); a use that another
// building of the same site has is refused.
class NewBuilding : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_building_frm";

    explicit NewBuilding(ui::App& app);
    ~NewBuilding() override;

    // Opens the window for a building on the site.
    void add(const QString& locateId);

protected:
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::add_building_frm> m_ui;
    EstateStore m_store;
    QString m_locateId;
};

} // namespace estate
