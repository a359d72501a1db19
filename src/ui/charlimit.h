#pragma once

#include <QValidator>

class QLineEdit;
class QWidget;

namespace ui {

// A length limit counted in characters as the office counts them (every Thai
// consonant, vowel sign and tone mark is one; an emoji is one), where QLineEdit's own
// maxLength counts UTF-16 units and can cut a character in half. Text over the limit,
// typed, pasted or set, is cut after the last whole character that fits.
class CharacterLimit : public QValidator {
    Q_OBJECT
public:
    CharacterLimit(int limit, QObject* parent);
    int limit() const { return m_limit; }
    State validate(QString& input, int& pos) const override;

private:
    int m_limit;
};

// The first `limit` characters of the text, never half a character.
QString cutToCharacters(const QString& text, int limit);

// Turns the maxLength of every edit box under root, as a form declares it, into a limit
// in characters.
void applyCharacterLimits(QWidget* root);
void setCharacterLimit(QLineEdit* box, int limit);
// The box's limit in characters; 0 when it has none.
int characterLimit(const QLineEdit* box);

} // namespace ui
