#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <cstdio>

struct sqlite3;
struct pg_conn;

namespace bench {

// Records every statement the program's connection runs while it is on, in the order they
// ran: on a file with its values written into the text (SQLite's expanded form); on a
// server each text the connection sent (libpq's trace of its messages), its prepared
// statements' PREPARE and EXECUTE with their values.
class StatementLog {
public:
    explicit StatementLog(const QSqlDatabase& db);
    ~StatementLog();
    void start();
    QStringList stop();

private:
    static int traced(unsigned kind, void* self, void* statement, void* text);
    sqlite3* m_db = nullptr;
    pg_conn* m_server = nullptr;
    std::FILE* m_trace = nullptr; // the server connection's messages, in memory
    char* m_traced = nullptr;
    size_t m_tracedSize = 0;
    QStringList m_statements;
    bool m_on = false;
};

// Whether a statement begins or ends a transaction: the bare runs leave those out and roll
// back what they wrote.
bool isTransactionControl(const QString& statement);

// The same statements run bare through libpq on a connection of its own to the server,
// every row of each result taken, in a transaction that is rolled back.
class ServerBare {
public:
    explicit ServerBare(const QString& address);
    ~ServerBare();
    double run(const QStringList& statements, bool* ok);
    const QString& error() const { return m_error; }

private:
    pg_conn* m_conn = nullptr;
    QString m_error;
};

// The same statements run bare through the SQLite C API on its own connection to the file:
// each prepared, stepped to its last row with every column read, and finalized, in a
// transaction that is rolled back, so that the file stays as the program left it.
class BareRunner {
public:
    // With withStatements false the runner only counts rows, on a small page cache, and
    // runs no statements: the process's memory is then the program's.
    BareRunner(const QString& path, bool withStatements);
    ~BareRunner();
    // Seconds taken; false in *ok (with the engine's text in error()) when one failed.
    double run(const QStringList& statements, bool* ok);
    const QString& error() const { return m_error; }
    // The first column of the first row of a plain statement, -1 when it fails.
    qint64 count(const QString& sql);

private:
    sqlite3* m_db = nullptr;
    bool m_withStatements = true;
    QString m_error;
};

} // namespace bench
