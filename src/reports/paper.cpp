/*
 * Turns a Paper into A4 pages and formats the numbers and dates that go into its cells. paintPaper
 * runs PageWriter twice over one device: first with no painter, so every block is only measured
 * and the pages are counted, then with a QPainter and that count, so each footer can print page n
 * of m. Both passes make the same measurements in the same order, so they break pages in the same
 * places. writePdf puts paintPaper behind a QPdfWriter on a QSaveFile and commits the file only
 * when at least one page was painted.
 */
#include "reports/paper.h"

#include "data/values.h"
#include "reports/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>

namespace reports {

namespace {
// "." as the point and "," between thousands, as official forms write numbers.
QLocale paperLocale()
{
    // A fixed English (United States) locale gives '.' as the decimal point and ',' between
    // thousands whatever the system's locale is.
    QLocale l(QLocale::English, QLocale::UnitedStates);
    // Default options keep the group separator, so 1234.5 prints as 1,234.50 rather than 1234.50.
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l;
}
} // namespace

QString moneyText(const QVariant& value)
{
    // A null or invalid value prints as nothing, so a missing amount leaves its cell blank instead
    // of showing 0.00.
    if (value.isNull() || !value.isValid())
        return {};
    double v = value.toDouble();
    // Anything smaller than half a satang either way prints as zero: -0.003 would otherwise round
    // to "-0.00", here it gives "0.00".
    if (std::abs(v) < 0.005)
        v = 0; // never "-0.00"
    return paperLocale().toString(v, 'f', 2);
}

QString satangText(qint64 satang)
{
    // Works in whole satang with integer division, so no rounding of a double can creep in; the
    // sign is written once in front. Example: -123456 gives whole 1234 and remainder 56, printed
    // as "-1,234.56"; 5 gives "0.05" through the two-digit zero padding.
    const qint64 whole = std::abs(satang) / 100;
    return QStringLiteral("%1%2.%3")
        .arg(satang < 0 ? QStringLiteral("-") : QString(), paperLocale().toString(whole))
        .arg(std::abs(satang) % 100, 2, 10, QLatin1Char('0'));
}

QString quantityText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    return paperLocale().toString(value.toLongLong());
}

QString shortDate(const QVariant& value)
{
    // Only a null value is caught here; any other text is handed to data::fromIsoDate and printed
    // by data::dateText.
    if (value.isNull())
        return {};
    return data::dateText(data::fromIsoDate(value.toString()));
}

QString longDate(const QDate& date)
{
    // Indexed by month - 1, so January is entry 0.
    static const char* const months[] = {"มกราคม",  "กุมภาพันธ์", "มีนาคม",    "เมษายน",
                                         "พฤษภาคม", "มิถุนายน",  "กรกฎาคม",  "สิงหาคม",
                                         "กันยายน",  "ตุลาคม",   "พฤศจิกายน", "ธันวาคม"};
    // Without this guard an invalid date would have month 0 and index the array at -1.
    if (!date.isValid())
        return {};
    // Adding 543 turns the Gregorian year into the Buddhist Era year: 11 December 2026 prints as
    // "11 ธันวาคม 2569".
    return QStringLiteral("%1 %2 %3")
        .arg(date.day())
        .arg(QString::fromUtf8(months[date.month() - 1]))
        .arg(date.year() + 543);
}

namespace {

// A Thai face of fonts-thai-tlwg made for print, in the order an office would choose.
QString paperFamily()
{
    // The static is built on the first call only, so the font database is read once per process;
    // when none of the families is installed the family stays empty.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        // The first family found in this order wins, whatever else is installed.
        for (const char* f : {"Laksaman", "Norasi", "Garuda", "Loma"}) {
            if (families.contains(QLatin1String(f)))
                return QString::fromLatin1(f);
        }
        return QString();
    }();
    return family;
}

QFont paperFont(qreal points, bool bold = false)
{
    QFont f(paperFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Lays the pages out, and paints them when it has a painter: run once without one to
// count the pages, then again to paint them with "หน้า n/m".
class PageWriter {
public:
    PageWriter(const Paper& paper, QPagedPaintDevice* device, QPainter* painter, int pages)
        : m_paper(paper), m_device(device), m_painter(painter), m_pages(pages)
    {
        // The size is read after paintPaper has set the page layout, and the columns are placed
        // right away, so every later width is in the device's units for that layout.
        m_width = device->width();
        m_height = device->height();
        placeColumns();
    }

    // Returns the number of the last page laid out, which is the page count; the counting pass
    // hands it to the painting pass.
    int run()
    {
        startPage(true);
        tableHead();
        // With no rows the table still shows one full-width line of text::noLines under its head
        // rather than a bare header.
        if (m_paper.rows.isEmpty())
            tableRow({text::noLines}, PaperRow::Kind::Plain, true);
        for (const PaperRow& row : m_paper.rows)
            tableRow(row.cells, row.kind, false);
        afterTable();
        finishPage();
        return m_page;
    }

private:
    // Millimetres to device units through the vertical logical DPI: at the 300 dpi writePdf sets,
    // 1 mm is about 11.8 units.
    qreal mm(qreal v) const { return v * m_device->logicalDpiY() / 25.4; }

    // The widest piece of the text that cannot be broken across lines (a word of Thai,
    // which has no spaces between its words, as the line breaking finds them).
    qreal widestWord(const QString& text, const QFontMetricsF& metrics) const
    {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qreal widest = 0;
        qsizetype from = 0;
        // Each piece runs from the previous break opportunity to the next and is trimmed before it
        // is measured, so a trailing space never widens a word; the loop ends when no further
        // boundary is found.
        for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
            widest = qMax(widest, metrics.horizontalAdvance(text.mid(from, at - from).trimmed()));
            from = at;
        }
        return widest;
    }

    // A figure, a date or an id: one piece that is never broken.
    static bool plain(const QString& text)
    {
        // A space or a Thai character means the cell can wrap at its breaks; anything else is
        // measured whole, as one piece.
        for (QChar c : text) {
            if (c.isSpace() || c.script() == QChar::Script_Thai)
                return false;
        }
        return true;
    }

    // Each column takes its share of the width, but never less than the widest word of
    // its title and of its cells: a figure, a date or an id is never broken. What a narrow
    // column lacks, the wider ones give up; when even that is not enough, every column
    // gives up alike.
    void placeColumns()
    {
        // A share of 0 or less counts as 1, both in this sum and for the column, so no column gets
        // zero width.
        int shares = 0;
        for (const PaperColumn& c : m_paper.columns)
            shares += qMax(1, c.share);
        const QFontMetricsF titles(headFont(), m_device);
        const QFontMetricsF cells(cellFont(true), m_device);
        QList<qreal> least;
        qreal total = 0;
        for (int i = 0; i < m_paper.columns.size(); ++i) {
            const PaperColumn& c = m_paper.columns.at(i);
            // The least a column needs is the widest unbreakable piece among its title (in the
            // head font) and all of its cells (in the bold cell font, the wider of the two
            // weights).
            qreal need = widestWord(c.title, titles);
            for (const PaperRow& row : m_paper.rows) {
                const QString& cell = row.cells.value(i);
                need = qMax(need,
                            plain(cell) ? cells.horizontalAdvance(cell) : widestWord(cell, cells));
            }
            // Padding on both sides plus half a millimetre, but never more than a third of the
            // page, so one long id cannot crowd out every other column.
            least << qMin(m_width / 3, need + 2 * pad() + mm(0.5));
            // The column's proportional width, raised to its least when the share alone is too
            // narrow.
            m_columnW << qMax(least.last(), m_width * qMax(1, c.share) / qMax(1, shares));
            total += m_columnW.last();
        }
        // Spare is how far all the columns together can shrink before any of them reaches its
        // least.
        qreal spare = 0;
        for (int i = 0; i < m_columnW.size(); ++i)
            spare += m_columnW.at(i) - least.at(i);
        const qreal excess = total - m_width;
        // When the overflow is more than the spare, every column goes back to its least and all
        // are scaled by one factor; total - spare is exactly the sum of the leasts. Example: four
        // columns whose least is 60 on a 180 page give 240, so each becomes 60 × 0.75 = 45.
        const qreal all = excess > spare ? m_width / (total - spare) : 1; // when spare is short
        qreal x = 0;
        for (int i = 0; i < m_columnW.size(); ++i) {
            // Otherwise each column gives up a part of the overflow in proportion to its own
            // spare. Example: page 180, leasts 100 and 20, equal shares give 100 and 90 (total
            // 190, spare 70, overflow 10); the second column gives up 10 × 70 / 70 and ends at 80,
            // the first keeps 100.
            if (excess > spare)
                m_columnW[i] = least.at(i) * all;
            else if (excess > 0)
                m_columnW[i] -= excess * (m_columnW.at(i) - least.at(i)) / spare;
            // Columns are laid side by side from the left margin, each starting where the previous
            // one ends.
            m_columnX << x;
            x += m_columnW.at(i);
        }
    }
    qreal pad() const { return mm(1.2); }
    static QFont headFont() { return paperFont(12, true); }
    static QFont cellFont(bool bold) { return paperFont(12, bold); }
    // The footer's rule and text sit in the 9 mm below this line, so rows never run into them.
    qreal bottom() const { return m_height - mm(9); } // the footer below

    // A block of text wrapped to the width (at word boundaries where it can, anywhere
    // where a word is longer than the line); painted at the top left when painting.
    qreal text(const QString& s, const QFont& font, QPointF at, qreal width,
               Qt::Alignment align = Qt::AlignLeft, int boldUpTo = 0)
    {
        // Laid out against the device so the metrics match its resolution; the height is returned
        // in both passes, which lets one call both measure and paint.
        QTextLayout layout(s, font, m_device);
        QTextOption option(align);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        if (boldUpTo > 0) {
            QTextCharFormat bold;
            bold.setFontWeight(QFont::Bold);
            // Bolds the first boldUpTo characters only; startPage uses it to set a fact's caption
            // in bold before its value.
            layout.setFormats({{0, boldUpTo, bold}});
        }
        layout.beginLayout();
        qreal h = 0;
        // Every line gets the full width and sits directly under the one before; the sum of their
        // heights is the block's height.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, h));
            h += line.height();
        }
        layout.endLayout();
        if (m_painter)
            layout.draw(m_painter, at);
        return h;
    }

    void line(qreal y, qreal width = 0.25)
    {
        if (m_painter) {
            // The pen width is given in millimetres and turned into device units, so rules look
            // the same at any resolution.
            m_painter->setPen(QPen(Qt::black, mm(width)));
            m_painter->drawLine(QPointF(0, y), QPointF(m_width, y));
        }
    }

    void startPage(bool first)
    {
        // The page counter rises in both passes; the head is measured the same way in each, so
        // both passes keep the same vertical position.
        ++m_page;
        m_y = 0;
        const QFont name = paperFont(15, true);
        if (!m_paper.office.name.isEmpty())
            m_y += text(m_paper.office.name, name, {0, m_y}, m_width, Qt::AlignHCenter);
        if (!m_paper.office.address.isEmpty())
            m_y += text(m_paper.office.address, paperFont(12), {0, m_y}, m_width, Qt::AlignHCenter);
        m_y += mm(1.5);
        line(m_y, 0.4);
        m_y += mm(2.5);
        // Continuation pages repeat only the office and the title marked with text::continued, in
        // a smaller size; subtitle, facts and lead come on the first page only.
        if (!first) {
            m_y += text(m_paper.title + text::continued, paperFont(14, true), {0, m_y}, m_width,
                        Qt::AlignHCenter);
            m_y += mm(2);
            return;
        }
        m_y += text(m_paper.title, paperFont(18, true), {0, m_y}, m_width, Qt::AlignHCenter);
        if (!m_paper.subtitle.isEmpty())
            m_y += text(m_paper.subtitle, paperFont(14), {0, m_y}, m_width, Qt::AlignHCenter);
        m_y += mm(2);
        // the facts, two to a line
        const QFont body = paperFont(14);
        const qreal half = m_width / 2;
        // Facts go two to a line, each in half the width less 3 mm, and the line is as tall as the
        // taller of the pair. Example: five facts take three lines, the last with one fact on the
        // left.
        for (qsizetype i = 0; i < m_paper.facts.size(); i += 2) {
            qreal h = 0;
            for (qsizetype j = i; j < qMin(i + 2, m_paper.facts.size()); ++j) {
                const auto& [caption, value] = m_paper.facts.at(j);
                const QString s = caption + QStringLiteral("  ") + value;
                // The caption's length marks how much of the text is bold.
                h = qMax(h, text(s, body, {half * (j - i), m_y}, half - mm(3), Qt::AlignLeft,
                                 int(caption.size())));
            }
            m_y += h;
        }
        m_y += mm(3);
        for (const QString& paragraph : m_paper.lead)
            m_y += text(paragraph, body, {0, m_y}, m_width) + mm(1.5);
    }

    void finishPage()
    {
        const QFont small = paperFont(11);
        // The footer's rule sits 1 mm below bottom() and its text 2 mm below, inside the space
        // bottom() keeps free.
        const qreal y = bottom() + mm(2);
        line(bottom() + mm(1), 0.2);
        const QString printed =
            text::printedAt.arg(longDate(m_paper.printedAt.date()),
                                m_paper.printedAt.time().toString(QStringLiteral("HH:mm")));
        text(printed, small, {0, y}, m_width / 2);
        // In the counting pass m_pages is 0, so this shows the current page; when painting it is
        // the counted total, and the maximum keeps n never above m.
        text(text::pageOf.arg(m_page).arg(qMax(m_pages, m_page)), small, {m_width / 2, y},
             m_width / 2, Qt::AlignRight);
    }

    void nextPage()
    {
        // The current page gets its footer before the break; only the painting pass asks the
        // device for a new page, so counting leaves the device alone.
        finishPage();
        if (m_painter)
            m_device->newPage();
        startPage(false);
    }

    qreal cellHeight(const QStringList& cells, const QFont& font, bool spanning)
    {
        QPainter* painter = m_painter;
        // With the painter set aside, text() only measures; it is put back before returning, so
        // painting goes on afterwards.
        m_painter = nullptr; // measuring only
        qreal h = 0;
        const qreal pad = mm(1.2);
        if (spanning) {
            h = text(cells.value(0), font, {}, m_width - 2 * pad);
        } else {
            for (int i = 0; i < m_columnW.size(); ++i)
                h = qMax(h, text(cells.value(i), font, {}, m_columnW.at(i) - 2 * pad));
        }
        m_painter = painter;
        // Adds 0.8 mm above and below the text, the same offset drawRow uses when it places the
        // text in the cell.
        return h + 2 * mm(0.8);
    }

    void drawRow(const QStringList& cells, const QFont& font, qreal h, const QColor& shade,
                 bool spanning, bool head)
    {
        const qreal pad = mm(1.2);
        if (m_painter) {
            // An invalid colour, as tableRow leaves for plain and subtotal rows, means no fill.
            if (shade.isValid())
                m_painter->fillRect(QRectF(0, m_y, m_width, h), shade);
            m_painter->setPen(QPen(Qt::black, mm(0.2)));
            m_painter->drawRect(QRectF(0, m_y, m_width, h));
            if (!spanning) {
                // Column dividers start at the second column: the first starts on the outer border
                // already drawn.
                for (int i = 1; i < m_columnX.size(); ++i)
                    m_painter->drawLine(QPointF(m_columnX.at(i), m_y),
                                        QPointF(m_columnX.at(i), m_y + h));
            }
        }
        if (spanning) {
            text(cells.value(0), font, {pad, m_y + mm(0.8)}, m_width - 2 * pad, Qt::AlignHCenter);
        } else {
            for (int i = 0; i < m_columnW.size(); ++i) {
                const Qt::Alignment align =
                    head ? Qt::AlignHCenter
                         : m_paper.columns.at(i).align & Qt::AlignHorizontal_Mask;
                text(cells.value(i), font, {m_columnX.at(i) + pad, m_y + mm(0.8)},
                     m_columnW.at(i) - 2 * pad, align);
            }
        }
        m_y += h;
    }

    void tableHead()
    {
        // A paper with no columns has no table at all; tableRow returns on the same test, so no
        // rows are drawn either.
        if (m_paper.columns.isEmpty())
            return;
        QStringList titles;
        for (const PaperColumn& c : m_paper.columns)
            titles << c.title;
        const QFont font = headFont();
        const qreal h = cellHeight(titles, font, false);
        drawRow(titles, font, h, QColor(0xdd, 0xdd, 0xdd), false, true);
    }

    void tableRow(const QStringList& cells, PaperRow::Kind kind, bool spanning)
    {
        if (m_paper.columns.isEmpty())
            return;
        const bool bold = kind == PaperRow::Kind::Subtotal || kind == PaperRow::Kind::Total;
        const QFont font = cellFont(bold);
        const qreal h = cellHeight(cells, font, spanning);
        // A row that does not fit below the current one starts a new page, and the column titles
        // are repeated at its top before the row.
        if (m_y + h > bottom()) {
            nextPage();
            tableHead();
        }
        QColor shade;
        if (kind == PaperRow::Kind::Marked)
            shade = QColor(0xee, 0xee, 0xee);
        else if (kind == PaperRow::Kind::Total)
            shade = QColor(0xe4, 0xe4, 0xe4);
        drawRow(cells, font, h, shade, spanning, false);
    }

    // Makes room for a block of that height, on a new page when this one has none left.
    void room(qreal h)
    {
        if (m_y + h > bottom())
            nextPage();
    }

    void afterTable()
    {
        m_y += mm(2);
        const QFont body = paperFont(14);
        const QFont bold = paperFont(14, true);
        for (const auto& [caption, value] : m_paper.totals) {
            const qreal h = cellHeight({caption}, bold, true);
            room(h);
            text(caption, bold, {m_width * 0.45, m_y}, m_width * 0.3, Qt::AlignRight);
            text(value, bold, {m_width * 0.75, m_y}, m_width * 0.25, Qt::AlignRight);
            // The caption was measured as a padded cell, so the padding is taken off again: totals
            // stack as close as plain lines.
            m_y += h - 2 * mm(0.8);
        }
        for (const QString& note : m_paper.notes) {
            // Room is checked with the padded height, slightly more than the note will take, while
            // the position only moves by the text's own height.
            const qreal h = cellHeight({note}, body, true);
            room(h);
            m_y += text(note, body, {0, m_y}, m_width);
        }
        if (m_paper.signatures.isEmpty())
            return;
        // up to three signers a line, each over a dotted line with a place for the name
        const int perLine = int(qMin<qsizetype>(3, m_paper.signatures.size()));
        const qreal w = m_width / perLine;
        const QString dots = text::signHere;
        const QString named = QStringLiteral("(....................................)");
        m_y += mm(6);
        for (qsizetype i = 0; i < m_paper.signatures.size(); i += perLine) {
            // 32 mm is kept for each line of signers so a signing block is never split across
            // pages; the 10 mm after it is blank room for the signature.
            room(mm(32));
            m_y += mm(10);
            qreal h = 0;
            for (qsizetype j = i; j < qMin<qsizetype>(i + perLine, m_paper.signatures.size());
                 ++j) {
                const QPointF at(w * (j - i), m_y);
                qreal y = text(dots, body, at, w, Qt::AlignHCenter);
                y += text(named, body, at + QPointF(0, y), w, Qt::AlignHCenter);
                y += text(m_paper.signatures.at(j), body, at + QPointF(0, y), w, Qt::AlignHCenter);
                // The line of signers is as tall as the tallest of its three-part blocks.
                h = qMax(h, y);
            }
            m_y += h + mm(4);
        }
    }

    // Only a reference is kept: the Paper must outlive the writer, as it does inside paintPaper.
    const Paper& m_paper;
    QPagedPaintDevice* m_device;
    QPainter* m_painter;
    // The page total from the counting pass; 0 while counting.
    int m_pages;
    int m_page = 0;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_y = 0;
    QList<qreal> m_columnX;
    QList<qreal> m_columnW;
};

} // namespace

int paintPaper(const Paper& paper, QPagedPaintDevice* device)
{
    // A4 portrait with 15 mm at left and right, 12 mm at the top and 10 mm at the bottom, set
    // before either pass so both read the same page size.
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 12, 15, 10), QPageLayout::Millimeter));
    // The counting pass: no painter, so nothing is drawn and no new pages are made.
    const int pages = PageWriter(paper, device, nullptr, 0).run();
    QPainter painter;
    // When painting cannot begin, 0 is returned; printPaper and writePdf both treat 0 as the paper
    // not made.
    if (!painter.begin(device))
        return 0;
    // The painting pass gets the counted total for its footers, and its own count is what is
    // returned.
    const int painted = PageWriter(paper, device, &painter, pages).run();
    painter.end();
    return painted;
}

bool writePdf(const Paper& paper, const QString& path, QString* error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        // The writer lives only in this block, so it is destroyed before the file is committed.
        QPdfWriter writer(&file);
        // At 300 dpi the millimetre conversions in PageWriter work on about 11.8 units per
        // millimetre.
        writer.setResolution(300);
        writer.setTitle(paper.title);
        writer.setCreator(QStringLiteral("TAVU2004"));
        if (paintPaper(paper, &writer) == 0) {
            *error = text::pdfNotMade;
            // Cancelling drops the temporary file, so a paper that could not be painted never
            // replaces an existing PDF.
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace reports
