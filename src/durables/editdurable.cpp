#include "durables/editdurable.h"

#include "data/sortkey.h"
#include "data/values.h"
#include "durables/durablefields.h"
#include "durables/durablelookups.h"
#include "durables/durableregister.h"
#include "data/heldrow.h"

#include "ui_editdurable.h"

namespace durables {

EditDurable::EditDurable(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_dur_frm>()),
      m_query(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->fields, &DurableFields::groupChanged, this, &EditDurable::groupChanged);
    connect(m_ui->fields, &DurableFields::typeChanged, this, &EditDurable::typeChanged);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &EditDurable::save);
    connect(m_ui->cancle_btn, &QPushButton::clicked, this, &EditDurable::closeWindow);
}

EditDurable::~EditDurable() = default;

void EditDurable::edit(const QString& serialno)
{
    m_serial = serialno;
    m_app.showModal(this);
}

void EditDurable::load()
{
    m_query.set(QStringLiteral("select * from durable where serialno = ?"), {m_serial}).open();
    m_found = !m_serial.isEmpty() && !m_query.isEmpty();
    const QString shownPrice = m_found
                                   ? data::displayText(m_query.value(QStringLiteral("unitprice")),
                                                       QStringLiteral("unitprice"))
                                   : QString();
    m_ui->fields->setEntry({m_found ? m_serial : QString(),
                            m_query.field(QStringLiteral("durname")), shownPrice,
                            m_query.field(QStringLiteral("unitname"))});
    // A price shows at most 15 digits; left as shown, it keeps every digit it has.
    m_storedPrice = m_query.value(QStringLiteral("unitprice"));
    m_shownPrice = shownPrice;
    m_groupId = m_query.field(QStringLiteral("durgroupid"));
    m_typeId = m_query.field(QStringLiteral("durtypeid"));
    m_ui->fields->showGroupAndType(m_query, m_groupId, m_typeId);
}

void EditDurable::groupChanged()
{
    m_app.handle([&] {
        // Another group: no type of it is chosen yet.
        m_typeId.clear();
        m_groupId = findGroup(m_query, m_ui->fields->groupName());
        m_ui->fields->listTypesOf(m_query, m_groupId);
    });
}

void EditDurable::typeChanged()
{
    m_app.handle([&] { m_typeId = findType(m_query, m_ui->fields->typeName(), m_groupId); });
}

void EditDurable::save()
{
    DurableEntry model = m_ui->fields->entry();
    model.serial = model.serial.trimmed();
    model.name = model.name.trimmed();
    model.unit = model.unit.trimmed();
    if (model.name.isEmpty() || model.serial.isEmpty() || model.unit.isEmpty() ||
        m_groupId.isEmpty() || m_typeId.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน"));
        return;
    }
    if (!m_found) {
        closeWindow(); // no model was chosen: there is nothing to change
        return;
    }
    // On a model another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        // An empty price is 0.00; an untouched one keeps every digit it has.
        const QVariant price = model.price == m_shownPrice && !m_storedPrice.isNull()
                                   ? m_storedPrice
                                   : QVariant(data::amountOrZero(model.price.trimmed()));
        // Another model's serial number is refused; this model's own, in other letters,
        // is not.
        m_query
            .set(QStringLiteral("select * from durable where serialno = ? and serialno <> ?"),
                 {model.serial, m_serial})
            .open();
        if (!m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("พบ Serial Number ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("durable"), QStringLiteral("serialno"), m_serial,
                    QStringLiteral("ไม่พบรายการครุภัณฑ์ จากSerial Number ที่ระบุ"));
        if (model.serial != m_serial) { // the items follow their model
            m_query
                .set(QStringLiteral("update durable2 set serialno = ? where serialno = ?"),
                     {model.serial, m_serial})
                .exec();
        }
        m_query
            .set(QStringLiteral("update durable set serialno = ?,durname = ?,durname_key = ?,"
                                "unitprice = ?\nwhere serialno = ?"),
                 {model.serial, model.name, data::thaiSortKey(model.name), price, m_serial})
            .exec();
        m_query
            .set(QStringLiteral("update durable set durgroupid = ?,durtypeid = ?,unitname = ?\n"
                                "where serialno = ?"),
                 {m_groupId, m_typeId, model.unit, model.serial})
            .exec();
        t.commit();
        m_serial = model.serial;

        m_app.get<DurableRegister>().reloadModels();
        closeWindow();
    });
}

} // namespace durables
