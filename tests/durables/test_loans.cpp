// Loans of durable items: staging by item status, removing and cancelling, saving, the
// loan list with its lines, and returning items and cancelling returns.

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

// Drives the loan windows through a Fixture and checks both the widgets and the tables behind
// them. Most slots seed one model's items, one per status, and two accounts; they open the
// new-loan window with openNew, stage items with stage and fill the header with fillHeader before
// saving. Staged lines sit in durableborrow2 under the loan number 'tmp' until a save re-keys them
// to the typed number. Item status lives in durable2 and line status in durableborrow2. Each
// confirmation is answered before the click that asks it, and every message is then taken and
// compared with the constants here.
const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
const QString noNumber = QStringLiteral("กรุณากรอกเลขที่ครุภัณฑ์");
const QString noItem = QStringLiteral("ไม่พบครุภัณฑ์ จากหมายเลขที่ระบุ");
const QString notLendable = QStringLiteral("ครุภัณฑ์นี้ไม่อยู่ในสถานะที่สามารถให้ยืมได้ กรุณาตรวจสอบ");
const QString idPresent = QStringLiteral("พบเลขที่ใบยืมครุภัณฑ์ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
const QString noDept = QStringLiteral("ไม่พบรายชื่อหน่วยงานจากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
const QString noBorrower = QStringLiteral("ไม่พบรายชื่อเข้าหน้าที่่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
const QString noApprover = QStringLiteral("ไม่รายชื่อเจ้าหน้าที่พัสดุจากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
const QString removeQuestion = QStringLiteral("ต้องการลบ รายการครุภัณฑ์นี้ ออกจากใบรายการ");
const QString returnQuestion = QStringLiteral("ต้องการทำรายการคืนครุภัณฑ์นี้");
const QString cancelReturnQuestion = QStringLiteral("ต้องการยกเลิกการทำรายการคืนครุภัณฑ์นี้");
const QString dueBeforeLoan = QStringLiteral("วันกำหนดคืนต้องไม่ก่อนวันที่ยืม กรุณาตรวจสอบ");
// Builds the refusal for a due date beyond the longest loan, with the day limit in place of %1;
// dueDateByDefaultAndRefused passes 90 when no office terms are saved and 60 with the terms it
// saves.
QString dueTooLate(int days)
{
    return QStringLiteral("วันกำหนดคืนเกิน %1 วันนับจากวันที่ยืม ซึ่งเป็นระยะเวลายืมนานที่สุดที่หน่วยงานกำหนด "
                          "กรุณาตรวจสอบ")
        .arg(days);
}
// Names LENT-1 and pcName, so it matches only a damaged return of that item, the one seed leaves
// lent.
const QString returnDamagedQuestion =
    QStringLiteral("ต้องการทำรายการคืนครุภัณฑ์ LENT-1 (เครื่องคอมพิวเตอร์) ในสภาพชำรุด "
                   "ครุภัณฑ์จะอยู่ในสถานะ ชำรุด เพื่อแจ้งซ่อมต่อไป");

// Object path of the staged-lines table in the new-loan window; numberColumn is its item-number
// column, and pcName is the model name its item column shows.
const QString lines = QStringLiteral("new_bor_frm/item_list");
const QString numberColumn = QStringLiteral("เลขที่ครุภัณฑ์");
const QString pcName = QStringLiteral("เครื่องคอมพิวเตอร์");

// Items of one model, one in each status; a borrower of kind 0 and an officer of kind 2
// beside the first-use account (010001, kind 1, of department 0001).
void seed(Fixture& fx)
{
    // One model, SN1, shared by every item below, so each staged line shows pcName.
    fx.exec("insert into durable(serialno,durname,unitprice,durgroupid,durtypeid) "
            "values('SN1',?,25000,'0001','0002')",
            {pcName});
    // Status numbers as the tests read them: 1 can be lent, 2 is lent, 3 is damaged and 4 is sent
    // to repair; staging moves an item from 1 to 2.
    fx.exec("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) values"
            "('FREE-1','SN1',1,'0001','0002'),('FREE-2','SN1',1,'0001','0002'),"
            "('LENT-1','SN1',2,'0001','0002'),('DAMAGED-1','SN1',3,'0001','0002'),"
            "('REPAIR-1','SN1',4,'0001','0002')");
    // 010003, of kind 2, serves as approving officer and 010002, of kind 0, as borrower;
    // saveRefusedInOrder swaps them to show that a kind 0 approver is refused.
    fx.exec("insert into employee(empid,empname,deptgroupid,deptid,u_type_id) values"
            "('010002','สมศรี มีสุข','01','0001',0),('010003','วิชัย ใจดี','01','0001',2)");
    // LENT-1 is out on a saved loan
    fx.exec("insert into durableborrow(durbowid,durbowdate,departid,empborrowid,emppermitid) "
            "values('L1','2026-01-05','0001','010002','010003')");
    // Line status 1 is lent; returnAndCancelReturn names 1, 2 and 3 as lent, returned and returned
    // damaged.
    fx.exec("insert into durableborrow2(durbowid,durid,bor_status_id) values('L1','LENT-1',1)");
}

// Closes every window first, so the list and the new-loan window open afresh from the main button
// and then the list's add button.
void openNew(Fixture& fx)
{
    fx.closeAll();
    fx.click("main_frm/bor_dur_btn");
    fx.click("bor_list_frm/add_bor_btn");
}

// Types an item number and presses add; the outcome is read afterwards from messages,
// durableborrow2 and durable2.
void stage(Fixture& fx, const QString& durid)
{
    fx.type("new_bor_frm/dur_id", durid);
    fx.click("new_bor_frm/add_btn");
}

// Fills the header with the accounts seed inserts. The date is typed day/month/year with the year
// 543 above the stored one, so 2569 is saved as 2026.
void fillHeader(Fixture& fx, const QString& id)
{
    fx.type("new_bor_frm/bor_id", id);
    fx.type("new_bor_frm/bor_date", "11/12/2569");
    fx.type("new_bor_frm/dept_id", "0001");
    fx.type("new_bor_frm/emp_id", "010002");
    fx.type("new_bor_frm/semp_id", "010003");
}

} // namespace

// Each slot is a Qt Test case; a slot ending in _data supplies rows, and its namesake runs once
// for each row.
class TestLoans : public QObject {
    Q_OBJECT
private slots:
    void windowsReachedFromMain();
    void stagingByItemStatus_data();
    void stagingByItemStatus();
    void removingFreesOnlyTheChosenItem();
    void cancelFreesEveryStagedItem_data();
    void cancelFreesEveryStagedItem();
    void saveRefusedInOrder_data();
    void saveRefusedInOrder();
    void savedLoanListedWithItsLines();
    void returnAndCancelReturn_data();
    void returnAndCancelReturn();
    void dueDateByDefaultAndRefused_data();
    void dueDateByDefaultAndRefused();
    void damagedReturnReportedForRepair();
    void loanOfDeletedDepartmentAndBorrowerStillReturnable();
    void failingStatementLeavesAllAsItWas_data();
    void failingStatementLeavesAllAsItWas();
};

void TestLoans::windowsReachedFromMain()
{
    // No seed here, so the list has no lines and its return and cancel buttons must start
    // disabled.
    Fixture fx;
    QVERIFY(fx.widget<QPushButton>("main_frm/bor_dur_btn")->isVisible());
    QVERIFY(fx.action("main_frm/bor_menu")->isVisible());
    fx.click("main_frm/bor_dur_btn");
    fx.closeAll();
    fx.click("main_frm/bor_menu");
    // The button and the menu each open the list window, so it is recorded as shown twice.
    QCOMPARE(fx.modal.shown, (QStringList{"bor_list_frm", "bor_list_frm"}));
    // with no line there is nothing to return
    QVERIFY(!fx.widget<QPushButton>("bor_list_frm/ret_btn")->isEnabled());
    QVERIFY(!fx.widget<QPushButton>("bor_list_frm/can_btn")->isEnabled());
    openNew(fx);
    QCOMPARE(fx.modal.shown.last(), QString("new_bor_frm"));
    // The loan date of a new loan starts at today.
    QCOMPARE(fx.widget<QDateEdit>("new_bor_frm/bor_date")->date(), QDate::currentDate());
    // The item-number box takes 30 characters; the department box and both employee boxes take 10.
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("new_bor_frm/dur_id")), 30);
    for (const char* box : {"dept_id", "emp_id", "semp_id"})
        QCOMPARE(ui::characterLimit(
                     fx.widget<QLineEdit>(QStringLiteral("new_bor_frm/") + QLatin1String(box))),
                 10);
    fx.click("new_bor_frm/find_dept");
    QCOMPARE(fx.modal.shown.last(), QString("find_dept_frm"));
    fx.click("new_bor_frm/find_emp");
    QCOMPARE(fx.modal.shown.last(), QString("emp_info_frm"));
    // Both employee lookup buttons open the same window; it is hidden before the second button is
    // pressed.
    fx.window("emp_info_frm")->hide();
    fx.click("new_bor_frm/find_semp");
    QCOMPARE(fx.modal.shown.last(), QString("emp_info_frm"));
    // item numbers are looked up in the durable goods window
    fx.window("emp_info_frm")->hide();
    fx.click("new_bor_frm/find_btn");
    QCOMPARE(fx.modal.shown.last(), QString("dur_info_frm"));
    TAVU_CHECK_BOXES(fx);
}

void TestLoans::stagingByItemStatus_data()
{
    // Each row gives the number typed, the message expected, the item whose status is checked, and
    // that status afterwards.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("durid");   // the item looked at
    QTest::addColumn<int>("after");       // its status afterwards
    QTest::newRow("free: lent") << "FREE-1"
                                << ""
                                << "FREE-1" << 2;
    // The lookup ignores case: free-1 finds and stages FREE-1.
    QTest::newRow("free, typed in other case: lent") << "free-1"
                                                     << ""
                                                     << "FREE-1" << 2;
    QTest::newRow("lent") << "LENT-1" << notLendable << "LENT-1" << 2;
    QTest::newRow("damaged") << "DAMAGED-1" << notLendable << "DAMAGED-1" << 3;
    QTest::newRow("sent to repair") << "REPAIR-1" << notLendable << "REPAIR-1" << 4;
    // For a refused number FREE-1 is checked only to show that nothing moved: it stays at 1 with
    // no line.
    QTest::newRow("unknown number") << "NONE-1" << noItem << "FREE-1" << 1;
    // An empty number gives noNumber, not noItem.
    QTest::newRow("empty number") << "" << noNumber << "FREE-1" << 1;
}

void TestLoans::stagingByItemStatus()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, durid);
    QFETCH(int, after);
    // seed fills the database before any window reads it.
    Fixture fx(seed);
    openNew(fx);
    stage(fx, typed);
    if (message.isEmpty()) {
        // An accepted number writes one staged line under 'tmp' with line status 1, and the table
        // shows it.
        QCOMPARE(fx.count("durableborrow2", "durbowid = 'tmp' and durid = ? and bor_status_id = 1",
                          {durid}),
                 1);
        QCOMPARE(fx.column(lines, numberColumn), QStringList{durid});
        QCOMPARE(fx.column(lines, "ครุภัณฑ์"), QStringList{pcName});
        // a second staging of the same item is refused: it is lent now
        stage(fx, typed);
        QCOMPARE(fx.msg.takeInfo(), notLendable);
    } else {
        QCOMPARE(fx.msg.takeInfo(), message);
        QCOMPARE(fx.rows(lines), 0);
    }
    // Holds for both branches: one 'tmp' line when accepted, none when refused.
    QCOMPARE(fx.count("durableborrow2", "durbowid = 'tmp'"), message.isEmpty() ? 1 : 0);
    QCOMPARE(status(fx, durid), after);
    // The number box keeps what was typed, whether refused or not.
    QCOMPARE(fx.text("new_bor_frm/dur_id"), typed);
    TAVU_CHECK_BOXES(fx);
}

// Removing a line frees its item and no other; No changes nothing; a line saved meanwhile
// is not removed and its item stays lent.
void TestLoans::removingFreesOnlyTheChosenItem()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "FREE-1");
    stage(fx, "FREE-2");
    // choose makes the FREE-1 row current; No is answered before del_btn because the question is
    // asked during the click.
    QVERIFY(fx.choose(lines, numberColumn, "FREE-1"));
    fx.msg.answerNo();
    fx.click("new_bor_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    // After No, both lines remain and FREE-1 stays lent at 2.
    QCOMPARE(fx.rows(lines), 2);
    QCOMPARE(status(fx, "FREE-1"), 2);

    QVERIFY(fx.choose(lines, numberColumn, "FREE-1"));
    fx.msg.answerYes();
    fx.click("new_bor_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    // After Yes, only the chosen line goes, FREE-1 returns to 1, and FREE-2 and LENT-1 stay at 2.
    QCOMPARE(fx.column(lines, numberColumn), QStringList{"FREE-2"});
    QCOMPARE(status(fx, "FREE-1"), 1);
    QCOMPARE(status(fx, "FREE-2"), 2);
    QCOMPARE(status(fx, "LENT-1"), 2);

    // Moves the remaining line into a loan L0, as if it were saved while the window is open; the
    // next delete acts on the row still current.
    fx.exec("update durableborrow2 set durbowid = 'L0' where durid = 'FREE-2'");
    fx.msg.answerYes();
    fx.click("new_bor_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    // That delete leaves the re-keyed row and its item alone; the table is read again, now empty,
    // and del_btn is disabled with no row.
    QCOMPARE(fx.count("durableborrow2", "durbowid = 'L0'"), 1);
    QCOMPARE(status(fx, "FREE-2"), 2);
    QCOMPARE(fx.rows(lines), 0);
    QVERIFY(!fx.widget<QPushButton>("new_bor_frm/del_btn")->isEnabled());
    TAVU_CHECK_BOXES(fx);
}

void TestLoans::cancelFreesEveryStagedItem_data()
{
    // Chooses between the window's close box and the cancel button; both rows expect the same
    // outcome.
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("cancel button") << false;
    QTest::newRow("close box") << true;
}

// Cancelling asks nothing, frees every item staged in the table (also one staged after the
// list was shown) and no other, deletes the staged lines and closes.
void TestLoans::cancelFreesEveryStagedItem()
{
    QFETCH(bool, closeBox);
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "FREE-1");
    // FREE-2 is lent and given a 'tmp' line directly in the tables, so a cancel must free items by
    // the rows of durableborrow2, not by the lines shown.
    fx.exec("update durable2 set status_id = 2 where durid = 'FREE-2'");
    fx.exec("insert into durableborrow2(durbowid,durid,bor_status_id) values('tmp','FREE-2',1)");
    if (closeBox)
        fx.window("new_bor_frm")->close();
    else
        fx.click("new_bor_frm/can_btn");
    QVERIFY(!fx.window("new_bor_frm")->isVisible());
    // Every 'tmp' line is deleted and both staged items are back at 1, while the other items and
    // the line of loan L1 are untouched.
    QCOMPARE(fx.count("durableborrow2", "durbowid = 'tmp'"), 0);
    QCOMPARE(status(fx, "FREE-1"), 1);
    QCOMPARE(status(fx, "FREE-2"), 1);
    QCOMPARE(status(fx, "LENT-1"), 2);
    QCOMPARE(status(fx, "DAMAGED-1"), 3);
    QCOMPARE(fx.count("durableborrow2", "durbowid = 'L1'"), 1);

    // with nothing staged it closes at once as well
    openNew(fx);
    fx.window("new_bor_frm")->close();
    QVERIFY(!fx.window("new_bor_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

void TestLoans::saveRefusedInOrder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("borrower");
    QTest::addColumn<QString>("approver");
    QTest::addColumn<QString>("message");
    // Any empty header field gives fillAll before any lookup is made.
    QTest::newRow("no loan number") << ""
                                    << "0001"
                                    << "010002"
                                    << "010003" << fillAll;
    QTest::newRow("no department") << "L2"
                                   << ""
                                   << "010002"
                                   << "010003" << fillAll;
    QTest::newRow("no borrower") << "L2"
                                 << "0001"
                                 << ""
                                 << "010003" << fillAll;
    QTest::newRow("no approver") << "L2"
                                 << "0001"
                                 << "010002"
                                 << "" << fillAll;
    // the number is refused before the department is looked at
    QTest::newRow("number present") << "L1"
                                    << "9999"
                                    << "010002"
                                    << "010003" << idPresent;
    // The check of the loan number ignores case: l1 meets L1.
    QTest::newRow("number present other case") << "l1"
                                               << "0001"
                                               << "010002"
                                               << "010003" << idPresent;
    // 'tmp', the staging number, counts as present in any case, because the staged line carries
    // it.
    QTest::newRow("staging id") << "tmp"
                                << "0001"
                                << "010002"
                                << "010003" << idPresent;
    QTest::newRow("staging id capitals") << "TMP"
                                         << "0001"
                                         << "010002"
                                         << "010003" << idPresent;
    // Department 9999 and borrower 999999 are both unknown, yet only noDept is shown: the
    // department is checked first.
    QTest::newRow("department missing") << "L2"
                                        << "9999"
                                        << "999999"
                                        << "010003" << noDept;
    // Borrower and approver are both 999999, and noBorrower is shown: the borrower is checked
    // before the approver.
    QTest::newRow("borrower missing") << "L2"
                                      << "0001"
                                      << "999999"
                                      << "999999" << noBorrower;
    // The kind 2 account passes as borrower, while the kind 0 account is refused as approver.
    QTest::newRow("approver of kind 0") << "L2"
                                        << "0001"
                                        << "010003"
                                        << "010002" << noApprover;
    QTest::newRow("approver missing") << "L2"
                                      << "0001"
                                      << "010002"
                                      << "999999" << noApprover;
}

// Each refusal writes nothing, keeps the inputs and the staged line, and leaves the window
// open.
void TestLoans::saveRefusedInOrder()
{
    QFETCH(QString, id);
    QFETCH(QString, dept);
    QFETCH(QString, borrower);
    QFETCH(QString, approver);
    QFETCH(QString, message);
    Fixture fx(seed);
    openNew(fx);
    // FREE-1 is staged so the checks can show that the staged line and its lent status survive a
    // refusal.
    stage(fx, "FREE-1");
    // bor_date stays at today, so only these four fields vary between rows.
    fx.type("new_bor_frm/bor_id", id);
    fx.type("new_bor_frm/dept_id", dept);
    fx.type("new_bor_frm/emp_id", borrower);
    fx.type("new_bor_frm/semp_id", approver);
    fx.click("new_bor_frm/sav_btn");
    QCOMPARE(fx.msg.takeInfo(), message);
    // Only L1 from seed is in durableborrow.
    QCOMPARE(fx.count("durableborrow"), 1);
    QCOMPARE(fx.count("durableborrow2", "durbowid = 'tmp'"), 1);
    QCOMPARE(status(fx, "FREE-1"), 2);
    QVERIFY(fx.window("new_bor_frm")->isVisible());
    QCOMPARE(fx.text("new_bor_frm/bor_id"), id);
    QCOMPARE(fx.text("new_bor_frm/semp_id"), approver);
    TAVU_CHECK_BOXES(fx);
}

// A saved loan holds the header typed and its lines; the list shows it with the names of
// its department, borrower and approving officer and its lines; the window closes and is
// fresh at its next opening. The borrower may be of any kind.
void TestLoans::savedLoanListedWithItsLines()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "FREE-1");
    stage(fx, "FREE-2");
    fillHeader(fx, "L2");
    // Saving writes the header and re-keys both 'tmp' lines to L2.
    fx.click("new_bor_frm/sav_btn");
    QVERIFY(!fx.window("new_bor_frm")->isVisible());
    // The date typed with year 2569 is stored in ISO form with year 2026.
    QCOMPARE(fx.count("durableborrow",
                      "durbowid = 'L2' and durbowdate = '2026-12-11' and departid = '0001' "
                      "and empborrowid = '010002' and emppermitid = '010003'"),
             1);
    QCOMPARE(fx.count("durableborrow2", "durbowid = 'L2' and bor_status_id = 1"), 2);
    QCOMPARE(fx.count("durableborrow2", "durbowid = 'tmp'"), 0);
    QCOMPARE(status(fx, "FREE-1"), 2); // saving moves no status
    QCOMPARE(status(fx, "FREE-2"), 2);

    // L1 from seed and L2.
    QCOMPARE(fx.rows("bor_list_frm/bor_list"), 2);
    QVERIFY(fx.choose("bor_list_frm/bor_list", "เลขที่ใบยืมครุภัณฑ์", "L2"));
    // Choosing L2 fills the header boxes, and the date comes back in the typed form.
    QCOMPARE(fx.text("bor_list_frm/bor_id"), QString("L2"));
    QCOMPARE(fx.text("bor_list_frm/bor_date"), QString("11/12/2569"));
    QCOMPARE(fx.current("bor_list_frm/bor_list", "วันที่ยืม"), QString("11/12/2569"));
    // The names are looked up by the codes stored in the loan.
    QCOMPARE(fx.text("bor_list_frm/dept_name"), QString("งานพัสดุ"));
    QCOMPARE(fx.text("bor_list_frm/emp_name"), QString("สมศรี มีสุข"));
    QCOMPARE(fx.text("bor_list_frm/semp_name"), QString("วิชัย ใจดี"));
    QCOMPARE(fx.column("bor_list_frm/item_list", numberColumn), (QStringList{"FREE-1", "FREE-2"}));
    // Both lines are at line status 1, shown by the name for lent.
    QCOMPARE(fx.column("bor_list_frm/item_list", "สถานะการยืม"), (QStringList{"ยืม", "ยืม"}));
    for (const char* box : {"bor_id", "bor_date", "dept_name", "emp_name", "semp_name"})
        QVERIFY2(fx.widget<QLineEdit>(QStringLiteral("bor_list_frm/") + QLatin1String(box))
                     ->isReadOnly(),
                 box);

    // After a save, the next opening shows empty inputs and no staged lines.
    openNew(fx);
    for (const char* box : {"bor_id", "dept_id", "emp_id", "semp_id", "dur_id"})
        QVERIFY2(fx.text(QStringLiteral("new_bor_frm/") + QLatin1String(box)).isEmpty(), box);
    QCOMPARE(fx.rows(lines), 0);

    // a loan may be saved with no lines
    fillHeader(fx, "L3");
    fx.click("new_bor_frm/sav_btn");
    // L3 is saved with no lines and becomes the list's third row.
    QCOMPARE(fx.count("durableborrow", "durbowid = 'L3'"), 1);
    QCOMPARE(fx.rows("bor_list_frm/bor_list"), 3);
    TAVU_CHECK_BOXES(fx);
}

void TestLoans::returnAndCancelReturn_data()
{
    // Each row gives the button, the line and item status before, the question expected (empty
    // when none is asked), the answer, the refusal expected, and both statuses after.
    QTest::addColumn<QString>("button"); // ret_btn or can_btn
    QTest::addColumn<int>("line");       // borrow status of the line before
    QTest::addColumn<int>("item");       // item status before
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("lineAfter");
    QTest::addColumn<int>("itemAfter");
    QTest::newRow("return a lent line")
        << "ret_btn" << 1 << 2 << returnQuestion << true << "" << 2 << 1;
    QTest::newRow("return, No") << "ret_btn" << 1 << 2 << returnQuestion << false << "" << 1 << 2;
    // A return on a line that is not lent asks nothing and changes nothing, even when its item is
    // lent again.
    QTest::newRow("return a returned line") << "ret_btn" << 2 << 1 << "" << false << "" << 2 << 1;
    QTest::newRow("return a line whose item is lent again")
        << "ret_btn" << 2 << 2 << "" << false << "" << 2 << 2;
    // Cancelling a return needs the item free at 1; it lends the item again at 2 and puts the line
    // back to 1.
    QTest::newRow("cancel a return")
        << "can_btn" << 2 << 1 << cancelReturnQuestion << true << "" << 1 << 2;
    QTest::newRow("cancel a return, No")
        << "can_btn" << 2 << 1 << cancelReturnQuestion << false << "" << 2 << 1;
    // When the item is not free, the cancel is refused with notLendable before any question, and
    // both statuses are kept.
    QTest::newRow("cancel a return, item lent again")
        << "can_btn" << 2 << 2 << "" << false << notLendable << 2 << 2;
    QTest::newRow("cancel a return, item damaged")
        << "can_btn" << 2 << 3 << "" << false << notLendable << 2 << 3;
    QTest::newRow("cancel a return, item sent to repair")
        << "can_btn" << 2 << 4 << "" << false << notLendable << 2 << 4;
    // A cancel on a line still lent is refused in the same way.
    QTest::newRow("cancel on a lent line")
        << "can_btn" << 1 << 2 << "" << false << notLendable << 1 << 2;
    // A damaged return moves both the line and the item to 3.
    QTest::newRow("return damaged")
        << "dmg_btn" << 1 << 2 << returnDamagedQuestion << true << "" << 3 << 3;
    QTest::newRow("return damaged, No")
        << "dmg_btn" << 1 << 2 << returnDamagedQuestion << false << "" << 1 << 2;
    QTest::newRow("return damaged a returned line")
        << "dmg_btn" << 2 << 1 << "" << false << "" << 2 << 1;
    QTest::newRow("return a line returned damaged")
        << "ret_btn" << 3 << 3 << "" << false << "" << 3 << 3;
    // Cancelling a damaged return needs the item still at 3; it puts the line back to 1 and the
    // item to 2.
    QTest::newRow("cancel a damaged return")
        << "can_btn" << 3 << 3 << cancelReturnQuestion << true << "" << 1 << 2;
    QTest::newRow("cancel a damaged return, item sent to repair")
        << "can_btn" << 3 << 4 << "" << false << notLendable << 3 << 4;
    // Once the item has left 3, even for 1, the damaged return can no longer be cancelled.
    QTest::newRow("cancel a damaged return, item free again")
        << "can_btn" << 3 << 1 << "" << false << notLendable << 3 << 1;
}

void TestLoans::returnAndCancelReturn()
{
    QFETCH(QString, button);
    QFETCH(int, line);
    QFETCH(int, item);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    QFETCH(QString, refusal);
    QFETCH(int, lineAfter);
    QFETCH(int, itemAfter);
    // Replaces seed with a lambda so the statuses of the row are set before the windows read them.
    Fixture fx([&](Fixture& fx) {
        seed(fx);
        // Updates every line present, which is only LENT-1's line at this point; FREE-2's line is
        // inserted after it, so it keeps status 1.
        fx.exec("update durableborrow2 set bor_status_id = ?", {line});
        fx.exec("update durable2 set status_id = ? where durid = 'LENT-1'", {item});
        // another line of the loan, which no button here touches
        fx.exec("insert into durableborrow2(durbowid,durid,bor_status_id) values('L1','FREE-2',1)");
    });
    fx.click("main_frm/bor_dur_btn");
    QVERIFY(fx.choose("bor_list_frm/item_list", numberColumn, "LENT-1"));
    // The answer is queued only when a question is expected.
    if (!question.isEmpty())
        yes ? fx.msg.answerYes() : fx.msg.answerNo();
    fx.click("bor_list_frm/" + button);
    if (!question.isEmpty())
        QCOMPARE(fx.msg.takeConfirm(), question);
    if (!refusal.isEmpty())
        QCOMPARE(fx.msg.takeInfo(), refusal);
    QCOMPARE(fx.scalar("select bor_status_id from durableborrow2 where durid = 'LENT-1'").toInt(),
             lineAfter);
    QCOMPARE(status(fx, "LENT-1"), itemAfter);
    // FREE-2's line and item stay at 1 in every row, so each button acts only on the chosen line.
    QCOMPARE(fx.scalar("select bor_status_id from durableborrow2 where durid = 'FREE-2'").toInt(),
             1);
    QCOMPARE(status(fx, "FREE-2"), 1);
    // the list shows the line's status and keeps it current
    QCOMPARE(fx.current("bor_list_frm/item_list", numberColumn), QString("LENT-1"));
    const QStringList statusNames{"ยืม", "คืนแล้ว", "คืนแล้ว (ชำรุด)"};
    // lineAfter, from 1 to 3, picks the name at lineAfter - 1; for example, 3 gives the third
    // name, returned damaged.
    QCOMPARE(fx.current("bor_list_frm/item_list", "สถานะการยืม"), statusNames.at(lineAfter - 1));
    TAVU_CHECK_BOXES(fx);
}

void TestLoans::dueDateByDefaultAndRefused_data()
{
    // Rows give the office's terms, the loan date typed, the due date expected in the box, the due
    // date typed, the refusal expected and the due date stored.
    QTest::addColumn<int>("loanDays");    // the office's terms; 0: none saved
    QTest::addColumn<int>("longestDays"); // the office's terms
    QTest::addColumn<QString>("lent");    // typed; "" keeps today's
    QTest::addColumn<QString>("dueShown");
    QTest::addColumn<QString>("due"); // typed; "" keeps the one shown
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("stored");
    // With no terms saved, the due date is 30 days after the loan and the longest loan is 90 days;
    // from the 11th of a 31-day month, 30 days later is the 10th of the next month, here in the
    // next year.
    QTest::newRow("today and 30 days") << 0 << 0 << ""
                                       << "10/1/2570"
                                       << ""
                                       << ""
                                       << "2027-01-10";
    // Saved terms of 14 days move the due date from the 11th to the 25th of the same month.
    QTest::newRow("the office's period") << 14 << 60 << ""
                                         << "25/12/2569"
                                         << ""
                                         << ""
                                         << "2026-12-25";
    // The due date follows a typed loan date: 1st + 30 days = 31st.
    QTest::newRow("follows the loan date") << 0 << 0 << "1/12/2569"
                                           << "31/12/2569"
                                           << ""
                                           << ""
                                           << "2026-12-31";
    // 20 days left in the loan month, 31 and 28 in the next two months, and 11 into the third make
    // 90 days, exactly the longest, and that is accepted.
    QTest::newRow("at the longest") << 0 << 0 << ""
                                    << "10/1/2570"
                                    << "11/3/2570"
                                    << ""
                                    << "2027-03-11";
    // The 12th is 91 days out and refused, with 90 in the message.
    QTest::newRow("one day over the longest") << 0 << 0 << ""
                                              << "10/1/2570"
                                              << "12/3/2570" << dueTooLate(90) << "";
    // 60 days reach the 9th of the second month (20 + 31 + 9); the 10th is 61 days out and
    // refused, with 60 in the message.
    QTest::newRow("one day over the office's longest") << 14 << 60 << ""
                                                       << "25/12/2569"
                                                       << "10/2/2570" << dueTooLate(60) << "";
    // A due date on the loan date itself, 0 days, is accepted.
    QTest::newRow("on the loan date") << 0 << 0 << ""
                                      << "10/1/2570"
                                      << "11/12/2569"
                                      << ""
                                      << "2026-12-11";
    // One day before the loan date is refused with dueBeforeLoan.
    QTest::newRow("before the loan date") << 0 << 0 << ""
                                          << "10/1/2570"
                                          << "10/12/2569" << dueBeforeLoan << "";
}

// A new loan is due the office's loan period after its date; a due date before the loan
// or beyond the office's longest loan is refused with nothing written.
void TestLoans::dueDateByDefaultAndRefused()
{
    QFETCH(int, loanDays);
    QFETCH(int, longestDays);
    QFETCH(QString, lent);
    QFETCH(QString, dueShown);
    QFETCH(QString, due);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    Fixture fx([&](Fixture& fx) {
        seed(fx);
        // A terms row is written only when loanDays is non-zero; its repair_days value is not
        // checked here.
        if (loanDays)
            fx.exec("insert into office_terms(loan_days,longest_loan_days,repair_days) "
                    "values(?,?,30)",
                    {loanDays, longestDays});
    });
    // Fixes today so the default loan date and due date are known.
    fx.app().setToday(QDate(2026, 12, 11));
    openNew(fx);
    QCOMPARE(fx.text("new_bor_frm/bor_date"), QString("11/12/2569"));
    stage(fx, "FREE-1");
    fillHeader(fx, "L2");
    // The loan date is typed after fillHeader, and the due box is read after that, so the box must
    // follow the loan date as typed.
    fx.type("new_bor_frm/bor_date", lent.isEmpty() ? QString("11/12/2569") : lent);
    QCOMPARE(fx.text("new_bor_frm/due_date"), dueShown);
    if (!due.isEmpty())
        fx.type("new_bor_frm/due_date", due);
    fx.click("new_bor_frm/sav_btn");
    // On a refusal, nothing is written for L2 and the staged line stays.
    if (!refusal.isEmpty()) {
        QCOMPARE(fx.msg.takeInfo(), refusal);
        QVERIFY(fx.window("new_bor_frm")->isVisible());
        QCOMPARE(fx.count("durableborrow", "durbowid = 'L2'"), 0);
        QCOMPARE(fx.count("durableborrow2", "durbowid = 'tmp' and durid = 'FREE-1'"), 1);
    } else {
        QVERIFY(!fx.window("new_bor_frm")->isVisible());
        QCOMPARE(fx.scalar("select duedate from durableborrow where durbowid = 'L2'").toString(),
                 stored);
        QVERIFY(fx.choose("bor_list_frm/bor_list", "เลขที่ใบยืมครุภัณฑ์", "L2"));
        // The list's due-date box shows the stored date through data::dateText, and the list
        // column shows the same text.
        QCOMPARE(fx.text("bor_list_frm/due_date"),
                 data::dateText(QDate::fromString(stored, Qt::ISODate)));
        QCOMPARE(fx.current("bor_list_frm/bor_list", "กำหนดคืน"), fx.text("bor_list_frm/due_date"));
    }
    TAVU_CHECK_BOXES(fx);
}

// An item that comes back broken: the line is returned and the item damaged, so it cannot
// be lent or sent to repair before a repair notice reports it, once; the return is cancelled
// only until then; the notice's line removed, it waits for a notice again; reported, it
// is sent to repair.
void TestLoans::damagedReturnReportedForRepair()
{
    // notFreeForNotice is expected when the item is reported a second time; reportFirst is
    // expected when an unreported damaged item is sent to repair.
    const QString notFreeForNotice =
        QStringLiteral("ครุภัณฑ์หมายเลขนี้ไม่อยู่ในสถานะที่จะทำการแจ้งซ่อมได้ ไม่สามารถทำรายการได้");
    const QString reportFirst = QStringLiteral("ครุภัณฑ์นี้ถูกคืนในสภาพชำรุด กรุณาแจ้งซ่อมก่อนทำรายการส่งซ่อม");
    Fixture fx(seed);
    fx.click("main_frm/bor_dur_btn");
    QVERIFY(fx.choose("bor_list_frm/item_list", numberColumn, "LENT-1"));
    fx.msg.answerYes();
    // A damaged return made from the list with Yes.
    fx.click("bor_list_frm/dmg_btn");
    QCOMPARE(fx.msg.takeConfirm(), returnDamagedQuestion);
    QCOMPARE(status(fx, "LENT-1"), 3);
    QCOMPARE(fx.count("durableborrow2", "durid = 'LENT-1' and bor_status_id = 3"), 1);

    // not lent again
    openNew(fx);
    stage(fx, "LENT-1");
    QCOMPARE(fx.msg.takeInfo(), notLendable);
    QCOMPARE(fx.rows(lines), 0);
    // not sent to repair before it is reported
    auto dispatch = [&] {
        fx.closeAll();
        fx.click("main_frm/rep_menu");
        fx.click("dur_rep_frm/add_rep_btn");
        fx.type("add_rep_frm/dur_id", "LENT-1");
        fx.click("add_rep_frm/add_btn");
    };
    dispatch();
    // Before any notice, sending to repair is refused and the status stays 3.
    QCOMPARE(fx.msg.takeInfo(), reportFirst);
    QCOMPARE(status(fx, "LENT-1"), 3);

    // reported on a notice, as it is; once only
    auto report = [&] {
        fx.closeAll();
        fx.click("main_frm/rep_info_menu");
        fx.click("rep_info_frm/add_rep_btn");
        fx.click("add_inform_frm/add_btn");
        fx.type("add_inform_item/dur_id", "LENT-1");
        fx.widget<QPlainTextEdit>("add_inform_item/rep_descript")->setPlainText("จอแตก");
        fx.click("add_inform_item/add_btn");
    };
    report();
    // The notice line sits under 'tmp' and carries L1, the loan the item came back from; the item
    // stays at 3.
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'tmp' and durid = 'LENT-1' "
                                              "and durbowid = 'L1'"),
             1);
    QCOMPARE(status(fx, "LENT-1"), 3);
    // A second report in the still-open notice window is refused; the item window is hidden
    // afterwards.
    fx.click("add_inform_frm/add_btn");
    fx.type("add_inform_item/dur_id", "LENT-1");
    fx.widget<QPlainTextEdit>("add_inform_item/rep_descript")->setPlainText("จอแตก");
    fx.click("add_inform_item/add_btn");
    QCOMPARE(fx.msg.takeInfo(), notFreeForNotice);
    fx.window("add_inform_item")->hide();

    // while reported, its return is not cancelled
    fx.closeAll();
    fx.click("main_frm/bor_dur_btn");
    QVERIFY(fx.choose("bor_list_frm/item_list", numberColumn, "LENT-1"));
    // While the item is reported, cancelling its return is refused and the line stays at 3.
    fx.click("bor_list_frm/can_btn");
    QCOMPARE(fx.msg.takeInfo(), notLendable);
    QCOMPARE(fx.count("durableborrow2", "durid = 'LENT-1' and bor_status_id = 3"), 1);

    // the notice's line removed, the item is damaged and waits for its notice again
    fx.closeAll();
    fx.click("main_frm/rep_info_menu");
    fx.click("rep_info_frm/add_rep_btn");
    fx.msg.answerYes();
    // Removing the notice's staged line leaves the item at 3 and no notice line.
    fx.click("add_inform_frm/del_btn");
    fx.msg.takeConfirm();
    QCOMPARE(status(fx, "LENT-1"), 3);
    QCOMPARE(fx.count("durableinformrepair2"), 0);
    report();
    // The item is reported again and the notice saved as N1; its line keeps L1.
    fx.type("add_inform_frm/rep_id", "N1");
    fx.type("add_inform_frm/emp_id", "010002");
    fx.click("add_inform_frm/sav_btn");
    QCOMPARE(fx.count("durableinformrepair2", "durinrepairid = 'N1' and durbowid = 'L1'"), 1);

    // reported, it is sent to repair
    dispatch();
    QCOMPARE(fx.count("durablerepair2", "durrepairid = 'tmp' and durid = 'LENT-1'"), 1);
    QCOMPARE(status(fx, "LENT-1"), 4);
    TAVU_CHECK_BOXES(fx);
}

// The department and the borrower of a loan were deleted: the loan is still listed, with
// empty names, and its item can be returned.
void TestLoans::loanOfDeletedDepartmentAndBorrowerStillReturnable()
{
    Fixture fx([](Fixture& fx) {
        seed(fx);
        // Codes 0099 and 990099 match no department and no employee.
        fx.exec("update durableborrow set departid = '0099', empborrowid = '990099'");
    });
    fx.click("main_frm/bor_dur_btn");
    QCOMPARE(fx.rows("bor_list_frm/bor_list"), 1);
    QCOMPARE(fx.text("bor_list_frm/bor_id"), QString("L1"));
    QVERIFY(fx.text("bor_list_frm/dept_name").isEmpty());
    QVERIFY(fx.text("bor_list_frm/emp_name").isEmpty());
    // The approver's code is unchanged, so that name is still found.
    QCOMPARE(fx.text("bor_list_frm/semp_name"), QString("วิชัย ใจดี"));
    QCOMPARE(fx.column("bor_list_frm/item_list", numberColumn), QStringList{"LENT-1"});
    // No line is chosen before the return; the test relies on the only line being current when the
    // list opens.
    fx.msg.answerYes();
    fx.click("bor_list_frm/ret_btn");
    QCOMPARE(fx.msg.takeConfirm(), returnQuestion);
    // The return frees LENT-1 to 1 and marks its line returned at 2.
    QCOMPARE(status(fx, "LENT-1"), 1);
    QCOMPARE(fx.count("durableborrow2", "durid = 'LENT-1' and bor_status_id = 2"), 1);
    TAVU_CHECK_BOXES(fx);
}

void TestLoans::failingStatementLeavesAllAsItWas_data()
{
    // step names the handler to run; table and event name the statement that failOn makes fail.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("event");
    QTest::newRow("stage: lending the item fails") << "stage"
                                                   << "durable2"
                                                   << "update";
    QTest::newRow("remove: freeing the item fails") << "remove"
                                                    << "durable2"
                                                    << "update";
    QTest::newRow("cancel: deleting the lines fails") << "cancel"
                                                      << "durableborrow2"
                                                      << "delete";
    // Save fails on re-keying the staged lines; durableborrow must still hold only L1 afterwards,
    // so nothing of the save remains.
    QTest::newRow("save: re-keying fails") << "save"
                                           << "durableborrow2"
                                           << "update";
    QTest::newRow("return: freeing the item fails") << "return"
                                                    << "durable2"
                                                    << "update";
    // Uses FREE-2's returned line, whose item is free, so the cancel passes its checks and reaches
    // the lending that fails.
    QTest::newRow("cancel return: lending the item fails") << "cancel return"
                                                           << "durable2"
                                                           << "update";
}

// A statement of a handler fails: what ran before it is undone and the windows show the
// unchanged state.
void TestLoans::failingStatementLeavesAllAsItWas()
{
    QFETCH(QString, step);
    QFETCH(QString, table);
    QFETCH(QString, event);
    Fixture fx([](Fixture& fx) {
        seed(fx);
        // a returned line of the saved loan, whose item is free
        fx.exec("insert into durableborrow2(durbowid,durid,bor_status_id) values('L1','FREE-2',2)");
    });
    // Every step starts from one staged FREE-1 line and a filled header, so each handler has
    // something to change.
    openNew(fx);
    stage(fx, "FREE-1");
    fillHeader(fx, "L2");
    if (step == "stage")
        fx.exec("update durable2 set status_id = 1 where durid = 'DAMAGED-1'");
    // The failure is armed after setup, so the statements above succeed.
    fx.failOn(table, event);
    const QString list = QStringLiteral("bor_list_frm/item_list");
    if (step == "stage") {
        stage(fx, "DAMAGED-1");
    } else if (step == "remove") {
        fx.msg.answerYes();
        fx.click("new_bor_frm/del_btn");
        QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    } else if (step == "cancel") {
        fx.click("new_bor_frm/can_btn");
    } else if (step == "save") {
        fx.click("new_bor_frm/sav_btn");
    } else if (step == "return") {
        QVERIFY(fx.choose(list, numberColumn, "LENT-1"));
        fx.msg.answerYes();
        fx.click("bor_list_frm/ret_btn");
        QCOMPARE(fx.msg.takeConfirm(), returnQuestion);
    } else {
        QVERIFY(fx.choose(list, numberColumn, "FREE-2"));
        fx.msg.answerYes();
        fx.click("bor_list_frm/can_btn");
        QCOMPARE(fx.msg.takeConfirm(), cancelReturnQuestion);
    }
    // The failure is reported as an error containing "refused".
    QVERIFY(fx.msg.takeError().contains("refused"));
    // Every table is checked against the state before the handler: one staged FREE-1 line, L1
    // alone in durableborrow, and all statuses as seeded.
    QCOMPARE(fx.count("durableborrow2", "durbowid = 'tmp'"), 1);
    QCOMPARE(fx.count("durableborrow2", "durbowid = 'tmp' and durid = 'FREE-1'"), 1);
    QCOMPARE(fx.count("durableborrow"), 1);
    QCOMPARE(status(fx, "FREE-1"), 2);
    QCOMPARE(status(fx, "LENT-1"), 2);
    QCOMPARE(status(fx, "FREE-2"), 1);
    QCOMPARE(fx.count("durableborrow2", "durid = 'LENT-1' and bor_status_id = 1"), 1);
    QCOMPARE(fx.count("durableborrow2", "durid = 'FREE-2' and bor_status_id = 2"), 1);
    // The new-loan window stays open, shows its one staged line and keeps the typed loan number.
    QVERIFY(fx.window("new_bor_frm")->isVisible());
    QCOMPARE(fx.rows(lines), 1);
    QCOMPARE(fx.text("new_bor_frm/bor_id"), QString("L2"));
    if (step == "stage") {
        // After a failed staging, no line for DAMAGED-1 remains and it stays at 1.
        QCOMPARE(fx.count("durableborrow2", "durid = 'DAMAGED-1'"), 0);
        QCOMPARE(status(fx, "DAMAGED-1"), 1);
    }
    TAVU_CHECK_BOXES(fx);
}

// QTEST_MAIN builds the application and runs every slot of TestLoans; the moc include supplies the
// meta-object code for a Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TestLoans)
#include "test_loans.moc"
