#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <utility>

namespace data {

// Where the office's registers are kept: a database file of this computer's, used by one
// program at a time, or a PostgreSQL server shared by the programs of several computers.
// The windows speak the same statements to both; what the two engines say differently, or
// what only a shared store needs, is asked of the connection's dialect.
class Dialect {
public:
    static const Dialect& of(const QSqlDatabase& db);

    // Whether other programs write to the same registers at the same time.
    bool shared() const { return m_shared; }

    // Ends a select, run in a transaction, of the rows the transaction goes on to change by
    // what it read (stock on hand, an item's status, a model whose items are numbered): on a
    // server those rows stay locked until the transaction ends, so a second program waits
    // and then reads what the first wrote. A file has one program and needs no lock.
    QString lockRows() const;

    // The condition that a material's name (column invname of inv) holds a typed key of
    // three characters or more, looked up in the name index, and its bound values.
    std::pair<QString, QVariantList> nameHolds(const QString& key) const;

    // The count or rowid the last insert of the connection gave its row, where the driver
    // does not tell it; reads it from the engine. Throws DbError.
    qint64 lastInsertId(const QSqlDatabase& db, qint64 driverId) const;

    // The whole days from the ISO date in the column to the ISO date bound at the
    // expression's one ? (a date after the column's gives a positive number).
    QString daysSince(const QString& column) const;

    // On a server, the condition that keeps a pick of staged lines to those of this
    // computer and user (and lines no program staged); "" on a file. table qualifies
    // the column where the statement names several tables.
    QString ownLines(const QString& table = {}) const;

private:
    explicit Dialect(bool shared) : m_shared(shared) {}

    bool m_shared;
};

// Names the computer and user whose staged lines this connection works with, on a server
// (the file ignores it). Throws DbError.
void setStager(const QSqlDatabase& db, const QString& user);
// Names again, on a connection opened anew after it was lost, the stager setStager named
// on it (nothing when none was named). Throws DbError.
void restoreStager(const QSqlDatabase& db);

} // namespace data
