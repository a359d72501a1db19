/*
 * Times a benchmark pass over the program's real windows, which a testing::Fixture drives, and
 * checks that each window shows the row counts a plain count of the database gives. Runner::go()
 * runs the operations in a fixed order: start-up and login with a fresh fixture for each run, then
 * everything else in one fixture. It returns early if start-up fails. Each timed step goes through
 * measure(), which logs the statements the program issues, replays them bare for a floor time, and
 * records the rows the window showed. m_log is made anew each time a fixture opens its
 * application, and every step depends on it.
 */
#include "timedrun.h"

#include "assets.h"
#include "dashboard.h"
#include "floor.h"
#include "generator.h"

#include "fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <memory>

namespace bench {

// The list is taken by value so sorting does not reorder the caller's list. An empty list gives 0.
// An even count averages the two middle values: {3, 1, 2, 4} sorts to 1, 2, 3, 4 and gives (2 + 3)
// / 2 = 2.5.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// Returns the largest value, or 0 for an empty list so that callers need no separate check.
double slowest(const QList<double>& values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

namespace {

// The process's peak resident memory so far, in MB.
double peakMemory()
{
    // Reads the Linux status file. Where it cannot be opened, as on other systems, the result is 0
    // rather than an error.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QString status = QString::fromLatin1(f.readAll());
    // VmHWM is the resident high-water mark in kB, so 204800 kB becomes 200 MB. When the line is
    // missing the result is 0.
    const auto m = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+) kB")).match(status);
    return m.hasMatch() ? m.captured(1).toDouble() / 1024 : 0;
}

// A list window: the main window's item that opens it, its main grid, and a plain count of
// the rows that grid shows when it opens.
struct ListWindow {
    const char* window;
    const char* opener;
    const char* grid;
    const char* navigator; // "" when the list has none
    // A SQL count statement that m_bare.count() runs against the file, not against the
    // application's connection.
    QString count;
};

// Every window and the control a user clicks to open it; a window opened from another
// has that one opened first.
struct Opening {
    const char* window;
    const char* parent; // "" for the main window's own items
    const char* control;
};

// open() finds entries here by window name and first opens the parent window when it is not
// visible, so every non-empty parent has its own entry. The final loop in go() times the openings
// in this order.
const QList<Opening> openings{
    {"inv_info_frm", "", "main_frm/inv_info"},
    {"add_inv_frm", "inv_info_frm", "inv_info_frm/add_inv"},
    {"edit_inv_frm", "inv_info_frm", "inv_info_frm/edit_inv"},
    {"dur_info_frm", "", "main_frm/dur_info"},
    {"add_dur_frm", "dur_info_frm", "dur_info_frm/add_dur"},
    {"edit_dur_frm", "dur_info_frm", "dur_info_frm/edit_dur"},
    {"add_dur_item_frm", "dur_info_frm", "dur_info_frm/add_btn"},
    {"comp_info_frm", "", "main_frm/comp_info"},
    {"add_comp_frm", "comp_info_frm", "comp_info_frm/add_comp"},
    {"edit_comp_frm", "comp_info_frm", "comp_info_frm/edit_comp"},
    {"emp_info_frm", "", "main_frm/emp_info"},
    {"add_emp2_frm", "emp_info_frm", "emp_info_frm/add_btn"},
    {"edit_emp2_frm", "emp_info_frm", "emp_info_frm/edit_btn"},
    {"user_info_frm", "", "main_frm/user_info_menu"},
    {"add_emp_frm", "user_info_frm", "user_info_frm/add_emp"},
    {"edit_emp_frm", "user_info_frm", "user_info_frm/edit_emp"},
    {"land_info_frm", "", "main_frm/land_info"},
    {"add_land_frm", "land_info_frm", "land_info_frm/add_locate"},
    {"edit_land_frm", "land_info_frm", "land_info_frm/edit_land"},
    {"add_doc_frm", "land_info_frm", "land_info_frm/add_doc"},
    {"edit_doc_frm", "land_info_frm", "land_info_frm/edit_doc"},
    {"building_info_frm", "", "main_frm/building_info"},
    {"add_building_frm", "building_info_frm", "building_info_frm/add_building"},
    {"edit_building_frm", "building_info_frm", "building_info_frm/edit_building"},
    {"pay_list_frm", "", "main_frm/pay_inv"},
    {"new_pay_frm", "pay_list_frm", "pay_list_frm/Button1"},
    {"find_dept_frm", "new_pay_frm", "new_pay_frm/find_dept"},
    {"rec_list_frm", "", "main_frm/rec_inv"},
    {"new_rec_frm", "rec_list_frm", "rec_list_frm/new_order"},
    {"rec_dur_frm", "", "main_frm/rec_dur_menu"},
    {"new_rec_dur_frm", "rec_dur_frm", "rec_dur_frm/new_rec_btn"},
    {"add_item_frm", "new_rec_dur_frm", "new_rec_dur_frm/add_btn"},
    {"bor_list_frm", "", "main_frm/bor_menu"},
    {"new_bor_frm", "bor_list_frm", "bor_list_frm/add_bor_btn"},
    {"rep_info_frm", "", "main_frm/rep_info_menu"},
    {"add_inform_frm", "rep_info_frm", "rep_info_frm/add_rep_btn"},
    {"add_inform_item", "add_inform_frm", "add_inform_frm/add_btn"},
    {"dur_rep_frm", "", "main_frm/rep_menu"},
    {"add_rep_frm", "dur_rep_frm", "dur_rep_frm/add_rep_btn"},
    {"rec_rep_frm", "dur_rep_frm", "dur_rep_frm/rec_rep_btn"},
    {"backup_frm", "", "main_frm/back_up"},
    {"rollback_frm", "", "main_frm/rollback_btn"},
    {"about_frm", "", "main_frm/N1"},
};

// Holds the state of one timed run. m_fx, m_log and m_failures are replaced or cleared between
// steps, while m_result gathers every Measured entry in the order the steps run.
class Runner {
public:
    // m_bare is told to run statements bare only when no server is given. With a server, the bare
    // runs go to m_serverBare, while m_bare still answers the plain counts on the file.
    Runner(const QString& path, int runs, bool bare, const QString& server)
        : m_path(path), m_server(server), m_runs(runs), m_bare(path, bare && server.isEmpty())
    {
        if (bare && !server.isEmpty())
            m_serverBare = std::make_unique<ServerBare>(server);
    }
    RunResult go();

private:
    using Step = std::function<void(int run)>;
    // Runs the step once to warm up and m_runs times counted, each time followed by its
    // statements run bare; shown() is read after the first counted run.
    void measure(const QString& name, const Step& act, const std::function<qint64()>& shown,
                 qint64 expected, const Step& before = {}, const Step& after = {});
    // Drops the log first because it was built on the old application's database, then the old
    // fixture, and only then builds the new one.
    void newFixture();
    testing::Fixture& fx() { return *m_fx; }
    void open(const QString& window);
    void closeAll();

    // the statements run bare where the program ran them
    double runBare(const QStringList& statements, bool* ok)
    {
        return m_serverBare ? m_serverBare->run(statements, ok) : m_bare.run(statements, ok);
    }
    QString bareError() const { return m_serverBare ? m_serverBare->error() : m_bare.error(); }

    QString m_path;
    QString m_server;
    int m_runs;
    BareRunner m_bare; // on the file: the rows it holds, and the floor of a run on the file
    std::unique_ptr<ServerBare> m_serverBare;
    std::unique_ptr<testing::Fixture> m_fx;
    std::unique_ptr<StatementLog> m_log;
    QStringList m_failures; // what the fixture reported during the current step
    QList<ListWindow> m_lists;
    RunResult m_result;
};

void Runner::newFixture()
{
    m_log.reset();
    m_fx.reset();
    // Fixture failures accumulate in m_failures until the next step clears them. The opened
    // callback starts a new log as soon as the application exists, so the start-up statements are
    // captured and m_log stays null until then.
    m_fx = std::make_unique<testing::Fixture>(
        m_path, [this](const QString& what) { m_failures << what; }, m_server);
    m_fx->opened = [this](ui::App& app) {
        m_log = std::make_unique<StatementLog>(app.db());
        m_log->start();
    };
}

// Pass 0 is a warm-up and is not recorded, so m_runs = 5 gives 6 passes and 5 timings. before and
// after run outside the clock. Only the first problem seen is kept.
void Runner::measure(const QString& name, const Step& act, const std::function<qint64()>& shown,
                     qint64 expected, const Step& before, const Step& after)
{
    Measured m;
    m.name = name;
    m.expected = expected;
    for (int run = 0; run <= m_runs; ++run) {
        if (before)
            before(run);
        m_failures.clear();
        m_fx->msg.reset();
        m_log->start();
        QElapsedTimer clock;
        clock.start();
        act(run);
        // Pending events are handled inside the clock so that work the click queued is counted in
        // the program time.
        QApplication::processEvents();
        const double took = double(clock.nsecsElapsed()) / 1e9;
        const QStringList statements = m_log->stop();
        // shown is read only on the first counted pass. With m_runs = 0 that pass never happens,
        // shown stays -1, and any non-negative expected is reported as a mismatch.
        if (run == 1 && shown)
            m.shown = shown();
        if (!m_failures.isEmpty() && m.problem.isEmpty())
            m.problem = m_failures.join(QStringLiteral("; "));
        bool ok = true;
        // The bare replay comes after the log is stopped and outside the clock, and it runs even
        // when the step reported a failure.
        const double bare = runBare(statements, &ok);
        if (!ok && m.problem.isEmpty())
            m.problem = QStringLiteral("bare: ") + bareError();
        if (after)
            after(run);
        if (run > 0) {
            m.program << took;
            m.floor << bare;
        }
    }
    // A negative expected skips the row check. Callers that can only know the count after the runs
    // check it themselves.
    if (m.problem.isEmpty() && m.expected >= 0 && m.shown != m.expected)
        m.problem =
            QStringLiteral("showed %1 rows, the file holds %2").arg(m.shown).arg(m.expected);
    m_result.operations << m;
}

// Each entry for the window has its control clicked. A name with no entry does nothing, and
// parents are opened first by recursion.
void Runner::open(const QString& window)
{
    for (const Opening& o : openings) {
        if (QLatin1String(o.window) != window)
            continue;
        if (o.parent[0] && !fx().window(QLatin1String(o.parent))->isVisible())
            open(QLatin1String(o.parent));
        fx().click(QLatin1String(o.control));
    }
}

// Handles events after closing so that the windows are gone before the next step starts.
void Runner::closeAll()
{
    fx().closeAll();
    QApplication::processEvents();
}

RunResult Runner::go()
{
    // These subqueries are spliced as text into the counts below, so each count limits itself to
    // the group and type that come first by their name keys.
    const QString firstGroup =
        QStringLiteral("(select invgroupid from invgroup order by invgroupname_key limit 1)");
    const QString firstType =
        QStringLiteral("(select invtypeid from invtype where invgroupid = %1 order by "
                       "invtypename_key limit 1)")
            .arg(firstGroup);
    const QString firstDurableGroup =
        QStringLiteral("(select durgroupid from durablegroup order by durgroupname_key limit 1)");
    const QString firstDurableType =
        QStringLiteral("(select durtypeid from durabletype where durgroupid = %1 order by "
                       "durtypename_key limit 1)")
            .arg(firstDurableGroup);
    // The emp_info and user_info lists share one count, and land_info_frm has no navigator, so the
    // last-row loop skips it.
    m_lists = {
        {"inv_info_frm", "main_frm/inv_info", "inv_info_frm/inv_list", "inv_info_frm/inv_navi",
         QStringLiteral("select count(*) from inv where invgroupid = %1 and invtypeid = %2")
             .arg(firstGroup, firstType)},
        {"dur_info_frm", "main_frm/dur_info", "dur_info_frm/dur1_list", "dur_info_frm/dur_navi",
         QStringLiteral("select count(*) from durable where durgroupid = %1 and durtypeid = %2")
             .arg(firstDurableGroup, firstDurableType)},
        {"comp_info_frm", "main_frm/comp_info", "comp_info_frm/comp_list",
         "comp_info_frm/comp_navi", QStringLiteral("select count(*) from company")},
        {"emp_info_frm", "main_frm/emp_info", "emp_info_frm/emp_list", "emp_info_frm/emp_navi",
         QStringLiteral("select count(*) from employee")},
        {"user_info_frm", "main_frm/user_info_menu", "user_info_frm/emp_list",
         "user_info_frm/emp_navi", QStringLiteral("select count(*) from employee")},
        {"land_info_frm", "main_frm/land_info", "land_info_frm/locate_list", "",
         QStringLiteral("select count(*) from land_locate")},
        {"building_info_frm", "main_frm/building_info", "building_info_frm/land_list",
         "building_info_frm/locate_navi", QStringLiteral("select count(*) from land_locate")},
        {"pay_list_frm", "main_frm/pay_inv", "pay_list_frm/pay_list", "pay_list_frm/pay_navi",
         QStringLiteral("select count(*) from invpayment")},
        {"rec_list_frm", "main_frm/rec_inv", "rec_list_frm/rec_list", "rec_list_frm/rec_navi",
         QStringLiteral("select count(*) from invreceive")},
        {"rec_dur_frm", "main_frm/rec_dur_menu", "rec_dur_frm/rec_list", "rec_dur_frm/navi",
         QStringLiteral("select count(*) from durablereceive")},
        {"bor_list_frm", "main_frm/bor_menu", "bor_list_frm/bor_list", "bor_list_frm/navi",
         QStringLiteral("select count(*) from durableborrow")},
        {"rep_info_frm", "main_frm/rep_info_menu", "rep_info_frm/rep_list", "rep_info_frm/navi",
         QStringLiteral("select count(*) from durableinformrepair")},
        {"dur_rep_frm", "main_frm/rep_menu", "dur_rep_frm/rep_list", "dur_rep_frm/navi1",
         QStringLiteral("select count(*) from durablerepair")},
    };
    // What the lists show at start, counted before the run writes anything.
    QHash<QString, qint64> listRows;
    // Counted before any step saves anything, because later steps add receipts to the file.
    for (const ListWindow& l : m_lists)
        listRows.insert(QLatin1String(l.window), m_bare.count(l.count));

    // Start-up: the application made on the file up to its login window, then the login.
    {
        // The fields are name, program, floor, shown, expected and problem. Shown and expected are
        // set equal because this block compares no rows.
        Measured startup{QStringLiteral("start-up to the login window"), {}, {}, 1, 1, {}};
        Measured login{QStringLiteral("login to the enabled main window"), {}, {}, 1, 1, {}};
        Measured all{QStringLiteral("start-up, every list opened"), {}, {}, -1, -1, {}};
        // Every pass builds a new fixture, so each start-up begins from nothing. Pass 0 is again
        // an uncounted warm-up.
        for (int run = 0; run <= m_runs; ++run) {
            m_failures.clear();
            QElapsedTimer clock;
            newFixture();
            clock.start();
            const bool started = fx().start();
            QApplication::processEvents();
            const double startTook = double(clock.nsecsElapsed()) / 1e9;
            bool ok = true;
            // The log was started by the opened callback during start(), so stop() returns the
            // start-up statements. Without a start the log is never read.
            const double startBare = started ? runBare(m_log->stop(), &ok) : 0;
            if (!started)
                startup.problem = fx().app().databaseError();
            else if (!fx().window(QStringLiteral("login_frm"))->isVisible())
                startup.problem = QStringLiteral("no login window");
            // A failed start ends the passes, and the early return after this block then skips the
            // rest of the run.
            if (!started)
                break;

            m_log->start();
            clock.restart();
            fx().login(QStringLiteral("admin"), QStringLiteral("admin"));
            QApplication::processEvents();
            const double loginTook = double(clock.nsecsElapsed()) / 1e9;
            const double loginBare = runBare(m_log->stop(), &ok);
            if (!fx().main().isEnabled())
                login.problem = QStringLiteral("the main window stayed disabled");

            m_log->start();
            clock.restart();
            // Every list is opened without closing the others, so they stand open together until
            // closeAll().
            for (const ListWindow& l : m_lists)
                fx().click(QLatin1String(l.opener));
            QApplication::processEvents();
            const double listsTook = double(clock.nsecsElapsed()) / 1e9;
            const double listsBare = runBare(m_log->stop(), &ok);
            closeAll();
            // This is overwritten on each pass that has failures, so the last such pass's text is
            // what remains.
            if (!m_failures.isEmpty())
                all.problem = m_failures.join(QStringLiteral("; "));
            if (run > 0) {
                startup.program << startTook;
                startup.floor << startBare;
                login.program << loginTook;
                login.floor << loginBare;
                // Login time is left out of this figure: it is start-up plus opening the lists.
                all.program << startTook + listsTook;
                all.floor << startBare + listsBare;
            }
        }
        m_result.operations << startup << login << all;
        // Only a start-up failure stops the run here; a login that leaves the main window disabled
        // does not.
        if (!startup.problem.isEmpty())
            return m_result;
    }
    // Every run from here works in one application, its windows closed between steps.
    newFixture();
    if (!fx().start()) {
        m_result.error = fx().app().databaseError();
        return m_result;
    }
    // Discards the start-up statements. The login below runs with the log stopped, and measure()
    // restarts the log for each step.
    m_log->stop();
    fx().login(QStringLiteral("admin"), QStringLiteral("admin"));

    // The lambdas capture l by reference, which holds because measure() calls them before the loop
    // moves on.
    for (const ListWindow& l : m_lists) {
        const QString window = QLatin1String(l.window);
        measure(
            QStringLiteral("open list %1").arg(window),
            [&](int) { fx().click(QLatin1String(l.opener)); },
            [&] { return qint64(fx().rows(QLatin1String(l.grid))); }, listRows.value(window), {},
            [&](int) { closeAll(); });
    }

    m_result.operations << timeFollowUpCounts(
        fx(), *m_log, m_bare,
        [this](const QStringList& statements, bool* ok, QString* error) {
            const double took = runBare(statements, ok);
            *error = bareError();
            return took;
        },
        m_runs);

    // The catalogue: a group picked, and searches with many and with few results.
    open(QStringLiteral("inv_info_frm"));
    {
        // Alternates between the middle group and the one after it so that every pass really
        // changes the selection. The first counted pass (run 1) picks `picked`, which the expected
        // count uses. With a single group, `other` is an empty string.
        QStringList groups = fx().items(QStringLiteral("inv_info_frm/invgr_cbx"));
        const QString picked = groups.value(groups.size() / 2);
        const QString other = groups.value(groups.size() / 2 + 1);
        measure(
            QStringLiteral("pick a material group"),
            [&](int run) {
                fx().pick(QStringLiteral("inv_info_frm/invgr_cbx"), run % 2 ? picked : other);
            },
            [&] { return qint64(fx().rows(QStringLiteral("inv_info_frm/inv_list"))); },
            m_bare.count(QStringLiteral("select count(*) from inv join invgroup using(invgroupid) "
                                        "where invgroupname = '%1'")
                             .arg(picked)));
    }
    // In "'%%1%'" only the "%1" is replaced, so a key "ab" gives like '%ab%', which matches any
    // name containing the key.
    for (const auto& [label, key] : {std::pair{QStringLiteral("search, many results"), manyKey()},
                                     std::pair{QStringLiteral("search, few results"), fewKey()}}) {
        measure(
            label,
            [&](int) {
                fx().type(QStringLiteral("inv_info_frm/inv_key"), key);
                fx().click(QStringLiteral("inv_info_frm/find_inv"));
            },
            [&] { return qint64(fx().rows(QStringLiteral("inv_info_frm/inv_list"))); },
            m_bare.count(
                QStringLiteral("select count(*) from inv where invname like '%%1%'").arg(key)));
    }
    // The broad search's last row: its last page read, not the whole search again.
    measure(
        QStringLiteral("search, many results: last row"),
        [&](int) { fx().click(QStringLiteral("inv_info_frm/inv_navi/last")); },
        [&] {
            auto* grid = fx().widget<QAbstractItemView>(QStringLiteral("inv_info_frm/inv_list"));
            return qint64(grid->currentIndex().row()) + 1;
        },
        m_bare.count(
            QStringLiteral("select count(*) from inv where invname like '%%1%'").arg(manyKey())),
        [&](int) {
            fx().type(QStringLiteral("inv_info_frm/inv_key"), manyKey());
            fx().click(QStringLiteral("inv_info_frm/find_inv"));
        });
    closeAll();

    // A master/detail list: the receipts, each showing its lines.
    open(QStringLiteral("rec_list_frm"));
    // Integer division of the two sizes: 50 lines over 20 receipts expects 2 lines shown.
    measure(
        QStringLiteral("next receipt, its lines shown"),
        [&](int) { fx().click(QStringLiteral("rec_list_frm/rec_navi/next")); },
        [&] { return qint64(fx().rows(QStringLiteral("rec_list_frm/item_list"))); },
        sizesAt(1).receiptLines / sizesAt(1).receipts);
    closeAll();

    // A receipt: one line staged, then a receipt of 20 lines saved.
    QStringList itemIds;
    {
        // Spreads 20 count values evenly over the items. With 1000 items the step is 50, giving 1,
        // 51, …, 951. With fewer than 20 items the step is 1, giving 1 to 20.
        const qint64 items = m_bare.count(QStringLiteral("select count(*) from inv"));
        for (int i = 0; i < 20; ++i) {
            // every item id the program reads from its own list is text; take it by count
            const qint64 count = 1 + i * qMax<qint64>(1, items / 20);
            itemIds << QStringLiteral("%1").arg(count);
        }
    }
    // Maps a pass number onto one of the 20 values by modulo and fetches that item's invid by its
    // count column.
    auto itemId = [&](int i) {
        return fx()
            .scalar(QStringLiteral("select invid from inv where count = ?"),
                    {itemIds.at(i % itemIds.size()).toLongLong()})
            .toString();
    };
    open(QStringLiteral("new_rec_frm"));
    // Lines staged for an unsaved receipt are counted under the receive id 'tmp'.
    auto staged = [&] {
        return fx()
            .scalar(QStringLiteral("select count(*) from invreceive2 where receiveid = 'tmp'"))
            .toLongLong();
    };
    auto stage = [&](int i) {
        fx().type(QStringLiteral("new_rec_frm/inv_id"), itemId(i));
        fx().type(QStringLiteral("new_rec_frm/val"), QStringLiteral("3"));
        fx().click(QStringLiteral("new_rec_frm/add_item"));
    };
    // Set in before on every pass, so shown is the number of lines the step added, 1.
    qint64 stagedBefore = 0;
    measure(
        QStringLiteral("stage a receipt line"), [&](int run) { stage(run); },
        [&] { return staged() - stagedBefore; }, 1, [&](int) { stagedBefore = staged(); },
        [&](int) {
            // The line the bare run staged again goes through the window's remove button,
            // which gives its quantity back.
            for (int left = 8; staged() > 0 && left > 0; --left) {
                fx().msg.answerYes();
                fx().chooseRow(QStringLiteral("new_rec_frm/item_list"), 0);
                fx().click(QStringLiteral("new_rec_frm/del_btn"));
            }
        });
    // Counts saved receipts so each pass gets a new id: pass 0 uses BENCH/0001, pass 1 uses
    // BENCH/0002.
    int saved = 0;
    QString savedId;
    measure(
        QStringLiteral("save a receipt of 20 lines"),
        [&](int) { fx().click(QStringLiteral("new_rec_frm/add_btn")); },
        [&] {
            return fx().count(QStringLiteral("invreceive2"), QStringLiteral("receiveid = ?"),
                              {savedId});
        },
        20,
        [&](int) {
            // The window is reopened if an earlier save closed it. Staging the 20 lines happens
            // outside the clock, so only the save itself is timed.
            if (!fx().window(QStringLiteral("new_rec_frm"))->isVisible())
                open(QStringLiteral("new_rec_frm"));
            for (int i = 0; i < 20; ++i)
                stage(i);
            savedId = QStringLiteral("BENCH/%1").arg(++saved, 4, 10, QChar('0'));
            fx().type(QStringLiteral("new_rec_frm/rec_id"), savedId);
            fx().type(QStringLiteral("new_rec_frm/invoice_id"), QStringLiteral("INV-B"));
            fx().type(QStringLiteral("new_rec_frm/order_id"), QStringLiteral("PO-B"));
            fx().type(QStringLiteral("new_rec_frm/comp_id"), QStringLiteral("0001"));
        },
        {});
    closeAll();

    // Every window's opening, from the control that opens it.
    for (const Opening& o : openings) {
        const QString window = QLatin1String(o.window);
        measure(
            QStringLiteral("open %1").arg(window),
            [&](int) { fx().click(QLatin1String(o.control)); },
            [&] { return qint64(fx().window(window)->isVisible()); }, 1,
            [&](int) {
                closeAll();
                if (o.parent[0])
                    open(QLatin1String(o.parent));
            },
            [&](int) { closeAll(); });
    }
    m_result.peakMemoryAfterOpening = peakMemory();
    m_result.operations << assetOperations(
        fx(), m_runs, [this](const QString& sql) { return m_bare.count(sql); });

    // The last row of every list with a navigator, and a refresh there.
    for (const ListWindow& l : m_lists) {
        if (!l.navigator[0])
            continue;
        const QString window = QLatin1String(l.window);
        const QString nav = QLatin1String(l.navigator);
        auto currentRow = [&] {
            auto* grid = fx().widget<QAbstractItemView>(QLatin1String(l.grid));
            return qint64(grid->currentIndex().row());
        };
        measure(
            QStringLiteral("last row of %1").arg(window),
            [&](int) { fx().click(nav + QStringLiteral("/last")); }, currentRow, -1,
            [&](int) {
                // the list re-run first: the bare runs of earlier steps wrote rows it has
                // not seen
                closeAll();
                open(window);
                fx().click(nav + QStringLiteral("/refresh"));
                fx().click(nav + QStringLiteral("/first"));
            });
        // The entry that measure() just appended is completed here with its expected row.
        Measured& m = m_result.operations.last();
        const qint64 rows = qint64(fx().rows(QLatin1String(l.grid)));
        // The current index is zero-based, so a grid of 120 rows should end on row 119. Rows are
        // read after the final pass, with the list still open.
        m.expected = rows - 1;
        if (m.problem.isEmpty() && m.shown != m.expected)
            m.problem =
                QStringLiteral("row %1 current, the last is %2").arg(m.shown).arg(m.expected);
        // before moves to the last row on every pass, and the check expects a refresh to leave the
        // current row at the last one.
        measure(
            QStringLiteral("refresh at the last row of %1").arg(window),
            [&](int) { fx().click(nav + QStringLiteral("/refresh")); }, currentRow, rows - 1,
            [&](int) { fx().click(nav + QStringLiteral("/last")); });
    }
    m_result.peakMemoryAtEnd = peakMemory();
    closeAll();
    // The log goes before the fixture, in the same order as in newFixture().
    m_log.reset();
    m_fx.reset();
    return m_result;
}

} // namespace

// Builds a Runner for one pass through every step and returns what it gathered.
RunResult timedRun(const QString& path, int runs, bool bare, const QString& server)
{
    Runner r(path, runs, bare, server);
    return r.go();
}

} // namespace bench
