// The program as it is started from a terminal or a menu: its command line, the database
// file or server it opens, two programs on two files, and the icon built into it. Every
// case runs the real program as a process of its own.

#include "data/database.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <memory>
#include <optional>

namespace {

QString programPath() { return QStringLiteral(TAVU_PROGRAM); }

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first column of the first row, read as any SQLite tool reads it; "" on failure.
QString firstValue(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    QString value;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000); // the program may be writing at its start
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

// Settings as the database window writes them, into a home's settings folder.
void writeStoreChoice(const QString& configHome, const QString& kind, const QString& server)
{
    QSettings s(QDir(configHome).filePath("tavu/tavu.conf"), QSettings::IniFormat);
    s.setValue("store/kind", kind);
    s.setValue("store/server", server);
}

// One run of the program, on a home of its own (XDG_DATA_HOME) so that the default file
// is a file of the test, with settings of its own (XDG_CONFIG_HOME, the folder config in
// it) and no server password unless the test gives one. Without a display: the program's
// windows go offscreen, and a command that must not need windows finds none.
class Program {
public:
    explicit Program(const QString& dataHome, const QString& workingDir = QString(),
                     const std::optional<QString>& serverPassword = std::nullopt)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TAVU_SERVER_PASSWORD"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(dataHome).filePath("config"));
        if (serverPassword)
            env.insert(QStringLiteral("TAVU_SERVER_PASSWORD"), *serverPassword);
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        m_windowsEnv = env;
        m_windowsEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        if (!workingDir.isEmpty())
            m_process.setWorkingDirectory(workingDir);
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // A command that ends by itself, with no window system at all.
    int runToEnd(const QStringList& arguments)
    {
        m_process.start(programPath(), arguments);
        if (!m_process.waitForFinished(20000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }

    // A start that shows windows (offscreen), unless the arguments name the platform.
    bool startWindows(const QStringList& arguments)
    {
        if (!arguments.contains(QStringLiteral("-platform")))
            m_process.setProcessEnvironment(m_windowsEnv);
        m_process.start(programPath(), arguments);
        return m_process.waitForStarted();
    }

    bool running() const { return m_process.state() == QProcess::Running; }
    QString out() { return m_out += QString::fromUtf8(m_process.readAllStandardOutput()); }
    QString err() { return m_err += QString::fromUtf8(m_process.readAllStandardError()); }

    // Kills a program that is waiting on its windows.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QProcessEnvironment m_windowsEnv;
    QString m_out;
    QString m_err;
};

// Whether a program holds the file: the file is there with the lock beside it.
bool held(const QString& path) { return QFile::exists(path) && QFile::exists(path + ".lock"); }

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void commandsOnAConsole_data();
    void commandsOnAConsole();
    void opensTheFileGiven_data();
    void opensTheFileGiven();
    void refusesAFileNotOurs_data();
    void refusesAFileNotOurs();
    void storeOfTheStart_data();
    void storeOfTheStart();
    void opensAServer();
    void twoProgramsOnTwoFiles();
    void iconInEverySize();
};

// Help, version and every mistake in the command line answer on the terminal without a
// display, and open no database: the default file is not created.
void TestCommandLine::commandsOnAConsole_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("out"); // each must be in standard output
    QTest::addColumn<QStringList>("err"); // each must be in the error output

    const QStringList usage{"Usage: ",
                            "[options]",
                            "-h, --help",
                            "-v, --version",
                            "--database <file>",
                            "--server <address>",
                            "TAVU_SERVER_PASSWORD",
                            "ระบบบริหารงานพัสดุสำหรับหน่วยราชการ"};
    const QStringList none;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << none;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << none;
    QTest::newRow("help beside other options")
        << QStringList{"--database", "x.mdb", "--help"} << 0 << usage << none;
    const QStringList version{QStringLiteral("tavu " TAVU_VERSION "\n")};
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << none;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << none;

    const auto mistake = [&usage](const char* error) { return QStringList{error} + usage; };
    QTest::newRow("unknown option")
        << QStringList{"--nope"} << 2 << none << mistake("tavu: Unknown option 'nope'.");
    QTest::newRow("unknown letter")
        << QStringList{"-x"} << 2 << none << mistake("tavu: Unknown option 'x'.");
    QTest::newRow("letters run together")
        << QStringList{"-hv"} << 2 << none << mistake("tavu: Unknown option 'hv'.");
    QTest::newRow("no file after --database") << QStringList{"--database"} << 2 << none
                                              << mistake("tavu: Missing value after '--database'.");
    QTest::newRow("empty file name") << QStringList{"--database", ""} << 2 << none
                                     << mistake("tavu: --database needs a file name.");
    QTest::newRow("two files") << QStringList{"--database", "a.mdb", "--database", "b.mdb"} << 2
                               << none << mistake("tavu: --database is given more than once.");
    QTest::newRow("a file without --database")
        << QStringList{"a.mdb"} << 2 << none << mistake("tavu: Unexpected argument 'a.mdb'.");

    const QString server = "postgresql://office@127.0.0.1/tavu";
    const char* both = "tavu: --database and --server cannot be given together.";
    QTest::newRow("a file and a server")
        << QStringList{"--database", "a.mdb", "--server", server} << 2 << none << mistake(both);
    QTest::newRow("a server and a file")
        << QStringList{"--server", server, "--database", "a.mdb"} << 2 << none << mistake(both);
    QTest::newRow("no address after --server")
        << QStringList{"--server"} << 2 << none << mistake("tavu: Missing value after '--server'.");
    QTest::newRow("empty address")
        << QStringList{"--server", ""} << 2 << none << mistake("tavu: --server needs an address.");
    QTest::newRow("two servers") << QStringList{"--server", server, "--server=" + server} << 2
                                 << none << mistake("tavu: --server is given more than once.");
    const auto badAddress = [&mistake](const char* address) {
        return mistake(
            qPrintable(QStringLiteral("tavu: --server needs an address "
                                      "postgresql://user@host[:port]/database, not '%1'.")
                           .arg(address)));
    };
    QTest::newRow("not a postgresql address")
        << QStringList{"--server", "http://x/y"} << 2 << none << badAddress("http://x/y");
    QTest::newRow("no user") << QStringList{"--server", "postgresql://host/db"} << 2 << none
                             << badAddress("postgresql://host/db");
    QTest::newRow("no database") << QStringList{"--server=postgresql://office@host"} << 2 << none
                                 << badAddress("postgresql://office@host");
    QTest::newRow("password in the address")
        << QStringList{"--server", "postgresql://office:secret@host/db"} << 2 << none
        << badAddress("postgresql://office:secret@host/db");
}

void TestCommandLine::commandsOnAConsole()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);
    QTemporaryDir home;
    QTemporaryDir work;
    Program program(home.path(), work.path());
    QCOMPARE(program.runToEnd(arguments), status);
    const QString stdOut = program.out();
    const QString stdErr = program.err();
    for (const QString& text : out)
        QVERIFY2(stdOut.contains(text), qPrintable(text + " not in: " + stdOut));
    for (const QString& text : err)
        QVERIFY2(stdErr.contains(text), qPrintable(text + " not in: " + stdErr));
    if (out.isEmpty())
        QCOMPARE(stdOut, QString());
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    if (status == 0 && arguments.contains("--version"))
        QCOMPARE(stdOut, out.constFirst()); // the version and nothing else
    // The help names the default file of this home.
    if (out.contains("Usage: "))
        QVERIFY2(stdOut.contains(QDir(home.path()).filePath("tavu/data/tavu2004.mdb")),
                 qPrintable(stdOut));
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The program opens the default file without options and the file --database names
// otherwise, creating a missing one (and its folders) with the schema, the seed rows and
// the first-use account; the default file is then left alone.
void TestCommandLine::opensTheFileGiven_data()
{
    QTest::addColumn<QStringList>("arguments"); // %1 stands for the temporary folder
    QTest::addColumn<QString>("file");          // where the database must appear
    QTest::newRow("no options: the default file") << QStringList{} << "home/tavu/data/tavu2004.mdb";
    QTest::newRow("a file in folders not there yet")
        << QStringList{"--database", "%1/office/2569/พัสดุ.mdb"} << "office/2569/พัสดุ.mdb";
    QTest::newRow("a name relative to the folder started in")
        << QStringList{"--database", "relative.mdb"} << "work/relative.mdb";
    QTest::newRow("--database=file") << QStringList{"--database=equals.mdb"} << "work/equals.mdb";
    QTest::newRow("with Qt's own options")
        << QStringList{"-platform", "offscreen", "-style=fusion", "--database", "qt.mdb"}
        << "work/qt.mdb";
}

void TestCommandLine::opensTheFileGiven()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("home") && QDir(dir.path()).mkpath("work"));
    for (QString& a : arguments)
        a.replace("%1", dir.path());
    const QString path = QDir(dir.path()).filePath(file);
    const QString defaultPath = QDir(dir.path()).filePath("home/tavu/data/tavu2004.mdb");

    Program program(dir.filePath("home"), dir.filePath("work"));
    QVERIFY(program.startWindows(arguments));
    QTRY_VERIFY2_WITH_TIMEOUT(held(path) || !program.running(), qPrintable(program.err()), 20000);
    QVERIFY2(program.running(), qPrintable(program.err()));
    QTest::qWait(300); // the windows are made and their lists opened
    QVERIFY2(program.running(), qPrintable(program.err()));
    QVERIFY2(!program.err().contains("tavu:"), qPrintable(program.err()));

    QCOMPARE(firstValue(path, "pragma application_id"), QString::number(data::applicationId));
    QCOMPARE(firstValue(path, "pragma user_version"), QString::number(data::schemaVersion));
    QCOMPARE(firstValue(path, "select userid from user_login"), data::firstUseUser);
    if (path != defaultPath)
        QVERIFY(!QFile::exists(defaultPath));
    program.kill();
}

// A file that is not a database of this program is refused with the usual message, which
// names the file, and is left as it was; the default file is not opened in its place.
void TestCommandLine::refusesAFileNotOurs_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("sql"); // when set: an SQLite database made by these statements
    QTest::newRow("a text file") << QByteArray("ทะเบียนพัสดุ\n1,2,3\n") << QString();
    QTest::newRow("an empty file") << QByteArray() << QString();
    QTest::newRow("another program's database")
        << QByteArray() << "create table inv(invid text); insert into inv values('1')";
}

void TestCommandLine::refusesAFileNotOurs()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, sql);
    QTemporaryDir dir;
    const QString path = dir.filePath("other.mdb");
    if (sql.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    } else {
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QCOMPARE(rc, SQLITE_OK);
    }
    const QByteArray before = contentOf(path);

    Program program(dir.filePath("home"), dir.path());
    QVERIFY(program.startWindows({"--database", "other.mdb"})); // named in full in the message
    const QString message =
        QStringLiteral("tavu: แฟ้ม %1 ไม่ใช่ฐานข้อมูลของโปรแกรมนี้").arg(QDir::toNativeSeparators(path));
    QTRY_VERIFY2_WITH_TIMEOUT(program.err().contains(message), qPrintable(program.err()), 20000);
    // The same text waits in the error box; nothing was opened behind it.
    QVERIFY(program.running());
    QCOMPARE(contentOf(path), before);
    QVERIFY(!QFile::exists(path + ".lock"));
    QVERIFY(!QFile::exists(dir.filePath("home")));
    program.kill();
    QCOMPARE(contentOf(path), before);
}

// Without --database or --server the program opens the store chosen at the login (the
// settings), else the one given. A server that cannot be used is named on the error stream
// and in the error box, in place of any file: the default file is never made instead. A
// server chosen at the login is told how to reach the file again. The password is taken
// from TAVU_SERVER_PASSWORD, or asked for before anything is opened.
void TestCommandLine::storeOfTheStart_data()
{
    QTest::addColumn<QStringList>("settings"); // store/kind and store/server, when set
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("passwordGiven"); // TAVU_SERVER_PASSWORD set, empty
    QTest::addColumn<QString>("file");       // the file the program holds, if any
    QTest::addColumn<QStringList>("err");    // each must be in the error output
    QTest::addColumn<QStringList>("notErr"); // none may be

    // Nothing listens on port 1 of the loopback: the connection is refused at once.
    const QString closed = "postgresql://office@127.0.0.1:1/tavu";
    const QString refused = "tavu: ไม่สามารถติดต่อเครื่องแม่ข่ายฐานข้อมูล 127.0.0.1 ได้";
    const QString fileAgain =
        "เริ่มโปรแกรมด้วย tavu --database %1/home/tavu/data/tavu2004.mdb เพื่อใช้แฟ้มในเครื่องนี้";
    const QString defaultFile = "home/tavu/data/tavu2004.mdb";
    const QStringList none;
    QTest::newRow("server chosen, not reachable") << QStringList{"server", closed} << none << true
                                                  << "" << QStringList{refused, fileAgain} << none;
    QTest::newRow("server chosen, its address broken")
        << QStringList{"server", "http://x/y"} << none << true << ""
        << QStringList{"tavu: ที่อยู่ฐานข้อมูลที่เลือกไว้ \"http://x/y\" ไม่ถูกต้อง", fileAgain} << none;
    QTest::newRow("--server not reachable") << none << QStringList{"--server", closed} << true << ""
                                            << QStringList{refused} << QStringList{"--database"};
    QTest::newRow("--server over a chosen file")
        << QStringList{"file", ""} << QStringList{"--server", closed} << true << ""
        << QStringList{refused} << none;
    QTest::newRow("--database over a chosen server")
        << QStringList{"server", closed} << QStringList{"--database", "%1/work/given.mdb"} << true
        << "work/given.mdb" << none << QStringList{"tavu:"};
    QTest::newRow("file chosen, the last server kept")
        << QStringList{"file", closed} << none << true << defaultFile << none
        << QStringList{"tavu:"};
    // Without a password from the environment the program waits in the password window,
    // before any connection: nothing is refused, nothing opened.
    QTest::newRow("password asked first")
        << QStringList{"server", closed} << none << false << "" << none << QStringList{"tavu:"};
}

void TestCommandLine::storeOfTheStart()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QFETCH(bool, passwordGiven);
    QFETCH(QString, file);
    QFETCH(QStringList, err);
    QFETCH(QStringList, notErr);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("home") && QDir(dir.path()).mkpath("work"));
    const QString home = dir.filePath("home");
    if (!settings.isEmpty())
        writeStoreChoice(QDir(home).filePath("config"), settings[0], settings[1]);
    for (QString& a : arguments)
        a.replace("%1", dir.path());
    for (QString& e : err)
        e.replace("%1", dir.path());

    Program program(home, dir.filePath("work"),
                    passwordGiven ? std::optional<QString>(QString()) : std::nullopt);
    QVERIFY(program.startWindows(arguments));
    if (!file.isEmpty()) {
        const QString path = dir.filePath(file);
        QTRY_VERIFY2_WITH_TIMEOUT(held(path) || !program.running(), qPrintable(program.err()),
                                  20000);
        QTest::qWait(300);
        QVERIFY2(program.running(), qPrintable(program.err()));
        QCOMPARE(firstValue(path, "pragma application_id"), QString::number(data::applicationId));
    } else if (!err.isEmpty()) {
        QTRY_VERIFY2_WITH_TIMEOUT(program.err().contains(err.constFirst()),
                                  qPrintable(program.err()), 20000);
        QVERIFY(program.running()); // the same text waits in the error box
    } else {
        QTest::qWait(1500);
        QVERIFY2(program.running(), qPrintable(program.err()));
    }
    for (const QString& text : err)
        QVERIFY2(program.err().contains(text), qPrintable(text + " not in: " + program.err()));
    for (const QString& text : notErr)
        QVERIFY2(!program.err().contains(text), qPrintable(text + " in: " + program.err()));
    // no file but the one held was made, and the settings were only read
    const QString defaultFile = QDir(home).filePath("tavu/data/tavu2004.mdb");
    if (dir.filePath(file) != defaultFile)
        QVERIFY(!QFile::exists(defaultFile));
    QSettings kept(QDir(home).filePath("config/tavu/tavu.conf"), QSettings::IniFormat);
    QCOMPARE(kept.allKeys().size(), settings.isEmpty() ? 0 : 2);
    program.kill();
}

// With a test server (TAVU_TEST_SERVER_FILE names a file holding its address), --server
// opens a new database there: it is given the tables and the first-use account, and the
// program waits at its login; no file is made.
void TestCommandLine::opensAServer()
{
    const QString addressFile = qEnvironmentVariable("TAVU_TEST_SERVER_FILE");
    if (addressFile.isEmpty())
        QSKIP("no test server (TAVU_TEST_SERVER_FILE)");
    QFile f(addressFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const data::ServerAddress server =
        data::ServerAddress::parse(QString::fromUtf8(f.readAll()).trimmed());
    QVERIFY(server.valid());
    const auto connection = [&server](const QString& name, const QString& database) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setUserName(server.user);
        db.setDatabaseName(database);
        return db;
    };
    const QString database = QStringLiteral("tavu_cl_%1").arg(QCoreApplication::applicationPid());
    QSqlDatabase admin = connection("admin", "postgres");
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
    QSqlQuery(admin).exec("set client_min_messages = warning");
    QSqlQuery(admin).exec("drop database if exists " + database);
    QVERIFY(QSqlQuery(admin).exec("create database " + database));
    // The database goes, whatever the test found, once the program is gone.
    struct Drop {
        QSqlDatabase admin;
        QString name;
        ~Drop()
        {
            QSqlQuery(admin).exec(
                QStringLiteral("drop database if exists %1 with (force)").arg(name));
        }
    } drop{admin, database};

    QTemporaryDir dir;
    const QString address = QStringLiteral("postgresql://%1@%2:%3/%4")
                                .arg(server.user, server.host)
                                .arg(server.port)
                                .arg(database);
    {
        Program program(dir.filePath("home"), dir.path(), "");
        QVERIFY(program.startWindows({"--server", address}));
        QSqlDatabase db = connection("made", database);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        const auto marked = [&db] {
            QSqlQuery q(db);
            return q.exec("select count(*) from pg_tables where tablename = 'tavu_schema'") &&
                   q.next() && q.value(0).toInt() == 1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(marked() || !program.running(), qPrintable(program.err()), 20000);
        QTest::qWait(300); // the windows are made and their lists opened
        QVERIFY2(program.running(), qPrintable(program.err()));
        QVERIFY2(!program.err().contains("tavu:"), qPrintable(program.err()));
        QSqlQuery q(db);
        QVERIFY(q.exec("select version from tavu_schema") && q.next());
        QCOMPARE(q.value(0).toInt(), data::schemaVersion);
        QVERIFY(q.exec("select userid from user_login") && q.next());
        QCOMPARE(q.value(0).toString(), data::firstUseUser);
        program.kill();
        db.close();
    }
    QSqlDatabase::removeDatabase("made");
    QVERIFY(!QFile::exists(dir.filePath("home/tavu/data/tavu2004.mdb")));
}

// Two programs run side by side, each on its own file; a third on a file one of them holds
// is refused with the file's name, and the two keep running.
void TestCommandLine::twoProgramsOnTwoFiles()
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a/tavu2004.mdb");
    const QString b = dir.filePath("b/tavu2004.mdb");
    Program first(dir.filePath("home"));
    Program second(dir.filePath("home"));
    QVERIFY(first.startWindows({"--database", a}));
    QVERIFY(second.startWindows({"--database", b}));
    QTRY_VERIFY2_WITH_TIMEOUT(held(a) || !first.running(), qPrintable(first.err()), 20000);
    QTRY_VERIFY2_WITH_TIMEOUT(held(b) || !second.running(), qPrintable(second.err()), 20000);
    QTest::qWait(300);
    QVERIFY2(first.running(), qPrintable(first.err()));
    QVERIFY2(second.running(), qPrintable(second.err()));

    Program third(dir.filePath("home"));
    QVERIFY(third.startWindows({"--database", a}));
    QTRY_VERIFY2_WITH_TIMEOUT(third.err().contains("กำลังถูกใช้งาน"), qPrintable(third.err()), 20000);
    QVERIFY2(third.err().contains(QDir::toNativeSeparators(a)), qPrintable(third.err()));
    third.kill();

    QVERIFY(first.running() && second.running());
    QVERIFY(held(a) && held(b)); // the refused program left the holder's lock
    QVERIFY(!first.err().contains("tavu:") && !second.err().contains("tavu:"));
    QCOMPARE(firstValue(a, "pragma application_id"), QString::number(data::applicationId));
    QCOMPARE(firstValue(b, "pragma application_id"), QString::number(data::applicationId));
}

// The window icon: every size rendered from the drawing, square and not blank.
void TestCommandLine::iconInEverySize()
{
    const QStringList sizes = QStringLiteral(TAVU_ICON_SIZES).split(',');
    QVERIFY(sizes.size() >= 4);
    for (const QString& size : sizes) {
        const QImage image(QStringLiteral(":/icons/%1/tavu.png").arg(size));
        QVERIFY2(!image.isNull(), qPrintable(size));
        QCOMPARE(image.size(), QSize(size.toInt(), size.toInt()));
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        QVERIFY2(opaque > image.width() * image.height() / 4, qPrintable(size));
    }
}

QTEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
