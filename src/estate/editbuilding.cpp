/*
 * Edits one building: edit stores the id and shows the window modally, load fills the shared
 * building boxes from the stored row at each showing, and save checks the boxes and writes them
 * back. Price and size go through LoadedAmount, so a box left as loaded keeps the stored value at
 * full precision. load must run before save, since typed compares against the texts load recorded.
 */
#include "estate/editbuilding.h"

#include "estate/buildingfields.h"
#include "estate/texts.h"

#include "ui_editbuilding.h"

namespace estate {

EditBuilding::EditBuilding(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_building_frm>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &EditBuilding::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &EditBuilding::closeWindow);
}

EditBuilding::~EditBuilding() = default;

void EditBuilding::edit(const QString& buildingId)
{
    m_buildingId = buildingId;
    m_app.showModal(this);
}

// A building that is not there shows empty boxes and zero amounts.
void EditBuilding::load()
{
    const Building stored = m_store.building(m_buildingId).value_or(Building{});
    m_ui->fields->setEntry({stored.use, stored.getBy, m_price.load(stored.price),
                            m_size.load(stored.size), stored.shape, stored.columns, stored.walls,
                            stored.floor, stored.roof});
}

void EditBuilding::save()
{
    const BuildingEntry b = m_ui->fields->entry();
    // Use and getBy are required; the other boxes may stay empty.
    if (b.use.isEmpty() || b.getBy.isEmpty()) {
        m_app.msg().info(text::fieldsMissing);
        return;
    }
    // On a building another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        // the site the building stands on, as its row has it
        const QString locateId = m_store.siteOfBuilding(m_buildingId);
        // The building's own id is excluded, so keeping its present use passes.
        if (m_store.otherBuildingUses(b.use, locateId, m_buildingId)) {
            m_app.msg().info(text::buildingUseTaken);
            return;
        }
        // typed throws on a price or size that is not a number, which ends the save before
        // changeBuilding writes anything.
        const Building building{b.use,
                                b.getBy,
                                m_price.typed(b.price),
                                m_size.typed(b.size),
                                b.shape,
                                b.columns,
                                b.walls,
                                b.floor,
                                b.roof};
        m_store.changeBuilding(m_buildingId, building, text::noEntry);
        closeWindow();
    });
}

} // namespace estate
