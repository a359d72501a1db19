// The buildings window: the sites with their search and navigator, the buildings of the
// current site with their details, and the add and edit windows.

#include "data/values.h"
#include "fixture.h"
#include "tables.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using testing::Fixture;

namespace {

// Object paths of the site grid and the building grid. `useColumn` is the header that `choose`,
// `column` and `current` use to find rows by their use, in both grids.
const QString sites = QStringLiteral("building_info_frm/land_list");
const QString buildings = QStringLiteral("building_info_frm/building_list");
const QString useColumn = QStringLiteral("การใช้ประโยชน์");
// The two information-box texts: `needAll` for a required box left empty or blank, and `useTaken`
// for a use that a building on the same site already has. Number errors are instead compared with
// `data::invalidNumberText` of the typed text.
const QString needAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
const QString useTaken = QStringLiteral("มีสิ่งปลูกสร้างนี้อยู่ในพื้นที่นี้แล้ว ไม่สามารถทำรายการได้");

// Two sites; the first has two buildings.
void seed(Fixture& fx)
{
    // Sites are six-digit zero-padded ids and buildings ten-digit ones. Both buildings stand on
    // site 000001, so 000002 starts with an empty building list, and the next building added is
    // numbered 0000000003.
    fx.exec("insert into land_locate(locate_id,locate_name) values('000001','ที่ตั้งสำนักงาน'),"
            "('000002','โรงเก็บพัสดุ')");
    // The size 96.5 keeps a fraction, so the list and details can be checked to show it as stored
    // rather than rounded.
    fx.exec("insert into building(building_id,building_name,locate_id,get_by,price,b_size,shape,"
            "column_shape,fall,floor,b_back) values"
            "('0000000001','อาคารสำนักงาน','000001','งบประมาณ',4850000,320,'สี่เหลี่ยม',"
            "'คอนกรีต','อิฐ','หินขัด','กระเบื้อง'),"
            "('0000000002','โรงจอดรถ','000001','งบประมาณ',350000,96.5,'เพิง','เหล็ก','โปร่ง',"
            "'คอนกรีต','เมทัลชีท')");
}

// Sites without buildings, so the first building is the table's first row.
void sitesOnly(Fixture& fx)
{
    // The same two sites with no building rows, so the first building added is numbered
    // 0000000001.
    fx.exec("insert into land_locate(locate_id,locate_name) values('000001','ที่ตั้งสำนักงาน'),"
            "('000002','โรงเก็บพัสดุ')");
}

// Closing every window first lets each helper start from the main window, whatever an earlier step
// left open.
void openBuildings(Fixture& fx)
{
    fx.closeAll();
    fx.click("main_frm/building_info");
}

// The nine boxes of a building window, in their order.
const char* const boxNames[] = {"b_name", "b_get",  "price",   "b_size", "b_shape",
                                "b_col",  "b_wall", "b_floor", "b_back"};

// Boxes are typed by their place in `boxNames`. `QStringList::value` gives an empty string past
// the end of the list, so a four-item list clears the last five boxes. That is why such rows are
// stored with empty shape, column, wall, floor and back.
void fillBuilding(Fixture& fx, const QString& window, const QStringList& boxes)
{
    for (int i = 0; i < 9; ++i)
        fx.type(window + "/" + boxNames[i], boxes.value(i));
}

// The site is chosen by its use before the add window opens, so the new building goes to that
// site. A failing `QVERIFY` here returns only from this helper. The outcome of the save is left to
// the caller to check through the messages and the table.
void addBuilding(Fixture& fx, const QString& site, const QStringList& boxes)
{
    openBuildings(fx);
    QVERIFY(fx.choose(sites, useColumn, site));
    fx.click("building_info_frm/add_building");
    QCOMPARE(fx.modal.shown.last(), QString("add_building_frm"));
    fillBuilding(fx, "add_building_frm", boxes);
    fx.click("add_building_frm/save_btn");
}

// The site and then the building are chosen before the edit window opens, because the edit window
// loads whichever building is current.
void editBuilding(Fixture& fx, const QString& site, const QString& use, const QStringList& boxes)
{
    openBuildings(fx);
    QVERIFY(fx.choose(sites, useColumn, site));
    QVERIFY(fx.choose(buildings, useColumn, use));
    fx.click("building_info_frm/edit_building");
    QCOMPARE(fx.modal.shown.last(), QString("edit_building_frm"));
    fillBuilding(fx, "edit_building_frm", boxes);
    fx.click("edit_building_frm/save_btn");
}

// A building's row as stored: site, every box's column, and the kind of the two numbers.
QString buildingRow(Fixture& fx, const QString& id)
{
    // One query reads ten stored columns and, as an eleventh field, the expressions `fx.kindOf`
    // builds for price and size, joined with `||`. The rows expected below end in "realreal", so a
    // number stored as text or integer would change that field.
    QSqlQuery q(fx.app().db());
    q.prepare("select locate_id, building_name, get_by, price, b_size, shape, column_shape, fall, "
              "floor, b_back, " +
              fx.kindOf("price") + " || " + fx.kindOf("b_size") +
              " from building where building_id = ?");
    q.addBindValue(id);
    q.exec();
    // A missing row gives "none" rather than an empty string, so it cannot match a row whose
    // fields are all empty.
    if (!q.next())
        return "none";
    // Each value is shown through `data::displayText`, as the window shows amounts. For example, a
    // stored 0 reads "0" and 1200000.75 stays whole. The eleven fields are joined with '|'.
    QStringList f;
    for (int i = 0; i < 11; ++i)
        f << data::displayText(q.value(i), {});
    return f.join('|');
}

} // namespace

// Each slot builds its own Fixture from `seed` or `sitesOnly`, so no slot sees another's rows.
// Each `_data` slot feeds the rows of the slot of the same name.
class TestBuildings : public QObject {
    Q_OBJECT
private slots:
    void firstBuildingNumberedAndListed();
    void addRefused_data();
    void addRefused();
    void sameUseOnAnotherSite();
    void editLoadsAndSaves();
    void editKeepsTheBuildingCurrent();
    void editRefused_data();
    void editRefused();
    void deleteAsks();
    void siteListRunsOnlyOnSearch();
    void search_data();
    void search();
    void boxesFollowBuildingAndAreReadOnly();
    void failingStatementLeavesAllAsItWas_data();
    void failingStatementLeavesAllAsItWas();
    void buildingDeletedByAnotherProgram_data();
    void buildingDeletedByAnotherProgram();
    void buildingOnSiteDeletedByAnotherProgram();
};

// The first building gets 0000000001; it is stored on the current site with every box, the
// list of that site shows it and the add window closes; each opening starts afresh.
void TestBuildings::firstBuildingNumberedAndListed()
{
    Fixture fx(sitesOnly);
    openBuildings(fx);
    QCOMPARE(fx.modal.shown, QStringList{"building_info_frm"});
    // The second site is chosen so the stored `locate_id` 000002 shows that the current site is
    // used, not the first listed.
    QVERIFY(fx.choose(sites, useColumn, "โรงเก็บพัสดุ"));
    fx.click("building_info_frm/add_building");
    // A new add window offers an empty use and 0.00 in both number boxes.
    QCOMPARE(fx.text("add_building_frm/b_name"), QString());
    QCOMPARE(fx.text("add_building_frm/price"), QString("0.00"));
    QCOMPARE(fx.text("add_building_frm/b_size"), QString("0.00"));
    // The use is typed with blanks around it, and the row expected below holds it trimmed.
    fillBuilding(
        fx, "add_building_frm",
        {" โกดัง ", "บริจาค", "1200000.75", "400", "สี่เหลี่ยม", "คอนกรีต", "สังกะสี", "ดิน", "จาก"});
    fx.click("add_building_frm/save_btn");
    QVERIFY(!fx.window("add_building_frm")->isVisible());
    QCOMPARE(buildingRow(fx, "0000000001"),
             QString("000002|โกดัง|บริจาค|1200000.75|400|สี่เหลี่ยม|คอนกรีต|สังกะสี|ดิน|จาก|realreal"));
    QCOMPARE(fx.current(sites, useColumn), QString("โรงเก็บพัสดุ"));
    QCOMPARE(fx.column(buildings, useColumn), QStringList{"โกดัง"});
    // The details follow the new building: the price box shows 1200000.75 with its fraction kept.
    QCOMPARE(fx.text("building_info_frm/u_price"), QString("1200000.75"));

    // zero price and size as the window offers them; listed in Thai order
    addBuilding(fx, "โรงเก็บพัสดุ", {"ห้องน้ำ", "งบประมาณ", "0.00", "0.00"});
    // The "0.00" the window offers is stored as 0, still of kind real. The boxes left out of the
    // list are stored empty.
    QCOMPARE(buildingRow(fx, "0000000002"), QString("000002|ห้องน้ำ|งบประมาณ|0|0||||||realreal"));
    QCOMPARE(fx.column(buildings, useColumn), (QStringList{"โกดัง", "ห้องน้ำ"}));

    // A second opening from the main window must not keep the boxes typed in the previous add
    // window.
    fx.closeAll();
    fx.click("main_frm/building_info");
    fx.click("building_info_frm/add_building");
    QCOMPARE(fx.text("add_building_frm/b_name"), QString());
    QCOMPARE(fx.text("add_building_frm/b_back"), QString());
    TAVU_CHECK_BOXES(fx);
}

void TestBuildings::addRefused_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("error");
    // An empty use and a blank-only acquisition both count as missing. A use with blanks around it
    // is compared trimmed, so it still clashes. An empty box, words or a comma decimal in a number
    // box is refused with an error box, not an information box.
    QTest::newRow("empty use") << QStringList{"", "ซื้อ", "1", "1"} << needAll << "";
    QTest::newRow("empty way of acquisition")
        << QStringList{"โรงอาหาร", " ", "1", "1"} << needAll << "";
    QTest::newRow("same use on this site")
        << QStringList{"โรงจอดรถ", "ซื้อ", "1", "1"} << useTaken << "";
    QTest::newRow("same use with blanks around")
        << QStringList{" โรงจอดรถ ", "ซื้อ", "1", "1"} << useTaken << "";
    QTest::newRow("empty price") << QStringList{"โรงอาหาร", "ซื้อ", "", "1"} << ""
                                 << data::invalidNumberText("");
    QTest::newRow("empty size") << QStringList{"โรงอาหาร", "ซื้อ", "1", ""} << ""
                                << data::invalidNumberText("");
    QTest::newRow("text as price")
        << QStringList{"โรงอาหาร", "ซื้อ", "หนึ่งล้าน", "1"} << "" << data::invalidNumberText("หนึ่งล้าน");
    QTest::newRow("comma in size")
        << QStringList{"โรงอาหาร", "ซื้อ", "1", "96,5"} << "" << data::invalidNumberText("96,5");
}

// A refused building writes nothing, numbers nothing and keeps the boxes as typed.
void TestBuildings::addRefused()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, info);
    QFETCH(QString, error);
    Fixture fx(seed);
    // A dump of the whole table before and after proves that nothing at all was written, not just
    // that no row was added.
    const QString before = dump(fx, "building");
    addBuilding(fx, "ที่ตั้งสำนักงาน", boxes);
    if (!info.isEmpty())
        QCOMPARE(fx.msg.takeInfo(), info);
    else
        QCOMPARE(fx.msg.takeError(), error);
    QCOMPARE(dump(fx, "building"), before);
    QVERIFY(fx.window("add_building_frm")->isVisible());
    // Only the first four boxes are compared, because each data row gives four.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fx.text(QStringLiteral("add_building_frm/") + boxNames[i]), boxes[i]);

    // nothing was numbered meanwhile
    fillBuilding(fx, "add_building_frm", {"โรงอาหาร", "ซื้อ", "1", "1"});
    fx.click("add_building_frm/save_btn");
    QCOMPARE(
        fx.scalar("select building_id from building where building_name = 'โรงอาหาร'").toString(),
        QString("0000000003"));
    TAVU_CHECK_BOXES(fx);
}

// The use of a building on one site is free on another.
void TestBuildings::sameUseOnAnotherSite()
{
    Fixture fx(seed);
    // "โรงจอดรถ" already stands on 000001. The same use on 000002 is accepted, and the list shows
    // only the building of the current site.
    addBuilding(fx, "โรงเก็บพัสดุ", {"โรงจอดรถ", "ซื้อ", "10", "20"});
    QCOMPARE(fx.count("building", "building_name = 'โรงจอดรถ'"), 2);
    QCOMPARE(buildingRow(fx, "0000000003"), QString("000002|โรงจอดรถ|ซื้อ|10|20||||||realreal"));
    QCOMPARE(fx.column(buildings, useColumn), QStringList{"โรงจอดรถ"});
    TAVU_CHECK_BOXES(fx);
}

// The edit loads the chosen building, writes all nine boxes to it alone, closes, and the
// list shows the change; a use kept, or one free on the site, is accepted.
void TestBuildings::editLoadsAndSaves()
{
    Fixture fx(seed);
    openBuildings(fx);
    // No site is chosen first: the seeded buildings are on the first site, which is current at
    // opening.
    QVERIFY(fx.choose(buildings, useColumn, "โรงจอดรถ"));
    fx.click("building_info_frm/edit_building");
    // The edit window loads the stored values as displayed: 350000 without decimals and 96.5.
    const QStringList loaded{"โรงจอดรถ", "งบประมาณ", "350000", "96.5",  "เพิง",
                             "เหล็ก",     "โปร่ง",     "คอนกรีต", "เมทัลชีท"};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(fx.text(QStringLiteral("edit_building_frm/") + boxNames[i]), loaded[i]);

    fillBuilding(fx, "edit_building_frm",
                 {"โรงจอดรถยนต์", "ซื้อ", "360000", "100.25", "จั่ว", "ไม้", "ไม้อัด", "ดิน", "สังกะสี"});
    fx.click("edit_building_frm/save_btn");
    QVERIFY(!fx.window("edit_building_frm")->isVisible());
    QCOMPARE(buildingRow(fx, "0000000002"),
             QString("000001|โรงจอดรถยนต์|ซื้อ|360000|100.25|จั่ว|ไม้|ไม้อัด|ดิน|สังกะสี|realreal"));
    // Only the first five fields of the other building are compared, enough to show the save
    // touched building 0000000002 alone.
    QCOMPARE(buildingRow(fx, "0000000001").section('|', 0, 4),
             QString("000001|อาคารสำนักงาน|งบประมาณ|4850000|320"));
    QCOMPARE(fx.column(buildings, useColumn), (QStringList{"โรงจอดรถยนต์", "อาคารสำนักงาน"}));

    // its own use again, the site unchanged
    editBuilding(fx, "ที่ตั้งสำนักงาน", "โรงจอดรถยนต์",
                 {"โรงจอดรถยนต์", "เช่า", "360000", "100.25", "จั่ว", "ไม้", "ไม้อัด", "ดิน", "สังกะสี"});
    QCOMPARE(buildingRow(fx, "0000000002"),
             QString("000001|โรงจอดรถยนต์|เช่า|360000|100.25|จั่ว|ไม้|ไม้อัด|ดิน|สังกะสี|realreal"));
    // a use given up by another building is free again
    editBuilding(fx, "ที่ตั้งสำนักงาน", "อาคารสำนักงาน", loaded);
    QCOMPARE(buildingRow(fx, "0000000001"),
             QString("000001|โรงจอดรถ|งบประมาณ|350000|96.5|เพิง|เหล็ก|โปร่ง|คอนกรีต|เมทัลชีท|realreal"));
    TAVU_CHECK_BOXES(fx);
}

// A building whose new use moves it in the list stays the current one after the save, its
// details shown anew, on the same site.
void TestBuildings::editKeepsTheBuildingCurrent()
{
    Fixture fx(seed);
    // Renaming to "กองพัสดุ" moves the row ahead of "โรงจอดรถ". The current row must follow the
    // building, not stay at its old position.
    editBuilding(fx, "ที่ตั้งสำนักงาน", "อาคารสำนักงาน",
                 {"กองพัสดุ", "ซื้อ", "123.5", "45", "จั่ว", "ไม้", "ไม้อัด", "ดิน", "สังกะสี"});
    QVERIFY(!fx.window("edit_building_frm")->isVisible());
    QCOMPARE(fx.current(sites, useColumn), QString("ที่ตั้งสำนักงาน"));
    QCOMPARE(fx.column(buildings, useColumn), (QStringList{"กองพัสดุ", "โรงจอดรถ"}));
    QCOMPARE(fx.current(buildings, useColumn), QString("กองพัสดุ"));
    // The details are reloaded from the saved row: 123.5 and the new way of acquisition.
    QCOMPARE(fx.text("building_info_frm/u_price"), QString("123.5"));
    QCOMPARE(fx.text("building_info_frm/get_build"), QString("ซื้อ"));
    TAVU_CHECK_BOXES(fx);
}

void TestBuildings::editRefused_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty use") << QStringList{"", "ซื้อ", "1", "1"} << needAll << "";
    QTest::newRow("empty way of acquisition")
        << QStringList{"โรงจอดรถ", "", "1", "1"} << needAll << "";
    // The same message kinds as for adding. Here a use clashes only when another building on the
    // site holds it.
    QTest::newRow("another building's use on the site")
        << QStringList{"อาคารสำนักงาน", "ซื้อ", "1", "1"} << useTaken << "";
    QTest::newRow("empty price") << QStringList{"โรงจอดรถ", "ซื้อ", "", "1"} << ""
                                 << data::invalidNumberText("");
    QTest::newRow("text as size") << QStringList{"โรงจอดรถ", "ซื้อ", "1", "กว้าง"} << ""
                                  << data::invalidNumberText("กว้าง");
}

// A refused edit leaves the building as it was, the first of its updates too.
void TestBuildings::editRefused()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, info);
    QFETCH(QString, error);
    Fixture fx(seed);
    // The dump must be unchanged in full, because a partly applied edit would show as a changed
    // column.
    const QString before = dump(fx, "building");
    editBuilding(fx, "ที่ตั้งสำนักงาน", "โรงจอดรถ", boxes);
    if (!info.isEmpty())
        QCOMPARE(fx.msg.takeInfo(), info);
    else
        QCOMPARE(fx.msg.takeError(), error);
    QCOMPARE(dump(fx, "building"), before);
    QVERIFY(fx.window("edit_building_frm")->isVisible());
    // The use box still holds what was typed, so the user can correct it.
    QCOMPARE(fx.text("edit_building_frm/b_name"), boxes[0]);
    TAVU_CHECK_BOXES(fx);
}

void TestBuildings::deleteAsks()
{
    Fixture fx(seed);
    openBuildings(fx);
    QVERIFY(fx.choose(buildings, useColumn, "อาคารสำนักงาน"));
    fx.msg.answerNo();
    fx.click("building_info_frm/del_building");
    // The question names the building by its use. No leaves both rows in place.
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ อาคารสำนักงาน ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("building"), 2);
    fx.msg.answerYes();
    fx.click("building_info_frm/del_building");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ อาคารสำนักงาน ออกจากฐานข้อมูล"));
    // Yes deletes by id, and the list is reloaded without the deleted building.
    QCOMPARE(fx.count("building", "building_id = '0000000001'"), 0);
    QCOMPARE(fx.count("building"), 1);
    QCOMPARE(fx.column(buildings, useColumn), QStringList{"โรงจอดรถ"});
    TAVU_CHECK_BOXES(fx);
}

// A site added in the land window shows here after a search here, not before.
void TestBuildings::siteListRunsOnlyOnSearch()
{
    Fixture fx(seed);
    fx.click("main_frm/land_info");
    fx.click("land_info_frm/add_locate");
    fx.type("add_land_frm/land_name", "ลานกีฬา");
    // The land window needs its four boundary boxes filled before it saves, and the count of 3
    // confirms the site was stored.
    for (const char* box : {"n_area", "s_area", "e_area", "w_area"})
        fx.type(QStringLiteral("add_land_frm/") + box, "ถนน");
    fx.click("add_land_frm/sav_btn");
    QCOMPARE(fx.count("land_locate"), 3);

    openBuildings(fx);
    // Reopening the building window still lists the two older sites. Only the search button
    // reloads the site list.
    QCOMPARE(fx.column(sites, useColumn), (QStringList{"ที่ตั้งสำนักงาน", "โรงเก็บพัสดุ"}));
    fx.click("building_info_frm/lo_find");
    QCOMPARE(fx.column(sites, useColumn), (QStringList{"ที่ตั้งสำนักงาน", "โรงเก็บพัสดุ", "ลานกีฬา"}));
    TAVU_CHECK_BOXES(fx);
}

void TestBuildings::search_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("found");
    // An empty key lists every site. "_" finds nothing because the keyword is matched as typed,
    // and no use holds an underscore.
    QTest::newRow("part of a use") << "พัสดุ" << QStringList{"โรงเก็บพัสดุ"};
    QTest::newRow("empty lists all") << "" << QStringList{"ที่ตั้งสำนักงาน", "โรงเก็บพัสดุ"};
    QTest::newRow("no match") << "สนาม" << QStringList{};
    QTest::newRow("underscore as typed") << "_" << QStringList{};
}

// A search lists the sites whose use holds the keyword, in Thai order of use, on the first
// found, and the buildings follow it.
void TestBuildings::search()
{
    QFETCH(QString, key);
    QFETCH(QStringList, found);
    Fixture fx(seed);
    openBuildings(fx);
    fx.type("building_info_frm/locate_key", key);
    fx.click("building_info_frm/lo_find");
    QCOMPARE(fx.column(sites, useColumn), found);
    // With no match, `found.value(0)` is an empty string, and that is also what `current` must
    // give when the grid is empty.
    QCOMPARE(fx.current(sites, useColumn), found.value(0));
    // Buildings follow the first site found: two only when it is 000001.
    QCOMPARE(fx.rows(buildings), found.value(0) == "ที่ตั้งสำนักงาน" ? 2 : 0);
    TAVU_CHECK_BOXES(fx);
}

// The details show the current building as amounts are shown; the navigator moves the
// site; nothing in the window is editable.
void TestBuildings::boxesFollowBuildingAndAreReadOnly()
{
    Fixture fx(seed);
    openBuildings(fx);
    // At opening, the first site and the first building in Thai order, "โรงจอดรถ", are current,
    // and the details come from it.
    QCOMPARE(fx.column(buildings, useColumn), (QStringList{"โรงจอดรถ", "อาคารสำนักงาน"}));
    QCOMPARE(fx.text("building_info_frm/get_build"), QString("งบประมาณ"));
    QCOMPARE(fx.text("building_info_frm/u_price"), QString("350000"));
    QCOMPARE(fx.text("building_info_frm/b_size"), QString("96.5"));
    QCOMPARE(fx.text("building_info_frm/b_shape"), QString("เพิง"));
    QCOMPARE(fx.text("building_info_frm/b_back"), QString("เมทัลชีท"));
    QVERIFY(fx.choose(buildings, useColumn, "อาคารสำนักงาน"));
    QCOMPARE(fx.text("building_info_frm/b_col"), QString("คอนกรีต"));
    QCOMPARE(fx.text("building_info_frm/b_wall"), QString("อิฐ"));
    QCOMPARE(fx.text("building_info_frm/b_floor"), QString("หินขัด"));

    // The navigator moves the site, not the building. Site 000002 has no buildings, so the details
    // are cleared.
    fx.click("building_info_frm/locate_navi/next");
    QCOMPARE(fx.current(sites, useColumn), QString("โรงเก็บพัสดุ"));
    QCOMPARE(fx.rows(buildings), 0);
    QCOMPARE(fx.text("building_info_frm/get_build"), QString());

    // The details are line edits, except `b_shape`, which is a plain text edit and is checked
    // apart. Both grids must refuse in-place editing too.
    for (const char* box :
         {"get_build", "u_price", "b_size", "b_col", "b_wall", "b_floor", "b_back"})
        QVERIFY2(fx.widget<QLineEdit>(QStringLiteral("building_info_frm/") + box)->isReadOnly(),
                 box);
    QVERIFY(fx.widget<QPlainTextEdit>("building_info_frm/b_shape")->isReadOnly());
    for (const QString& grid : {sites, buildings})
        QCOMPARE(fx.widget<QAbstractItemView>(grid)->editTriggers(),
                 QAbstractItemView::NoEditTriggers);
}

void TestBuildings::failingStatementLeavesAllAsItWas_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("trigger");
    // `refuseWhen` makes the named statement fail. Adding fails at the update that numbers the
    // building. Editing fails at its second or third update, to show that the updates already run
    // are undone as well.
    QTest::newRow("add: numbering") << "add"
                                    << "before update on building";
    QTest::newRow("edit: third update") << "edit"
                                        << "before update of fall on building";
    QTest::newRow("edit: second update") << "edit"
                                         << "before update of b_size on building";
}

void TestBuildings::failingStatementLeavesAllAsItWas()
{
    QFETCH(QString, handler);
    QFETCH(QString, trigger);
    Fixture fx(seed);
    fx.refuseWhen(trigger);
    const QString before = dump(fx, "building");
    if (handler == "add")
        addBuilding(fx, "ที่ตั้งสำนักงาน", {"โรงอาหาร", "ซื้อ", "1", "1"});
    else
        editBuilding(fx, "ที่ตั้งสำนักงาน", "โรงจอดรถ",
                     {"โรงจอดรถยนต์", "ซื้อ", "1", "2", "3", "4", "5", "6", "7"});
    // The error text passes on the database's refusal.
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(dump(fx, "building"), before);
    // The list keeps the old use, so the window was not refreshed from a half-written state.
    QCOMPARE(fx.column(buildings, useColumn), (QStringList{"โรงจอดรถ", "อาคารสำนักงาน"}));
    TAVU_CHECK_BOXES(fx);
}

void TestBuildings::buildingDeletedByAnotherProgram_data()
{
    QTest::addColumn<QString>("op");
    QTest::newRow("delete") << "delete";
    QTest::newRow("edit window") << "edit";
}

// Another program deleted the building while the window showed it: the delete and the save
// write nothing, say there is no such entry, and the list no longer shows it.
void TestBuildings::buildingDeletedByAnotherProgram()
{
    QFETCH(QString, op);
    Fixture fx(seed);
    openBuildings(fx);
    QVERIFY(fx.choose(sites, useColumn, "ที่ตั้งสำนักงาน"));
    QVERIFY(fx.choose(buildings, useColumn, "อาคารสำนักงาน"));
    // The edit window is opened before the row is deleted, so it holds the loaded building when
    // saved.
    if (op == "edit")
        fx.click("building_info_frm/edit_building");
    // Deleting straight through the fixture's connection stands for another program acting while
    // the window is shown.
    fx.exec("delete from building where building_id = '0000000001'");
    const QString before = dump(fx, "building");

    if (op == "edit") {
        fx.type("edit_building_frm/b_name", "อาคารอำนวยการ");
        fx.click("edit_building_frm/save_btn");
        // The save closes the edit window even though nothing was written.
        QVERIFY(!fx.window("edit_building_frm")->isVisible());
    } else {
        fx.msg.answerYes();
        fx.click("building_info_frm/del_building");
        QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ อาคารสำนักงาน ออกจากฐานข้อมูล"));
    }
    // Both operations report "ไม่มีรายการ" instead of succeeding silently on zero rows.
    QCOMPARE(fx.msg.takeInfo(), QString("ไม่มีรายการ"));
    QCOMPARE(dump(fx, "building"), before);
    // The list is reloaded after the message and no longer shows the deleted building.
    QCOMPARE(fx.column(buildings, useColumn), QStringList{"โรงจอดรถ"});
    TAVU_CHECK_BOXES(fx);
}

// A building added on a site that another program deleted while the windows showed it
// (its buildings left behind) writes nothing, says there is no such entry, and the add
// window closes.
void TestBuildings::buildingOnSiteDeletedByAnotherProgram()
{
    Fixture fx(seed);
    openBuildings(fx);
    QVERIFY(fx.choose(sites, useColumn, "ที่ตั้งสำนักงาน"));
    fx.click("building_info_frm/add_building");
    fillBuilding(fx, "add_building_frm", {"โกดัง", "บริจาค", "1200000", "400"});
    // Only the site row is deleted. Its two buildings stay, so the refusal cannot come from a
    // missing building.
    fx.exec("delete from land_locate where locate_id = '000001'");
    // Both tables are dumped, so an add that recreated the site or stored a building without one
    // would show.
    const QString before = dump(fx, "land_locate") + "\n--\n" + dump(fx, "building");

    fx.click("add_building_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), QString("ไม่มีรายการ"));
    QCOMPARE(dump(fx, "land_locate") + "\n--\n" + dump(fx, "building"), before);
    QVERIFY(!fx.window("add_building_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

// `QTEST_MAIN` builds the application and runs every private slot. The moc include is needed
// because the `Q_OBJECT` class is declared in this source file.
QTEST_MAIN(TestBuildings)
#include "test_buildings.moc"
