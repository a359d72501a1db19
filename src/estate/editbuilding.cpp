#include "estate/editbuilding.h"

#include "data/sortkey.h"
#include "estate/buildingfields.h"
#include "estate/buildingregister.h"
#include "data/heldrow.h"

#include "ui_editbuilding.h"

namespace estate {

EditBuilding::EditBuilding(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_building_frm>()),
      m_query(app.db())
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

void EditBuilding::load()
{
    m_query.set(QStringLiteral("select * from building where building_id = ?"), {m_buildingId})
        .open();
    auto text = [&](const char* column) { return m_query.field(QLatin1String(column)); };
    m_ui->fields->setEntry({text("building_name"), text("get_by"),
                            m_price.load(m_query.value(QStringLiteral("price"))),
                            m_size.load(m_query.value(QStringLiteral("b_size"))), text("shape"),
                            text("column_shape"), text("fall"), text("floor"), text("b_back")});
}

void EditBuilding::save()
{
    const BuildingEntry b = m_ui->fields->entry();
    if (b.use.isEmpty() || b.getBy.isEmpty()) {
        m_app.msg().info(buildingFieldsMissingText);
        return;
    }
    // On a building another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        // the site the building stands on, as its row has it
        m_query
            .set(QStringLiteral("select locate_id from building where building_id = ?"),
                 {m_buildingId})
            .open();
        const QString locateId = m_query.field(QStringLiteral("locate_id"));
        if (buildingUseTaken(m_query, b.use, locateId, &m_buildingId)) {
            m_app.msg().info(buildingUseTakenText);
            return;
        }
        const QVariant price = m_price.typed(b.price);
        const QVariant size = m_size.typed(b.size);

        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("building"), QStringLiteral("building_id"),
                    m_buildingId, QStringLiteral("ไม่มีรายการ"));
        m_query
            .set(QStringLiteral("update building set building_name = ?,building_name_key = ?,"
                                "get_by = ?,price = ?\nwhere building_id = ?"),
                 {b.use, data::thaiSortKey(b.use), b.getBy, price, m_buildingId})
            .exec();
        m_query
            .set(QStringLiteral("update building set b_size = ?,shape = ?,column_shape = ?\n"
                                "where building_id = ?"),
                 {size, b.shape, b.columns, m_buildingId})
            .exec();
        m_query
            .set(QStringLiteral("update building set fall = ?,floor = ?,b_back = ?\n"
                                "where building_id = ?"),
                 {b.walls, b.floor, b.roof, m_buildingId})
            .exec();
        t.commit();
        m_app.get<BuildingRegister>().reloadBuildings();
        closeWindow();
    });
}

} // namespace estate
