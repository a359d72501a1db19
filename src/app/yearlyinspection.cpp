/*
 * Reports no round as due, whatever the database or the day.
 */
#include "app/yearlyinspection.h"

namespace app {

std::optional<qint64> inspectionItemsDue(const QSqlDatabase&, const QDate&) { return std::nullopt; }

} // namespace app
