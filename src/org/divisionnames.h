#pragma once

#include "ui/namepanel.h"

namespace org {

// The staff and users windows' division and department panel: its texts and rules.
ui::NamePanel::Setup divisionPanelSetup();

} // namespace org
