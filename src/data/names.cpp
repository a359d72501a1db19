/*
 * Runs the statements of a register's two levels of names, choosing each level's table and columns
 * through level() and building every SQL text from them. Reads and writes all go through the
 * shared query m_q. Each write opens a Transaction, holds the row it depends on with holdRow, and
 * commits with m_changes so listeners learn of it. presentSql gives idNamed, refusal and add one
 * shared look-up statement, so the check before an add and the re-check inside it find the same
 * rows.
 */
#include "data/names.h"

#include "data/heldrow.h"
#include "data/sortkey.h"

namespace data {

namespace {
// The sort-key column beside a name column, e.g. "deptname" gives "deptname_key"; lists order by
// it, and add and rename fill it with thaiSortKey.
QString keyOf(const char* nameColumn) { return QLatin1String(nameColumn) + QStringLiteral("_key"); }
} // namespace

NameLevels::NameLevels(QSqlDatabase db, Level upper, Level lower, Register changes)
    : Store(std::move(db)), m_upper(upper), m_lower(lower), m_changes(changes)
{
}

NameList NameLevels::names(NameLevel l, const QString& upperId)
{
    const Level& at = level(l);
    // An upper list covers the whole table and ignores upperId; a lower list is filtered by a
    // column of the lower table named like the upper table's id column.
    if (l == NameLevel::Upper)
        m_q.set(QStringLiteral("select * from %1 order by %2")
                    .arg(QLatin1String(at.table.table), keyOf(at.nameColumn)))
            .open();
    else
        m_q.set(QStringLiteral("select * from %1 where %2 = ?\norder by %3")
                    .arg(QLatin1String(at.table.table), QLatin1String(m_upper.table.idColumn),
                         keyOf(at.nameColumn)),
                {upperId})
            .open();
    NameList out;
    // Rows were already read by open(); ids and names grow together, so index i of each belongs to
    // the same row.
    for (bool row = m_q.first(); row; row = m_q.next()) {
        out.ids << m_q.field(QLatin1String(at.table.idColumn));
        out.names << m_q.field(QLatin1String(at.nameColumn));
    }
    return out;
}

QString NameLevels::presentSql(NameLevel l, bool withinUpper) const
{
    const Level& at = level(l);
    QString sql = QStringLiteral("select * from %1 where %2 = ?")
                      .arg(QLatin1String(at.table.table), QLatin1String(at.nameColumn));
    // Values must be bound in placeholder order: the name first, then the upper id.
    if (withinUpper)
        sql += QStringLiteral(" and %1 = ?").arg(QLatin1String(m_upper.table.idColumn));
    return sql;
}

QString NameLevels::idNamed(NameLevel l, const QString& name, const QString& upperId)
{
    const bool lower = l == NameLevel::Lower;
    // A lower name is always looked for under upperId here, an upper one over its whole table;
    // with no match field() gives "".
    m_q.set(presentSql(l, lower), lower ? QVariantList{name, upperId} : QVariantList{name}).open();
    return m_q.field(QLatin1String(level(l).table.idColumn));
}

QString NameLevels::refusal(NameLevel l, const QString& name, const NameRefusals& texts,
                            const std::optional<QString>& withinUpper)
{
    QVariantList values{name};
    // Without withinUpper a lower name is looked for across every upper row, since presentSql then
    // leaves out the upper-id condition.
    if (withinUpper)
        values << *withinUpper;
    return nameRefusal(m_q, name, texts.empty, texts.tooLong, texts.present,
                       presentSql(l, withinUpper.has_value()), values);
}

std::optional<QString> NameLevels::add(NameLevel l, const QString& name,
                                       const std::optional<QString>& withinUpper,
                                       const QString& upperId, const QString& upperGone)
{
    const Level& at = level(l);
    const QString table = QLatin1String(at.table.table);
    QVariantList present{name};
    if (withinUpper)
        present << *withinUpper;
    // Anything thrown before commit leaves t to roll back in its destructor.
    Transaction t(m_db);
    // Another program may have added the name since it was looked for.
    if (addedMeanwhile(m_q, table, presentSql(l, withinUpper.has_value()), present)) {
        // Nothing is inserted; the empty result tells the caller the name is already there.
        t.rollback();
        return std::nullopt;
    }
    if (l == NameLevel::Upper) {
        m_q.set(QStringLiteral("insert into %1(%2,%3) values(?,?)")
                    .arg(table, QLatin1String(at.nameColumn), keyOf(at.nameColumn)),
                {name, thaiSortKey(name)})
            .exec();
    } else {
        // The upper row is held inside this transaction before the insert, so the new lower row is
        // written only once its upper row is found.
        holdRow(m_db, QLatin1String(m_upper.table.table), QLatin1String(m_upper.table.idColumn),
                upperId, upperGone);
        m_q.set(QStringLiteral("insert into %1(%2,%3,%4) values(?,?,?)")
                    .arg(table, QLatin1String(at.nameColumn), keyOf(at.nameColumn),
                         QLatin1String(m_upper.table.idColumn)),
                {name, thaiSortKey(name), upperId})
            .exec();
    }
    // Must follow the insert on the same m_q, since assignId reads that query's last insert id and
    // writes the id into the new row within this transaction.
    const QString id = assignId(m_q, at.table);
    t.commit(m_changes);
    return id;
}

void NameLevels::rename(NameLevel l, const QString& id, const QString& name,
                        const QString& notFound)
{
    const Level& at = level(l);
    Transaction t(m_db);
    holdRow(m_db, QLatin1String(at.table.table), QLatin1String(at.table.idColumn), id, notFound);
    // The sort key is rewritten with the name, so the row moves to the new name's place in Thai
    // order.
    m_q.set(QStringLiteral("update %1 set %2 = ?,%3 = ?\nwhere %4 = ?")
                .arg(QLatin1String(at.table.table), QLatin1String(at.nameColumn),
                     keyOf(at.nameColumn), QLatin1String(at.table.idColumn)),
            {name, thaiSortKey(name), id})
        .exec();
    t.commit(m_changes);
}

void NameLevels::remove(NameLevel l, const QString& id, const QString& upperId,
                        const QString& notFound)
{
    const Level& at = level(l);
    Transaction t(m_db);
    holdRow(m_db, QLatin1String(at.table.table), QLatin1String(at.table.idColumn), id, notFound);
    // The subclass's deletes run inside t after the row is held, so they commit or roll back
    // together.
    removeRows(l, id, upperId);
    t.commit(m_changes);
}

} // namespace data
