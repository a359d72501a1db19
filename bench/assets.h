#pragma once

#include "timedrun.h"

#include <functional>

namespace testing {
class Fixture;
}

namespace bench {

// The asset register's operations, on the program logged in on the file: the report of
// the current fiscal year (its summary reads every item) and an item's card, each opened
// from the durable register's button, runs times after a run to warm up. What they show
// is checked against plain counts of the file, counted by count.
QList<Measured> assetOperations(testing::Fixture& fx, int runs,
                                const std::function<qint64(const QString& sql)>& count);

} // namespace bench
