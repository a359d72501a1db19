/*
 * Pairs a stored number with its shown text, so an unchanged box returns the exact stored value.
 */
#include "estate/amountbox.h"

#include "data/values.h"

namespace estate {

QString LoadedAmount::load(const QVariant& stored)
{
    m_stored = stored;
    m_shown = stored.isNull() ? data::zeroAmountText : data::amountText(stored.toDouble());
    return m_shown;
}

QVariant LoadedAmount::typed(const QString& text) const
{
    // A null stored value always converts the text.
    if (text == m_shown && !m_stored.isNull())
        return m_stored;
    return data::amount(text.trimmed());
}

} // namespace estate
