#pragma once

#include "ui/app.h"

#include <QStringList>

namespace app {

class MainWindow;

// Creates the main window (which opens the login) and then every other window once,
// in the fixed start-up order. The database must be open.
MainWindow* createWindows(ui::App& app);

// The window names of the start-up table, in start-up order.
QStringList startupWindowNames();

} // namespace app
