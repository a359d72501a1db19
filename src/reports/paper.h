#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

class QPagedPaintDevice;

namespace reports {

// The office's name and address, printed at the head of every report.
struct Office {
    QString name;
    QString address;
};

// A column of a report's table: its title, its share of the page's width and how its
// cells align.
struct PaperColumn {
    QString title;
    int share = 1;
    Qt::Alignment align = Qt::AlignLeft;
};

// A row of a report's table. A marked row (an item at or under its low limit) is shaded;
// subtotal and total rows are bold, a total row shaded as well.
struct PaperRow {
    enum class Kind { Plain, Marked, Subtotal, Total };
    QStringList cells;
    Kind kind = Kind::Plain;
};

// A report as it goes on paper: the office at its head, a title, the facts of what it is
// about, the paragraphs that lead to the table (a letter's), a table whose column titles
// repeat on every page, totals and notes below the table, and the lines people sign on.
struct Paper {
    Office office;
    QString title;
    QString subtitle;
    QList<std::pair<QString, QString>> facts; // caption, value
    QStringList lead;                         // paragraphs between the facts and the table
    QList<PaperColumn> columns;
    QList<PaperRow> rows;
    QList<std::pair<QString, QString>> totals; // caption, value, right under the table
    QStringList notes;
    QStringList signatures; // what each signer signs as ("ผู้ตรวจรับ")
    QDateTime printedAt = QDateTime::currentDateTime();
    QString fileName; // suggested for a PDF, without the suffix
};

// Paints the paper on A4 portrait pages of the device, each with the office's name, the
// date printed in the Buddhist Era and "หน้า n/m". The device must not be painting yet.
// Returns the number of pages.
int paintPaper(const Paper& paper, QPagedPaintDevice* device);

// Writes the paper as a PDF file, which replaces the file only once it is whole. False
// with the reason otherwise.
bool writePdf(const Paper& paper, const QString& path, QString* error);

// Amounts as official forms print them: two decimals, thousands separated (1,234.50).
// Empty for a missing value.
QString moneyText(const QVariant& value);
// An amount in satang as official forms print it (1,234.50), exactly.
QString satangText(qint64 satang);
// Quantities whole, thousands separated (1,200). Empty for a missing value.
QString quantityText(const QVariant& value);
// A stored ISO date as d/M/yyyy in the Buddhist Era; empty when it is none.
QString shortDate(const QVariant& value);
// A date as a Thai letter writes it: 11 ธันวาคม 2569.
QString longDate(const QDate& date);

} // namespace reports
