#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class QLockFile;

namespace data {

// Marks a database file as one of this program's (PRAGMA application_id, "TAVU").
constexpr int applicationId = 0x54415655;
// PRAGMA user_version of the schema this build writes.
// 1: names ordered by a collation of the program's; 2: by stored sort keys, passwords hashed.
constexpr int schemaVersion = 2;

// Where the office's database lives: $XDG_DATA_HOME/tavu/data/tavu2004.mdb
// (~/.local/share/... when unset); C:\tavu\data\tavu2004.mdb on Windows.
QString defaultDatabasePath();

// The one connection of a run. Opening creates a missing file (and its folder) with the
// schema and the seed rows; an existing file must be a database of this program, and is
// upgraded when its schema is older. A file that is refused is never written. While it is
// open, a lock file beside it keeps a second program from opening it too.
class Database {
public:
    explicit Database(QString connectionName);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // False with the reason in error() when the file cannot be used.
    bool open(const QString& path);
    QSqlDatabase connection() const;
    const QString& error() const { return m_error; }
    const QString& path() const { return m_path; }

private:
    bool lock(const QString& path);
    bool create(const QString& path);
    bool openChecked(const QString& path);
    bool configure(QSqlDatabase& db);

    std::unique_ptr<QLockFile> m_lock;
    QString m_name;
    QString m_path;
    QString m_error;
};

// The statements that build an empty database of a version (the current one by default).
// Of version 1 they give the tables and ordinary indexes only.
QStringList schemaStatements(int version = schemaVersion);
QStringList seedStatements();
// The statements that take a file from fromVersion to the next version.
QStringList upgradeStatements(int fromVersion);

// A name column listed in Thai order and the column holding its sort key.
struct SortedName {
    QString table;
    QString name;
    QString key;
};
QList<SortedName> sortedNames();
QString sortKeyColumn(const QString& nameColumn);
QString sortKeyIndexStatement(const QString& table, const QString& nameColumn);
// The index by which the first version ordered a name, under a collation of its own.
QString firstVersionNameIndex(const QString& table, const QString& nameColumn);

// Gives every name without a sort key (a row another tool wrote) its key, every name its
// key afresh when the keys were made under other collation rules, and hashes every
// password that stands in plain text. Runs in the caller's transaction; throws DbError.
void refreshDerivedValues(QSqlDatabase& db);

// The account a new database opens with, announced by the login window.
inline const QString firstUseUser = QStringLiteral("admin");
inline const QString firstUsePassword = QStringLiteral("admin");

} // namespace data
