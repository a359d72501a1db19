#pragma once

#include "ui/namepanel.h"

namespace materials {

// The catalogue's group and type panel: its texts and rules. mayChange writes what was
// typed in the catalogue's pane.
ui::NamePanel::Setup materialPanelSetup(std::function<bool()> mayChange);

} // namespace materials
