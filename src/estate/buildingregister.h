#pragma once

#include "data/listquery.h"
#include "estate/estatestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class building_info_frm;
}

namespace estate {

// The buildings on the agency's land: the sites by use on the left with a search and a
// navigator, the buildings of the current site on the right with the details of the
// current one. Buildings are added to the current site, edited and deleted here.
class BuildingRegister : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "building_info_frm";

    explicit BuildingRegister(ui::App& app);
    ~BuildingRegister() override;

    // Runs the site list's statement again, after a site was deleted in the land window:
    // a search stays shown.
    void reloadSites();

protected:
    void load() override;
    void refresh() override;

private slots:
    void search();
    void addBuilding();
    void editBuilding();
    void deleteBuilding();

private:
    std::unique_ptr<Ui::building_info_frm> m_ui;
    EstateStore m_store;
    data::ListQuery m_sites;     // locate_query
    data::ListQuery m_buildings; // building_table: the buildings of the current site
};

} // namespace estate
