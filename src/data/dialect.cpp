#include "data/dialect.h"

#include "data/errors.h"
#include "data/values.h"

#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

namespace data {

namespace {
const QString serverDriver = QStringLiteral("QPSQL");
} // namespace

const Dialect& Dialect::of(const QSqlDatabase& db)
{
    static const Dialect file(false);
    static const Dialect server(true);
    return db.driverName() == serverDriver ? server : file;
}

QString Dialect::lockRows() const { return m_shared ? QStringLiteral("\nfor update") : QString(); }

QString Dialect::daysSince(const QString& column) const
{
    if (m_shared)
        return QStringLiteral("(cast(? as date) - cast(%1 as date))").arg(column);
    return QStringLiteral("cast(julianday(?) - julianday(%1) as integer)").arg(column);
}

QString Dialect::ownLines(const QString& table) const
{
    if (!m_shared)
        return {};
    const QString column =
        table.isEmpty() ? QStringLiteral("staged_by") : table + QStringLiteral(".staged_by");
    // A line no program staged (written by another tool, or copied from a file) is
    // everyone's, so that it can still be saved or removed.
    return QStringLiteral(" and (%1 = current_setting('tavu.stager', true) or %1 is null)")
        .arg(column);
}

std::pair<QString, QVariantList> Dialect::nameHolds(const QString& key) const
{
    // The file looks the key up in its trigram index of names, which finds every name
    // that holds it (and, folding letter case more widely, maybe a few more); the same
    // LIKE as for a shorter key then decides, so both find the same items. The server's
    // trigram index serves a LIKE of the lower-cased name itself.
    if (m_shared)
        return {QStringLiteral("lower(invname::text) like lower(?) escape '\\'"),
                {likeContaining(key)}};
    return {QStringLiteral("count in (select rowid from inv_name_search "
                           "where inv_name_search match ?)\n"
                           "and invname LIKE ? ESCAPE '\\'"),
            {ftsPhrase(key), likeContaining(key)}};
}

qint64 Dialect::lastInsertId(const QSqlDatabase& db, qint64 driverId) const
{
    if (!m_shared)
        return driverId;
    // Every table of the server numbers its rows by a sequence of its own (its count,
    // or its rowid), and an insert draws from only that one.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select lastval()")) || !q.next())
        throw DbError{q.lastError().text()};
    return q.value(0).toLongLong();
}

namespace {
// This computer and user, as a staged line carries it.
QString stagerName(const QString& user)
{
    return QStringLiteral("%1/%2").arg(QSysInfo::machineHostName(), user);
}

// The user each connection names as its stager, by the connection's name, for a
// connection opened again: the server forgets a session's settings with its connection.
QHash<QString, QString> stagerUsers;
QMutex stagerUsersLock;

} // namespace

void setStager(const QSqlDatabase& db, const QString& user)
{
    if (!Dialect::of(db).shared())
        return;
    {
        const QMutexLocker locked(&stagerUsersLock);
        stagerUsers.insert(db.connectionName(), user);
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select set_config('tavu.stager', ?, false)"));
    q.addBindValue(stagerName(user));
    if (!q.exec())
        throw DbError{q.lastError().text()};
}

void restoreStager(const QSqlDatabase& db)
{
    QString user;
    {
        const QMutexLocker locked(&stagerUsersLock);
        const auto named = stagerUsers.constFind(db.connectionName());
        if (named == stagerUsers.constEnd())
            return;
        user = named.value();
    }
    setStager(db, user);
}

} // namespace data
