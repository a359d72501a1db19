/*
 * Clears and refills a group box and a type box from one store lookup and writes the found ids
 * back, so the caller keeps only ids the boxes show.
 */
#include "durables/durablelookups.h"

#include "durables/durablestore.h"
#include "ui/namecombo.h"

namespace durables {

void showGroupAndType(DurableStore& store, ui::NameCombo* groupBox, ui::NameCombo* typeBox,
                      QString& groupId, QString& typeId)
{
    groupBox->clearAll();
    typeBox->clearAll();
    const GroupAndType shown = store.groupAndType(groupId, typeId);
    groupBox->setNames(shown.groupNames);
    groupId = shown.groupId;
    groupBox->setText(shown.groupName);
    typeBox->setNames(shown.typeNames);
    typeId = shown.typeId;
    typeBox->setText(shown.typeName);
}

} // namespace durables
