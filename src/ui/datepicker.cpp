/*
 * Formats and parses Buddhist Era d/M/yyyy dates for a QDateEdit, so the box shows and takes 2569
 * where QDate holds 2026. While the user types, validate accepts only a full valid date and lets
 * partial text of the right shape stand as Intermediate. fixup and dateTimeFromText fall back to
 * the date already held when the text is not a valid date.
 */
#include "ui/datepicker.h"

#include "data/values.h"

#include <QRegularExpression>

namespace ui {

QDate parseBuddhistDate(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    // Subtracting 543 from the year turns 11/12/2569 into 2026-12-11. An impossible day or month
    // gives an invalid QDate, which the callers treat as "not a date".
    return QDate(m.captured(3).toInt() - 543, m.captured(2).toInt(), m.captured(1).toInt());
}

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("d/M/yyyy"));
    setCalendarPopup(true);
    setDate(QDate::currentDate());
}

DatePicker::DatePicker(const QString& name, QWidget* parent) : DatePicker(parent)
{
    setObjectName(name);
}

QString DatePicker::textFromDateTime(const QDateTime& dateTime) const
{
    return data::dateText(dateTime.date());
}

QDateTime DatePicker::dateTimeFromText(const QString& text) const
{
    const QDate d = parseBuddhistDate(text);
    return QDateTime(d.isValid() ? d : date(), QTime(0, 0));
}

QValidator::State DatePicker::validate(QString& input, int&) const
{
    if (parseBuddhistDate(input).isValid())
        return QValidator::Acceptable;
    static const QRegularExpression partial(QStringLiteral("^\\d{0,2}(/\\d{0,2}(/\\d{0,4})?)?$"));
    // Example: "11/1" and "11/12/25" are Intermediate, while a letter or a fourth slash is
    // Invalid.
    return partial.match(input).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void DatePicker::fixup(QString& input) const
{
    if (!parseBuddhistDate(input).isValid())
        input = data::dateText(date());
}

} // namespace ui
