#pragma once

#include "data/names.h"
#include "ui/namepanel.h"

namespace org {

// The divisions and their departments. Staff keep their rows when theirs is deleted:
// both their ids become the orphan id. A division goes with its departments.
class DivisionNames : public data::NameLevels {
public:
    explicit DivisionNames(QSqlDatabase db);

protected:
    void removeRows(data::NameLevel level, const QString& id, const QString& upperId) override;
};

// The staff and users windows' division and department panel: its texts and rules.
ui::NamePanel::Setup divisionPanelSetup();

} // namespace org
