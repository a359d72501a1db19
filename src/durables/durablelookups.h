#pragma once

#include <QString>
#include <QStringList>

namespace data {
class Query;
}
namespace ui {
class NameCombo;
}

namespace durables {

class DurableStore;

// Fills the group box with every group and the type box with the types of groupId, and
// shows the names of that group and of that type, when it is of that group. Gives back
// the ids shown: the group's and the type's, or "" for one that is not there, so that
// nothing is filed under a group or a type the boxes do not show. Throws DbError.
void showGroupAndType(DurableStore& store, ui::NameCombo* groupBox, ui::NameCombo* typeBox,
                      QString& groupId, QString& typeId);

// The look-ups of DurableStore (groupNames, groupIdNamed, typeNames, typeIdNamed) run on a
// caller's own work query, which is left on the first row found, as the group and type
// panel reads it. Each throws DbError.
QStringList groupNames(data::Query& query);
QString findGroup(data::Query& query, const QString& name);
QStringList typeNames(data::Query& query, const QString& groupId);
QString findType(data::Query& query, const QString& name, const QString& groupId);

} // namespace durables
