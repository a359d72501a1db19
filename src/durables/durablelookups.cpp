#include "durables/durablelookups.h"

#include "data/query.h"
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

namespace {
void open(data::Query& query, const data::ListStatement& statement)
{
    query.set(statement.sql, statement.values).open();
}
} // namespace

QStringList groupNames(data::Query& query)
{
    open(query, DurableStore::groupsInOrder());
    return ui::columnOf(query, QStringLiteral("durgroupname"));
}

QString findGroup(data::Query& query, const QString& name)
{
    open(query, DurableStore::groupNamed(name));
    return query.field(QStringLiteral("durgroupid"));
}

QStringList typeNames(data::Query& query, const QString& groupId)
{
    open(query, DurableStore::typesInOrder(groupId));
    return ui::columnOf(query, QStringLiteral("durtypename"));
}

QString findType(data::Query& query, const QString& name, const QString& groupId)
{
    open(query, DurableStore::typeNamed(name, groupId));
    return query.field(QStringLiteral("durtypeid"));
}

} // namespace durables
