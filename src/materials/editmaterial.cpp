#include "materials/editmaterial.h"

#include "data/sortkey.h"
#include "data/values.h"
#include "materials/materialcatalogue.h"
#include "materials/materialfields.h"
#include "data/heldrow.h"

#include "ui_editmaterial.h"

namespace materials {

EditMaterial::EditMaterial(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_inv_frm>()),
      m_query(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &EditMaterial::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &EditMaterial::closeWindow);
}

EditMaterial::~EditMaterial() = default;

void EditMaterial::edit(const QString& invid)
{
    m_invid = invid;
    m_app.showModal(this);
}

void EditMaterial::load()
{
    m_query.set(QStringLiteral("select * from inv where invid = ?"), {m_invid}).open();
    auto shown = [&](const char* column) {
        const QString field = QLatin1String(column);
        return data::displayText(m_query.value(field), field);
    };
    m_ui->fields->setEntry({shown("invname"), shown("highpoint"), shown("lowpoint"),
                            shown("netqty"), shown("unitname"), shown("unitprice")});
    // A price shows at most 15 digits; left as shown, it keeps every digit it has.
    m_storedPrice = m_query.value(QStringLiteral("unitprice"));
    m_shownPrice = shown("unitprice");
    QString group = m_query.field(QStringLiteral("invgroupid"));
    QString type = m_query.field(QStringLiteral("invtypeid"));
    m_ui->fields->showGroupAndType(m_query, group, type);
}

void EditMaterial::save()
{
    if (m_ui->fields->anyBlank()) {
        m_app.msg().info(QStringLiteral("กรุณาตรวจสอบข้อมูลให้ถูกต้อง"));
        return;
    }
    // an item another program deleted is not edited on
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        MaterialEntry item = m_ui->fields->entry();
        item.name = item.name.trimmed();
        item.unit = item.unit.trimmed();
        const qint64 low = data::wholeNumber(item.low.trimmed());
        const qint64 high = data::wholeNumber(item.high.trimmed());
        const qint64 net = data::wholeNumber(item.onHand.trimmed());
        if (net > high || low > high) {
            m_app.msg().info(QStringLiteral("ข้อมูลไม่ถูกต้อง กรุณาตรวจสอบ"));
            return;
        }
        const QVariant price = item.price == m_shownPrice && !m_storedPrice.isNull()
                                   ? m_storedPrice
                                   : QVariant(data::decimalNumber(item.price.trimmed()));

        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("inv"), QStringLiteral("invid"), m_invid,
                    QStringLiteral("ไม่พบวัสดุจากเลขที่ที่ระบุ"));
        m_query
            .set(QStringLiteral("update inv set invname = ?,invname_key = ?,unitprice = ?\n"
                                "where invid = ?"),
                 {item.name, data::thaiSortKey(item.name), price, m_invid})
            .exec();
        m_query
            .set(QStringLiteral("update inv set unitname = ?,highpoint = ?,lowpoint = ?\n"
                                "where invid = ?"),
                 {item.unit, high, low, m_invid})
            .exec();
        t.commit();

        m_app.get<MaterialCatalogue>().reloadItems();
    });
}

} // namespace materials
