#include "paperfiles.h"

#include "fixture.h"
#include "ui/grid.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace testing {

// Thai as a reader of the PDF's text takes it: where a tone mark or vowel must move out
// of another's way the font draws a glyph of its own, which the text gives as that
// mark's presentation form (U+F700 to U+F71A, as Thai fonts have long numbered them);
// and the shaping draws SARA AM as NIKHAHIT and SARA AA, a tone mark between them. Each
// is taken back to the character it shows.
QString thaiText(QString text)
{
    static const char16_t forms[] = {0x0E10, 0x0E34, 0x0E35, 0x0E36, 0x0E37, 0x0E48, 0x0E49,
                                     0x0E4A, 0x0E4B, 0x0E4C, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B,
                                     0x0E4C, 0x0E0D, 0x0E31, 0x0E4D, 0x0E47, 0x0E48, 0x0E49,
                                     0x0E4A, 0x0E4B, 0x0E4C, 0x0E38, 0x0E39, 0x0E3A}; // U+F700...
    for (QChar& c : text) {
        if (c.unicode() >= 0xF700 && c.unicode() <= 0xF71A)
            c = QChar(forms[c.unicode() - 0xF700]);
    }
    text = text.normalized(QString::NormalizationForm_C); // marks in their canonical order
    static const QRegularExpression saraAm(QString::fromUtf8("\u0E4D([\u0E48-\u0E4B]?)\u0E32"));
    text.replace(saraAm, QString::fromUtf8("\\1\u0E33"));
    // a mark the reader set apart from its consonant by a space
    static const QRegularExpression apart(
        QString::fromUtf8(" +(?=[\u0E31\u0E34-\u0E3A\u0E47-\u0E4E])"));
    text.remove(apart);
    return text;
}

QString pdfText(const QString& path, int page)
{
    QProcess p;
    QStringList args{QStringLiteral("-raw")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << path << QStringLiteral("-");
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + QString::fromUtf8(p.readAllStandardError());
    return thaiText(QString::fromUtf8(p.readAllStandardOutput()));
}

bool holds(QString text, QString words)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space).contains(words.remove(space));
}

int pdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(info).captured(1).toInt();
}

void savePdf(Fixture& fx, const QString& window, const QString& path)
{
    ui::setSaveFileAsker(
        [path](QWidget*, const QString&, const QString&, const QString&) { return path; });
    fx.click(window + "/pdf_btn");
    ui::setSaveFileAsker({});
    QCOMPARE(fx.msg.takeInfo(), QString("บันทึกแฟ้ม %1 เรียบร้อยแล้ว").arg(path));
    if (const QString keep = qEnvironmentVariable("TAVU_KEEP_PDF"); !keep.isEmpty()) // to look at
        QFile::copy(path, QString("%1/%2-%3-%4.pdf")
                              .arg(keep, QTest::currentTestFunction(),
                                   QTest::currentDataTag() ? QTest::currentDataTag() : "",
                                   QFileInfo(path).completeBaseName())
                              .replace(' ', '_'));
}

QList<QStringList> readCsv(const QByteArray& bytes, bool* bom)
{
    *bom = bytes.startsWith("\xEF\xBB\xBF");
    const QString text = QString::fromUtf8(*bom ? bytes.mid(3) : bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

QList<QStringList> exported(Fixture& fx, const QString& control, const QString& path)
{
    ui::setSaveFileAsker(
        [path](QWidget*, const QString&, const QString&, const QString&) { return path; });
    fx.click(control);
    ui::setSaveFileAsker({});
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    bool bom = false;
    const QList<QStringList> rows = readCsv(f.readAll(), &bom);
    if (!bom)
        return {{"no byte-order mark"}};
    return rows;
}

} // namespace testing
