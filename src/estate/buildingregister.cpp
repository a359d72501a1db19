#include "estate/buildingregister.h"

#include "estate/editbuilding.h"
#include "estate/newbuilding.h"
#include "estate/texts.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_buildingregister.h"

namespace estate {

BuildingRegister::BuildingRegister(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::building_info_frm>()),
      m_store(app.db()), m_sites(app.db(), QStringLiteral("locate_query"), this),
      m_buildings(app.db(), QStringLiteral("building_table"), this)
{
    m_ui->setupUi(this);
    m_buildings.setMaster(&m_sites, {QStringLiteral("locate_id")});
    // A building added or changed leaves the one shown current.
    m_buildings.setKey(QStringLiteral("building_id"));

    m_ui->land_list->setList(&m_sites, {{QStringLiteral("locate_name"), 50, text::useTitle}});
    m_ui->locate_navi->setList(&m_sites, app);
    m_ui->building_list->setList(&m_buildings,
                                 {{QStringLiteral("building_name"), 50, text::useTitle}});
    m_ui->get_build->bind(&m_buildings, QStringLiteral("get_by"));
    m_ui->u_price->bind(&m_buildings, QStringLiteral("price"));
    m_ui->b_size->bind(&m_buildings, QStringLiteral("b_size"));
    m_ui->b_shape->bind(&m_buildings, QStringLiteral("shape"));
    m_ui->b_col->bind(&m_buildings, QStringLiteral("column_shape"));
    m_ui->b_wall->bind(&m_buildings, QStringLiteral("fall"));
    m_ui->b_floor->bind(&m_buildings, QStringLiteral("floor"));
    m_ui->b_back->bind(&m_buildings, QStringLiteral("b_back"));

    connect(m_ui->lo_find, &QPushButton::clicked, this, &BuildingRegister::search);
    connect(m_ui->locate_key, &QLineEdit::returnPressed, this, &BuildingRegister::search);
    connect(m_ui->add_building, &QPushButton::clicked, this, &BuildingRegister::addBuilding);
    connect(m_ui->edit_building, &QPushButton::clicked, this, &BuildingRegister::editBuilding);
    connect(m_ui->del_building, &QPushButton::clicked, this, &BuildingRegister::deleteBuilding);
    listen(data::Register::Estate);
}

BuildingRegister::~BuildingRegister() = default;

// The site list opens at start and re-runs only on a search here or a site deleted in
// the land window; the buildings follow the current site.
void BuildingRegister::load()
{
    m_buildings.openWith(m_store.siteBuildings());
    m_sites.openWith(m_store.allSites());
}

// Only the buildings of the current site run again: a site added or changed in the land
// window shows here after a search here, as it always has.
void BuildingRegister::refresh()
{
    if (m_buildings.isOpen())
        m_buildings.reopen();
}

void BuildingRegister::reloadSites() { m_sites.open(); }

void BuildingRegister::search()
{
    m_app.handle([&] { m_sites.openWith(m_store.sitesUsedLike(m_ui->locate_key->text())); });
}

// A building stands on a site: none is added while no site is current.
void BuildingRegister::addBuilding()
{
    if (m_sites.currentRow() < 0)
        return;
    m_app.get<NewBuilding>().add(m_sites.field(QStringLiteral("locate_id")));
}

void BuildingRegister::editBuilding()
{
    if (m_buildings.currentRow() < 0)
        return;
    m_app.get<EditBuilding>().edit(m_buildings.field(QStringLiteral("building_id")));
}

void BuildingRegister::deleteBuilding()
{
    if (m_buildings.currentRow() < 0)
        return;
    if (!m_app.msg().confirm(
            ui::deleteQuestion(m_buildings.field(QStringLiteral("building_name")))))
        return;
    const QString id = m_buildings.field(QStringLiteral("building_id"));
    m_app.handle([&] {
        m_store.deleteBuilding(id, text::noEntry);
        m_buildings.open();
    });
}

} // namespace estate
