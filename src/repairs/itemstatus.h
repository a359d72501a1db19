#pragma once

#include "data/query.h"
#include "durables/itemstatus.h"

#include <QString>

namespace repairs {

// The statuses and their moves are the durable goods register's.
using durables::ItemStatus;

// A durable item as the repair windows find it by its number.
struct Item {
    bool found = false;
    QString durid;  // as stored
    QString status; // status_id as text
    bool is(ItemStatus s) const { return status == QString::number(int(s)); }
};

// The item of that number; found is false when there is none. Throws DbError.
Item findItem(data::Query& query, const QString& durid);

// A repaired item is back in service: sent to repair (4) becomes free (1), once every
// job of the item on that dispatch has its price. An item with no jobs stays. Throws
// DbError; runs in the caller's transaction.
void freeWhenRepaired(data::Query& query, const QString& dispatchId, const QString& durid);

} // namespace repairs
