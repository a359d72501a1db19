#pragma once

#include <QString>
#include <QStringList>

namespace data {
class ListQuery;
class Query;
} // namespace data

namespace org {

// The look-ups by which the division and department panel and the add and edit windows
// of staff and users fill and read their division and department boxes. Each runs on the
// window's work query and throws DbError.

// Every division name, in Thai order.
QStringList divisionNames(data::Query& query);
// The id of the division of that name; "" when there is none.
QString findDivision(data::Query& query, const QString& name);
// Every department name of the division, in Thai order.
QStringList departmentNames(data::Query& query, const QString& divisionId);
// The id of the department of that name in the division; "" when there is none.
QString findDepartment(data::Query& query, const QString& name, const QString& divisionId);

// The staff that both the staff and the users window list, in Thai order of their names:
// a division's, a department's, and those whose name holds the keyword. Throw DbError.
void listStaffOfDivision(data::ListQuery& list, const QString& divisionId);
void listStaffOfDepartment(data::ListQuery& list, const QString& departmentId,
                           const QString& divisionId);
void listStaffNamed(data::ListQuery& list, const QString& keyword);

// The id given in both columns to staff whose division or department was deleted.
inline const QString orphanId = QStringLiteral("9999");

} // namespace org
