#pragma once

#include "data/query.h"
#include "data/staging.h"

#include <QString>

#include <optional>

namespace durables {

// The status of a numbered durable item (durable2.status_id). Receipts create items free;
// loans move them between free and lent, and back to damaged when one comes back broken;
// repair notices from free to damaged (or report one that came back damaged as it is) and
// repair dispatches from damaged to sent for repair.
enum ItemStatus : int {
    Free = 1,     // "ว่าง": in store
    Lent = 2,     // "ถูกยืมออก": out on a loan
    Damaged = 3,  // "ชำรุด": reported on a repair notice, or returned damaged from a loan
    InRepair = 4, // "ส่งซ่อม": sent for repair
};

// The status moves of DurableStore (itemStatus, setItemStatus, moveItemStatus,
// setStagedItemsStatus), for a caller that holds a work query rather than the store: each
// runs on q's connection, in the caller's transaction.

// The status of the item with this number; 0 when there is no such item (or it has no
// status). Run in the handler's transaction where it decides a write.
int itemStatus(data::Query& q, const QString& durid);

// Sets the item's status whatever it was; the number of items changed.
int setItemStatus(data::Query& q, const QString& durid, int status);

// Moves the item from one status to another only while it stands in the first; true when
// it moved.
bool moveItemStatus(data::Query& q, const QString& durid, int from, int to);

// Sets the status of every item named by a line still staged in this line table (whose
// item column is durid), as cancelling a document under construction does.
void setStagedItemsStatus(data::Query& q, const data::Staging& lines, int status);

// The loan from which the damaged item came back, while no repair notice reports that
// return (DurableStore::loanAwaitingNotice).
std::optional<QString> loanAwaitingNotice(data::Query& q, const QString& durid);

} // namespace durables
