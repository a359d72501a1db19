#pragma once

#include <QList>
#include <QString>

namespace bench {

// One operation of the timed run: how long the program took (through the windows) and
// how long its statements take bare, each run; the rows it showed and the rows the file
// holds for it, by a plain count.
struct Measured {
    QString name;
    QList<double> program; // seconds, each counted run
    QList<double> floor;
    qint64 shown = -1;
    qint64 expected = -1;
    QString problem; // what went wrong, "" when it completed as it should
};

struct RunResult {
    QList<Measured> operations;
    double peakMemoryAfterOpening = 0; // MB, the process's peak after every window opened
    double peakMemoryAtEnd = 0;        // MB, after every list went to its last row
    QString error;                     // the run could not start
};

// Drives the real windows offscreen on the file, or on the server database at server that
// holds the same registers (copied from the file): start-up, login, every list, a group,
// two searches and the last row of the broad one, a master/detail move, staging a line,
// saving a document of 20 lines, every window's opening, the last row of every list. Each
// operation runs once to warm up, then runs times counted. The file (or the server) gets
// the documents the run saves; the bare runs write nothing that stays. Without bare, the
// statements are not run bare (the figures of the floor are 0), so that the process's
// peak memory is the program's alone.
RunResult timedRun(const QString& path, int runs, bool bare = true, const QString& server = {});

double median(QList<double> values);
double slowest(const QList<double>& values);

} // namespace bench
