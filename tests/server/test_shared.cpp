// Two programs on the same server registers at once: each officer's staged lines are their
// own, the last units of a material are issued once, an item is lent once, two adds get
// two ids, and a group, type, division or department name is added once. A third connection, on a
// thread of its own, stands for the other program in the middle of its write, holding the rows it
// changed until it commits.

#include "data/database.h"
#include "data/numbering.h"
#include "data/query.h"
#include "fixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <chrono>
#include <future>
#include <thread>

using testing::Fixture;

namespace {

const QString pen = QStringLiteral("000101000001");
const QString paper = QStringLiteral("000101000002");
const QString tooFew = QStringLiteral("ไม่สามารถทำรายการเบิกได้ จำนวนวัสดุมีน้อยเกินไป");
const QString notLendable = QStringLiteral("ครุภัณฑ์นี้ไม่อยู่ในสถานะที่สามารถให้ยืมได้ กรุณาตรวจสอบ");

// Two materials, a requester, a supplies officer who logs in as clerk, and a free item.
void seed(Fixture& fx)
{
    fx.exec("insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
            "invgroupid,invtypeid) values(?,'ปากกา','ด้าม',10,10,100,0,'0001','01'),"
            "(?,'กระดาษ A4','รีม',100,10,100,0,'0001','01')",
            {pen, paper});
    fx.exec("insert into employee(empid,empname,empphone,empposition,deptgroupid,deptid,u_type_id) "
            "values('010002','สมศรี ขยันงาน','','เจ้าหน้าที่ธุรการ','01','0001',0),"
            "('010003','สมชาย รักษ์พัสดุ','','เจ้าหน้าที่พัสดุ','01','0001',2)");
    fx.exec(
        "insert into user_login(empid,userid,u_pass,u_type_id) values('010003','clerk','pw',2)");
    fx.exec("insert into durable(serialno,durname,unitprice,durgroupid,durtypeid) "
            "values('SN1','เครื่องคอมพิวเตอร์',25000,'0001','0001')");
    fx.exec("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) "
            "values('PC-1','SN1',1,'0001','0001')");
}

// The clerk's program beside the admin's.
std::unique_ptr<Fixture> clerkBeside(const Fixture& admin)
{
    auto clerk = std::make_unique<Fixture>(Fixture::Start::AtLogin, admin);
    clerk->login("clerk", "pw");
    return clerk;
}

void openNewIssue(Fixture& fx)
{
    fx.closeAll();
    fx.click("main_frm/pay_inv_btn");
    fx.click("pay_list_frm/Button1");
}

void stageIssue(Fixture& fx, const QString& invid, const QString& qty)
{
    fx.type("new_pay_frm/inv_id", invid);
    fx.type("new_pay_frm/val", qty);
    fx.click("new_pay_frm/add_btn");
}

void saveIssue(Fixture& fx, const QString& id)
{
    fx.type("new_pay_frm/pay_id", id);
    fx.type("new_pay_frm/dept_id", "0001");
    fx.type("new_pay_frm/emp_id", "010002");
    fx.type("new_pay_frm/semp_id", "010003");
    fx.click("new_pay_frm/save_btn");
}

// Another program's write: opens its own connection on a thread, runs the statements in
// one transaction, tells the test that it holds their rows, waits, and commits.
class OtherProgram {
public:
    OtherProgram(const QString& address, QStringList statements)
    {
        std::promise<void> started;
        m_started = started.get_future();
        m_thread = std::thread([address, statements, p = std::move(started)]() mutable {
            data::Database db(QStringLiteral("other-program"));
            if (!db.openServer(address, QString()))
                qFatal("other program: %s", qPrintable(db.error()));
            QSqlQuery q(db.connection());
            q.exec(QStringLiteral("begin"));
            for (const QString& s : statements) {
                if (!q.exec(s))
                    qFatal("other program: %s", qPrintable(q.lastError().text()));
            }
            p.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            if (!q.exec(QStringLiteral("commit")))
                qFatal("other program: %s", qPrintable(q.lastError().text()));
        });
        m_started.wait();
    }
    ~OtherProgram()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::future<void> m_started;
    std::thread m_thread;
};

} // namespace

class TestShared : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!Fixture::serverRun())
            QSKIP("two programs share registers only on a server");
    }
    void stagedLinesBelongToWhoStagedThem();
    void otherLinesNeitherShownNorCancelled();
    void lastUnitsIssuedOnce();
    void itemLentOnce();
    void twoAddsGetTwoIds();
    void documentIdSavedOnce();
    void lastJobPricedFreesTheItem();
    void nameAddedOnce_data();
    void nameAddedOnce();
};

// The admin and the clerk each write an issue at once: neither sees, removes nor saves the
// other's staged line, and each saved issue holds its own lines only.
void TestShared::stagedLinesBelongToWhoStagedThem()
{
    Fixture admin(seed);
    auto clerk = clerkBeside(admin);
    openNewIssue(admin);
    stageIssue(admin, pen, "2");
    openNewIssue(*clerk);
    QCOMPARE(clerk->rows("new_pay_frm/tem_list"), 0);
    stageIssue(*clerk, paper, "3");
    QCOMPARE(clerk->rows("new_pay_frm/tem_list"), 1);
    QCOMPARE(admin.rows("new_pay_frm/tem_list"), 1);

    saveIssue(*clerk, "P-CLERK");
    QCOMPARE(
        admin.scalar("select string_agg(invid, ',') from invpayment2 where invpayid = 'P-CLERK'")
            .toString(),
        paper);
    QCOMPARE(admin.count("invpayment2", "invpayid = 'tmp' and invid = ?", {pen}), 1);

    admin.closeAll();
    openNewIssue(admin);
    QCOMPARE(admin.rows("new_pay_frm/tem_list"), 1);
    saveIssue(admin, "P-ADMIN");
    QCOMPARE(
        admin.scalar("select string_agg(invid, ',') from invpayment2 where invpayid = 'P-ADMIN'")
            .toString(),
        pen);
    QCOMPARE(admin.count("invpayment2", "invpayid = 'tmp'"), 0);
    QCOMPARE(admin.scalar("select netqty from inv where invid = ?", {pen}).toInt(), 8);
    QCOMPARE(admin.scalar("select netqty from inv where invid = ?", {paper}).toInt(), 7);
    TAVU_CHECK_BOXES(admin);
    TAVU_CHECK_BOXES(*clerk);
}

// The admin has a material receipt line and a loan line staged; the clerk's receipt and
// loan windows list neither, and the clerk's cancels (which walk every line staged in the
// table) take back neither the admin's stock nor the admin's lent item.
void TestShared::otherLinesNeitherShownNorCancelled()
{
    Fixture admin(seed);
    auto clerk = clerkBeside(admin);
    for (Fixture* fx : {&admin, clerk.get()}) {
        fx->closeAll();
        fx->click("main_frm/rec_inv_btn");
        fx->click("rec_list_frm/new_order");
    }
    admin.type("new_rec_frm/inv_id", pen);
    admin.type("new_rec_frm/val", "5");
    admin.click("new_rec_frm/add_item");
    QCOMPARE(admin.rows("new_rec_frm/item_list"), 1);
    clerk->closeAll();
    clerk->click("main_frm/rec_inv_btn");
    clerk->click("rec_list_frm/new_order");
    QCOMPARE(clerk->rows("new_rec_frm/item_list"), 0);
    clerk->msg.answerYes();
    clerk->click("new_rec_frm/con_btn"); // nothing of the clerk's is staged: it closes
    QCOMPARE(clerk->msg.takeConfirm(), QString("ต้องการยกเลิก รายการวัสดุนี้ ออกจากใบรายการ"));
    QVERIFY(!clerk->window("new_rec_frm")->isVisible());
    QCOMPARE(admin.count("invreceive2", "receiveid = 'tmp' and invid = ?", {pen}), 1);
    QCOMPARE(admin.scalar("select netqty from inv where invid = ?", {pen}).toInt(), 15);

    for (Fixture* fx : {&admin, clerk.get()}) {
        fx->closeAll();
        fx->click("main_frm/bor_dur_btn");
        fx->click("bor_list_frm/add_bor_btn");
    }
    admin.type("new_bor_frm/dur_id", "PC-1");
    admin.click("new_bor_frm/add_btn");
    QCOMPARE(admin.rows("new_bor_frm/item_list"), 1);
    clerk->closeAll();
    clerk->click("main_frm/bor_dur_btn");
    clerk->click("bor_list_frm/add_bor_btn");
    QCOMPARE(clerk->rows("new_bor_frm/item_list"), 0);
    clerk->click("new_bor_frm/can_btn");
    QCOMPARE(admin.count("durableborrow2", "durbowid = 'tmp' and durid = 'PC-1'"), 1);
    QCOMPARE(admin.scalar("select status_id from durable2 where durid = 'PC-1'").toInt(), 2);
    TAVU_CHECK_BOXES(admin);
    TAVU_CHECK_BOXES(*clerk);
}

// While another program issues nine of the ten reams and has not yet committed, the
// clerk's issue of five waits for it, reads the one left and is refused; the stock keeps
// the other program's count, not a count written over it.
void TestShared::lastUnitsIssuedOnce()
{
    Fixture admin(seed);
    auto clerk = clerkBeside(admin);
    openNewIssue(*clerk);
    {
        OtherProgram other(admin.serverAddress(),
                           {"select netqty from inv where invid = '" + paper + "' for update",
                            "update inv set netqty = netqty - 9 where invid = '" + paper + "'",
                            "insert into invpayment2(invpayid,invid,invname,payqty) "
                            "values('OTHER','" +
                                paper + "','กระดาษ A4',9)"});
        stageIssue(*clerk, paper, "5");
    }
    QCOMPARE(clerk->msg.takeInfo(), tooFew);
    QCOMPARE(admin.scalar("select netqty from inv where invid = ?", {paper}).toInt(), 1);
    QCOMPARE(admin.count("invpayment2", "invpayid = 'tmp'"), 0);
    // the one left can still be issued
    stageIssue(*clerk, paper, "1");
    QCOMPARE(admin.scalar("select netqty from inv where invid = ?", {paper}).toInt(), 0);
    TAVU_CHECK_BOXES(*clerk);
}

// While another program lends the item and has not yet committed, the clerk's loan of the
// same item waits for it and is refused; the item stays lent once, with no line staged.
void TestShared::itemLentOnce()
{
    Fixture admin(seed);
    auto clerk = clerkBeside(admin);
    clerk->closeAll();
    clerk->click("main_frm/bor_dur_btn");
    clerk->click("bor_list_frm/add_bor_btn");
    {
        OtherProgram other(admin.serverAddress(),
                           {"update durable2 set status_id = 2 where durid = 'PC-1'",
                            "insert into durableborrow2(durbowid,durid,bor_status_id) "
                            "values('L-OTHER','PC-1',1)"});
        clerk->type("new_bor_frm/dur_id", "PC-1");
        clerk->click("new_bor_frm/add_btn");
    }
    QCOMPARE(clerk->msg.takeInfo(), notLendable);
    QCOMPARE(clerk->rows("new_bor_frm/item_list"), 0);
    QCOMPARE(admin.count("durableborrow2", "durid = 'PC-1'"), 1);
    QCOMPARE(admin.scalar("select status_id from durable2 where durid = 'PC-1'").toInt(), 2);
    TAVU_CHECK_BOXES(*clerk);
}

// Two programs add a company at once, the first not yet committed: the ids differ, and
// the first, rolled back, leaves no id for a later add to take again.
void TestShared::twoAddsGetTwoIds()
{
    Fixture admin(seed);
    auto clerk = clerkBeside(admin);
    QString first;
    {
        data::Transaction t(admin.app().db());
        data::Query q(admin.app().db());
        q.set("insert into company(compname) values('บริษัท หนึ่ง')").exec();
        first = data::assignId(q, data::numbered::company);
        data::Transaction t2(clerk->app().db());
        data::Query q2(clerk->app().db());
        q2.set("insert into company(compname) values('บริษัท สอง')").exec();
        const QString second = data::assignId(q2, data::numbered::company);
        t2.commit();
        QVERIFY(first != second);
        t.commit();
    }
    QCOMPARE(admin.count("company"), 2);
    QCOMPARE(admin.scalar("select count(distinct compid) from company").toInt(), 2);
}

// While another program saves an issue under an id and has not yet committed, the clerk's
// save of an issue under the same id waits for it, finds the id taken and is refused; the
// clerk's line stays staged, not moved into the other program's issue.
void TestShared::documentIdSavedOnce()
{
    Fixture admin(seed);
    auto clerk = clerkBeside(admin);
    openNewIssue(*clerk);
    stageIssue(*clerk, pen, "1");
    {
        OtherProgram other(admin.serverAddress(),
                           {"select pg_advisory_xact_lock(hashtext('invpayment'))",
                            "insert into invpayment(invpayid,invpaydate,deptid,emprecid,emppayid) "
                            "values('P-SAME','2026-12-13','0001','010002','010003')"});
        saveIssue(*clerk, "P-SAME");
    }
    QCOMPARE(clerk->msg.takeInfo(), QString("พบเลขที่บเบิกวัสดุที่ระบุในฐานข้อมูลไม่สามารถทำรายการได้"));
    QCOMPARE(admin.count("invpayment", "invpayid = 'P-SAME'"), 1);
    QCOMPARE(admin.count("invpayment2", "invpayid = 'P-SAME'"), 0);
    QCOMPARE(admin.count("invpayment2", "invpayid = 'tmp'"), 1);
    TAVU_CHECK_BOXES(*clerk);
}

// An item sent for repair with two jobs: while another program prices the first and has
// not yet committed, the admin prices the second. The admin's entry waits for it, sees both
// jobs priced and frees the item; without waiting, each would find the other's job
// unpriced and the item would stay sent for repair with every job priced.
void TestShared::lastJobPricedFreesTheItem()
{
    // The dispatch list reads its dispatches when it is made, so they are there before.
    Fixture admin([](Fixture& f) {
        seed(f);
        f.exec("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) "
               "values('PC-R','SN1',4,'0001','0001')");
        f.exec("insert into company(compid,compname) values('0001','บริษัท ซ่อมดี จำกัด')");
        f.exec("insert into durablerepair(durrepairid,durrepairdate,departid,compid) "
               "values('D1','2026-12-01','0001','0001')");
        f.exec("insert into durablerepair2(durrepairid,durid,price) values('D1','PC-R',0)");
        f.exec("insert into durablerepair3(durrepairid,durid,repairdescription,price) values"
               "('D1','PC-R','เปลี่ยนจอ',0),('D1','PC-R','เปลี่ยนพัดลม',0)");
    });
    admin.closeAll();
    admin.click("main_frm/rep_menu");
    QVERIFY(admin.choose("dur_rep_frm/rep_list", "เลขที่ใบส่งซ่อม", "D1"));
    admin.click("dur_rep_frm/rec_rep_btn");
    QVERIFY(admin.choose("rec_rep_frm/rep_list1", "เลขที่ครุภัณฑ์", "PC-R"));
    QVERIFY(admin.choose("rec_rep_frm/list", "รายการซ่อม", "เปลี่ยนพัดลม"));
    {
        OtherProgram other(admin.serverAddress(),
                           {"select durid from durable2 where durid = 'PC-R' for update",
                            "update durablerepair3 set price = 500 "
                            "where durid = 'PC-R' and repairdescription = 'เปลี่ยนจอ'"});
        admin.type("rec_rep_frm/price", "250");
        admin.click("rec_rep_frm/sav_btn");
    }
    QCOMPARE(admin.count("durablerepair3", "durid = 'PC-R' and price > 0"), 2);
    QCOMPARE(admin.scalar("select status_id from durable2 where durid = 'PC-R'").toInt(), 1);
    TAVU_CHECK_BOXES(admin);
}

void TestShared::nameAddedOnce_data()
{
    QTest::addColumn<QString>("parent"); // a row the window adds under; "" for none
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("pick"); // a box and the name picked in it first, if any
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("nameColumn");
    QTest::addColumn<QString>("otherInsert"); // the other program's add of the same name
    QTest::addColumn<QString>("present");
    const QString materialGroup = "insert into invgroup(invgroupid,invgroupname) "
                                  "values('0001','วัสดุสำนักงาน')";
    const QString durableGroup = "insert into durablegroup(durgroupid,durgroupname) "
                                 "values('0001','คอมพิวเตอร์')";
    QTest::newRow("material group")
        << ""
        << "main_frm/inv_info" << QStringList() << "inv_info_frm/add_invgr"
        << "invgroup"
        << "invgroupname"
        << "insert into invgroup(invgroupid,invgroupname) values('0009','ชื่อเดียวกัน')"
        << "พบชื่อกลุ่มวัสดุที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้";
    QTest::newRow("material type")
        << materialGroup << "main_frm/inv_info" << QStringList() << "inv_info_frm/add_invtype"
        << "invtype"
        << "invtypename"
        << "insert into invtype(invtypeid,invtypename,invgroupid) "
           "values('09','ชื่อเดียวกัน','0001')"
        << "พบชื่อประเภทวัสดุที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้";
    QTest::newRow("durable group")
        << ""
        << "main_frm/dur_info" << QStringList() << "dur_info_frm/add_durgr"
        << "durablegroup"
        << "durgroupname"
        << "insert into durablegroup(durgroupid,durgroupname) values('0009','ชื่อเดียวกัน')"
        << "พบชื่อกลุ่มข้อมูลที่ระบบ ไม่สามารถทำรายการได้";
    QTest::newRow("durable type") << durableGroup << "main_frm/dur_info" << QStringList()
                                  << "dur_info_frm/add_durtype"
                                  << "durabletype"
                                  << "durtypename"
                                  << "insert into durabletype(durtypeid,durtypename,durgroupid) "
                                     "values('0009','ชื่อเดียวกัน','0001')"
                                  << "พบชื่อประเภทครุภัณฑ์นี้ในฐานข้อมูล ไม่สามารถทำรายการได้";
    QTest::newRow("division")
        << ""
        << "main_frm/emp_info" << QStringList() << "emp_info_frm/add_deptgr"
        << "departgroup"
        << "deptgroupname"
        << "insert into departgroup(deptgroupid,deptgroupname) values('09','ชื่อเดียวกัน')"
        << "พบชื่อกองที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้";
    // under the first-use division
    QTest::newRow("department")
        << ""
        << "main_frm/emp_info" << QStringList{"emp_info_frm/deptgr_cbx", "สำนักงานเลขานุการ"}
        << "emp_info_frm/add_dept"
        << "department"
        << "deptname"
        << "insert into department(deptid,deptname,deptgroupid) values('0009','ชื่อเดียวกัน','01')"
        << "พบชื่อหน่วยงานที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้";
}

// While another program adds a group, type, division or department and has not yet
// committed, the window's add of the same name passes the look before its transaction,
// then waits for the other program, finds the name and is refused: one row has it.
void TestShared::nameAddedOnce()
{
    QFETCH(QString, parent);
    QFETCH(QString, menu);
    QFETCH(QStringList, pick);
    QFETCH(QString, button);
    QFETCH(QString, table);
    QFETCH(QString, nameColumn);
    QFETCH(QString, otherInsert);
    QFETCH(QString, present);
    Fixture admin([&](Fixture& fx) {
        seed(fx);
        if (!parent.isEmpty())
            fx.exec(parent);
    });
    admin.click(menu);
    if (!pick.isEmpty())
        admin.pick(pick[0], pick[1]);
    const int before = admin.count(table);
    admin.msg.answerInput("ชื่อเดียวกัน");
    {
        OtherProgram other(
            admin.serverAddress(),
            {"select pg_advisory_xact_lock(hashtext('" + table + "'))", otherInsert});
        admin.click(button);
    }
    const QString asked = admin.msg.takeInput();
    QVERIFY2(!asked.startsWith('<'), qPrintable(asked));
    QCOMPARE(admin.msg.takeInfo(), present);
    QCOMPARE(admin.count(table), before + 1);
    QCOMPARE(admin.count(table, nameColumn + " = ?", {QString("ชื่อเดียวกัน")}), 1);
    TAVU_CHECK_BOXES(admin);
}

QTEST_MAIN(TestShared)
#include "test_shared.moc"
