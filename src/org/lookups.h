#pragma once

#include <QString>
#include <QStringList>

namespace data {
class Query;
} // namespace data

namespace org {

// The look-ups by which the division and department panel fills and reads its division
// and department boxes. Each asks the store on the connection of the given work query
// and throws DbError; the windows of this folder ask their OrgStore directly.

// Every division name, in Thai order.
QStringList divisionNames(data::Query& query);
// The id of the division of that name; "" when there is none.
QString findDivision(data::Query& query, const QString& name);
// Every department name of the division, in Thai order.
QStringList departmentNames(data::Query& query, const QString& divisionId);
// The id of the department of that name in the division; "" when there is none.
QString findDepartment(data::Query& query, const QString& name, const QString& divisionId);

// The id given in both columns to staff whose division or department was deleted.
inline const QString orphanId = QStringLiteral("9999");

} // namespace org
