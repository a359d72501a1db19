/*
 * Adds a building to a given site in a modal window. add records the site's locate_id and shows
 * the window, and load resets the shared building fields. save checks the entry, refuses a use
 * already taken on that site, and stores the building through EstateStore.
 */
#include "estate/newbuilding.h"

#include "data/values.h"
#include "estate/buildingfields.h"
#include "estate/texts.h"

#include "ui_newbuilding.h"

namespace estate {

NewBuilding::NewBuilding(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_building_frm>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &NewBuilding::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewBuilding::closeWindow);
}

NewBuilding::~NewBuilding() = default;

void NewBuilding::add(const QString& locateId)
{
    m_locateId = locateId;
    m_app.showModal(this);
}

// Each opening starts from empty boxes and zero amounts.
void NewBuilding::load()
{
    BuildingEntry empty;
    empty.price = data::zeroAmountText;
    empty.size = data::zeroAmountText;
    m_ui->fields->setEntry(empty);
}

void NewBuilding::save()
{
    const BuildingEntry b = m_ui->fields->entry();
    // Only the use and getBy are required; the other boxes may stay empty.
    if (b.use.isEmpty() || b.getBy.isEmpty()) {
        m_app.msg().info(text::fieldsMissing);
        return;
    }
    // On a site another program deleted, the window closes; the lists show it gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        if (m_store.buildingUseTaken(b.use, m_locateId)) {
            m_app.msg().info(text::buildingUseTaken);
            return;
        }
        // Price and size are trimmed before data::amount turns them into stored values, so spaces
        // around the digits make no difference to what is saved.
        const Building building{b.use,
                                b.getBy,
                                data::amount(b.price.trimmed()),
                                data::amount(b.size.trimmed()),
                                b.shape,
                                b.columns,
                                b.walls,
                                b.floor,
                                b.roof};
        m_store.addBuilding(m_locateId, building, text::noEntry);
        closeWindow();
    });
}

} // namespace estate
