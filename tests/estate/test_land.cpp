// The land window: sites with their address and boundaries, the search, and the title
// documents of each site, with their add and edit windows.

#include "data/values.h"
#include "fixture.h"
#include "tables.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using testing::Fixture;

namespace {

const QString sites = QStringLiteral("land_info_frm/locate_list");
const QString docs = QStringLiteral("land_info_frm/doc_list");
// Column headings of the two grids. Tests find a row by the text shown under one of these
// headings, so the text must match the heading exactly.
const QString useColumn = QStringLiteral("การใช้ประโยชน์");
const QString docColumn = QStringLiteral("หนังสือสำคัญสำหรับที่ดิน");
// Expected message texts, compared character for character with what the windows report through
// fx.msg. If the application's wording changes, these strings must change with it.
const QString needAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
const QString useTaken = QStringLiteral("พบชื่อสถานที่ ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
const QString needNumber = QStringLiteral("กรุณากรอกเลขที่หนังสืออ้างอิง");
// Builds the duplicate-number message around the number that was typed. For example,
// numberTaken("2001") puts 2001 between the two fixed parts, and the whole text is compared
// exactly.
QString numberTaken(const QString& n)
{
    return QStringLiteral("พบเอกสารเลขที่ ") + n + QStringLiteral(" ในฐานข้อมูลไม่สวามารถทำรายการได้");
}

// Two sites with their boundaries, documents and buildings, and a third site that has no
// boundary row (written by another tool).
void seed(Fixture& fx)
{
    // Site ids are six-digit, zero-padded text, so after this seed the next new site is 000004.
    // Site 000003 has an empty address and gets no locate_area row below, which the bare-site edit
    // cases rely on.
    fx.exec("insert into land_locate(locate_id,locate_name,get_by,road,tambol,town,city) values"
            "('000001','ที่ตั้งสำนักงาน','ซื้อ','ราชดำเนิน','ในเมือง','เมือง','ขอนแก่น'),"
            "('000002','โรงเก็บพัสดุ','บริจาค','มิตรภาพ','ศิลา','เมือง','ขอนแก่น'),"
            "('000003','ลานจอดรถ','เช่า','','','','')");
    // Boundary rows for sites 000001 and 000002 only. The lengths 40.5 and 25 check that decimal
    // and whole values both come back as stored.
    fx.exec("insert into locate_area(locate_id,n_area,n_long,s_area,s_long,e_area,e_long,w_area,"
            "w_long) values('000001','ถนน',40,'เอกชน',40.5,'คลอง',25,'โรงเรียน',25),"
            "('000002','ทางสาธารณะ',80,'ที่นา',80,'ถนนมิตรภาพ',60,'การรถไฟ',60)");
    // Documents 1001 and 1002 belong to site 000001 and document 2001 to site 000002. Deleting a
    // site can therefore be checked against documents it should and should not take.
    fx.exec("insert into locate_doc(doc_id,locate_id,rai,ngan,tarangwa,price) values"
            "('1001','000001',2,1,50.5,3500000),('1002','000001',0,3,20,450000),"
            "('2001','000002',5,0,0,1200000)");
    // Two buildings sit on site 000001 and one on site 000002, so a site delete can be seen to
    // take only its own buildings.
    fx.exec("insert into building(building_id,building_name,locate_id,get_by,price,b_size) values"
            "('0000000001','อาคารสำนักงาน','000001','งบประมาณ',4850000,320),"
            "('0000000002','โรงจอดรถ','000001','งบประมาณ',350000,96.5),"
            "('0000000003','โกดัง','000002','บริจาค',1200000,400)");
}

// All windows are closed first, so each test step starts from a freshly opened land window rather
// than whatever the previous step left behind.
void openLand(Fixture& fx)
{
    fx.closeAll();
    fx.click("main_frm/land_info");
}

// The rows of a table, to show that a refused or failed handler left it as it was.
QString estateRows(Fixture& fx)
{
    // Dumps the four estate tables in a fixed order and joins them into one string. Tests take it
    // before an action and compare after, so a stray write to any of the tables shows in a single
    // comparison.
    QStringList all;
    for (const char* t : {"land_locate", "locate_area", "locate_doc", "building"})
        all << dump(fx, QLatin1String(t));
    return all.join("\n--\n");
}

// The fourteen boxes of a site window.
struct Site {
    // Six text boxes plus four side names and four lengths make fourteen boxes. adjoins and
    // lengths are read in north, south, east, west order and must hold four entries each, because
    // fillSite indexes them 0 to 3.
    QString use, getBy, road, tambol, town, city;
    QStringList adjoins;
    QStringList lengths;
};

// Every box except use has a default, so a call naming only the use still gives a complete site.
// The default lengths include 40.5 and 25.25, and the boundariesShown expectations in several
// tests list exactly these defaults.
Site site(const QString& use, const QString& getBy = {}, const QString& road = {},
          const QString& tambol = {}, const QString& town = {}, const QString& city = {},
          const QStringList& adjoins = {"ถนนหลวง", "ที่นา", "คลอง", "วัด"},
          const QStringList& lengths = {"40", "40.5", "25", "25.25"})
{
    return {use, getBy, road, tambol, town, city, adjoins, lengths};
}

// Types into all fourteen boxes, empty strings included. An empty field therefore clears whatever
// the box held, such as a preset 0.00, rather than leaving it.
void fillSite(Fixture& fx, const QString& window, const Site& s)
{
    fx.type(window + "/land_name", s.use);
    fx.type(window + "/get_by", s.getBy);
    fx.type(window + "/rd_name", s.road);
    fx.type(window + "/tam_name", s.tambol);
    fx.type(window + "/amp_name", s.town);
    fx.type(window + "/prov_name", s.city);
    // Box names come from the side letter. For example, "n" with window "add_land_frm" gives
    // "add_land_frm/n_area" and "add_land_frm/n_long".
    const char* sides[] = {"n", "s", "e", "w"};
    for (int i = 0; i < 4; ++i) {
        fx.type(window + "/" + sides[i] + "_area", s.adjoins[i]);
        fx.type(window + "/" + sides[i] + "_long", s.lengths[i]);
    }
}

// Checks nothing about the outcome. Callers read the database, the messages or the window's
// visibility themselves.
void addSite(Fixture& fx, const Site& s)
{
    openLand(fx);
    fx.click("land_info_frm/add_locate");
    fillSite(fx, "add_land_frm", s);
    fx.click("add_land_frm/sav_btn");
}

void editSite(Fixture& fx, const QString& use, const Site& s)
{
    openLand(fx);
    // A failing QVERIFY inside this helper only returns from the helper. The calling test keeps
    // running with the failure recorded, so the caller's later checks may add further failures.
    QVERIFY(fx.choose(sites, useColumn, use));
    fx.click("land_info_frm/edit_land");
    // Confirms the edit window really opened for a chosen site before anything is typed into it.
    QCOMPARE(fx.modal.shown.last(), QString("edit_land_frm"));
    fillSite(fx, "edit_land_frm", s);
    fx.click("edit_land_frm/save_btn");
}

// What the land window shows of the current site's boundaries.
QStringList boundariesShown(Fixture& fx)
{
    // Reads the land window's read-only boxes as name then length for each side, north, south,
    // east, west. In this window the side names sit in "_land" boxes, while the add and edit
    // windows use "_area".
    QStringList out;
    for (const char* box :
         {"n_land", "n_long", "s_land", "s_long", "e_land", "e_long", "w_land", "w_long"})
        out << fx.text(QStringLiteral("land_info_frm/") + box);
    return out;
}

void fillDocument(Fixture& fx, const QString& window, const QStringList& boxes)
{
    // Boxes run in the order number, rai, ngan, square wah, value. boxes.value(i) gives an empty
    // string past the end of the list, so a shorter list empties the boxes that remain.
    const char* names[] = {"doc_id", "rai", "sub_rai", "tarang", "price"};
    for (int i = 0; i < 5; ++i)
        fx.type(window + "/" + names[i], boxes.value(i));
}

void addDocument(Fixture& fx, const QString& site, const QStringList& boxes)
{
    openLand(fx);
    QVERIFY(fx.choose(sites, useColumn, site));
    fx.click("land_info_frm/add_doc");
    QCOMPARE(fx.modal.shown.last(), QString("add_doc_frm"));
    fillDocument(fx, "add_doc_frm", boxes);
    fx.click("add_doc_frm/save_btn");
}

// The site is chosen first so the document grid lists that site's documents, and only then can the
// document be chosen.
void editDoc(Fixture& fx, const QString& site, const QString& number, const QStringList& boxes)
{
    openLand(fx);
    QVERIFY(fx.choose(sites, useColumn, site));
    QVERIFY(fx.choose(docs, docColumn, number));
    fx.click("land_info_frm/edit_doc");
    QCOMPARE(fx.modal.shown.last(), QString("edit_doc_frm"));
    fillDocument(fx, "edit_doc_frm", boxes);
    fx.click("edit_doc_frm/save_btn");
}

QString docRow(Fixture& fx, const QString& number)
{
    // Reads the document straight from the database rather than from the grid. The sixth selected
    // field is fx.kindOf("tarangwa"), the storage kind of the square wah, which the tests expect
    // to be "real".
    QSqlQuery q(fx.app().db());
    q.prepare("select locate_id, rai, ngan, tarangwa, price, " + fx.kindOf("tarangwa") +
              " from locate_doc "
              "where doc_id = ?");
    q.addBindValue(number);
    q.exec();
    // "none" stands for a missing row. Tests use it to show an old number disappeared after a
    // renumbering.
    if (!q.next())
        return "none";
    QStringList f;
    // Each field is formatted by data::displayText and the six are joined with '|'. For document
    // 1001 after editDocument this gives "000001|3|2|75.5|4000000|real".
    for (int i = 0; i < 6; ++i)
        f << data::displayText(q.value(i), {});
    return f.join('|');
}

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data fills the rows for the slot of the
// same name, which then runs once per row and reads them with QFETCH.
class TestLand : public QObject {
    Q_OBJECT
private slots:
    void firstSiteNumberedWithItsBoundaries();
    void addRefused_data();
    void addRefused();
    void boundaryLength_data();
    void boundaryLength();
    void editShowsBoundariesAtOnce();
    void editKeepsTheSiteCurrent();
    void editInsertsMissingBoundaryRow();
    void editUse_data();
    void editUse();
    void editRefusedWritesNothing_data();
    void editRefusedWritesNothing();
    void deleteTakesDocumentsBoundaryAndBuildings();
    void noSiteNothingHappens();
    void search_data();
    void search();
    void boxesAndGridsReadOnly();
    void addDocumentEmptyBoxesAreZero();
    void addDocumentRefused_data();
    void addDocumentRefused();
    void editDocument();
    void editDocumentRefused_data();
    void editDocumentRefused();
    void deleteDocumentAsks();
    void failingStatementLeavesAllAsItWas_data();
    void failingStatementLeavesAllAsItWas();
    void rowDeletedByAnotherProgram_data();
    void rowDeletedByAnotherProgram();
    void documentUnderSiteDeletedByAnotherProgram();
};

// The first site gets 000001 and its boundary row the same id; the lengths are numbers;
// the list shows the site with its address and boundaries and the add window closes.
void TestLand::firstSiteNumberedWithItsBoundaries()
{
    // Built without a seed function, so the database starts with no sites at all.
    Fixture fx;
    openLand(fx);
    QCOMPARE(fx.modal.shown, QStringList{"land_info_frm"});
    QCOMPARE(fx.rows(sites), 0);
    fx.click("land_info_frm/add_locate");
    // a new site starts empty with zero lengths
    QCOMPARE(fx.text("add_land_frm/land_name"), QString());
    // A new site's length boxes start at 0.00 rather than empty.
    QCOMPARE(fx.text("add_land_frm/n_long"), QString("0.00"));
    QCOMPARE(fx.text("add_land_frm/w_long"), QString("0.00"));

    // The use carries leading and trailing blanks. The dump below expects it stored trimmed.
    const Site s = site("  ที่ตั้งสำนักงาน ", "ซื้อ", "ราชดำเนิน", "ในเมือง", "เมือง", "ขอนแก่น");
    fillSite(fx, "add_land_frm", s);
    fx.click("add_land_frm/sav_btn");
    QVERIFY(!fx.window("add_land_frm")->isVisible());
    // Only the first eight '|'-separated fields of the dumped row are compared; the rest of the
    // row is left unchecked.
    QCOMPARE(dump(fx, "land_locate").section('|', 0, 7),
             QString("1|000001|ที่ตั้งสำนักงาน|ซื้อ|ราชดำเนิน|ในเมือง|เมือง|ขอนแก่น"));
    // The kindOf clause also requires w_long to be stored as a real number, not as text that
    // merely compares equal.
    QCOMPARE(fx.count("locate_area", "locate_id = '000001' and n_area = 'ถนนหลวง' and "
                                     "n_long = 40 and s_area = 'ที่นา' and s_long = 40.5 and "
                                     "e_area = 'คลอง' and e_long = 25 and w_area = 'วัด' and "
                                     "w_long = 25.25 and " +
                                         fx.kindOf("w_long") + " = 'real'"),
             1);
    QCOMPARE(fx.column(sites, useColumn), QStringList{"ที่ตั้งสำนักงาน"});
    QCOMPARE(fx.text("land_info_frm/rd_name"), QString("ราชดำเนิน"));
    QCOMPARE(fx.text("land_info_frm/prov_name"), QString("ขอนแก่น"));
    QCOMPARE(boundariesShown(fx),
             (QStringList{"ถนนหลวง", "40", "ที่นา", "40.5", "คลอง", "25", "วัด", "25.25"}));

    // The second site is numbered one past the first, 000002. In the list it comes before the
    // first site because the list is sorted by use.
    addSite(fx, site("กองคลัง"));
    QCOMPARE(fx.scalar("select locate_id from land_locate where locate_name = 'กองคลัง'").toString(),
             QString("000002"));
    QCOMPARE(fx.column(sites, useColumn), (QStringList{"กองคลัง", "ที่ตั้งสำนักงาน"}));
    TAVU_CHECK_BOXES(fx);
}

void TestLand::addRefused_data()
{
    // Each row overwrites one box of an otherwise complete site with text. Exactly one of info and
    // error is non-empty, and the test decides which message to expect by whether info is empty.
    QTest::addColumn<QString>("box"); // the box changed from a complete site
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("info");  // the message, or
    QTest::addColumn<QString>("error"); // the invalid-number box
    QTest::newRow("empty use") << "land_name"
                               << "" << needAll << "";
    QTest::newRow("blank use") << "land_name"
                               << "   " << needAll << "";
    QTest::newRow("empty boundary") << "s_area"
                                    << "" << needAll << "";
    QTest::newRow("empty length") << "w_long"
                                  << "" << needAll << "";
    // The use of a seeded site, so the save is refused as a duplicate.
    QTest::newRow("use present") << "land_name"
                                 << "โรงเก็บพัสดุ" << useTaken << "";
    // A comma in a length is not accepted as a decimal mark. The expected error text is built by
    // data::invalidNumberText from the typed text.
    QTest::newRow("comma in length") << "e_long"
                                     << "12,5"
                                     << "" << data::invalidNumberText("12,5");
    QTest::newRow("text in length") << "n_long"
                                    << "ยี่สิบ"
                                    << "" << data::invalidNumberText("ยี่สิบ");
}

// A refused site writes nothing, numbers nothing and keeps the boxes as typed.
void TestLand::addRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, info);
    QFETCH(QString, error);
    // Fixture(seed) runs seed on the fresh database before the test body starts.
    Fixture fx(seed);
    const QString before = estateRows(fx);
    openLand(fx);
    fx.click("land_info_frm/add_locate");
    fillSite(fx, "add_land_frm", site("สนามกีฬา", "ซื้อ"));
    // Typing after fillSite replaces that one box, so only the row's box differs from a complete
    // site.
    fx.type("add_land_frm/" + box, text);
    fx.click("add_land_frm/sav_btn");
    if (!info.isEmpty())
        QCOMPARE(fx.msg.takeInfo(), info);
    else
        QCOMPARE(fx.msg.takeError(), error);
    QCOMPARE(estateRows(fx), before);
    QVERIFY(fx.window("add_land_frm")->isVisible());
    QCOMPARE(fx.text("add_land_frm/" + box), text);
    // get_by was not the changed box. It still showing its text proves the refusal did not clear
    // the window.
    QCOMPARE(fx.text("add_land_frm/get_by"), QString("ซื้อ"));

    // nothing was numbered meanwhile: the next site takes the next count
    fillSite(fx, "add_land_frm", site("สนามกีฬา"));
    fx.click("add_land_frm/sav_btn");
    QCOMPARE(
        fx.scalar("select locate_id from land_locate where locate_name = 'สนามกีฬา'").toString(),
        QString("000004"));
    TAVU_CHECK_BOXES(fx);
}

// testing::amountRows supplies rows with a typed text and a stored value. An invalid stored
// QVariant marks a text that must be refused.
void TestLand::boundaryLength_data() { testing::amountRows(); }

// A boundary length of a new site, as the user types it: kept exactly, or refused with
// the invalid-number box before anything is written.
void TestLand::boundaryLength()
{
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    Fixture fx(seed);
    const QString before = estateRows(fx);
    openLand(fx);
    fx.click("land_info_frm/add_locate");
    fillSite(fx, "add_land_frm", site("สนามกีฬา"));
    fx.type("add_land_frm/w_long", typed);
    fx.click("add_land_frm/sav_btn");
    if (stored.isValid()) {
        // Compared as doubles, so the stored value must equal the typed amount as a number,
        // whatever its text form.
        QCOMPARE(fx.scalar("select w_long from locate_area join land_locate using(locate_id) "
                           "where locate_name = 'สนามกีฬา'")
                     .toDouble(),
                 stored.toDouble());
        QVERIFY(!fx.window("add_land_frm")->isVisible());
    } else {
        QCOMPARE(fx.msg.takeError(), data::invalidNumberText(typed));
        QCOMPARE(estateRows(fx), before);
        QVERIFY(fx.window("add_land_frm")->isVisible());
    }
    TAVU_CHECK_BOXES(fx);
}

// An edited boundary shows in the land window right after the save.
void TestLand::editShowsBoundariesAtOnce()
{
    Fixture fx(seed);
    openLand(fx);
    QVERIFY(fx.choose(sites, useColumn, "โรงเก็บพัสดุ"));
    fx.click("land_info_frm/edit_land");
    // loaded from the site and its boundary row
    QCOMPARE(fx.text("edit_land_frm/land_name"), QString("โรงเก็บพัสดุ"));
    QCOMPARE(fx.text("edit_land_frm/get_by"), QString("บริจาค"));
    QCOMPARE(fx.text("edit_land_frm/tam_name"), QString("ศิลา"));
    QCOMPARE(fx.text("edit_land_frm/e_area"), QString("ถนนมิตรภาพ"));
    QCOMPARE(fx.text("edit_land_frm/e_long"), QString("60"));

    // fillSite writes the default boundaries from site() over site 000002's seeded ones. That is
    // why the list of defaults is expected afterwards.
    fillSite(fx, "edit_land_frm",
             site("โรงเก็บพัสดุ", "ซื้อ", "ถนนใหม่", "ตำบลใหม่", "อำเภอใหม่", "จังหวัดใหม่"));
    fx.click("edit_land_frm/save_btn");
    QVERIFY(!fx.window("edit_land_frm")->isVisible());
    // Choosing the site again makes sure the land window's boxes are read for this site after the
    // save.
    QVERIFY(fx.choose(sites, useColumn, "โรงเก็บพัสดุ"));
    QCOMPARE(boundariesShown(fx),
             (QStringList{"ถนนหลวง", "40", "ที่นา", "40.5", "คลอง", "25", "วัด", "25.25"}));
    QCOMPARE(fx.text("land_info_frm/get_by"), QString("ซื้อ"));
    QCOMPARE(fx.text("land_info_frm/amp_name"), QString("อำเภอใหม่"));
    QCOMPARE(fx.count("land_locate", "locate_id = '000002' and road = 'ถนนใหม่' and "
                                     "tambol = 'ตำบลใหม่' and town = 'อำเภอใหม่' and "
                                     "city = 'จังหวัดใหม่'"),
             1);
    // the other sites' boundaries are untouched
    QCOMPARE(fx.count("locate_area", "locate_id = '000001' and n_area = 'ถนน' and n_long = 40"), 1);
    TAVU_CHECK_BOXES(fx);
}

// A site whose new use moves it in the list stays the current one after the save, with its
// new address and boundaries shown, without choosing it again.
void TestLand::editKeepsTheSiteCurrent()
{
    // Renaming the last-listed site moves it to the front of the sorted list. The test then checks
    // it stays current without being chosen again.
    Fixture fx(seed);
    openLand(fx);
    QVERIFY(fx.choose(sites, useColumn, "ลานจอดรถ"));
    fx.click("land_info_frm/edit_land");
    fillSite(fx, "edit_land_frm", site("กองพัสดุ", "เช่า", "ถนนใหม่", {}, {}, "ขอนแก่น"));
    fx.click("edit_land_frm/save_btn");
    QVERIFY(!fx.window("edit_land_frm")->isVisible());
    // The list is sorted by use, so the new name now comes first.
    QCOMPARE(fx.column(sites, useColumn), (QStringList{"กองพัสดุ", "ที่ตั้งสำนักงาน", "โรงเก็บพัสดุ"}));
    QCOMPARE(fx.current(sites, useColumn), QString("กองพัสดุ"));
    QCOMPARE(fx.text("land_info_frm/rd_name"), QString("ถนนใหม่"));
    QCOMPARE(boundariesShown(fx),
             (QStringList{"ถนนหลวง", "40", "ที่นา", "40.5", "คลอง", "25", "วัด", "25.25"}));
    TAVU_CHECK_BOXES(fx);
}

// A site without a boundary row opens with empty sides and zero lengths, and gets its row
// with the save.
void TestLand::editInsertsMissingBoundaryRow()
{
    Fixture fx(seed);
    openLand(fx);
    QVERIFY(fx.choose(sites, useColumn, "ลานจอดรถ"));
    // Eight empty strings: with no boundary row, both names and lengths show empty in the land
    // window.
    QCOMPARE(boundariesShown(fx), QStringList(8, QString()));
    fx.click("land_info_frm/edit_land");
    QCOMPARE(fx.text("edit_land_frm/n_area"), QString());
    QCOMPARE(fx.text("edit_land_frm/n_long"), QString("0.00"));

    fillSite(fx, "edit_land_frm", site("ลานจอดรถ", "เช่า"));
    fx.click("edit_land_frm/save_btn");
    // Exactly one boundary row now exists for site 000003, inserted by the save.
    QCOMPARE(fx.count("locate_area", "locate_id = '000003'"), 1);
    QCOMPARE(fx.count("locate_area", "locate_id = '000003' and n_area = 'ถนนหลวง' and "
                                     "w_area = 'วัด' and w_long = 25.25"),
             1);
    QVERIFY(fx.choose(sites, useColumn, "ลานจอดรถ"));
    QCOMPARE(fx.text("land_info_frm/s_long"), QString("40.5"));

    // a second save updates that row, adding none
    editSite(fx, "ลานจอดรถ", site("ลานจอดรถ", "เช่า", {}, {}, {}, {}, {"a", "b", "c", "d"}));
    // The second save must update the row inserted earlier, so the count stays at one.
    QCOMPARE(fx.count("locate_area", "locate_id = '000003'"), 1);
    QCOMPARE(fx.count("locate_area", "locate_id = '000003' and n_area = 'a' and w_area = 'd'"), 1);
    TAVU_CHECK_BOXES(fx);
}

void TestLand::editUse_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<bool>("accepted");
    // A trailing blank on the site's own use is accepted. The check below binds use.trimmed(), so
    // the use is expected to be stored without the blank.
    QTest::newRow("its own use") << "ที่ตั้งสำนักงาน" << true;
    QTest::newRow("its own use with a blank after") << "ที่ตั้งสำนักงาน " << true;
    QTest::newRow("a new use") << "สำนักงานใหม่" << true;
    // Another site's use from the seed data, which must be refused as taken.
    QTest::newRow("another site's use") << "โรงเก็บพัสดุ" << false;
}

// Another site's use is refused; the site's own is not.
void TestLand::editUse()
{
    QFETCH(QString, use);
    QFETCH(bool, accepted);
    Fixture fx(seed);
    const QString before = estateRows(fx);
    editSite(fx, "ที่ตั้งสำนักงาน", site(use, "ซื้อ"));
    if (accepted) {
        // The bound value fills the ? in the condition, which avoids quoting the Thai text inside
        // the SQL.
        QCOMPARE(
            fx.count("land_locate", "locate_id = '000001' and locate_name = ?", {use.trimmed()}),
            1);
        QVERIFY(!fx.window("edit_land_frm")->isVisible());
    } else {
        QCOMPARE(fx.msg.takeInfo(), useTaken);
        QCOMPARE(estateRows(fx), before);
        QVERIFY(fx.window("edit_land_frm")->isVisible());
    }
    TAVU_CHECK_BOXES(fx);
}

void TestLand::editRefusedWritesNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("error");
    // The edit window gives this one message for an empty use, side name or length. The add window
    // instead uses needAll.
    const QString needUse = QStringLiteral("กรุณากรอกชื่อสถานที่");
    QTest::newRow("empty use") << "land_name"
                               << "" << needUse << "";
    QTest::newRow("empty boundary") << "e_area"
                                    << "" << needUse << "";
    QTest::newRow("empty length") << "n_long"
                                  << "" << needUse << "";
    // Every box but the west length is valid, so the refusal comes from the last length checked.
    QTest::newRow("bad last length") << "w_long"
                                     << "12,5"
                                     << "" << data::invalidNumberText("12,5");
}

// A refused edit leaves all seven columns' worth of the site and its boundaries as they
// were, and the boxes as typed.
void TestLand::editRefusedWritesNothing()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, info);
    QFETCH(QString, error);
    Fixture fx(seed);
    const QString before = estateRows(fx);
    openLand(fx);
    QVERIFY(fx.choose(sites, useColumn, "ที่ตั้งสำนักงาน"));
    fx.click("land_info_frm/edit_land");
    fillSite(fx, "edit_land_frm", site("ที่ใหม่", "แลก", "ถนน", "ตำบล", "อำเภอ", "จังหวัด"));
    fx.type("edit_land_frm/" + box, text);
    fx.click("edit_land_frm/save_btn");
    if (!info.isEmpty())
        QCOMPARE(fx.msg.takeInfo(), info);
    else
        QCOMPARE(fx.msg.takeError(), error);
    QCOMPARE(estateRows(fx), before);
    QVERIFY(fx.window("edit_land_frm")->isVisible());
    QCOMPARE(fx.text("edit_land_frm/" + box), text);
    // The use box shows the row's text if that was the changed box, otherwise the use typed by
    // fillSite.
    QCOMPARE(fx.text("edit_land_frm/land_name"), box == "land_name" ? text : QString("ที่ใหม่"));
    // The grid still lists the seeded uses in their seed order, so nothing was renamed.
    QCOMPARE(fx.column(sites, useColumn), (QStringList{"ที่ตั้งสำนักงาน", "โรงเก็บพัสดุ", "ลานจอดรถ"}));
    TAVU_CHECK_BOXES(fx);
}

// The question comes first; No changes nothing; Yes takes the site's documents, boundary
// row and buildings with it, leaves the other sites whole, and the buildings window's site
// list loses the site at once.
void TestLand::deleteTakesDocumentsBoundaryAndBuildings()
{
    Fixture fx(seed);
    // The buildings window is opened first so its site list is filled before the delete. Its list
    // is compared again at the end.
    fx.click("main_frm/building_info");
    QCOMPARE(fx.column("building_info_frm/land_list", useColumn),
             (QStringList{"ที่ตั้งสำนักงาน", "โรงเก็บพัสดุ", "ลานจอดรถ"}));

    const QString before = estateRows(fx);
    openLand(fx);
    QVERIFY(fx.choose(sites, useColumn, "ที่ตั้งสำนักงาน"));
    // answerNo sets the reply to the next confirmation question. takeConfirm then returns the
    // question that was asked.
    fx.msg.answerNo();
    fx.click("land_info_frm/del_land");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบรายการนี้ออกจากฐานข้อมูล"));
    QCOMPARE(estateRows(fx), before);

    fx.msg.answerYes();
    fx.click("land_info_frm/del_land");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบรายการนี้ออกจากฐานข้อมูล"));
    // Every table loses all rows of site 000001: the site, its boundary row, its documents and its
    // buildings.
    for (const char* table : {"land_locate", "locate_area", "locate_doc", "building"})
        QCOMPARE(fx.count(QLatin1String(table), "locate_id = '000001'"), 0);
    QCOMPARE(fx.count("land_locate"), 2);
    QCOMPARE(fx.count("locate_area", "locate_id = '000002'"), 1);
    QCOMPARE(fx.count("locate_doc", "locate_id = '000002'"), 1);
    QCOMPARE(fx.count("building", "locate_id = '000002'"), 1);
    QCOMPARE(fx.column(sites, useColumn), (QStringList{"โรงเก็บพัสดุ", "ลานจอดรถ"}));
    // After the delete, the first remaining site becomes current, so the document grid shows its
    // only document.
    QCOMPARE(fx.column(docs, docColumn), QStringList{"2001"}); // the new current site's
    QCOMPARE(fx.column("building_info_frm/land_list", useColumn),
             (QStringList{"โรงเก็บพัสดุ", "ลานจอดรถ"}));
    TAVU_CHECK_BOXES(fx);
}

// With no site current, delete, edit, add document and add building do nothing: no
// question, no window, nothing stored under an empty site.
void TestLand::noSiteNothingHappens()
{
    Fixture fx;
    openLand(fx);
    QCOMPARE(fx.rows(sites), 0);
    // Clears the record of opened windows, so the final check sees only windows opened by the
    // clicks below.
    fx.modal.shown.clear();
    fx.click("land_info_frm/del_land");
    fx.click("land_info_frm/edit_land");
    fx.click("land_info_frm/add_doc");
    fx.click("land_info_frm/edit_doc");
    fx.click("land_info_frm/del_doc");
    fx.closeAll();
    fx.click("main_frm/building_info");
    QCOMPARE(fx.rows("building_info_frm/land_list"), 0);
    fx.click("building_info_frm/add_building");
    fx.click("building_info_frm/edit_building");
    fx.click("building_info_frm/del_building");
    // Only the buildings window opened. None of the land or building action clicks opened a window
    // or asked a question.
    QCOMPARE(fx.modal.shown, QStringList{"building_info_frm"});
    QCOMPARE(fx.count("locate_doc") + fx.count("building") + fx.count("locate_area"), 0);
    TAVU_CHECK_BOXES(fx); // no box at all

    // a search that finds nothing leaves no site current either
    Fixture seeded(seed);
    seeded.click("main_frm/land_info");
    // A keyword matching no site empties the list. The delete and add-document clicks below then
    // have no current site to act on.
    seeded.type("land_info_frm/land_key", "ไม่มีที่นี้");
    seeded.click("land_info_frm/find_btn");
    QCOMPARE(seeded.rows(sites), 0);
    const QString before = estateRows(seeded);
    seeded.click("land_info_frm/del_land");
    seeded.click("land_info_frm/add_doc");
    QCOMPARE(seeded.modal.shown, QStringList{"land_info_frm"});
    QCOMPARE(estateRows(seeded), before);
    TAVU_CHECK_BOXES(seeded);
}

void TestLand::search_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("found");
    // The rows run against the seeded sites plus site 000009, whose use ends in a percent sign.
    QTest::newRow("part of a use") << "ที่" << QStringList{"ที่ตั้งสำนักงาน", "ที่ว่าง 50%"};
    QTest::newRow("empty lists all")
        << "" << QStringList{"ที่ตั้งสำนักงาน", "ที่ว่าง 50%", "โรงเก็บพัสดุ", "ลานจอดรถ"};
    QTest::newRow("no match") << "สนาม" << QStringList{};
    QTest::newRow("percent as typed") << "0%" << QStringList{"ที่ว่าง 50%"};
    // A double quote in the keyword must not break the search. No use contains one, so the list is
    // empty.
    QTest::newRow("quote") << "\"" << QStringList{};
}

// A search lists the sites whose use holds the keyword, in Thai order of use, on the first
// found; a site added afterwards is listed only where it matches the search shown.
void TestLand::search()
{
    QFETCH(QString, key);
    QFETCH(QStringList, found);
    // Seeds the usual data and adds site 000009, which has only a use and no address.
    Fixture fx([](Fixture& fx) {
        seed(fx);
        fx.exec("insert into land_locate(locate_id,locate_name) values('000009','ที่ว่าง 50%')");
    });
    fx.click("main_frm/land_info");
    // A first search that finds nothing comes before the real one. This shows the second search
    // replaces the first's list and sets a current row again.
    fx.type("land_info_frm/land_key", "ไม่มี");
    fx.click("land_info_frm/find_btn");
    fx.type("land_info_frm/land_key", key);
    fx.click("land_info_frm/find_btn");
    QCOMPARE(fx.column(sites, useColumn), found);
    // found.value(0) is an empty string when nothing matches, so no current site is expected then.
    QCOMPARE(fx.current(sites, useColumn), found.value(0));
    TAVU_CHECK_BOXES(fx);
}

void TestLand::boxesAndGridsReadOnly()
{
    Fixture fx(seed);
    openLand(fx);
    for (const char* box : {"get_by", "rd_name", "tambol_name", "amp_name", "prov_name", "n_land",
                            "s_land", "e_land", "w_land", "n_long", "s_long", "e_long", "w_long"})
        QVERIFY2(fx.widget<QLineEdit>(QStringLiteral("land_info_frm/") + box)->isReadOnly(), box);
    // NoEditTriggers means neither grid can be edited in place; changes go only through the edit
    // windows.
    for (const QString& grid : {sites, docs})
        QCOMPARE(fx.widget<QAbstractItemView>(grid)->editTriggers(),
                 QAbstractItemView::NoEditTriggers);
    // the boxes follow the current site
    QVERIFY(fx.choose(sites, useColumn, "โรงเก็บพัสดุ"));
    QCOMPARE(fx.text("land_info_frm/get_by"), QString("บริจาค"));
    QCOMPARE(fx.text("land_info_frm/w_land"), QString("การรถไฟ"));
    QCOMPARE(fx.column(docs, docColumn), QStringList{"2001"});
    QVERIFY(fx.choose(sites, useColumn, "ที่ตั้งสำนักงาน"));
    QCOMPARE(fx.column(docs, docColumn), (QStringList{"1001", "1002"}));
    // The grid shows 50.5 and 20 as stored, with no fixed decimals.
    QCOMPARE(fx.column(docs, "จำนวนตารางวา"), (QStringList{"50.5", "20"}));
    QCOMPARE(fx.column(docs, "ราคาประเมิน"), (QStringList{"3500000", "450000"}));
}

// Emptied number boxes are stored as 0.00; the document is listed under its site at once
// and the add window closes; the next opening starts afresh.
void TestLand::addDocumentEmptyBoxesAreZero()
{
    Fixture fx(seed);
    openLand(fx);
    QVERIFY(fx.choose(sites, useColumn, "ลานจอดรถ"));
    fx.click("land_info_frm/add_doc");
    QCOMPARE(fx.text("add_doc_frm/rai"), QString("0.00"));
    QCOMPARE(fx.text("add_doc_frm/price"), QString("0.00"));
    // The number has blanks around it, and the four amounts are emptied. The expected row shows
    // the number trimmed to 3001 and each amount stored as 0.
    fillDocument(fx, "add_doc_frm", {" 3001 ", "", "", "", ""});
    fx.click("add_doc_frm/save_btn");
    QVERIFY(!fx.window("add_doc_frm")->isVisible());
    QCOMPARE(docRow(fx, "3001"), QString("000003|0|0|0|0|real"));
    QCOMPARE(fx.current(sites, useColumn), QString("ลานจอดรถ"));
    QCOMPARE(fx.column(docs, docColumn), QStringList{"3001"});

    addDocument(fx, "ลานจอดรถ", {"3002", "1", "2", "3.25", "99999.5"});
    QCOMPARE(docRow(fx, "3002"), QString("000003|1|2|3.25|99999.5|real"));
    QCOMPARE(fx.column(docs, docColumn), (QStringList{"3001", "3002"}));
    // Closing and reopening the land window must give an add window with an empty number and 0.00
    // presets, not the last values typed.
    fx.closeAll();
    fx.click("main_frm/land_info");
    fx.click("land_info_frm/add_doc");
    QCOMPARE(fx.text("add_doc_frm/doc_id"), QString());
    QCOMPARE(fx.text("add_doc_frm/tarang"), QString("0.00"));
    TAVU_CHECK_BOXES(fx);
}

void TestLand::addDocumentRefused_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("error");
    // A number of only blanks counts as empty.
    QTest::newRow("empty number") << QStringList{"  ", "1", "1", "1", "1"} << needNumber << "";
    QTest::newRow("number on another site")
        << QStringList{"2001", "1", "1", "1", "1"} << numberTaken("2001") << "";
    // A number already used on the same site is refused just as one used on another site.
    QTest::newRow("number on this site")
        << QStringList{"1002", "1", "1", "1", "1"} << numberTaken("1002") << "";
    QTest::newRow("text as square wah")
        << QStringList{"4001", "1", "1", "ห้าสิบ", "1"} << "" << data::invalidNumberText("ห้าสิบ");
    QTest::newRow("comma in value")
        << QStringList{"4001", "1", "1", "1", "1,000"} << "" << data::invalidNumberText("1,000");
}

void TestLand::addDocumentRefused()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, info);
    QFETCH(QString, error);
    Fixture fx(seed);
    const QString before = estateRows(fx);
    addDocument(fx, "ที่ตั้งสำนักงาน", boxes);
    if (!info.isEmpty())
        QCOMPARE(fx.msg.takeInfo(), info);
    else
        QCOMPARE(fx.msg.takeError(), error);
    QCOMPARE(estateRows(fx), before);
    QVERIFY(fx.window("add_doc_frm")->isVisible());
    // The number box keeps its text as typed, blanks included, after the refusal.
    QCOMPARE(fx.text("add_doc_frm/doc_id"), boxes[0]);
    QCOMPARE(fx.text("add_doc_frm/price"), boxes[4]);
    TAVU_CHECK_BOXES(fx);
}

// The edit loads the chosen document, writes every box (the square wah as a number),
// may change the number, and the list shows the change at once.
void TestLand::editDocument()
{
    Fixture fx(seed);
    openLand(fx);
    // No site is chosen first. This relies on the first listed site, ที่ตั้งสำนักงาน, being
    // current when the window opens, since 1001 is one of its documents.
    QVERIFY(fx.choose(docs, docColumn, "1001"));
    fx.click("land_info_frm/edit_doc");
    QCOMPARE(fx.text("edit_doc_frm/doc_id"), QString("1001"));
    QCOMPARE(fx.text("edit_doc_frm/rai"), QString("2"));
    QCOMPARE(fx.text("edit_doc_frm/sub_rai"), QString("1"));
    QCOMPARE(fx.text("edit_doc_frm/tarang"), QString("50.5"));
    QCOMPARE(fx.text("edit_doc_frm/price"), QString("3500000"));

    // its own number kept, the amounts changed
    fillDocument(fx, "edit_doc_frm", {"1001", "3", "2", "75.5", "4000000"});
    fx.click("edit_doc_frm/save_btn");
    QVERIFY(!fx.window("edit_doc_frm")->isVisible());
    QCOMPARE(docRow(fx, "1001"), QString("000001|3|2|75.5|4000000|real"));
    QCOMPARE(fx.column(docs, "จำนวนตารางวา"), (QStringList{"75.5", "20"}));

    // a new number keeps the square wah and the value
    editDoc(fx, "ที่ตั้งสำนักงาน", "1002", {"1002/1", "0", "3", "20", "450000"});
    // Renumbering 1002 to 1002/1 leaves no row under the old number. The total of three documents
    // shows no row was added.
    QCOMPARE(docRow(fx, "1002"), QString("none"));
    QCOMPARE(docRow(fx, "1002/1"), QString("000001|0|3|20|450000|real"));
    QCOMPARE(fx.column(docs, docColumn), (QStringList{"1001", "1002/1"}));
    QCOMPARE(fx.count("locate_doc"), 3);
    TAVU_CHECK_BOXES(fx);
}

void TestLand::editDocumentRefused_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty number") << QStringList{"", "1", "1", "1", "1"} << needNumber << "";
    QTest::newRow("another document's number, other site")
        << QStringList{"2001", "1", "1", "1", "1"} << numberTaken("2001") << "";
    QTest::newRow("another document's number, same site")
        << QStringList{"1002", "1", "1", "1", "1"} << numberTaken("1002") << "";
    // Unlike the add window, the edit window refuses an empty square wah box with the
    // invalid-number error.
    QTest::newRow("empty number box")
        << QStringList{"1001", "1", "1", "", "1"} << "" << data::invalidNumberText("");
    QTest::newRow("text as rai") << QStringList{"1001", "สอง", "1", "1", "1"} << ""
                                 << data::invalidNumberText("สอง");
}

// A refused edit writes nothing, not even the square wah and value it would write first.
void TestLand::editDocumentRefused()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, info);
    QFETCH(QString, error);
    Fixture fx(seed);
    const QString before = estateRows(fx);
    editDoc(fx, "ที่ตั้งสำนักงาน", "1001", boxes);
    if (!info.isEmpty())
        QCOMPARE(fx.msg.takeInfo(), info);
    else
        QCOMPARE(fx.msg.takeError(), error);
    QCOMPARE(estateRows(fx), before);
    QVERIFY(fx.window("edit_doc_frm")->isVisible());
    QCOMPARE(fx.text("edit_doc_frm/doc_id"), boxes[0]);
    TAVU_CHECK_BOXES(fx);
}

void TestLand::deleteDocumentAsks()
{
    Fixture fx(seed);
    openLand(fx);
    QVERIFY(fx.choose(docs, docColumn, "1002"));
    // Answering No first shows the question alone changes nothing. The count stays at the seeded
    // three.
    fx.msg.answerNo();
    fx.click("land_info_frm/del_doc");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบเอกสารหมายเลข 1002 ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("locate_doc"), 3);
    fx.msg.answerYes();
    fx.click("land_info_frm/del_doc");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบเอกสารหมายเลข 1002 ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("locate_doc", "doc_id = '1002'"), 0);
    QCOMPARE(fx.count("locate_doc"), 2);
    QCOMPARE(fx.column(docs, docColumn), QStringList{"1001"});
    TAVU_CHECK_BOXES(fx);
}

void TestLand::failingStatementLeavesAllAsItWas_data()
{
    // handler picks which action to run. trigger names a database event that fx.refuseWhen makes
    // fail, with an error text the test expects to contain "refused".
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("trigger"); // the later statement it makes fail
    QTest::newRow("site add: boundary row") << "add site"
                                            << "before insert on locate_area";
    QTest::newRow("site add: numbering") << "add site"
                                         << "before update on land_locate";
    QTest::newRow("site edit: last boundary") << "edit site"
                                              << "before update of w_area on locate_area";
    // Site 000003 has no boundary row, so its edit has to insert one, and that insert is what
    // fails.
    QTest::newRow("site edit: inserted boundary row") << "edit bare site"
                                                      << "before insert on locate_area";
    QTest::newRow("site delete: the site itself") << "delete site"
                                                  << "before delete on land_locate";
    QTest::newRow("site delete: its buildings") << "delete site"
                                                << "before delete on building";
    QTest::newRow("document edit: the number") << "edit document"
                                               << "before update of doc_id on locate_doc";
}

// A statement that fails part way through a handler leaves every table as it was; the
// engine's text is shown and the lists show what is stored.
void TestLand::failingStatementLeavesAllAsItWas()
{
    QFETCH(QString, handler);
    QFETCH(QString, trigger);
    Fixture fx(seed);
    // The buildings window is opened before the failing action so its site list can be checked
    // afterwards as unchanged.
    fx.click("main_frm/building_info");
    fx.refuseWhen(trigger);
    const QString before = estateRows(fx);

    if (handler == "add site") {
        addSite(fx, site("สนามกีฬา", "ซื้อ"));
    } else if (handler == "edit site") {
        editSite(fx, "ที่ตั้งสำนักงาน", site("ที่ใหม่", "แลก", "ถนน", "ตำบล", "อำเภอ", "จังหวัด"));
    } else if (handler == "edit bare site") {
        editSite(fx, "ลานจอดรถ", site("ลานใหม่", "แลก", "ถนน"));
    } else if (handler == "delete site") {
        openLand(fx);
        QVERIFY(fx.choose(sites, useColumn, "ที่ตั้งสำนักงาน"));
        fx.msg.answerYes();
        fx.click("land_info_frm/del_land");
        QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบรายการนี้ออกจากฐานข้อมูล"));
    } else {
        // Renumbers 1001 to 1001/9 and changes every amount, so any partial write would show in
        // the dump.
        editDoc(fx, "ที่ตั้งสำนักงาน", "1001", {"1001/9", "9", "9", "99", "999"});
    }
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(estateRows(fx), before);
    QCOMPARE(fx.column(sites, useColumn), (QStringList{"ที่ตั้งสำนักงาน", "โรงเก็บพัสดุ", "ลานจอดรถ"}));
    QCOMPARE(fx.column("building_info_frm/land_list", useColumn),
             (QStringList{"ที่ตั้งสำนักงาน", "โรงเก็บพัสดุ", "ลานจอดรถ"}));
    // For the document edit, the grid must still show the old square wah values, not the ones the
    // failed save tried to write.
    if (handler == "edit document")
        QCOMPARE(fx.column(docs, "จำนวนตารางวา"), (QStringList{"50.5", "20"}));
    TAVU_CHECK_BOXES(fx);
}

void TestLand::rowDeletedByAnotherProgram_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("behind"); // what another program deleted meanwhile
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("gone");
    // The site's documents, boundary row and buildings stay, so a delete that went on to
    // take them would show; a site edit would write its boundary row afresh.
    const QStringList site{"delete from land_locate where locate_id = '000001'",
                           "delete from locate_area where locate_id = '000001'"};
    // The site delete row removes only the site row. The site edit row also removes the boundary
    // row, so a successful edit would have to write that row afresh.
    QTest::newRow("site delete") << "delete site" << site.mid(0, 1) << sites << useColumn
                                 << "ที่ตั้งสำนักงาน";
    QTest::newRow("site edit window") << "edit site" << site << sites << useColumn << "ที่ตั้งสำนักงาน";
    QTest::newRow("document delete")
        << "delete document" << QStringList{"delete from locate_doc where doc_id = '1002'"} << docs
        << docColumn << "1002";
    QTest::newRow("document edit window")
        << "edit document" << QStringList{"delete from locate_doc where doc_id = '1002'"} << docs
        << docColumn << "1002";
}

// A write on a site or a title document that another program deleted while the window
// showed it writes nothing, says there is no such entry, and the list no longer shows it.
void TestLand::rowDeletedByAnotherProgram()
{
    QFETCH(QString, op);
    QFETCH(QStringList, behind);
    QFETCH(QString, grid);
    QFETCH(QString, title);
    QFETCH(QString, gone);
    Fixture fx(seed);
    openLand(fx);
    QVERIFY(fx.choose(sites, useColumn, "ที่ตั้งสำนักงาน"));
    QVERIFY(fx.choose(docs, docColumn, "1002"));
    // The edit window is opened before the rows are deleted below, so it holds data that is
    // already stale.
    if (op == "edit site")
        fx.click("land_info_frm/edit_land");
    else if (op == "edit document")
        fx.click("land_info_frm/edit_doc");
    for (const QString& sql : behind)
        fx.exec(sql);
    // The snapshot is taken after the other program's deletes, so only writes by the save or
    // delete itself can change it.
    const QString before = estateRows(fx);

    if (op == "edit site") {
        fx.type("edit_land_frm/land_name", "ที่ตั้งสำนักงานใหม่");
        fx.click("edit_land_frm/save_btn");
        QVERIFY(!fx.window("edit_land_frm")->isVisible());
    } else if (op == "edit document") {
        fx.type("edit_doc_frm/doc_id", "1002/1");
        fx.click("edit_doc_frm/save_btn");
        QVERIFY(!fx.window("edit_doc_frm")->isVisible());
    } else {
        fx.msg.answerYes();
        fx.click(op == "delete site" ? "land_info_frm/del_land" : "land_info_frm/del_doc");
        // The confirmation question is taken but not compared here;
        // deleteTakesDocumentsBoundaryAndBuildings and deleteDocumentAsks check its text.
        fx.msg.takeConfirm();
    }
    QCOMPARE(fx.msg.takeInfo(), QString("ไม่มีรายการ"));
    QCOMPARE(estateRows(fx), before);
    const QStringList shown = fx.column(grid, title);
    // On failure, the message lists the grid's texts.
    QVERIFY2(!shown.contains(gone), qPrintable(shown.join(", ")));
    TAVU_CHECK_BOXES(fx);
}

// A title document added under a site that another program deleted while the windows
// showed it (its documents left behind) writes nothing, says there is no such entry, the
// add window closes and the list no longer shows the site.
void TestLand::documentUnderSiteDeletedByAnotherProgram()
{
    Fixture fx(seed);
    openLand(fx);
    QVERIFY(fx.choose(sites, useColumn, "ที่ตั้งสำนักงาน"));
    fx.click("land_info_frm/add_doc");
    fillDocument(fx, "add_doc_frm", {"1003", "1", "0", "0", "100000"});
    // Only the site row is deleted. Its boundary row, documents and buildings stay, as the test's
    // comment describes.
    fx.exec("delete from land_locate where locate_id = '000001'");
    const QString before = estateRows(fx);

    fx.click("add_doc_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), QString("ไม่มีรายการ"));
    QCOMPARE(estateRows(fx), before);
    QVERIFY(!fx.window("add_doc_frm")->isVisible());
    const QStringList shown = fx.column(sites, useColumn);
    QVERIFY2(!shown.contains("ที่ตั้งสำนักงาน"), qPrintable(shown.join(", ")));
    TAVU_CHECK_BOXES(fx);
}

// QTEST_MAIN creates the application and runs every slot of TestLand. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestLand)
#include "test_land.moc"
