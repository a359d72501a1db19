// Start-up and login do the same work on an office of any size: the steps the engine takes
// for every statement they run, and the pages of the file they read, are the same on a
// file of four times the registers.

#include "fixture.h"
#include "generator.h"

#include <QSqlDriver>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

using testing::Fixture;

namespace {

// The engine's steps for every statement run on a connection while it is watched, and the
// statements that took the most.
class StepCount {
public:
    explicit StepCount(const QSqlDatabase& db)
    {
        const QVariant v = db.driver()->handle();
        if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
            m_db = *static_cast<sqlite3* const*>(v.constData());
        if (m_db)
            sqlite3_trace_v2(m_db, SQLITE_TRACE_PROFILE, &StepCount::finished, this);
    }
    ~StepCount()
    {
        if (m_db)
            sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    }
    bool watching() const { return m_db != nullptr; }
    qint64 steps = 0;
    QStringList counts;
    QMap<qint64, QString> costly; // steps -> statement, the largest kept

private:
    static int finished(unsigned, void* self, void* statement, void*)
    {
        auto* count = static_cast<StepCount*>(self);
        auto* s = static_cast<sqlite3_stmt*>(statement);
        const qint64 n = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_VM_STEP, 1);
        count->steps += n;
        const QString text = QString::fromUtf8(sqlite3_sql(s));
        if (text.startsWith("select count(*) from (")) // a list's count of its rows
            count->counts << text.left(120);
        count->costly.insert(n, QString::fromUtf8(sqlite3_sql(s)).left(120));
        while (count->costly.size() > 3)
            count->costly.erase(count->costly.begin());
        return 0;
    }
    sqlite3* m_db = nullptr;
};

// Every register of more than a hundred rows made times as large: its rows written again
// (their own numbers aside).
void grow(const QString& path, int times)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    auto rows = [&](const QString& sql) {
        QList<QStringList> out;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
            out << row;
        }
        sqlite3_finalize(s);
        return out;
    };
    QCOMPARE(sqlite3_exec(db, "begin", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const QStringList& t :
         rows("select name from sqlite_schema where type = 'table' and name not like "
              "'sqlite%' and name not like 'inv_name_search%'")) {
        const QString table = t.first();
        const QList<QStringList> size =
            rows(QString("select count(*), max(rowid) from %1").arg(table));
        if (size.value(0).value(0).toLongLong() <= 100)
            continue;
        QStringList columns;
        for (const QStringList& c : rows(QString("pragma table_info(%1)").arg(table)))
            if (c.value(5) == "0") // not its own number
                columns << c.value(1);
        const QString copy = QString("insert into %1(%2) select %2 from %1 where rowid <= %3")
                                 .arg(table, columns.join(','), size.value(0).value(1));
        for (int i = 1; i < times; ++i) {
            char* error = nullptr;
            sqlite3_exec(db, copy.toUtf8().constData(), nullptr, nullptr, &error);
            const QString text = QString::fromUtf8(error ? error : "");
            sqlite3_free(error);
            QVERIFY2(text.isEmpty(), qPrintable(table + ": " + text));
        }
    }
    QCOMPARE(sqlite3_exec(db, "commit", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

struct Work {
    qint64 startup = 0, login = 0;
    QStringList counts;
    QString costly;
};

Work workOn(const QString& file)
{
    Work w;
    Fixture fx(file, [](const QString& what) { QFAIL(qPrintable(what)); });
    std::unique_ptr<StepCount> count;
    fx.opened = [&](ui::App& app) { count = std::make_unique<StepCount>(app.db()); };
    if (!fx.start() || !count || !count->watching())
        return w;
    QCoreApplication::processEvents();
    w.startup = std::exchange(count->steps, 0);
    // to the enabled main window; the counts of the day's follow-ups come after
    fx.type("login_frm/u_name", "admin");
    fx.type("login_frm/u_pass", "admin");
    fx.click("login_frm/ok_btn");
    if (!fx.main().isEnabled())
        return w;
    w.login = count->steps;
    w.counts = count->counts;
    for (auto it = count->costly.cbegin(); it != count->costly.cend(); ++it)
        w.costly += QString("\n  %1 steps: %2").arg(it.key()).arg(it.value());
    return w;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void sameWorkAtFourTimesTheSize();
};

// On the benchmark's office at 10 % (10,000 materials, a page or more in nearly every
// list) and on the same office four times as large.
void TestStartup::sameWorkAtFourTimesTheSize()
{
    QTemporaryDir dir;
    const QString small = dir.filePath("office.mdb"), large = dir.filePath("office-4.mdb");
    QString error;
    QVERIFY2(bench::generate(small, 10, 1, &error), qPrintable(error));
    QVERIFY(QFile::copy(small, large));
    grow(large, 4);

    const Work a = workOn(small), b = workOn(large);
    QVERIFY(a.startup > 0 && a.login > 0);
    // No list is counted: a list shown at once reads its first page.
    QVERIFY2(b.counts.isEmpty(), qPrintable(b.counts.join("\n")));
    // What a larger office may cost more: a list shorter than a page that fills.
    auto same = [](qint64 x, qint64 y) { return y <= x + x / 4 + 100; };
    const QString figures = QString("start-up %1 steps, login %2; four times as large: %3, %4; "
                                    "the costliest statements:%5")
                                .arg(a.startup)
                                .arg(a.login)
                                .arg(b.startup)
                                .arg(b.login)
                                .arg(b.costly);
    qInfo("%s", qPrintable(figures));
    QVERIFY2(same(a.startup, b.startup) && same(a.login, b.login), qPrintable(figures));
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
