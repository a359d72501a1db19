#pragma once

#include "ui/namepanel.h"

namespace durables {

// The durable goods window's group and type panel: its texts and rules. mayChange writes
// what was typed in the window's pane.
ui::NamePanel::Setup durablePanelSetup(std::function<bool()> mayChange);

} // namespace durables
