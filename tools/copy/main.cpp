// tavu-copy: moves an office's registers from its database file onto a PostgreSQL server.
//
//   tavu-copy FILE postgresql://user@host[:port]/database
//
// The file is opened as the program opens it (checked to be one of its databases, upgraded,
// names given their sort keys, held by its lock while the copy runs). The server's password
// is taken from TAVU_SERVER_PASSWORD when that is set, and asked on the terminal otherwise,
// never from the command line. The server database is opened as the program opens it (an
// empty one gets the tables and the seed rows) and must be newly made: the copy refuses a
// database that holds anything beyond the seed rows. Exit status 0 when everything was
// copied and checked, 1 when nothing was, 2 for a mistyped command line.

#include "servercopy.h"

#include "data/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDriver>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <csignal>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

void say(std::FILE* to, const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), to);
    std::fflush(to);
}

int refused(const QString& thai, const QString& english)
{
    say(stderr, thai);
    say(stderr, english);
    return 1;
}

const char* const usage =
    "usage: tavu-copy FILE postgresql://user@host[:port]/database\n"
    "Copies the registers of the database file FILE into a newly made database on a\n"
    "PostgreSQL server (an empty one, or one the program has only just set up), in one\n"
    "transaction, and checks the copy before it is kept. The server's password is taken\n"
    "from the environment variable TAVU_SERVER_PASSWORD, or asked on the terminal.\n";

#ifdef Q_OS_UNIX
// The terminal's settings while the password is typed without echo, given back on Ctrl-C.
termios savedTerminal;
int terminalFd = -1;

void restoreTerminal(int signal)
{
    if (terminalFd >= 0)
        tcsetattr(terminalFd, TCSAFLUSH, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

QString readLine(std::FILE* in)
{
    QByteArray line;
    char buf[256];
    while (std::fgets(buf, sizeof buf, in)) {
        line += buf;
        if (line.endsWith('\n'))
            break;
    }
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

// The server's password: from TAVU_SERVER_PASSWORD (set, even empty), else typed on the
// terminal without echo; without a terminal, the first line of the standard input.
QString serverPassword(const QString& address)
{
    if (qEnvironmentVariableIsSet(data::serverPasswordVariable))
        return qEnvironmentVariable(data::serverPasswordVariable);
    const QString prompt = QStringLiteral("รหัสผ่านของ %1 (password): ").arg(address);
#ifdef Q_OS_UNIX
    if (std::FILE* tty = std::fopen("/dev/tty", "r+")) {
        const int fd = fileno(tty);
        std::fputs(qPrintable(prompt), tty);
        std::fflush(tty);
        const bool quiet = tcgetattr(fd, &savedTerminal) == 0;
        if (quiet) {
            terminalFd = fd;
            std::signal(SIGINT, restoreTerminal);
            std::signal(SIGTERM, restoreTerminal);
            termios silent = savedTerminal;
            silent.c_lflag &= ~tcflag_t(ECHO);
            silent.c_lflag |= ECHONL;
            tcsetattr(fd, TCSAFLUSH, &silent);
        }
        const QString password = readLine(tty);
        if (quiet) {
            tcsetattr(fd, TCSAFLUSH, &savedTerminal);
            terminalFd = -1;
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
        }
        std::fclose(tty);
        return password;
    }
#endif
    std::fputs(qPrintable(prompt), stderr);
    return readLine(stdin);
}

// The engine's own handle under a driver's connection; null when it holds another kind.
template <typename Handle> Handle handleOf(const QSqlDatabase& db, const char* typeName)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), typeName) != 0)
        return nullptr;
    return *static_cast<const Handle*>(v.constData());
}

QString thousands(qint64 n)
{
    QString s = QString::number(n);
    for (qsizetype at = s.size() - 3; at > (n < 0 ? 1 : 0); at -= 3)
        s.insert(at, QLatin1Char(','));
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 &&
        (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (args.size() != 2 || args[0].startsWith(QLatin1Char('-')) ||
        args[1].startsWith(QLatin1Char('-'))) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QString path = args[0];
    const QString address = args[1];
    if (!data::ServerAddress::parse(address).valid()) {
        say(stderr, QStringLiteral("ที่อยู่ฐานข้อมูล %1 ไม่ถูกต้อง ต้องเป็นแบบ "
                                   "postgresql://ผู้ใช้@เครื่องแม่ข่าย[:พอร์ต]/ฐานข้อมูล")
                        .arg(address));
        std::fputs(usage, stderr);
        return 2;
    }
    // A missing file is not made here, as the program would make it: there is nothing to copy.
    if (!QFileInfo(path).isFile())
        return refused(
            QStringLiteral("ไม่พบแฟ้มฐานข้อมูล %1").arg(QDir::toNativeSeparators(path)),
            QStringLiteral("There is no database file %1.").arg(QDir::toNativeSeparators(path)));

    data::Database file(QStringLiteral("tavu-copy-file"));
    if (!file.open(path))
        return refused(file.error(),
                       QStringLiteral("The file cannot be copied (reason above); the server "
                                      "was not touched."));
    data::Database server(QStringLiteral("tavu-copy-server"));
    if (!server.openServer(address, serverPassword(address)))
        return refused(server.error(),
                       QStringLiteral("The server database cannot be used (reason above); "
                                      "nothing was copied."));
    sqlite3* fileHandle = handleOf<sqlite3*>(file.connection(), "sqlite3*");
    pg_conn* serverHandle = handleOf<pg_conn*>(server.connection(), "pg_conn*");
    if (!fileHandle || !serverHandle)
        return refused(QStringLiteral("ไม่สามารถเข้าถึงการเชื่อมต่อฐานข้อมูลได้"),
                       QStringLiteral("The database connections give no handle to copy with."));

    QElapsedTimer clock;
    clock.start();
    copytool::CopyReport report;
    try {
        report = copytool::copyRegisters(fileHandle, serverHandle);
    } catch (const copytool::CopyError& e) {
        return refused(e.thai, e.english);
    }
    const QString seconds = QString::number(double(clock.nsecsElapsed()) / 1e9, 'f', 1);

    say(stdout, QStringLiteral("คัดลอกข้อมูลจากแฟ้ม %1 ไปยัง %2 เรียบร้อย: %3 ตาราง %4 แถว "
                               "ใช้เวลา %5 วินาที")
                    .arg(QDir::toNativeSeparators(path), address)
                    .arg(report.tables)
                    .arg(thousands(report.rows), seconds));
    say(stdout, QStringLiteral("Copied %1 to %2: %3 tables, %4 rows in %5 s.")
                    .arg(QDir::toNativeSeparators(path), address)
                    .arg(report.tables)
                    .arg(report.rows)
                    .arg(seconds));
    say(stdout, QStringLiteral("Equal in the file and on the server:"));
    for (const QString& line : report.totals)
        say(stdout, QStringLiteral("  ") + line);
    if (report.stagedLines > 0) {
        say(stdout, QStringLiteral("มีรายการที่ค้างอยู่ในเอกสารที่ยังไม่บันทึก (tmp) %1 รายการ "
                                   "คัดลอกไปโดยไม่มีเจ้าของ เอกสารใหม่ประเภทเดียวกันของเจ้าหน้าที่ทุกคนจะแสดง"
                                   "รายการเหล่านี้จนกว่าจะมีผู้บันทึกหรือลบออก")
                        .arg(report.stagedLines));
        say(stdout, QStringLiteral(
                        "%1 lines still staged under \"tmp\" were copied without an "
                        "owner (staged_by empty): every officer's new document of their kind lists "
                        "them until one saves or removes them.")
                        .arg(report.stagedLines));
    }
    return 0;
}
