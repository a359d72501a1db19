// Repair notices: staging reported items by their status, removing and cancelling only
// what is staged, saving in the order of its checks, and the notice list.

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
const QString fillLine = QStringLiteral("กรุณากรอกหข้อมูลให้ครบถ้วน");
const QString noItem = QStringLiteral("ไม่พบครุภัณฑ์จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
const QString notFree =
    QStringLiteral("ครุภัณฑ์หมายเลขนี้ไม่อยู่ในสถานะที่จะทำการแจ้งซ่อมได้ ไม่สามารถทำรายการได้");
// the tone mark stands before the vowel, as the office's text has it
const QString idPresent = QStringLiteral("พบหมายเลขใบแจ้งซ่อมท") + QChar(0x0E48) + QChar(0x0E35) +
                          QStringLiteral("ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
const QString noStaff = QStringLiteral("ไม่พบรายชื่อเจ้าหน้าที่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
const QString removeQuestion = QStringLiteral("ต้องการลบรายการครุภัณฑ์นี้ ออกจากใบรายการ");
const QString cancelQuestion = QStringLiteral("ต้องการยกเลิกการแจ้งซ่อมครุภัณฑ์");

const QString lines = QStringLiteral("add_inform_frm/item_list");
const QString itemColumn = QStringLiteral("เลขที่ครุภัณฑ์");

// Two models and items in every status; a staff member without a login; a notice saved
// with a line (its item damaged) and a notice saved without lines.
void seed(Fixture& fx)
{
    fx.exec("insert into durable(serialno,durname,unitprice,unitname,durgroupid,durtypeid) "
            "values('NB1','คอมพิวเตอร์โน้ตบุ๊ก',25900,'เครื่อง','0001','0001'),"
            "('PR1','เครื่องพิมพ์',8900,'เครื่อง','0001','0001')");
    fx.exec("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) values"
            "('NB1-A','NB1',1,'0001','0001'),('NB1-B','NB1',1,'0001','0001'),"
            "('PR1-A','PR1',1,'0001','0001'),('NB1-LENT','NB1',2,'0001','0001'),"
            "('NB1-DMG','NB1',3,'0001','0001'),('NB1-REP','NB1',4,'0001','0001'),"
            "('PR1-OLD','PR1',3,'0001','0001')");
    fx.exec("insert into employee(empid,empname,deptgroupid,deptid,u_type_id) "
            "values('010002','สมศรี มีสุข','01','0001',0)");
    fx.exec("insert into durableinformrepair(durinrepairid,durinrepairdate,emprepair) "
            "values('N1','2026-01-05','010001'),('N2','2026-01-06','010001')");
    fx.exec("insert into durableinformrepair2(durinrepairid,durid,repairdescription) "
            "values('N1','PR1-OLD','กระดาษติด')");
}

void openNew(Fixture& fx)
{
    fx.closeAll();
    fx.click("main_frm/rep_info_menu");
    fx.click("rep_info_frm/add_rep_btn");
}

// The description box is a memo: its text is set as typing sets it.
void describe(Fixture& fx, const QString& text)
{
    auto* memo = fx.widget<QPlainTextEdit>("add_inform_item/rep_descript");
    QVERIFY(memo->isVisible() && memo->isEnabled() && !memo->isReadOnly());
    memo->setPlainText(text);
}

// Opens the line window from the notice window and stages a line.
void stage(Fixture& fx, const QString& durid, const QString& description = "จอไม่ติด")
{
    fx.click("add_inform_frm/add_btn");
    fx.type("add_inform_item/dur_id", durid);
    describe(fx, description);
    fx.click("add_inform_item/add_btn");
}

void fillHeader(Fixture& fx, const QString& id, const QString& empid = "010002")
{
    fx.type("add_inform_frm/rep_id", id);
    fx.type("add_inform_frm/emp_id", empid);
}

QStringList staged(Fixture& fx)
{
    QStringList ids = fx.column(lines, itemColumn);
    ids.sort();
    return ids;
}

} // namespace

class TestNotices : public QObject {
    Q_OBJECT
private slots:
    void windowsReachedFromMain();
    void stagingByStatus_data();
    void stagingByStatus();
    void removingGivesBackOnlyStagedLines();
    void cancel();
    void closeBox();
    void saveRefusedInOrder_data();
    void saveRefusedInOrder();
    void savedNoticeListed();
    void leftoverLinesListedAndSaved();
    void failingStatementLeavesAllAsItWas_data();
    void failingStatementLeavesAllAsItWas();
    void stagedLinesAreEachOfficersOwn();
};

void TestNotices::windowsReachedFromMain()
{
    Fixture fx(seed);
    QVERIFY(fx.action("main_frm/rep_info_menu")->isVisible());
    openNew(fx);
    QCOMPARE(fx.modal.shown, (QStringList{"rep_info_frm", "add_inform_frm"}));
    fx.click("add_inform_frm/find_btn");
    QCOMPARE(fx.modal.shown.last(), QString("emp_info_frm"));
    fx.click("add_inform_frm/add_btn");
    QCOMPARE(fx.modal.shown.last(), QString("add_inform_item"));
    fx.click("add_inform_item/find_btn");
    QCOMPARE(fx.modal.shown.last(), QString("dur_info_frm"));
    QCOMPARE(fx.widget<QDateEdit>("add_inform_frm/inform_date")->date(), QDate::currentDate());
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("add_inform_frm/rep_id")), 10);
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("add_inform_frm/emp_id")), 10);
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("add_inform_item/dur_id")), 30);
    QVERIFY(!fx.widget<QPushButton>("add_inform_frm/del_btn")->isEnabled());
    for (const char* box : {"rep_id", "rep_date", "emp_name"})
        QVERIFY(fx.widget<QLineEdit>(QStringLiteral("rep_info_frm/") + QLatin1String(box))
                    ->isReadOnly());
    TAVU_CHECK_BOXES(fx);
}

void TestNotices::stagingByStatus_data()
{
    QTest::addColumn<QString>("durid");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message"); // "" when the line is staged
    QTest::addColumn<int>("statusAfter");
    QTest::newRow("free") << "NB1-A"
                          << "เปิดไม่ติด" << QString() << 3;
    QTest::newRow("free, other case") << "nb1-a"
                                      << "เปิดไม่ติด" << QString() << 3;
    QTest::newRow("lent") << "NB1-LENT"
                          << "เปิดไม่ติด" << notFree << 2;
    QTest::newRow("damaged") << "NB1-DMG"
                             << "เปิดไม่ติด" << notFree << 3;
    QTest::newRow("in repair") << "NB1-REP"
                               << "เปิดไม่ติด" << notFree << 4;
    QTest::newRow("unknown") << "XX-1"
                             << "เปิดไม่ติด" << noItem << 0;
    QTest::newRow("no item id") << ""
                                << "เปิดไม่ติด" << fillLine << 0;
    QTest::newRow("no description") << "NB1-A" << QString() << fillLine << 1;
}

// A free item is staged and becomes damaged; any other is refused with the line window
// still open and its inputs kept.
void TestNotices::stagingByStatus()
{
    QFETCH(QString, durid);
    QFETCH(QString, description);
    QFETCH(QString, message);
    QFETCH(int, statusAfter);
    Fixture fx(seed);
    openNew(fx);
    stage(fx, durid, description);
    if (message.isEmpty()) {
        QVERIFY(!fx.window("add_inform_item")->isVisible());
        QCOMPARE(fx.count("durableinformrepair2",
                          "durinrepairid = 'tmp' and durid = 'NB1-A' and repairdescription = ?",
                          {description}),
                 1);
        QCOMPARE(fx.rows(lines), 1);
        QCOMPARE(fx.current(lines, itemColumn), QString("NB1-A"));
        QCOMPARE(fx.current(lines, "ครุภัณฑ์"), QString("คอมพิวเตอร์โน้ตบุ๊ก"));
        QCOMPARE(fx.current(lines, "อาการเสีย"), description);
        // staged once, the item cannot be staged again
        stage(fx, durid, description);
        QCOMPARE(fx.msg.takeInfo(), notFree);
        QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'tmp'"), 1);
    } else {
        QCOMPARE(fx.msg.takeInfo(), message);
        QVERIFY(fx.window("add_inform_item")->isVisible());
        QCOMPARE(fx.text("add_inform_item/dur_id"), durid);
        QCOMPARE(fx.text("add_inform_item/rep_descript"), description);
        QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'tmp'"), 0);
        QCOMPARE(fx.rows(lines), 0);
    }
    if (statusAfter)
        QCOMPARE(status(fx, durid), statusAfter);
    // the next opening of the line window starts empty
    fx.window("add_inform_item")->hide();
    fx.click("add_inform_frm/add_btn");
    QVERIFY(fx.text("add_inform_item/dur_id").isEmpty());
    QVERIFY(fx.text("add_inform_item/rep_descript").isEmpty());
    TAVU_CHECK_BOXES(fx);
}

// Removal takes the chosen line by itself and gives its item back status 1; a line that
// was saved meanwhile (by another tool) is not removed and its item keeps its status.
void TestNotices::removingGivesBackOnlyStagedLines()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "NB1-A", "เปิดไม่ติด\nมีเสียงดัง");
    stage(fx, "NB1-B");
    stage(fx, "PR1-A");
    QCOMPARE(fx.scalar("select repairdescription from durableinformrepair2 where durid = 'NB1-A'")
                 .toString(),
             QString("เปิดไม่ติด\nมีเสียงดัง"));

    QVERIFY(fx.choose(lines, itemColumn, "NB1-B"));
    fx.msg.answerNo();
    fx.click("add_inform_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'tmp'"), 3);
    QCOMPARE(status(fx, "NB1-B"), 3);

    fx.msg.answerYes();
    fx.click("add_inform_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(staged(fx), (QStringList{"NB1-A", "PR1-A"}));
    QCOMPARE(status(fx, "NB1-B"), 1);
    QCOMPARE(status(fx, "NB1-A"), 3);

    // the line of PR1-A is saved under another notice while the window still lists it
    QVERIFY(fx.choose(lines, itemColumn, "PR1-A"));
    fx.exec("update durableinformrepair2 set durinrepairid = 'N9' where durid = 'PR1-A'");
    fx.msg.answerYes();
    fx.click("add_inform_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'N9' and durid = 'PR1-A'"), 1);
    QCOMPARE(status(fx, "PR1-A"), 3);
    QCOMPARE(staged(fx), QStringList{"NB1-A"});

    // the saved notice's line is untouched throughout
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'N1' and durid = 'PR1-OLD'"), 1);
    QCOMPARE(status(fx, "PR1-OLD"), 3);
    TAVU_CHECK_BOXES(fx);
}

// Cancel asks first; Yes gives status 1 back to every item staged in the table (also a
// line the grid does not show), removes those lines and closes the window. Saved notices
// keep their lines and their items' status.
void TestNotices::cancel()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "NB1-A");
    stage(fx, "NB1-B");
    fillHeader(fx, "N5");
    // staged by another tool after the grid was listed
    fx.exec("update durable2 set status_id = 3 where durid = 'PR1-A'");
    fx.exec("insert into durableinformrepair2(durinrepairid,durid,repairdescription) "
            "values('tmp','PR1-A','หมึกซีด')");

    fx.msg.answerNo();
    fx.click("add_inform_frm/can_btn");
    QCOMPARE(fx.msg.takeConfirm(), cancelQuestion);
    QVERIFY(fx.window("add_inform_frm")->isVisible());
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'tmp'"), 3);

    fx.msg.answerYes();
    fx.click("add_inform_frm/can_btn");
    QCOMPARE(fx.msg.takeConfirm(), cancelQuestion);
    QVERIFY(!fx.window("add_inform_frm")->isVisible());
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'tmp'"), 0);
    for (const char* id : {"NB1-A", "NB1-B", "PR1-A"})
        QCOMPARE(status(fx, id), 1);
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'N1'"), 1);
    QCOMPARE(status(fx, "PR1-OLD"), 3);
    QCOMPARE(status(fx, "NB1-DMG"), 3);

    // the header is kept for the next opening; the grid is empty
    fx.click("rep_info_frm/add_rep_btn");
    QCOMPARE(fx.text("add_inform_frm/rep_id"), QString("N5"));
    QCOMPARE(fx.rows(lines), 0);
    TAVU_CHECK_BOXES(fx);
}

// The close box does what "ยกเลิก" does; with nothing staged it closes at once.
void TestNotices::closeBox()
{
    Fixture fx(seed);
    openNew(fx);
    QWidget* w = fx.window("add_inform_frm");
    w->close();
    QVERIFY(!w->isVisible());
    TAVU_CHECK_BOXES(fx); // no question

    fx.click("rep_info_frm/add_rep_btn");
    stage(fx, "NB1-A");
    fx.msg.answerNo();
    w->close();
    QCOMPARE(fx.msg.takeConfirm(), cancelQuestion);
    QVERIFY(w->isVisible());
    QCOMPARE(status(fx, "NB1-A"), 3);

    fx.msg.answerYes();
    w->close();
    QCOMPARE(fx.msg.takeConfirm(), cancelQuestion);
    QVERIFY(!w->isVisible());
    QCOMPARE(status(fx, "NB1-A"), 1);
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'tmp'"), 0);
    TAVU_CHECK_BOXES(fx);
}

void TestNotices::saveRefusedInOrder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("empid");
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QString>("message");
    QTest::newRow("no notice id") << ""
                                  << "010002" << true << fillAll;
    QTest::newRow("no staff id") << "N7"
                                 << "" << true << fillAll;
    // the id is refused before the staff member is looked at
    QTest::newRow("id among lines") << "N1"
                                    << "999999" << true << idPresent;
    QTest::newRow("id among lines, other case") << "n1"
                                                << "010002" << false << idPresent;
    QTest::newRow("id among headers only") << "N2"
                                           << "999999" << true << idPresent;
    // with no line staged, no line carries the staging id
    QTest::newRow("staging id") << "tmp"
                                << "999999" << false << idPresent;
    QTest::newRow("staging id, capitals") << "TMP"
                                          << "010002" << false << idPresent;
    QTest::newRow("staging id, lines staged") << "tmp"
                                              << "010002" << true << idPresent;
    QTest::newRow("staff missing") << "N7"
                                   << "999999" << true << noStaff;
}

// Each refusal writes nothing and keeps the window, its inputs and the staged line.
void TestNotices::saveRefusedInOrder()
{
    QFETCH(QString, id);
    QFETCH(QString, empid);
    QFETCH(bool, withLine);
    QFETCH(QString, message);
    Fixture fx(seed);
    openNew(fx);
    if (withLine)
        stage(fx, "NB1-A");
    fillHeader(fx, id, empid);
    fx.click("add_inform_frm/sav_btn");
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(fx.count("durableinformrepair"), 2);
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'tmp'"), withLine ? 1 : 0);
    QCOMPARE(fx.count("durableinformrepair2"), withLine ? 2 : 1);
    QCOMPARE(status(fx, "NB1-A"), withLine ? 3 : 1);
    QVERIFY(fx.window("add_inform_frm")->isVisible());
    QCOMPARE(fx.text("add_inform_frm/rep_id"), id);
    QCOMPARE(fx.text("add_inform_frm/emp_id"), empid);
    QCOMPARE(fx.rows(lines), withLine ? 1 : 0);
    TAVU_CHECK_BOXES(fx);
}

// A saved notice holds its header and its lines; its items stay damaged; the list shows
// it with its reporter and items; the next opening starts with no lines.
void TestNotices::savedNoticeListed()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "NB1-A", "เปิดไม่ติด");
    stage(fx, "PR1-A", "หมึกซีด");
    fillHeader(fx, "N3");
    fx.type("add_inform_frm/inform_date", "11/12/2569");
    fx.click("add_inform_frm/sav_btn");

    QVERIFY(!fx.window("add_inform_frm")->isVisible());
    QCOMPARE(fx.count("durableinformrepair", "durinrepairid = 'N3' and durinrepairdate = "
                                             "'2026-12-11' and emprepair = '010002'"),
             1);
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'N3'"), 2);
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'tmp'"), 0);
    QCOMPARE(status(fx, "NB1-A"), 3);
    QCOMPARE(status(fx, "PR1-A"), 3);

    QCOMPARE(fx.column("rep_info_frm/rep_list", "เลขที่ใบแจ้งซ่อม"), (QStringList{"N1", "N2", "N3"}));
    QVERIFY(fx.choose("rep_info_frm/rep_list", "เลขที่ใบแจ้งซ่อม", "N3"));
    QCOMPARE(fx.text("rep_info_frm/rep_id"), QString("N3"));
    QCOMPARE(fx.text("rep_info_frm/rep_date"), QString("11/12/2569"));
    QCOMPARE(fx.text("rep_info_frm/emp_name"), QString("สมศรี มีสุข"));
    QStringList ids = fx.column("rep_info_frm/item_list", itemColumn);
    ids.sort();
    QCOMPARE(ids, (QStringList{"NB1-A", "PR1-A"}));
    QVERIFY(fx.column("rep_info_frm/item_list", "อาการเสีย").contains("หมึกซีด"));
    fx.click("rep_info_frm/navi/first");
    QCOMPARE(fx.text("rep_info_frm/rep_id"), QString("N1"));
    QCOMPARE(fx.column("rep_info_frm/item_list", itemColumn), QStringList{"PR1-OLD"});
    QCOMPARE(fx.text("rep_info_frm/emp_name"), QString("ผู้ดูแลระบบ"));

    // the header stays as it was left; the saved lines are no longer listed
    fx.click("rep_info_frm/add_rep_btn");
    QCOMPARE(fx.text("add_inform_frm/rep_id"), QString("N3"));
    QCOMPARE(fx.rows(lines), 0);
    QVERIFY(!fx.widget<QPushButton>("add_inform_frm/del_btn")->isEnabled());
    TAVU_CHECK_BOXES(fx);
}

// Lines left staged by a window closed without saving (or by an earlier run) are listed
// at the next opening, with their model name even when the item is gone, and saved with
// the next notice.
void TestNotices::leftoverLinesListedAndSaved()
{
    Fixture fx([](Fixture& fx) {
        seed(fx);
        fx.exec("update durable2 set status_id = 3 where durid = 'NB1-B'");
        fx.exec("insert into durableinformrepair2(durinrepairid,durid,repairdescription) "
                "values('TMP','NB1-B','แป้นพิมพ์เสีย'),('tmp','GONE-1','ไม่ทราบ')");
    });
    openNew(fx);
    QCOMPARE(staged(fx), (QStringList{"GONE-1", "NB1-B"}));
    QVERIFY(fx.choose(lines, itemColumn, "NB1-B"));
    QCOMPARE(fx.current(lines, "ครุภัณฑ์"), QString("คอมพิวเตอร์โน้ตบุ๊ก"));
    QVERIFY(fx.choose(lines, itemColumn, "GONE-1"));
    QVERIFY(fx.current(lines, "ครุภัณฑ์").isEmpty());
    fillHeader(fx, "N4");
    fx.click("add_inform_frm/sav_btn");
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'N4'"), 2);
    TAVU_CHECK_BOXES(fx);
}

void TestNotices::failingStatementLeavesAllAsItWas_data()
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
    QTest::newRow("cancel: removing the lines fails") << "cancel"
                                                      << "durableinformrepair2"
                                                      << "delete";
    QTest::newRow("save: moving the lines fails") << "save"
                                                  << "durableinformrepair2"
                                                  << "update";
}

// A statement that fails halfway undoes those before it: statuses, lines and headers stay
// as they were, and the window stays open with its inputs.
void TestNotices::failingStatementLeavesAllAsItWas()
{
    QFETCH(QString, step);
    QFETCH(QString, table);
    QFETCH(QString, event);
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "NB1-A");
    stage(fx, "NB1-B");
    fillHeader(fx, "N6");
    QVERIFY(fx.choose(lines, itemColumn, "NB1-B"));

    fx.failOn(table, event);
    if (step == "stage") {
        stage(fx, "PR1-A");
        QVERIFY(fx.window("add_inform_item")->isVisible());
    } else if (step == "remove" || step == "cancel") {
        fx.msg.answerYes();
        fx.click(step == "remove" ? "add_inform_frm/del_btn" : "add_inform_frm/can_btn");
        QCOMPARE(fx.msg.takeConfirm(), step == "remove" ? removeQuestion : cancelQuestion);
    } else {
        fx.click("add_inform_frm/sav_btn");
    }
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(status(fx, "NB1-A"), 3);
    QCOMPARE(status(fx, "NB1-B"), 3);
    QCOMPARE(status(fx, "PR1-A"), 1);
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'tmp'"), 2);
    QCOMPARE(fx.count("durableinformrepair2"), 3);
    QCOMPARE(fx.count("durableinformrepair"), 2);
    QVERIFY(fx.window("add_inform_frm")->isVisible());
    QCOMPARE(fx.rows(lines), 2);
    QCOMPARE(fx.text("add_inform_frm/rep_id"), QString("N6"));
    TAVU_CHECK_BOXES(fx);
}

// On a server two officers write notices at once: neither lists, cancels nor saves the
// other's staged lines, and a cancel frees only the canceller's items.
void TestNotices::stagedLinesAreEachOfficersOwn()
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

    openNew(admin);
    stage(admin, "NB1-A");
    openNew(clerk);
    QCOMPARE(clerk.rows(lines), 0);
    stage(clerk, "NB1-B");
    QCOMPARE(staged(clerk), QStringList{"NB1-B"});
    QCOMPARE(staged(admin), QStringList{"NB1-A"});

    clerk.msg.answerYes();
    clerk.click("add_inform_frm/can_btn");
    QCOMPARE(clerk.msg.takeConfirm(), cancelQuestion);
    QCOMPARE(status(admin, "NB1-B"), 1);
    QCOMPARE(admin.count("durableinformrepair2", "durinrepairid = 'tmp' and durid = 'NB1-A'"), 1);

    openNew(clerk);
    stage(clerk, "PR1-A");
    openNew(admin);
    QCOMPARE(staged(admin), QStringList{"NB1-A"});
    fillHeader(clerk, "N8");
    clerk.click("add_inform_frm/sav_btn");
    QVERIFY(!clerk.window("add_inform_frm")->isVisible());
    QCOMPARE(admin
                 .scalar("select string_agg(durid, ',') from durableinformrepair2 "
                         "where durinrepairid = 'N8'")
                 .toString(),
             QString("PR1-A"));
    fillHeader(admin, "N9");
    admin.click("add_inform_frm/sav_btn");
    QCOMPARE(admin
                 .scalar("select string_agg(durid, ',') from durableinformrepair2 "
                         "where durinrepairid = 'N9'")
                 .toString(),
             QString("NB1-A"));
    QCOMPARE(admin.count("durableinformrepair2", "durinrepairid = 'tmp'"), 0);
    // the clerk's cancel left the admin's item as the admin's staging made it
    QCOMPARE(status(admin, "NB1-A"), 3);
    TAVU_CHECK_BOXES(admin);
    TAVU_CHECK_BOXES(clerk);
}

QTEST_MAIN(TestNotices)
#include "test_notices.moc"
