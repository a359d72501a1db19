#include "org/lookups.h"

#include "data/listquery.h"
#include "data/query.h"
#include "data/values.h"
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

void listStaffOfDivision(data::ListQuery& list, const QString& divisionId)
{
    list.openWith(QStringLiteral("select * from employee where deptgroupid = ?\n"
                                 "order by empname_key"),
                  {divisionId});
}

void listStaffOfDepartment(data::ListQuery& list, const QString& departmentId,
                           const QString& divisionId)
{
    list.openWith(QStringLiteral("select * from employee where deptid = ? and "
                                 "deptgroupid = ?\norder by empname_key"),
                  {departmentId, divisionId});
}

void listStaffNamed(data::ListQuery& list, const QString& keyword)
{
    list.openWith(QStringLiteral("select * from employee where empname LIKE ? ESCAPE '\\'\n"
                                 "order by empname_key"),
                  {data::likeContaining(keyword)});
}

} // namespace org
