// The asset register: the useful life and codes of a type, the asset codes items get, the
// cost and date of an item without a receipt, the card of an item, the report of a fiscal
// year with its lists, the settings of the office, and what its paper and CSV files hold.

#include "data/database.h"
#include "data/values.h"
#include "fixture.h"
#include "paperfiles.h"
#include "reports/assetcard.h"
#include "reports/depreciation.h"
#include "tables.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using testing::Fixture;

namespace {

// Two groups with codes; a table and a cabinet type with lives of 5 and 8 years, and a
// computer type with a code and no life. Receipt R-1 of 9 October 2562 brings desk DK-1 at
// 45,000.00 (the worked case) and DK-3, which left on 15 March 2565; R-2 of 29 February
// 2563 the cabinets CB-1 at 33,333.33 and CB-2 to CB-4 at 4,999.99, 5,000.00 and 5,000.01,
// and computer PC-1. Desk DK-2 came without a receipt, its cost and date entered; PC-2 has
// nothing entered. The first-year rule is by months.
void seed(Fixture& fx)
{
    fx.exec("insert into durablegroup(durgroupid,durgroupname,assetcode) values"
            "('0001','ครุภัณฑ์สำนักงาน','7110'),('0002','ครุภัณฑ์คอมพิวเตอร์','7440')");
    fx.exec("insert into durabletype(durtypeid,durtypename,durgroupid,assetcode,life) values"
            "('0001','โต๊ะ','0001','001',5),('0002','ตู้','0001','002',8),"
            "('0003','เครื่องคอมพิวเตอร์','0002','001',null)");
    fx.exec("insert into durable(serialno,durname,unitprice,unitname,durgroupid,durtypeid) values"
            "('DK','โต๊ะทำงาน',45000,'ตัว','0001','0001'),('CB','ตู้เอกสาร',5000,'ตู้','0001','0002'),"
            "('PC','คอมพิวเตอร์ตั้งโต๊ะ',30000,'เครื่อง','0002','0003')");
    fx.exec("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid,cost,acqdate,"
            "leavedate) values"
            "('DK-1','DK',1,'0001','0001',null,null,null),"
            "('DK-2','DK',1,'0001','0001',7777.77,'2021-03-15',null),"
            "('DK-3','DK',1,'0001','0001',null,null,'2022-03-15'),"
            "('CB-1','CB',1,'0001','0002',null,null,null),"
            "('CB-2','CB',1,'0001','0002',null,null,null),"
            "('CB-3','CB',1,'0001','0002',null,null,null),"
            "('CB-4','CB',1,'0001','0002',null,null,null),"
            "('PC-1','PC',1,'0002','0003',null,null,null),"
            "('PC-2','PC',1,'0002','0003',null,null,null)");
    fx.exec("insert into company(compid,compname) values('0001','บริษัท สยามเฟอร์นิเจอร์ จำกัด')");
    fx.exec("insert into durablereceive(durreceiveid,durreceivedate,compid,promiseno,invoiceno,"
            "gettype,byear,totalprice) values"
            "('R-1','2019-10-09','0001','C-1','IV-1','ตกลงราคา','2563',90000),"
            "('R-2','2020-02-29','0001','C-2','IV-2','สอบราคา','2563',78333.33)");
    fx.exec("insert into durablereceive2(durreceiveid,durid,durname,price) values"
            "('R-1','DK-1','โต๊ะทำงาน',45000),('R-1','DK-3','โต๊ะทำงาน',45000),"
            "('R-2','CB-1','ตู้เอกสาร',33333.33),('R-2','CB-2','ตู้เอกสาร',4999.99),"
            "('R-2','CB-3','ตู้เอกสาร',5000),('R-2','CB-4','ตู้เอกสาร',5000.01),"
            "('R-2','PC-1','คอมพิวเตอร์ตั้งโต๊ะ',30000)");
    fx.exec("insert into asset_settings(threshold,atthreshold,firstperiod,codeform) "
            "values(5000,1,1,0)");
}

const QString card = QStringLiteral("asset_card_frm/year_list");
const QString summary = QStringLiteral("asset_year_frm/asset_list");

int currentYear() { return reports::fiscalYearOf(QDate::currentDate()); }

// 1,234.50 as satang.
qint64 satang(QString shown)
{
    shown.remove(',').remove('.');
    return shown.toLongLong();
}

// The register open on a model, its item current.
void chooseItem(Fixture& fx, const QString& serial, const QString& durid)
{
    if (!fx.window("dur_info_frm")->isVisible())
        fx.click("main_frm/dur_info");
    fx.type("dur_info_frm/find_key", durid);
    fx.click("dur_info_frm/dur_find");
    QCOMPARE(fx.current("dur_info_frm/dur1_list", "Serial Number"), serial);
    QCOMPARE(fx.current("dur_info_frm/dur2_list", "เลขที่ครุภัณฑ์"), durid);
}

// The report of the fiscal year, opened from the register, on the tab given.
void openYear(Fixture& fx, int year, int tab = 0)
{
    fx.closeAll();
    fx.click("main_frm/dur_info");
    fx.click("dur_info_frm/asset_year_btn");
    QVERIFY(fx.window("asset_year_frm")->isVisible());
    fx.pick("asset_year_frm/year_cbx", QString::number(year));
    fx.widget<QTabWidget>("asset_year_frm/list_tab")->setCurrentIndex(tab);
}

// An item's card row of the fiscal year: its depreciation, accumulated sum and net value.
struct Figures {
    qint64 ofYear = 0, accumulated = 0, net = 0;
};

Figures cardFigures(Fixture& fx, const QString& durid, int year)
{
    fx.win<reports::AssetCard>().showFor(durid);
    const int at = int(fx.column(card, "ปีงบประมาณ").indexOf(QString::number(year)));
    Figures f;
    if (at < 0)
        return f;
    f.ofYear = satang(fx.column(card, "ค่าเสื่อมราคาประจำปี").at(at));
    f.accumulated = satang(fx.column(card, "ค่าเสื่อมราคาสะสม").at(at));
    f.net = satang(fx.column(card, "มูลค่าสุทธิ").at(at));
    fx.closeAll();
    return f;
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT
private slots:
    void lifeAndCodesOfAType();
    void lifeAndCodesRefused_data();
    void lifeAndCodesRefused();
    void codesPerGroupAndTypeNeverReused();
    void codeFoundLikeAnItemNumber();
    void costAndDateOfAnItemWithoutReceipt();
    void costAndDateRefused_data();
    void costAndDateRefused();
    void cardOfTheWorkedCase();
    void cardOfWhatIsNotDepreciated_data();
    void cardOfWhatIsNotDepreciated();
    void thresholdUnderEachSetting_data();
    void thresholdUnderEachSetting();
    void summaryAddsUpToTheCards_data();
    void summaryAddsUpToTheCards();
    void summaryOnPaperAndInCsv();
    void settingsOfTheOffice();
    void olderServerDatabaseUpgraded_data();
    void olderServerDatabaseUpgraded();
};

// The panel shows the codes and the life of the group and type chosen and saves them.
void TestAssets::lifeAndCodesOfAType()
{
    Fixture fx(seed);
    fx.click("main_frm/dur_info");
    // คอมพิวเตอร์ comes first in Thai order, and its one type
    QCOMPARE(fx.text("dur_info_frm/durgr_cbx"), QString("ครุภัณฑ์คอมพิวเตอร์"));
    QCOMPARE(fx.text("dur_info_frm/grcode_box"), QString("7440"));
    QCOMPARE(fx.text("dur_info_frm/typecode_box"), QString("001"));
    QCOMPARE(fx.text("dur_info_frm/life_box"), QString());
    fx.type("dur_info_frm/life_box", "3");
    fx.type("dur_info_frm/typecode_box", "002");
    fx.click("dur_info_frm/asset_sav_btn");
    QCOMPARE(fx.scalar("select assetcode || '/' || life from durabletype where durtypeid = '0003'")
                 .toString(),
             QString("002/3"));

    // another group: its code; no type chosen, so none of a type's boxes takes input
    fx.pick("dur_info_frm/durgr_cbx", "ครุภัณฑ์สำนักงาน");
    QCOMPARE(fx.text("dur_info_frm/grcode_box"), QString("7110"));
    QVERIFY(!fx.widget<QLineEdit>("dur_info_frm/life_box")->isEnabled());
    fx.pick("dur_info_frm/durtype_cbx", "ตู้");
    QCOMPARE(fx.text("dur_info_frm/life_box"), QString("8"));
    // emptied, the life and the code are none
    fx.type("dur_info_frm/life_box", "");
    fx.type("dur_info_frm/typecode_box", " ");
    fx.click("dur_info_frm/asset_sav_btn");
    QCOMPARE(fx.count("durabletype", "durtypeid = '0002' and life is null and assetcode is null"),
             1);
    TAVU_CHECK_BOXES(fx);
}

void TestAssets::lifeAndCodesRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("info"); // "" where the invalid-number box names the text
    const QString life = "อายุการใช้งานต้องเป็นจำนวนปีเต็ม ตั้งแต่ 1 ถึง 100 ปี กรุณาตรวจสอบ";
    const QString code = "รหัสกลุ่มและรหัสประเภทครุภัณฑ์ต้องเป็นตัวอักษรหรือตัวเลขเท่านั้น กรุณาตรวจสอบ";
    QTest::newRow("no life") << "life_box"
                             << "0" << life;
    QTest::newRow("too long a life") << "life_box"
                                     << "101" << life;
    QTest::newRow("a negative life") << "life_box"
                                     << "-5" << life;
    QTest::newRow("life of years and months") << "life_box"
                                              << "2.5" << QString();
    QTest::newRow("a dash in a code") << "grcode_box"
                                      << "71-10" << code;
    QTest::newRow("a slash in a code") << "typecode_box"
                                       << "00/1" << code;
}

void TestAssets::lifeAndCodesRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, info);
    Fixture fx(seed);
    fx.click("main_frm/dur_info");
    const QString before = testing::dump(fx, "durabletype") + testing::dump(fx, "durablegroup");
    fx.type("dur_info_frm/" + box, typed);
    fx.click("dur_info_frm/asset_sav_btn");
    if (info.isEmpty())
        QCOMPARE(fx.msg.takeError(), data::invalidNumberText(typed));
    else
        QCOMPARE(fx.msg.takeInfo(), info);
    QCOMPARE(testing::dump(fx, "durabletype") + testing::dump(fx, "durablegroup"), before);
    TAVU_CHECK_BOXES(fx);
}

// Items of a coded group and type get the next number of that pair when they are added or
// received; the number stays with the item when it is renumbered, and a number once given
// is never given again, even after its item is gone. With the year form, the fiscal year of
// the receipt (or of the day an item is added) follows.
void TestAssets::codesPerGroupAndTypeNeverReused()
{
    Fixture fx(seed);
    fx.click("main_frm/dur_info");
    auto addItem = [&](const QString& serial, const QString& durid) {
        fx.type("dur_info_frm/find_key", serial == "DK" ? "โต๊ะทำงาน" : "ตู้เอกสาร");
        fx.click("dur_info_frm/dur_find");
        fx.click("dur_info_frm/add_btn");
        fx.type("add_dur_item_frm/dur_id", durid);
        fx.pick("add_dur_item_frm/gr_cbx", "ครุภัณฑ์สำนักงาน");
        fx.pick("add_dur_item_frm/type_cbx", serial == "DK" ? "โต๊ะ" : "ตู้");
        fx.click("add_dur_item_frm/sav_btn");
    };
    auto code = [&](const QString& durid) {
        return fx.scalar("select assetno from durable2 where durid = ?", {durid}).toString();
    };
    addItem("DK", "N-1");
    addItem("DK", "N-2");
    addItem("CB", "N-3");
    QCOMPARE(code("N-1"), QString("7110-001-0001"));
    QCOMPARE(code("N-2"), QString("7110-001-0002"));
    QCOMPARE(code("N-3"), QString("7110-002-0001"));
    QCOMPARE(fx.column("dur_info_frm/dur2_list", "รหัสครุภัณฑ์").last(), QString("7110-002-0001"));

    // renumbered, the item keeps its code
    QVERIFY(fx.choose("dur_info_frm/dur2_list", "เลขที่ครุภัณฑ์", "N-3"));
    fx.msg.answerInput("N-30");
    fx.click("dur_info_frm/Button1");
    QCOMPARE(fx.msg.takeInput(), QString("แก้ไขเลขที่ครุภัณฑ์|เลขที่ครุภัณฑ์|N-3"));
    QCOMPARE(code("N-30"), QString("7110-002-0001"));

    // the newest desk goes with its model; the next desk does not get its number again
    fx.exec("delete from durable2 where durid = 'N-2'");
    addItem("DK", "N-4");
    QCOMPARE(code("N-4"), QString("7110-001-0003"));

    // a receipt gives codes in the order of its lines, with the year of the receipt
    fx.exec("update asset_settings set codeform = 1");
    fx.closeAll();
    fx.click("main_frm/rec_dur_btn");
    fx.click("rec_dur_frm/new_rec_btn");
    fx.click("new_rec_dur_frm/add_btn");
    fx.type("add_item_frm/sn_num", "CB");
    fx.type("add_item_frm/val", "2");
    fx.click("add_item_frm/add_btn");
    fx.type("new_rec_dur_frm/rec_id", "R-9");
    fx.type("new_rec_dur_frm/rec_date", "9/10/2568");
    fx.type("new_rec_dur_frm/get_by", "ตกลงราคา");
    fx.click("new_rec_dur_frm/sav_btn");
    QCOMPARE(fx.scalar("select group_concat(assetno, ',') from (select i.assetno from "
                       "durablereceive2 l join durable2 i on i.durid = l.durid "
                       "where l.durreceiveid = 'R-9' order by l.rowid) as codes")
                 .toString(),
             QString("7110-002-0002/69,7110-002-0003/69"));
    // an item of a type without a code gets none
    QCOMPARE(fx.count("durable2", "durgroupid = '0002' and assetno is not null"), 0);
    TAVU_CHECK_BOXES(fx);
}

// An asset code finds its item wherever an item number does: the register's search, a
// loan's line and a repair notice's line.
void TestAssets::codeFoundLikeAnItemNumber()
{
    Fixture fx(seed);
    fx.exec("update durable2 set assetno = '7110-002-0007' where durid = 'CB-3'");
    fx.exec("update durable2 set assetno = '7110-002-0008' where durid = 'CB-4'");
    fx.click("main_frm/dur_info");
    for (const QString& key : QStringList{"7110-002-0007", "cb-3"}) {
        fx.type("dur_info_frm/find_key", key);
        fx.click("dur_info_frm/dur_find");
        QCOMPARE(fx.column("dur_info_frm/dur1_list", "Serial Number"), QStringList{"CB"});
        QCOMPARE(fx.current("dur_info_frm/dur2_list", "เลขที่ครุภัณฑ์"), QString("CB-3"));
        QCOMPARE(fx.text("dur_info_frm/asset_no"), QString("7110-002-0007"));
    }
    fx.closeAll();
    fx.click("main_frm/bor_dur_btn");
    fx.click("bor_list_frm/add_bor_btn");
    fx.type("new_bor_frm/dur_id", "7110-002-0007");
    fx.click("new_bor_frm/add_btn");
    QCOMPARE(fx.count("durableborrow2", "durbowid = 'tmp' and durid = 'CB-3'"), 1);
    QCOMPARE(testing::status(fx, "CB-3"), 2);
    fx.closeAll();
    fx.click("main_frm/rep_info_menu");
    fx.click("rep_info_frm/add_rep_btn");
    fx.click("add_inform_frm/add_btn");
    fx.type("add_inform_item/dur_id", "7110-002-0008");
    fx.widget<QPlainTextEdit>("add_inform_item/rep_descript")->setPlainText("บานพับหลุด");
    fx.click("add_inform_item/add_btn");
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'tmp' and durid = 'CB-4'"), 1);
    QCOMPARE(testing::status(fx, "CB-4"), 3);
    TAVU_CHECK_BOXES(fx);
}

// An item without a receipt takes its cost and date in its row, written when another item
// becomes current; one with a receipt shows the receipt's, which cannot be changed there.
void TestAssets::costAndDateOfAnItemWithoutReceipt()
{
    Fixture fx(seed);
    chooseItem(fx, "PC", "PC-1");
    QCOMPARE(fx.text("dur_info_frm/cost_box"), QString("30000"));
    QCOMPARE(fx.text("dur_info_frm/acq_date"), QString("29/2/2563"));
    QVERIFY(fx.widget<QLineEdit>("dur_info_frm/cost_box")->isReadOnly());
    QVERIFY(fx.widget<QLineEdit>("dur_info_frm/acq_date")->isReadOnly());

    QVERIFY(fx.choose("dur_info_frm/dur2_list", "เลขที่ครุภัณฑ์", "PC-2"));
    QCOMPARE(fx.text("dur_info_frm/cost_box"), QString());
    fx.type("dur_info_frm/cost_box", "12500.5");
    fx.type("dur_info_frm/acq_date", "1/10/2567");
    QVERIFY(fx.choose("dur_info_frm/dur2_list", "เลขที่ครุภัณฑ์", "PC-1"));
    QCoreApplication::processEvents(); // the list reads the row it wrote again
    QCOMPARE(fx.scalar("select " + fx.realText("cost") +
                       " || ' ' || acqdate from durable2 where durid = 'PC-2'")
                 .toString(),
             QString("12500.5 2024-10-01"));
    // both emptied, the item has no cost entered again
    QVERIFY(fx.choose("dur_info_frm/dur2_list", "เลขที่ครุภัณฑ์", "PC-2"));
    QCOMPARE(fx.text("dur_info_frm/acq_date"), QString("1/10/2567"));
    fx.type("dur_info_frm/cost_box", "");
    fx.type("dur_info_frm/acq_date", "");
    fx.click("dur_info_frm/dur_navi/refresh");
    QCOMPARE(fx.count("durable2", "durid = 'PC-2' and cost is null and acqdate is null"), 1);
    TAVU_CHECK_BOXES(fx);
}

void TestAssets::costAndDateRefused_data()
{
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("info"); // "" where the invalid-number box names the cost
    const QString both = "กรุณากรอกราคาทุนและวันที่ได้มาให้ครบทั้งสองช่อง หรือเว้นว่างทั้งสองช่อง";
    const QString day = "วันที่ได้มาไม่ถูกต้อง กรุณากรอกเป็น วัน/เดือน/ปี พ.ศ. เช่น 9/10/2562 "
                        "และต้องไม่หลังวันนี้";
    const QDate tomorrow = QDate::currentDate().addDays(1);
    QTest::newRow("cost without date") << "5000"
                                       << "" << both;
    QTest::newRow("date without cost") << ""
                                       << "1/10/2567" << both;
    QTest::newRow("no such day") << "5000"
                                 << "30/2/2567" << day;
    QTest::newRow("a Christian year's form") << "5000"
                                             << "2024-10-01" << day;
    QTest::newRow("tomorrow") << "5000" << data::dateText(tomorrow) << day;
    QTest::newRow("not a number") << "5,000"
                                  << "1/10/2567" << QString();
}

void TestAssets::costAndDateRefused()
{
    QFETCH(QString, cost);
    QFETCH(QString, date);
    QFETCH(QString, info);
    Fixture fx(seed);
    chooseItem(fx, "PC", "PC-2");
    fx.type("dur_info_frm/cost_box", cost);
    fx.type("dur_info_frm/acq_date", date);
    // moving away is refused: the row stays current with what was typed
    fx.click("dur_info_frm/asset_card_btn");
    if (info.isEmpty())
        QCOMPARE(fx.msg.takeError(), data::invalidNumberText(cost));
    else
        QCOMPARE(fx.msg.takeInfo(), info);
    QVERIFY(!fx.window("asset_card_frm")->isVisible());
    QCOMPARE(fx.text("dur_info_frm/cost_box"), cost);
    QCOMPARE(fx.count("durable2", "durid = 'PC-2' and cost is null and acqdate is null"), 1);
    TAVU_CHECK_BOXES(fx);
}

// The worked case by months: 8,250.00 in 2563, 9,000.00 in 2564 to 2567, 749.00 in 2568,
// then 1.00 baht of net value to this year.
void TestAssets::cardOfTheWorkedCase()
{
    Fixture fx(seed);
    chooseItem(fx, "DK", "DK-1");
    fx.exec("update durable2 set assetno = '7110-001-0001' where durid = 'DK-1'");
    fx.click("dur_info_frm/asset_card_btn");
    QVERIFY(fx.window("asset_card_frm")->isVisible());
    const QList<std::pair<QString, QString>> boxes{{"asset_no", "7110-001-0001"},
                                                   {"dur_id", "DK-1"},
                                                   {"dur_name", "โต๊ะทำงาน"},
                                                   {"sn_num", "DK"},
                                                   {"gr_name", "ครุภัณฑ์สำนักงาน"},
                                                   {"type_name", "โต๊ะ"},
                                                   {"acq_date", "9/10/2562"},
                                                   {"get_by", "ตกลงราคา"},
                                                   {"byear", "2563"},
                                                   {"comp_name", "บริษัท สยามเฟอร์นิเจอร์ จำกัด"},
                                                   {"rec_id", "R-1"},
                                                   {"cost", "45,000.00 บาท"},
                                                   {"life", "5 ปี"},
                                                   {"rate", "20.00 % ต่อปี"},
                                                   {"asset_state", "ทรัพย์สิน คิดค่าเสื่อมราคา"}};
    for (const auto& [box, text] : boxes)
        QCOMPARE(fx.text("asset_card_frm/" + box), text);

    QStringList years, amounts, accumulated, nets;
    for (int y = 2563; y <= currentYear(); ++y)
        years << QString::number(y);
    amounts << "8,250.00"
            << "9,000.00"
            << "9,000.00"
            << "9,000.00"
            << "9,000.00"
            << "749.00";
    accumulated << "8,250.00"
                << "17,250.00"
                << "26,250.00"
                << "35,250.00"
                << "44,250.00"
                << "44,999.00";
    nets << "36,750.00"
         << "27,750.00"
         << "18,750.00"
         << "9,750.00"
         << "750.00"
         << "1.00";
    while (amounts.size() < years.size()) {
        amounts << "0.00";
        accumulated << "44,999.00";
        nets << "1.00";
    }
    QCOMPARE(fx.column(card, "ปีงบประมาณ"), years);
    QCOMPARE(fx.column(card, "ค่าเสื่อมราคาประจำปี"), amounts);
    QCOMPARE(fx.column(card, "ค่าเสื่อมราคาสะสม"), accumulated);
    QCOMPARE(fx.column(card, "มูลค่าสุทธิ"), nets);
    const QStringList dates = fx.column(card, "วัน เดือน ปี");
    QCOMPARE(dates.mid(0, 2), (QStringList{"9/10/2562", "30/9/2564"}));
    QCOMPARE(fx.column(card, "เลขที่เอกสาร").first(), QString("R-1"));
    QCOMPARE(fx.column(card, "จำนวนหน่วย").first(), QString("1 ตัว"));
    QCOMPARE(fx.column(card, "มูลค่ารวม").first(), QString("45,000.00"));
    QCOMPARE(fx.column(card, "หมายเหตุ").mid(0, 6),
             (QStringList{"11 เดือน", "", "", "", "", "งวดสุดท้าย คงเหลือมูลค่า 1.00 บาท"}));

    // the rule by days, set in the office's settings, gives the days' figures
    fx.click("asset_card_frm/office_btn");
    fx.pick("office_frm/first_cbx", "ตามจำนวนวัน");
    fx.type("office_frm/office_name", "เทศบาลตำบลหนองบัว");
    fx.click("office_frm/sav_btn");
    fx.closeAll();
    fx.win<reports::AssetCard>().showFor("DK-1");
    QCOMPARE(fx.column(card, "ค่าเสื่อมราคาประจำปี").mid(0, 6),
             (QStringList{"8,803.28", "9,000.00", "9,000.00", "9,000.00", "9,000.00", "195.72"}));
    QCOMPARE(fx.column(card, "หมายเหตุ").first(), QString("358/366 วัน"));

    // leaving stops the depreciation at its day; the year it left is the last row
    fx.closeAll();
    fx.win<reports::AssetCard>().showFor("DK-3");
    QCOMPARE(fx.column(card, "ปีงบประมาณ"), (QStringList{"2563", "2564", "2565"}));
    QCOMPARE(fx.column(card, "ค่าเสื่อมราคาประจำปี").last(), QString("4,068.49"));
    QCOMPARE(fx.column(card, "วัน เดือน ปี").last(), QString("15/3/2565"));
    QCOMPARE(fx.column(card, "หมายเหตุ").last(), QString("165/365 วัน ออกจากทะเบียนเมื่อ 15/3/2565"));
    QCOMPARE(fx.text("asset_card_frm/asset_state"),
             QString("ทรัพย์สิน คิดค่าเสื่อมราคา ออกจากทะเบียนเมื่อ 15/3/2565"));
    TAVU_CHECK_BOXES(fx);
}

// An item without a cost, under the threshold or of a type without a life is not
// depreciated: its card says why, with the acquisition only where there is one.
void TestAssets::cardOfWhatIsNotDepreciated_data()
{
    QTest::addColumn<QString>("durid");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("totals");
    QTest::newRow("no cost entered") << "PC-2"
                                     << "ยังไม่ได้บันทึกราคาทุน" << QStringList{};
    QTest::newRow("under the threshold")
        << "CB-2"
        << "ครุภัณฑ์ต่ำกว่าเกณฑ์ ไม่คิดค่าเสื่อมราคา" << QStringList{"4,999.99"};
    QTest::newRow("no useful life") << "PC-1"
                                    << "ยังไม่ได้กำหนดอายุการใช้งาน" << QStringList{"30,000.00"};
}

void TestAssets::cardOfWhatIsNotDepreciated()
{
    QFETCH(QString, durid);
    QFETCH(QString, state);
    QFETCH(QStringList, totals);
    Fixture fx(seed);
    fx.win<reports::AssetCard>().showFor(durid);
    QCOMPARE(fx.text("asset_card_frm/asset_state"), state);
    QCOMPARE(fx.column(card, "มูลค่ารวม"), totals);
    QCOMPARE(fx.column(card, "มูลค่าสุทธิ"), totals);
    for (const QString& amount : fx.column(card, "ค่าเสื่อมราคาประจำปี"))
        QCOMPARE(amount, QString());
    TAVU_CHECK_BOXES(fx);
}

// 4,999.99 is always under the threshold and 5,000.01 always over it; 5,000.00 is an asset
// only where the office counts the threshold in.
void TestAssets::thresholdUnderEachSetting_data()
{
    QTest::addColumn<bool>("included");
    QTest::addColumn<QStringList>("under");
    QTest::addColumn<int>("assets");
    QTest::newRow("5,000 baht and over") << true << QStringList{"CB-2"} << 5;
    QTest::newRow("over 5,000 baht") << false << QStringList{"CB-2", "CB-3"} << 4;
}

void TestAssets::thresholdUnderEachSetting()
{
    QFETCH(bool, included);
    QFETCH(QStringList, under);
    QFETCH(int, assets);
    Fixture fx(seed);
    fx.exec("update asset_settings set atthreshold = ?", {included ? 1 : 0});
    openYear(fx, 2565, 1);
    QCOMPARE(fx.column("asset_year_frm/under_list", "เลขที่ครุภัณฑ์"), under);
    QCOMPARE(fx.column(summary, "จำนวน").last(), QString::number(assets));
    fx.win<reports::AssetCard>().showFor("CB-3");
    QCOMPARE(fx.text("asset_card_frm/asset_state") == "ทรัพย์สิน คิดค่าเสื่อมราคา", included);
    TAVU_CHECK_BOXES(fx);
}

// The totals of a year's summary are the sums of the items' cards of that year; the items
// without a cost or a life are listed apart, and an item that left is in neither.
void TestAssets::summaryAddsUpToTheCards_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("year");
    QTest::newRow("months, 2565") << 1 << 2565;
    QTest::newRow("days, 2565") << 0 << 2565;
    QTest::newRow("days, this year") << 0 << currentYear();
    QTest::newRow("months, 2563") << 1 << 2563;
    QTest::newRow("days, 2564") << 0 << 2564;
}

void TestAssets::summaryAddsUpToTheCards()
{
    QFETCH(int, rule);
    QFETCH(int, year);
    Fixture fx(seed);
    fx.exec("update asset_settings set firstperiod = ?", {rule});
    openYear(fx, year);
    const QStringList counts = fx.column(summary, "จำนวน");
    QCOMPARE(fx.column(summary, "กลุ่มครุภัณฑ์"), (QStringList{"7110 ครุภัณฑ์สำนักงาน", "7110 ครุภัณฑ์สำนักงาน",
                                                          "รวมกลุ่ม 7110 ครุภัณฑ์สำนักงาน", "รวมทั้งสิ้น"}));
    QCOMPARE(fx.column(summary, "ประเภทครุภัณฑ์").mid(0, 2), (QStringList{"002 ตู้", "001 โต๊ะ"}));
    // DK-2 came in 2564; DK-3 left in 2565
    QStringList assets{"CB-1", "CB-3", "CB-4", "DK-1"};
    if (year >= 2564)
        assets << "DK-2";
    if (year < 2565)
        assets << "DK-3";
    QCOMPARE(counts.last(), QString::number(assets.size()));
    fx.widget<QTabWidget>("asset_year_frm/list_tab")->setCurrentIndex(2);
    QCOMPARE(fx.column("asset_year_frm/missing_list", "เลขที่ครุภัณฑ์"), (QStringList{"PC-1", "PC-2"}));
    QCOMPARE(fx.column("asset_year_frm/missing_list", "ข้อมูลที่ขาด"),
             (QStringList{"ยังไม่ได้กำหนดอายุการใช้งาน", "ยังไม่ได้บันทึกราคาทุน"}));

    const QStringList ofYear = fx.column(summary, "ค่าเสื่อมราคาประจำปี");
    const QStringList accumulated = fx.column(summary, "ค่าเสื่อมราคาสะสม");
    const QStringList net = fx.column(summary, "มูลค่าสุทธิ ณ 30 ก.ย.");
    const QStringList cost = fx.column(summary, "ราคาทุน");
    fx.closeAll();
    Figures sum;
    qint64 costs = 0;
    for (const QString& durid : assets) {
        const Figures f = cardFigures(fx, durid, year);
        QVERIFY2(f.net > 0, qPrintable(durid));
        sum.ofYear += f.ofYear;
        sum.accumulated += f.accumulated;
        sum.net += f.net;
        costs += f.accumulated + f.net;
    }
    QCOMPARE(satang(ofYear.last()), sum.ofYear);
    QCOMPARE(satang(accumulated.last()), sum.accumulated);
    QCOMPARE(satang(net.last()), sum.net);
    QCOMPARE(satang(cost.last()), costs);
    // the group's total is the sum of its types' lines
    QCOMPARE(satang(ofYear.at(2)), satang(ofYear.at(0)) + satang(ofYear.at(1)));
    TAVU_CHECK_BOXES(fx);
}

// The summary printed as PDF reads back in Thai with its figures; its CSV file holds the
// grid's titles and rows as shown; the list under the threshold prints its total; the card
// prints its facts and years and writes its rows.
void TestAssets::summaryOnPaperAndInCsv()
{
    Fixture fx(seed);
    openYear(fx, 2565);
    QTemporaryDir dir;
    const QString path = dir.filePath("summary.pdf");
    testing::savePdf(fx, "asset_year_frm", path);
    const QString text = testing::pdfText(path);
    for (const QString& expected :
         {QString("รายงานค่าเสื่อมราคาทรัพย์สิน ประจำปีงบประมาณ 2565"), QString("ณ วันที่ 30 กันยายน 2565"),
          QString("7110 ครุภัณฑ์สำนักงาน"), QString("002 ตู้"), QString("รวมทั้งสิ้น"),
          QString("ตามจำนวนเดือนเต็ม นับจากเดือนถัดจากเดือนที่ได้มา"), QString("ตั้งแต่ 5,000.00 บาทขึ้นไป"),
          fx.column(summary, "ค่าเสื่อมราคาสะสม").last()})
        QVERIFY2(testing::holds(text, expected), qPrintable(expected + " not in:\n" + text));

    const QList<QStringList> rows =
        testing::exported(fx, "asset_year_frm/csv_btn", dir.filePath("summary.csv"));
    QCOMPARE(fx.msg.takeInfo(),
             QString("ส่งออกข้อมูล 4 รายการ ไปยังแฟ้ม %1 เรียบร้อยแล้ว").arg(dir.filePath("summary.csv")));
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.first(),
             (QStringList{"กลุ่มครุภัณฑ์", "ประเภทครุภัณฑ์", "อายุการใช้งาน", "จำนวน", "ราคาทุน",
                          "ค่าเสื่อมราคาประจำปี", "ค่าเสื่อมราคาสะสม", "มูลค่าสุทธิ ณ 30 ก.ย."}));
    for (int i = 1; i < rows.size(); ++i)
        QCOMPARE(rows.at(i).at(6), fx.column(summary, "ค่าเสื่อมราคาสะสม").at(i - 1));

    fx.widget<QTabWidget>("asset_year_frm/list_tab")->setCurrentIndex(1);
    const QString under = dir.filePath("under.pdf");
    testing::savePdf(fx, "asset_year_frm", under);
    const QString underText = testing::pdfText(under);
    for (const QString& expected :
         {QString("ทะเบียนครุภัณฑ์ต่ำกว่าเกณฑ์ ประจำปีงบประมาณ 2565"), QString("CB-2"),
          QString("รวมราคาทุน (1 รายการ)"), QString("4,999.99 บาท")})
        QVERIFY2(testing::holds(underText, expected),
                 qPrintable(expected + " not in:\n" + underText));

    // the card of the worked case, on paper and as CSV
    fx.closeAll();
    fx.win<reports::AssetCard>().showFor("DK-1");
    const QString cardPdf = dir.filePath("card.pdf");
    testing::savePdf(fx, "asset_card_frm", cardPdf);
    const QString cardText = testing::pdfText(cardPdf);
    for (const QString& expected :
         {QString("ทะเบียนคุมทรัพย์สิน"), QString("วันที่ได้มา 9/10/2562"), QString("ราคาทุน 45,000.00 บาท"),
          QString("อัตราค่าเสื่อมราคา 20.00 % ต่อปี"), QString("8,250.00"), QString("749.00"),
          QString("งวดสุดท้าย คงเหลือมูลค่า 1.00 บาท")})
        QVERIFY2(testing::holds(cardText, expected),
                 qPrintable(expected + " not in:\n" + cardText));
    const QString cardCsv = dir.filePath("card.csv");
    const QList<QStringList> cardRows = testing::exported(fx, "asset_card_frm/csv_btn", cardCsv);
    QCOMPARE(fx.msg.takeInfo(),
             QString("ส่งออกข้อมูล %1 รายการ ไปยังแฟ้ม %2 เรียบร้อยแล้ว").arg(fx.rows(card)).arg(cardCsv));
    QCOMPARE(cardRows.size(), fx.rows(card) + 1);
    QCOMPARE(cardRows.at(1).mid(0, 3), (QStringList{"2563", "9/10/2562", "R-1"}));
    QCOMPARE(cardRows.at(6).at(6), QString("749.00"));
    TAVU_CHECK_BOXES(fx);
}

// The settings are the office's: loaded with the defaults before the first save, refused
// when the threshold is not an amount of baht and satang, saved with the office.
void TestAssets::settingsOfTheOffice()
{
    Fixture fx;
    fx.click("main_frm/dur_info");
    fx.click("dur_info_frm/asset_year_btn");
    fx.click("asset_year_frm/office_btn");
    QCOMPARE(fx.text("office_frm/threshold_box"), QString("5000.00"));
    QVERIFY(fx.widget<QAbstractButton>("office_frm/at_threshold_chk")->isChecked());
    QCOMPARE(fx.text("office_frm/first_cbx"), QString("ตามจำนวนวัน"));
    QCOMPARE(fx.text("office_frm/code_cbx"), QString("กลุ่ม-ประเภท-ลำดับ (7110-001-0001)"));
    fx.type("office_frm/office_name", "เทศบาลตำบลหนองบัว");

    const QList<std::pair<QString, QString>> refused{
        {"", "กรุณากรอกเกณฑ์ราคาทรัพย์สิน"},
        {"10000.005", "เกณฑ์ราคาทรัพย์สินต้องมีทศนิยมไม่เกิน 2 ตำแหน่ง กรุณาตรวจสอบ"},
        {"หนึ่งหมื่น", ""}};
    for (const auto& [typed, info] : refused) {
        fx.type("office_frm/threshold_box", typed);
        fx.click("office_frm/sav_btn");
        if (info.isEmpty())
            QCOMPARE(fx.msg.takeError(), data::invalidNumberText(typed));
        else
            QCOMPARE(fx.msg.takeInfo(), info);
        QVERIFY(fx.window("office_frm")->isVisible());
        QCOMPARE(fx.count("asset_settings"), 0);
    }
    fx.type("office_frm/threshold_box", "10000.5");
    fx.click("office_frm/at_threshold_chk");
    fx.pick("office_frm/first_cbx", "ตามจำนวนเดือนเต็ม นับจากเดือนถัดจากเดือนที่ได้มา");
    fx.pick("office_frm/code_cbx", "กลุ่ม-ประเภท-ลำดับ/ปีงบประมาณ (7110-001-0001/69)");
    fx.click("office_frm/sav_btn");
    QVERIFY(!fx.window("office_frm")->isVisible());
    QCOMPARE(fx.scalar("select " + fx.realText("threshold") +
                       " || ' ' || atthreshold || ' ' || firstperiod || ' ' || codeform "
                       "from asset_settings")
                 .toString(),
             QString("10000.5 0 1 1"));
    QCOMPARE(fx.count("office", "officename = 'เทศบาลตำบลหนองบัว'"), 1);
    fx.click("asset_year_frm/office_btn");
    QCOMPARE(fx.text("office_frm/threshold_box"), QString("10000.50"));
    QVERIFY(!fx.widget<QAbstractButton>("office_frm/at_threshold_chk")->isChecked());
    TAVU_CHECK_BOXES(fx);
}

void TestAssets::olderServerDatabaseUpgraded_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 4") << 4;
    QTest::newRow("the loans' follow-up") << data::loanFollowUpVersion;
}

// A server database of an older version gets the asset register when the program opens
// it, keeping its rows; the file's upgrade is tested with the file.
void TestAssets::olderServerDatabaseUpgraded()
{
    if (!Fixture::serverRun())
        QSKIP("a server's upgrade; the file's is in test_file");
    QFETCH(int, version);
    Fixture older(seed);
    const bool withLoans = version >= data::loanFollowUpVersion;
    if (withLoans) // a loan of that version, with its due date
        older.exec("insert into durableborrow(durbowid,durbowdate,duedate) "
                   "values('L-1','2026-01-05','2026-02-04')");
    testing::backToVersion(older, version);
    // the columns of each table that the older version had (but the sort keys the program
    // makes again at each opening)
    QList<std::pair<QString, QString>> tables{
        {"durablegroup", "count, durgroupid, durgroupname"},
        {"durabletype", "count, durtypeid, durtypename, durgroupid"},
        {"durable", "serialno, durname, unitprice, unitname, durgroupid, durtypeid"},
        {"durable2", "count, durid, serialno, status_id, durgroupid, durtypeid"},
        {"durablereceive", "durreceiveid, durreceivedate, compid, gettype, byear, totalprice"},
        {"durablereceive2", "durreceiveid, durid, durname, price, gexpire"},
        {"company", "count, compid, compname"}};
    if (withLoans)
        tables.append(
            std::pair<QString, QString>("durableborrow", "durbowid, durbowdate, duedate"));
    auto rows = [&tables](Fixture& fx) {
        QStringList all;
        for (const auto& [table, columns] : tables) {
            QSqlQuery q(fx.app().db());
            q.exec(QString("select %1 from %2 order by rowid").arg(columns, table));
            while (q.next()) {
                QStringList fields;
                for (int i = 0; i < q.record().count(); ++i)
                    fields << q.value(i).toString();
                all << table + ": " + fields.join('|');
            }
        }
        return all;
    };
    const QStringList before = rows(older);
    QCOMPARE(before.size(), 2 + 3 + 3 + 9 + 2 + 7 + 1 + (withLoans ? 1 : 0));

    Fixture newer(Fixture::Start::LoggedIn, older);
    QCOMPARE(newer.scalar("select version from tavu_schema").toInt(), data::schemaVersion);
    QCOMPARE(rows(newer), before);
    QCOMPARE(newer.count("durable2", "assetno is null and cost is null and leavedate is null"), 9);
    QCOMPARE(newer.count("asset_settings"), 0);
    newer.win<reports::AssetCard>().showFor("PC-1");
    QCOMPARE(newer.text("asset_card_frm/asset_state"), QString("ยังไม่ได้กำหนดอายุการใช้งาน"));
    TAVU_CHECK_BOXES(newer);
}

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
