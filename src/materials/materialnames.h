#pragma once

#include "data/names.h"
#include "ui/namepanel.h"

namespace materials {

// The material groups and their types. A group goes with its types and every item filed
// under it; a type with the items filed under it in its group.
class MaterialNames : public data::NameLevels {
public:
    explicit MaterialNames(QSqlDatabase db);

protected:
    void removeRows(data::NameLevel level, const QString& id, const QString& upperId) override;
};

// The catalogue's group and type panel: its texts and rules. mayChange writes what was
// typed in the catalogue's pane.
ui::NamePanel::Setup materialPanelSetup(std::function<bool()> mayChange);

} // namespace materials
