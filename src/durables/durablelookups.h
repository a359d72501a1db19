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

// The look-ups by which the durable goods window and its add and edit windows fill and
// read their group and type boxes. Each runs on the window's work query and throws
// DbError.

// Every group name, in Thai order.
QStringList groupNames(data::Query& query);
// The id of the group of that name; "" when there is none.
QString findGroup(data::Query& query, const QString& name);
// Every type name of the group, in Thai order.
QStringList typeNames(data::Query& query, const QString& groupId);
// The id of the type of that name in the group; "" when there is none.
QString findType(data::Query& query, const QString& name, const QString& groupId);

// Fills the group box with every group and the type box with the types of groupId, and
// shows the names of that group and of that type, when it is of that group. Gives back
// the ids shown: the group's and the type's, or "" for one that is not there, so that
// nothing is filed under a group or a type the boxes do not show.
void showGroupAndType(data::Query& query, ui::NameCombo* groupBox, ui::NameCombo* typeBox,
                      QString& groupId, QString& typeId);

// The names of the item statuses, in the order of their values 1 to 4.
QStringList statusNames();

} // namespace durables
