#pragma once

#include "data/names.h"
#include "ui/namepanel.h"

namespace durables {

// The durable groups and their types. A group or a type goes with its items, its models
// and, for a group, its types.
class DurableNames : public data::NameLevels {
public:
    explicit DurableNames(QSqlDatabase db);

protected:
    void removeRows(data::NameLevel level, const QString& id, const QString& upperId) override;
};

// The durable goods window's group and type panel: its texts and rules. mayChange writes
// what was typed in the window's pane.
ui::NamePanel::Setup durablePanelSetup(std::function<bool()> mayChange);

} // namespace durables
