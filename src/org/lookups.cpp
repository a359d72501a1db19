/*
 * Each look-up builds a short-lived OrgStore on the work query's connection and passes the call on
 * to it, so the panel needs no store of its own.
 */
#include "org/lookups.h"

#include "data/query.h"
#include "org/orgstore.h"

namespace org {

QStringList divisionNames(data::Query& query) { return namesOf(OrgStore(query.db()).divisions()); }

QString findDivision(data::Query& query, const QString& name)
{
    return OrgStore(query.db()).divisionIdNamed(name);
}

QStringList departmentNames(data::Query& query, const QString& divisionId)
{
    return namesOf(OrgStore(query.db()).departmentsOf(divisionId));
}

QString findDepartment(data::Query& query, const QString& name, const QString& divisionId)
{
    return OrgStore(query.db()).departmentIdNamed(name, divisionId);
}

} // namespace org
