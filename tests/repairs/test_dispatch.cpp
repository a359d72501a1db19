// Repair dispatch and return: staging items by their status with their jobs, removing,
// cancelling and saving, the dispatch list, and the prices entered on return.

#include "data/values.h"
#include "fixture.h"
#include "tables.h"
#include "ui/charlimit.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using testing::Fixture;

namespace {

const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
const QString fillItemId = QStringLiteral("กรุณากรอกเลขที่ครุภัณฑ์");
const QString noItem = QStringLiteral("ไม่พบรายชื่อครุภัณฑ์จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
const QString notDamaged = QStringLiteral("สถานะของครุภัณฑ์ ไม่พร้อมที่จะทำการส่งซ่อมได้ กรุณาตรวจสอบ");
const QString fillJob = QStringLiteral("กรุณากรอกรายละเอียดการซ่อม");
const QString idPresent = QStringLiteral("พบเลขที่ใบส่งซ่อม จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
const QString noDepartment = QStringLiteral("ไม่พบรายชื่อหน่วยงาน จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
const QString noCompany = QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ");
const QString removeQuestion = QStringLiteral("ต้องการลบรายการครุภัณฑ์นี้ ออกจากใบรายการ");
const QString removeJobQuestion = QStringLiteral("ต้องการลบรายการซ่อมครุภัณฑ์นี้");
const QString fillPrice = QStringLiteral("กรุณากรอกราคาซ่อมค่อรายการ");

const QString items = QStringLiteral("add_rep_frm/item_list");
const QString jobs = QStringLiteral("add_rep_frm/des_list");
const QString itemColumn = QStringLiteral("เลขที่ครุภัณฑ์");
const QString jobColumn = QStringLiteral("RepairDescription");

// Items in every status, three of them damaged; a repair company; a saved dispatch D1
// whose items wait for their prices: NB1-X with two jobs, NB1-Y with one, NB1-Z with none.
void seed(Fixture& fx)
{
    fx.exec("insert into durable(serialno,durname,unitprice,unitname,durgroupid,durtypeid) "
            "values('NB1','คอมพิวเตอร์โน้ตบุ๊ก',25900,'เครื่อง','0001','0001')");
    fx.exec("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) values"
            "('NB1-A','NB1',3,'0001','0001'),('NB1-B','NB1',3,'0001','0001'),"
            "('NB1-C','NB1',3,'0001','0001'),('NB1-FREE','NB1',1,'0001','0001'),"
            "('NB1-LENT','NB1',2,'0001','0001'),('NB1-REP','NB1',4,'0001','0001'),"
            "('NB1-X','NB1',4,'0001','0001'),('NB1-Y','NB1',4,'0001','0001'),"
            "('NB1-Z','NB1',4,'0001','0001')");
    fx.exec("insert into company(compid,compname) values('0001','บริษัท ซ่อมดี จำกัด')");
    fx.exec("insert into durablerepair(durrepairid,durrepairdate,departid,compid) "
            "values('D1','2026-01-05','0001','0001')");
    fx.exec("insert into durablerepair2(durrepairid,durid,price) "
            "values('D1','NB1-X',0),('D1','NB1-Y',0),('D1','NB1-Z',0)");
    fx.exec("insert into durablerepair3(durrepairid,durid,repairdescription,price) values"
            "('D1','NB1-X','เปลี่ยนแบตเตอรี่',0),('D1','NB1-X','เปลี่ยนพัดลม',0),"
            "('D1','NB1-Y','เปลี่ยนจอ',0)");
}

void openList(Fixture& fx)
{
    fx.closeAll();
    fx.click("main_frm/rep_menu");
}

void openNew(Fixture& fx)
{
    openList(fx);
    fx.click("dur_rep_frm/add_rep_btn");
}

void stage(Fixture& fx, const QString& durid)
{
    fx.type("add_rep_frm/dur_id", durid);
    fx.click("add_rep_frm/add_btn");
}

// The job box is a memo: its text is set as typing sets it.
void describe(Fixture& fx, const QString& text)
{
    auto* memo = fx.widget<QPlainTextEdit>("add_rep_frm/rep_des");
    QVERIFY(memo->isVisible() && memo->isEnabled() && !memo->isReadOnly());
    memo->setPlainText(text);
}

void addJob(Fixture& fx, const QString& text)
{
    describe(fx, text);
    fx.click("add_rep_frm/add_des");
}

void fillHeader(Fixture& fx, const QString& id, const QString& dept = "0001",
                const QString& comp = "0001")
{
    fx.type("add_rep_frm/rep_id", id);
    fx.type("add_rep_frm/dept_id", dept);
    fx.type("add_rep_frm/comp_id", comp);
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Opens the return window on dispatch D1 from the list.
void openReturn(Fixture& fx)
{
    openList(fx);
    QVERIFY(fx.choose("dur_rep_frm/rep_list", "เลขที่ใบส่งซ่อม", "D1"));
    fx.click("dur_rep_frm/rec_rep_btn");
}

// Enters a price for a job of an item in the return window.
void enterPrice(Fixture& fx, const QString& durid, int job, const QString& price)
{
    QVERIFY(fx.choose("rec_rep_frm/rep_list1", itemColumn, durid));
    if (job >= 0)
        QVERIFY(fx.chooseRow("rec_rep_frm/list", job));
    fx.type("rec_rep_frm/price", price);
    fx.click("rec_rep_frm/sav_btn");
}

double jobPrice(Fixture& fx, const QString& durid, const QString& text)
{
    return fx
        .scalar("select price from durablerepair3 where durrepairid = 'D1' and durid = ? "
                "and repairdescription = ?",
                {durid, text})
        .toDouble();
}

double itemPrice(Fixture& fx, const QString& durid)
{
    return fx
        .scalar("select price from durablerepair2 where durrepairid = 'D1' and durid = ?", {durid})
        .toDouble();
}

} // namespace

class TestDispatch : public QObject {
    Q_OBJECT
private slots:
    void windowsReachedFromMain();
    void stagingByStatus_data();
    void stagingByStatus();
    void jobsOfTheCurrentItem();
    void removingAnItemTakesItsJobs();
    void jobDeletionOnlyUnderTmp();
    void cancelAndCloseBox();
    void saveRefusedInOrder_data();
    void saveRefusedInOrder();
    void savedDispatchListed();
    void failingStatementLeavesAllAsItWas_data();
    void failingStatementLeavesAllAsItWas();
    void prices_data();
    void prices();
    void typedJobPrice_data();
    void typedJobPrice();
    void priceShownInTheList();
    void failingPriceEntryLeavesAllAsItWas_data();
    void failingPriceEntryLeavesAllAsItWas();
    void stagedLinesAreEachOfficersOwn();
};

void TestDispatch::windowsReachedFromMain()
{
    Fixture fx(seed);
    QVERIFY(fx.action("main_frm/rep_menu")->isVisible());
    openNew(fx);
    QCOMPARE(fx.modal.shown, (QStringList{"dur_rep_frm", "add_rep_frm"}));
    fx.click("add_rep_frm/find_dept");
    QCOMPARE(fx.modal.shown.last(), QString("find_dept_frm"));
    fx.click("add_rep_frm/find_comp");
    QCOMPARE(fx.modal.shown.last(), QString("comp_info_frm"));
    // the "..." beside the item number has no action: it is shown disabled
    QVERIFY(!fx.widget<QPushButton>("add_rep_frm/find_dur")->isEnabled());
    QVERIFY(!fx.widget<QPushButton>("add_rep_frm/del_btn")->isEnabled());
    QVERIFY(!fx.widget<QPushButton>("add_rep_frm/del_des")->isEnabled());
    QCOMPARE(fx.widget<QDateEdit>("add_rep_frm/rep_date")->date(), QDate::currentDate());
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("add_rep_frm/rep_id")), 10);
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("add_rep_frm/dept_id")), 10);
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("add_rep_frm/comp_id")), 10);
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("add_rep_frm/dur_id")), 30);
    for (const char* box : {"rep_id", "rep_date", "dept_name", "comp_name"})
        QVERIFY(fx.widget<QLineEdit>(QStringLiteral("dur_rep_frm/") + QLatin1String(box))
                    ->isReadOnly());

    openReturn(fx);
    QCOMPARE(fx.modal.shown.last(), QString("rec_rep_frm"));
    QCOMPARE(fx.text("rec_rep_frm/rep_id"), QString("D1"));
    QVERIFY(fx.widget<QLineEdit>("rec_rep_frm/rep_id")->isReadOnly());
    QCOMPARE(sorted(fx.column("rec_rep_frm/rep_list1", itemColumn)),
             (QStringList{"NB1-X", "NB1-Y", "NB1-Z"}));
    TAVU_CHECK_BOXES(fx);
}

void TestDispatch::stagingByStatus_data()
{
    QTest::addColumn<QString>("durid");
    QTest::addColumn<QString>("message"); // "" when the item is staged
    QTest::addColumn<int>("statusAfter");
    QTest::newRow("damaged") << "NB1-A" << QString() << 4;
    QTest::newRow("free") << "NB1-FREE" << notDamaged << 1;
    QTest::newRow("lent") << "NB1-LENT" << notDamaged << 2;
    QTest::newRow("in repair") << "NB1-REP" << notDamaged << 4;
    QTest::newRow("unknown") << "XX-1" << noItem << 0;
    QTest::newRow("no item id") << "" << fillItemId << 0;
}

// A damaged item is staged and sent to repair; any other is refused with the box kept.
void TestDispatch::stagingByStatus()
{
    QFETCH(QString, durid);
    QFETCH(QString, message);
    QFETCH(int, statusAfter);
    Fixture fx(seed);
    openNew(fx);
    stage(fx, durid);
    if (message.isEmpty()) {
        QCOMPARE(
            fx.count("durablerepair2", "durrepairid = 'tmp' and durid = ? and price = 0", {durid}),
            1);
        QCOMPARE(fx.column(items, itemColumn), QStringList{durid});
        QCOMPARE(fx.current(items, "ครุภัณฑ์"), QString("คอมพิวเตอร์โน้ตบุ๊ก"));
        QVERIFY(fx.text("add_rep_frm/dur_id").isEmpty());
        // staged once, the item cannot be staged again
        stage(fx, durid);
        QCOMPARE(fx.msg.takeInfo(), notDamaged);
        QCOMPARE(fx.count("durablerepair2", "durrepairid = 'tmp'"), 1);
    } else {
        QCOMPARE(fx.msg.takeInfo(), message);
        QCOMPARE(fx.text("add_rep_frm/dur_id"), durid);
        QCOMPARE(fx.count("durablerepair2", "durrepairid = 'tmp'"), 0);
        QCOMPARE(fx.rows(items), 0);
    }
    if (statusAfter)
        QCOMPARE(status(fx, durid), statusAfter);
    TAVU_CHECK_BOXES(fx);
}

// Jobs go to the current staged item, the one just staged by default; a job needs a text
// and an item; its text takes at most 50 characters.
void TestDispatch::jobsOfTheCurrentItem()
{
    Fixture fx(seed);
    openNew(fx);
    addJob(fx, "เปลี่ยนแบตเตอรี่");
    QCOMPARE(fx.msg.takeInfo(), fillItemId);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'tmp'"), 0);

    stage(fx, "NB1-A");
    stage(fx, "NB1-B");
    QCOMPARE(fx.current(items, itemColumn), QString("NB1-B"));
    addJob(fx, "");
    QCOMPARE(fx.msg.takeInfo(), fillJob);
    addJob(fx, "เปลี่ยนจอภาพ");
    QVERIFY(fx.text("add_rep_frm/rep_des").isEmpty());
    addJob(fx, "ทำความสะอาด");
    QCOMPARE(sorted(fx.column(jobs, jobColumn)), (QStringList{"ทำความสะอาด", "เปลี่ยนจอภาพ"}));
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'tmp' and durid = 'NB1-B' and price = 0"),
             2);

    QVERIFY(fx.choose(items, itemColumn, "NB1-A"));
    QCOMPARE(fx.rows(jobs), 0);
    const QString sixty = QString(60, QChar(0x0E01)); // sixty Thai consonants
    describe(fx, sixty);
    QCOMPARE(fx.text("add_rep_frm/rep_des"), sixty.left(50));
    fx.click("add_rep_frm/add_des");
    QCOMPARE(fx.column(jobs, jobColumn), QStringList{sixty.left(50)});
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'tmp' and durid = 'NB1-A'"), 1);
    TAVU_CHECK_BOXES(fx);
}

// Removing an item removes its staged jobs and gives it back status 3; the other items
// and their jobs stay; an item saved meanwhile is not removed.
void TestDispatch::removingAnItemTakesItsJobs()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "NB1-A");
    addJob(fx, "งาน A");
    stage(fx, "NB1-B");
    addJob(fx, "งาน B1");
    addJob(fx, "งาน B2");
    stage(fx, "NB1-C");

    QVERIFY(fx.choose(items, itemColumn, "NB1-B"));
    fx.msg.answerNo();
    fx.click("add_rep_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'tmp'"), 3);

    fx.msg.answerYes();
    fx.click("add_rep_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(sorted(fx.column(items, itemColumn)), (QStringList{"NB1-A", "NB1-C"}));
    QCOMPARE(status(fx, "NB1-B"), 3);
    QCOMPARE(fx.count("durablerepair3", "durid = 'NB1-B'"), 0);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'tmp' and durid = 'NB1-A'"), 1);
    QCOMPARE(status(fx, "NB1-A"), 4);

    // NB1-C is saved under another dispatch while the window still lists it
    QVERIFY(fx.choose(items, itemColumn, "NB1-C"));
    fx.exec("update durablerepair2 set durrepairid = 'D9' where durid = 'NB1-C'");
    fx.msg.answerYes();
    fx.click("add_rep_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(fx.count("durablerepair2", "durrepairid = 'D9' and durid = 'NB1-C'"), 1);
    QCOMPARE(status(fx, "NB1-C"), 4);
    QCOMPARE(fx.column(items, itemColumn), QStringList{"NB1-A"});
    // the saved dispatch is untouched
    QCOMPARE(fx.count("durablerepair2", "durrepairid = 'D1'"), 3);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'D1'"), 3);
    TAVU_CHECK_BOXES(fx);
}

// A job is deleted by its number while it is staged, and the items are listed again from
// the first; a job saved meanwhile stays.
void TestDispatch::jobDeletionOnlyUnderTmp()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "NB1-A");
    stage(fx, "NB1-B");
    addJob(fx, "งาน B1");
    addJob(fx, "งาน B2");
    QVERIFY(fx.choose(jobs, jobColumn, "งาน B2"));
    fx.msg.answerNo();
    fx.click("add_rep_frm/del_des");
    QCOMPARE(fx.msg.takeConfirm(), removeJobQuestion);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'tmp'"), 2);

    fx.msg.answerYes();
    fx.click("add_rep_frm/del_des");
    QCOMPARE(fx.msg.takeConfirm(), removeJobQuestion);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'tmp'"), 1);
    QCOMPARE(fx.count("durablerepair3", "repairdescription = 'งาน B2'"), 0);
    QCOMPARE(fx.current(items, itemColumn), QString("NB1-A"));
    QCOMPARE(status(fx, "NB1-B"), 4);

    QVERIFY(fx.choose(items, itemColumn, "NB1-B"));
    QCOMPARE(fx.column(jobs, jobColumn), QStringList{"งาน B1"});
    fx.exec("update durablerepair3 set durrepairid = 'D9' where repairdescription = 'งาน B1'");
    fx.msg.answerYes();
    fx.click("add_rep_frm/del_des");
    QCOMPARE(fx.msg.takeConfirm(), removeJobQuestion);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'D9' and repairdescription = 'งาน B1'"), 1);
    TAVU_CHECK_BOXES(fx);
}

// Cancel asks first; Yes gives status 3 back to every item staged in the table (also one
// the grid does not show), removes the staged items and jobs and closes the window. The
// close box does the same, and with nothing staged closes at once.
void TestDispatch::cancelAndCloseBox()
{
    Fixture fx(seed);
    openNew(fx);
    QWidget* w = fx.window("add_rep_frm");
    w->close();
    QVERIFY(!w->isVisible());
    TAVU_CHECK_BOXES(fx); // no question

    fx.click("dur_rep_frm/add_rep_btn");
    stage(fx, "NB1-A");
    addJob(fx, "งาน A");
    stage(fx, "NB1-B");
    fillHeader(fx, "D5");
    // staged by another tool after the grid was listed
    fx.exec("update durable2 set status_id = 4 where durid = 'NB1-C'");
    fx.exec("insert into durablerepair2(durrepairid,durid,price) values('tmp','NB1-C',0)");

    fx.msg.answerNo();
    w->close();
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QVERIFY(w->isVisible());
    fx.msg.answerNo();
    fx.click("add_rep_frm/can_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QVERIFY(w->isVisible());
    QCOMPARE(fx.count("durablerepair2", "durrepairid = 'tmp'"), 3);

    fx.msg.answerYes();
    fx.click("add_rep_frm/can_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QVERIFY(!w->isVisible());
    QCOMPARE(fx.count("durablerepair2", "durrepairid = 'tmp'"), 0);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'tmp'"), 0);
    for (const char* id : {"NB1-A", "NB1-B", "NB1-C"})
        QCOMPARE(status(fx, id), 3);
    QCOMPARE(fx.count("durablerepair2", "durrepairid = 'D1'"), 3);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'D1'"), 3);
    QCOMPARE(status(fx, "NB1-X"), 4);

    fx.click("dur_rep_frm/add_rep_btn");
    QCOMPARE(fx.text("add_rep_frm/rep_id"), QString("D5"));
    QCOMPARE(fx.rows(items), 0);
    TAVU_CHECK_BOXES(fx);
}

void TestDispatch::saveRefusedInOrder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("comp");
    QTest::addColumn<QString>("message");
    QTest::newRow("no dispatch id") << ""
                                    << "0001"
                                    << "0001" << fillAll;
    QTest::newRow("no department id") << "D2"
                                      << ""
                                      << "0001" << fillAll;
    QTest::newRow("no company id") << "D2"
                                   << "0001"
                                   << "" << fillAll;
    // the id is refused before the department and the company are looked at
    QTest::newRow("id present") << "D1"
                                << "9999"
                                << "9999" << idPresent;
    QTest::newRow("id present, other case") << "d1"
                                            << "0001"
                                            << "0001" << idPresent;
    QTest::newRow("staging id") << "tmp"
                                << "9999"
                                << "9999" << idPresent;
    QTest::newRow("staging id, capitals") << "Tmp"
                                          << "0001"
                                          << "0001" << idPresent;
    QTest::newRow("department missing") << "D2"
                                        << "9999"
                                        << "9999" << noDepartment;
    QTest::newRow("company missing") << "D2"
                                     << "0001"
                                     << "9999" << noCompany;
}

// Each refusal writes nothing and keeps the window, its inputs, items and jobs.
void TestDispatch::saveRefusedInOrder()
{
    QFETCH(QString, id);
    QFETCH(QString, dept);
    QFETCH(QString, comp);
    QFETCH(QString, message);
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "NB1-A");
    addJob(fx, "งาน A");
    fillHeader(fx, id, dept, comp);
    fx.click("add_rep_frm/sav_btn");
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(fx.count("durablerepair"), 1);
    QCOMPARE(fx.count("durablerepair2", "durrepairid = 'tmp'"), 1);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'tmp'"), 1);
    QCOMPARE(fx.count("durablerepair2"), 4);
    QCOMPARE(fx.count("durablerepair3"), 4);
    QVERIFY(fx.window("add_rep_frm")->isVisible());
    QCOMPARE(fx.text("add_rep_frm/rep_id"), id);
    QCOMPARE(fx.text("add_rep_frm/dept_id"), dept);
    QCOMPARE(fx.text("add_rep_frm/comp_id"), comp);
    QCOMPARE(fx.rows(items), 1);
    QCOMPARE(fx.rows(jobs), 1);
    TAVU_CHECK_BOXES(fx);
}

// A saved dispatch holds its header, its items and their jobs, re-keyed from "tmp"; the
// items stay sent to repair; the list shows it with its department, company, items and
// jobs; the next opening lists nothing staged.
void TestDispatch::savedDispatchListed()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "NB1-A");
    addJob(fx, "เปลี่ยนแบตเตอรี่");
    addJob(fx, "เปลี่ยนพัดลม");
    stage(fx, "NB1-B");
    addJob(fx, "เปลี่ยนจอ");
    fillHeader(fx, "D2");
    fx.type("add_rep_frm/rep_date", "11/12/2569");
    fx.click("add_rep_frm/sav_btn");

    QVERIFY(!fx.window("add_rep_frm")->isVisible());
    QCOMPARE(fx.count("durablerepair", "durrepairid = 'D2' and durrepairdate = '2026-12-11' "
                                       "and departid = '0001' and compid = '0001'"),
             1);
    QCOMPARE(fx.count("durablerepair2", "durrepairid = 'D2' and price = 0"), 2);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'D2' and durid = 'NB1-A' and price = 0"), 2);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'D2' and durid = 'NB1-B'"), 1);
    QCOMPARE(fx.count("durablerepair2", "durrepairid = 'tmp'"), 0);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'tmp'"), 0);
    QCOMPARE(status(fx, "NB1-A"), 4);
    QCOMPARE(status(fx, "NB1-B"), 4);

    QCOMPARE(fx.column("dur_rep_frm/rep_list", "เลขที่ใบส่งซ่อม"), (QStringList{"D1", "D2"}));
    fx.click("dur_rep_frm/navi1/last");
    QCOMPARE(fx.text("dur_rep_frm/rep_id"), QString("D2"));
    QCOMPARE(fx.text("dur_rep_frm/rep_date"), QString("11/12/2569"));
    QCOMPARE(fx.text("dur_rep_frm/dept_name"), QString("งานพัสดุ"));
    QCOMPARE(fx.text("dur_rep_frm/comp_name"), QString("บริษัท ซ่อมดี จำกัด"));
    QCOMPARE(fx.column("dur_rep_frm/rep_list2", itemColumn), (QStringList{"NB1-A", "NB1-B"}));
    QCOMPARE(fx.column("dur_rep_frm/rep_list2", "ราคาซ่อม"), (QStringList{"0", "0"}));
    QCOMPARE(sorted(fx.column("dur_rep_frm/rep_list3", "รายการซ่อม")),
             (QStringList{"เปลี่ยนพัดลม", "เปลี่ยนแบตเตอรี่"}));
    fx.click("dur_rep_frm/navi2/next");
    QCOMPARE(fx.column("dur_rep_frm/rep_list3", "รายการซ่อม"), QStringList{"เปลี่ยนจอ"});

    fx.click("dur_rep_frm/add_rep_btn");
    QCOMPARE(fx.rows(items), 0);
    QCOMPARE(fx.rows(jobs), 0);
    QCOMPARE(fx.text("add_rep_frm/rep_id"), QString("D2"));
    TAVU_CHECK_BOXES(fx);
}

void TestDispatch::failingStatementLeavesAllAsItWas_data()
{
    QTest::addColumn<QString>("step"); // stage, remove, cancel, save
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("event");
    QTest::newRow("stage: status update fails") << "stage"
                                                << "durable2"
                                                << "update";
    QTest::newRow("remove: status update fails") << "remove"
                                                 << "durable2"
                                                 << "update";
    QTest::newRow("cancel: removing the jobs fails") << "cancel"
                                                     << "durablerepair3"
                                                     << "delete";
    QTest::newRow("save: moving the jobs fails") << "save"
                                                 << "durablerepair3"
                                                 << "update";
}

// A statement that fails halfway undoes those before it.
void TestDispatch::failingStatementLeavesAllAsItWas()
{
    QFETCH(QString, step);
    QFETCH(QString, table);
    QFETCH(QString, event);
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "NB1-A");
    addJob(fx, "งาน A");
    stage(fx, "NB1-B");
    addJob(fx, "งาน B");
    fillHeader(fx, "D6");
    QVERIFY(fx.choose(items, itemColumn, "NB1-A"));

    fx.failOn(table, event);
    if (step == "stage") {
        stage(fx, "NB1-C");
    } else if (step == "remove" || step == "cancel") {
        fx.msg.answerYes();
        fx.click(step == "remove" ? "add_rep_frm/del_btn" : "add_rep_frm/can_btn");
        QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    } else {
        fx.click("add_rep_frm/sav_btn");
    }
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(status(fx, "NB1-A"), 4);
    QCOMPARE(status(fx, "NB1-B"), 4);
    QCOMPARE(status(fx, "NB1-C"), 3);
    QCOMPARE(fx.count("durablerepair2", "durrepairid = 'tmp'"), 2);
    QCOMPARE(fx.count("durablerepair3", "durrepairid = 'tmp'"), 2);
    QCOMPARE(fx.count("durablerepair"), 1);
    QCOMPARE(fx.count("durablerepair2"), 5);
    QCOMPARE(fx.count("durablerepair3"), 5);
    QVERIFY(fx.window("add_rep_frm")->isVisible());
    QCOMPARE(fx.rows(items), 2);
    QCOMPARE(fx.text("add_rep_frm/rep_id"), QString("D6"));
    TAVU_CHECK_BOXES(fx);
}

void TestDispatch::prices_data()
{
    // Each entry "job=price" prices a job of NB1-X (0 its first job, 1 its second); after
    // each entry the item's repair price and status are as listed. A box an entry shows
    // is given as "info:" or "error:" and its text.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("itemPrices");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QList<double>>("jobPrices"); // of both jobs at the end
    QTest::newRow("150 then 80") << QStringList{"0=150", "1=80"} << QStringList{}
                                 << QStringList{"150", "230"} << QList<int>{4, 1}
                                 << QList<double>{150, 80};
    QTest::newRow("decimal prices")
        << QStringList{"1=99.75", "0=0.25"} << QStringList{} << QStringList{"99.75", "100"}
        << QList<int>{4, 1} << QList<double>{0.25, 99.75};
    QTest::newRow("0 leaves the job open")
        << QStringList{"0=0", "1=80", "0=150"} << QStringList{} << QStringList{"0", "80", "230"}
        << QList<int>{4, 4, 1} << QList<double>{150, 80};
    QTest::newRow("a second price is ignored")
        << QStringList{"0=150", "0=99"} << QStringList{} << QStringList{"150", "150"}
        << QList<int>{4, 4} << QList<double>{150, 0};
    QTest::newRow("empty box") << QStringList{"0="} << QStringList{"info:" + fillPrice}
                               << QStringList{"0"} << QList<int>{4} << QList<double>{0, 0};
    QTest::newRow("not a number") << QStringList{"0=abc"}
                                  << QStringList{"error:" + data::invalidNumberText("abc")}
                                  << QStringList{"0"} << QList<int>{4} << QList<double>{0, 0};
    // a price no sum of the office could hold is refused as typed, each time
    QTest::newRow("too large for a sum")
        << QStringList{"0=1e308", "1=1e308"}
        << QStringList{"error:" + data::invalidNumberText("1e308"),
                       "error:" + data::invalidNumberText("1e308")}
        << QStringList{"0", "0"} << QList<int>{4, 4} << QList<double>{0, 0};
}

// Prices entered in the return window: each job's price once, the item's price the sum of
// its jobs on the dispatch, and the item free again once its last job has a price.
void TestDispatch::prices()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, itemPrices);
    QFETCH(QList<int>, statuses);
    QFETCH(QList<double>, jobPrices);
    Fixture fx(seed);
    openReturn(fx);
    QCOMPARE(fx.column("rec_rep_frm/rep_list1", "ราคาซ่อม"), (QStringList{"0", "0", "0"}));
    const QStringList jobTexts = fx.column("rec_rep_frm/list", "รายการซ่อม");
    for (int i = 0; i < entries.size(); ++i) {
        const QStringList e = entries[i].split('=');
        enterPrice(fx, "NB1-X", e[0].toInt(), e[1]);
        QVERIFY(fx.choose("rec_rep_frm/rep_list1", itemColumn, "NB1-X"));
        QCOMPARE(fx.current("rec_rep_frm/rep_list1", "ราคาซ่อม"), itemPrices[i]);
        QCOMPARE(status(fx, "NB1-X"), statuses[i]);
    }
    for (const QString& box : boxes) {
        if (box.startsWith("info:"))
            QCOMPARE(fx.msg.takeInfo(), box.mid(5));
        else
            QCOMPARE(fx.msg.takeError(), box.mid(6));
    }
    QCOMPARE(jobPrice(fx, "NB1-X", "เปลี่ยนแบตเตอรี่"), jobPrices[0]);
    QCOMPARE(jobPrice(fx, "NB1-X", "เปลี่ยนพัดลม"), jobPrices[1]);
    QCOMPARE(itemPrice(fx, "NB1-X"), itemPrices.last().toDouble());
    QCOMPARE(fx.column("rec_rep_frm/list", "รายการซ่อม"), jobTexts);
    // the other items of the dispatch are untouched
    QCOMPARE(itemPrice(fx, "NB1-Y"), 0.0);
    QCOMPARE(status(fx, "NB1-Y"), 4);
    QCOMPARE(status(fx, "NB1-Z"), 4);
    TAVU_CHECK_BOXES(fx);
}

void TestDispatch::typedJobPrice_data() { testing::amountRows(); }

// A job's price, as the user types it in the return window: kept exactly, the item's price
// its sum, or refused with the invalid-number box and nothing written.
void TestDispatch::typedJobPrice()
{
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    Fixture fx(seed);
    openReturn(fx);
    enterPrice(fx, "NB1-X", 0, typed);
    const QString job = fx.column("rec_rep_frm/list", "รายการซ่อม").first();
    if (stored.isValid()) {
        QCOMPARE(jobPrice(fx, "NB1-X", job), stored.toDouble());
        QCOMPARE(itemPrice(fx, "NB1-X"), stored.toDouble());
    } else {
        QCOMPARE(fx.msg.takeError(), data::invalidNumberText(typed));
        QCOMPARE(jobPrice(fx, "NB1-X", job), 0.0);
        QCOMPARE(itemPrice(fx, "NB1-X"), 0.0);
    }
    QCOMPARE(status(fx, "NB1-X"), 4); // its other job has no price yet
    TAVU_CHECK_BOXES(fx);
}

// The list shows the prices entered, its current item kept; an item with no job stays sent
// to repair, and with no job listed the price entry shows the invalid-number box.
void TestDispatch::priceShownInTheList()
{
    Fixture fx(seed);
    // the same item on an earlier dispatch: its job there counts for that dispatch only
    fx.exec("insert into durablerepair3(durrepairid,durid,repairdescription,price) "
            "values('D0','NB1-Y','ล้างเครื่อง',500)");
    openList(fx);
    QVERIFY(fx.choose("dur_rep_frm/rep_list", "เลขที่ใบส่งซ่อม", "D1"));
    QVERIFY(fx.choose("dur_rep_frm/rep_list2", itemColumn, "NB1-Y"));
    fx.click("dur_rep_frm/rec_rep_btn");
    enterPrice(fx, "NB1-Y", 0, "1200");
    QCOMPARE(itemPrice(fx, "NB1-Y"), 1200.0);
    QCOMPARE(status(fx, "NB1-Y"), 1);
    // the list's current item stays current as it hears of the price
    QCOMPARE(fx.current("dur_rep_frm/rep_list2", itemColumn), QString("NB1-Y"));
    QVERIFY(fx.choose("dur_rep_frm/rep_list2", itemColumn, "NB1-Y"));
    QCOMPARE(fx.current("dur_rep_frm/rep_list2", "ราคาซ่อม"), QString("1200"));
    QCOMPARE(fx.column("dur_rep_frm/rep_list3", "ราคาซ่อมต่อรายการ"), QStringList{"1200"});

    enterPrice(fx, "NB1-Z", -1, "300");
    QCOMPARE(fx.msg.takeError(), data::invalidNumberText(""));
    QCOMPARE(itemPrice(fx, "NB1-Z"), 0.0);
    QCOMPARE(status(fx, "NB1-Z"), 4);
    TAVU_CHECK_BOXES(fx);
}

void TestDispatch::failingPriceEntryLeavesAllAsItWas_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("event");
    QTest::newRow("the item's sum fails") << "durablerepair2"
                                          << "update";
    QTest::newRow("freeing the item fails") << "durable2"
                                            << "update";
}

// A price entry that fails halfway leaves the job's price, the item's price and its
// status as they were.
void TestDispatch::failingPriceEntryLeavesAllAsItWas()
{
    QFETCH(QString, table);
    QFETCH(QString, event);
    Fixture fx(seed);
    openReturn(fx);
    fx.failOn(table, event);
    enterPrice(fx, "NB1-Y", 0, "1200");
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(jobPrice(fx, "NB1-Y", "เปลี่ยนจอ"), 0.0);
    QCOMPARE(itemPrice(fx, "NB1-Y"), 0.0);
    QCOMPARE(status(fx, "NB1-Y"), 4);
    QVERIFY(fx.choose("rec_rep_frm/rep_list1", itemColumn, "NB1-Y"));
    QCOMPARE(fx.current("rec_rep_frm/list", "ราคาซ่อมต่อรายการ"), QString("0"));
    TAVU_CHECK_BOXES(fx);
}

// On a server two officers write dispatches at once: neither lists, cancels nor saves the
// other's staged items and jobs, and a cancel makes only the canceller's items damaged
// again.
void TestDispatch::stagedLinesAreEachOfficersOwn()
{
    if (!Fixture::serverRun())
        QSKIP("officers share the registers only on a server");
    Fixture admin([](Fixture& fx) {
        seed(fx);
        fx.exec("insert into employee(empid,empname,deptgroupid,deptid,u_type_id) "
                "values('010003','สมชาย รักษ์พัสดุ','01','0001',2)");
        fx.exec("insert into user_login(empid,userid,u_pass,u_type_id) "
                "values('010003','clerk','pw',2)");
    });
    Fixture clerk(Fixture::Start::AtLogin, admin);
    clerk.login("clerk", "pw");
    auto itemsOf = [](Fixture& fx, const QString& dispatchId) {
        return fx
            .scalar("select string_agg(durid, ',' order by durid) from durablerepair2 "
                    "where durrepairid = ?",
                    {dispatchId})
            .toString();
    };
    auto jobsOf = [](Fixture& fx, const QString& dispatchId) {
        return fx
            .scalar("select string_agg(repairdescription, ',' order by repairdescription) "
                    "from durablerepair3 where durrepairid = ?",
                    {dispatchId})
            .toString();
    };

    openNew(admin);
    stage(admin, "NB1-A");
    addJob(admin, "งาน A");
    openNew(clerk);
    QCOMPARE(clerk.rows(items), 0);
    stage(clerk, "NB1-B");
    addJob(clerk, "งาน B");
    QCOMPARE(clerk.column(items, itemColumn), QStringList{"NB1-B"});
    QCOMPARE(clerk.column(jobs, jobColumn), QStringList{"งาน B"});

    clerk.msg.answerYes();
    clerk.click("add_rep_frm/can_btn");
    QCOMPARE(clerk.msg.takeConfirm(), removeQuestion);
    QCOMPARE(status(admin, "NB1-B"), 3);
    QCOMPARE(itemsOf(admin, "tmp"), QString("NB1-A"));
    QCOMPARE(jobsOf(admin, "tmp"), QString("งาน A"));

    openNew(clerk);
    stage(clerk, "NB1-C");
    addJob(clerk, "งาน C");
    openNew(admin);
    QCOMPARE(admin.column(items, itemColumn), QStringList{"NB1-A"});
    QCOMPARE(admin.column(jobs, jobColumn), QStringList{"งาน A"});
    fillHeader(clerk, "D7");
    clerk.click("add_rep_frm/sav_btn");
    QVERIFY(!clerk.window("add_rep_frm")->isVisible());
    QCOMPARE(itemsOf(admin, "D7"), QString("NB1-C"));
    QCOMPARE(jobsOf(admin, "D7"), QString("งาน C"));
    fillHeader(admin, "D8");
    admin.click("add_rep_frm/sav_btn");
    QCOMPARE(itemsOf(admin, "D8"), QString("NB1-A"));
    QCOMPARE(jobsOf(admin, "D8"), QString("งาน A"));
    QCOMPARE(admin.count("durablerepair2", "durrepairid = 'tmp'"), 0);
    QCOMPARE(admin.count("durablerepair3", "durrepairid = 'tmp'"), 0);
    // the clerk's cancel left the admin's item as the admin's staging made it
    QCOMPARE(status(admin, "NB1-A"), 4);
    TAVU_CHECK_BOXES(admin);
    TAVU_CHECK_BOXES(clerk);
}

QTEST_MAIN(TestDispatch)
#include "test_dispatch.moc"
