#pragma once

#include "data/query.h"
#include "data/staging.h"

#include <QString>

namespace repairs {

// The status of a durable item, as durable2.status_id holds it.
enum class ItemStatus : int {
    Free = 1,     // "ว่าง": in store
    Lent = 2,     // "ถูกยืมออก"
    Damaged = 3,  // "ชำรุด": reported on a repair notice
    InRepair = 4, // "ส่งซ่อม": sent to a repairer
};

// A durable item as the repair windows find it by its number.
struct Item {
    bool found = false;
    QString durid;  // as stored
    QString status; // status_id as text
    bool is(ItemStatus s) const { return status == QString::number(int(s)); }
};

// The item of that number; found is false when there is none. Throws DbError.
Item findItem(data::Query& query, const QString& durid);

// Gives the item this status. Throws DbError; runs in the caller's transaction.
void setStatus(data::Query& query, const QString& durid, ItemStatus status);

// Gives every item whose line stands under "tmp" in the line table this status: the items of a
// cancelled notice or dispatch. Throws DbError; runs in the caller's transaction.
void setStatusOfStaged(data::Query& query, const data::Staging& lines, ItemStatus status);

// A repaired item is back in service: sent to repair (4) becomes free (1), once every
// job of the item on that dispatch has its price. An item with no jobs stays. Throws
// DbError; runs in the caller's transaction.
void freeWhenRepaired(data::Query& query, const QString& dispatchId, const QString& durid);

} // namespace repairs
