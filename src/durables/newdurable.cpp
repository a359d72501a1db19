/*
 * Shows an empty entry for a new durable model, keeps the chosen group and type ids in step with
 * the two pickers, and on save checks the fields and the serial number before adding the model.
 * The ids are what is saved, not the names shown. A type is looked up within the current group id,
 * so a group change clears the type and lists that group's types again.
 */
#include "durables/newdurable.h"

#include "data/values.h"
#include "durables/durablefields.h"
#include "durables/durableregister.h"
#include "durables/texts.h"

#include "ui_newdurable.h"

namespace durables {

NewDurable::NewDurable(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_dur_frm>()), m_store(app.db())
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
    // The group and type start as those current in the durable goods window; if either is empty,
    // save refuses until one is picked here.
    m_groupId = durables.currentGroupId();
    m_typeId = durables.currentTypeId();
    m_ui->fields->showGroupAndType(m_store, m_groupId, m_typeId);
}

void NewDurable::groupChanged()
{
    m_app.handle([&] {
        // Another group: no type of it is chosen yet.
        m_typeId.clear();
        m_groupId = m_store.groupIdNamed(m_ui->fields->groupName());
        m_ui->fields->listTypesOf(m_store, m_groupId);
    });
}

void NewDurable::typeChanged()
{
    m_app.handle([&] { m_typeId = m_store.typeIdNamed(m_ui->fields->typeName(), m_groupId); });
}

void NewDurable::save()
{
    DurableEntry model = m_ui->fields->entry();
    model.serial = data::cleanText(model.serial);
    model.name = data::cleanText(model.name);
    model.price = model.price.trimmed();
    model.unit = data::cleanText(model.unit);
    // Unlike the edit window, where an empty price becomes 0.00, a new model must be given a
    // price.
    if (model.name.isEmpty() || model.serial.isEmpty() || model.price.isEmpty() ||
        model.unit.isEmpty() || m_groupId.isEmpty() || m_typeId.isEmpty()) {
        m_app.msg().info(text::fillAll);
        return;
    }
    // On a group or type another program deleted, the window closes; the lists show it gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        const double price = data::amount(model.price);
        if (m_store.serialTaken(model.serial)) {
            m_app.msg().info(text::serialTaken);
            return;
        }
        // Listed in the durable goods window if its list's statement selects it.
        m_store.addModel({model.serial, model.name, price, model.unit, m_groupId, m_typeId},
                         text::chooseGroup, text::chooseType);
        closeWindow();
    });
}

} // namespace durables
