#include "data/database.h"

#include "data/errors.h"
#include "data/passwords.h"
#include "data/sortkey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <sqlite3.h>

namespace data {

QString defaultDatabasePath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:/tavu/data/tavu2004.mdb");
#else
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/tavu/data/tavu2004.mdb");
#endif
}

namespace {

sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

bool hasSqliteHeader(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

int pragmaInt(QSqlDatabase& db, const char* pragma, bool* ok, QString* error)
{
    QSqlQuery q(db);
    *ok = q.exec(QStringLiteral("pragma %1").arg(QLatin1String(pragma))) && q.next();
    if (!*ok)
        *error = q.lastError().databaseText();
    return *ok ? q.value(0).toInt() : 0;
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QString notOursText(const QString& path)
{
    return QStringLiteral("แฟ้ม %1 ไม่ใช่ฐานข้อมูลของโปรแกรมนี้").arg(native(path));
}

QString damagedText(const QString& path, const QString& engineError)
{
    return QStringLiteral("แฟ้มฐานข้อมูล %1 เสียหาย ไม่สามารถใช้งานได้ (%2)")
        .arg(native(path), engineError);
}

// Write permission as the file's mode gives it, so that a file or folder made read-only
// is refused even for an administrator, whom the system would let write anyway.
bool writable(const QString& path)
{
    const QFileInfo info(path);
    const auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

QString readOnlyText(const QString& path, bool folder)
{
    if (folder)
        return QStringLiteral("โฟลเดอร์ %1 เปิดให้อ่านได้อย่างเดียว "
                              "โปรแกรมไม่สามารถบันทึกข้อมูลลงในโฟลเดอร์นี้ได้")
            .arg(native(path));
    return QStringLiteral("แฟ้มฐานข้อมูล %1 เปิดให้อ่านได้อย่างเดียว "
                          "โปรแกรมไม่สามารถบันทึกข้อมูลลงแฟ้มนี้ได้")
        .arg(native(path));
}

// Whether the file is as long as its header says. A cut copy of a database keeps a
// valid header and fails only at the first page it lacks.
bool wholeFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray h = f.read(100);
    if (h.size() < 100)
        return false;
    auto be32 = [&h](int at) {
        return quint32(quint8(h[at])) << 24 | quint32(quint8(h[at + 1])) << 16 |
               quint32(quint8(h[at + 2])) << 8 | quint32(quint8(h[at + 3]));
    };
    const quint32 rawPageSize = quint32(quint8(h[16])) << 8 | quint8(h[17]);
    const qint64 pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    const quint32 pages = be32(28);
    // The page count holds only when written by an engine that keeps it (3.7.0 and later).
    if (pages == 0 || be32(92) != be32(24))
        return true;
    return f.size() >= pageSize * qint64(pages);
}

void run(QSqlQuery& q, const QString& sql, const QVariantList& values = {})
{
    if (!q.prepare(sql))
        throw DbError{q.lastError().text()};
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec())
        throw DbError{q.lastError().text()};
}

} // namespace

void refreshDerivedValues(QSqlDatabase& db)
{
    QSqlQuery q(db);
    const QString rules = thaiCollatorVersion();
    run(q, QStringLiteral("select version from sort_key_rules"));
    const bool sameRules = q.next() && q.value(0).toString() == rules;
    q.finish();
    for (const SortedName& n : sortedNames()) {
        QString select = QStringLiteral("select rowid, %1 from %2").arg(n.name, n.table);
        if (sameRules)
            select += QStringLiteral(" where %1 is null").arg(n.key);
        run(q, select);
        QList<QPair<qint64, QString>> rows;
        while (q.next())
            rows.append({q.value(0).toLongLong(), q.value(1).toString()});
        q.finish();
        const QString update =
            QStringLiteral("update %1 set %2 = ? where rowid = ?").arg(n.table, n.key);
        for (const auto& [rowid, name] : rows)
            run(q, update, {thaiSortKey(name), rowid});
    }
    if (!sameRules) {
        run(q, QStringLiteral("delete from sort_key_rules"));
        run(q, QStringLiteral("insert into sort_key_rules(version) values(?)"), {rules});
    }

    run(q, QStringLiteral("select rowid, u_pass from user_login"));
    QList<QPair<qint64, QString>> plain;
    while (q.next()) {
        const QString stored = q.value(1).toString();
        if (!isPasswordHash(stored))
            plain.append({q.value(0).toLongLong(), stored});
    }
    q.finish();
    for (const auto& [rowid, password] : plain)
        run(q, QStringLiteral("update user_login set u_pass = ? where rowid = ?"),
            {hashPassword(password), rowid});
}

Database::Database(QString connectionName) : m_name(std::move(connectionName)) {}

Database::~Database()
{
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
}

QSqlDatabase Database::connection() const { return QSqlDatabase::database(m_name, false); }

bool Database::configure(QSqlDatabase& db)
{
    sqlite3* h = handleOf(db);
    if (!h) {
        m_error = QStringLiteral("no SQLite handle");
        return false;
    }
    // An unknown double-quoted word must fail, not turn into a string.
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    return true;
}

bool Database::open(const QString& path)
{
    m_path = path;
    m_error.clear();
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        m_error = QStringLiteral("ไม่สามารถสร้างโฟลเดอร์ %1").arg(native(info.absolutePath()));
        return false;
    }
    if (!lock(path))
        return false;
    bool ok = QFileInfo::exists(path) ? openChecked(path) : create(path) && openChecked(path);
    if (!ok)
        m_lock.reset();
    return ok;
}

bool Database::lock(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!writable(folder)) {
        m_error = readOnlyText(folder, true);
        return false;
    }
    m_lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // Held for the whole run, however long: only a lock whose program has gone is stale.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError)
        m_error = QStringLiteral("แฟ้มฐานข้อมูล %1 กำลังถูกใช้งานโดยโปรแกรมนี้อีกชุดหนึ่ง "
                                 "กรุณาปิดโปรแกรมชุดนั้นก่อน")
                      .arg(native(path));
    else
        m_error = readOnlyText(folder, true);
    m_lock.reset();
    return false;
}

bool Database::create(const QString& path)
{
    // Built beside the target and moved into place whole, so a failed start never
    // leaves a half-made database under the office's file name.
    const QString building = path + QStringLiteral(".new");
    QFile::remove(building);
    const QString name = m_name + QStringLiteral("-create");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(building);
        ok = db.open() && configure(db);
        if (!ok && m_error.isEmpty())
            m_error = db.lastError().text();
        if (ok) {
            QSqlQuery q(db);
            QStringList all{QStringLiteral("pragma journal_mode=delete"), QStringLiteral("begin")};
            all << schemaStatements() << seedStatements()
                << QStringLiteral("pragma application_id=%1").arg(applicationId)
                << QStringLiteral("pragma user_version=%1").arg(schemaVersion);
            try {
                for (const QString& s : all)
                    run(q, s);
                refreshDerivedValues(db);
                run(q, QStringLiteral("commit"));
            } catch (const DbError& e) {
                m_error = e.text;
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (ok && !QFile::rename(building, path)) {
        m_error = QStringLiteral("ไม่สามารถสร้างแฟ้ม %1").arg(QDir::toNativeSeparators(path));
        ok = false;
    }
    if (!ok)
        QFile::remove(building);
    return ok;
}

bool Database::openChecked(const QString& path)
{
    if (!hasSqliteHeader(path)) {
        m_error = notOursText(path);
        return false;
    }
    // Look at the file read-only first: a file that is refused is not written at all.
    int version = 0;
    {
        const QString name = m_name + QStringLiteral("-check");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            bool ok = db.open();
            int appId = 0;
            QString engineError;
            if (ok)
                appId = pragmaInt(db, "application_id", &ok, &engineError);
            if (ok)
                version = pragmaInt(db, "user_version", &ok, &engineError);
            if (!ok &&
                !engineError.isEmpty()) // a header of SQLite's, but the file is cut or broken
                m_error = damagedText(path, engineError);
            else if (!ok)
                m_error =
                    db.lastError().text().isEmpty() ? notOursText(path) : db.lastError().text();
            else if (appId != applicationId)
                m_error = notOursText(path);
            else if (version > schemaVersion)
                m_error = QStringLiteral("แฟ้ม %1 สร้างจากโปรแกรมรุ่นที่ใหม่กว่า").arg(native(path));
            else if (!wholeFile(path))
                m_error = damagedText(path, QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)));
            else {
                // The engine reads the schema pages only now; a damaged file fails here.
                QSqlQuery probe(db);
                if (!probe.exec(QStringLiteral("select count(*) from sqlite_schema")) ||
                    !probe.next())
                    m_error = damagedText(path, probe.lastError().databaseText());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (!m_error.isEmpty())
            return false;
    }
    if (!writable(path)) {
        m_error = readOnlyText(path, false);
        return false;
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    if (!configure(db))
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("pragma journal_mode=delete"))) {
        m_error = q.lastError().text();
        return false;
    }
    // An older file is upgraded in place, and names without keys or passwords in plain
    // text are mended, all in one transaction: a failure leaves the file as it was.
    try {
        run(q, QStringLiteral("begin immediate"));
        for (int v = version; v < schemaVersion; ++v) {
            for (const QString& s : upgradeStatements(v))
                run(q, s);
        }
        if (version < schemaVersion)
            run(q, QStringLiteral("pragma user_version=%1").arg(schemaVersion));
        refreshDerivedValues(db);
        run(q, QStringLiteral("commit"));
    } catch (const DbError& e) {
        QSqlQuery(db).exec(QStringLiteral("rollback"));
        m_error = e.text;
        db.close();
        return false;
    }
    return true;
}

} // namespace data
