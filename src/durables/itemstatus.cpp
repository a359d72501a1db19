#include "durables/itemstatus.h"

namespace durables {

int itemStatus(data::Query& q, const QString& durid)
{
    q.set(QStringLiteral("select status_id from durable2 where durid = ?"), {durid}).open();
    return q.isEmpty() ? 0 : q.value(QStringLiteral("status_id")).toInt();
}

int setItemStatus(data::Query& q, const QString& durid, int status)
{
    q.set(QStringLiteral("update durable2 set status_id = ? where durid = ?"), {status, durid})
        .exec();
    return q.rowsAffected();
}

bool moveItemStatus(data::Query& q, const QString& durid, int from, int to)
{
    q.set(QStringLiteral("update durable2 set status_id = ? where durid = ? and status_id = ?"),
          {to, durid, from})
        .exec();
    return q.rowsAffected() > 0;
}

void setStagedItemsStatus(data::Query& q, const data::Staging& lines, int status)
{
    q.set(QStringLiteral("update durable2 set status_id = ? where durid in "
                         "(select durid from %1 where %2 = 'tmp')")
              .arg(QLatin1String(lines.lines), QLatin1String(lines.docColumn)),
          {status})
        .exec();
}

} // namespace durables
