/*
 * Counts text length in whole characters and enforces that limit on QLineEdit through a validator.
 * A surrogate pair counts as one character, and an unpaired surrogate is dropped. The validator
 * never rejects input: it cuts the text with cutToCharacters and keeps the cursor on a character
 * boundary. applyCharacterLimits turns a form's maxLength on each line edit into such a limit, and
 * widens maxLength so QLineEdit's own count of UTF-16 units never cuts first.
 */
#include "ui/charlimit.h"

#include <QLineEdit>

namespace ui {

CharacterLimit::CharacterLimit(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}

QString cutToCharacters(const QString& text, int limit)
{
    QString out;
    int characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                continue; // half a character: dropped
            // Checked before anything is appended, so a pair goes in whole or not at all. With
            // limit 2 and the text "ab" followed by an emoji, the result stops at "ab".
            if (characters == limit)
                break;
            out += c;
            out += text.at(++i);
        } else if (c.isLowSurrogate()) {
            continue; // half a character: dropped
        } else {
            if (characters == limit)
                break;
            out += c;
        }
        ++characters;
    }
    return out;
}

QValidator::State CharacterLimit::validate(QString& input, int& pos) const
{
    const QString cut = cutToCharacters(input, m_limit);
    if (cut != input) {
        input = cut;
        pos = int(qMin<qsizetype>(pos, input.size()));
        // Moves a cursor that would sit between the two halves of a pair back onto the high
        // surrogate.
        if (pos > 0 && pos < input.size() && input.at(pos).isLowSurrogate())
            --pos;
    }
    return Acceptable;
}

void setCharacterLimit(QLineEdit* box, int limit)
{
    // Room for the limit in UTF-16 units; the validator holds it to characters.
    box->setMaxLength(limit * 2);
    box->setValidator(new CharacterLimit(limit, box));
}

int characterLimit(const QLineEdit* box)
{
    const auto* v = qobject_cast<const CharacterLimit*>(box->validator());
    return v ? v->limit() : 0;
}

void applyCharacterLimits(QWidget* root)
{
    constexpr int noLimit = 32767; // QLineEdit's maxLength when none is set
    QList<QLineEdit*> boxes = root->findChildren<QLineEdit*>();
    if (auto* self = qobject_cast<QLineEdit*>(root))
        boxes.prepend(self);
    for (QLineEdit* box : boxes) {
        // A box that already has a validator keeps it, so a second run sets no second limit.
        if (box->maxLength() < noLimit && !box->validator())
            setCharacterLimit(box, box->maxLength());
    }
}

} // namespace ui
