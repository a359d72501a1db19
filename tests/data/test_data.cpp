// The database, its conventions and the values users see.

#include "data/database.h"
#include "data/errors.h"
#include "data/listquery.h"
#include "data/numbering.h"
#include "data/passwords.h"
#include "data/query.h"
#include "data/sortkey.h"
#include "data/staging.h"
#include "data/values.h"
#include "fixture.h"
#include "tables.h"
#include "ui/charlimit.h"
#include "ui/datepicker.h"

#include <QLineEdit>

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

using testing::Fixture;

// Checks the data layer against an in-memory or temporary file: how ids are numbered, how bound
// values, strict columns and failed transactions behave, how names sort in Thai order, how
// amounts, dates and typed numbers are converted and shown, how typed text is cleaned and cut to a
// character limit, how staged lines are removed, how a paged list reads its rows and locks, and
// how a file is created, refused or reopened. Each slot builds its own Fixture or QTemporaryDir,
// so no test depends on another's rows. Each slot ending in _data fills the table that QtTest runs
// the slot of the same name once per row against.
class TestData : public QObject {
    Q_OBJECT
private slots:
    void numberedId_data();
    void numberedId();
    void idsNeverReused();
    void boundValuesStoredAsTyped_data();
    void boundValuesStoredAsTyped();
    void doubleQuotedWordFails();
    void strictRefusesTextInNumberColumn();
    void failingSecondWriteLeavesNothing();
    void thaiOrderOfNames();
    void amountText_data();
    void amountText();
    void dateText();
    void datePickerInBuddhistEra();
    void numberConversion_data();
    void numberConversion();
    void amountConversion_data();
    void amountConversion();
    void cleanText_data();
    void cleanText();
    void charCountCountsThaiMarks();
    void characterLimitNeverSplitsACharacter_data();
    void characterLimitNeverSplitsACharacter();
    void stagingRemovesOnlyTheChosenLine();
    void stagedLineRenumberedIsNotTaken();
    void listReadsPagesAndLeavesNoLock();
    void listEndReadBackwards_data();
    void listEndReadBackwards();
    void newFileGetsSchemaAndSeedRows();
    void foreignFileRefusedUntouched_data();
    void foreignFileRefusedUntouched();
    void reopenedFileKeepsItsRows();
};

void TestData::numberedId_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("id");
    // The count is padded with zeros on the left to the width and never cut when it is longer
    // ("10000" at width 4); a prefix goes before the padded number, so SN1 with 42 at width 10
    // gives SN1 then 0000000042.
    QTest::newRow("width 2") << qint64(5) << 2 << ""
                             << "05";
    QTest::newRow("width 10") << qint64(123) << 10 << ""
                              << "0000000123";
    QTest::newRow("longer than width") << qint64(10000) << 4 << ""
                                       << "10000";
    QTest::newRow("exactly width") << qint64(1234) << 4 << ""
                                   << "1234";
    QTest::newRow("serial prefix") << qint64(42) << 10 << "SN1"
                                   << "SN10000000042";
    QTest::newRow("group and type") << qint64(4) << 6 << "000307"
                                    << "000307000004";
}

void TestData::numberedId()
{
    QFETCH(qint64, count);
    QFETCH(int, width);
    QFETCH(QString, prefix);
    QFETCH(QString, id);
    QCOMPARE(data::numberedId(count, width, prefix), id);
}

// The id of a deleted newest row is not handed out again, and assignId writes the id.
void TestData::idsNeverReused()
{
    Fixture fx;
    data::Query q(fx.app().db());
    // Each call inserts a row with only a name and lets assignId number it; the returned id is
    // what the row now holds, as the check on 'ค' shows.
    auto add = [&](const QString& name) {
        q.set("insert into company(compname) values(?)", {name}).exec();
        return data::assignId(q, data::numbered::company);
    };
    QCOMPARE(add("ก"), QString("0001"));
    QCOMPARE(add("ข"), QString("0002"));
    // After deleting 0002 only one row is left, so an id taken from the row count would be 0002
    // again; getting 0003 shows the number keeps growing past deleted rows.
    fx.exec("delete from company where compid = '0002'");
    QCOMPARE(add("ค"), QString("0003"));
    QCOMPARE(fx.scalar("select compid from company where compname = 'ค'").toString(),
             QString("0003"));

    // durable2 numbered for serial SN1 as its 42nd row
    fx.exec("insert into sqlite_sequence(name, seq) values('durable2', 41)");
    // With the sequence of durable2 set to 41, this insert becomes its 42nd row, so assignId gives
    // SN1 followed by 42 padded to ten digits.
    q.set("insert into durable2(serialno,status_id) values(?,1)", {"SN1"}).exec();
    QCOMPARE(data::assignId(q, data::numbered::durable2, "SN1"), QString("SN10000000042"));
}

void TestData::boundValuesStoredAsTyped_data()
{
    // Each name holds quotes, a column name or SQL-looking text; as a bound value it must be
    // stored and matched exactly as typed.
    QTest::addColumn<QString>("name");
    QTest::newRow("double quote") << "บริษัท \"ดี\" จำกัด";
    QTest::newRow("single quote") << "O'Brien's";
    QTest::newRow("column name") << "compname";
    QTest::newRow("injection") << "x\" or \"1\"=\"1";
}

void TestData::boundValuesStoredAsTyped()
{
    QFETCH(QString, name);
    Fixture fx;
    data::Query q(fx.app().db());
    q.set("insert into company(compname) values(?)", {name}).exec();
    // A second row makes a condition that matched every row return two rows, so a count of one
    // shows the bound value was compared as text.
    fx.exec("insert into company(compname) values('other')");
    q.set("select * from company\nwhere compname = ?", {name}).open();
    QCOMPARE(q.rowCount(), 1);
    QCOMPARE(q.field("compname"), name);
    QCOMPARE(q.field("CompName"), name); // column names ignore case
}

// A word in double quotes is taken as a column name, not as text, so the statement fails and the
// engine's error names the word.
void TestData::doubleQuotedWordFails()
{
    Fixture fx;
    data::Query q(fx.app().db());
    bool failed = false;
    try {
        q.set("select * from company where compname = \"nothing\"").open();
    } catch (const data::DbError& e) {
        failed = e.text.contains("nothing");
    }
    QVERIFY(failed);
}

// The inv table is STRICT: binding the text "ten" to an integer column is refused with the
// engine's message, and no row is left behind.
void TestData::strictRefusesTextInNumberColumn()
{
    Fixture fx;
    data::Query q(fx.app().db());
    QString error;
    try {
        q.set("insert into inv(invname, netqty) values('a', ?)", {"ten"}).exec();
    } catch (const data::DbError& e) {
        error = e.text;
    }
    QVERIFY2(error.contains("cannot store TEXT value in INTEGER column"), qPrintable(error));
    QCOMPARE(fx.count("inv"), 0);
}

// One handler, two writes; the second is refused: nothing of the first stays, the engine's
// text is shown, and the program goes on.
void TestData::failingSecondWriteLeavesNothing()
{
    Fixture fx;
    fx.exec("insert into inv(invid,invname,netqty) values('000101000001','ปากกา',5)");
    // From here the fixture makes inserts into invreceive2 fail with the text "line refused", so
    // the second write in the handler below throws.
    fx.failOn("invreceive2", "insert", "line refused");
    data::ListQuery list(fx.app().db(), "list");
    list.openWith("select * from inv order by invname");
    QCOMPARE(list.field("netqty"), QString("5"));
    // handle runs the lambda and returns false when it throws; the update of netqty from 5 to 8
    // ran before the throw and before commit, so it must not be kept.
    const bool ran = fx.app().handle([&] {
        data::Query q(fx.app().db());
        data::Transaction t(fx.app().db());
        q.set("update inv set netqty = netqty + 3 where invid = ?", {"000101000001"}).exec();
        list.reopen(); // sees 8 inside the transaction
        q.set("insert into invreceive2(receiveid,invid,qty) values('tmp',?,3)", {"000101000001"})
            .exec();
        t.commit();
    });
    QVERIFY(!ran);
    // The error box shown to the user carries the engine's text, and the stock and line table are
    // checked to be as before the handler.
    QVERIFY(fx.msg.takeError().contains("line refused"));
    QCOMPARE(fx.scalar("select netqty from inv").toInt(), 5);
    QCOMPARE(fx.count("invreceive2"), 0);
    QCOMPARE(list.field("netqty"), QString("5")); // the list shows the unchanged row again
    TAVU_CHECK_BOXES(fx);
}

void TestData::thaiOrderOfNames()
{
    // The names are inserted out of order with their sort keys, so the order read back comes only
    // from invgroupname_key.
    Fixture fx;
    // Leading vowels sort by their consonant: เก after กา, before ข; ไข after ขา.
    for (const char* n : {"ไข่", "ขา", "เกลือ", "กา", "แก้ว", "โคม", "ค้อน"}) {
        const QString name = QString::fromUtf8(n);
        fx.exec("insert into invgroup(invgroupname,invgroupname_key) values(?,?)",
                {name, data::thaiSortKey(name)});
    }
    data::Query q(fx.app().db());
    q.set("select * from invgroup order by invgroupname_key").open();
    QStringList got;
    for (bool ok = q.first(); ok; ok = q.next())
        got << q.field("invgroupname");
    const QStringList expected{"กา", "เกลือ", "แก้ว", "ขา", "ไข่", "ค้อน", "โคม"};
    QCOMPARE(got, expected);
}

void TestData::amountText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 1070.0 << "1070";
    QTest::newRow("half") << 237.5 << "237.5";
    QTest::newRow("quarter") << 166.25 << "166.25";
    // 237.5 times 0.07 is not exact in binary, yet the text shows 16.625; the total row checks the
    // same for 254.125.
    QTest::newRow("tax of the example") << 237.5 * 0.07 << "16.625";
    QTest::newRow("total of the example") << 237.5 + 237.5 * 0.07 << "254.125";
    QTest::newRow("zero") << 0.0 << "0";
    // Up to 999999999999999 every digit is written out; from 1e15 on the text uses an exponent, as
    // the next two rows show.
    QTest::newRow("below 1e15") << 999999999999999.0 << "999999999999999";
    QTest::newRow("1e15") << 1e15 << "1e+15";
    QTest::newRow("above") << 2.5e16 << "2.5e+16";
    QTest::newRow("negative") << -12.5 << "-12.5";
}

void TestData::amountText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(data::amountText(value), text);
}

void TestData::dateText()
{
    // The year shown is the Buddhist Era, the Gregorian year plus 543 (2026 gives 2569), written
    // day/month/year without leading zeros.
    QCOMPARE(data::dateText(QDate(2026, 12, 11)), QString("11/12/2569"));
    QCOMPARE(data::dateText(QDate(2004, 1, 5)), QString("5/1/2547"));
    // The same ISO text is shown as a date for the column ReceiveDate and left as stored for
    // invoiceno; a number shows as amountText writes it.
    QCOMPARE(data::displayText(QVariant("2026-12-11"), "ReceiveDate"), QString("11/12/2569"));
    QCOMPARE(data::displayText(QVariant("2026-12-11"), "invoiceno"), QString("2026-12-11"));
    QCOMPARE(data::displayText(QVariant(237.5), "totalprice"), QString("237.5"));
    QCOMPARE(data::fromIsoDate(data::isoDate(QDate(2026, 2, 28))), QDate(2026, 2, 28));
}

void TestData::datePickerInBuddhistEra()
{
    // Parsing undoes the era: 2569 minus 543 gives 2026; an impossible day like 31/2 and the ISO
    // form both give an invalid date.
    QCOMPARE(ui::parseBuddhistDate("11/12/2569"), QDate(2026, 12, 11));
    QCOMPARE(ui::parseBuddhistDate("5/1/2547"), QDate(2004, 1, 5));
    QVERIFY(!ui::parseBuddhistDate("31/2/2569").isValid());
    QVERIFY(!ui::parseBuddhistDate("2026-12-11").isValid());
    ui::DatePicker picker("rec_date", nullptr);
    picker.setDate(QDate(2026, 12, 11));
    QCOMPARE(picker.findChild<QLineEdit*>()->text(), QString("11/12/2569"));
    // Text typed into the picker's line edit takes effect only through interpretText; 2570 becomes
    // 2027.
    picker.findChild<QLineEdit*>()->setText("1/3/2570");
    picker.interpretText();
    QCOMPARE(picker.date(), QDate(2027, 3, 1));
}

void TestData::numberConversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("decimal");
    // A whole number is an optional sign and ASCII digits only; a decimal may also have a point,
    // even a leading one; blanks, commas, Thai digits and words are refused by both.
    QTest::newRow("digits") << "42" << true << true;
    QTest::newRow("signed") << "-7" << true << true;
    QTest::newRow("plus") << "+7" << true << true;
    QTest::newRow("point") << "12.5" << false << true;
    QTest::newRow("leading point") << ".5" << false << true;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("blank") << " 5" << false << false;
    QTest::newRow("comma") << "12,5" << false << false;
    QTest::newRow("thai digits") << "๕" << false << false;
    QTest::newRow("word") << "abc" << false << false;
    // Twenty digits are too long for a whole number but still convert as a decimal.
    QTest::newRow("too long") << "99999999999999999999" << false << true;
}

void TestData::numberConversion()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QFETCH(bool, decimal);
    // A conversion counts as refused only when InvalidNumber names exactly the text given; any
    // other outcome counts as converted.
    auto converts = [&](auto convert) {
        try {
            convert(text);
            return true;
        } catch (const data::InvalidNumber& e) {
            return e.value == text ? false : true;
        }
    };
    QCOMPARE(converts(data::wholeNumber), whole);
    QCOMPARE(converts(data::decimalNumber), decimal);
    QCOMPARE(data::amountOrZero(""), 0.0);
    // The refusal message quotes the typed text as is.
    QCOMPARE(data::invalidNumberText("x1"), QString("'x1' ไม่ใช่ตัวเลขที่ถูกต้อง"));
}

void TestData::amountConversion_data()
{
    // The shared amount rows from tables.h come first; the rows below add edge cases, where an
    // invalid QVariant marks an amount that must be refused.
    testing::amountRows();
    const QVariant refused;
    QTest::newRow("leading and trailing zeros are not significant")
        << "000123456789012.34500" << QVariant(123456789012.345);
    // Minus zero is stored as zero, and the signbit check below makes sure it is not negative
    // zero.
    QTest::newRow("minus zero is zero") << "-0" << QVariant(0.0);
    QTest::newRow("a satang") << "0.01" << QVariant(0.01);
    QTest::newRow("under every double") << "1e-400" << refused;
    QTest::newRow("just above the highest") << "999999999999.991" << refused;
    QTest::newRow("not a number") << "12,5" << refused;
    QTest::newRow("empty") << "" << refused;
}

// An amount converts only when it is one the office can mean and the file keeps as typed;
// otherwise the invalid-number box names exactly what was typed.
void TestData::amountConversion()
{
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    try {
        // An accepted amount must be the stored value, and writing it with amountText then reading
        // it with decimalNumber must give the same double.
        const double value = data::amount(typed);
        QVERIFY2(stored.isValid(), qPrintable("accepted: " + data::amountText(value)));
        QCOMPARE(value, stored.toDouble());
        QVERIFY(!std::signbit(value));
        // shown again as typed, to its last digit
        QCOMPARE(data::decimalNumber(data::amountText(value)), value);
    } catch (const data::InvalidNumber& e) {
        QVERIFY2(!stored.isValid(), qPrintable("refused: " + typed));
        // A refused amount names exactly what was typed, leading zeros and all.
        QCOMPARE(e.value, typed);
    }
    // an empty box is 0.00; anything else follows the same rule
    QCOMPARE(data::amountOrZero(""), 0.0);
    bool refusedOrZero = false;
    try {
        // amountOrZero turns only an empty box into 0 and otherwise gives what amount gives; so
        // the "empty" row, refused by amount, is not refused here.
        QCOMPARE(data::amountOrZero(typed), typed.isEmpty() ? 0.0 : stored.toDouble());
    } catch (const data::InvalidNumber& e) {
        refusedOrZero = true;
        QCOMPARE(e.value, typed);
    }
    // Refusal is expected exactly when the row is refused and its text is not empty.
    QCOMPARE(refusedOrZero, !stored.isValid() && !typed.isEmpty());
}

void TestData::cleanText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The rows use code points that are invisible or are controls; 0x3000 is the ideographic space
    // and the tag character is one code point held in two UTF-16 units.
    const QChar zwsp(0x200B), bom(0xFEFF), zwj(0x200D);
    QTest::newRow("zero-width space") << QString(zwsp) << "";
    QTest::newRow("byte-order mark, blanks and zero-width spaces")
        << QString(bom) + " " + zwsp + QChar(0x3000) + zwsp << "";
    QTest::newRow("joiners, soft hyphen, word joiner, direction mark")
        << (QString(QChar(0x200C)) + zwj + QChar(0x00AD) + QChar(0x2060) + QChar(0x200E)) << "";
    QTest::newRow("filler and a tag character")
        << QString(QChar(0x3164)) + QString::fromUcs4(U"\U000E0001") << "";
    QTest::newRow("NUL only") << QString(QChar(0)) << "";
    QTest::newRow("controls only")
        << (QString(QChar(1)) + QChar(0x1B) + QChar(0x7F) + QChar(0x9F)) << "";
    QTest::newRow("NUL inside") << QString("ก") + QChar(0) + "ข"
                                << "กข";
    // Tab, line feed and carriage return become blanks first, then the ends are trimmed, leaving
    // one blank between the two words.
    QTest::newRow("tab and line break become blanks") << QString("\tบริษัท\nดี\r") << "บริษัท ดี";
    // Invisible marks are trimmed only at the ends; the zero-width space between the two words
    // stays.
    QTest::newRow("ends trimmed, a word break inside kept")
        << zwsp + QString("กา") + zwsp + "ไก่" + bom << QString("กา") + zwsp + "ไก่";
    // The joiner sits between two emoji inside the text, so it is kept while the leading blank is
    // trimmed.
    const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469");
    QTest::newRow("an emoji sequence keeps its joiner") << " " + family << family;
    QTest::newRow("plain name") << "  สมชาย ใจดี "
                                << "สมชาย ใจดี";
}

// What a typed name becomes before it is checked and stored: no control character, and
// nothing invisible at either end, so an invisible name is an empty one.
void TestData::cleanText()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(data::cleanText(typed), kept);
    // an emptied box stores '', never null
    QVERIFY(!data::cleanText(typed).isNull());
}

void TestData::charCountCountsThaiMarks()
{
    // The count is per code point, so a Thai consonant with its tone mark and vowel counts 3.
    QCOMPARE(data::charCount("น้ำ"), 3); // consonant, tone mark, vowel
    QCOMPARE(data::charCount(QString(30, QChar(0x0E01))), 30);
    // A staging id is "tmp" in any case and nothing longer.
    QVERIFY(data::isStagingId("TMP") && data::isStagingId("tmp") && !data::isStagingId("tmp1"));
}

void TestData::characterLimitNeverSplitsACharacter_data()
{
    // Each emoji is one character but two UTF-16 units, so a limit by units would cut these rows
    // differently.
    const QString emoji = QString::fromUtf8("😀");
    const QString thai29 = QString(29, QChar(0x0E01)); // ก x 29
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // 29 letters and one emoji make 30 characters but 31 units, and all of it is kept.
    QTest::newRow("29 letters and an emoji fit 30") << thai29 + emoji << thai29 + emoji;
    QTest::newRow("30 letters and an emoji: the emoji goes whole")
        << thai29 + "ข" + emoji << thai29 + "ข";
    QTest::newRow("31 emoji keep 30") << emoji.repeated(31) << emoji.repeated(30);
    // Each ก่ is two characters, so sixteen of them make 32 and fifteen (30) are kept.
    QTest::newRow("tone marks count one each")
        << QString("ก่").repeated(16) << QString("ก่").repeated(15);
    // One letter plus 29 emoji reaches 30 characters; the rest are dropped whole.
    QTest::newRow("a letter then 40 emoji") << "a" + emoji.repeated(40) << "a" + emoji.repeated(29);
}

// Pasted or set, text over the limit of 30 is cut after the last whole character.
void TestData::characterLimitNeverSplitsACharacter()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // The cut is checked on its own first, then through a line edit both when pasted and when set
    // in code.
    QCOMPARE(ui::cutToCharacters(typed, 30), kept);
    QLineEdit box;
    box.setMaxLength(30); // as a form declares it
    // applyCharacterLimits takes the limit from the box's maxLength, as characterLimit then
    // reports.
    ui::applyCharacterLimits(&box);
    QCOMPARE(ui::characterLimit(&box), 30);
    box.insert(typed); // a paste
    QCOMPARE(box.text(), kept);
    box.clear();
    box.setText(typed);
    QCOMPARE(box.text(), kept);
    QVERIFY(data::charCount(box.text()) <= 30);
    // No emoji is left as a lone surrogate at the cut.
    QVERIFY(box.text().isValidUtf16());
}

// A list longer than a page shows every row in order, counts them all, and between
// pages holds no lock: another client takes the file for itself at once, even while the
// logged-in program sits idle with every window created and its lists open.
void TestData::listReadsPagesAndLeavesNoLock()
{
    Fixture fx;
    // Ids run 0001 to 0700 with names c1 to c700.
    fx.exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 700) "
            "insert into company(compid, compname) select printf('%04d', i), 'c' || i from n");
    data::ListQuery list(fx.app().db(), "list");
    // Ids above 0002 leave 698 rows in descending order: row 0 is 0700, row 300 is 0400, and the
    // last row, 697, is 0003 named c3.
    list.openWith("select * from company where compid > ?\norder by compid desc", {"0002"});
    QCOMPARE(list.rowCount(), 698);
    QCOMPARE(list.field("compid"), QString("0700"));
    QCOMPARE(list.value(300, "compid").toString(), QString("0400"));
    list.last();
    QCOMPARE(list.field("compid"), QString("0003"));
    QCOMPARE(list.value(697, "compname").toString(), QString("c3"));
    // A row past the end gives an invalid value.
    QVERIFY(!list.value(698, "compid").isValid());

    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(fx.dbPath()).constData(), &other), SQLITE_OK);
    // With a busy timeout of 0 the second connection fails at once with SQLITE_BUSY if any lock is
    // still held, instead of waiting for it.
    sqlite3_busy_timeout(other, 0);
    char* error = nullptr;
    const int rc =
        sqlite3_exec(other, "begin exclusive; delete from company where compid = '0700'; commit",
                     nullptr, nullptr, &error);
    const QString text = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(other);
    QVERIFY2(rc == SQLITE_OK, qPrintable(text));
    // Reopening shows the row deleted by the other connection, leaving 697.
    list.reopen();
    QCOMPARE(list.rowCount(), 697);
}

void TestData::listEndReadBackwards_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    // Names repeat (ties of the order), some are missing (null keys), so the order of the
    // rows that are equal in it is the rowid's, forwards and backwards alike.
    QTest::newRow("by key") << "select * from company order by compname_key" << QVariantList{};
    QTest::newRow("by key, descending")
        << "select * from company\norder by compname_key desc" << QVariantList{};
    QTest::newRow("where, by name")
        << "select * from company where compfax <> ? order by compname" << QVariantList{"f1"};
    QTest::newRow("two order columns")
        << "select * from company order by compfax desc, compname_key" << QVariantList{};
    QTest::newRow("no order") << "select * from company" << QVariantList{};
    // Two department rows share deptid f1, so every company with fax f1 appears twice in the join.
    QTest::newRow("left join") << "select company.compid, department.deptname from company "
                                  "left join department on department.deptid = company.compfax"
                               << QVariantList{};
    QTest::newRow("a search (a sub-select, a quoted text)")
        << "select * from company where compid in (select compid from company "
           "where compname like 'c1%' or compname like 'c2%' or compname = ?) "
           "and compfax <> '(f1)'\n"
           "order by compname_key"
        << QVariantList{"c3"};
    QTest::newRow("names looked up (sub-selects in the columns)")
        << "select compid, (select deptname from department where deptid = compfax limit 1) "
           "as deptname from company order by compname_key desc"
        << QVariantList{};
    QTest::newRow("a function in the columns")
        << "select compid, upper(compname) as compname from company order by compname"
        << QVariantList{};
    QTest::newRow("not reversible (ordered by a function)")
        << "select compid, compname from company order by upper(compname)" << QVariantList{};
}

// A long list reads its last page backwards, holds only the pages about what is shown,
// and shows every row where a plain read of the statement in its order puts it; a row is
// found by its id at the same place.
void TestData::listEndReadBackwards()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    Fixture fx;
    // 3000 rows; the key is the name cast to a blob, or null when i is a multiple of 13.
    fx.exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000) "
            "insert into company(compid, compname, compname_key, compfax) "
            "select printf('%04d', i), 'c' || (i % 97), "
            "case when i % 13 = 0 then null else cast('c' || (i % 97) as blob) end, "
            "'f' || (i % 3) from n");
    // Two departments with the same id make the join and the sub-select have more than one match;
    // the sub-select's limit 1 keeps one.
    fx.exec("insert into department(deptid, deptname) values('f1', 'd1'), ('f1', 'd1 again')");
    data::ListQuery list(fx.app().db(), "list");
    list.openWith(sql, values);

    // the plain read: the statement with ties put in rowid order, stepped through once
    QString plainSql = sql;
    // The plain read gets rowid as the last order column, added to an existing order or as the
    // only one; ordering by a function gets none.
    if (!sql.contains("by upper(")) {
        const bool join = sql.contains("join");
        // In the join a company row appears once per matching department, so both tables' rowids
        // are needed to order the repeats.
        const QString tie = join ? "company.rowid, department.rowid" : "rowid";
        plainSql += sql.contains("order by") ? ", " + tie : "\norder by " + tie;
    }
    QSqlQuery plain(fx.app().db());
    plain.prepare(plainSql);
    for (int i = 0; i < values.size(); ++i)
        plain.bindValue(i, values.at(i));
    QVERIFY(plain.exec());
    QStringList expected;
    while (plain.next())
        expected << plain.value("compid").toString();
    // More than two pages are needed so that the first and the last page are different pages.
    QVERIFY(expected.size() > 2 * data::PagedRows::pageSize);
    QCOMPARE(list.rowCount(), expected.size());

    list.last();
    QCOMPARE(list.currentRow(), int(expected.size()) - 1);
    QCOMPARE(list.field("compid"), expected.last());
    // Only the statement ordered by upper() is read forwards to its end; every other one is read
    // from the end backwards.
    QCOMPARE(list.model()->readsEndBackwards(), !sql.contains("by upper("));
    QVERIFY(list.model()->pagesHeld() <= 2); // the first page, and the last
    // every row from the end back to the start, then from the start on again
    for (int r = int(expected.size()) - 1; r >= 0; --r)
        QCOMPARE(list.value(r, "compid").toString(), expected.at(r));
    for (int r = 0; r < expected.size(); ++r)
        QCOMPARE(list.value(r, "compid").toString(), expected.at(r));
    QVERIFY(list.model()->pagesHeld() <= 8); // of twelve read

    // 0013 has a null key, so finding it checks where a null sorts; an unknown id gives -1.
    for (const QString& id : {expected.first(), expected.at(700), expected.last(), QString("0013")})
        QCOMPARE(list.findRow("compid", id), int(expected.indexOf(id)));
    QCOMPARE(list.findRow("compid", "none"), -1);
}

void TestData::stagingRemovesOnlyTheChosenLine()
{
    Fixture fx;
    data::Query q(fx.app().db());
    // Two staged lines with the tmp receipt id, and below one line already saved under R1.
    for (int qty : {3, 5})
        fx.exec("insert into invreceive2(receiveid,invid,qty) values('tmp','A',?)", {qty});
    fx.exec("insert into invreceive2(receiveid,invid,qty) values('R1','A',9)");
    const auto& st = data::staged::invreceive2;
    // The staged lines' query with a further condition, here picking the line of quantity 5.
    q.set(st.listSql(fx.app().db()) + " and qty = 5").open();
    const qint64 rowid = q.value("rowid").toLongLong();
    // removeLine takes the rowid and the values the window listed; it deletes only when the row
    // with that rowid still has them, and reports whether it did.
    QVERIFY(!st.removeLine(q, rowid, {{"invid", "A"}, {"qty", 3}})); // not the line listed
    QVERIFY(st.removeLine(q, rowid, {{"invid", "A"}, {"qty", 5}}));
    QVERIFY(!st.removeLine(q, rowid, {{"invid", "A"}, {"qty", 5}})); // already gone
    QCOMPARE(fx.count("invreceive2", "receiveid = 'tmp'"), 1);
    const qint64 saved =
        fx.scalar("select rowid from invreceive2 where receiveid = 'R1'").toLongLong();
    QVERIFY(!st.removeLine(q, saved, {{"invid", "A"}, {"qty", 9}})); // a saved line is not staged
    // rekey gives the staged line left (quantity 3) the receipt id R2, after which nothing is
    // staged.
    st.rekey(q, "R2");
    QCOMPARE(fx.count("invreceive2", "receiveid = 'R2'"), 1);
    QVERIFY(!st.any(q));
}

// Another tool may renumber the rowids of the lines a window lists (VACUUM may, a rebuild
// of the table does): the rowid the window holds may then be another staged line's, which
// is left alone.
void TestData::stagedLineRenumberedIsNotTaken()
{
    Fixture fx;
    data::Query q(fx.app().db());
    for (int qty : {3, 5})
        fx.exec("insert into invreceive2(receiveid,invid,qty) values('tmp','A',?)", {qty});
    const auto& st = data::staged::invreceive2;
    const qint64 listedThree =
        fx.scalar("select rowid from invreceive2 where receiveid = 'tmp' and qty = 3").toLongLong();
    // The line of quantity 3 moves to rowid 1000 and the line of quantity 5 takes its old rowid,
    // as a renumbering would leave them.
    fx.exec("update invreceive2 set rowid = 1000 where rowid = ?", {listedThree});
    fx.exec("update invreceive2 set rowid = ? where qty = 5", {listedThree});
    // The rowid now holds quantity 5, not the listed 3, so nothing is removed and both staged
    // lines stay.
    QVERIFY(!st.removeLine(q, listedThree, {{"invid", "A"}, {"qty", 3}}));
    QCOMPARE(fx.count("invreceive2", "receiveid = 'tmp'"), 2);
}

void TestData::newFileGetsSchemaAndSeedRows()
{
    // An unopened fixture creates no file; start creates it with its schema and seed rows.
    Fixture fx(Fixture::Start::Unopened);
    QVERIFY(!QFile::exists(fx.dbPath()));
    QVERIFY(fx.start());
    QVERIFY(QFile::exists(fx.dbPath()));
    // the registers' 32 tables, sort_key_rules, office, office_terms and the asset register's
    // running numbers and settings, every one STRICT; the trigram index is FTS5's table and
    // the four tables it keeps its index in
    const QString own = "type = 'table' and name <> 'sqlite_sequence' and "
                        "name not like 'inv\\_name\\_search%' escape '\\'";
    QCOMPARE(fx.count("sqlite_master", own), 37);
    QCOMPARE(fx.count("sqlite_master", own + " and sql not like '%strict'"), 0);
    QCOMPARE(fx.count("sqlite_master", "type = 'table' and name like 'inv\\_name\\_search%' "
                                       "escape '\\'"),
             5);
    QCOMPARE(fx.scalar("pragma application_id").toInt(), data::applicationId);
    QCOMPARE(fx.scalar("pragma user_version").toInt(), data::schemaVersion);
    QCOMPARE(fx.scalar("pragma journal_mode").toString(), QString("delete"));
    // Only types above 0 are listed, while the table holds three, so one more type has an id of 0
    // or below.
    QCOMPARE(fx.scalar("select group_concat(u_type_id || ':' || u_type_name, ',') from "
                       "(select * from user_type where u_type_id > 0 order by u_type_id)")
                 .toString(),
             QString("1:เจ้าหน้าที่ระบบ,2:เจ้าหน้าที่พัสดุ"));
    QCOMPARE(fx.scalar("select group_concat(status_id || ':' || status_name, ',') from "
                       "(select * from dur_status order by status_id)")
                 .toString(),
             QString("1:ว่าง,2:ถูกยืมออก,3:ชำรุด,4:ส่งซ่อม"));
    QCOMPARE(fx.count("user_type"), 3);
    QCOMPARE(fx.scalar("select group_concat(bor_status_id || ':' || status_name, ',') from "
                       "(select * from bor_status order by bor_status_id)")
                 .toString(),
             QString("1:ยืม,2:คืนแล้ว,3:คืนแล้ว (ชำรุด)"));
    QCOMPARE(fx.count("departgroup"), 1);
    QCOMPARE(fx.count("department"), 1);
    QCOMPARE(fx.count("employee", "u_type_id = 1"), 1);
    QCOMPARE(fx.count("user_login", "userid = 'admin' and empid = (select empid from employee)"),
             1);
    // the first-use password is kept only as its hash
    const QString stored = fx.scalar("select u_pass from user_login").toString();
    QVERIFY2(stored.startsWith("$argon2id$"), qPrintable(stored));
    QVERIFY(data::passwordMatches(stored, "admin"));
    // The seeded group and employee rows get their sort keys filled in.
    QCOMPARE(fx.count("departgroup", "deptgroupname_key is null"), 0);
    QCOMPARE(fx.count("employee", "empname_key is null"), 0);
    const QStringList others{"invgroup", "invtype",    "inv",         "company",     "durable",
                             "durable2", "invreceive", "invreceive2", "land_locate", "building"};
    for (const QString& t : others)
        QCOMPARE(fx.count(t), 0);
    // No file named after the database plus .new is left next to it.
    QVERIFY(!QFile::exists(fx.dbPath() + ".new"));
}

void TestData::foreignFileRefusedUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("otherDatabase");
    QTest::newRow("text file") << QByteArray("not a database at all\n") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    // Another program's database is a SQLite file made below, without this program's schema.
    QTest::newRow("another program's database") << QByteArray() << true;
}

void TestData::foreignFileRefusedUntouched()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, otherDatabase);
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    if (otherDatabase) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery(db).exec("create table t(x)");
            db.close();
        }
        QSqlDatabase::removeDatabase("other");
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The bytes and modification time are taken before the open, so the refusal can be shown to
    // leave the file unchanged.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    const QDateTime modified = QFileInfo(path).lastModified();

    data::Database db("refuse");
    QVERIFY(!db.open(path));
    QVERIFY2(db.error().contains("ไม่ใช่ฐานข้อมูลของโปรแกรมนี้"), qPrintable(db.error()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    // The folder holds only the file, so no journal or other file was made beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"tavu2004.mdb"});
}

void TestData::reopenedFileKeepsItsRows()
{
    QTemporaryDir dir;
    // The folders a and b do not exist yet and are created by open.
    const QString path = dir.filePath("a/b/tavu2004.mdb"); // folders made as needed
    {
        // The first Database ends with its scope before the second opens the same path under
        // another name, so the row read back must come from the file.
        data::Database db("first");
        QVERIFY2(db.open(path), qPrintable(db.error()));
        QSqlQuery(db.connection()).exec("insert into company(compname) values('kept')");
    }
    data::Database db("second");
    QVERIFY2(db.open(path), qPrintable(db.error()));
    QSqlQuery q(db.connection());
    QVERIFY(q.exec("select compname from company") && q.next());
    QCOMPARE(q.value(0).toString(), QString("kept"));
}

QTEST_MAIN(TestData)
#include "test_data.moc"
