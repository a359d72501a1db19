// The program as it is started from a terminal or a menu: its command line, the database
// file it opens, two programs on two files, and the icon built into it. Every case runs the
// real program as a process of its own.

#include "data/database.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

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

// One run of the program, on a home of its own (XDG_DATA_HOME) so that the default file
// is a file of the test. Without a display: the program's windows go offscreen, and a
// command that must not need windows finds none.
class Program {
public:
    explicit Program(const QString& dataHome, const QString& workingDir = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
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

    const QStringList usage{"Usage: ",       "[options]",         "-h, --help",
                            "-v, --version", "--database <file>", "ระบบบริหารงานพัสดุสำหรับหน่วยราชการ"};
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
