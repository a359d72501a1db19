// Backup and restore on real files in temporary folders: the copy written while the
// program runs, the question before a replace, failures and aborts, and the restore that
// puts only a sound database of this program in the database's place.

#include "data/database.h"
#include "data/query.h"
#include "data/sortkey.h"
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListWidget>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using testing::Fixture;
using Result = ui::FileCopyService::Result;

namespace {

const QString cancelled = QStringLiteral("Cancelled");
const QString restartText = QStringLiteral("กรุณาเริ่มโปรแกรมใหม่อีกครั้งเพื่อทำการจัดเตรียมฐานข้อมูล");
const QString marker = QStringLiteral("บริษัท หลังสำรองข้อมูล จำกัด");

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

// Some 2 MB of repair lines, so that every copy takes several steps.
void fill(Fixture& fx)
{
    fx.exec("insert into durablerepair3(durrepairid,durid,repairdescription,price) "
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
            "select printf('R%05d', i), printf('D%05d', i), hex(randomblob(500)), i from n");
    QVERIFY(QFileInfo(fx.dbPath()).size() > 2 * 1024 * 1024);
}

// A company written as the windows write one, sort key and all.
void addCompany(Fixture& fx, const QString& id, const QString& name)
{
    fx.exec("insert into company(compid,compname,compname_key) values(?,?,?)",
            {id, name, data::thaiSortKey(name)});
}

// Picks the drive (the folder's own by default) and clicks the folder in the tree, as the
// user does.
void chooseFolder(Fixture& fx, const QString& window, const QString& folder, QString drive = {})
{
    if (drive.isEmpty())
        drive = QStorageInfo(folder).rootPath();
    fx.pick(window + "/dri_cbx", QDir::toNativeSeparators(drive));
    auto* tree = fx.widget<QTreeView>(window + "/dir_list");
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    QVERIFY(model);
    const QModelIndex at = model->index(QDir(folder).absolutePath());
    QVERIFY2(at.isValid(), qPrintable(folder));
    QModelIndex up = at;
    while (up.isValid() && up != tree->rootIndex())
        up = up.parent();
    QVERIFY2(up == tree->rootIndex(), "the folder is not in the tree of its drive");
    tree->setCurrentIndex(at);
    emit tree->clicked(at);
}

// Files a copy may leave behind while it is written.
QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList({"*.part", "*-journal", "*-wal", "*-shm", "*.new"},
                                  QDir::Files | QDir::Hidden);
}

// A folder the program cannot write into: one made read-only, or, for a user whom no
// file mode stops, the folder of the system's process table (on the root drive).
QString folderNoOneWrites(const QTemporaryDir& dir)
{
    if (::geteuid() == 0)
        return QStringLiteral("/proc");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return dir.path();
}

// Whether a failure's box starts with the office's Thai (an engine's English may follow).
bool saidInThai(const QString& text)
{
    return !text.isEmpty() && text.front() >= QChar(0x0E01) && text.front() <= QChar(0x0E5B);
}

void checkSaidInThai(const QStringList& failures)
{
    for (const QString& f : failures)
        QVERIFY2(saidInThai(f), qPrintable(f));
}

// Files this program writes stop at the given size, as on a drive that takes no larger
// file; a write past it fails instead of ending the program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// Opens the restore window on the folder, chooses its only file and answers Yes to the
// question before the database is replaced.
void restoreFrom(Fixture& fx, const QString& folder)
{
    fx.click("main_frm/rollback_btn");
    chooseFolder(fx, "rollback_frm", folder);
    auto* list = fx.widget<QListWidget>("rollback_frm/file_list");
    QCOMPARE(list->count(), 1);
    list->setCurrentRow(0);
    fx.files.answerReplace(true);
    fx.click("rollback_frm/sav_btn");
}

// Repair lines whose price is below zero, read from a file with no journal beside it.
int negativePrices(const QString& path)
{
    int found = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "alone");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("select count(*) from durablerepair3 where price < 0") && q.next())
                found = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("alone");
    return found;
}

void backUpInto(Fixture& fx, const QString& folder, const QString& drive = {})
{
    fx.click("main_frm/back_up");
    chooseFolder(fx, "backup_frm", folder, drive);
    fx.click("backup_frm/sav_btn");
}

enum class Chosen { Backup, WalBackup, TextFile, OtherProgram, CutShort, Database, None };

// What goes wrong between the choice of a folder or file and the click that copies.
enum class Fault { ReadOnlyFolder, FolderGone, FileGone, UnreadableFile, SizeLimit };

} // namespace

Q_DECLARE_METATYPE(Chosen)
Q_DECLARE_METATYPE(Result)
Q_DECLARE_METATYPE(Fault)

class TestBackup : public QObject {
    Q_OBJECT
private slots:
    void copyOfTheOpenDatabase();
    void copyAlreadyThere_data();
    void copyAlreadyThere();
    void unwritableFolder();
    void typedFolderIgnored();
    void dataFolderRefused();
    void nothingWhileATransactionIsOpen();
    void restore_data();
    void restore();
    void fileListAndCancel();
    void unfinishedWriteTakenBack();
    void emptyJournalDoesNotBlock();
    void failuresSaidInThai_data();
    void failuresSaidInThai();
};

// The copy is a whole database of this program holding the rows written just before,
// made while the program goes on using its connection.
void TestBackup::copyOfTheOpenDatabase()
{
    Fixture fx;
    fill(fx);
    addCompany(fx, "0009", marker);
    QTemporaryDir folder;
    backUpInto(fx, folder.path());

    TAVU_CHECK_BOXES(fx);
    QVERIFY(fx.files.leftOver().isEmpty());
    QVERIFY(fx.files.questions.isEmpty());
    QVERIFY(!fx.window("backup_frm")->isVisible());
    QCOMPARE(fx.text("backup_frm/dir_text"), QDir::toNativeSeparators(folder.path()));
    // The copy ran in steps that reported how far it had got.
    QCOMPARE(fx.files.copies.size(), 1);
    QVERIFY(fx.files.copies[0].steps > 1);
    QVERIFY(fx.files.copies[0].last.total > 0);
    QCOMPARE(fx.files.copies[0].last.done, fx.files.copies[0].last.total);
    QCOMPARE(leftovers(folder.path()), QStringList{});

    const QString copy = folder.filePath("tavu2004.mdb");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "copy");
        db.setDatabaseName(copy);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("pragma application_id") && q.next());
        QCOMPARE(q.value(0).toInt(), data::applicationId);
        QVERIFY(q.exec("pragma integrity_check") && q.next());
        QCOMPARE(q.value(0).toString(), QString("ok"));
        QVERIFY(q.exec("select count(*) from durablerepair3") && q.next());
        QCOMPARE(q.value(0).toInt(), 2000);
        q.prepare("select compid from company where compname = ?");
        q.addBindValue(marker);
        QVERIFY(q.exec() && q.next());
        QCOMPARE(q.value(0).toString(), QString("0009"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("copy");
    // The full check reads a copy in a folder of any name.
    const QString odd = folder.filePath("สำรอง #1 ?50%");
    QVERIFY(QDir().mkpath(odd));
    QVERIFY(QFile::copy(copy, odd + "/tavu2004.mdb"));
    QCOMPARE(data::databaseFileProblem(odd + "/tavu2004.mdb", true), QString());
    QCOMPARE(leftovers(odd), QStringList{});
    // The program goes on with its own file.
    addCompany(fx, "0010", "บริษัท ต่อจากนั้น จำกัด");
    QCOMPARE(fx.count("company", "compid = ?", {"0010"}), 1);
}

void TestBackup::copyAlreadyThere_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<Result>("stop"); // how the copy ends when it is stopped after a step
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("failureShown");
    QTest::newRow("No keeps the old copy") << false << Result::Copied << false << false;
    QTest::newRow("Yes replaces it") << true << Result::Copied << true << false;
    QTest::newRow("aborted halfway") << true << Result::Aborted << false << false;
    QTest::newRow("failing halfway") << true << Result::Failed << false << true;
}

// A copy already in the folder is replaced only after Yes, and only by a whole copy.
void TestBackup::copyAlreadyThere()
{
    QFETCH(bool, yes);
    QFETCH(Result, stop);
    QFETCH(bool, replaced);
    QFETCH(bool, failureShown);
    Fixture fx;
    fill(fx);
    QTemporaryDir folder;
    const QString target = folder.filePath("tavu2004.mdb");
    const QByteArray old("an earlier copy");
    write(target, old);

    fx.files.answerReplace(yes);
    if (stop != Result::Copied)
        fx.files.stopAt(1, 1, stop);
    backUpInto(fx, folder.path());

    QCOMPARE(fx.files.questions, QStringList{target});
    if (!replaced)
        QCOMPARE(fx.msg.takeInfo(), cancelled);
    TAVU_CHECK_BOXES(fx);
    QVERIFY(fx.files.leftOver().isEmpty());
    QCOMPARE(fx.files.failures.size(), failureShown ? 1 : 0);
    checkSaidInThai(fx.files.failures);
    QCOMPARE(fx.files.copies.size(), yes ? 1 : 0);
    if (stop != Result::Copied)
        QCOMPARE(fx.files.copies[0].result, stop); // stopped with more still to copy
    QVERIFY(!fx.window("backup_frm")->isVisible());
    if (replaced)
        QCOMPARE(data::databaseFileProblem(target, true), QString());
    else
        QCOMPARE(bytes(target), old);
    QCOMPARE(leftovers(folder.path()), QStringList{});
}

void TestBackup::unwritableFolder()
{
    Fixture fx;
    QTemporaryDir dir;
    const QString folder = folderNoOneWrites(dir);
    backUpInto(fx, folder, QStorageInfo::root().rootPath());

    QCOMPARE(fx.msg.takeInfo(), cancelled);
    TAVU_CHECK_BOXES(fx);
    QCOMPARE(fx.files.failures.size(), 1);
    checkSaidInThai(fx.files.failures);
    QVERIFY(!fx.window("backup_frm")->isVisible());
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath("tavu2004.mdb")));
    QCOMPARE(leftovers(folder), QStringList{});
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The copy goes to the folder chosen in the list, not to one typed into the box.
void TestBackup::typedFolderIgnored()
{
    Fixture fx;
    QTemporaryDir chosen, typed;
    fx.click("main_frm/back_up");
    chooseFolder(fx, "backup_frm", chosen.path());
    QCOMPARE(fx.text("backup_frm/dir_text"), QDir::toNativeSeparators(chosen.path()));
    fx.type("backup_frm/dir_text", typed.path());
    fx.click("backup_frm/sav_btn");

    TAVU_CHECK_BOXES(fx);
    QVERIFY(QFileInfo::exists(chosen.filePath("tavu2004.mdb")));
    QCOMPARE(QDir(typed.path()).entryList(QDir::Files), QStringList{});
    QCOMPARE(fx.text("backup_frm/dir_text"), QDir::toNativeSeparators(chosen.path()));
    // The window keeps the folder for its next opening.
    fx.click("main_frm/back_up");
    QCOMPARE(fx.text("backup_frm/dir_text"), QDir::toNativeSeparators(chosen.path()));
}

// A copy into the database's own folder would take the open database's place.
void TestBackup::dataFolderRefused()
{
    Fixture fx;
    const QByteArray before = bytes(fx.dbPath());
    backUpInto(fx, QFileInfo(fx.dbPath()).absolutePath());

    QCOMPARE(fx.msg.takeInfo(), cancelled);
    TAVU_CHECK_BOXES(fx);
    QVERIFY(fx.files.questions.isEmpty());
    QCOMPARE(fx.files.failures.size(), 1);
    QCOMPARE(bytes(fx.dbPath()), before);
    QCOMPARE(fx.count("user_login"), 1);
}

// Neither a copy nor closing the file may happen in the middle of a handler's writes.
void TestBackup::nothingWhileATransactionIsOpen()
{
    Fixture fx;
    QTemporaryDir folder;
    const QString part = folder.filePath("tavu2004.mdb.part");
    {
        data::Transaction t(fx.app().db());
        addCompany(fx, "0009", marker);
        data::DatabaseCopy copy(fx.app().db(), part);
        QCOMPARE(copy.step(256), data::DatabaseCopy::Step::Failed);
        QVERIFY(!copy.error().isEmpty());
        QVERIFY(!fx.app().closeDatabase());
        QVERIFY(fx.app().db().isOpen());
        t.commit();
    }
    QVERIFY(!QFileInfo::exists(part));
    QCOMPARE(fx.count("company", "compid = ?", {"0009"}), 1);
    // Between handlers both work, and the file opens again as it was.
    data::DatabaseCopy copy(fx.app().db(), part);
    QCOMPARE(copy.step(-1), data::DatabaseCopy::Step::Done);
    QCOMPARE(data::databaseFileProblem(part, true), QString());
    QVERIFY(fx.app().closeDatabase());
    QVERIFY(!fx.app().db().isOpen());
    QVERIFY(fx.app().reopenDatabase());
    QCOMPARE(fx.count("company", "compid = ?", {"0009"}), 1);
}

void TestBackup::restore_data()
{
    QTest::addColumn<Chosen>("chosen");
    QTest::addColumn<int>("answer");  // to the replace question: -1 not asked, 0 No, 1 Yes
    QTest::addColumn<int>("stopRun"); // the copy stopped after its first step: 1 the
    QTest::addColumn<Result>("stop"); // chosen file's, 2 the safety copy's
    QTest::addColumn<bool>("failureShown");
    const auto none = Result::Copied;
    QTest::newRow("a good backup") << Chosen::Backup << 1 << 0 << none << false;
    // a copy that an SQLite tool switched to write-ahead logging
    QTest::newRow("a backup in WAL mode") << Chosen::WalBackup << 1 << 0 << none << false;
    QTest::newRow("a text file") << Chosen::TextFile << 1 << 0 << none << true;
    QTest::newRow("another program's") << Chosen::OtherProgram << 1 << 0 << none << true;
    QTest::newRow("a backup cut short") << Chosen::CutShort << 1 << 0 << none << true;
    QTest::newRow("the database itself") << Chosen::Database << -1 << 0 << none << true;
    QTest::newRow("no file chosen") << Chosen::None << -1 << 0 << none << true;
    QTest::newRow("No to the question") << Chosen::Backup << 0 << 0 << none << false;
    QTest::newRow("copy failing halfway") << Chosen::Backup << 1 << 1 << Result::Failed << true;
    QTest::newRow("copy aborted halfway") << Chosen::Backup << 1 << 1 << Result::Aborted << false;
    QTest::newRow("safety copy failing") << Chosen::Backup << 1 << 2 << Result::Failed << true;
}

// Only a sound database of this program takes the database's place, in one step, with the
// replaced database kept as the safety copy; then the program ends. Anything else leaves
// the database as it was, open and working.
void TestBackup::restore()
{
    QFETCH(Chosen, chosen);
    QFETCH(int, answer);
    QFETCH(int, stopRun);
    QFETCH(Result, stop);
    QFETCH(bool, failureShown);
    Fixture fx;
    fill(fx);
    QTemporaryDir folder;
    const QString file = folder.filePath("tavu2004.mdb");
    const QString dataFolder = QFileInfo(fx.dbPath()).absolutePath();
    const QString safety = fx.dbPath() + ".old";
    write(safety, "an earlier safety copy");

    // The backup holds the database as it was before the marker company was added.
    QVERIFY(QFile::copy(fx.dbPath(), folder.filePath("backup")));
    addCompany(fx, "0009", marker);
    switch (chosen) {
    case Chosen::Backup:
        QVERIFY(QFile::copy(folder.filePath("backup"), file));
        break;
    case Chosen::WalBackup: {
        QVERIFY(QFile::copy(folder.filePath("backup"), file));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "wal");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("pragma journal_mode=wal") && q.next());
            QCOMPARE(q.value(0).toString(), QString("wal"));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("wal");
        QCOMPARE(leftovers(folder.path()), QStringList{});
        break;
    }
    case Chosen::TextFile:
        write(file, "ไม่ใช่ฐานข้อมูล\n");
        break;
    case Chosen::OtherProgram: {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec("create table notes (body TEXT)"));
            db.close();
        }
        QSqlDatabase::removeDatabase("other");
        break;
    }
    case Chosen::CutShort:
        write(file, bytes(folder.filePath("backup")).left(1024 * 1024));
        break;
    case Chosen::Database:
    case Chosen::None:
        break;
    }
    const QByteArray before = bytes(fx.dbPath());
    const QByteArray chosenBytes = bytes(file);

    fx.click("main_frm/rollback_btn");
    chooseFolder(fx, "rollback_frm", chosen == Chosen::Database ? dataFolder : folder.path());
    if (chosen != Chosen::None) {
        auto* list = fx.widget<QListWidget>("rollback_frm/file_list");
        QCOMPARE(list->count(), 1);
        list->setCurrentRow(0);
    }
    if (answer >= 0)
        fx.files.answerReplace(answer == 1);
    if (stopRun > 0)
        fx.files.stopAt(stopRun, 1, stop);
    fx.click("rollback_frm/sav_btn");

    const bool replaced =
        (chosen == Chosen::Backup || chosen == Chosen::WalBackup) && answer == 1 && stopRun == 0;
    QCOMPARE(fx.msg.takeInfo(), restartText);
    if (!replaced)
        QCOMPARE(fx.msg.takeInfo(), cancelled);
    TAVU_CHECK_BOXES(fx);
    QVERIFY(fx.files.leftOver().isEmpty());
    QCOMPARE(fx.files.questions, answer >= 0 ? QStringList{fx.dbPath()} : QStringList{});
    QCOMPARE(fx.files.failures.size(), failureShown ? 1 : 0);
    checkSaidInThai(fx.files.failures);
    if (stopRun > 0)
        QCOMPARE(fx.files.copies.value(stopRun - 1).result, stop); // stopped with more to copy
    QCOMPARE(fx.ended, replaced);
    QCOMPARE(leftovers(dataFolder), QStringList{});
    QCOMPARE(bytes(file), chosenBytes);

    if (replaced) {
        QCOMPARE(bytes(fx.dbPath()), chosenBytes);
        QCOMPARE(bytes(safety), before);
        // The next start opens the restored file.
        fx.ended = false;
        QVERIFY(fx.start());
        QCOMPARE(fx.count("company", "compid = ?", {"0009"}), 0);
        QCOMPARE(fx.count("durablerepair3"), 2000);
        return;
    }
    QCOMPARE(bytes(fx.dbPath()), before);
    QCOMPARE(bytes(safety), QByteArray("an earlier safety copy"));
    QVERIFY(fx.window("rollback_frm")->isVisible());
    // Still open and working: the register takes a company and lists it with the rest.
    fx.closeAll();
    fx.click("main_frm/comp_info");
    fx.click("comp_info_frm/add_comp");
    fx.type("add_comp_frm/comp_name", "บริษัท ต่อจากนั้น จำกัด");
    fx.click("add_comp_frm/add_btn");
    TAVU_CHECK_BOXES(fx);
    const QStringList listed = fx.column("comp_info_frm/comp_list", "บริษัท");
    QVERIFY(listed.contains(marker));
    QVERIFY(listed.contains("บริษัท ต่อจากนั้น จำกัด"));
}

// Only copies of the database are listed, in any letter case; the chosen one's full path
// shows in the box, and cancel shows it without closing the window.
void TestBackup::fileListAndCancel()
{
    Fixture fx;
    QTemporaryDir folder, empty;
    for (const char* name : {"TAVU2004.MDB", "tavu2004.mdb.old", "other.mdb", "tavu2004.txt"})
        write(folder.filePath(name), "x");
    QVERIFY(QDir(folder.path()).mkdir("tavu2004.mdb"));

    fx.click("main_frm/rollback_btn");
    chooseFolder(fx, "rollback_frm", folder.path());
    auto* list = fx.widget<QListWidget>("rollback_frm/file_list");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QString("TAVU2004.MDB"));
    QCOMPARE(fx.text("rollback_frm/file_text"), QString());
    fx.click("rollback_frm/can_btn");
    QCOMPARE(fx.msg.takeInfo(), QString());

    list->setCurrentRow(0);
    const QString path = QDir::toNativeSeparators(folder.filePath("TAVU2004.MDB"));
    QCOMPARE(fx.text("rollback_frm/file_text"), path);
    fx.click("rollback_frm/can_btn");
    QCOMPARE(fx.msg.takeInfo(), path);
    QVERIFY(fx.window("rollback_frm")->isVisible());

    // The choice stays for the next opening; another folder clears it.
    fx.closeAll();
    fx.click("main_frm/rollback_btn");
    QCOMPARE(fx.text("rollback_frm/file_text"), path);
    chooseFolder(fx, "rollback_frm", empty.path());
    QCOMPARE(list->count(), 0);
    QCOMPARE(fx.text("rollback_frm/file_text"), QString());
    TAVU_CHECK_BOXES(fx);
}

// A backup copied, with its journal, while a program was writing to the database: the
// file holds part of an update that never committed, the journal the pages as they were.
// What takes the database's place is the database of the last commit, and the chosen
// file and journal stay as they were.
void TestBackup::unfinishedWriteTakenBack()
{
    Fixture fx;
    fill(fx);
    QTemporaryDir writing, folder;
    const QString live = writing.filePath("tavu2004.mdb");
    const QString file = folder.filePath("tavu2004.mdb");
    const QString journal = file + "-journal";
    QVERIFY(QFile::copy(fx.dbPath(), live));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "writer");
        db.setDatabaseName(live);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // With a cache of a page or two, the update goes to the file before its commit.
        QVERIFY(q.exec("pragma cache_size=2"));
        QVERIFY(db.transaction());
        QVERIFY(q.exec("update durablerepair3 set price = -price"));
        QVERIFY(QFile::copy(live, file));
        QVERIFY(QFile::copy(live + "-journal", journal));
        QVERIFY(db.rollback());
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("writer");
    // Taken without its journal, the copy would hold part of the update.
    QVERIFY(QFile::copy(file, writing.filePath("alone.mdb")));
    const int halfWritten = negativePrices(writing.filePath("alone.mdb"));
    QVERIFY2(halfWritten > 0 && halfWritten < 2000, qPrintable(QString::number(halfWritten)));
    QVERIFY(QFileInfo(journal).size() > 0);
    const QByteArray fileBytes = bytes(file);
    const QByteArray journalBytes = bytes(journal);

    restoreFrom(fx, folder.path());

    QCOMPARE(fx.msg.takeInfo(), restartText);
    TAVU_CHECK_BOXES(fx);
    QCOMPARE(fx.files.failures, QStringList{});
    QVERIFY(fx.ended);
    QCOMPARE(bytes(file), fileBytes);
    QCOMPARE(bytes(journal), journalBytes);
    QCOMPARE(leftovers(QFileInfo(fx.dbPath()).absolutePath()), QStringList{});
    fx.ended = false;
    QVERIFY(fx.start());
    QCOMPARE(fx.count("durablerepair3"), 2000);
    QCOMPARE(fx.count("durablerepair3", "price < 0"), 0);
    QCOMPARE(data::databaseFileProblem(fx.dbPath(), true), QString());
}

// A journal beside the database that holds nothing to take back (a program killed as a
// write ended leaves its header zeroed) does not keep a backup from being restored.
void TestBackup::emptyJournalDoesNotBlock()
{
    Fixture fx;
    QTemporaryDir folder;
    QVERIFY(QFile::copy(fx.dbPath(), folder.filePath("tavu2004.mdb")));
    const QString journal = fx.dbPath() + "-journal";
    {
        // The engine zeroes the journal's header when a write of this mode commits.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
        db.setDatabaseName(fx.dbPath());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("pragma journal_mode=persist"));
        QVERIFY(q.exec("insert into company(compid, compname) values('0009', 'x')"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("other");
    QVERIFY(QFileInfo(journal).size() > 0);
    QCOMPARE(bytes(journal).left(28), QByteArray(28, '\0'));

    restoreFrom(fx, folder.path());

    QCOMPARE(fx.msg.takeInfo(), restartText);
    TAVU_CHECK_BOXES(fx);
    QCOMPARE(fx.files.failures, QStringList{});
    QVERIFY(fx.ended);
    QVERIFY(!QFileInfo::exists(journal));
    fx.ended = false;
    QVERIFY(fx.start());
    QCOMPARE(fx.count("company", "compid = ?", {"0009"}), 0);
}

void TestBackup::failuresSaidInThai_data()
{
    QTest::addColumn<bool>("restoring");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");   // a part of the reason the box gives
    QTest::addColumn<bool>("engineWords"); // the system's words follow for the administrator
    QTest::newRow("backup: read-only folder")
        << false << Fault::ReadOnlyFolder << "เปิดให้อ่านได้อย่างเดียว" << false;
    QTest::newRow("backup: folder gone") << false << Fault::FolderGone << "ไม่พบโฟลเดอร์" << false;
    QTest::newRow("backup: file size limit")
        << false << Fault::SizeLimit << "เขียนแฟ้มลงในโฟลเดอร์" << true;
    QTest::newRow("restore: read-only data folder")
        << true << Fault::ReadOnlyFolder << "เปิดให้อ่านได้อย่างเดียว" << false;
    QTest::newRow("restore: file gone") << true << Fault::FileGone << "ไม่พบแฟ้ม" << false;
    QTest::newRow("restore: file unreadable")
        << true << Fault::UnreadableFile << "ไม่มีสิทธิ์อ่านแฟ้ม" << true;
    QTest::newRow("restore: file size limit") << true << Fault::SizeLimit << "คัดลอกแฟ้ม" << true;
}

// Each failure a user can meet says in Thai what happened and what to do, the system's
// words after it; nothing is left behind and the database stays as it was, open.
void TestBackup::failuresSaidInThai()
{
    QFETCH(bool, restoring);
    QFETCH(Fault, fault);
    QFETCH(QString, reason);
    QFETCH(bool, engineWords);
    if (fault == Fault::UnreadableFile && ::geteuid() == 0)
        QSKIP("no file mode keeps this user from reading a file");
    Fixture fx;
    fill(fx);
    QTemporaryDir folder;
    const QString dataFolder = QFileInfo(fx.dbPath()).absolutePath();
    const QString file = folder.filePath("tavu2004.mdb");
    if (restoring)
        QVERIFY(QFile::copy(fx.dbPath(), file));
    const QByteArray before = bytes(fx.dbPath());
    const QString window = restoring ? "rollback_frm" : "backup_frm";
    fx.click(restoring ? "main_frm/rollback_btn" : "main_frm/back_up");
    chooseFolder(fx, window, folder.path());
    if (restoring)
        fx.widget<QListWidget>("rollback_frm/file_list")->setCurrentRow(0);

    const QString locked = restoring ? dataFolder : folder.path();
    const auto permissions = QFile::permissions(locked);
    switch (fault) {
    case Fault::ReadOnlyFolder:
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    case Fault::FolderGone:
        QVERIFY(QDir(folder.path()).removeRecursively());
        break;
    case Fault::FileGone:
        QVERIFY(QFile::remove(file));
        break;
    case Fault::UnreadableFile:
        QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
        break;
    case Fault::SizeLimit:
        break;
    }
    // Past the checks of the folder and the file, the restore asks before it replaces.
    if (restoring && (fault == Fault::SizeLimit || fault == Fault::UnreadableFile))
        fx.files.answerReplace(true);
    {
        FileSizeLimit limit(fault == Fault::SizeLimit ? 1024 * 1024 : RLIM_INFINITY);
        fx.click(window + "/sav_btn");
    }
    QFile::setPermissions(locked, permissions);

    if (restoring)
        QCOMPARE(fx.msg.takeInfo(), restartText);
    QCOMPARE(fx.msg.takeInfo(), cancelled);
    TAVU_CHECK_BOXES(fx);
    QVERIFY(fx.files.leftOver().isEmpty());
    QCOMPARE(fx.files.failures.size(), 1);
    const QString shown = fx.files.failures.first();
    QVERIFY2(saidInThai(shown), qPrintable(shown));
    QVERIFY2(shown.contains(reason), qPrintable(shown));
    const QString details = "รายละเอียดสำหรับผู้ดูแลระบบ: ";
    const qsizetype at = shown.indexOf(details);
    QVERIFY2((at > 0) == engineWords, qPrintable(shown));
    if (engineWords)
        QVERIFY2(shown.size() > at + details.size(), qPrintable(shown));

    QVERIFY(!fx.ended);
    QCOMPARE(bytes(fx.dbPath()), before);
    QCOMPARE(leftovers(dataFolder), QStringList{});
    QCOMPARE(leftovers(folder.path()), QStringList{});
    if (!restoring)
        QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(fx.count("durablerepair3"), 2000);
}

QTEST_MAIN(TestBackup)
#include "test_backup.moc"
