/*
 * Reads one durable2 item by its number, and frees a repaired item with a single guarded update.
 */
#include "repairs/itemstatus.h"

namespace repairs {

Item findItem(data::Query& query, const QString& durid)
{
    // The status is read as text and compared by Item::is.
    query.set(QStringLiteral("select * from durable2 where durid = ?"), {durid}).open();
    Item item;
    if (query.isEmpty())
        return item;
    item.found = true;
    item.durid = query.field(QStringLiteral("durid"));
    item.status = query.field(QStringLiteral("status_id"));
    return item;
}

void freeWhenRepaired(data::Query& query, const QString& dispatchId, const QString& durid)
{
    // Only an item still in repair, with at least one job on this dispatch, is freed. Any job
    // whose price is null or zero holds it: with jobs priced 300 and null, the item stays in
    // repair until the second job is priced.
    query
        .set(QStringLiteral(
                 "update durable2 set status_id = ? where durid = ? and status_id = ? "
                 "and exists (select 1 from durablerepair3 where durrepairid = ? and durid = ?) "
                 "and not exists (select 1 from durablerepair3 where durrepairid = ? "
                 "and durid = ? and coalesce(price, 0) = 0)"),
             {int(ItemStatus::Free), durid, int(ItemStatus::InRepair), dispatchId, durid,
              dispatchId, durid})
        .exec();
}

} // namespace repairs
