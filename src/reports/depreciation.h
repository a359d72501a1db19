#pragma once

#include <QDate>
#include <QList>

// The arithmetic of the asset register: fiscal years, the threshold of an asset and
// straight-line depreciation, in whole satang. Nothing here reads the database or shows
// anything; the register's card and its yearly summary both take their figures from here,
// so that the summary adds up to the cards.
namespace reports {

// The satang of an amount in baht as the database holds it (a decimal typed with at most
// 15 significant digits), rounded half away from zero: 4999.995 is 500000.
qint64 satangOf(double baht);
// a / b rounded half away from zero, for a >= 0 and b > 0.
qint64 roundedQuotient(qint64 a, qint64 b);

// Fiscal year N of the Buddhist Era runs from 1 October of N - 1 to 30 September of N
// (9 October 2019 falls in 2563).
int fiscalYearOf(const QDate& date);
QDate fiscalYearStart(int fiscalYear);
QDate fiscalYearEnd(int fiscalYear);

// How the first period (from the acquisition to 30 September) is prorated: by the days
// from the acquisition date to 30 September, both counted, over the days of that fiscal
// year (365, or 366 with a 29 February); or by the whole months from the month after the
// acquisition to September, over 12.
enum class FirstPeriod { Days = 0, Months = 1 };

// The office's rules of the register.
struct AssetRules {
    qint64 threshold = 500000;     // satang: 5,000.00 baht
    bool thresholdIncluded = true; // an item of exactly the threshold is an asset
    FirstPeriod firstPeriod = FirstPeriod::Days;

    bool isAsset(qint64 cost) const
    {
        return thresholdIncluded ? cost >= threshold : cost > threshold;
    }
    // The least amount in baht that is an asset, as the database compares its REAL
    // costs: a cost is an asset exactly when it is at least this (the half satang below
    // which a cost rounds to a figure under the line).
    double leastAssetCost() const;
};

// What an item brings to the register: its cost, the day it was acquired, its useful life
// in whole years and the day it leaves the register (invalid while it stays).
struct Asset {
    qint64 cost = 0;
    QDate acquired;
    int life = 0;
    QDate left;
};

// One fiscal year of an item's depreciation. The year of acquisition and the year the
// item leaves count `counted` of `ofYear` days or months; the others are whole. The
// accumulated figure is the sum of the rounded amounts so far; the net value is what is
// left of the cost, 1.00 baht once the item is written down.
struct Period {
    int fiscalYear = 0;
    qint64 amount = 0;
    qint64 accumulated = 0;
    qint64 net = 0;
    int counted = 0;
    int ofYear = 0;
    bool first = false;   // the year of acquisition
    bool last = false;    // the year that leaves exactly 1.00 baht
    bool leaving = false; // the year the item leaves the register
};

// The value an item is written down to and kept at until it leaves.
inline constexpr qint64 residualValue = 100;

// Straight line: a whole year is cost / life; the first period is prorated by the rule,
// later years are whole, and the last period takes what leaves exactly 1.00 baht. Each
// period is rounded to the satang (half away from zero), the prorated ones from the cost
// (cost x counted / (life x ofYear)). Depreciation stops at the day the item leaves: that
// year counts the days before it, or the whole months before its month. The periods run
// from the fiscal year of acquisition to throughYear, or to the year the item leaves when
// that comes first. None when the item has no date of acquisition or no life.
QList<Period> schedule(const Asset& asset, FirstPeriod rule, int throughYear);
// The period of one fiscal year, from acquisition on (the figures stand still once the
// item is written down); as schedule() gives it.
Period periodOf(const Asset& asset, FirstPeriod rule, int fiscalYear);

} // namespace reports
