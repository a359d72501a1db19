/*
 * Times how long the logged-in main window takes to remake its follow-up counts when it is hidden
 * and shown again, and how long the same statements take when run bare. Around each show,
 * StatementLog captures the statements between start and stop, and runBare replays them to give
 * the bare seconds. Run 0 warms up and is dropped. Runs 1 to runs fill m.program and m.floor. Only
 * run 1 reads the overdue number, which is compared with BareRunner::count.
 */
#include "dashboard.h"

#include "floor.h"

#include "fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

namespace bench {

Measured timeFollowUpCounts(testing::Fixture& fx, StatementLog& log, BareRunner& bare,
                            const BareRun& runBare, int runs)
{
    Measured m;
    m.name = QStringLiteral("the follow-up counts of the main window");
    const QString today = fx.app().today().toString(Qt::ISODate);
    m.expected = bare.count(
        QStringLiteral("select count(*) from durableborrow2 l join durableborrow b "
                       "on b.durbowid = l.durbowid where l.bor_status_id = 1 "
                       "and l.durbowid <> 'tmp' and b.duedate < '%1' and b.duedate <> ''")
            .arg(today));
    // The first run of digits in the button's text is the count; a text with no digits gives 0.
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    for (int run = 0; run <= runs; ++run) {
        fx.msg.reset();
        log.start();
        QElapsedTimer clock;
        clock.start();
        fx.main().hide();
        fx.main().show();
        QApplication::processEvents();
        const double took = double(clock.nsecsElapsed()) / 1e9;
        bool ok = true;
        QString error;
        const double floor = runBare(log.stop(), &ok, &error);
        if (!ok && m.problem.isEmpty())
            m.problem = QStringLiteral("bare: ") + error;
        if (run == 1)
            m.shown = number.match(fx.text(QStringLiteral("main_frm/overdue_btn")))
                          .captured(1)
                          .toLongLong();
        if (run > 0) {
            m.program << took;
            m.floor << floor;
        }
    }
    // Messages left over in fx.msg replace any earlier problem; a count mismatch is reported only
    // when nothing else went wrong.
    if (!fx.msg.leftOver().isEmpty())
        m.problem = fx.msg.leftOver().join(QStringLiteral("; "));
    else if (m.problem.isEmpty() && m.shown != m.expected)
        m.problem =
            QStringLiteral("showed %1 overdue, the file holds %2").arg(m.shown).arg(m.expected);
    return m;
}

} // namespace bench
