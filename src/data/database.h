#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class QLockFile;
struct sqlite3;
struct sqlite3_backup;

namespace data {

// Marks a database file as one of this program's (PRAGMA application_id, "TAVU").
constexpr int applicationId = 0x54415655;
// PRAGMA user_version of the schema this build writes.
// 1: names ordered by a collation of the program's; 2: by stored sort keys, passwords hashed;
// 3: the office's name and address for the heads of printed reports.
// 4: indexes of group and sort key, the trigram index of material names.
// loanFollowUpVersion: loans' due dates, damaged returns, the office's loan and repair terms.
constexpr int loanFollowUpVersion = 5;
// assetRegisterVersion: the asset register (asset codes, useful lives, acquisition of items,
// its settings).
constexpr int assetRegisterVersion = 6;
constexpr int schemaVersion = 6;
// What a loan line returned damaged is called, as the borrow statuses name it.
inline const QString damagedReturnStatusName = QStringLiteral("คืนแล้ว (ชำรุด)");

// Where the office's database lives: $XDG_DATA_HOME/tavu/data/tavu2004.mdb
// (~/.local/share/... when unset); C:\tavu\data\tavu2004.mdb on Windows.
QString defaultDatabasePath();

struct ServerAddress;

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
    // Opens the registers kept on a PostgreSQL server, named by an address
    // postgresql://user@host[:port]/database. An empty database is given the tables and
    // the seed rows; one that holds other tables is refused, one of an older schema
    // upgraded. False with the reason, in Thai, in error().
    bool openServer(const QString& address, const QString& password);
    // Whether the registers are on a server (shared by several programs at once).
    bool isServer() const { return !m_address.isEmpty(); }
    const QString& address() const { return m_address; }
    // On a server: whether the connection to it is lost (the server stopped or went out of
    // reach), so that every statement fails until it is opened again. Told from what the
    // connection has seen, without a statement: a server that stopped while the program
    // stood idle has closed its end, which shows here before anything is asked of it.
    bool connectionLost() const;
    // Opens the lost connection to the server again, with the same address and password,
    // the checks of an opening and the session it had (the stager); every holder of
    // connection() works on it again. False with the reason, in Thai, in error(); the
    // connection then stays lost.
    bool reconnect();
    // What the user reads when the server cannot be reached: the address, what to do, and
    // the engine's text for the administrator (the connection's own when engineText is
    // empty).
    QString lostText(const QString& engineText) const;
    // Closes the connection, keeping the lock, so that the file can be copied or replaced.
    // False with the reason in error() while a transaction is open; the file is then left
    // open, as it is when closing leaves a journal behind (the file is opened again).
    bool close();
    // Opens the file of open() again on the same connection, with every check and upgrade
    // of an opening; every holder of connection() works on it again.
    bool reopen();
    bool isOpen() const { return connection().isOpen(); }
    QSqlDatabase connection() const;
    const QString& error() const { return m_error; }
    const QString& path() const { return m_path; }

private:
    bool lock(const QString& path);
    bool create(const QString& path);
    bool openChecked(const QString& path);
    bool configure(QSqlDatabase& db);

    bool prepareServer(QSqlDatabase& db, const ServerAddress& address);

    std::unique_ptr<QLockFile> m_lock;
    QString m_address;
    QString m_name;
    QString m_path;
    QString m_error;
};

// Why the file cannot be taken as a database of this program, or "" when it can: not an
// SQLite file, another program's, of a version this program cannot open, cut short or
// damaged. A full check also runs SQLite's integrity check over the whole file. The file
// is only read; the messages name it as shownAs (its path when empty).
// Why the registers on a server are not copied or replaced by this program: the server's
// own tools do that, by its administrator.
QString serverCopyText();

// The message of a server at address that cannot be reached, with the engine's text after
// it (left out when empty).
QString serverLostText(const QString& address, const QString& engineText);

// The environment variable that gives the server's password to a start nobody attends
// (the program's or the copy tool's); when it is set, even empty, no password is asked.
inline const char* const serverPasswordVariable = "TAVU_SERVER_PASSWORD";

// The parts of a server address postgresql://user@host[:port]/database; valid() is false
// when the address is not of that form.
struct ServerAddress {
    QString user;
    QString host;
    int port = 5432;
    QString database;
    bool valid() const { return !user.isEmpty() && !host.isEmpty() && !database.isEmpty(); }
    static ServerAddress parse(const QString& address);
};

QString databaseFileProblem(const QString& path, bool fullCheck = false,
                            const QString& shownAs = {});

// Takes back the write a program left unfinished in a copy of a database that the caller
// owns, its journal beside it under the engine's name for it (path + "-journal"), as the
// engine does when it opens the file: the copy then holds the database as it stood at its
// last commit, and no journal is left. "" when no unfinished write is left, why not (in
// Thai, naming the journal as shownAs's) otherwise.
QString takeBackUnfinishedWrite(const QString& path, const QString& shownAs = {});

// A copy of an open database, written page by page into a new file while the program goes
// on using the connection: what the copy holds is the database as it stands when the
// last step ends. Made only while no transaction is open. A copy that did not finish
// leaves an unfinished file, which the caller removes.
class DatabaseCopy {
public:
    enum class Step { More, Done, Failed };

    DatabaseCopy(QSqlDatabase source, QString target);
    ~DatabaseCopy();
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    // Copies up to pages more pages; the first step creates the file. On Failed the reason
    // is in error().
    Step step(int pages);
    qint64 pagesDone() const { return m_total - m_remaining; }
    qint64 pagesTotal() const { return m_total; }
    const QString& error() const { return m_error; }

private:
    Step fail(const QString& reason);
    void finish();

    QSqlDatabase m_source;
    QString m_target;
    sqlite3* m_copy = nullptr;
    sqlite3_backup* m_backup = nullptr;
    qint64 m_total = 0;
    qint64 m_remaining = 0;
    bool m_done = false;
    QString m_error;
};

// The statements that build an empty database of a version (the current one by default).
// Of version 1 they give the tables and ordinary indexes only.
QStringList schemaStatements(int version = schemaVersion);
QStringList seedStatements();
// The statements that build the same tables on an empty PostgreSQL database.
QStringList serverSchemaStatements();
// The statements that take a file from fromVersion to the next version.
QStringList upgradeStatements(int fromVersion);
// The statements that take the tables on a server from fromVersion to the next version.
QStringList serverUpgradeStatements(int fromVersion);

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
