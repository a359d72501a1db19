#include "materials/newmaterial.h"

#include "data/numbering.h"
#include "data/sortkey.h"
#include "data/values.h"
#include "materials/materialcatalogue.h"
#include "materials/materialfields.h"
#include "data/heldrow.h"

#include "ui_newmaterial.h"

namespace materials {

namespace {
MaterialCatalogue& catalogue(ui::App& app)
{
    return app.get<MaterialCatalogue>();
}
} // namespace

NewMaterial::NewMaterial(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_inv_frm>()), m_query(app.db())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    connect(m_ui->fields, &MaterialFields::groupChanged, this, &NewMaterial::groupChanged);
    connect(m_ui->fields, &MaterialFields::typeChanged, this, &NewMaterial::typeChanged);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewMaterial::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewMaterial::closeWindow);
}

NewMaterial::~NewMaterial() = default;

void NewMaterial::load()
{
    const MaterialCatalogue& cat = catalogue(m_app);
    m_groupId = cat.currentGroupId();
    m_typeId = cat.currentTypeId();
    m_ui->fields->clear();
    m_ui->fields->showGroupAndType(m_query, m_groupId, m_typeId);
}

void NewMaterial::groupChanged()
{
    m_app.handle([&] {
        m_query
            .set(QStringLiteral("select * from invgroup where invgroupname = ?"),
                 {m_ui->fields->groupName()})
            .open();
        m_groupId = m_query.field(QStringLiteral("invgroupid"));
        // Another group: no type of it is chosen yet.
        m_typeId.clear();
        m_ui->fields->listTypesOf(m_query, m_groupId);
    });
}

void NewMaterial::typeChanged()
{
    m_app.handle([&] {
        // Only a type of the chosen group.
        m_query
            .set(QStringLiteral("select * from invtype where invtypename = ? and invgroupid = ?"),
                 {m_ui->fields->typeName(), m_groupId})
            .open();
        m_typeId = m_query.field(QStringLiteral("invtypeid"));
    });
}

void NewMaterial::save()
{
    // On a group or type another program deleted, the window closes; the lists show it gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        MaterialEntry item = m_ui->fields->entry();
        item.name = item.name.trimmed();
        item.unit = item.unit.trimmed();
        m_query
            .set(QStringLiteral(
                     "select * from inv where invgroupid = ? and invtypeid = ? and invname = ?"),
                 {m_groupId, m_typeId, item.name})
            .open();
        if (!m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("พบวัสดุนี้ในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }
        const qint64 high = data::wholeNumber(item.high.trimmed());
        const qint64 low = data::wholeNumber(item.low.trimmed());
        if (!(low < high) || item.name.trimmed().isEmpty() || m_groupId.isEmpty() ||
            m_typeId.isEmpty()) {
            m_app.msg().info(QStringLiteral("ข้อมูลไม่ถูกต้อง ไม่สามารถทำรายการได้"));
            return;
        }
        const double price = data::decimalNumber(item.price.trimmed());
        const qint64 net = data::wholeNumber(item.onHand.trimmed());

        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("invgroup"), QStringLiteral("invgroupid"), m_groupId,
                    QStringLiteral("กรุณาเลือกกลุ่มวัสดุที่ต้องการ"));
        data::holdRow(m_app.db(), QStringLiteral("invtype"), QStringLiteral("invtypeid"), m_typeId,
                    QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"));
        m_query
            .set(
                QStringLiteral("insert into inv(invname,invname_key,highpoint,lowpoint,unitname,"
                               "unitprice,invgroupid,invtypeid,netqty)\nvalues(?,?,?,?,?,?,?,?,?)"),
                {item.name, data::thaiSortKey(item.name), high, low, item.unit, price, m_groupId,
                 m_typeId, net})
            .exec();
        data::assignId(m_query, data::numbered::inv, m_groupId + m_typeId);
        t.commit();

        catalogue(m_app).reloadItems();
        closeWindow();
    });
}

} // namespace materials
