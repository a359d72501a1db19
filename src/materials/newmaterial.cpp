/*
 * Adds one material item from the shared field widget. load() takes the group and type now chosen
 * in the catalogue, the group and type boxes then refine them as the user picks, and save() checks
 * the entry and stores it under m_groupId and m_typeId. The ids are kept in this window, not in
 * the widget, so a save files the item under the ids last looked up.
 */
#include "materials/newmaterial.h"

#include "data/values.h"
#include "materials/materialcatalogue.h"
#include "materials/materialfields.h"
#include "materials/texts.h"

#include "ui_newmaterial.h"

namespace materials {

// Reload::EachShowing makes load() run at every opening, so each new item starts from the
// catalogue's current choice.
NewMaterial::NewMaterial(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_inv_frm>()), m_store(app.db())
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
    const MaterialCatalogue& cat = m_app.get<MaterialCatalogue>();
    m_groupId = cat.currentGroupId();
    m_typeId = cat.currentTypeId();
    m_ui->fields->clear();
    m_ui->fields->showGroupAndType(m_store, m_groupId, m_typeId);
}

void NewMaterial::groupChanged()
{
    m_app.handle([&] {
        // The group id is looked up from the name the group box now shows.
        m_groupId = m_store.groupIdNamed(m_ui->fields->groupName());
        // Another group: no type of it is chosen yet.
        m_typeId.clear();
        m_ui->fields->listTypesOf(m_store, m_groupId);
    });
}

void NewMaterial::typeChanged()
{
    m_app.handle([&] {
        // Only a type of the chosen group.
        m_typeId = m_store.typeIdNamed(m_ui->fields->typeName(), m_groupId);
    });
}

void NewMaterial::save()
{
    // On a group or type another program deleted, the window closes; the lists show it gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        MaterialEntry item = m_ui->fields->entry();
        item.name = data::cleanText(item.name);
        item.unit = data::cleanText(item.unit);
        // The name is compared after cleaning, and only within the chosen group and type, so
        // another group or type may already hold the same name.
        if (m_store.materialNamedIn(m_groupId, m_typeId, item.name)) {
            m_app.msg().info(text::materialPresent);
            return;
        }
        const qint64 high = data::wholeNumber(item.high.trimmed());
        const qint64 low = data::wholeNumber(item.low.trimmed());
        // High must be strictly above low: high 100 with low 10 passes, while 10 with 10 is
        // refused. A group or type never chosen leaves its id empty and also stops the save.
        if (!(low < high) || item.name.isEmpty() || m_groupId.isEmpty() || m_typeId.isEmpty()) {
            m_app.msg().info(text::newMaterialWrong);
            return;
        }
        const double price = data::amount(item.price.trimmed());
        const qint64 net = data::wholeNumber(item.onHand.trimmed());
        // The two texts go to the store for a group or type found missing; whenGone then closes
        // the window.
        m_store.addMaterial({item.name, high, low, item.unit, price, m_groupId, m_typeId, net},
                            text::chooseGroup, text::fillTypeName);
        closeWindow();
    });
}

} // namespace materials
