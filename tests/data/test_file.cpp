// The database file as the office and its other tools see it: plain SQLite tools on it,
// an older file upgraded, one program per file, read-only and damaged files, passwords.

#include "data/database.h"
#include "data/passwords.h"
#include "data/sortkey.h"
#include "data/values.h"
#include "fixture.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A connection as the sqlite3 shell or any SQLite browser makes it: no collation,
// function or module of the program's, and no waiting for a lock.
class PlainSqlite {
public:
    explicit PlainSqlite(const QString& path, int flags = SQLITE_OPEN_READWRITE)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        sqlite3_busy_timeout(m_db, 0);
    }
    ~PlainSqlite() { sqlite3_close(m_db); }
    PlainSqlite(const PlainSqlite&) = delete;
    PlainSqlite& operator=(const PlainSqlite&) = delete;

    sqlite3* handle() const { return m_db; }

    // Runs the statements; "" when they ran, the engine's message otherwise.
    QString exec(const QString& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK)
            return {};
        const QString text = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        return text.isEmpty() ? QStringLiteral("failed") : text;
    }

    // The first column of every row, as text; the error as the only row on failure.
    QStringList column(const QString& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            return {QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(m_db))};
        QStringList out;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (rc != SQLITE_DONE)
            out = QStringList{QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(m_db))};
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* m_db = nullptr;
};

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList thaiOrdered(QStringList names)
{
    QCollator c(QLocale(QLocale::Thai, QLocale::Thailand));
    std::sort(names.begin(), names.end(),
              [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    return names;
}

const QStringList groupNames{"ไข่", "ขา", "เกลือ", "กา", "แก้ว", "โคม", "ค้อน", "ฉลาก"};

// Makes a file as the first version of the program wrote it: names in an index of the
// program's own collation THAI, passwords in plain text.
void writeVersion1(const QString& path, const QStringList& extra = {})
{
    PlainSqlite db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_create_collation(db.handle(), "THAI", SQLITE_UTF8, nullptr,
                             [](void*, int n1, const void* a, int n2, const void* b) {
                                 const int c = memcmp(a, b, size_t(qMin(n1, n2)));
                                 return c != 0 ? c : n1 - n2;
                             });
    QStringList all{"pragma journal_mode=delete", "begin"};
    all << data::schemaStatements(1);
    for (const data::SortedName& n : data::sortedNames())
        all << QStringLiteral("create index %1 on %2 (%3 collate THAI)")
                   .arg(data::firstVersionNameIndex(n.table, n.name), n.table, n.name);
    all << data::seedStatements() << extra;
    for (const QString& g : groupNames)
        all << QStringLiteral("insert into invgroup(invgroupname) values('%1')").arg(g);
    all << "insert into user_login(empid,userid,u_pass,u_type_id) values('0001','clerk','Pw-1',2)"
        << QStringLiteral("pragma application_id=%1").arg(data::applicationId)
        << "pragma user_version=1"
        << "commit";
    for (const QString& s : all) {
        const QString error = db.exec(s);
        QVERIFY2(error.isEmpty(), qPrintable(s + ": " + error));
    }
}

QStringList groupsInKeyOrder(data::Database& db)
{
    QSqlQuery q(db.connection());
    q.exec("select invgroupname from invgroup order by invgroupname_key");
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// A new file as the program makes it, closed again.
bool makeFile(const QString& path)
{
    data::Database db("made");
    if (db.open(path))
        return true;
    qWarning("%s", qPrintable(db.error()));
    return false;
}

QString programPath() { return QStringLiteral(TAVU_PROGRAM); }

} // namespace

class TestFile : public QObject {
    Q_OBJECT
private slots:
    void plainToolsUseTheFile();
    void version1FileUpgradedInPlace();
    void failedUpgradeLeavesTheFileAsItWas();
    void upgradedFileLogsInAsBefore();
    void keysOfOtherRulesMadeAgain();
    void oneProgramPerFile();
    void readOnlyRefusedUntouched_data();
    void readOnlyRefusedUntouched();
    void damagedFileCalledDamaged();
    void interruptedWriteTakenBack();
    void journalLeftAtClose_data();
    void journalLeftAtClose();
    void passwordHashes();
    void version2FileGetsNameSearch();
    void olderFileKeepsEveryRow_data();
    void olderFileKeepsEveryRow();
    void shellWorksWithNameSearch();
};

// integrity_check, count, VACUUM and inserts run in a plain connection; a group another
// tool inserted (with no sort key) is listed in Thai order once the program opens the file.
void TestFile::plainToolsUseTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    QVERIFY(makeFile(path));
    {
        PlainSqlite plain(path);
        QCOMPARE(plain.column("pragma integrity_check"), QStringList{"ok"});
        QCOMPARE(plain.column("select count(*) from inv"), QStringList{"0"});
        QCOMPARE(plain.column("select count(*) from user_login"), QStringList{"1"});
        for (const QString& g : groupNames)
            QCOMPARE(plain.exec(
                         QStringLiteral("insert into invgroup(invgroupname) values('%1')").arg(g)),
                     QString());
        QCOMPARE(plain.exec("update company set compname = 'x'; delete from invgroup where 0"),
                 QString());
        QCOMPARE(plain.exec("vacuum"), QString());
        QCOMPARE(plain.column("pragma integrity_check"), QStringList{"ok"});
    }
    data::Database db("reopened");
    QVERIFY2(db.open(path), qPrintable(db.error()));
    QCOMPARE(groupsInKeyOrder(db), thaiOrdered(groupNames));
    QCOMPARE(groupsInKeyOrder(db).first(), QString("กา"));
    QCOMPARE(groupsInKeyOrder(db).at(1), QString("เกลือ"));
}

void TestFile::version1FileUpgradedInPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    writeVersion1(path);
    {
        PlainSqlite plain(path); // the fault of the first version: other tools fail
        QVERIFY(plain.column("pragma integrity_check").join("").contains("THAI"));
    }
    {
        data::Database db("upgraded");
        QVERIFY2(db.open(path), qPrintable(db.error()));
        QSqlQuery q(db.connection());
        QVERIFY(q.exec("pragma user_version") && q.next());
        QCOMPARE(q.value(0).toInt(), data::schemaVersion);
        QCOMPARE(groupsInKeyOrder(db), thaiOrdered(groupNames));
        QVERIFY(q.exec("select count(*) from invgroup") && q.next());
        QCOMPARE(q.value(0).toInt(), groupNames.size());
        // every password is a hash now, and the same logins still work
        QVERIFY(q.exec("select userid, u_pass from user_login order by userid"));
        QStringList users;
        while (q.next()) {
            users << q.value(0).toString();
            QVERIFY(data::isPasswordHash(q.value(1).toString()));
            const QString password = q.value(0).toString() == "admin" ? "admin" : "Pw-1";
            QVERIFY(data::passwordMatches(q.value(1).toString(), password));
            QVERIFY(!data::passwordMatches(q.value(1).toString(), password.toUpper()));
        }
        QCOMPARE(users, (QStringList{"admin", "clerk"}));
    }
    PlainSqlite plain(path);
    QCOMPARE(plain.column("pragma integrity_check"), QStringList{"ok"});
    QCOMPARE(plain.column("select count(*) from sqlite_schema where sql like '%collate THAI%'"),
             QStringList{"0"});
    QCOMPARE(plain.exec("insert into invtype(invtypename) values('ใหม่')"), QString());
    QCOMPARE(plain.exec("vacuum"), QString());
}

// The upgrade is one transaction: when a step fails, the file stays at version 1.
void TestFile::failedUpgradeLeavesTheFileAsItWas()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    writeVersion1(path, {"create table sort_key_rules (x)"}); // the upgrade's last step fails
    const QByteArray before = contentOf(path);
    data::Database db("refused");
    QVERIFY(!db.open(path));
    QVERIFY2(db.error().contains("sort_key_rules"), qPrintable(db.error()));
    QCOMPARE(contentOf(path), before);
}

// The accounts of an upgraded file log in with the passwords they had, through the login
// window, and the kind still decides the users' menu.
void TestFile::upgradedFileLogsInAsBefore()
{
    testing::Fixture fx(testing::Fixture::Start::Unopened);
    QVERIFY(QDir().mkpath(QFileInfo(fx.dbPath()).absolutePath()));
    writeVersion1(fx.dbPath());
    QVERIFY(fx.start());
    fx.login("clerk", "pw-1"); // the password compares exactly
    QCOMPARE(fx.msg.takeInfo(), QString("Username หรือ Password ไม่ถูกต้อง"));
    QVERIFY(!fx.main().isEnabled());
    fx.login("CLERK", "Pw-1"); // the user name does not
    QVERIFY(fx.main().isEnabled());
    fx.action("main_frm/user_info_menu")->setVisible(true);      // a hidden item reads disabled
    QVERIFY(!fx.action("main_frm/user_info_menu")->isEnabled()); // kind 2
    TAVU_CHECK_BOXES(fx);
}

// Keys made under other collation rules (an upgrade of ICU) are all made again at the next
// opening; under the same rules only missing ones are.
void TestFile::keysOfOtherRulesMadeAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    QVERIFY(makeFile(path));
    {
        PlainSqlite plain(path);
        QCOMPARE(plain.exec("insert into company(compname, compname_key) values('ข', x'01'), "
                            "('ก', x'02'); update sort_key_rules set version = 'older rules'"),
                 QString());
    }
    {
        data::Database db("renewed");
        QVERIFY2(db.open(path), qPrintable(db.error()));
        QSqlQuery q(db.connection());
        QVERIFY(q.exec("select compname, compname_key from company order by compname_key"));
        QStringList names;
        while (q.next()) {
            names << q.value(0).toString();
            QCOMPARE(q.value(1).toByteArray(), data::thaiSortKey(q.value(0).toString()));
        }
        QCOMPARE(names, (QStringList{"ก", "ข"}));
        QVERIFY(q.exec("select version from sort_key_rules") && q.next());
        QCOMPARE(q.value(0).toString(), data::thaiCollatorVersion());
    }
    PlainSqlite plain(path); // same rules now: a wrong key that is there is left as it is
    QCOMPARE(plain.exec("update company set compname_key = x'00' where compname = 'ข'"), QString());
    data::Database db("kept");
    QVERIFY2(db.open(path), qPrintable(db.error()));
    QSqlQuery q(db.connection());
    QVERIFY(q.exec("select hex(compname_key) from company where compname = 'ข'") && q.next());
    QCOMPARE(q.value(0).toString(), QString("00"));
}

// A second program on a file that a running one holds is refused with the file's path;
// once that program is killed, its lock is stale and taken over. While it sits idle at
// the login, another client writes to the file without waiting.
void TestFile::oneProgramPerFile()
{
    QTemporaryDir home;
    const QString path = home.filePath("tavu/data/tavu2004.mdb");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(programPath(), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path + ".lock") && QFile::exists(path), 20000);
    QTest::qWait(500); // the windows are created and their lists opened

    data::Database second("second");
    QVERIFY(!second.open(path));
    QVERIFY2(second.error().contains(QDir::toNativeSeparators(path)), qPrintable(second.error()));
    QVERIFY2(second.error().contains("กำลังถูกใช้งาน"), qPrintable(second.error()));
    QVERIFY(QFile::exists(path + ".lock")); // the refused one leaves the holder's lock

    {
        PlainSqlite plain(path);
        QCOMPARE(
            plain.exec("begin exclusive; insert into company(compname) values('ภายนอก'); commit"),
            QString());
    }

    program.kill();
    QVERIFY(program.waitForFinished());
    QVERIFY(QFile::exists(path + ".lock")); // a killed program leaves its lock behind
    data::Database after("after");
    QVERIFY2(after.open(path), qPrintable(after.error()));
    QSqlQuery q(after.connection());
    QVERIFY(q.exec("select count(*) from company where compname = 'ภายนอก'") && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

void TestFile::readOnlyRefusedUntouched_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

void TestFile::readOnlyRefusedUntouched()
{
    QFETCH(bool, folder);
    QTemporaryDir dir;
    const QString path = dir.filePath("data/tavu2004.mdb");
    QVERIFY(makeFile(path));
    const QString locked = folder ? dir.filePath("data") : path;
    const auto permissions = QFile::permissions(locked);
    QVERIFY(QFile::setPermissions(
        locked, permissions & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                QFileDevice::WriteGroup | QFileDevice::WriteOther)));
    const QByteArray before = contentOf(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    data::Database db("refused");
    const bool opened = db.open(path);
    const QString error = db.error();
    QFile::setPermissions(locked, permissions);
    QVERIFY(!opened);
    QVERIFY2(error.contains(QDir::toNativeSeparators(locked)), qPrintable(error));
    QVERIFY2(error.contains("อ่านได้อย่างเดียว"), qPrintable(error));
    QCOMPARE(contentOf(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QCOMPARE(QDir(dir.filePath("data")).entryList(QDir::Files), QStringList{"tavu2004.mdb"});
}

// A cut copy of a real database is called damaged, with the engine's own words.
void TestFile::damagedFileCalledDamaged()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    QVERIFY(makeFile(path));
    QFile f(path);
    QVERIFY(f.resize(f.size() / 2));
    const QByteArray before = contentOf(path);
    data::Database db("damaged");
    QVERIFY(!db.open(path));
    QVERIFY2(db.error().contains("เสียหาย"), qPrintable(db.error()));
    QVERIFY2(db.error().contains("malformed"), qPrintable(db.error()));
    QVERIFY2(!db.error().contains("ไม่ใช่ฐานข้อมูลของโปรแกรมนี้"), qPrintable(db.error()));
    QCOMPARE(contentOf(path), before);
}

// A program killed in the middle of a write leaves the file half written with its journal
// beside it; the next start takes the write back and opens the file as it was before.
void TestFile::interruptedWriteTakenBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    QVERIFY(makeFile(path));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // With a cache of a page or two, the write goes to the file before its commit; the
        // process then dies without committing, as a killed program does.
        PlainSqlite writer(path);
        writer.exec("pragma cache_size=2; begin; with recursive n(i) as (select 1 union all "
                    "select i + 1 from n where i < 3000) insert into company(compname) "
                    "select 'บริษัท ' || i from n");
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(QFileInfo(path + "-journal").size() > 0);
    {
        // Until the write is taken back, a look at the file read-only fails.
        PlainSqlite readOnly(path, SQLITE_OPEN_READONLY);
        QVERIFY(readOnly.column("select count(*) from company").first().startsWith("error: "));
    }
    data::Database db("after a kill");
    QVERIFY2(db.open(path), qPrintable(db.error()));
    QSqlQuery q(db.connection());
    QVERIFY(q.exec("select count(*) from company") && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    QVERIFY(q.exec("pragma integrity_check") && q.next());
    QCOMPARE(q.value(0).toString(), QString("ok"));
    QVERIFY(!QFile::exists(path + "-journal"));
}

void TestFile::journalLeftAtClose_data()
{
    QTest::addColumn<QString>("left"); // how the journal beside the file was left
    QTest::addColumn<bool>("holdsWrite");
    QTest::newRow("emptied") << "truncate" << false;
    QTest::newRow("header zeroed") << "persist" << false;
    QTest::newRow("a write killed midway") << "kill" << true;
}

// Closing the file (to copy or replace it) stops only at a journal that holds a write to
// take back: the file is opened again, which takes the write back, and the next closing
// works. A journal that holds nothing is removed.
void TestFile::journalLeftAtClose()
{
    QFETCH(QString, left);
    QFETCH(bool, holdsWrite);
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    const QString journal = path + "-journal";
    data::Database db("closing");
    QVERIFY2(db.open(path), qPrintable(db.error()));
    if (holdsWrite) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            PlainSqlite writer(path);
            writer.exec("pragma cache_size=2; begin; with recursive n(i) as (select 1 union all "
                        "select i + 1 from n where i < 3000) insert into company(compname) "
                        "select 'บริษัท ' || i from n");
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        const QByteArray held = contentOf(journal);
        QVERIFY(!held.isEmpty() && held.front() != '\0');
    } else {
        PlainSqlite other(path);
        QCOMPARE(other.exec(QStringLiteral("pragma journal_mode=%1; insert into company(compname) "
                                           "values('บริษัท ก')")
                                .arg(left)),
                 QString());
    }
    QVERIFY(QFile::exists(journal));

    QCOMPARE(db.close(), !holdsWrite);
    if (holdsWrite) {
        QVERIFY2(db.error().contains("ยังค้างอยู่"), qPrintable(db.error()));
        QVERIFY(db.isOpen());
        QSqlQuery q(db.connection());
        QVERIFY(q.exec("select count(*) from company") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        q.finish();
        QVERIFY2(db.close(), qPrintable(db.error()));
    }
    QVERIFY(!db.isOpen());
    QVERIFY(!QFile::exists(journal));
    QVERIFY2(db.reopen(), qPrintable(db.error()));
}

void TestFile::passwordHashes()
{
    const QString a = data::hashPassword("ลับ-1");
    const QString b = data::hashPassword("ลับ-1");
    QVERIFY(a.startsWith("$argon2id$"));
    QVERIFY(a != b); // salted
    QVERIFY(data::passwordMatches(a, "ลับ-1") && data::passwordMatches(b, "ลับ-1"));
    QVERIFY(!data::passwordMatches(a, "ลับ-2"));
    QVERIFY(!data::passwordMatches(a, ""));
    QVERIFY(data::isPasswordHash(a));
    for (const char* plain : {"admin", "", "$argon2id$", "$argon2i$v=19$m=4096,t=3,p=1$x$y"})
        QVERIFY2(!data::isPasswordHash(plain), plain);
    QVERIFY(!data::passwordMatches("admin", "admin")); // plain text never logs in
}

namespace {
const QStringList materialNames{"ปากกาแดง", "ปากกาน้ำเงิน", "ดินสอ 2B", "ลด 50%", "เครื่องเขียน"};

QStringList matching(PlainSqlite& db, const QString& key)
{
    return db.column(QStringLiteral("select invname from inv where count in (select rowid from "
                                    "inv_name_search where inv_name_search match '%1') "
                                    "order by invname")
                         .arg(data::ftsPhrase(key)));
}

QStringList scanned(PlainSqlite& db, const QString& key)
{
    return db.column(
        QStringLiteral("select invname from inv where invname like '%%1%' order by invname")
            .arg(key));
}
} // namespace

// A file of version 2 gets the indexes of version 3 and the names it holds in the trigram
// index when it is opened, in the same transaction as the rest of the upgrade.
void TestFile::version2FileGetsNameSearch()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    {
        PlainSqlite db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        QStringList all{"pragma journal_mode=delete", "begin"};
        all << data::schemaStatements(2) << data::seedStatements();
        for (const QString& n : materialNames)
            all << QStringLiteral("insert into inv(invid, invname) values('%1', '%2')")
                       .arg(materialNames.indexOf(n))
                       .arg(n);
        all << QStringLiteral("pragma application_id=%1").arg(data::applicationId)
            << "pragma user_version=2"
            << "commit";
        for (const QString& st : all)
            QCOMPARE(db.exec(st), QString());
        QVERIFY(
            db.column("select name from sqlite_schema where name = 'inv_name_search'").isEmpty());
    }
    {
        data::Database db("upgraded");
        QVERIFY2(db.open(path), qPrintable(db.error()));
    }
    PlainSqlite plain(path);
    QCOMPARE(plain.column("pragma user_version"),
             QStringList{QString::number(data::schemaVersion)});
    QCOMPARE(plain.column("select name from sqlite_schema where name = "
                          "'inv_invgroupid_invtypeid_invname_key'"),
             QStringList{"inv_invgroupid_invtypeid_invname_key"});
    QCOMPARE(matching(plain, "ปากกา"), (QStringList{"ปากกาน้ำเงิน", "ปากกาแดง"}));
    QCOMPARE(matching(plain, "50%"), QStringList{"ลด 50%"});
    for (const QString& key : QStringList{"ปากกา", "น้ำเงิน", "เครื่อง", "อ 2B", "ไม่มี"})
        QCOMPARE(matching(plain, key), scanned(plain, key));
    QCOMPARE(plain.exec("insert into inv_name_search(inv_name_search) values('integrity-check')"),
             QString());
}

void TestFile::olderFileKeepsEveryRow_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 4") << 4;
    QTest::newRow("the loans' follow-up") << data::loanFollowUpVersion;
}

// A file of an older version gets what each later version adds (the loans' follow-up, the
// asset register's columns and tables) when it is opened, and every row of every table
// keeps every value it had (but the sort keys and password hashes the program makes at
// every opening); the new columns start empty.
void TestFile::olderFileKeepsEveryRow()
{
    QFETCH(int, version);
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    QMap<QString, QStringList> columns; // of every table, as the older version has them
    QMap<QString, QStringList> before;  // every row of every table, as text
    auto rowsOf = [](PlainSqlite& db, const QString& table, const QStringList& cols) {
        QStringList quoted;
        for (const QString& c : cols)
            quoted << QStringLiteral("quote(%1)").arg(c);
        return db.column(QStringLiteral("select %1 from %2 order by rowid")
                             .arg(quoted.join(" || '|' || "), table));
    };
    {
        PlainSqlite db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        QStringList all{"pragma journal_mode=delete", "begin"};
        all << data::schemaStatements(version) << data::seedStatements()
            << "insert into durablegroup(durgroupid,durgroupname) values('0001','ครุภัณฑ์สำนักงาน')"
            << "insert into durabletype(durtypeid,durtypename,durgroupid) "
               "values('0001','โต๊ะ','0001')"
            << "insert into durable(serialno,durname,unitprice,unitname,durgroupid,durtypeid) "
               "values('T-1','โต๊ะทำงาน',4500.5,'ตัว','0001','0001')"
            << "insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) "
               "values('T-10000000001','T-1',1,'0001','0001'),('T-2','T-1',2,'0001','0001')"
            << "insert into durablereceive(durreceiveid,durreceivedate,gettype,byear,totalprice) "
               "values('R-1','2019-10-09','ตกลงราคา','2563',4500.5)"
            << "insert into durablereceive2(durreceiveid,durid,durname,price,gexpire) "
               "values('R-1','T-10000000001','โต๊ะทำงาน',4500.5,'2021-10-09')"
            << "insert into office(officename,officeaddress) values('เทศบาล','ที่อยู่')"
            << QStringLiteral("pragma application_id=%1").arg(data::applicationId)
            << QStringLiteral("pragma user_version=%1").arg(version);
        if (version >= data::loanFollowUpVersion)
            all << "insert into office_terms(loan_days,longest_loan_days,repair_days) "
                   "values(14,60,21)"
                << "insert into durableborrow(durbowid,durbowdate,duedate) "
                   "values('L-1','2025-10-01','2025-10-15')";
        all << "commit";
        for (const QString& st : all)
            QCOMPARE(db.exec(st), QString());
        // every other table gets a row of its own too
        const QStringList tables =
            db.column("select name from sqlite_schema where type = 'table' and name not like "
                      "'sqlite%' and name not like 'inv_name_search%' and name <> 'sort_key_rules' "
                      "order by name");
        for (const QString& t : tables) {
            if (db.column(QStringLiteral("select count(*) from %1").arg(t)) == QStringList{"0"})
                QCOMPARE(db.exec(QStringLiteral("insert into %1 default values").arg(t)),
                         QString());
            // all but what the program makes again at each opening: sort keys, hashes
            columns[t] = db.column(QStringLiteral("select name from pragma_table_info('%1') "
                                                  "where name not like '%\\_key' escape '\\' "
                                                  "and name <> 'u_pass'")
                                       .arg(t));
            before[t] = rowsOf(db, t, columns[t]);
            QVERIFY2(!before[t].isEmpty(), qPrintable(t));
        }
    }
    {
        data::Database db("upgraded");
        QVERIFY2(db.open(path), qPrintable(db.error()));
    }
    PlainSqlite plain(path);
    QCOMPARE(plain.column("pragma user_version"),
             QStringList{QString::number(data::schemaVersion)});
    QCOMPARE(plain.column("pragma integrity_check"), QStringList{"ok"});
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        QCOMPARE(rowsOf(plain, it.key(), it.value()), before.value(it.key()));
    QCOMPARE(plain.column("select count(*) from durable2 where assetno is null and cost is null "
                          "and acqdate is null and leavedate is null"),
             QStringList{"2"});
    QCOMPARE(plain.column("select count(*) from durabletype where life is null"), QStringList{"1"});
    QCOMPARE(plain.column("select count(*) from asset_number"), QStringList{"0"});
    QCOMPARE(plain.column("select count(*) from asset_settings"), QStringList{"0"});
}

// The sqlite3 shell inserts, renames and deletes materials, dumps the file, compacts and
// checks it; the trigram index follows every change, and the dump makes a file whose
// index works too.
void TestFile::shellWorksWithNameSearch()
{
    if (QStandardPaths::findExecutable("sqlite3").isEmpty())
        QSKIP("no sqlite3 shell on this machine");
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    QVERIFY(makeFile(path));
    auto shell = [](const QString& file, const QString& script) {
        QProcess p;
        p.start("sqlite3", {"-bail", file});
        p.write(script.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed() +
               (p.exitCode() == 0 ? QString() : QStringLiteral(" (failed)"));
    };
    QString script;
    for (const QString& n : materialNames)
        script += QStringLiteral("insert into inv(invid, invname) values('%1', '%2');\n")
                      .arg(materialNames.indexOf(n))
                      .arg(n);
    script += "update inv set invname = 'ปากกาเขียว' where invid = '0';\n"
              "delete from inv where invid = '1';\n"
              "update inv set netqty = 5 where invid = '2';\n"
              "vacuum;\n"
              "pragma integrity_check;\n"
              "insert into inv_name_search(inv_name_search) values('integrity-check');\n"
              "select count(*) from inv_name_search where inv_name_search match '\"ปากกา\"';\n";
    QCOMPARE(shell(path, script), QString("ok\n1"));
    const QString dump = shell(path, ".dump");
    QVERIFY(dump.contains("inv_name_search"));
    const QString copy = dir.filePath("restored.mdb");
    // the engine reads a restored virtual table at the next opening, as after any restore
    QCOMPARE(shell(copy, dump), QString());
    QCOMPARE(shell(copy, "pragma integrity_check;\n"
                         "select invname from inv where count in (select rowid from "
                         "inv_name_search where inv_name_search match '\"ปากกา\"');\n"),
             QString("ok\nปากกาเขียว"));

    // the program opens the file the shell wrote, and its search finds what a scan finds
    data::Database db("after the shell");
    QVERIFY2(db.open(path), qPrintable(db.error()));
    PlainSqlite plain(path);
    for (const QString& key : QStringList{"ปากกา", "น้ำเงิน", "50%", "ดินสอ"})
        QCOMPARE(matching(plain, key), scanned(plain, key));
}

QTEST_MAIN(TestFile)
#include "test_file.moc"
