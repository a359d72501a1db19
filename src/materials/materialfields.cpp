/*
 * Wraps the six item boxes and the group and type name combos shared by the new and edit windows.
 * entry(), setEntry(), clear() and anyBlank() work on the line edits only. setExistingItem(), set
 * through the Qt property from the form, locks the quantity and the two combos. showGroupAndType()
 * and listTypesOf() fill the combos from a MaterialStore. Edits in the combos are passed on as
 * groupChanged and typeChanged.
 */
#include "materials/materialfields.h"

#include "data/values.h"
#include "materials/materialstore.h"
#include "ui/namecombo.h"

#include "ui_materialfields.h"

namespace materials {

MaterialFields::MaterialFields(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MaterialFields>())
{
    m_ui->setupUi(this);
    // The combos' own changed signals are forwarded as this widget's signals.
    connect(m_ui->gr_cbx, &ui::NameCombo::changed, this, &MaterialFields::groupChanged);
    connect(m_ui->type_cbx, &ui::NameCombo::changed, this, &MaterialFields::typeChanged);
}

MaterialFields::~MaterialFields() = default;

void MaterialFields::setExistingItem(bool existing)
{
    m_existingItem = existing;
    // The quantity box stays enabled and readable but cannot be typed in, while the two combos are
    // disabled outright.
    m_ui->net_val->setReadOnly(existing);
    m_ui->gr_cbx->setEnabled(!existing);
    m_ui->type_cbx->setEnabled(!existing);
}

MaterialEntry MaterialFields::entry() const
{
    return {m_ui->inv_name->text(), m_ui->max_val->text(), m_ui->min_val->text(),
            m_ui->net_val->text(),  m_ui->u_name->text(),  m_ui->u_price->text()};
}

void MaterialFields::setEntry(const MaterialEntry& e)
{
    const std::pair<QLineEdit*, QString> boxes[] = {
        {m_ui->inv_name, e.name},  {m_ui->max_val, e.high}, {m_ui->min_val, e.low},
        {m_ui->net_val, e.onHand}, {m_ui->u_name, e.unit},  {m_ui->u_price, e.price},
    };
    for (const auto& [box, text] : boxes) {
        box->setText(text);
        // Putting the cursor at 0 shows a text longer than its box from its start.
        box->setCursorPosition(0);
    }
}

void MaterialFields::clear()
{
    // The group and type combos are left as they are.
    for (QLineEdit* box :
         {m_ui->u_price, m_ui->u_name, m_ui->min_val, m_ui->max_val, m_ui->inv_name, m_ui->net_val})
        box->clear();
}

bool MaterialFields::anyBlank() const
{
    for (const QLineEdit* box : {m_ui->inv_name, m_ui->max_val, m_ui->min_val, m_ui->net_val,
                                 m_ui->u_name, m_ui->u_price}) {
        // A box holding only spaces counts as blank, since cleanText leaves it empty.
        if (data::cleanText(box->text()).isEmpty())
            return true;
    }
    return false;
}

QString MaterialFields::groupName() const { return m_ui->gr_cbx->text(); }

QString MaterialFields::typeName() const { return m_ui->type_cbx->text(); }

void MaterialFields::showGroupAndType(MaterialStore& store, QString& groupId, QString& typeId)
{
    m_ui->gr_cbx->setNames(store.groupNames());
    const Named group = store.group(groupId);
    // groupId is overwritten with the id found, or "" for a missing group. The type list below is
    // then filled for that id.
    groupId = group.id;
    m_ui->gr_cbx->setText(group.name);

    m_ui->type_cbx->setNames(store.typeNames(groupId));
    // A type id that belongs to another group is not shown, and typeId comes back as "".
    const Named type = store.typeOfGroup(typeId, groupId);
    typeId = type.id;
    m_ui->type_cbx->setText(type.name);
}

void MaterialFields::listTypesOf(MaterialStore& store, const QString& groupId)
{
    // Emptying the combo first leaves no type of the old group chosen.
    m_ui->type_cbx->clearAll();
    m_ui->type_cbx->setNames(store.typeNames(groupId));
}

} // namespace materials
