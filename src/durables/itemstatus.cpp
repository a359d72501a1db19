/*
 * Each call builds a DurableStore on the query's database for that call alone and forwards to it,
 * so a handler holding only a work query can reach the store's status moves without keeping a
 * store of its own.
 */
#include "durables/itemstatus.h"

#include "durables/durablestore.h"

namespace durables {

int itemStatus(data::Query& q, const QString& durid)
{
    return DurableStore(q.db()).itemStatus(durid);
}

int setItemStatus(data::Query& q, const QString& durid, int status)
{
    return DurableStore(q.db()).setItemStatus(durid, status);
}

bool moveItemStatus(data::Query& q, const QString& durid, int from, int to)
{
    return DurableStore(q.db()).moveItemStatus(durid, from, to);
}

void setStagedItemsStatus(data::Query& q, const data::Staging& lines, int status)
{
    DurableStore(q.db()).setStagedItemsStatus(lines, status);
}

std::optional<QString> loanAwaitingNotice(data::Query& q, const QString& durid)
{
    return DurableStore(q.db()).loanAwaitingNotice(durid);
}

} // namespace durables
