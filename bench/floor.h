#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace bench {

// Records every statement the program's connection runs while it is on, with its values
// written into the text (SQLite's expanded form), in the order they ran.
class StatementLog {
public:
    explicit StatementLog(const QSqlDatabase& db);
    ~StatementLog();
    void start();
    QStringList stop();

private:
    static int traced(unsigned kind, void* self, void* statement, void* text);
    sqlite3* m_db = nullptr;
    QStringList m_statements;
    bool m_on = false;
};

// The same statements run bare through the SQLite C API on its own connection to the file:
// each prepared, stepped to its last row with every column read, and finalized.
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
