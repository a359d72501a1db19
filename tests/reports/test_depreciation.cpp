// The arithmetic of the asset register on its own: satang, fiscal years, the threshold and
// straight-line depreciation period by period, by days and by whole months.

#include "reports/depreciation.h"

#include <QtTest>

using namespace reports;

class TestDepreciation : public QObject {
    Q_OBJECT
private slots:
    void satang_data();
    void satang();
    void fiscalYears();
    void threshold_data();
    void threshold();
    void schedules_data();
    void schedules();
    void nothingWithoutLifeOrDate();
};

void TestDepreciation::satang_data()
{
    QTest::addColumn<double>("baht");
    QTest::addColumn<qlonglong>("satang");
    QTest::newRow("whole") << 45000.0 << 4500000LL;
    QTest::newRow("two decimals") << 1234.5 << 123450LL;
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << 30LL;
    QTest::newRow("half up") << 4999.995 << 500000LL;
    QTest::newRow("under a half") << 4999.994999 << 499999LL;
    QTest::newRow("half of a small one") << 12.345 << 1235LL;
    QTest::newRow("half satang") << 0.005 << 1LL;
    QTest::newRow("under a tenth of a satang") << 1e-8 << 0LL;
    QTest::newRow("largest amount") << 999999999999.99 << 99999999999999LL;
    QTest::newRow("zero") << 0.0 << 0LL;
}

void TestDepreciation::satang()
{
    QFETCH(double, baht);
    QFETCH(qlonglong, satang);
    QCOMPARE(satangOf(baht), satang);
}

void TestDepreciation::fiscalYears()
{
    QCOMPARE(fiscalYearOf(QDate(2019, 10, 9)), 2563);
    QCOMPARE(fiscalYearOf(QDate(2019, 9, 30)), 2562);
    QCOMPARE(fiscalYearOf(QDate(2020, 9, 30)), 2563);
    QCOMPARE(fiscalYearOf(QDate(2020, 10, 1)), 2564);
    QCOMPARE(fiscalYearStart(2563), QDate(2019, 10, 1));
    QCOMPARE(fiscalYearEnd(2563), QDate(2020, 9, 30));
}

// An item of exactly the threshold is an asset only where the office counts it in; the
// database's comparison of a stored cost with leastAssetCost() says the same as satang.
void TestDepreciation::threshold_data()
{
    QTest::addColumn<bool>("included");
    QTest::addColumn<double>("cost");
    QTest::addColumn<bool>("asset");
    const QList<std::tuple<const char*, double, bool, bool>> cases{
        {"under", 4999.99, false, false},        {"rounds up to it", 4999.995, true, false},
        {"exactly", 5000.0, true, false},        {"a satang over", 5000.01, true, true},
        {"rounds to it", 5000.004, true, false}, {"well over", 45000.0, true, true},
    };
    for (const auto& [name, cost, includedAsset, excludedAsset] : cases) {
        QTest::addRow("%s, and over", name) << true << cost << includedAsset;
        QTest::addRow("%s, over only", name) << false << cost << excludedAsset;
    }
}

void TestDepreciation::threshold()
{
    QFETCH(bool, included);
    QFETCH(double, cost);
    QFETCH(bool, asset);
    AssetRules rules;
    rules.thresholdIncluded = included;
    QCOMPARE(rules.isAsset(satangOf(cost)), asset);
    QCOMPARE(cost >= rules.leastAssetCost(), asset);
}

// Every period of an item, in satang, from its fiscal year of acquisition on.
void TestDepreciation::schedules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<qlonglong>("cost");
    QTest::addColumn<QDate>("acquired");
    QTest::addColumn<int>("life");
    QTest::addColumn<QDate>("left");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<QList<qlonglong>>("amounts");
    const int days = int(FirstPeriod::Days);
    const int months = int(FirstPeriod::Months);
    const QDate stays;

    // 45,000.00 for 5 years from 9 October 2562: 9,000.00 a whole year.
    // By months: November to September, 11 of 12: 8,250.00; four whole years; then
    // 45,000.00 - 1.00 - 44,250.00 = 749.00.
    QTest::newRow("worked case, months")
        << months << 4500000LL << QDate(2019, 10, 9) << 5 << stays << 2563
        << QList<qlonglong>{825000, 900000, 900000, 900000, 900000, 74900};
    // By days: 9 October 2019 to 30 September 2020, both counted, is 23 + 30 + 31 + 31 + 29
    // + 31 + 30 + 31 + 30 + 31 + 31 + 30 = 358 of the year's 366 (29 February 2020):
    // 4,500,000 x 358 / (5 x 366) = 880,327.87 -> 8,803.28; four whole years; then
    // 44,999.00 - 8,803.28 - 36,000.00 = 195.72.
    QTest::newRow("worked case, days")
        << days << 4500000LL << QDate(2019, 10, 9) << 5 << stays << 2563
        << QList<qlonglong>{880328, 900000, 900000, 900000, 900000, 19572};

    // 12,345.67 for 1 year from 1 October 2563 (fiscal 2564, 365 days). By days a whole
    // year, which cannot pass 12,344.67. By months 11 of 12: 1,234,567 x 11 / 12 =
    // 1,131,686.42 -> 11,316.86; then the 1,027.81 left.
    QTest::newRow("1 October, life 1, days") << days << 1234567LL << QDate(2020, 10, 1) << 1
                                             << stays << 2564 << QList<qlonglong>{1234467};
    QTest::newRow("1 October, life 1, months")
        << months << 1234567LL << QDate(2020, 10, 1) << 1 << stays << 2564
        << QList<qlonglong>{1131686, 102781};

    // 10,000.00 for 5 years from 30 September 2564 (365 days): by days 1 day,
    // 1,000,000 / 1,825 = 547.95 -> 5.48; four whole years of 2,000.00; then 1,993.52. By
    // months no month at all; four whole years; then 1,999.00.
    QTest::newRow("30 September, life 5, days")
        << days << 1000000LL << QDate(2021, 9, 30) << 5 << stays << 2564
        << QList<qlonglong>{548, 200000, 200000, 200000, 200000, 199352};
    QTest::newRow("30 September, life 5, months")
        << months << 1000000LL << QDate(2021, 9, 30) << 5 << stays << 2564
        << QList<qlonglong>{0, 200000, 200000, 200000, 200000, 199900};

    // 33,333.33 for 8 years from 29 February 2563: a whole year 3,333,333 / 8 = 416,666.63
    // -> 4,166.67. By days 29 February to 30 September, 1 + 31 + 30 + 31 + 30 + 31 + 31 +
    // 30 = 215 of 366: 3,333,333 x 215 / 2,928 = 244,763.18 -> 2,447.63; seven whole
    // years; then 33,332.33 - 2,447.63 - 29,166.69 = 1,718.01. By months March to
    // September, 7 of 12: 3,333,333 x 7 / 96 = 243,055.53 -> 2,430.56; seven whole years;
    // then 1,735.08.
    QTest::newRow("29 February, life 8, days")
        << days << 3333333LL << QDate(2020, 2, 29) << 8 << stays << 2563
        << QList<qlonglong>{244763, 416667, 416667, 416667, 416667, 416667, 416667, 416667, 171801};
    QTest::newRow("29 February, life 8, months")
        << months << 3333333LL << QDate(2020, 2, 29) << 8 << stays << 2563
        << QList<qlonglong>{243056, 416667, 416667, 416667, 416667, 416667, 416667, 416667, 173508};

    // 7,777.77 for 5 years from 15 March 2564: a whole year 155,555.4 -> 1,555.55. By days
    // 17 + 30 + 31 + 30 + 31 + 31 + 30 = 200 of 365: 777,777 x 200 / 1,825 = 85,235.84 ->
    // 852.36; then 702.21 at the end. By months April to September, 6 of 12: 77,777.7 ->
    // 777.78; then 776.79.
    QTest::newRow("mid-year, uneven cost, days")
        << days << 777777LL << QDate(2021, 3, 15) << 5 << stays << 2564
        << QList<qlonglong>{85236, 155555, 155555, 155555, 155555, 70221};
    QTest::newRow("mid-year, uneven cost, months")
        << months << 777777LL << QDate(2021, 3, 15) << 5 << stays << 2564
        << QList<qlonglong>{77778, 155555, 155555, 155555, 155555, 77679};

    // The worked item leaving on 15 March 2565: its last year counts 1 October to 14 March,
    // 31 + 30 + 31 + 31 + 28 + 14 = 165 of 365 days (742,500,000 / 1,825 = 406,849.32), or
    // October to February, 5 whole months (375,000).
    QTest::newRow("leaves, days") << days << 4500000LL << QDate(2019, 10, 9) << 5
                                  << QDate(2022, 3, 15) << 2563
                                  << QList<qlonglong>{880328, 900000, 406849};
    QTest::newRow("leaves, months")
        << months << 4500000LL << QDate(2019, 10, 9) << 5 << QDate(2022, 3, 15) << 2563
        << QList<qlonglong>{825000, 900000, 375000};
}

void TestDepreciation::schedules()
{
    QFETCH(int, rule);
    QFETCH(qlonglong, cost);
    QFETCH(QDate, acquired);
    QFETCH(int, life);
    QFETCH(QDate, left);
    QFETCH(int, firstYear);
    QFETCH(QList<qlonglong>, amounts);
    const Asset asset{cost, acquired, life, left};
    const FirstPeriod by = FirstPeriod(rule);
    const int lastYear = firstYear + int(amounts.size()) - 1;

    // far past the end: the periods stop at the last, or at the year the item leaves
    const QList<Period> periods = schedule(asset, by, left.isValid() ? 2600 : lastYear);
    QCOMPARE(periods.size(), amounts.size());
    qint64 sum = 0;
    for (int i = 0; i < periods.size(); ++i) {
        const Period& p = periods.at(i);
        sum += amounts.at(i);
        QCOMPARE(p.fiscalYear, firstYear + i);
        QCOMPARE(p.amount, amounts.at(i));
        QCOMPARE(p.accumulated, sum);
        QCOMPARE(p.net, cost - sum);
        QCOMPARE(p.first, i == 0);
        const Period alone = periodOf(asset, by, p.fiscalYear);
        QCOMPARE(alone.amount, p.amount);
        QCOMPARE(alone.accumulated, p.accumulated);
    }
    if (left.isValid()) {
        QVERIFY(periods.last().leaving);
        QVERIFY(!periods.last().last);
        return;
    }
    // Written down to exactly 1.00 baht in the last period, which stays there.
    QVERIFY(periods.last().last);
    QCOMPARE(periods.last().net, residualValue);
    QCOMPARE(sum, cost - residualValue);
    const QList<Period> later = schedule(asset, by, lastYear + 3);
    QCOMPARE(later.size(), periods.size() + 3);
    for (const Period& p : later.mid(periods.size())) {
        QCOMPARE(p.amount, qint64(0));
        QCOMPARE(p.net, residualValue);
        QVERIFY(!p.last);
    }
    QCOMPARE(periodOf(asset, by, lastYear + 10).net, residualValue);
}

void TestDepreciation::nothingWithoutLifeOrDate()
{
    QVERIFY(schedule({4500000, QDate(2019, 10, 9), 0, {}}, FirstPeriod::Days, 2570).isEmpty());
    QVERIFY(schedule({4500000, QDate(), 5, {}}, FirstPeriod::Days, 2570).isEmpty());
    const Period none = periodOf({4500000, QDate(), 5, {}}, FirstPeriod::Months, 2565);
    QCOMPARE(none.amount, qint64(0));
    QCOMPARE(none.net, qint64(4500000));
    // a cost of 1.00 baht or less is never written down below itself
    const QList<Period> small = schedule({80, QDate(2019, 10, 9), 5, {}}, FirstPeriod::Days, 2565);
    QCOMPARE(small.size(), 3);
    for (const Period& p : small)
        QCOMPARE(p.net, qint64(80));
}

QTEST_APPLESS_MAIN(TestDepreciation)
#include "test_depreciation.moc"
