#pragma once

#include <QString>

namespace testing {

// What a PDF the program wrote says, as a reader of it takes the text.

// Thai as a reader of the PDF's text takes it, taken back to the characters shown.
QString thaiText(QString text);
// The text of a PDF file as pdftotext reads it, in the order it was written (one page, or
// all), its Thai taken back to the characters shown.
QString pdfText(const QString& path, int page = 0);
// Whether the text holds the words, whatever spaces and line breaks stand between them
// (a cell wraps its text onto as many lines as it needs).
bool holds(QString text, QString words);
// The number of pages of the PDF file, as pdfinfo reads it.
int pdfPages(const QString& path);

} // namespace testing
