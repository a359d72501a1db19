#pragma once

#include <QString>
#include <QVariant>

namespace estate {

// A number an edit window loaded into a box. The box shows it as amounts are shown
// ("0.00" when the row holds none); while the box still reads so, the stored value is
// written back at full precision, and otherwise what was typed, converted.
class LoadedAmount {
public:
    // The text the box shows for the stored value.
    QString load(const QVariant& stored);
    // The value to write for what the box holds now. Throws InvalidNumber when the
    // typed text is not a number (an empty box included).
    QVariant typed(const QString& text) const;

private:
    QVariant m_stored;
    QString m_shown;
};

} // namespace estate
