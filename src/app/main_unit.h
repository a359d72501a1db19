#pragma once

// The program's entry point still names the main window by its former header and name.
#include "app/mainwindow.h"

namespace app {
using Tmain_frm = MainWindow;
} // namespace app
