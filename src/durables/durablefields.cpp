/*
 * A widget holding the four boxes of a durable model and the group and type combos. entry() and
 * setEntry() move the four texts together as one DurableEntry. The combos' changed signals are
 * passed on as this widget's own signals. The lists come from a DurableStore given to each call;
 * the widget keeps none of its own.
 */
#include "durables/durablefields.h"

#include "durables/durablelookups.h"
#include "durables/durablestore.h"
#include "ui/namecombo.h"

#include "ui_durablefields.h"

namespace durables {

DurableFields::DurableFields(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DurableFields>())
{
    m_ui->setupUi(this);
    // Signal to signal: a combo's change is emitted again as groupChanged.
    connect(m_ui->gr_cbx, &ui::NameCombo::changed, this, &DurableFields::groupChanged);
    connect(m_ui->type_cbx, &ui::NameCombo::changed, this, &DurableFields::typeChanged);
}

DurableFields::~DurableFields() = default;

DurableEntry DurableFields::entry() const
{
    return {m_ui->sn_num->text(), m_ui->dur_name->text(), m_ui->price->text(),
            m_ui->u_name->text()};
}

void DurableFields::setEntry(const DurableEntry& e)
{
    // Pairs each box with its text so both steps below apply to every box alike.
    const std::pair<QLineEdit*, QString> boxes[] = {
        {m_ui->sn_num, e.serial},
        {m_ui->dur_name, e.name},
        {m_ui->price, e.price},
        {m_ui->u_name, e.unit},
    };
    for (const auto& [box, text] : boxes) {
        box->setText(text);
        // The cursor goes to 0 so the start of a long text is what shows.
        box->setCursorPosition(0);
    }
}

QString DurableFields::groupName() const { return m_ui->gr_cbx->text(); }

QString DurableFields::typeName() const { return m_ui->type_cbx->text(); }

void DurableFields::showGroupAndType(DurableStore& store, QString& groupId, QString& typeId)
{
    durables::showGroupAndType(store, m_ui->gr_cbx, m_ui->type_cbx, groupId, typeId);
}

void DurableFields::listTypesOf(DurableStore& store, const QString& groupId)
{
    // Cleared before listing, so no type of the previous group stays chosen.
    m_ui->type_cbx->clearAll();
    m_ui->type_cbx->setNames(store.typeNames(groupId));
}

} // namespace durables
