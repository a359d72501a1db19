#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace data {

// Thrown by a handler, inside its transaction, when the row it is about to change or
// delete is no longer there: another program on the same server deleted it, or another
// tool deleted it from the file, while a window still showed it. The transaction rolls
// back as the throw leaves it; App::handle lists the open lists again and shows text, the
// window's own words for a row it does not find.
struct RowGone {
    QString text;
};

// Reads again, in the handler's transaction and before its first write, the row of table
// whose keyColumn holds key. On a server the row stays locked until the transaction ends,
// so no other program changes or deletes it before this one commits. Throws RowGone with
// notFound when no such row is left, DbError when the statement fails.
void holdRow(const QSqlDatabase& db, const QString& table, const QString& keyColumn,
             const QVariant& key, const QString& notFound);

} // namespace data
