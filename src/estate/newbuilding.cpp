#include "estate/newbuilding.h"

#include "data/numbering.h"
#include "data/sortkey.h"
#include "data/values.h"
#include "estate/buildingfields.h"
#include "estate/buildingregister.h"
#include "data/heldrow.h"

#include "ui_newbuilding.h"

namespace estate {

NewBuilding::NewBuilding(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_building_frm>()),
      m_query(app.db())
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
    if (b.use.isEmpty() || b.getBy.isEmpty()) {
        m_app.msg().info(buildingFieldsMissingText);
        return;
    }
    // On a site another program deleted, the window closes; the lists show it gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        if (buildingUseTaken(m_query, b.use, m_locateId)) {
            m_app.msg().info(buildingUseTakenText);
            return;
        }
        const double price = data::decimalNumber(b.price.trimmed());
        const double size = data::decimalNumber(b.size.trimmed());

        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("land_locate"), QStringLiteral("locate_id"),
                    m_locateId, QStringLiteral("ไม่มีรายการ"));
        m_query
            .set(QStringLiteral("insert into building(building_name,building_name_key,get_by,"
                                "price,b_size,column_shape,fall,b_back,floor,shape,locate_id)\n"
                                "values(?,?,?,?,?,?,?,?,?,?,?)"),
                 {b.use, data::thaiSortKey(b.use), b.getBy, price, size, b.columns, b.walls, b.roof,
                  b.floor, b.shape, m_locateId})
            .exec();
        data::assignId(m_query, data::numbered::building);
        t.commit();
        m_app.get<BuildingRegister>().reloadBuildings();
        closeWindow();
    });
}

} // namespace estate
