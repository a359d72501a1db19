/*
 * Converts between typed text, stored values and shown text. Numbers are parsed strictly: text
 * must first match a pattern, then Qt converts it, and any failure throws InvalidNumber naming the
 * text. Dates are stored as ISO text and shown in the Buddhist Era, whose year is the ISO year
 * plus 543. Search keys are escaped for LIKE and for FTS5 phrases. Typed text has its control
 * characters removed and its invisible ends trimmed.
 */
#include "data/values.h"

#include "data/errors.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace data {

QString amountText(double value)
{
    // The test is also true for -0.0, so both zeros give "0".
    if (value == 0)
        return QStringLiteral("0"); // never "-0"
    // Precision 15 in 'g' form: 237.5 gives "237.5", 1e15 gives "1e+15".
    return QString::number(value, 'g', 15);
}

QString dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    // No zero padding: 2026-01-05 gives 5/1/2569.
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year() + 543);
}

QDate fromDateText(const QString& text)
{
    // Day and month take one or two digits and the year exactly four; surrounding blanks are
    // trimmed before matching.
    static const QRegularExpression shown(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = shown.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    // An impossible day, such as 31/2/2569, makes QDate invalid, so it is refused like an
    // unmatched text.
    return QDate(m.captured(3).toInt() - 543, m.captured(2).toInt(), m.captured(1).toInt());
}

QString isoDate(const QDate& date) { return date.toString(Qt::ISODate); }

QDate fromIsoDate(const QString& text) { return QDate::fromString(text, Qt::ISODate); }

bool isDateColumn(const QString& field)
{
    static const QSet<QString> dates{"receivedate",   "invpaydate", "durreceivedate",
                                     "durbowdate",    "gexpire",    "durinrepairdate",
                                     "durrepairdate", "movedate",   "duedate",
                                     "acqdate",       "leavedate"};
    // The name is lower-cased first, so "ReceiveDate" matches too.
    return dates.contains(field.toLower());
}

QString displayText(const QVariant& value, const QString& field)
{
    if (value.isNull())
        return {};
    // A double shows as an amount whatever the field, before the date test.
    if (value.typeId() == QMetaType::Double)
        return amountText(value.toDouble());
    if (isDateColumn(field)) {
        const QDate d = fromIsoDate(value.toString());
        // A date column whose text is not an ISO date falls through and shows as stored.
        if (d.isValid())
            return dateText(d);
    }
    return value.toString();
}

qint64 wholeNumber(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    // The pattern refuses blanks, "1.0" and empty text; toLongLong then refuses values beyond
    // qint64, such as 9223372036854775808.
    if (!whole.match(text).hasMatch())
        throw InvalidNumber{text};
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok)
        throw InvalidNumber{text};
    return n;
}

double decimalNumber(const QString& text)
{
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    // Accepts "5", "5.", ".5" and "1e3"; refuses ".", "" and "1,000".
    if (!decimal.match(text).hasMatch())
        throw InvalidNumber{text};
    bool ok = false;
    const double d = text.toDouble(&ok);
    // Refuses any infinite result, such as the one "1e999" converts to.
    if (!ok || !qIsFinite(d))
        throw InvalidNumber{text};
    return d;
}

double amount(const QString& text)
{
    const double d = decimalNumber(text);
    // The significant digits as typed: those of the mantissa, without the zeros that
    // lead or trail ("0.0500" has one, "1200" two).
    QString digits = text;
    // Only the mantissa counts: "1.5e3" keeps "1.5", which becomes "15" with 2 significant digits.
    const qsizetype e = digits.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e >= 0)
        digits.truncate(e);
    digits.remove(QLatin1Char('+')).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    qsizetype first = 0;
    // Trace "0.0500": without the point it is "00500"; first stops at 2, last at 4, so one digit
    // counts.
    while (first < digits.size() && digits.at(first) == QLatin1Char('0'))
        ++first;
    qsizetype last = digits.size();
    while (last > first && digits.at(last - 1) == QLatin1Char('0'))
        --last;
    const qsizetype significant = last - first;
    // "-0" gives -0.0, which is not below zero, so it passes here and becomes 0.0 on return.
    if (significant > 15 || d < 0 || d > maxAmount)
        throw InvalidNumber{text};
    // A value that is not zero must not have been rounded into or below the denormal range.
    if (significant > 0 && std::fpclassify(d) != FP_NORMAL)
        throw InvalidNumber{text};
    return d == 0 ? 0.0 : d; // never "-0"
}

// Only an empty text is zero; blanks go on to amount() and throw.
double amountOrZero(const QString& text) { return text.isEmpty() ? 0.0 : amount(text); }

double finiteAmount(double computed, const QString& typedValue)
{
    if (!qIsFinite(computed))
        throw InvalidNumber{typedValue};
    return computed;
}

QString invalidNumberText(const QString& value)
{
    return QStringLiteral("'%1' ไม่ใช่ตัวเลขที่ถูกต้อง").arg(value);
}

QString likeContaining(QString key)
{
    // The backslash is doubled first, so the escapes added next are not doubled again: "5%_a"
    // gives "%5\%\_a%".
    key.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    key.replace(QLatin1Char('%'), QLatin1String("\\%"));
    key.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + key + QLatin1Char('%');
}

namespace {
// Characters nobody sees on their own: the format characters (zero-width space and
// joiners, byte-order mark, soft hyphen, direction marks, tags) and the other code
// points Unicode says to ignore when nothing is shown for them (fillers, variation
// selectors, the combining grapheme joiner).
bool invisible(char32_t c)
{
    // isSpace covers blanks of every kind; Other_Format covers zero-width spaces, joiners and
    // direction marks.
    if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format)
        return true;
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x2800 || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 || (c >= 0x1BCA0 && c <= 0x1BCA3) ||
           (c >= 0xE0000 && c <= 0xE0FFF);
}
} // namespace

QString cleanText(const QString& text)
{
    QList<uint> kept;
    kept.reserve(text.size());
    // Code points, so a character beyond the basic plane is tested whole and not as two
    // surrogates.
    for (const uint c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Control) {
            // Controls are never stored; those that separate words still do so.
            if (QChar::isSpace(c))
                kept << uint(' ');
            continue;
        }
        kept << c;
    }
    qsizetype first = 0;
    // The spaces left by tabs at either end are trimmed here too.
    while (first < kept.size() && invisible(kept.at(first)))
        ++first;
    qsizetype last = kept.size();
    while (last > first && invisible(kept.at(last - 1)))
        --last;
    if (first == last) // empty, but no null text: an empty box stores '' and not null
        return text.isNull() ? QString() : QStringLiteral("");
    // kept holds uint, the same size as char32_t, so its code points are read as they are.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData() + first),
                             last - first);
}

// Counts code points: a consonant with a tone mark counts 2.
int charCount(const QString& text) { return int(text.toUcs4().size()); }

bool isStagingId(const QString& id) { return id.compare(stagingId, Qt::CaseInsensitive) == 0; }

QString ftsPhrase(const QString& key)
{
    QString quoted = key;
    // FTS5 writes a quote inside a string by doubling it: he"y gives "he""y".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace data
