/*
 * Builds the SQL text for a document's staged lines and runs it on the caller's Query. Each
 * statement that reads, sums, removes or rekeys staged lines builds its condition with staged().
 * That condition tests the document column against the staging word and adds the dialect's part
 * for this connection. matching() appends column tests and collects their values in the order of
 * their question marks. DocumentTable::save checks the id, lets the caller write the header and
 * moves the staged lines to the new id, all in one transaction.
 */
#include "data/staging.h"

#include "data/dialect.h"
#include "data/values.h"

namespace data {

namespace {
// The document id of the staged lines: a word of the program's, never a bound value.
const QString stagedId = QStringLiteral("'tmp'");

// The name is qualified only when an alias is given: ("d", "receiveid") gives "d.receiveid", ("",
// "receiveid") gives "receiveid".
QString column(const QString& alias, const char* name)
{
    return alias.isEmpty() ? QLatin1String(name) : alias + QLatin1Char('.') + QLatin1String(name);
}

// " and column = value" for each pair, their values appended to values.
QString matching(const QList<std::pair<QString, QVariant>>& pairs, QVariantList& values)
{
    // Each pair adds one question mark and one value, so values stays in step with the marks after
    // any values the caller put first; an empty list adds nothing.
    QString sql;
    for (const auto& [name, value] : pairs) {
        sql += QStringLiteral(" and %1 = ?").arg(name);
        values << value;
    }
    return sql;
}
} // namespace

QString Staging::staged(const QSqlDatabase& db, const QString& alias) const
{
    // The staging word is spliced in as a literal, not bound; the dialect's ownLines gets the same
    // alias, so both halves name the same table.
    return column(alias, docColumn) + QStringLiteral(" = ") + stagedId +
           Dialect::of(db).ownLines(alias);
}

QString Staging::saved(const QString& alias) const
{
    // Takes no connection: any line not under the staging word counts as saved, whoever staged it.
    return column(alias, docColumn) + QStringLiteral(" <> ") + stagedId;
}

QString Staging::listSql(const QSqlDatabase& db) const
{
    // rowid comes first so a window can keep it to name one line to removeLine.
    return QStringLiteral("select rowid, * from %1 where %2").arg(QLatin1String(lines), staged(db));
}

bool Staging::any(Query& q) const
{
    q.set(QStringLiteral("select * from %1 where %2").arg(QLatin1String(lines), staged(q.db())))
        .open();
    return !q.isEmpty();
}

Staging::Sum Staging::sum(Query& q, const QString& column) const
{
    // The column name is spliced in, not bound; with no line staged, count gives 0 and SQLite's
    // total gives 0.0 rather than null.
    q.set(QStringLiteral("select count(*) as lines, total(%1) as total from %2 where %3")
              .arg(column, QLatin1String(lines), staged(q.db())))
        .open();
    Sum s;
    s.lines = q.value(QStringLiteral("lines")).toLongLong();
    s.total = q.value(QStringLiteral("total"));
    return s;
}

void Staging::stage(Query& q, const QStringList& columns, const QVariantList& values) const
{
    // One mark per column; the staging word takes the document column's place as a literal, so
    // values needs one entry per column, in the columns' order.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    q.set(QStringLiteral("insert into %1(%2,%3) values(%4,%5)")
              .arg(QLatin1String(lines), QLatin1String(docColumn), columns.join(QLatin1Char(',')),
                   stagedId, marks.join(QLatin1Char(','))),
          values)
        .exec();
}

bool Staging::removeLine(Query& q, qint64 rowid,
                         const QList<std::pair<QString, QVariant>>& listed) const
{
    // The rowid's value goes first because its mark comes before those matching() appends.
    QVariantList values{rowid};
    const QString sql = QStringLiteral("delete from %1 where rowid = ? and %2")
                            .arg(QLatin1String(lines), staged(q.db())) +
                        matching(listed, values);
    q.set(sql, values).exec();
    // rowid is unique, so one row removed means the line was still staged with the listed values;
    // zero means it was not.
    return q.rowsAffected() == 1;
}

int Staging::removeAll(Query& q, const QList<std::pair<QString, QVariant>>& where) const
{
    QVariantList values;
    const QString sql =
        QStringLiteral("delete from %1 where %2").arg(QLatin1String(lines), staged(q.db())) +
        matching(where, values);
    q.set(sql, values).exec();
    return q.rowsAffected();
}

void Staging::rekey(Query& q, const QString& documentId) const
{
    // Only the new id is bound; staged() picks the rows, so only this stager's lines move.
    q.set(QStringLiteral("update %1 set %2 = ? where %3")
              .arg(QLatin1String(lines), QLatin1String(docColumn), staged(q.db())),
          {documentId})
        .exec();
}

bool documentIdFree(Query& q, const QString& headerTable, const QString& idColumn,
                    const QString& id)
{
    return !addedMeanwhile(q, headerTable,
                           QStringLiteral("select 1 as present from %1 where %2 = ? limit 1")
                               .arg(headerTable, idColumn),
                           {id});
}

bool DocumentTable::idPresent(Query& q, const QString& id) const
{
    q.set(QStringLiteral("select * from %1 where %2 = ?")
              .arg(QLatin1String(header), QLatin1String(idColumn)),
          {id})
        .open();
    // The staging id counts as present even with no header row, so it is never handed out as a
    // document id.
    return !q.isEmpty() || isStagingId(id);
}

bool DocumentTable::save(Query& q, const QString& id, const std::function<void()>& writeHeader,
                         Registers changed) const
{
    Transaction t(q.db());
    // Returning here comes before writeHeader, so nothing has been written yet.
    if (!documentIdFree(q, QLatin1String(header), QLatin1String(idColumn), id))
        return false;
    writeHeader();
    // The lines move only after the header is written, inside the same transaction.
    lines.rekey(q, id);
    t.commit(changed);
    return true;
}

} // namespace data
