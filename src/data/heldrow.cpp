#include "data/heldrow.h"

#include "data/dialect.h"
#include "data/query.h"

namespace data {

void holdRow(const QSqlDatabase& db, const QString& table, const QString& keyColumn,
             const QVariant& key, const QString& notFound)
{
    // table and keyColumn are the program's own words; the key is bound.
    Query q(db);
    q.set(QStringLiteral("select %1 from %2 where %1 = ?").arg(keyColumn, table) +
              Dialect::of(db).lockRows(),
          {key})
        .open();
    if (q.isEmpty())
        throw RowGone{notFound};
}

} // namespace data
