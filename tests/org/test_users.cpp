#include "app/startup.h"
#include "data/passwords.h"
#include "fixture.h"
#include "tables.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using testing::Fixture;

namespace {

const QString list = QStringLiteral("user_info_frm/emp_list");
const QString idColumn = QStringLiteral("รหัสเจ้าหน้าที่");
const QString nameColumn = QStringLiteral("เจ้าหน้าที่");
const QString addIncomplete = QStringLiteral("ข้อมูลไม่ครบถ้วนกรุณาตรวจสอบ");
const QString editIncomplete = QStringLiteral("ข้อมูลไม่ครบถ้วน กรุณาตรวจสอบ");
const QString nameTaken = QStringLiteral("รายชื่อเจ้าหน้าที่คนนี้มีอยู่ในฐานข้อมูล ไม่สามารถทำรายการได้");
const QString userTaken = QStringLiteral("พบ Username ที่ระบุฬนฐานข้อมูล ไม่สามารถทำรายการได้");

// Besides the first-use division 01 (with งานพัสดุ 0001) and its administrator 010001 (login
// admin, kind 1): กองคลัง 02 with two departments, กองช่าง 03 with none, a member without
// a login and a supplies officer. In Thai order กองคลัง comes first, and its งานการเงิน
// before งานบัญชี.
void seed(Fixture& fx)
{
    fx.exec("insert into departgroup(deptgroupid,deptgroupname) values"
            "('02','กองคลัง'),('03','กองช่าง')");
    fx.exec("insert into department(deptid,deptname,deptgroupid) values"
            "('0002','งานบัญชี','02'),('0003','งานการเงิน','02')");
    fx.exec("insert into employee(empid,empname,empphone,empposition,deptgroupid,deptid,"
            "u_type_id) values"
            "('020002','สมชาย ใจดี','021111111','นักวิชาการเงิน','02','0002',0),"
            "('020003','สมหญิง รักงาน','','เจ้าพนักงานพัสดุ','02','0003',2)");
    fx.exec("insert into user_login(empid,userid,u_pass,u_type_id) values"
            "('020003','somying','secret',2)");
}

void openUsers(Fixture& fx) { fx.click("main_frm/user_info_menu"); }

void openAdd(Fixture& fx)
{
    openUsers(fx);
    fx.click("user_info_frm/add_emp");
}

void openEdit(Fixture& fx, const QString& name)
{
    openUsers(fx);
    QVERIFY(fx.choose(list, nameColumn, name));
    fx.click("user_info_frm/edit_emp");
}

void fill(Fixture& fx, const QString& window, const QString& name, const QString& phone,
          const QString& position)
{
    fx.type(window + "/emp_name", name);
    fx.type(window + "/phone", phone);
    fx.type(window + "/emp_post", position);
}

// Every row of the staff and login tables, to show that a refused or failed handler
// left them as they were.
QString staffRows(Fixture& fx)
{
    QStringList rows;
    for (const char* table : {"employee", "user_login"})
        rows << dump(fx, table) << "--";
    return rows.join('\n');
}

QString kindOf(Fixture& fx, const QString& empid)
{
    return fx.scalar("select u_type_id from employee where empid = ?", {empid}).toString();
}

} // namespace

class TestUsers : public QObject {
    Q_OBJECT
private slots:
    void listShowsLoginAndKindNeverThePassword();
    void search();
    void panelFiltersTheList();
    void addWithKind_data();
    void addWithKind();
    void earlierKindIsNotSavedAgain();
    void loginNeedsUserNameAndPassword_data();
    void loginNeedsUserNameAndPassword();
    void addRefusals_data();
    void addRefusals();
    void failedLoginInsertLeavesNothing();
    void anotherDivisionEmptiesTheDepartment();
    void editLoadsAndSaves();
    void editKind_data();
    void editKind();
    void editRefusals_data();
    void editRefusals();
    void editKindNeedsALogin_data();
    void editKindNeedsALogin();
    void kindNameChangedUnderneath();
    void failedLastEditUpdateLeavesNothing();
    void deleteTakesTheLogin();
    void suppliesOfficerLogsInWithoutUserWindow();
    void memberDeletedByAnotherProgram_data();
    void memberDeletedByAnotherProgram();
    void addUnderParentDeletedByAnotherProgram_data();
    void addUnderParentDeletedByAnotherProgram();
};

void TestUsers::listShowsLoginAndKindNeverThePassword()
{
    Fixture fx(seed);
    QVERIFY(fx.action("main_frm/user_info_menu")->isVisible());
    openUsers(fx);
    QCOMPARE(fx.modal.shown, QStringList{"user_info_frm"});
    QCOMPARE(fx.window("user_info_frm")->windowTitle(), QString("ข้อมูลผู้ใช้ระบบ"));
    // every member of every kind, by name in Thai order
    QCOMPARE(fx.column(list, nameColumn), QStringList({"ผู้ดูแลระบบ", "สมชาย ใจดี", "สมหญิง รักงาน"}));
    QCOMPARE(fx.column(list, idColumn), QStringList({"010001", "020002", "020003"}));

    struct Shown {
        QString name, phone, post, user, pass, kind;
    };
    const QList<Shown> members{
        {"ผู้ดูแลระบบ", "", "เจ้าหน้าที่ระบบ", "admin", "********", "เจ้าหน้าที่ระบบ"},
        {"สมชาย ใจดี", "021111111", "นักวิชาการเงิน", "", "", "เจ้าหน้าที่ทั่วไป"},
        {"สมหญิง รักงาน", "", "เจ้าพนักงานพัสดุ", "somying", "********", "เจ้าหน้าที่พัสดุ"},
    };
    for (const Shown& m : members) {
        QVERIFY(fx.choose(list, nameColumn, m.name));
        QCOMPARE(fx.text("user_info_frm/emp_name"), m.name);
        QCOMPARE(fx.text("user_info_frm/emp_phone"), m.phone);
        QCOMPARE(fx.text("user_info_frm/emp_post"), m.post);
        QCOMPARE(fx.text("user_info_frm/user_id"), m.user);
        QCOMPARE(fx.text("user_info_frm/user_pass"), m.pass);
        QCOMPARE(fx.text("user_info_frm/user_type"), m.kind);
    }
    // the file holds only hashes, and the window shows none of them
    QVERIFY(data::passwordMatches(
        fx.scalar("select u_pass from user_login where userid = 'somying'").toString(), "secret"));

    // without a user_type row for kind 0 a member without a login shows no level
    fx.exec("delete from user_type where u_type_id = 0");
    fx.click("user_info_frm/emp_navi/refresh");
    QVERIFY(fx.choose(list, nameColumn, "สมชาย ใจดี"));
    QCOMPARE(fx.text("user_info_frm/user_type"), QString());

    for (const char* box :
         {"emp_name", "emp_phone", "emp_post", "user_id", "user_pass", "user_type"})
        QVERIFY2(fx.widget<QLineEdit>(QStringLiteral("user_info_frm/") + box)->isReadOnly(), box);
    QCOMPARE(fx.widget<QAbstractItemView>(list)->editTriggers(), QAbstractItemView::NoEditTriggers);
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::search()
{
    Fixture fx(seed);
    openUsers(fx);
    fx.type("user_info_frm/emp_key", "สม");
    fx.click("user_info_frm/find_emp");
    QCOMPARE(fx.column(list, nameColumn), QStringList({"สมชาย ใจดี", "สมหญิง รักงาน"}));
    QCOMPARE(fx.text("user_info_frm/user_id"), QString());
    fx.type("user_info_frm/emp_key", "รักงาน");
    fx.click("user_info_frm/find_emp");
    QCOMPARE(fx.column(list, idColumn), QStringList{"020003"});
    QCOMPARE(fx.text("user_info_frm/user_id"), QString("somying"));
    fx.type("user_info_frm/emp_key", "");
    fx.click("user_info_frm/find_emp");
    QCOMPARE(fx.rows(list), 3);
    TAVU_CHECK_BOXES(fx);
}

// The panel's choices filter this window's list; its deletes re-run the list as it was.
// Its state is this window's own: the staff window's panel is untouched.
void TestUsers::panelFiltersTheList()
{
    Fixture fx(seed);
    openUsers(fx);
    fx.pick("user_info_frm/deptgr_cbx", "กองคลัง");
    QCOMPARE(fx.column(list, idColumn), QStringList({"020002", "020003"}));
    QCOMPARE(fx.text("user_info_frm/emp_name"), QString("สมชาย ใจดี"));
    fx.pick("user_info_frm/dept_cbx", "งานการเงิน");
    QCOMPARE(fx.column(list, idColumn), QStringList{"020003"});
    QCOMPARE(fx.text("user_info_frm/user_id"), QString("somying"));

    fx.msg.answerYes();
    fx.click("user_info_frm/del_dept");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ งานการเงิน ออกจากฐานข้อมูล"));
    QCOMPARE(
        fx.scalar("select deptgroupid || deptid from employee where empid = '020003'").toString(),
        QString("99999999"));
    QCOMPARE(fx.rows(list), 0); // the same filter, and the member has left it
    QCOMPARE(fx.count("user_login", "empid = '020003'"), 1);

    fx.closeAll();
    fx.click("main_frm/emp_info");
    QCOMPARE(fx.text("emp_info_frm/deptgr_cbx"), QString());
    QCOMPARE(fx.items("emp_info_frm/dept_cbx"), QStringList());
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::addWithKind_data()
{
    QTest::addColumn<QString>("kind"); // picked in the kind box; "" for none
    QTest::addColumn<int>("stored");
    QTest::newRow("system officer") << "เจ้าหน้าที่ระบบ" << 1;
    QTest::newRow("supplies officer") << "เจ้าหน้าที่พัสดุ" << 2;
    QTest::newRow("no kind") << "" << 0;
}

// The window opens on the first division and its first department in Thai order; the
// new member gets the division id and the row's count as the staff id.
void TestUsers::addWithKind()
{
    QFETCH(QString, kind);
    QFETCH(int, stored);
    Fixture fx(seed);
    openAdd(fx);
    QCOMPARE(fx.window("add_emp_frm")->windowTitle(), QString("เพิ่มรายชื่อเจ้าหน้าที่"));
    QCOMPARE(fx.text("add_emp_frm/gr_cbx"), QString("กองคลัง"));
    QCOMPARE(fx.items("add_emp_frm/gr_cbx"), QStringList({"กองคลัง", "กองช่าง", "สำนักงานเลขานุการ"}));
    QCOMPARE(fx.text("add_emp_frm/dept_cbx"), QString("งานการเงิน"));
    QCOMPARE(fx.items("add_emp_frm/dept_cbx"), QStringList({"งานการเงิน", "งานบัญชี"}));
    QCOMPARE(fx.items("add_emp_frm/u_type"), QStringList({"เจ้าหน้าที่ระบบ", "เจ้าหน้าที่พัสดุ"}));
    QCOMPARE(fx.text("add_emp_frm/u_type"), QString());
    QVERIFY(!fx.widget<QLineEdit>("add_emp_frm/u_name")->isEnabled());
    QVERIFY(!fx.widget<QLineEdit>("add_emp_frm/u_pass")->isEnabled());

    fill(fx, "add_emp_frm", "  มานี มีนา ", "", "เจ้าหน้าที่ธุรการ"); // the phone may be empty
    if (!kind.isEmpty()) {
        fx.pick("add_emp_frm/u_type", kind);
        fx.type("add_emp_frm/u_name", "manee");
        fx.type("add_emp_frm/u_pass", "Pass\"1'");
    }
    fx.click("add_emp_frm/save_btn");

    QVERIFY(!fx.window("add_emp_frm")->isVisible());
    QCOMPARE(fx.scalar("select empid || '|' || deptgroupid || '|' || deptid || '|' || empphone "
                       "from employee where empname = 'มานี มีนา'")
                 .toString(),
             QString("020004|02|0003|"));
    QCOMPARE(kindOf(fx, "020004"), QString::number(stored));
    if (stored == 0) {
        QCOMPARE(fx.count("user_login", "empid = '020004'"), 0);
    } else {
        QCOMPARE(fx.count("user_login", "empid = '020004' and userid = 'manee' and u_type_id = ?",
                          {stored}),
                 1);
        const QString hash =
            fx.scalar("select u_pass from user_login where empid = '020004'").toString();
        QVERIFY(data::passwordMatches(hash, "Pass\"1'"));
    }
    // both lists show the new member: the staff register, hidden meanwhile, at its opening
    fx.click("main_frm/emp_info");
    QVERIFY(fx.column("emp_info_frm/emp_list", idColumn).contains("020004"));
    QVERIFY(fx.choose(list, idColumn, "020004"));
    QCOMPARE(fx.text("user_info_frm/user_id"), stored ? QString("manee") : QString());
    QCOMPARE(fx.text("user_info_frm/user_pass"), stored ? QString("********") : QString());
    TAVU_CHECK_BOXES(fx);
}

// Each opening resets the kind to none, as the box shows it: a save without a new choice
// adds a member of kind 0 without a login, whatever an earlier use chose.
void TestUsers::earlierKindIsNotSavedAgain()
{
    Fixture fx(seed);
    openAdd(fx);
    fill(fx, "add_emp_frm", "มานี มีนา", "", "เจ้าหน้าที่ธุรการ");
    fx.pick("add_emp_frm/u_type", "เจ้าหน้าที่ระบบ");
    fx.type("add_emp_frm/u_name", "manee");
    fx.type("add_emp_frm/u_pass", "pw");
    fx.click("add_emp_frm/save_btn");
    QCOMPARE(kindOf(fx, "020004"), QString("1"));

    fx.click("user_info_frm/add_emp");
    QCOMPARE(fx.text("add_emp_frm/u_type"), QString());
    QCOMPARE(fx.text("add_emp_frm/u_name"), QString());
    QVERIFY(!fx.widget<QLineEdit>("add_emp_frm/u_name")->isEnabled());
    QVERIFY(!fx.widget<QLineEdit>("add_emp_frm/u_pass")->isEnabled());
    fill(fx, "add_emp_frm", "ปิติ ชูใจ", "", "พนักงานขับรถ");
    fx.click("add_emp_frm/save_btn");
    QCOMPARE(kindOf(fx, "020005"), QString("0"));
    QCOMPARE(fx.count("user_login"), 3);

    // a kind box text that is no kind is kind 0 too: the user name is not looked at
    fx.click("user_info_frm/add_emp");
    fill(fx, "add_emp_frm", "ชูใจ ใฝ่ดี", "", "พนักงานขับรถ");
    fx.pick("add_emp_frm/u_type", "เจ้าหน้าที่พัสดุ");
    fx.type("add_emp_frm/u_name", "admin");
    fx.type("add_emp_frm/u_type", "เจ้าหน้าที่");
    fx.click("add_emp_frm/save_btn");
    QCOMPARE(kindOf(fx, "020006"), QString("0"));
    QCOMPARE(fx.count("user_login"), 3);
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::loginNeedsUserNameAndPassword_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    const QString system = "เจ้าหน้าที่ระบบ", supplies = "เจ้าหน้าที่พัสดุ";
    QTest::newRow("system officer, both empty") << system << ""
                                                << "";
    QTest::newRow("system officer, user name empty") << system << ""
                                                     << "pw";
    QTest::newRow("system officer, user name blank") << system << "   "
                                                     << "pw";
    QTest::newRow("system officer, password empty") << system << "manee"
                                                    << "";
    QTest::newRow("supplies officer, user name blank") << supplies << " "
                                                       << "pw";
    QTest::newRow("supplies officer, user name invisible")
        << supplies << (QString(QChar(0x200B)) + QChar(0xFEFF)) << "pw";
    QTest::newRow("supplies officer, password empty") << supplies << "manee"
                                                      << "";
    QTest::newRow("supplies officer, password blank") << supplies << "manee"
                                                      << "   ";
}

// A user of either kind logs in with a user name and a password: the add window refuses
// either left empty or blank, writes nothing and keeps what was typed. (An empty user
// name was once stored, and then counted as taken.)
void TestUsers::loginNeedsUserNameAndPassword()
{
    QFETCH(QString, kind);
    QFETCH(QString, user);
    QFETCH(QString, password);
    Fixture fx(seed);
    // an old login of an empty user name: what is missing is said, not that it is taken
    fx.exec("insert into user_login(empid,userid,u_pass,u_type_id) values('020002','','x',1)");
    const QString before = staffRows(fx);
    openAdd(fx);
    fill(fx, "add_emp_frm", "มานี มีนา", "", "ธุรการ");
    fx.pick("add_emp_frm/u_type", kind);
    fx.type("add_emp_frm/u_name", user);
    fx.type("add_emp_frm/u_pass", password);
    fx.click("add_emp_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), addIncomplete);
    QCOMPARE(staffRows(fx), before);
    QVERIFY(fx.window("add_emp_frm")->isVisible());
    QCOMPARE(fx.text("add_emp_frm/u_name"), user);

    // with both filled in the same member is added
    fx.type("add_emp_frm/u_name", "manee");
    fx.type("add_emp_frm/u_pass", "pw");
    fx.click("add_emp_frm/save_btn");
    QCOMPARE(fx.count("user_login", "userid = 'manee'"), 1);
    QVERIFY(!fx.window("add_emp_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::addRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("division"); // picked, when not empty
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("message");
    const QString officer = "เจ้าหน้าที่ระบบ";
    QTest::newRow("name empty") << ""
                                << "ธุรการ"
                                << "" << officer << "manee" << addIncomplete;
    QTest::newRow("name blanks") << "   "
                                 << "ธุรการ"
                                 << "" << officer << "manee" << addIncomplete;
    QTest::newRow("position empty") << "มานี มีนา"
                                    << " "
                                    << "" << officer << "manee" << addIncomplete;
    QTest::newRow("division without departments")
        << "มานี มีนา"
        << "ธุรการ"
        << "กองช่าง" << officer << "manee" << addIncomplete;
    // the staff name is tested first, though the user name is taken too
    QTest::newRow("staff name present") << "สมชาย ใจดี"
                                        << "ธุรการ"
                                        << "" << officer << "admin" << nameTaken;
    QTest::newRow("user name present") << "มานี มีนา"
                                       << "ธุรการ"
                                       << "" << officer << "somying" << userTaken;
    QTest::newRow("user name in other letter case") << "มานี มีนา"
                                                    << "ธุรการ"
                                                    << ""
                                                    << "เจ้าหน้าที่พัสดุ"
                                                    << "Admin" << userTaken;
}

void TestUsers::addRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, position);
    QFETCH(QString, division);
    QFETCH(QString, kind);
    QFETCH(QString, user);
    QFETCH(QString, message);
    Fixture fx(seed);
    const QString before = staffRows(fx);
    openAdd(fx);
    fill(fx, "add_emp_frm", name, "", position);
    if (!division.isEmpty())
        fx.pick("add_emp_frm/gr_cbx", division);
    fx.pick("add_emp_frm/u_type", kind);
    fx.type("add_emp_frm/u_name", user);
    fx.type("add_emp_frm/u_pass", "pw");
    fx.click("add_emp_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(staffRows(fx), before);
    // the window stays open with what was typed
    QVERIFY(fx.window("add_emp_frm")->isVisible());
    QCOMPARE(fx.text("add_emp_frm/u_name"), user);
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::failedLoginInsertLeavesNothing()
{
    Fixture fx(seed);
    const QString before = staffRows(fx);
    fx.failOn("user_login", "insert");
    openAdd(fx);
    fill(fx, "add_emp_frm", "มานี มีนา", "", "ธุรการ");
    fx.pick("add_emp_frm/u_type", "เจ้าหน้าที่พัสดุ");
    fx.type("add_emp_frm/u_name", "manee");
    fx.type("add_emp_frm/u_pass", "pw");
    fx.click("add_emp_frm/save_btn");
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(staffRows(fx), before);
    QVERIFY(fx.window("add_emp_frm")->isVisible());
    QCOMPARE(fx.rows(list), 3);
    TAVU_CHECK_BOXES(fx);
}

// In both windows another division empties the department and its id: the save is
// refused until a department of that division is chosen, which it then writes.
void TestUsers::anotherDivisionEmptiesTheDepartment()
{
    Fixture fx(seed);
    openAdd(fx);
    fill(fx, "add_emp_frm", "มานี มีนา", "", "ธุรการ");
    fx.pick("add_emp_frm/gr_cbx", "สำนักงานเลขานุการ");
    QCOMPARE(fx.text("add_emp_frm/dept_cbx"), QString());
    QCOMPARE(fx.items("add_emp_frm/dept_cbx"), QStringList{"งานพัสดุ"});
    fx.click("add_emp_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), addIncomplete);
    QCOMPARE(fx.count("employee"), 3);
    fx.pick("add_emp_frm/dept_cbx", "งานพัสดุ");
    fx.click("add_emp_frm/save_btn");
    QCOMPARE(fx.scalar("select empid || deptgroupid || deptid from employee "
                       "where empname = 'มานี มีนา'")
                 .toString(),
             QString("010004"
                     "01"
                     "0001"));

    // the edit window: back and forth between divisions ends with no department
    QVERIFY(fx.choose(list, idColumn, "020002"));
    fx.click("user_info_frm/edit_emp");
    QCOMPARE(fx.text("edit_emp_frm/gr_cbx"), QString("กองคลัง"));
    QCOMPARE(fx.text("edit_emp_frm/dept_cbx"), QString("งานบัญชี"));
    fx.pick("edit_emp_frm/gr_cbx", "สำนักงานเลขานุการ");
    fx.pick("edit_emp_frm/gr_cbx", "กองคลัง");
    QCOMPARE(fx.text("edit_emp_frm/dept_cbx"), QString());
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), editIncomplete);
    QCOMPARE(
        fx.scalar("select deptgroupid || deptid from employee where empid = '020002'").toString(),
        QString("020002"));
    // a typed division name that names none leaves no department either
    fx.type("edit_emp_frm/gr_cbx", "กอง");
    QCOMPARE(fx.items("edit_emp_frm/dept_cbx"), QStringList());
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), editIncomplete);

    // moving the member: the staff id keeps its division prefix
    fx.pick("edit_emp_frm/gr_cbx", "สำนักงานเลขานุการ");
    fx.pick("edit_emp_frm/dept_cbx", "งานพัสดุ");
    fx.click("edit_emp_frm/save_btn");
    QVERIFY(!fx.window("edit_emp_frm")->isVisible());
    QCOMPARE(
        fx.scalar("select deptgroupid || deptid from employee where empid = '020002'").toString(),
        QString("010001"));
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::editLoadsAndSaves()
{
    Fixture fx(seed);
    openEdit(fx, "สมหญิง รักงาน");
    QCOMPARE(fx.window("edit_emp_frm")->windowTitle(), QString("แก้ไขข้อมูลเจ้าหน้าที่"));
    QCOMPARE(fx.text("edit_emp_frm/can_btn"), QString("ยกลิก"));
    QCOMPARE(fx.text("edit_emp_frm/emp_name"), QString("สมหญิง รักงาน"));
    QCOMPARE(fx.text("edit_emp_frm/phone"), QString());
    QCOMPARE(fx.text("edit_emp_frm/emp_post"), QString("เจ้าพนักงานพัสดุ"));
    QCOMPARE(fx.text("edit_emp_frm/gr_cbx"), QString("กองคลัง"));
    QCOMPARE(fx.items("edit_emp_frm/dept_cbx"), QStringList({"งานการเงิน", "งานบัญชี"}));
    QCOMPARE(fx.text("edit_emp_frm/dept_cbx"), QString("งานการเงิน"));
    QCOMPARE(fx.text("edit_emp_frm/u_type"), QString("เจ้าหน้าที่พัสดุ"));
    QCOMPARE(fx.items("edit_emp_frm/u_type"),
             QStringList({"เจ้าหน้าที่ทั่วไป", "เจ้าหน้าที่ระบบ", "เจ้าหน้าที่พัสดุ"}));
    QVERIFY(!fx.widget<QComboBox>("edit_emp_frm/u_type")->isEditable());

    // another member's name is accepted; the staff id, user name and password stay
    const QString hash =
        fx.scalar("select u_pass from user_login where empid = '020003'").toString();
    fill(fx, "edit_emp_frm", " สมชาย ใจดี ", "029999999", "หัวหน้างานพัสดุ");
    fx.pick("edit_emp_frm/dept_cbx", "งานบัญชี");
    fx.click("edit_emp_frm/save_btn");
    QVERIFY(!fx.window("edit_emp_frm")->isVisible());
    QCOMPARE(fx.scalar("select empname || '|' || empphone || '|' || empposition || '|' || "
                       "deptgroupid || '|' || deptid || '|' || u_type_id from employee "
                       "where empid = '020003'")
                 .toString(),
             QString("สมชาย ใจดี|029999999|หัวหน้างานพัสดุ|02|0002|2"));
    QCOMPARE(fx.scalar("select userid || '|' || u_pass || '|' || u_type_id from user_login "
                       "where empid = '020003'")
                 .toString(),
             "somying|" + hash + "|2");
    // both lists show the change, the users list keeping the changed member current; the
    // staff register, hidden meanwhile, at its opening (020002 has the name too)
    QCOMPARE(fx.column(list, idColumn), QStringList({"010001", "020002", "020003"}));
    QCOMPARE(fx.text("user_info_frm/emp_phone"), QString("029999999"));
    fx.click("main_frm/emp_info");
    QVERIFY(fx.column("emp_info_frm/emp_list", nameColumn).contains("สมชาย ใจดี"));
    QCOMPARE(fx.column("emp_info_frm/emp_list", nameColumn).count("สมชาย ใจดี"), 2);
    QCOMPARE(fx.column(list, "โทรศัพท์").last(), QString("029999999"));

    // a member whose ids are "9999" opens with empty boxes and keeps them
    fx.exec("update employee set deptgroupid = '9999',deptid = '9999' where empid = '020002'");
    fx.click("user_info_frm/emp_navi/refresh");
    QVERIFY(fx.choose(list, idColumn, "020002"));
    fx.click("user_info_frm/edit_emp");
    QCOMPARE(fx.text("edit_emp_frm/gr_cbx"), QString());
    QCOMPARE(fx.text("edit_emp_frm/dept_cbx"), QString());
    QCOMPARE(fx.items("edit_emp_frm/dept_cbx"), QStringList());
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(
        fx.scalar("select deptgroupid || deptid from employee where empid = '020002'").toString(),
        QString("99999999"));
    // the cancel button closes without saving
    fx.click("user_info_frm/edit_emp");
    fx.type("edit_emp_frm/emp_name", "ไม่บันทึก");
    fx.click("edit_emp_frm/can_btn");
    QVERIFY(!fx.window("edit_emp_frm")->isVisible());
    QCOMPARE(fx.count("employee", "empname = 'ไม่บันทึก'"), 0);
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::editKind_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("logins"); // of the member afterwards
    QTest::newRow("officer to kind 0: the login stays") << "020003"
                                                        << "เจ้าหน้าที่ทั่วไป" << 0 << 1;
    QTest::newRow("officer to system officer") << "020003"
                                               << "เจ้าหน้าที่ระบบ" << 1 << 1;
}

void TestUsers::editKind()
{
    QFETCH(QString, member);
    QFETCH(QString, pick);
    QFETCH(int, kind);
    QFETCH(int, logins);
    Fixture fx(seed);
    openUsers(fx);
    QVERIFY(fx.choose(list, idColumn, member));
    fx.click("user_info_frm/edit_emp");
    fx.pick("edit_emp_frm/u_type", pick);
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(kindOf(fx, member), QString::number(kind));
    QCOMPARE(fx.count("user_login", "empid = ?", {member}), logins);
    QCOMPARE(fx.count("user_login", "empid = ? and u_type_id = ?", {member, kind}), logins);
    // the list, re-run, shows the new kind
    QVERIFY(fx.choose(list, idColumn, member));
    QCOMPARE(fx.text("user_info_frm/user_type"), pick);

    // without a user_type row for kind 0 the first entry is empty, and stands for kind 0
    fx.exec("delete from user_type where u_type_id = 0");
    fx.click("user_info_frm/edit_emp");
    QCOMPARE(fx.items("edit_emp_frm/u_type").first(), QString());
    fx.pick("edit_emp_frm/u_type", "");
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(kindOf(fx, member), QString("0"));
    QCOMPARE(fx.count("user_login", "empid = ? and u_type_id = 0", {member}), logins);
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::editRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("position");
    QTest::newRow("name empty") << ""
                                << "นักวิชาการเงิน";
    QTest::newRow("name blanks") << "  "
                                 << "นักวิชาการเงิน";
    QTest::newRow("position empty") << "สมชาย ใจดี"
                                    << "";
}

void TestUsers::editRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, position);
    Fixture fx(seed);
    const QString before = staffRows(fx);
    openEdit(fx, "สมชาย ใจดี");
    fill(fx, "edit_emp_frm", name, "", position);
    fx.pick("edit_emp_frm/u_type", "เจ้าหน้าที่ระบบ");
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), editIncomplete);
    QCOMPARE(staffRows(fx), before);
    QVERIFY(fx.window("edit_emp_frm")->isVisible());

    // an empty list opens the window empty, and its save is refused
    fx.closeAll();
    openUsers(fx);
    fx.type("user_info_frm/emp_key", "ไม่มีใคร");
    fx.click("user_info_frm/find_emp");
    fx.click("user_info_frm/edit_emp");
    QCOMPARE(fx.text("edit_emp_frm/emp_name"), QString());
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), editIncomplete);
    QCOMPARE(staffRows(fx), before);
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::editKindNeedsALogin_data()
{
    QTest::addColumn<QString>("userid"); // of a login given to สมชาย ใจดี; "-" for none
    QTest::addColumn<QString>("stored"); // its stored password
    QTest::addColumn<QString>("pick");
    const QString system = "เจ้าหน้าที่ระบบ", supplies = "เจ้าหน้าที่พัสดุ";
    const QString hashOfNothing = data::hashPassword("");
    QTest::newRow("no login, to system officer") << "-"
                                                 << "" << system;
    QTest::newRow("no login, to supplies officer") << "-"
                                                   << "" << supplies;
    QTest::newRow("user name empty") << ""
                                     << "secret" << system;
    QTest::newRow("user name blank") << "   "
                                     << "secret" << supplies;
    QTest::newRow("password empty") << "somchai"
                                    << "" << system;
    QTest::newRow("password blank") << "somchai"
                                    << "  " << supplies;
    QTest::newRow("password the hash of nothing") << "somchai" << hashOfNothing << system;
}

// The edit window gives no user name or password, so a member becomes a user of either
// kind only with a login that has both; otherwise nothing is written.
void TestUsers::editKindNeedsALogin()
{
    QFETCH(QString, userid);
    QFETCH(QString, stored);
    QFETCH(QString, pick);
    Fixture fx(seed);
    if (userid != "-")
        fx.exec("insert into user_login(empid,userid,u_pass,u_type_id) values('020002',?,?,0)",
                {userid, stored});
    const QString before = staffRows(fx);
    openEdit(fx, "สมชาย ใจดี");
    fx.type("edit_emp_frm/phone", "029999999");
    fx.pick("edit_emp_frm/u_type", pick);
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), editIncomplete);
    QCOMPARE(staffRows(fx), before);
    QVERIFY(fx.window("edit_emp_frm")->isVisible());

    // as an ordinary member the change is saved
    fx.pick("edit_emp_frm/u_type", "เจ้าหน้าที่ทั่วไป");
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(fx.count("employee", "empid = '020002' and empphone = '029999999' and u_type_id = 0"),
             1);
    TAVU_CHECK_BOXES(fx);
}

// A kind is read by its name; a name user_type no longer has refuses the save before
// anything is written, whether it changed before or after the pick.
void TestUsers::kindNameChangedUnderneath()
{
    Fixture fx(seed);
    const QString before = staffRows(fx);
    openEdit(fx, "สมหญิง รักงาน");
    fx.exec("update user_type set u_type_name = 'ผู้ดูแลระบบ' where u_type_id = 1");
    fx.type("edit_emp_frm/emp_post", "หัวหน้างาน");
    fx.pick("edit_emp_frm/u_type", "เจ้าหน้าที่ระบบ");
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), editIncomplete);
    QCOMPARE(staffRows(fx), before);

    fx.pick("edit_emp_frm/u_type", "เจ้าหน้าที่พัสดุ");
    fx.exec("update user_type set u_type_name = 'พัสดุ' where u_type_id = 2");
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), editIncomplete);
    QCOMPARE(staffRows(fx), before);

    // a member whose kind name is gone keeps the kind when the box is left alone
    fx.closeAll();
    openEdit(fx, "สมหญิง รักงาน");
    QCOMPARE(fx.text("edit_emp_frm/u_type"), QString());
    fx.type("edit_emp_frm/emp_post", "หัวหน้างาน");
    fx.click("edit_emp_frm/save_btn");
    QCOMPARE(fx.scalar("select empposition || u_type_id from employee where empid = '020003'")
                 .toString(),
             QString("หัวหน้างาน2"));
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::failedLastEditUpdateLeavesNothing()
{
    Fixture fx(seed);
    const QString before = staffRows(fx);
    fx.failOn("user_login", "update");
    openEdit(fx, "สมหญิง รักงาน");
    fill(fx, "edit_emp_frm", "สมหญิง ขยันยิ่ง", "020000000", "หัวหน้างาน");
    fx.pick("edit_emp_frm/gr_cbx", "สำนักงานเลขานุการ");
    fx.pick("edit_emp_frm/dept_cbx", "งานพัสดุ");
    fx.pick("edit_emp_frm/u_type", "เจ้าหน้าที่ระบบ");
    fx.click("edit_emp_frm/save_btn");
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(staffRows(fx), before);
    QVERIFY(fx.window("edit_emp_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::deleteTakesTheLogin()
{
    Fixture fx(seed);
    const QString before = staffRows(fx);
    openUsers(fx);
    QVERIFY(fx.choose(list, idColumn, "020003"));
    fx.msg.answerNo();
    fx.click("user_info_frm/del_emp");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ สมหญิง รักงาน ออกจากฐานข้อมูล"));
    QCOMPARE(staffRows(fx), before);

    // the staff row cannot go: the login stays too
    fx.failOn("employee", "delete");
    fx.msg.answerYes();
    fx.click("user_info_frm/del_emp");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ สมหญิง รักงาน ออกจากฐานข้อมูล"));
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(staffRows(fx), before);
    fx.exec(fx.onServer() ? "drop trigger fail_employee_delete on employee"
                          : "drop trigger fail_employee_delete");

    fx.msg.answerYes();
    fx.click("user_info_frm/del_emp");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ สมหญิง รักงาน ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("employee", "empid = '020003'"), 0);
    QCOMPARE(fx.count("user_login", "userid = 'somying'"), 0);
    QCOMPARE(fx.column(list, idColumn), QStringList({"010001", "020002"}));

    // on an empty list the question names nothing, and Yes deletes nothing
    fx.type("user_info_frm/emp_key", "ไม่มีใคร");
    fx.click("user_info_frm/find_emp");
    fx.msg.answerYes();
    fx.click("user_info_frm/del_emp");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ  ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("employee"), 2);
    TAVU_CHECK_BOXES(fx);
}

// A supplies officer added here logs in at the next start, and the users window is then
// out of reach.
void TestUsers::suppliesOfficerLogsInWithoutUserWindow()
{
    if (Fixture::serverRun())
        QSKIP("the registers are started again from a copy of their file");
    QTemporaryDir dir;
    const QString copy = dir.filePath("tavu2004.mdb");
    {
        Fixture fx(seed);
        openAdd(fx);
        fill(fx, "add_emp_frm", "มานี มีนา", "", "เจ้าพนักงานพัสดุ");
        fx.pick("add_emp_frm/u_type", "เจ้าหน้าที่พัสดุ");
        fx.type("add_emp_frm/u_name", "manee");
        fx.type("add_emp_frm/u_pass", "m@nee2569");
        fx.click("add_emp_frm/save_btn");
        QVERIFY(fx.action("main_frm/user_info_menu")->isEnabled()); // admin is of kind 1
        QVERIFY(QFile::copy(fx.dbPath(), copy));
        TAVU_CHECK_BOXES(fx);
    }
    testing::FakeMessages msg;
    testing::FakeModal modal;
    testing::FakeFiles files;
    ui::App app(copy, msg, modal, files);
    QVERIFY(app.openDatabase());
    app::createWindows(app);
    QWidget* login = app.window("login_frm");
    login->findChild<QLineEdit*>("u_name")->setText("MANEE");
    login->findChild<QLineEdit*>("u_pass")->setText("m@nee2569");
    login->findChild<QPushButton*>("ok_btn")->click();
    QVERIFY(app.mainWindow()->isEnabled());
    QVERIFY(!login->isVisible());
    auto* item = app.mainWindow()->findChild<QAction*>("user_info_menu");
    QVERIFY(item && item->isVisible());
    QVERIFY(!item->isEnabled());
    QVERIFY(msg.leftOver().isEmpty());
}

void TestUsers::memberDeletedByAnotherProgram_data()
{
    QTest::addColumn<QString>("op");
    QTest::newRow("delete") << "delete";
    QTest::newRow("edit window, another kind") << "edit";
}

// Another program deleted the member (not the login) while the window showed it: the
// delete and the save write nothing, the login and its kind included, say the member is
// not found, and the list no longer shows the member.
void TestUsers::memberDeletedByAnotherProgram()
{
    QFETCH(QString, op);
    Fixture fx(seed);
    openUsers(fx);
    QVERIFY(fx.choose(list, idColumn, "020003"));
    if (op == "edit")
        fx.click("user_info_frm/edit_emp");
    fx.exec("delete from employee where empid = '020003'");
    const QString before = staffRows(fx);

    if (op == "delete") {
        fx.msg.answerYes();
        fx.click("user_info_frm/del_emp");
        fx.msg.takeConfirm();
    } else {
        fx.pick("edit_emp_frm/u_type", "เจ้าหน้าที่ระบบ");
        fx.click("edit_emp_frm/save_btn");
        QVERIFY(!fx.window("edit_emp_frm")->isVisible());
    }
    QCOMPARE(fx.msg.takeInfo(), QString("ไม่พบรายชื่อเจ้าหน้าที่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
    QCOMPARE(staffRows(fx), before);
    QCOMPARE(fx.column(list, idColumn), QStringList({"010001", "020002"}));
    TAVU_CHECK_BOXES(fx);
}

void TestUsers::addUnderParentDeletedByAnotherProgram_data()
{
    QTest::addColumn<QString>("behind"); // what another program deleted while the window showed it
    QTest::addColumn<QString>("message");
    QTest::newRow("division") << "delete from departgroup where deptgroupid = '02'"
                              << "กรุณาเลือกกอง";
    QTest::newRow("department") << "delete from department where deptid = '0002'"
                                << "กรุณาเลือกหน่วยงาน";
}

// A new user under a division or department that another program deleted while the add
// window showed it: neither the member nor the login is written, the window says which is
// not found and closes.
void TestUsers::addUnderParentDeletedByAnotherProgram()
{
    QFETCH(QString, behind);
    QFETCH(QString, message);
    Fixture fx(seed);
    openAdd(fx);
    fill(fx, "add_emp_frm", "มานี มีนา", "", "นักวิชาการเงิน");
    fx.pick("add_emp_frm/gr_cbx", "กองคลัง");
    fx.pick("add_emp_frm/dept_cbx", "งานบัญชี");
    fx.pick("add_emp_frm/u_type", "เจ้าหน้าที่พัสดุ");
    fx.type("add_emp_frm/u_name", "manee");
    fx.type("add_emp_frm/u_pass", "pw");
    fx.exec(behind);
    const QString before = staffRows(fx);

    fx.click("add_emp_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(staffRows(fx), before);
    QVERIFY(!fx.window("add_emp_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

QTEST_MAIN(TestUsers)
#include "test_users.moc"
