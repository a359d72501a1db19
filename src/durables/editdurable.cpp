#include "durables/editdurable.h"

#include "data/values.h"
#include "durables/durablefields.h"
#include "durables/texts.h"

#include "ui_editdurable.h"

namespace durables {

EditDurable::EditDurable(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_dur_frm>()),
      m_store(app.db())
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
    const std::optional<Model> stored = m_store.model(m_serial);
    const Model model = stored.value_or(Model{});
    m_found = !m_serial.isEmpty() && stored.has_value();
    const QString shownPrice =
        m_found ? data::displayText(model.price, QStringLiteral("unitprice")) : QString();
    m_ui->fields->setEntry({m_found ? m_serial : QString(), model.name, shownPrice, model.unit});
    // A price shows at most 15 digits; left as shown, it keeps every digit it has.
    m_storedPrice = model.price;
    m_shownPrice = shownPrice;
    m_groupId = model.groupId;
    m_typeId = model.typeId;
    m_ui->fields->showGroupAndType(m_store, m_groupId, m_typeId);
}

void EditDurable::groupChanged()
{
    m_app.handle([&] {
        // Another group: no type of it is chosen yet.
        m_typeId.clear();
        m_groupId = m_store.groupIdNamed(m_ui->fields->groupName());
        m_ui->fields->listTypesOf(m_store, m_groupId);
    });
}

void EditDurable::typeChanged()
{
    m_app.handle([&] { m_typeId = m_store.typeIdNamed(m_ui->fields->typeName(), m_groupId); });
}

void EditDurable::save()
{
    DurableEntry model = m_ui->fields->entry();
    model.serial = data::cleanText(model.serial);
    model.name = data::cleanText(model.name);
    model.unit = data::cleanText(model.unit);
    if (model.name.isEmpty() || model.serial.isEmpty() || model.unit.isEmpty() ||
        m_groupId.isEmpty() || m_typeId.isEmpty()) {
        m_app.msg().info(text::fillAll);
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
        if (m_store.serialTakenByAnother(model.serial, m_serial)) {
            m_app.msg().info(text::serialTaken);
            return;
        }
        m_store.changeModel(m_serial,
                            {model.serial, model.name, price, model.unit, m_groupId, m_typeId},
                            text::modelNotFound);
        m_serial = model.serial;
        closeWindow();
    });
}

} // namespace durables
