#pragma once

#include <QString>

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

} // namespace durables
