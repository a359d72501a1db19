#include "data/database.h"

#include "data/errors.h"
#include "data/passwords.h"
#include "data/sortkey.h"
#include "data/statement.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>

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

// Whether the journal beside the file holds a write to take back. The engine plays a
// journal back only when its first byte is set: one that is empty, or whose header was
// zeroed as its write ended (a kill at that moment leaves it so), holds nothing. One that
// cannot be read is taken as holding a write.
bool hotJournal(const QString& path)
{
    QFile journal(path + QStringLiteral("-journal"));
    if (!journal.exists())
        return false;
    if (!journal.open(QIODevice::ReadOnly))
        return true;
    if (journal.size() == 0)
        return false;
    char first = 0;
    return !journal.getChar(&first) || first != 0;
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

} // namespace

void refreshDerivedValues(QSqlDatabase& db)
{
    QSqlQuery q(db);
    const QString rules = thaiCollatorVersion();
    runStatement(q, QStringLiteral("select version from sort_key_rules"));
    const bool sameRules = q.next() && q.value(0).toString() == rules;
    q.finish();
    for (const SortedName& n : sortedNames()) {
        QString select = QStringLiteral("select rowid, %1 from %2").arg(n.name, n.table);
        if (sameRules)
            select += QStringLiteral(" where %1 is null").arg(n.key);
        runStatement(q, select);
        QList<QPair<qint64, QString>> rows;
        while (q.next())
            rows.append({q.value(0).toLongLong(), q.value(1).toString()});
        q.finish();
        const QString update =
            QStringLiteral("update %1 set %2 = ? where rowid = ?").arg(n.table, n.key);
        for (const auto& [rowid, name] : rows)
            runStatement(q, update, {thaiSortKey(name), rowid});
    }
    if (!sameRules) {
        runStatement(q, QStringLiteral("delete from sort_key_rules"));
        runStatement(q, QStringLiteral("insert into sort_key_rules(version) values(?)"), {rules});
    }

    runStatement(q, QStringLiteral("select rowid, u_pass from user_login"));
    QList<QPair<qint64, QString>> plain;
    while (q.next()) {
        const QString stored = q.value(1).toString();
        if (!isPasswordHash(stored))
            plain.append({q.value(0).toLongLong(), stored});
    }
    q.finish();
    for (const auto& [rowid, password] : plain)
        runStatement(q, QStringLiteral("update user_login set u_pass = ? where rowid = ?"),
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
    // A page cache that holds the pages a list, its count and a search use again and again
    // (the engine's default of 2 MB reads them from the system over and over in a file of
    // twenty years).
    sqlite3_exec(h, "pragma cache_size = -32768", nullptr, nullptr, nullptr);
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
                    runStatement(q, s);
                refreshDerivedValues(db);
                runStatement(q, QStringLiteral("commit"));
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

namespace {

// What databaseFileProblem() says, with the version of the file when it is fit.
QString fileProblem(const QString& path, bool fullCheck, const QString& shownAs, int* version)
{
    static QAtomicInt counter;
    const QString shown = shownAs.isEmpty() ? path : shownAs;
    if (!hasSqliteHeader(path))
        return notOursText(shown);
    QString problem;
    const QString name = QStringLiteral("tavu-check-%1").arg(counter.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (fullCheck) {
            // The file is judged alone, as it is about to be moved into place: told that it
            // is immutable, the engine neither reads nor creates anything beside it (a file
            // switched to write-ahead logging would otherwise leave its log and index
            // behind).
            QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
            uri.setQuery(QStringLiteral("immutable=1"));
            db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        } else {
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        }
        bool ok = db.open();
        int appId = 0;
        QString engineError;
        if (ok)
            appId = pragmaInt(db, "application_id", &ok, &engineError);
        if (ok)
            *version = pragmaInt(db, "user_version", &ok, &engineError);
        if (!ok && !engineError.isEmpty()) // a header of SQLite's, but the file is cut or broken
            problem = damagedText(shown, engineError);
        else if (!ok)
            problem = db.lastError().text().isEmpty() ? notOursText(shown) : db.lastError().text();
        else if (appId != applicationId)
            problem = notOursText(shown);
        else if (*version > schemaVersion)
            problem = QStringLiteral("แฟ้ม %1 สร้างจากโปรแกรมรุ่นที่ใหม่กว่า").arg(native(shown));
        else if (fullCheck && *version < 1) // every file the program wrote has a version
            problem = notOursText(shown);
        else if (!wholeFile(path))
            problem = damagedText(shown, QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)));
        else {
            // The engine reads the schema pages only now; a damaged file fails here.
            QSqlQuery probe(db);
            if (!probe.exec(QStringLiteral("select count(*) from sqlite_schema")) || !probe.next())
                problem = damagedText(shown, probe.lastError().databaseText());
            else if (fullCheck) {
                probe.finish();
                if (!probe.exec(QStringLiteral("pragma integrity_check(1)")) || !probe.next())
                    problem = damagedText(shown, probe.lastError().databaseText());
                else if (probe.value(0).toString() != QLatin1String("ok"))
                    problem = damagedText(shown, probe.value(0).toString());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

// A program that ended in the middle of a write (a power cut, a kill) leaves the journal
// of that write beside the file. The engine takes the write back at the next opening that
// may write, and until then a read-only look at the file fails; so a journal left
// behind is played back first, as any SQLite tool would do on opening the file.
void takeBackInterruptedWrite(const QString& path)
{
    if (!hotJournal(path) || !hasSqliteHeader(path) || !writable(path))
        return;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK)
        sqlite3_exec(h, "select count(*) from sqlite_schema", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

} // namespace

QString databaseFileProblem(const QString& path, bool fullCheck, const QString& shownAs)
{
    int version = 0;
    return fileProblem(path, fullCheck, shownAs, &version);
}

QString takeBackUnfinishedWrite(const QString& path, const QString& shownAs)
{
    const QString journal = path + QStringLiteral("-journal");
    const QString shown = (shownAs.isEmpty() ? path : shownAs) + QStringLiteral("-journal");
    QString engineError;
    if (hotJournal(path)) {
        // Opened to write, the engine plays the journal back before it reads anything.
        sqlite3* h = nullptr;
        int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE,
                                 nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(h, "select count(*) from sqlite_schema", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            engineError = QString::fromUtf8(h ? sqlite3_errmsg(h) : sqlite3_errstr(rc));
        sqlite3_close(h);
    }
    if (hotJournal(path)) {
        QString refusal = QStringLiteral("แฟ้ม %1 มีการบันทึกข้อมูลที่ยังไม่เสร็จค้างอยู่ "
                                         "ซึ่งโปรแกรมไม่สามารถยกเลิกได้ จึงไม่สามารถใช้แฟ้มนี้ได้ "
                                         "กรุณาใช้แฟ้มสำรองชุดอื่น")
                              .arg(native(shown));
        if (!engineError.isEmpty())
            refusal += QStringLiteral(" (%1)").arg(engineError);
        return refusal;
    }
    QFile::remove(journal);
    return {};
}

bool Database::openChecked(const QString& path)
{
    takeBackInterruptedWrite(path);
    // Look at the file read-only first: a file that is refused is not written at all.
    int version = 0;
    m_error = fileProblem(path, false, path, &version);
    if (!m_error.isEmpty())
        return false;
    if (!writable(path)) {
        m_error = readOnlyText(path, false);
        return false;
    }

    // Opened again after close(), the connection is the same one every holder of it has.
    QSqlDatabase db = QSqlDatabase::contains(m_name)
                          ? QSqlDatabase::database(m_name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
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
        runStatement(q, QStringLiteral("begin immediate"));
        for (int v = version; v < schemaVersion; ++v) {
            for (const QString& s : upgradeStatements(v))
                runStatement(q, s);
        }
        if (version < schemaVersion)
            runStatement(q, QStringLiteral("pragma user_version=%1").arg(schemaVersion));
        refreshDerivedValues(db);
        runStatement(q, QStringLiteral("commit"));
    } catch (const DbError& e) {
        QSqlQuery(db).exec(QStringLiteral("rollback"));
        m_error = e.text;
        db.close();
        return false;
    }
    return true;
}

bool Database::close()
{
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return true;
    if (isServer()) {
        m_error = serverCopyText();
        return false;
    }
    if (sqlite3* h = handleOf(db); h && !sqlite3_get_autocommit(h)) {
        m_error = QStringLiteral("ฐานข้อมูลกำลังบันทึกรายการอยู่ กรุณาลองใหม่อีกครั้ง");
        return false;
    }
    db.close();
    // With no transaction open the engine removes its journal; one left behind holding a
    // write can be taken back only by an opening. One that holds nothing (an earlier run
    // was killed as its write ended) is removed: the engine passes over it, and it must
    // not lie beside a file put in this one's place.
    const QString journal = m_path + QStringLiteral("-journal");
    if (hotJournal(m_path)) {
        const QString left = QStringLiteral("แฟ้ม %1 ยังค้างอยู่").arg(native(journal));
        reopen();
        m_error = left;
        return false;
    }
    QFile::remove(journal);
    return true;
}

bool Database::reopen()
{
    m_error.clear();
    if (isServer()) {
        m_error = serverCopyText();
        return false;
    }
    return openChecked(m_path);
}

DatabaseCopy::DatabaseCopy(QSqlDatabase source, QString target)
    : m_source(std::move(source)), m_target(std::move(target))
{
}

DatabaseCopy::~DatabaseCopy() { finish(); }

void DatabaseCopy::finish()
{
    if (m_backup)
        sqlite3_backup_finish(m_backup);
    m_backup = nullptr;
    if (m_copy)
        sqlite3_close(m_copy);
    m_copy = nullptr;
}

DatabaseCopy::Step DatabaseCopy::fail(const QString& reason)
{
    m_error = QStringLiteral("%1: %2").arg(native(m_target), reason);
    finish();
    return Step::Failed;
}

DatabaseCopy::Step DatabaseCopy::step(int pages)
{
    if (m_done)
        return Step::Done;
    if (!m_backup) {
        if (!m_error.isEmpty())
            return Step::Failed;
        sqlite3* source = handleOf(m_source);
        if (!source || !m_source.isOpen())
            return fail(QStringLiteral("ฐานข้อมูลไม่ได้เปิดอยู่"));
        // A copy taken inside a transaction would hold its writes before they are kept.
        if (!sqlite3_get_autocommit(source))
            return fail(QStringLiteral("ฐานข้อมูลกำลังบันทึกรายการอยู่ กรุณาลองใหม่อีกครั้ง"));
        const QByteArray file = m_target.toUtf8();
        const int rc = sqlite3_open_v2(file.constData(), &m_copy,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK)
            return fail(m_copy ? QString::fromUtf8(sqlite3_errmsg(m_copy))
                               : QString::fromUtf8(sqlite3_errstr(rc)));
        m_backup = sqlite3_backup_init(m_copy, "main", source, "main");
        if (!m_backup)
            return fail(QString::fromUtf8(sqlite3_errmsg(m_copy)));
    }
    const int rc = sqlite3_backup_step(m_backup, pages);
    m_total = sqlite3_backup_pagecount(m_backup);
    m_remaining = sqlite3_backup_remaining(m_backup);
    if (rc == SQLITE_OK)
        return Step::More;
    if (rc != SQLITE_DONE)
        return fail(QString::fromUtf8(sqlite3_errstr(rc)));
    // The last step committed the copy (synced to the disk); closing ends it.
    const int finished = sqlite3_backup_finish(m_backup);
    m_backup = nullptr;
    if (finished != SQLITE_OK)
        return fail(QString::fromUtf8(sqlite3_errmsg(m_copy)));
    const int closed = sqlite3_close(m_copy);
    m_copy = nullptr;
    if (closed != SQLITE_OK)
        return fail(QString::fromUtf8(sqlite3_errstr(closed)));
    m_done = true;
    return Step::Done;
}

} // namespace data
