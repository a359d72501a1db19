#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace data {

// Amount in the shortest form with at most 15 significant digits, "." as the point,
// no thousands separator (1070, 237.5, 1e+15).
QString amountText(double value);
// The empty value of an amount box.
inline const QString zeroAmountText = QStringLiteral("0.00");

// d/M/yyyy in the Buddhist Era: 2026-12-11 shows 11/12/2569.
QString dateText(const QDate& date);
// A date typed as it is shown, d/M/yyyy in the Buddhist Era (11/12/2569 is 2026-12-11);
// an invalid date for any other text.
QDate fromDateText(const QString& text);
// ISO yyyy-MM-dd, the stored form of a date.
QString isoDate(const QDate& date);
QDate fromIsoDate(const QString& text);
// Whether a column of the schema holds a date.
bool isDateColumn(const QString& field);
// A stored value as a user sees it: amounts and dates in their forms, the rest as text.
QString displayText(const QVariant& value, const QString& field);

// Whole number: an optional sign and digits. Throws InvalidNumber otherwise.
qint64 wholeNumber(const QString& text);
// Decimal with "." as the point. Throws InvalidNumber otherwise.
double decimalNumber(const QString& text);
// An amount typed by a user: a price, an area, a length, a size. Beyond being a decimal it
// must be what the office can mean and what is kept exactly: not negative, at most
// maxAmount, and at most 15 significant digits (a double holds 15 exactly, so the value
// shows again as typed). Below the range of normal doubles nothing is held exactly either
// (4.9e-324 reads back as 4.94065645841247e-324), so such a value is refused too. Sums of
// such amounts over any document or report stay far from overflowing. Throws
// InvalidNumber naming the text otherwise.
double amount(const QString& text);
inline constexpr double maxAmount = 999999999999.99;
// As amount, but an empty text is 0.
double amountOrZero(const QString& text);
// A computed amount (a line total, a tax, a sum), which must be finite: a huge typed
// price times a quantity overflows to infinity. Throws InvalidNumber naming the typed
// value it came from otherwise.
double finiteAmount(double computed, const QString& typedValue);
// The text the invalid-number box shows for a value.
QString invalidNumberText(const QString& value);

// The pattern of `column LIKE ? ESCAPE '\'` that finds a keyword anywhere, as typed:
// % and _ in the keyword are no wildcards.
QString likeContaining(QString key);
// The FTS5 query that finds the key, as typed, anywhere in a name of a trigram index: one
// quoted string, so no character of the key is an operator. Keys shorter than
// nameSearchMinimum characters (code points) have no trigram to look up.
QString ftsPhrase(const QString& key);
inline constexpr int nameSearchMinimum = 3;

// A typed name (or any typed text) as it is checked and stored: control characters are
// taken out (a tab or a line break becomes a space), then blanks and invisible characters
// (zero-width spaces, joiners, byte-order marks, fillers and the other format
// characters) are trimmed from both ends. A name made only of such characters is empty.
// Invisible characters between visible ones stay: Thai text uses them to mark word
// breaks, and emoji sequences need their joiners.
QString cleanText(const QString& text);

// Characters as the office counts them: every consonant, vowel sign and tone mark is one.
int charCount(const QString& text);

// Whether a typed document id is the staging id "tmp", in any letter case.
bool isStagingId(const QString& id);
inline const QString stagingId = QStringLiteral("tmp");

} // namespace data
