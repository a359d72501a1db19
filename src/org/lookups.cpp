#include "org/lookups.h"

#include "data/query.h"
#include "ui/namecombo.h"

namespace org {

using ui::columnOf;

QStringList divisionNames(data::Query& query)
{
    query.set(QStringLiteral("select * from departgroup order by deptgroupname_key")).open();
    return columnOf(query, QStringLiteral("deptgroupname"));
}

QString findDivision(data::Query& query, const QString& name)
{
    query.set(QStringLiteral("select * from departgroup where deptgroupname = ?"), {name.trimmed()})
        .open();
    return query.field(QStringLiteral("deptgroupid"));
}

QStringList departmentNames(data::Query& query, const QString& divisionId)
{
    query
        .set(QStringLiteral("select * from department where deptgroupid = ?\n"
                            "order by deptname_key"),
             {divisionId})
        .open();
    return columnOf(query, QStringLiteral("deptname"));
}

QString findDepartment(data::Query& query, const QString& name, const QString& divisionId)
{
    query
        .set(QStringLiteral("select * from department where deptname = ? and deptgroupid = ?"),
             {name.trimmed(), divisionId})
        .open();
    return query.field(QStringLiteral("deptid"));
}

} // namespace org
