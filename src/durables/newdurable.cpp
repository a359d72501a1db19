#include "durables/newdurable.h"

#include "data/sortkey.h"
#include "data/values.h"
#include "durables/durablefields.h"
#include "durables/durablelookups.h"
#include "durables/durableregister.h"
#include "data/heldrow.h"

#include "ui_newdurable.h"

namespace durables {

NewDurable::NewDurable(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_dur_frm>()), m_query(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->fields, &DurableFields::groupChanged, this, &NewDurable::groupChanged);
    connect(m_ui->fields, &DurableFields::typeChanged, this, &NewDurable::typeChanged);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewDurable::save);
    connect(m_ui->cancle_btn, &QPushButton::clicked, this, &NewDurable::closeWindow);
}

NewDurable::~NewDurable() = default;

void NewDurable::load()
{
    const auto& durables = m_app.get<DurableRegister>();
    m_ui->fields->setEntry({});
    m_groupId = durables.currentGroupId();
    m_typeId = durables.currentTypeId();
    m_ui->fields->showGroupAndType(m_query, m_groupId, m_typeId);
}

void NewDurable::groupChanged()
{
    m_app.handle([&] {
        // Another group: no type of it is chosen yet.
        m_typeId.clear();
        m_groupId = findGroup(m_query, m_ui->fields->groupName());
        m_ui->fields->listTypesOf(m_query, m_groupId);
    });
}

void NewDurable::typeChanged()
{
    m_app.handle([&] { m_typeId = findType(m_query, m_ui->fields->typeName(), m_groupId); });
}

void NewDurable::save()
{
    DurableEntry model = m_ui->fields->entry();
    model.serial = model.serial.trimmed();
    model.name = model.name.trimmed();
    model.price = model.price.trimmed();
    model.unit = model.unit.trimmed();
    if (model.name.isEmpty() || model.serial.isEmpty() || model.price.isEmpty() ||
        model.unit.isEmpty() || m_groupId.isEmpty() || m_typeId.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน"));
        return;
    }
    // On a group or type another program deleted, the window closes; the lists show it gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        const double price = data::decimalNumber(model.price);
        m_query.set(QStringLiteral("select * from durable where serialno = ?"), {model.serial})
            .open();
        if (!m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("พบ Serial Number ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("durablegroup"), QStringLiteral("durgroupid"),
                    m_groupId, QStringLiteral("กรุณาเลือกกลุ่มวัสดุ"));
        data::holdRow(m_app.db(), QStringLiteral("durabletype"), QStringLiteral("durtypeid"),
                    m_typeId, QStringLiteral("กรุณาเลือกประเภทวัสดุ"));
        m_query
            .set(QStringLiteral("insert into durable(durname,durname_key,serialno,unitprice,"
                                "unitname,durtypeid,durgroupid)\nvalues(?,?,?,?,?,?,?)"),
                 {model.name, data::thaiSortKey(model.name), model.serial, price, model.unit,
                  m_typeId, m_groupId})
            .exec();
        t.commit();

        // Listed there only if the list's statement selects it.
        m_app.get<DurableRegister>().reloadModels();
        closeWindow();
    });
}

} // namespace durables
