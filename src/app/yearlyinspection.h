#pragma once

#include <QDate>
#include <QSqlDatabase>

#include <optional>

namespace app {

// The yearly inspection of the office's supplies, as the main window counts it: the items
// still to be checked in the round that is due on the day (from 1 September until the
// round is closed), or nothing while no round is due, when the main window does not show
// it. The inspection is not kept by the program yet: no round is ever due. This is where
// its count goes once it is.
std::optional<qint64> inspectionItemsDue(const QSqlDatabase& db, const QDate& today);

} // namespace app
