// Material issues: staging lines with their stock changes, removing a line, saving with the
// department, the requester and the issuing officer checked, cancelling, and the issue list
// with its lines, department and names.

#include "data/values.h"
#include "fixture.h"
#include "tables.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testing::Fixture;

namespace {

const QString pen = QStringLiteral("000101000001");   // 10 on hand, low limit 5
const QString paper = QStringLiteral("000101000002"); // 10 on hand, low limit 1
const QString penName = QStringLiteral("ปากกา \"ลูกลื่น\" สีน้ำเงิน");
const QString paperName = QStringLiteral("กระดาษ A4");

// The first-use account 010001 (a user of kind 1) is in every new file, with department 0001.
const QString officer = QStringLiteral("010003");   // a user of kind 2
const QString requester = QStringLiteral("010002"); // a staff member of kind 0
const QString admin = QStringLiteral("010001");

const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
const QString noItem = QStringLiteral("ไม่พบวัสดุจากเลขที่ที่ระบุ");
const QString tooFew = QStringLiteral("ไม่สามารถทำรายการเบิกได้ จำนวนวัสดุมีน้อยเกินไป");
const QString idPresent = QStringLiteral("พบเลขที่บเบิกวัสดุที่ระบุในฐานข้อมูลไม่สามารถทำรายการได้");
const QString noDepartment = QStringLiteral("ไม่พบหน่วยงานจากเลขที่ที่ระบุ กรุณาตรวจสอบ");
const QString noStaff = QStringLiteral("ไม่พบเจ้าหน้าที่จากเลขที่ที่ระบุ กรุณาตรวจสอบ");
const QString removeQuestion = QStringLiteral("ต้องการลบ รายการวัสดุนี้ ออกจากใบรายการ");
const QString removeFirst = QStringLiteral("กรุณาทำการลบรายการวัสดุก่อนทำการยกเลิก");

void addItem(Fixture& fx, const QString& invid, const QString& name, qint64 onHand, qint64 low)
{
    fx.exec("insert into "
            "inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,invgroupid,invtypeid) "
            "values(?,?,'หน่วย',10,?,100,?,'0001','01')",
            {invid, name, onHand, low});
}

// Two items, a second department and two more staff members, put in directly.
void seed(Fixture& fx)
{
    addItem(fx, pen, penName, 10, 5);
    addItem(fx, paper, paperName, 10, 1);
    fx.exec("insert into department(deptid,deptname,deptgroupid) values('0002','งานธุรการ','01')");
    fx.exec("insert into employee(empid,empname,empphone,empposition,deptgroupid,deptid,u_type_id) "
            "values(?,'สมศรี ขยันงาน','','เจ้าหน้าที่ธุรการ','01','0002',0),"
            "(?,'สมชาย รักษ์พัสดุ','','เจ้าหน้าที่พัสดุ','01','0001',2)",
            {requester, officer});
}

const QString lines = QStringLiteral("new_pay_frm/tem_list");
const QString nameColumn = QStringLiteral("วัสดุ");
const QString qtyColumn = QStringLiteral("จำนวน");

// Opens the new-issue window from the issue list, as the user does.
void openNew(Fixture& fx)
{
    fx.closeAll();
    fx.click("main_frm/pay_inv_btn");
    fx.click("pay_list_frm/Button1");
}

void stage(Fixture& fx, const QString& invid, const QString& qty)
{
    fx.type("new_pay_frm/inv_id", invid);
    fx.type("new_pay_frm/val", qty);
    fx.click("new_pay_frm/add_btn");
}

void fillHeader(Fixture& fx, const QString& id, const QString& dept, const QString& emp,
                const QString& semp)
{
    fx.type("new_pay_frm/pay_id", id);
    fx.type("new_pay_frm/dept_id", dept);
    fx.type("new_pay_frm/emp_id", emp);
    fx.type("new_pay_frm/semp_id", semp);
}

// Clicks the staged line of this item and quantity.
bool selectLine(Fixture& fx, const QString& name, int qty)
{
    const QStringList names = fx.column(lines, nameColumn);
    const QStringList qtys = fx.column(lines, qtyColumn);
    for (int r = 0; r < names.size(); ++r) {
        if (names[r] == name && qtys[r] == QString::number(qty))
            return fx.chooseRow(lines, r);
    }
    return false;
}

void removeChosen(Fixture& fx)
{
    fx.msg.answerYes();
    fx.click("new_pay_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
}

} // namespace

class TestIssues : public QObject {
    Q_OBJECT
private slots:
    void windowsReachedFromMain();
    void staging_data();
    void staging();
    void removingTakesOnlyTheChosenLine();
    void leftoverLinesListedAndSaved();
    void saveRefusedInOrder_data();
    void saveRefusedInOrder();
    void savedIssueListedWithLinesAndNames();
    void catalogueShowsStockAsLinesAreStaged();
    void cancel_data();
    void cancel();
    void failingStatementLeavesAllAsItWas_data();
    void failingStatementLeavesAllAsItWas();
};

// The menu item and the main window's button show once the issue windows exist; every
// "..." opens its look-up window.
void TestIssues::windowsReachedFromMain()
{
    Fixture fx;
    QVERIFY(fx.widget<QPushButton>("main_frm/pay_inv_btn")->isVisible());
    QCOMPARE(fx.text("main_frm/pay_inv_btn"), QString("รายการเบิกวัสดุ"));
    QVERIFY(fx.action("main_frm/pay_inv")->isVisible());
    QCOMPARE(fx.action("main_frm/pay_inv")->text(), QString("เบิกวัสดุ"));
    fx.click("main_frm/pay_inv");
    fx.closeAll();
    fx.click("main_frm/pay_inv_btn");
    QCOMPARE(fx.modal.shown, (QStringList{"pay_list_frm", "pay_list_frm"}));
    fx.click("pay_list_frm/Button1");
    QCOMPARE(fx.modal.shown.last(), QString("new_pay_frm"));
    const QList<std::pair<QString, QString>> finders{{"find_dept", "find_dept_frm"},
                                                     {"find_emp", "emp_info_frm"},
                                                     {"find_semp", "emp_info_frm"},
                                                     {"find_btn", "inv_info_frm"}};
    for (const auto& [button, window] : finders) {
        fx.click("new_pay_frm/" + button);
        QCOMPARE(fx.modal.shown.last(), window);
        fx.window(window)->hide();
    }
    QCOMPARE(fx.widget<QDateEdit>("new_pay_frm/pay_date")->date(), QDate::currentDate());
    for (const char* box : {"pay_id", "dept_id", "emp_id", "semp_id", "inv_id", "val"})
        QVERIFY(fx.text(QStringLiteral("new_pay_frm/") + QLatin1String(box)).isEmpty());
    QVERIFY(!fx.widget<QPushButton>("new_pay_frm/del_btn")->isEnabled());
    TAVU_CHECK_BOXES(fx);
}

void TestIssues::staging_data()
{
    QTest::addColumn<qint64>("before"); // quantity on hand
    QTest::addColumn<qint64>("low");    // low limit
    QTest::addColumn<QString>("invid");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("info");  // information box, or
    QTest::addColumn<QString>("error"); // error box, or neither: the line is staged
    QTest::addColumn<qint64>("after");
    const QString none;
    QTest::newRow("10/5 issue 8") << 10LL << 5LL << pen << "8" << none << none << 2LL;
    QTest::newRow("10/5 issue 20, more than on hand")
        << 10LL << 5LL << pen << "20" << tooFew << none << 10LL;
    QTest::newRow("10/5 issue 10, all on hand")
        << 10LL << 5LL << pen << "10" << none << none << 0LL;
    QTest::newRow("3/5 issue 1, below the low limit")
        << 3LL << 5LL << pen << "1" << tooFew << none << 3LL;
    QTest::newRow("5/5 issue 1, at the low limit")
        << 5LL << 5LL << pen << "1" << none << none << 4LL;
    QTest::newRow("0/0 issue 1") << 0LL << 0LL << pen << "1" << tooFew << none << 0LL;
    QTest::newRow("10/5 issue -3 raises the stock")
        << 10LL << 5LL << pen << "-3" << none << none << 13LL;
    QTest::newRow("10/5 issue 0") << 10LL << 5LL << pen << "0" << none << none << 10LL;
    QTest::newRow("no item id") << 10LL << 5LL << ""
                                << "3" << fillAll << none << 10LL;
    QTest::newRow("no quantity") << 10LL << 5LL << pen << "" << fillAll << none << 10LL;
    QTest::newRow("unknown item") << 10LL << 5LL << "999999999999"
                                  << "3" << noItem << none << 10LL;
    QTest::newRow("quantity 12a") << 10LL << 5LL << pen << "12a" << none
                                  << data::invalidNumberText("12a") << 10LL;
    QTest::newRow("quantity with a fraction")
        << 10LL << 5LL << pen << "1.5" << none << data::invalidNumberText("1.5") << 10LL;
    // a quantity on hand minus this is beyond any whole number the file holds
    QTest::newRow("quantity beyond every stock")
        << 10LL << 5LL << pen << "-9223372036854775807" << none
        << data::invalidNumberText("-9223372036854775807") << 10LL;
}

// An accepted line is staged with the item's name as stored (quotes and all) and lowers the
// quantity on hand at once; a refused one writes nothing and keeps the inputs.
void TestIssues::staging()
{
    QFETCH(qint64, before);
    QFETCH(qint64, low);
    QFETCH(QString, invid);
    QFETCH(QString, qty);
    QFETCH(QString, info);
    QFETCH(QString, error);
    QFETCH(qint64, after);
    Fixture fx([&](Fixture& fx) { addItem(fx, pen, penName, before, low); });
    openNew(fx);
    stage(fx, invid, qty);
    if (!info.isEmpty())
        QCOMPARE(fx.msg.takeInfo(), info);
    if (!error.isEmpty())
        QCOMPARE(fx.msg.takeError(), error);
    QCOMPARE(onHand(fx, pen), after);
    const bool staged = info.isEmpty() && error.isEmpty();
    QCOMPARE(fx.count("invpayment2"), staged ? 1 : 0);
    if (staged) {
        QCOMPARE(fx.count("invpayment2",
                          "invpayid = 'tmp' and invid = ? and invname = ? "
                          "and payqty = ?",
                          {pen, penName, qty.toLongLong()}),
                 1);
        QCOMPARE(fx.column(lines, nameColumn), QStringList{penName});
        QCOMPARE(fx.column(lines, qtyColumn), QStringList{qty});
        QCOMPARE(fx.current(lines, "เลขที่วัสดุ"), pen);
    } else {
        QCOMPARE(fx.rows(lines), 0);
    }
    QCOMPARE(fx.text("new_pay_frm/inv_id"), invid);
    QCOMPARE(fx.text("new_pay_frm/val"), qty);
    QVERIFY(fx.window("new_pay_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

// With one item staged twice, removing a line removes that line only and gives back its own
// quantity; No leaves everything; a line no longer staged is neither removed nor given back.
void TestIssues::removingTakesOnlyTheChosenLine()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, pen, "3");
    stage(fx, pen, "2");
    stage(fx, paper, "4");
    QCOMPARE(onHand(fx, pen), qint64(5));
    QCOMPARE(onHand(fx, paper), qint64(6));

    QVERIFY(selectLine(fx, penName, 2));
    fx.msg.answerNo();
    fx.click("new_pay_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(fx.count("invpayment2", "invpayid = 'tmp'"), 3);
    QCOMPARE(onHand(fx, pen), qint64(5));

    QVERIFY(selectLine(fx, penName, 2));
    removeChosen(fx);
    QCOMPARE(fx.count("invpayment2", "invpayid = 'tmp' and invid = ?", {pen}), 1);
    QCOMPARE(fx.count("invpayment2", "invpayid = 'tmp' and invid = ? and payqty = 3", {pen}), 1);
    QCOMPARE(onHand(fx, pen), qint64(7));
    QCOMPARE(onHand(fx, paper), qint64(6));
    QCOMPARE(fx.rows(lines), 2);

    // the pen line is moved to an issue by another program while the window lists it
    fx.exec("update invpayment2 set invpayid = 'P7' where invid = ?", {pen});
    QVERIFY(selectLine(fx, penName, 3));
    removeChosen(fx);
    QCOMPARE(fx.count("invpayment2", "invpayid = 'P7' and payqty = 3"), 1);
    QCOMPARE(onHand(fx, pen), qint64(7));
    QCOMPARE(fx.column(lines, nameColumn), QStringList{paperName});

    removeChosen(fx);
    QCOMPARE(fx.count("invpayment2", "invpayid = 'tmp'"), 0);
    QCOMPARE(onHand(fx, paper), qint64(10));
    QCOMPARE(fx.rows(lines), 0);
    QVERIFY(!fx.widget<QPushButton>("new_pay_frm/del_btn")->isEnabled());
    TAVU_CHECK_BOXES(fx);
}

// Lines staged in an earlier opening (or left by an earlier run) are listed at the next
// opening and saved with the next issue; the header boxes keep what was typed.
void TestIssues::leftoverLinesListedAndSaved()
{
    Fixture fx(seed);
    fx.exec("insert into invpayment2(invpayid,invid,invname,payqty) values('TMP',?,?,2)",
            {paper, paperName});
    openNew(fx);
    QCOMPARE(fx.column(lines, nameColumn), QStringList{paperName});
    stage(fx, pen, "3");
    const QString id = QStringLiteral("เบิก\"1\"");
    fillHeader(fx, id, "0002", requester, officer);
    fx.closeAll(); // closed by its frame's owner, not saved: the lines stay

    openNew(fx);
    QCOMPARE(fx.rows(lines), 2);
    QCOMPARE(fx.text("new_pay_frm/pay_id"), id);
    QCOMPARE(fx.text("new_pay_frm/semp_id"), officer);
    fx.click("new_pay_frm/save_btn");
    QVERIFY(!fx.window("new_pay_frm")->isVisible());
    QCOMPARE(fx.count("invpayment", "invpayid = ?", {id}), 1);
    QCOMPARE(fx.count("invpayment2", "invpayid = ?", {id}), 2);
    QCOMPARE(fx.count("invpayment2", "invpayid = 'tmp'"), 0);
    QCOMPARE(onHand(fx, pen), qint64(7));
    QCOMPARE(onHand(fx, paper), qint64(10)); // the leftover line moved no stock here
    TAVU_CHECK_BOXES(fx);
}

void TestIssues::saveRefusedInOrder_data()
{
    QTest::addColumn<QString>("payId");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("emp");  // requester
    QTest::addColumn<QString>("semp"); // issuing officer
    QTest::addColumn<QString>("message");
    QTest::newRow("no issue id") << ""
                                 << "0002" << requester << officer << fillAll;
    QTest::newRow("no requester") << "P2"
                                  << "0002"
                                  << "" << officer << fillAll;
    QTest::newRow("no department") << "P2"
                                   << "" << requester << officer << fillAll;
    QTest::newRow("no officer") << "P2"
                                << "0002" << requester << "" << fillAll;
    // the id is refused before the department and the staff are looked at
    QTest::newRow("id present") << "P1"
                                << "9999" << admin << requester << idPresent;
    QTest::newRow("id present other case") << "p1"
                                           << "0002" << requester << officer << idPresent;
    QTest::newRow("staging id") << "tmp"
                                << "0002" << requester << officer << idPresent;
    QTest::newRow("staging id capitals") << "TMP"
                                         << "9999" << admin << requester << idPresent;
    QTest::newRow("department missing") << "P2"
                                        << "9999" << admin << requester << noDepartment;
    QTest::newRow("requester a user of kind 1") << "P2"
                                                << "0002" << admin << officer << noStaff;
    QTest::newRow("requester a user of kind 2") << "P2"
                                                << "0002" << officer << admin << noStaff;
    QTest::newRow("requester unknown") << "P2"
                                       << "0002"
                                       << "9999" << officer << noStaff;
    QTest::newRow("officer a staff member of kind 0")
        << "P2"
        << "0002" << requester << requester << noStaff;
    QTest::newRow("officer unknown") << "P2"
                                     << "0002" << requester << "9999" << noStaff;
}

// Each refusal writes nothing, keeps the inputs and the staged lines, and leaves the window
// open.
void TestIssues::saveRefusedInOrder()
{
    QFETCH(QString, payId);
    QFETCH(QString, dept);
    QFETCH(QString, emp);
    QFETCH(QString, semp);
    QFETCH(QString, message);
    Fixture fx(seed);
    fx.exec("insert into invpayment(invpayid,invpaydate,deptid,emppayid,emprecid) "
            "values('P1','2026-01-05','0001',?,?)",
            {admin, requester});
    openNew(fx);
    stage(fx, pen, "3");
    fillHeader(fx, payId, dept, emp, semp);
    fx.click("new_pay_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(fx.count("invpayment"), 1);
    QCOMPARE(fx.count("invpayment2", "invpayid = 'tmp'"), 1);
    QCOMPARE(fx.count("invpayment2"), 1);
    QCOMPARE(onHand(fx, pen), qint64(7));
    QVERIFY(fx.window("new_pay_frm")->isVisible());
    QCOMPARE(fx.rows(lines), 1);
    QCOMPARE(fx.text("new_pay_frm/pay_id"), payId);
    QCOMPARE(fx.text("new_pay_frm/dept_id"), dept);
    QCOMPARE(fx.text("new_pay_frm/emp_id"), emp);
    QCOMPARE(fx.text("new_pay_frm/semp_id"), semp);
    TAVU_CHECK_BOXES(fx);
}

// A saved issue holds the header typed (the issuing officer in emppayid, the requester in
// emprecid) and its lines; the list shows it with its lines, department and both names; the
// catalogue shows the lowered stock; the next opening shows the inputs as they were left.
void TestIssues::savedIssueListedWithLinesAndNames()
{
    Fixture fx(seed);
    fx.exec("insert into invpayment(invpayid,invpaydate,deptid,emppayid,emprecid) "
            "values('P1','2026-01-05','0001',?,?)",
            {admin, requester});
    fx.exec("insert into invpayment2(invpayid,invid,invname,payqty) values('P1',?,?,1)",
            {paper, paperName});
    openNew(fx);
    stage(fx, pen, "3");
    stage(fx, paper, "2");
    fillHeader(fx, "P2", "0002", requester, officer);
    fx.type("new_pay_frm/pay_date", "11/12/2569");
    fx.click("new_pay_frm/save_btn");

    QVERIFY(!fx.window("new_pay_frm")->isVisible());
    QCOMPARE(fx.count("invpayment",
                      "invpayid = 'P2' and invpaydate = '2026-12-11' and "
                      "deptid = '0002' and emppayid = ? and emprecid = ?",
                      {officer, requester}),
             1);
    QCOMPARE(fx.count("invpayment2", "invpayid = 'P2'"), 2);
    QCOMPARE(fx.count("invpayment2", "invpayid = 'P1'"), 1);
    QCOMPARE(fx.count("invpayment2", "invpayid = 'tmp'"), 0);
    // saving the header leaves the quantities on hand as staging made them
    QCOMPARE(onHand(fx, pen), qint64(7));
    QCOMPARE(onHand(fx, paper), qint64(8));

    QCOMPARE(fx.rows("pay_list_frm/pay_list"), 2);
    QCOMPARE(fx.text("pay_list_frm/pay_id"), QString("P1"));
    QCOMPARE(fx.text("pay_list_frm/dept_name"), QString("งานพัสดุ"));
    QCOMPARE(fx.text("pay_list_frm/emp_name"), QString("สมศรี ขยันงาน"));
    QCOMPARE(fx.text("pay_list_frm/semp_name"), QString("ผู้ดูแลระบบ"));
    QCOMPARE(fx.rows("pay_list_frm/item_list"), 1);
    fx.click("pay_list_frm/pay_navi/next");
    QCOMPARE(fx.text("pay_list_frm/pay_id"), QString("P2"));
    QCOMPARE(fx.text("pay_list_frm/pay_date"), QString("11/12/2569"));
    QCOMPARE(fx.current("pay_list_frm/pay_list", "วันที่เบิก"), QString("11/12/2569"));
    QCOMPARE(fx.text("pay_list_frm/dept_name"), QString("งานธุรการ"));
    QCOMPARE(fx.text("pay_list_frm/emp_name"), QString("สมศรี ขยันงาน"));
    QCOMPARE(fx.text("pay_list_frm/semp_name"), QString("สมชาย รักษ์พัสดุ"));
    QStringList names = fx.column("pay_list_frm/item_list", "วัสดุ");
    names.sort();
    QStringList expected{paperName, penName};
    expected.sort();
    QCOMPARE(names, expected);
    QStringList qtys = fx.column("pay_list_frm/item_list", "จำนวนที่เบิก");
    qtys.sort();
    QCOMPARE(qtys, (QStringList{"2", "3"}));
    QVERIFY(fx.column("pay_list_frm/item_list", "เลขที่วัสดุ").contains(pen));
    for (const char* box : {"pay_id", "pay_date", "dept_name", "emp_name", "semp_name"})
        QVERIFY2(fx.widget<QLineEdit>(QStringLiteral("pay_list_frm/") + QLatin1String(box))
                     ->isReadOnly(),
                 box);

    // the next opening lists no line and shows the saved issue's inputs, whose id is present
    openNew(fx);
    QCOMPARE(fx.rows(lines), 0);
    QCOMPARE(fx.text("new_pay_frm/pay_id"), QString("P2"));
    QCOMPARE(fx.text("new_pay_frm/dept_id"), QString("0002"));
    QCOMPARE(fx.widget<QDateEdit>("new_pay_frm/pay_date")->date(), QDate(2026, 12, 11));
    fx.click("new_pay_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), idPresent);

    // the catalogue, opened as the finder, shows the lowered quantity at its next re-query
    fx.click("new_pay_frm/find_btn");
    fx.type("inv_info_frm/inv_key", "ปากกา");
    fx.click("inv_info_frm/find_inv");
    const QStringList ids = fx.column("inv_info_frm/inv_list", "เลขที่วัสดุ");
    QVERIFY(ids.contains(pen));
    QCOMPARE(fx.column("inv_info_frm/inv_list", "จำนวนคงเหลือ").value(ids.indexOf(pen)),
             QString("7"));
    fx.window("inv_info_frm")->hide();

    // an issue without lines is saved too
    fx.type("new_pay_frm/pay_id", "P3");
    fx.click("new_pay_frm/save_btn");
    QCOMPARE(fx.count("invpayment", "invpayid = 'P3'"), 1);
    QCOMPARE(fx.count("invpayment2", "invpayid = 'P3'"), 0);
    QCOMPARE(fx.rows("pay_list_frm/pay_list"), 3);
    TAVU_CHECK_BOXES(fx);
}

// The catalogue, opened over the issue as its material finder, shows the stock on hand
// each staged or removed line leaves, on the item it showed.
void TestIssues::catalogueShowsStockAsLinesAreStaged()
{
    Fixture fx(seed);
    openNew(fx);
    fx.click("new_pay_frm/find_btn");
    fx.type("inv_info_frm/inv_key", "า"); // both items, paper first
    fx.click("inv_info_frm/find_inv");
    const QString items = QStringLiteral("inv_info_frm/inv_list");
    QCOMPARE(fx.column(items, nameColumn), QStringList({paperName, penName}));
    QVERIFY(fx.choose(items, nameColumn, penName));
    QCOMPARE(fx.text("inv_info_frm/inv_net"), QString("10"));

    stage(fx, pen, "3");
    QCOMPARE(onHand(fx, pen), 7);
    QCOMPARE(fx.current(items, nameColumn), penName);
    QCOMPARE(fx.text("inv_info_frm/inv_net"), QString("7"));

    QVERIFY(selectLine(fx, penName, 3));
    removeChosen(fx);
    QCOMPARE(fx.current(items, nameColumn), penName);
    QCOMPARE(fx.text("inv_info_frm/inv_net"), QString("10"));
    TAVU_CHECK_BOXES(fx);
}

void TestIssues::cancel_data()
{
    QTest::addColumn<bool>("closeBox"); // the frame's close box instead of "ยกเลิก"
    QTest::newRow("cancel button") << false;
    QTest::newRow("close box") << true;
}

// Cancel asks nothing; it is refused while lines are staged and closes the window once none
// are.
void TestIssues::cancel()
{
    QFETCH(bool, closeBox);
    Fixture fx(seed);
    openNew(fx);
    QWidget* w = fx.window("new_pay_frm");
    auto cancelIt = [&] {
        if (closeBox)
            w->close(); // the frame's close box
        else
            fx.click("new_pay_frm/can_btn");
    };
    stage(fx, pen, "3");
    fx.type("new_pay_frm/pay_id", "P5");

    cancelIt();
    QCOMPARE(fx.msg.takeInfo(), removeFirst);
    QVERIFY(w->isVisible());
    QCOMPARE(fx.text("new_pay_frm/pay_id"), QString("P5"));
    QCOMPARE(fx.count("invpayment2", "invpayid = 'tmp'"), 1);
    QCOMPARE(onHand(fx, pen), qint64(7));

    removeChosen(fx);
    cancelIt();
    QVERIFY(!w->isVisible());
    QCOMPARE(onHand(fx, pen), qint64(10));
    QCOMPARE(fx.count("invpayment2"), 0);
    TAVU_CHECK_BOXES(fx);
}

void TestIssues::failingStatementLeavesAllAsItWas_data()
{
    QTest::addColumn<QString>("step"); // stage, remove, save
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("event");
    QTest::newRow("stage: the line's insert fails after the stock update") << "stage"
                                                                           << "invpayment2"
                                                                           << "insert";
    QTest::newRow("remove: the stock update fails after the delete") << "remove"
                                                                     << "inv"
                                                                     << "update";
    QTest::newRow("save: re-keying fails after the header") << "save"
                                                            << "invpayment2"
                                                            << "update";
}

// A statement of a handler fails after another ran: both are undone, the error shows, and
// the window shows the unchanged state and keeps its inputs.
void TestIssues::failingStatementLeavesAllAsItWas()
{
    QFETCH(QString, step);
    QFETCH(QString, table);
    QFETCH(QString, event);
    Fixture fx(seed);
    openNew(fx);
    stage(fx, pen, "3");
    stage(fx, paper, "2");
    fillHeader(fx, "P3", "0002", requester, officer);
    QVERIFY(selectLine(fx, paperName, 2));

    fx.failOn(table, event);
    if (step == "stage")
        stage(fx, pen, "4");
    else if (step == "remove")
        removeChosen(fx);
    else
        fx.click("new_pay_frm/save_btn");
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(onHand(fx, pen), qint64(7));
    QCOMPARE(onHand(fx, paper), qint64(8));
    QCOMPARE(fx.count("invpayment2", "invpayid = 'tmp'"), 2);
    QCOMPARE(fx.count("invpayment2"), 2);
    QCOMPARE(fx.count("invpayment"), 0);
    QVERIFY(fx.window("new_pay_frm")->isVisible());
    QCOMPARE(fx.rows(lines), 2);
    QCOMPARE(fx.text("new_pay_frm/pay_id"), QString("P3"));
    QCOMPARE(fx.rows("pay_list_frm/pay_list"), 0);
    TAVU_CHECK_BOXES(fx);
}

QTEST_MAIN(TestIssues)
#include "test_issues.moc"
