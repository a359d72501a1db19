#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace testing {

class Fixture;

// What the reports write, read back as their readers read it: a PDF's text as pdftotext
// gives it, a CSV file as a spreadsheet program does.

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
// Presses the PDF button of the window; the save dialog answers with path, and the window
// says it saved the file.
void savePdf(Fixture& fx, const QString& window, const QString& path);

// Reads a CSV file as a spreadsheet program does (RFC 4180): fields split at commas, a
// field in double quotes may hold commas, line breaks and doubled quotes.
QList<QStringList> readCsv(const QByteArray& bytes, bool* bom);
// Clicks the control that writes a CSV file; the save dialog answers with path. The rows
// of the file, or one row saying it has no byte-order mark.
QList<QStringList> exported(Fixture& fx, const QString& control, const QString& path);

} // namespace testing
