// The office at twenty years: writes a database of that size and times the real windows on
// it against the same statements run bare.
//
//   tavu-bench generate FILE [--scale P] [--seed N]   write the file (P percent, default 100)
//   tavu-bench run FILE [--runs N] [--tsv OUT] [--memory]  the timed run on an existing file;
//                                                     --memory: no bare runs, the peak memory
//                                                     is the program's alone
//   tavu-bench run FILE --server ADDRESS [--runs N] [--tsv OUT]  the timed run on a server
//                                                     database that holds FILE's registers
//   tavu-bench report [--scale P] [--runs N] [--dir D] generate, then the timed run
//   tavu-bench report [--scale P] --server ADDRESS     generate, copy the file to the new
//                                                     database ADDRESS, run on both; one table
//   tavu-bench growth [--scales 1,10,100] [--runs N] [--dir D]  the run at each scale, one table
//   tavu-bench check [--dir D] [--server]             1 %: the same file twice, every operation
//                                                     completes with the rows the file holds
//                                                     (--server: also on a database of the
//                                                     test server, TAVU_TEST_SERVER_FILE)
// A timed run on a file runs on a copy of it, so every run measures the same registers.
// Run it offscreen: QT_QPA_PLATFORM=offscreen.

#include "fixture.h"
#include "generator.h"
#include "timedrun.h"

#include "ui/look.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {

QString option(const QStringList& args, const QString& name, const QString& otherwise)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : otherwise;
}

void say(const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString ms(double seconds) { return QString::number(seconds * 1000, 'f', seconds < 0.01 ? 2 : 1); }

QString machine()
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    QString cpu;
    if (f.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromLatin1(f.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("model name"))) {
                cpu = line.section(QLatin1Char(':'), 1).trimmed();
                break;
            }
    }
    return QStringLiteral("%1, %2 cores, %3")
        .arg(cpu)
        .arg(QThread::idealThreadCount())
        .arg(QSysInfo::prettyProductName());
}

bool generateTimed(const QString& path, int percent, quint64 seed, double* took)
{
    QElapsedTimer clock;
    clock.start();
    QString error;
    const bool ok = bench::generate(path, percent, seed, &error);
    *took = double(clock.nsecsElapsed()) / 1e9;
    if (!ok)
        say(QStringLiteral("generating %1 failed: %2").arg(path, error));
    return ok;
}

// The table of one run; also written as tab-separated rows when tsv is given.
bool printRun(const bench::RunResult& r, const QString& tsv)
{
    bool ok = r.error.isEmpty();
    if (!ok)
        say(QStringLiteral("the run could not start: %1").arg(r.error));
    say(QStringLiteral("| operation | median ms | slowest ms | bare SQLite median ms | "
                       "program/bare | rows |"));
    say(QStringLiteral("|---|---:|---:|---:|---:|---:|"));
    QFile out(tsv);
    QTextStream rows(&out);
    if (!tsv.isEmpty() && out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        rows << "operation\tmedian\tslowest\tfloor\tshown\texpected\tproblem\n";
    for (const bench::Measured& m : r.operations) {
        const double p = bench::median(m.program);
        const double f = bench::median(m.floor);
        say(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |")
                .arg(m.name, ms(p), ms(bench::slowest(m.program)), ms(f),
                     f > 1e-6 ? QString::number(p / f, 'f', 1) : QStringLiteral("-"),
                     m.shown >= 0 ? QString::number(m.shown) : QStringLiteral("-")));
        if (!m.problem.isEmpty()) {
            say(QStringLiteral("  FAILED %1: %2").arg(m.name, m.problem));
            ok = false;
        }
        if (m.program.isEmpty()) {
            say(QStringLiteral("  FAILED %1: did not run").arg(m.name));
            ok = false;
        }
        if (out.isOpen())
            rows << m.name << '\t' << p << '\t' << bench::slowest(m.program) << '\t' << f << '\t'
                 << m.shown << '\t' << m.expected << '\t' << m.problem << '\n';
    }
    say(QStringLiteral("peak memory after every window opened: %1 MB; after the last row of "
                       "every list: %2 MB")
            .arg(r.peakMemoryAfterOpening, 0, 'f', 0)
            .arg(r.peakMemoryAtEnd, 0, 'f', 0));
    if (out.isOpen())
        rows << "peak memory MB\t" << r.peakMemoryAtEnd << "\t\t\t\t\t\n";
    return ok;
}

QByteArray digest(const QString& path)
{
    QFile f(path);
    QCryptographicHash h(QCryptographicHash::Sha256);
    return f.open(QIODevice::ReadOnly) && h.addData(&f) ? h.result().toHex() : QByteArray();
}

// The timed run in a process of its own, so that its peak memory is the program's alone.
// On a file it runs on a copy, removed after, so that the file stays as it was written;
// on a server, on the database that holds the file's registers.
bool runApart(const QString& file, int runs, const QString& tsv, const QString& server = {})
{
    const QString copy = file + QStringLiteral(".run");
    if (server.isEmpty()) {
        QFile::remove(copy);
        if (!QFile::copy(file, copy)) {
            say(QStringLiteral("could not copy %1 to %2").arg(file, copy));
            return false;
        }
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList args{QStringLiteral("run"), server.isEmpty() ? copy : file,
                     QStringLiteral("--runs"), QString::number(runs)};
    if (!tsv.isEmpty())
        args << QStringLiteral("--tsv") << tsv;
    if (!server.isEmpty())
        args << QStringLiteral("--server") << server;
    child.start(QCoreApplication::applicationFilePath(), args);
    child.waitForFinished(-1);
    if (server.isEmpty())
        QFile::remove(copy);
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// The file's registers copied into the new database at server by the program's copy tool.
bool copyToServer(const QString& file, const QString& server)
{
    QElapsedTimer clock;
    clock.start();
    QProcess copy;
    copy.setProcessChannelMode(QProcess::MergedChannels);
    // The password given to the benchmark, or none (a cluster that trusts its users): the
    // copy asks for nothing on a terminal.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("TAVU_SERVER_PASSWORD")))
        env.insert(QStringLiteral("TAVU_SERVER_PASSWORD"), QString());
    copy.setProcessEnvironment(env);
    copy.start(QStringLiteral(TAVU_COPY_TOOL), {file, server});
    copy.closeWriteChannel();
    copy.waitForFinished(-1);
    const bool ok = copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
    if (!ok)
        say(QStringLiteral("copying %1 to the server failed:\n%2")
                .arg(file, QString::fromUtf8(copy.readAll())));
    else
        say(QStringLiteral("copied to the server in %1 s")
                .arg(double(clock.nsecsElapsed()) / 1e9, 0, 'f', 1));
    return ok;
}

QList<QStringList> tsvRows(const QString& tsv)
{
    QList<QStringList> rows;
    QFile in(tsv);
    if (in.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (!lines.at(i).isEmpty())
                rows << lines.at(i).split(QLatin1Char('\t'));
    }
    return rows;
}

// The same operations on the file and on the server, side by side.
bool fileAndServer(const QString& file, int runs, const QString& dir, const QString& server)
{
    const QString fileTsv = QDir(dir).filePath(QStringLiteral("run-file.tsv"));
    const QString serverTsv = QDir(dir).filePath(QStringLiteral("run-server.tsv"));
    say(QStringLiteral("## on the file"));
    bool ok = runApart(file, runs, fileTsv);
    say(QStringLiteral("## on the server"));
    ok = copyToServer(file, server) && runApart(file, runs, serverTsv, server) && ok;
    const QList<QStringList> onFile = tsvRows(fileTsv), onServer = tsvRows(serverTsv);
    say(QString());
    say(QStringLiteral("| operation | file ms (slowest) | file bare | server ms (slowest) | "
                       "server bare | server/file |"));
    say(QStringLiteral("|---|---:|---:|---:|---:|---:|"));
    for (const QStringList& f : onFile) {
        QStringList s;
        for (const QStringList& r : onServer)
            if (r.value(0) == f.value(0))
                s = r;
        if (f.value(0).startsWith(QLatin1String("peak memory"))) {
            say(QStringLiteral("| peak memory, MB | %1 | | %2 | | |")
                    .arg(f.value(1).toDouble(), 0, 'f', 0)
                    .arg(s.value(1).toDouble(), 0, 'f', 0));
            continue;
        }
        const double fm = f.value(1).toDouble(), sm = s.value(1).toDouble();
        say(QStringLiteral("| %1 | %2 (%3) | %4 | %5 | %6 | %7 |")
                .arg(f.value(0), ms(fm), ms(f.value(2).toDouble()), ms(f.value(3).toDouble()),
                     s.isEmpty() ? QStringLiteral("-")
                                 : QStringLiteral("%1 (%2)").arg(ms(sm), ms(s.value(2).toDouble())),
                     s.isEmpty() ? QStringLiteral("-") : ms(s.value(3).toDouble()),
                     fm > 1e-6 && !s.isEmpty() ? QString::number(sm / fm, 'f', 1)
                                               : QStringLiteral("-")));
    }
    return ok;
}

int check(const QString& folder, bool onServer)
{
    QTemporaryDir temp;
    const QString dir = folder.isEmpty() ? temp.path() : folder;
    QDir().mkpath(dir);
    const QString a = QDir(dir).filePath(QStringLiteral("office-1.mdb"));
    const QString b = QDir(dir).filePath(QStringLiteral("office-1-again.mdb"));
    double took = 0;
    if (!generateTimed(a, 1, 1, &took) || !generateTimed(b, 1, 1, &took))
        return 1;
    if (digest(a) != digest(b) || digest(a).isEmpty()) {
        say(QStringLiteral("FAILED: the same seed gave two different files"));
        return 1;
    }
    QFile::remove(b);
    say(QStringLiteral("the same seed gave the same file (%1 MB)")
            .arg(double(QFileInfo(a).size()) / 1e6, 0, 'f', 1));
    if (!runApart(a, 1, {}))
        return 1;
    if (!onServer)
        return 0;
    const QString server = testing::Fixture::newServerDatabaseOfRun();
    return copyToServer(a, server) && runApart(a, 1, {}, server) ? 0 : 1;
}

// Each scale in its own process, so that each peak memory is that scale's alone.
int growth(const QStringList& scales, int runs, const QString& dir)
{
    QDir().mkpath(dir);
    struct Column {
        int percent = 0;
        double generated = 0;
        qint64 bytes = 0;
        QList<QStringList> rows;
    };
    QList<Column> columns;
    bool ok = true;
    for (const QString& s : scales) {
        Column c;
        c.percent = s.toInt();
        const QString file = QDir(dir).filePath(QStringLiteral("office-%1.mdb").arg(c.percent));
        if (!generateTimed(file, c.percent, 1, &c.generated))
            return 1;
        c.bytes = QFileInfo(file).size();
        const QString tsv = QDir(dir).filePath(QStringLiteral("run-%1.tsv").arg(c.percent));
        say(QStringLiteral("## %1 %: generated in %2 s, %3 MB")
                .arg(c.percent)
                .arg(c.generated, 0, 'f', 1)
                .arg(double(c.bytes) / 1e6, 0, 'f', 0));
        ok = runApart(file, runs, tsv) && ok;
        c.rows = tsvRows(tsv);
        columns << c;
    }
    QString head = QStringLiteral("| median ms (slowest) |");
    QString rule = QStringLiteral("|---|");
    for (const Column& c : columns) {
        head += QStringLiteral(" %1 % |").arg(c.percent);
        rule += QStringLiteral("---:|");
    }
    say(QString());
    say(head);
    say(rule);
    QString gen = QStringLiteral("| generating the file (s) |");
    for (const Column& c : columns)
        gen += QStringLiteral(" %1 (%2 MB) |")
                   .arg(c.generated, 0, 'f', 1)
                   .arg(double(c.bytes) / 1e6, 0, 'f', 0);
    say(gen);
    const qsizetype n = columns.isEmpty() ? 0 : columns.first().rows.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QString name = columns.first().rows.at(i).value(0);
        QString line = QStringLiteral("| %1 |").arg(name);
        for (const Column& c : columns) {
            const QStringList r = c.rows.value(i);
            if (r.value(0) != name)
                line += QStringLiteral(" - |");
            else if (name.startsWith(QLatin1String("peak memory")))
                line += QStringLiteral(" %1 |").arg(r.value(1).toDouble(), 0, 'f', 0);
            else
                line += QStringLiteral(" %1 (%2) |")
                            .arg(ms(r.value(1).toDouble()), ms(r.value(2).toDouble()));
        }
        say(line);
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ui::applyOfficeLook();
    const QStringList args = application.arguments().mid(1);
    const QString command = args.value(0);
    const int runs = option(args, QStringLiteral("--runs"), QStringLiteral("5")).toInt();
    const QString dir = option(args, QStringLiteral("--dir"), QStringLiteral("bench-data"));

    if (command == QLatin1String("generate") && args.size() > 1) {
        const int percent = option(args, QStringLiteral("--scale"), QStringLiteral("100")).toInt();
        const quint64 seed =
            option(args, QStringLiteral("--seed"), QStringLiteral("1")).toULongLong();
        double took = 0;
        if (!generateTimed(args.at(1), percent, seed, &took))
            return 1;
        say(QStringLiteral("%1: %2 % in %3 s, %4 MB")
                .arg(args.at(1))
                .arg(percent)
                .arg(took, 0, 'f', 1)
                .arg(double(QFileInfo(args.at(1)).size()) / 1e6, 0, 'f', 0));
        return 0;
    }
    const QString server = option(args, QStringLiteral("--server"), {});
    if (command == QLatin1String("run") && args.size() > 1)
        return printRun(bench::timedRun(args.at(1), runs,
                                        !args.contains(QStringLiteral("--memory")), server),
                        option(args, QStringLiteral("--tsv"), {}))
                   ? 0
                   : 1;
    if (command == QLatin1String("report")) {
        const int percent = option(args, QStringLiteral("--scale"), QStringLiteral("100")).toInt();
        QDir().mkpath(dir);
        const QString file = QDir(dir).filePath(QStringLiteral("office-%1.mdb").arg(percent));
        double took = 0;
        if (!generateTimed(file, percent, 1, &took))
            return 1;
        say(QStringLiteral("%1 % of twenty years of a large office, on %2; %3 MB written in %4 s")
                .arg(percent)
                .arg(machine())
                .arg(double(QFileInfo(file).size()) / 1e6, 0, 'f', 0)
                .arg(took, 0, 'f', 1));
        if (!server.isEmpty())
            return fileAndServer(file, runs, dir, server) ? 0 : 1;
        return runApart(file, runs, {}) ? 0 : 1;
    }
    if (command == QLatin1String("growth"))
        return growth(option(args, QStringLiteral("--scales"), QStringLiteral("1,10,100"))
                          .split(QLatin1Char(',')),
                      runs, dir);
    if (command == QLatin1String("check"))
        return check(option(args, QStringLiteral("--dir"), {}),
                     args.contains(QStringLiteral("--server")));
    std::fputs("usage: tavu-bench generate FILE [--scale P] [--seed N] | run FILE [--runs N] "
               "[--tsv OUT] [--server ADDRESS] | report [--scale P] [--runs N] [--dir D] "
               "[--server ADDRESS] | growth [--scales 1,10,100] [--runs N] [--dir D] | check "
               "[--dir D] [--server]\n",
               stderr);
    return 2;
}
