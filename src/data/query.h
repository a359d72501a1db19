#pragma once

#include "data/changes.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

namespace data {

// The work query of a window: a statement built line by line with every value bound,
// then opened (select) or executed. Errors throw DbError with the engine's text. A select
// reads its rows at once and lets the statement go, so no lock on the file outlives the
// handler that ran it.
class Query {
public:
    explicit Query(QSqlDatabase db);

    void close();
    void clear();
    Query& add(const QString& line);
    Query& bind(const QVariant& value);
    // close, clear, add the lines and bind the values in one go
    Query& set(const QString& sql, const QVariantList& values = {});

    void open(); // a select; the first row becomes current
    void exec(); // insert, update, delete

    bool isOpen() const { return m_open; }
    bool isEmpty() const { return !m_open || !hasRow(); } // no current row
    bool first();
    bool next();
    bool eof() const { return !hasRow(); }
    int rowCount() const { return int(m_rows.size()); }
    QString field(const QString& name) const; // of the current row, as text ("" when none)
    QVariant value(const QString& name) const;
    // The count (or rowid) of the row the last insert made; asked right after it.
    qint64 lastInsertId();
    int rowsAffected() const { return m_rowsAffected; }
    QString sql() const { return m_lines.join(QLatin1Char('\n')); }
    const QSqlDatabase& db() const { return m_db; }

private:
    void run(bool select);
    bool hasRow() const { return m_at >= 0 && m_at < m_rows.size(); }

    QSqlDatabase m_db;
    QStringList m_lines;
    QVariantList m_values;
    QSqlRecord m_record;
    QList<QVariantList> m_rows;
    int m_at = -1;
    qint64 m_lastInsertId = 0;
    int m_rowsAffected = 0;
    bool m_open = false;
    bool m_inserted = false;
};

// Every row left in an executed select, each as its fields in order; the statement is
// reset afterwards, so it holds no lock. Throws DbError when a row cannot be read.
QList<QVariantList> takeRows(QSqlQuery& q);

// The statements of one handler, committed together or not at all. The destructor rolls
// back what was not committed, so a thrown DbError leaves the database as it was.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // Commits, then tells who listens which registers the transaction changed.
    void commit(Registers changed = {});
    // Takes back what was written so far, before the handler shows why it stops.
    void rollback();

private:
    QSqlDatabase m_db;
    bool m_done = false;
};

// Makes the handlers that write `what` (a table, a kind of document) take turns, from here
// to the end of the transaction it runs in: on a server a second program's handler waits
// here until the first has committed, and then reads what it wrote. A file has one
// program, and nothing to wait for. Throws DbError.
void takeTurn(Query& q, const QString& what);

// The first refusal of a typed name of a group, type, division or department ("" when it
// may be used): empty, longer than the 30 characters such a name may have, or already
// found by the statement that looks for it (run on q). Throws DbError.
QString nameRefusal(Query& q, const QString& name, const QString& empty, const QString& tooLong,
                    const QString& present, const QString& presentSql, const QVariantList& values);

// Looks once more, inside the adding handler's transaction and before its insert, for
// what it is about to add (a typed name, a document id): takes the turn of the handlers
// that add to table first, so on a server another program's add of the same, if it came
// first, is committed and found here. True when presentSql (the statement that looked for
// it before) finds a row. Throws DbError.
bool addedMeanwhile(Query& q, const QString& table, const QString& presentSql,
                    const QVariantList& values);

} // namespace data
