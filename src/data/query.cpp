/*
 * Query holds a statement as lines plus positional values. open() and exec() prepare a fresh
 * forward-only QSqlQuery, bind the values, run it, copy any rows into m_rows with their record,
 * and finish the statement. first, next and field then move over that copy through m_at.
 * Transaction wraps begin, commit and rollback on the connection, and a commit announces the
 * changed registers. takeTurn, nameRefusal and addedMeanwhile build the look-then-add checks of
 * adding handlers on a Query.
 */
#include "data/query.h"

#include "data/dialect.h"
#include "data/errors.h"
#include "data/values.h"

#include <QSqlError>
#include <QSqlRecord>

namespace data {

Query::Query(QSqlDatabase db) : m_db(std::move(db)) {}

void Query::close()
{
    m_rows.clear();
    m_record.clear();
    m_at = -1;
    m_open = false;
}

void Query::clear()
{
    m_lines.clear();
    m_values.clear();
}

Query& Query::add(const QString& line)
{
    m_lines << line;
    return *this;
}

Query& Query::bind(const QVariant& value)
{
    m_values << value;
    return *this;
}

Query& Query::set(const QString& sql, const QVariantList& values)
{
    // Closing first keeps rows of an earlier select from being read as this statement's.
    close();
    clear();
    m_lines << sql;
    m_values = values;
    return *this;
}

void Query::run(bool select)
{
    close();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(sql()))
        throw DbError{q.lastError().text()};
    // Bound by position, so m_values must follow the order of the "?" marks.
    for (int i = 0; i < m_values.size(); ++i)
        q.bindValue(i, m_values.at(i));
    if (!q.exec())
        throw DbError{q.lastError().text()};
    // A server's driver would ask the engine at every statement, which fails (and spoils
    // the transaction) where no row was ever numbered; it is asked only when wanted.
    m_inserted = !select;
    m_lastInsertId = Dialect::of(m_db).shared() ? 0 : q.lastInsertId().toLongLong();
    m_rowsAffected = q.numRowsAffected();
    if (select) {
        m_record = q.record();
        m_rows = takeRows(q);
    }
    // The rows are already copied, so the statement can be released here.
    q.finish();
}

QList<QVariantList> takeRows(QSqlQuery& q)
{
    QList<QVariantList> rows;
    const int columns = q.record().count();
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << q.value(c);
        rows << row;
    }
    // next() returns false both at the end and on a read error; only lastError tells them apart.
    const bool failed = q.lastError().isValid();
    const QString text = q.lastError().text();
    q.finish();
    if (failed)
        throw DbError{text};
    return rows;
}

qint64 Query::lastInsertId()
{
    // Asked of the engine once, right after the insert, where the driver does not tell it.
    if (m_inserted) {
        // Asked once; later calls return the cached value until the next statement runs.
        m_lastInsertId = Dialect::of(m_db).lastInsertId(m_db, m_lastInsertId);
        m_inserted = false;
    }
    return m_lastInsertId;
}

void Query::open()
{
    run(true);
    m_open = true;
    m_at = 0;
}

void Query::exec() { run(false); }

bool Query::first()
{
    m_at = 0;
    return m_open && hasRow();
}

bool Query::next()
{
    // Past the last row m_at equals m_rows.size(), where hasRow() is false and eof() true.
    if (!m_open || m_at >= m_rows.size())
        return false;
    ++m_at;
    return hasRow();
}

QVariant Query::value(const QString& name) const
{
    if (!m_open || !hasRow())
        return {};
    const int i = m_record.indexOf(name);
    // A column not in the record gives an invalid QVariant, which field() turns into "".
    return i < 0 ? QVariant() : m_rows.at(m_at).value(i);
}

QString Query::field(const QString& name) const { return value(name).toString(); }

Transaction::Transaction(QSqlDatabase db) : m_db(std::move(db))
{
    if (!m_db.transaction())
        throw DbError{m_db.lastError().text()};
}

Transaction::~Transaction()
{
    // Errors of this rollback are not reported; the destructor must not throw.
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit(Registers changed)
{
    if (!m_db.commit())
        throw DbError{m_db.lastError().text()};
    // Set only after a successful commit, so a failed commit is still rolled back by the
    // destructor; listeners hear only of committed changes.
    m_done = true;
    Changes::of(m_db).announce(changed);
}

void Transaction::rollback()
{
    // Set before rolling back, so a failed rollback is not tried again by the destructor.
    m_done = true;
    if (!m_db.rollback())
        throw DbError{m_db.lastError().text()};
}

void takeTurn(Query& q, const QString& what)
{
    if (Dialect::of(q.db()).shared())
        q.set(QStringLiteral("select pg_advisory_xact_lock(hashtext(?))"), {what}).open();
}

QString nameRefusal(Query& q, const QString& name, const QString& empty, const QString& tooLong,
                    const QString& present, const QString& presentSql, const QVariantList& values)
{
    if (cleanText(name).isEmpty())
        return empty;
    // 30 characters pass and 31 are refused; the look-up runs only when both checks pass.
    if (charCount(name) > 30)
        return tooLong;
    q.set(presentSql, values).open();
    if (!q.isEmpty())
        return present;
    return {};
}

bool addedMeanwhile(Query& q, const QString& table, const QString& presentSql,
                    const QVariantList& values)
{
    // The turn is taken before looking, so the look sees whatever an earlier handler of the same
    // table has committed.
    takeTurn(q, table);
    q.set(presentSql, values).open();
    return !q.isEmpty();
}

} // namespace data
