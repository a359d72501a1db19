#include "assets.h"

#include "fixture.h"
#include "reports/depreciation.h"

#include <QApplication>
#include <QElapsedTimer>

namespace bench {

namespace {

// Times act, run once to warm up and runs times counted, each after before; shown is read
// after the first counted run.
Measured timed(const QString& name, int runs, const std::function<void()>& before,
               const std::function<void()>& act, const std::function<qint64()>& shown,
               qint64 expected, testing::Fixture& fx)
{
    Measured m;
    m.name = name;
    m.expected = expected;
    for (int run = 0; run <= runs; ++run) {
        before();
        fx.msg.reset();
        QElapsedTimer clock;
        clock.start();
        act();
        QApplication::processEvents();
        const double took = double(clock.nsecsElapsed()) / 1e9;
        if (run == 1)
            m.shown = shown();
        if (run > 0)
            m.program << took; // no bare figure: the program computes what it shows
    }
    if (m.shown != m.expected)
        m.problem =
            QStringLiteral("showed %1 rows, the file holds %2").arg(m.shown).arg(m.expected);
    return m;
}

} // namespace

QList<Measured> assetOperations(testing::Fixture& fx, int runs,
                                const std::function<qint64(const QString&)>& count)
{
    const int year = reports::fiscalYearOf(QDate::currentDate());
    const QString end = reports::fiscalYearEnd(year).toString(Qt::ISODate);
    // Every item of the generated file came with one receipt; an asset costs 5,000.00 or
    // more, and every type has a life.
    const QString assets =
        QStringLiteral("from durable2 i join durablereceive2 l on l.durid = i.durid\n"
                       "join durablereceive h on h.durreceiveid = l.durreceiveid\n"
                       "join durabletype t on t.durtypeid = i.durtypeid\n"
                       "where l.durreceiveid <> 'tmp' and l.price >= 4999.995 and t.life > 0\n"
                       " and h.durreceivedate <= '%1' and i.leavedate is null");
    const auto reopenRegister = [&fx] {
        fx.closeAll();
        QApplication::processEvents();
        fx.click(QStringLiteral("main_frm/dur_info"));
    };

    QList<Measured> out;
    out << timed(
        QStringLiteral("report of the fiscal year (asset register)"), runs, reopenRegister,
        [&fx] { fx.click(QStringLiteral("dur_info_frm/asset_year_btn")); },
        [&fx] {
            return fx.column(QStringLiteral("asset_year_frm/asset_list"), QStringLiteral("จำนวน"))
                .value(-1 + fx.rows(QStringLiteral("asset_year_frm/asset_list")))
                .toLongLong();
        },
        count(QStringLiteral("select count(*) ") + assets.arg(end)), fx);

    // An asset in the middle of the register, as a search by its number makes it current.
    const qint64 middle = count(QStringLiteral("select count(*) ") + assets.arg(end)) / 2;
    const QString durid = fx.scalar(QStringLiteral("select i.durid ") + assets.arg(end) +
                                        QStringLiteral(" order by i.count limit 1 offset ?"),
                                    {middle})
                              .toString();
    const QDate acquired =
        QDate::fromString(fx.scalar(QStringLiteral("select h.durreceivedate ") + assets.arg(end) +
                                        QStringLiteral(" and i.durid = ?"),
                                    {durid})
                              .toString(),
                          Qt::ISODate);
    out << timed(
        QStringLiteral("card of an item (asset register)"), runs,
        [&] {
            reopenRegister();
            fx.type(QStringLiteral("dur_info_frm/find_key"), durid);
            fx.click(QStringLiteral("dur_info_frm/dur_find"));
        },
        [&fx] { fx.click(QStringLiteral("dur_info_frm/asset_card_btn")); },
        [&fx] { return qint64(fx.rows(QStringLiteral("asset_card_frm/year_list"))); },
        year - reports::fiscalYearOf(acquired) + 1, fx);
    fx.closeAll();
    return out;
}

} // namespace bench
