#include "reports/depreciation.h"

#include <QString>

#include <cmath>

namespace reports {

qint64 roundedQuotient(qint64 a, qint64 b) { return (2 * a + b) / (2 * b); }

qint64 satangOf(double baht)
{
    if (!std::isfinite(baht))
        return 0;
    const double hundredths = baht * 100;
    const double nearest = std::round(hundredths);
    // Far from a half satang, the product's own rounding cannot change the result.
    if (std::abs(hundredths - nearest) < 0.4)
        return qint64(nearest);
    // Near one, the decimal as typed decides: its 15 significant digits, from the
    // exponent form d.dddddddddddddde±x.
    const QString text = QString::number(std::abs(baht), 'e', 14);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    const qint64 digits = (text.left(1) + text.mid(2, e - 2)).toLongLong();
    const int shift = text.mid(e + 1).toInt() - 12; // satang = digits x 10^shift
    qint64 satang = digits;
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i)
            satang *= 10;
    } else if (-shift > 15) {
        satang = 0; // under a tenth of a satang
    } else {
        qint64 divisor = 1;
        for (int i = 0; i < -shift; ++i)
            divisor *= 10;
        satang = roundedQuotient(digits, divisor);
    }
    return baht < 0 ? -satang : satang;
}

int fiscalYearOf(const QDate& date)
{
    return (date.month() >= 10 ? date.year() + 1 : date.year()) + 543;
}

QDate fiscalYearStart(int fiscalYear) { return QDate(fiscalYear - 543 - 1, 10, 1); }

QDate fiscalYearEnd(int fiscalYear) { return QDate(fiscalYear - 543, 9, 30); }

double AssetRules::leastAssetCost() const
{
    // Exact halves in binary, divided once: the nearest double to the decimal bound.
    return (double(threshold) + (thresholdIncluded ? -0.5 : 0.5)) / 100;
}

namespace {

// The month of a fiscal year: October 1 to September 12.
int fiscalMonth(const QDate& date) { return (date.month() + 2) % 12 + 1; }

// Walks an item's fiscal years one after another from its acquisition, keeping the sum
// of the rounded periods.
class Depreciation {
public:
    Depreciation(const Asset& asset, FirstPeriod rule)
        : m_asset(asset), m_rule(rule), m_firstYear(fiscalYearOf(asset.acquired)),
          m_annual(roundedQuotient(asset.cost, asset.life)),
          m_depreciable(qMax<qint64>(0, asset.cost - residualValue))
    {
    }

    int firstYear() const { return m_firstYear; }
    // The last year the item is in the register, up to through.
    int lastYear(int through) const
    {
        return m_asset.left.isValid() ? qMin(through, fiscalYearOf(m_asset.left)) : through;
    }

    // The period of the year after the one before (from the first year on).
    Period next(int year)
    {
        const QDate start = fiscalYearStart(year);
        const QDate nextStart = fiscalYearStart(year + 1);
        const bool first = year == m_firstYear;
        const bool leaving = m_asset.left.isValid() && m_asset.left < nextStart;
        Period p;
        p.fiscalYear = year;
        p.first = first;
        p.leaving = leaving;
        if (m_rule == FirstPeriod::Days) {
            const QDate from = first ? m_asset.acquired : start;
            const QDate until = leaving ? m_asset.left : nextStart;
            p.counted = int(qMax<qint64>(0, from.daysTo(until)));
            p.ofYear = int(start.daysTo(nextStart));
        } else {
            const int from = first ? fiscalMonth(m_asset.acquired) + 1 : 1;
            const int until = leaving ? fiscalMonth(m_asset.left) : 13;
            p.counted = qMax(0, until - from);
            p.ofYear = 12;
        }
        qint64 amount = p.counted == p.ofYear ? m_annual
                                              : roundedQuotient(m_asset.cost * p.counted,
                                                                qint64(m_asset.life) * p.ofYear);
        amount = qBound<qint64>(0, amount, m_depreciable - m_accumulated);
        m_accumulated += amount;
        p.amount = amount;
        p.accumulated = m_accumulated;
        p.net = m_asset.cost - m_accumulated;
        p.last = amount > 0 && m_accumulated == m_depreciable;
        return p;
    }

private:
    const Asset& m_asset;
    FirstPeriod m_rule;
    int m_firstYear;
    qint64 m_annual;
    qint64 m_depreciable;
    qint64 m_accumulated = 0;
};

bool depreciable(const Asset& asset)
{
    return asset.acquired.isValid() && asset.life > 0 && asset.cost >= 0;
}

} // namespace

QList<Period> schedule(const Asset& asset, FirstPeriod rule, int throughYear)
{
    QList<Period> periods;
    if (!depreciable(asset))
        return periods;
    Depreciation d(asset, rule);
    for (int year = d.firstYear(); year <= d.lastYear(throughYear); ++year)
        periods << d.next(year);
    return periods;
}

Period periodOf(const Asset& asset, FirstPeriod rule, int fiscalYear)
{
    Period p;
    p.fiscalYear = fiscalYear;
    p.net = asset.cost;
    if (!depreciable(asset))
        return p;
    Depreciation d(asset, rule);
    const int last = d.lastYear(fiscalYear);
    for (int year = d.firstYear(); year <= last; ++year) {
        p = d.next(year);
        // Written down, an item that stays has nothing more to count: its later years are
        // this one's figures with nothing depreciated.
        if (p.net == qMin(asset.cost, residualValue) && !asset.left.isValid() && year < last) {
            p.fiscalYear = last;
            p.amount = 0;
            p.counted = p.ofYear =
                rule == FirstPeriod::Days
                    ? int(fiscalYearStart(last).daysTo(fiscalYearStart(last + 1)))
                    : 12;
            p.first = p.last = false;
            break;
        }
    }
    return p;
}

} // namespace reports
