#pragma once

#include <QStringList>

#include <functional>

#include "timedrun.h"

namespace testing {
class Fixture;
}

namespace bench {

// The statements run bare where the program ran them; false in *ok, the engine's text in
// *error, when one failed.
using BareRun = std::function<double(const QStringList&, bool* ok, QString* error)>;

class BareRunner;
class StatementLog;

// The main window's follow-up counts (loans overdue, materials at or under their low
// limit, items at the repairer too long, the yearly inspection), made again as the logged
// in main window is shown: how long the window took and its statements bare, each of runs
// times after one to warm up. What it showed is the overdue count its button says; the
// file holds it by a plain count.
Measured timeFollowUpCounts(testing::Fixture& fx, StatementLog& log, BareRunner& bare,
                            const BareRun& runBare, int runs);

} // namespace bench
