// The division and department panel, and the staff register with its add and edit windows.

#include "data/sortkey.h"
#include "fixture.h"
#include "org/divisionpanel.h"
#include "org/staffregister.h"
#include "tables.h"
#include "ui/charlimit.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QtTest>

using org::DivisionPanel;
using testing::Fixture;

namespace {

// 30 characters as the office counts them (each น, tone mark and vowel sign is one), shown
// as 10 letters; one more makes 31.
const QString thai30 = QStringLiteral("น้ำ").repeated(10);
// Appending ก keeps thai30 as a prefix, so the 30- and 31-character rows differ only in their last
// character.
const QString thai31 = thai30 + QStringLiteral("ก");

// Object path of the staff grid in the staff window. panelOperations builds the same path from its
// host name instead.
const QString list = QStringLiteral("emp_info_frm/emp_list");
// Column titles as the grid shows them. fx.column and fx.choose find a column by its title.
const QString idColumn = QStringLiteral("รหัสเจ้าหน้าที่");
const QString nameColumn = QStringLiteral("เจ้าหน้าที่");

// Beside the first-use rows (division 01 สำนักงานเลขานุการ, its department 0001 งานพัสดุ,
// member 010001 ผู้ดูแลระบบ with the login admin): two more divisions, departments in each
// (งานพัสดุ in two divisions), and three members, one of them a user of kind 2. In Thai
// order โยธา (read from ย) comes before สำนักงานเลขานุการ and โชคดี (read from ช) before
// ผู้ดูแลระบบ, though the code points order them the other way.
void seed(Fixture& fx)
{
    // Divisions 02 and 03 join the first-use division 01. Ids are strings with leading zeros,
    // which is how the panel reports them.
    fx.exec("insert into departgroup(deptgroupid,deptgroupname) values"
            "('02','กองคลัง'),('03','โยธา')");
    // Department ids are four-digit strings. 0004 repeats the name งานพัสดุ of the first-use 0001,
    // but under division 02.
    fx.exec("insert into department(deptid,deptname,deptgroupid) values"
            "('0002','งานบัญชี','02'),('0003','งานการเงิน','02'),('0004','งานพัสดุ','02'),"
            "('0005','งานถนน','03')");
    // Each empid is the division id followed by a four-digit count, so 020003 is division 02,
    // count 0003, as staffIds expects for new rows. 020003 has an empty phone and kind 2;
    // editMovesMember relies on both.
    fx.exec("insert into employee(empid,empname,empphone,empposition,deptgroupid,deptid,"
            "u_type_id) values"
            "('020002','สมชาย ใจดี','021111111','นักบัญชี','02','0002',0),"
            "('020003','สมหญิง รักงาน','','เจ้าหน้าที่การเงิน','02','0003',2),"
            "('030004','โชคดี มีสุข','029999999','นายช่าง','03','0005',0)");
    // Gives 020003 a login row, which divisionDeleteCascade expects to stay and deleteRemovesLogin
    // expects to go.
    fx.exec("insert into user_login(empid,userid,u_pass,u_type_id) values"
            "('020003','somying','secret',2)");
}

// The staff window, opened from the main menu as the user does.
void openStaff(Fixture& fx) { fx.click("main_frm/emp_info"); }

// Finds the DivisionPanel under a host window by path. The same helper reaches the staff window's
// panel and the users window's panel.
DivisionPanel& panelOf(Fixture& fx, const QString& host)
{
    return *fx.widget<DivisionPanel>(host + "/dept_panel");
}

// Every row of a table, to show that a refused operation left it as it was.
QString orgRows(Fixture& fx)
{
    QString out;
    // The tables are dumped in a fixed order with a separator. A change to any of them, including
    // a login row, breaks a before/after comparison.
    for (const char* table : {"departgroup", "department", "employee", "user_login"})
        out += dump(fx, table) + "\n--\n";
    return out;
}

// Runs a one-value query and returns it as text; values bind to the ? placeholders in order.
QString text(Fixture& fx, const char* sql, const QVariantList& values = {})
{
    return fx.scalar(sql, values).toString();
}

} // namespace

// Each private slot is a test. A slot ending in _data supplies rows to the slot of the same name,
// which QTest runs once per row with a fresh Fixture.
class TestStaff : public QObject {
    Q_OBJECT
private slots:
    void menuOpensTheStaffWindow();
    void panelOperations_data();
    void panelOperations();
    void eachHostHasItsOwnPanel();
    void idsFollowCount_data();
    void idsFollowCount();
    void divisionChangeEmptiesDepartment();
    void divisionDeleteCascade();
    void departmentDelete();
    void failedDeleteChangesNothing_data();
    void failedDeleteChangesNothing();
    void staffIds_data();
    void staffIds();
    void addOpensOnFirstDivision();
    void addRefusals_data();
    void addRefusals();
    void editRefusals_data();
    void editRefusals();
    void editMovesMember();
    void editWithoutDivisionOrMember();
    void deleteRemovesLogin();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void search();
    void rowDeletedByAnotherProgram_data();
    void rowDeletedByAnotherProgram();
    void addUnderParentDeletedByAnotherProgram_data();
    void addUnderParentDeletedByAnotherProgram();
};

void TestStaff::menuOpensTheStaffWindow()
{
    Fixture fx(seed);
    // The menu action must be visible, because openStaff clicks it as a user would.
    QVERIFY(fx.action("main_frm/emp_info")->isVisible());
    openStaff(fx);
    QCOMPARE(fx.modal.shown, QStringList{"emp_info_frm"});
    QCOMPARE(fx.window("emp_info_frm")->windowTitle(), QString("ข้อมูลเจ้าหน้าที่"));

    // nothing chosen; every division in Thai order; every member, of every kind, by name
    DivisionPanel& panel = panelOf(fx, "emp_info_frm");
    // Nothing is chosen on opening, so both ids are empty and the department box has no items.
    QCOMPARE(fx.text("emp_info_frm/deptgr_cbx"), QString());
    QCOMPARE(fx.text("emp_info_frm/dept_panel/dept_cbx"), QString());
    QCOMPARE(panel.divisionId(), QString());
    QCOMPARE(panel.departmentId(), QString());
    // The divisions follow the sort-key order described at seed, not code point order.
    QCOMPARE(fx.items("emp_info_frm/deptgr_cbx"),
             QStringList({"กองคลัง", "โยธา", "สำนักงานเลขานุการ"}));
    QVERIFY(fx.items("emp_info_frm/dept_cbx").isEmpty());
    // With no division chosen the list is not filtered. All four members are listed, the kind-2
    // member included, by name with โชคดี first.
    QCOMPARE(fx.column(list, nameColumn),
             QStringList({"โชคดี มีสุข", "ผู้ดูแลระบบ", "สมชาย ใจดี", "สมหญิง รักงาน"}));
    // The first listed member is current, so the pane shows โชคดี's phone and position.
    QCOMPARE(fx.text("emp_info_frm/emp_name"), QString("โชคดี มีสุข"));
    QCOMPARE(fx.text("emp_info_frm/emp_phone"), QString("029999999"));
    QCOMPARE(fx.text("emp_info_frm/emp_post"), QString("นายช่าง"));

    // the look-up of the issue, loan and repair-notice windows shows the same window
    fx.closeAll();
    // findStaff is the look-up the other windows call. It shows the same emp_info_frm again, which
    // adds a second modal entry.
    fx.win<org::StaffRegister>().findStaff();
    QCOMPARE(fx.modal.shown, QStringList({"emp_info_frm", "emp_info_frm"}));
    QVERIFY(fx.window("emp_info_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::panelOperations_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("op");      // add or rename, division or department
    QTest::addColumn<QString>("chosen");  // before it: "none", "division", "both"
    QTest::addColumn<QString>("answer");  // typed into the input box; "<cancel>" for Cancel,
                                          // "<none>" when no box may show
    QTest::addColumn<QString>("refusal"); // the message; empty when the name is taken

    // Placeholder answers matched in panelOperations; any other text is typed into the box as is.
    const QString cancel = "<cancel>";
    const QString noBox = "<none>";
    const QString chooseDivision = "กรุณาเลือกกอง";
    const QString divisionLong = "ชื่อกองมีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้";
    const QString divisionPresent = "พบชื่อกองที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้";
    const QString divisionRenamePresent = "พบรายชื่อกองที่ระบุในฐานข้อมูล ไม่สามารทำรายการได้";
    const QString departmentEmpty = "กรุณากรอกชื่อหน่วยงาน";
    const QString departmentPresent = "พบชื่อหน่วยงานที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้";
    const QString departmentRenamePresent = "พบรายชื่อหน่วยงานที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้";

    // Each host carries the same panel with its own state: every case runs in each.
    for (const QString host : {"emp_info_frm", "user_info_frm"}) {
        // Starts a row named after the host and streams the host as its first column. Callers
        // append the other four columns through the returned pointer.
        auto row = [&](const char* name) {
            return &(QTest::newRow(qPrintable(host + ": " + name)) << host);
        };
        *row("add division: empty") << "add division"
                                    << "division"
                                    << ""
                                    << "กรุณากรอกชื่อกอง";
        *row("add division: cancel") << "add division"
                                     << "division" << cancel << "กรุณากรอกชื่อกอง";
        *row("add division: blanks") << "add division"
                                     << "none"
                                     << "   "
                                     << "กรุณากรอกชื่อกอง";
        *row("add division: 30 characters") << "add division"
                                            << "division" << thai30 << "";
        *row("add division: 31 characters") << "add division"
                                            << "division" << thai31 << divisionLong;
        *row("add division: present") << "add division"
                                      << "division"
                                      << "โยธา" << divisionPresent;
        *row("add division: present with blanks around") << "add division"
                                                         << "none"
                                                         << " โยธา " << divisionPresent;
        *row("add division: quotes kept") << "add division"
                                          << "division"
                                          << "กอง \"พิเศษ\" 'ก'"
                                          << "";

        *row("rename division: nothing chosen") << "rename division"
                                                << "none" << noBox << chooseDivision;
        *row("rename division: empty") << "rename division"
                                       << "division"
                                       << ""
                                       << "กรุณากรองชื่อกอง";
        *row("rename division: cancel keeps the name") << "rename division"
                                                       << "both" << cancel << divisionRenamePresent;
        *row("rename division: unchanged name") << "rename division"
                                                << "division"
                                                << "กองคลัง" << divisionRenamePresent;
        *row("rename division: another division's name")
            << "rename division"
            << "division"
            << "สำนักงานเลขานุการ" << divisionRenamePresent;
        *row("rename division: 31 characters") << "rename division"
                                               << "division" << thai31 << divisionLong;
        *row("rename division: 30 characters") << "rename division"
                                               << "both" << thai30 << "";

        *row("add department: nothing chosen") << "add department"
                                               << "none" << noBox << chooseDivision;
        *row("add department: empty") << "add department"
                                      << "division"
                                      << "" << departmentEmpty;
        *row("add department: cancel") << "add department"
                                       << "both" << cancel << departmentEmpty;
        *row("add department: 31 characters")
            << "add department"
            << "division" << thai31 << "ชื่อหน่วยงานมีความยาวมากกว่า 30 ตัวอักษร ไม่สามารถทำรายการได้";
        *row("add department: present in the division") << "add department"
                                                        << "division"
                                                        << "งานการเงิน" << departmentPresent;
        *row("add department: name of another division's") << "add department"
                                                           << "both"
                                                           << "งานถนน"
                                                           << "";
        *row("add department: 30 characters") << "add department"
                                              << "division" << thai30 << "";

        *row("rename department: no division") << "rename department"
                                               << "none" << noBox << chooseDivision;
        *row("rename department: no department") << "rename department"
                                                 << "division" << noBox << "กรุณาเลือกหน่วยงาน";
        *row("rename department: empty") << "rename department"
                                         << "both"
                                         << "" << departmentEmpty;
        *row("rename department: cancel keeps the name")
            << "rename department"
            << "both" << cancel << departmentRenamePresent;
        *row("rename department: unchanged name") << "rename department"
                                                  << "both"
                                                  << "งานบัญชี" << departmentRenamePresent;
        *row("rename department: present in the division")
            << "rename department"
            << "both"
            << "งานการเงิน" << departmentRenamePresent;
        *row("rename department: 31 characters")
            << "rename department"
            << "both" << thai31 << "ชื่อหน่วยงานมีตวามยาวมากกว่า 30 ตัวอักษร ไม่สามารถทำรายการได้";
        *row("rename department: name of another division's") << "rename department"
                                                              << "both"
                                                              << "งานถนน"
                                                              << "";
        *row("rename department: 30 characters") << "rename department"
                                                 << "both" << thai30 << "";
    }
}

// With "division" chosen the panel shows กองคลัง (02); with "both" also its งานบัญชี (0002).
void TestStaff::panelOperations()
{
    QFETCH(QString, host);
    QFETCH(QString, op);
    QFETCH(QString, chosen);
    QFETCH(QString, answer);
    QFETCH(QString, refusal);
    Fixture fx(seed);
    // The users window is opened from its own menu item, and its panel sits at the same relative
    // path, host/dept_panel.
    fx.click(host == "emp_info_frm" ? "main_frm/emp_info" : "main_frm/user_info_menu");
    DivisionPanel& panel = panelOf(fx, host);
    // chosen sets what is picked before the operation: nothing, กองคลัง alone, or กองคลัง with its
    // งานบัญชี.
    if (chosen != "none")
        fx.pick(host + "/deptgr_cbx", "กองคลัง");
    if (chosen == "both")
        fx.pick(host + "/dept_cbx", "งานบัญชี");
    // The ids are read before the operation, so the end of the test can prove that no outcome
    // changes them.
    const QString divisionId = panel.divisionId();
    const QString departmentId = panel.departmentId();
    // Picking กองคลัง gives id 02 and picking งานบัญชี gives 0002, matching the seed.
    QCOMPARE(divisionId, chosen == "none" ? QString() : QString("02"));
    QCOMPARE(departmentId, chosen == "both" ? QString("0002") : QString());
    const QStringList staffShown = fx.column(host + "/emp_list", idColumn);
    // orgRows must stay equal after a refusal. members and staffShown must stay equal after any
    // outcome, success included.
    const QString before = orgRows(fx);
    const QString members = dump(fx, "employee");

    if (answer == "<cancel>")
        fx.msg.answerCancel();
    else if (answer != "<none>")
        fx.msg.answerInput(answer);
    // box is the expected input request as title|label|prefilled text. A rename prefills the
    // current name; an add starts empty.
    QString box;
    if (op == "add division") {
        fx.click(host + "/add_deptgr");
        box = "เพิ่มกอง|กอง|";
    } else if (op == "rename division") {
        fx.click(host + "/edit_deptgr");
        box = "แก้ไขรายช่ือกอง|กอง|กองคลัง";
    } else if (op == "add department") {
        fx.click(host + "/add_dept");
        box = "เพิ่มรายชื่อหน่วยงาน|หน่วยงาน|";
    } else {
        fx.click(host + "/edit_dept");
        box = "แก้ไขรายชื่อหน่วยงาน|หน่วยงาน|งานบัญชี";
    }
    // takeInput takes the recorded request. Rows whose click must be refused before asking skip
    // this check.
    if (answer != "<none>")
        QCOMPARE(fx.msg.takeInput(), box);

    // An empty refusal means the operation succeeds. The branch for that operation then checks
    // what was written.
    if (!refusal.isEmpty()) {
        QCOMPARE(fx.msg.takeInfo(), refusal);
        QCOMPARE(orgRows(fx), before);
        // A refusal keeps both boxes as they were chosen.
        QCOMPARE(fx.text(host + "/deptgr_cbx"), chosen == "none" ? QString() : QString("กองคลัง"));
        QCOMPARE(fx.text(host + "/dept_cbx"), chosen == "both" ? QString("งานบัญชี") : QString());
    } else if (op == "add division") {
        // The new division gets id 04, the next after the seeded 01 to 03. Its stored key must
        // equal thaiSortKey of the typed name, so it sorts in Thai order with the others.
        QCOMPARE(text(fx, "select deptgroupid from departgroup where deptgroupname = ?", {answer}),
                 QString("04"));
        QCOMPARE(fx.scalar("select deptgroupname_key from departgroup where deptgroupid = '04'")
                     .toByteArray(),
                 data::thaiSortKey(answer));
        // Among the success rows, "quotes kept" stores quotes and apostrophes as typed.
        QVERIFY(fx.items(host + "/deptgr_cbx").contains(answer));
        // listed, not chosen
        QCOMPARE(fx.text(host + "/deptgr_cbx"), chosen == "none" ? QString() : QString("กองคลัง"));
    } else if (op == "rename division") {
        // A rename keeps id 02 and recomputes the sort key. The box then shows the new name, and
        // the old name leaves the list.
        QCOMPARE(text(fx, "select deptgroupname from departgroup where deptgroupid = '02'"),
                 answer);
        QCOMPARE(fx.scalar("select deptgroupname_key from departgroup where deptgroupid = '02'")
                     .toByteArray(),
                 data::thaiSortKey(answer));
        QCOMPARE(fx.text(host + "/deptgr_cbx"), answer);
        QVERIFY(fx.items(host + "/deptgr_cbx").contains(answer));
        QVERIFY(!fx.items(host + "/deptgr_cbx").contains("กองคลัง"));
        // The only successful rename of a division uses "both", so งานบัญชี is still shown.
        QCOMPARE(fx.text(host + "/dept_cbx"), QString("งานบัญชี"));
    } else if (op == "add department") {
        // deptid || deptgroupid: the new department gets 0006, the next after 0005, under division
        // 02, so the pair reads 000602. Success rows include งานถนน, a name already used in
        // division 03, so a name only needs to be unique within its division.
        QCOMPARE(text(fx,
                      "select deptid || deptgroupid from department where deptname = ?"
                      " and deptgroupid = '02'",
                      {answer}),
                 QString("000602"));
        QCOMPARE(
            fx.scalar("select deptname_key from department where deptid = '0006'").toByteArray(),
            data::thaiSortKey(answer));
        // The new department is listed, but the department box keeps whatever was chosen before.
        QVERIFY(fx.items(host + "/dept_cbx").contains(answer));
        QCOMPARE(fx.text(host + "/dept_cbx"), chosen == "both" ? QString("งานบัญชี") : QString());
    } else {
        // A rename keeps deptid 0002 and division 02, so the concatenation is the new name
        // followed by 02.
        QCOMPARE(text(fx, "select deptname || deptgroupid from department where deptid = '0002'"),
                 answer + "02");
        QCOMPARE(fx.text(host + "/dept_cbx"), answer);
        QVERIFY(fx.items(host + "/dept_cbx").contains(answer));
    }
    // the ids, the members and the staff list stay as they were, whatever the outcome
    QCOMPARE(panel.divisionId(), divisionId);
    QCOMPARE(panel.departmentId(), departmentId);
    QCOMPARE(dump(fx, "employee"), members);
    QCOMPARE(fx.column(host + "/emp_list", idColumn), staffShown);
    TAVU_CHECK_BOXES(fx);
}

// The staff window and the users window each carry the panel, with their own choices and
// their own lists: what one window's panel adds shows in the other's after a restart.
void TestStaff::eachHostHasItsOwnPanel()
{
    Fixture fx(seed);
    openStaff(fx);
    fx.pick("emp_info_frm/deptgr_cbx", "กองคลัง");
    fx.pick("emp_info_frm/dept_cbx", "งานบัญชี");
    // The answer is queued, then add_deptgr asks for it; takeInput clears the recorded request.
    fx.msg.answerInput("กองใหม่");
    fx.click("emp_info_frm/add_deptgr");
    fx.msg.takeInput();
    QVERIFY(fx.items("emp_info_frm/deptgr_cbx").contains("กองใหม่"));

    fx.closeAll();
    // The users window's panel starts with nothing chosen, and its list lacks กองใหม่ although the
    // row now exists.
    fx.click("main_frm/user_info_menu");
    DivisionPanel& users = panelOf(fx, "user_info_frm");
    QCOMPARE(fx.text("user_info_frm/deptgr_cbx"), QString());
    QCOMPARE(users.divisionId(), QString());
    QCOMPARE(users.departmentId(), QString());
    QCOMPARE(fx.items("user_info_frm/deptgr_cbx"),
             QStringList({"กองคลัง", "โยธา", "สำนักงานเลขานุการ"}));
    // Choosing โยธา here must not change the staff window's choice, which is checked after
    // reopening.
    fx.pick("user_info_frm/deptgr_cbx", "โยธา");
    QCOMPARE(users.divisionId(), QString("03"));

    fx.closeAll();
    openStaff(fx);
    DivisionPanel& staff = panelOf(fx, "emp_info_frm");
    // The staff panel keeps 02 and 0002 across closing, and its list keeps the department filter,
    // so only สมชาย shows.
    QCOMPARE(staff.divisionId(), QString("02"));
    QCOMPARE(staff.departmentId(), QString("0002"));
    QCOMPARE(fx.text("emp_info_frm/dept_cbx"), QString("งานบัญชี"));
    QCOMPARE(fx.column(list, nameColumn), QStringList{"สมชาย ใจดี"});
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::idsFollowCount_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("lastCount");
    QTest::addColumn<QString>("id");
    // Ids follow the row's count, left-filled but never cut. (The 9999th division or
    // department gets "9999", which is also the id of staff whose division was deleted:
    // kept so, as the office's files have always numbered them.)
    QTest::newRow("10th division") << "departgroup" << 9 << "10";
    QTest::newRow("100th division") << "departgroup" << 99 << "100";
    QTest::newRow("10000th department") << "department" << 9999 << "10000";
}

void TestStaff::idsFollowCount()
{
    QFETCH(QString, table);
    QFETCH(int, lastCount);
    QFETCH(QString, id);
    Fixture fx([&](Fixture& f) {
        seed(f);
        // setLastCount runs inside the seeding callback, before any window reads the table.
        f.setLastCount(table, lastCount);
    });
    openStaff(fx);
    // The same answer serves both tables. A department needs a division chosen first, so โยธา is
    // picked before add_dept.
    fx.msg.answerInput("งานใหม่");
    if (table == "departgroup") {
        fx.click("emp_info_frm/add_deptgr");
    } else {
        fx.pick("emp_info_frm/deptgr_cbx", "โยธา");
        fx.click("emp_info_frm/add_dept");
    }
    fx.msg.takeInput();
    // The lookup query is built from the table's id and name columns; the expected id comes from
    // the data row.
    const QString column = table == "departgroup" ? "deptgroupid" : "deptid";
    const QString nameColumn = table == "departgroup" ? "deptgroupname" : "deptname";
    QCOMPARE(
        fx.scalar(QString("select %1 from %2 where %3 = 'งานใหม่'").arg(column, table, nameColumn))
            .toString(),
        id);
    TAVU_CHECK_BOXES(fx);
}

// Choosing another division chooses none of its departments, so nothing is done to the
// department shown before under it.
void TestStaff::divisionChangeEmptiesDepartment()
{
    Fixture fx(seed);
    openStaff(fx);
    DivisionPanel& panel = panelOf(fx, "emp_info_frm");
    fx.pick("emp_info_frm/deptgr_cbx", "กองคลัง");
    // กองคลัง's departments are listed in Thai order, and the staff list is filtered to that
    // division.
    QCOMPARE(fx.items("emp_info_frm/dept_cbx"), QStringList({"งานการเงิน", "งานบัญชี", "งานพัสดุ"}));
    QCOMPARE(fx.column(list, nameColumn), QStringList({"สมชาย ใจดี", "สมหญิง รักงาน"}));
    fx.pick("emp_info_frm/dept_cbx", "งานบัญชี");
    QCOMPARE(panel.departmentId(), QString("0002"));
    // Choosing a department narrows the list further to that department's staff.
    QCOMPARE(fx.column(list, nameColumn), QStringList{"สมชาย ใจดี"});

    fx.pick("emp_info_frm/deptgr_cbx", "โยธา");
    QCOMPARE(panel.divisionId(), QString("03"));
    QCOMPARE(panel.departmentId(), QString());
    QCOMPARE(fx.text("emp_info_frm/dept_cbx"), QString());
    QCOMPARE(fx.items("emp_info_frm/dept_cbx"), QStringList{"งานถนน"});
    QCOMPARE(fx.column(list, nameColumn), QStringList{"โชคดี มีสุข"});

    // From here on, with no department chosen, both the edit and the delete of a department must
    // change nothing.
    const QString before = orgRows(fx);
    fx.click("emp_info_frm/edit_dept");
    // Edit is refused before any input box is shown.
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณาเลือกหน่วยงาน"));
    fx.msg.answerYes();
    // Delete still asks, with an empty name between the two spaces. Answering Yes writes nothing,
    // so 0002 survives.
    fx.click("emp_info_frm/del_dept");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ  ออกจากฐานข้อมูล"));
    QCOMPARE(orgRows(fx), before);
    QCOMPARE(fx.count("department", "deptid = '0002'"), 1);

    // the same department name in another division is that division's department
    fx.pick("emp_info_frm/deptgr_cbx", "สำนักงานเลขานุการ");
    // A typed name is resolved as a pick would be. Under division 01, งานพัสดุ resolves to 0001,
    // not to 0004 of division 02.
    fx.type("emp_info_frm/dept_cbx", "งานพัสดุ");
    QCOMPARE(panel.departmentId(), QString("0001"));
    QCOMPARE(fx.column(list, nameColumn), QStringList{"ผู้ดูแลระบบ"});

    // a typed text that names no division: no ids, no departments, no staff
    fx.type("emp_info_frm/deptgr_cbx", "กองที่ไม่มี");
    QCOMPARE(panel.divisionId(), QString());
    QCOMPARE(panel.departmentId(), QString());
    QVERIFY(fx.items("emp_info_frm/dept_cbx").isEmpty());
    QCOMPARE(fx.rows(list), 0);
    // Add department is refused, because the typed division names no row.
    fx.click("emp_info_frm/add_dept");
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณาเลือกกอง"));
    fx.msg.answerYes();
    // Delete division asks with the typed text, deletes nothing and then clears the division box.
    fx.click("emp_info_frm/del_deptgr");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ กองที่ไม่มี ออกจากฐานข้อมูล"));
    QCOMPARE(orgRows(fx), before);
    QCOMPARE(fx.text("emp_info_frm/deptgr_cbx"), QString());
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::divisionDeleteCascade()
{
    Fixture fx(seed);
    openStaff(fx);
    DivisionPanel& panel = panelOf(fx, "emp_info_frm");
    fx.pick("emp_info_frm/deptgr_cbx", "กองคลัง");
    fx.pick("emp_info_frm/dept_cbx", "งานการเงิน");
    const QString before = orgRows(fx);

    // Answering No must leave every table and the chosen id as they were.
    fx.msg.answerNo();
    fx.click("emp_info_frm/del_deptgr");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ กองคลัง ออกจากฐานข้อมูล"));
    QCOMPARE(orgRows(fx), before);
    QCOMPARE(panel.divisionId(), QString("02"));

    fx.msg.answerYes();
    fx.click("emp_info_frm/del_deptgr");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ กองคลัง ออกจากฐานข้อมูล"));
    // its staff in both columns, its departments, then the division
    QCOMPARE(text(fx, "select group_concat(empid || deptgroupid || deptid, ' ') from "
                      "(select * from employee order by empid) as e"),
             QString("010001010001 02000299999999 02000399999999 030004030005"));
    // Only division 02's departments 0002, 0003 and 0004 are gone.
    QCOMPARE(text(fx, "select group_concat(deptid, ' ') from (select * from department "
                      "order by deptid) as d"),
             QString("0001 0005"));
    QCOMPARE(text(fx, "select group_concat(deptgroupid, ' ') from departgroup"), QString("01 03"));
    QCOMPARE(fx.count("user_login", "empid = '020003'"), 1); // the login stays its member's

    QCOMPARE(fx.text("emp_info_frm/deptgr_cbx"), QString());
    QCOMPARE(fx.text("emp_info_frm/dept_cbx"), QString());
    QCOMPARE(panel.divisionId(), QString());
    QCOMPARE(panel.departmentId(), QString());
    // Both lists lose กองคลัง, and nothing is chosen afterwards.
    QCOMPARE(fx.items("emp_info_frm/deptgr_cbx"), QStringList({"โยธา", "สำนักงานเลขานุการ"}));
    QVERIFY(fx.items("emp_info_frm/dept_cbx").isEmpty());
    // the list runs its statement again: filtered by the deleted division, it is empty
    QCOMPARE(fx.rows(list), 0);

    // the orphans stay in the full list and in searches
    fx.type("emp_info_frm/emp_key", "สม");
    fx.click("emp_info_frm/find_emp");
    QCOMPARE(fx.column(list, idColumn), QStringList({"020002", "020003"}));
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::departmentDelete()
{
    Fixture fx(seed);
    openStaff(fx);
    DivisionPanel& panel = panelOf(fx, "emp_info_frm");
    fx.pick("emp_info_frm/deptgr_cbx", "กองคลัง");
    fx.pick("emp_info_frm/dept_cbx", "งานบัญชี");

    fx.msg.answerYes();
    fx.click("emp_info_frm/del_dept");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ งานบัญชี ออกจากฐานข้อมูล"));
    // its staff leave the division too
    QCOMPARE(text(fx, "select deptgroupid || deptid from employee where empid = '020002'"),
             QString("99999999"));
    QCOMPARE(text(fx, "select deptgroupid || deptid from employee where empid = '020003'"),
             QString("020003"));
    // 4 of the 5 departments remain (first-use 0001 plus 0002 to 0005), and all 3 divisions stay.
    QCOMPARE(fx.count("department", "deptid = '0002'"), 0);
    QCOMPARE(fx.count("department"), 4);
    QCOMPARE(fx.count("departgroup"), 3);

    QCOMPARE(fx.text("emp_info_frm/dept_cbx"), QString());
    QCOMPARE(panel.departmentId(), QString());
    QCOMPARE(panel.divisionId(), QString("02"));
    QCOMPARE(fx.text("emp_info_frm/deptgr_cbx"), QString("กองคลัง"));
    QCOMPARE(fx.items("emp_info_frm/dept_cbx"), QStringList({"งานการเงิน", "งานพัสดุ"}));
    // The list is refreshed with its filter on the deleted 0002, so it is empty. Picking the
    // division again shows สมหญิง alone.
    QCOMPARE(fx.rows(list), 0); // the department's list, run again
    fx.pick("emp_info_frm/deptgr_cbx", "กองคลัง");
    QCOMPARE(fx.column(list, nameColumn), QStringList{"สมหญิง รักงาน"});
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::failedDeleteChangesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("failingTable"); // its delete fails, after the staff moved
    QTest::newRow("division") << "del_deptgr"
                              << "departgroup";
    // This row fails at the department delete, the step between moving the staff and deleting the
    // division.
    QTest::newRow("division, at its departments") << "del_deptgr"
                                                  << "department";
    QTest::newRow("department") << "del_dept"
                                << "department";
}

void TestStaff::failedDeleteChangesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, failingTable);
    Fixture fx(seed);
    openStaff(fx);
    DivisionPanel& panel = panelOf(fx, "emp_info_frm");
    fx.pick("emp_info_frm/deptgr_cbx", "กองคลัง");
    fx.pick("emp_info_frm/dept_cbx", "งานบัญชี");
    const QString before = orgRows(fx);
    // failOn makes the delete on that table fail after the staff have already been moved. An equal
    // orgRows afterwards shows that the whole operation left nothing written.
    fx.failOn(failingTable, "delete");

    fx.msg.answerYes();
    fx.click("emp_info_frm/" + button);
    fx.msg.takeConfirm();
    // The error shown must carry the fixture's failure text "refused".
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(orgRows(fx), before);
    // The choices, both boxes and the filtered list stay as they were before the failure.
    QCOMPARE(panel.divisionId(), QString("02"));
    QCOMPARE(panel.departmentId(), QString("0002"));
    QCOMPARE(fx.text("emp_info_frm/deptgr_cbx"), QString("กองคลัง"));
    QCOMPARE(fx.text("emp_info_frm/dept_cbx"), QString("งานบัญชี"));
    QCOMPARE(fx.column(list, nameColumn), QStringList{"สมชาย ใจดี"});
    TAVU_CHECK_BOXES(fx);
}

namespace {
// A new member as the user adds one: the add window from the staff window, the boxes
// typed and picked, then its save.
void addMember(Fixture& fx, const QString& name, const QString& phone, const QString& position,
               const QString& division = {}, const QString& department = {})
{
    // Division and department are picked only when given; otherwise the add window's opening
    // choices stand.
    fx.click("emp_info_frm/add_btn");
    fx.type("add_emp2_frm/emp_name", name);
    fx.type("add_emp2_frm/phone", phone);
    fx.type("add_emp2_frm/emp_post", position);
    if (!division.isEmpty())
        fx.pick("add_emp2_frm/gr_cbx", division);
    if (!department.isEmpty())
        fx.pick("add_emp2_frm/dept_cbx", department);
    fx.click("add_emp2_frm/save_btn");
}
} // namespace

void TestStaff::staffIds_data()
{
    QTest::addColumn<QString>("divisionId");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("empid");
    // Division 01 and count 7 give 01 followed by 0007, that is 010007.
    QTest::newRow("01, 7th") << "01" << 7 << "010007";
    // A three-digit division id is kept whole: 100 followed by 0007.
    QTest::newRow("100, 7th") << "100" << 7 << "1000007";
    // A five-digit count is not cut: 01 followed by 12345.
    QTest::newRow("01, 12345th") << "01" << 12345 << "0112345";
}

// The division's id, then the row's count left-filled to four places, never cut; the list
// shows the id whole.
void TestStaff::staffIds()
{
    QFETCH(QString, divisionId);
    QFETCH(int, count);
    QFETCH(QString, empid);
    Fixture fx([&](Fixture& f) {
        seed(f);
        // Division 100 with its department 0006 lets a three-digit division id be tested.
        f.exec("insert into departgroup(deptgroupid,deptgroupname) values('100','กองร้อย')");
        f.exec("insert into department(deptid,deptname,deptgroupid) values('0006','งานร้อย','100')");
        // The last count is set to count - 1, so the new member takes exactly count.
        f.setLastCount("employee", count - 1);
    });
    openStaff(fx);
    const QString division = divisionId == "01" ? "สำนักงานเลขานุการ" : "กองร้อย";
    const QString department = divisionId == "01" ? "งานพัสดุ" : "งานร้อย";
    addMember(fx, "ใหม่ ทดสอบ", "", "เจ้าหน้าที่", division, department);
    // A successful save closes the add window.
    QVERIFY(!fx.window("add_emp2_frm")->isVisible());
    QCOMPARE(text(fx, "select empid from employee where empname = 'ใหม่ ทดสอบ'"), empid);

    auto* grid = fx.widget<QTableView>(list);
    QVERIFY(fx.choose(list, idColumn, empid));
    // The id column must fit the new id plus two more digits in the grid's font.
    QVERIFY(grid->columnWidth(0) >= grid->fontMetrics().horizontalAdvance(empid + "00"));
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::addOpensOnFirstDivision()
{
    Fixture fx(seed);
    openStaff(fx);
    // The staff window shows โยธา, but the add window ignores it.
    fx.pick("emp_info_frm/deptgr_cbx", "โยธา");
    fx.click("emp_info_frm/add_btn");
    QCOMPARE(fx.window("add_emp2_frm")->windowTitle(), QString("เพิ่มรายชื่อเจ้าหน้าที่"));
    // the first division by name and its first department, whatever the staff window shows
    QCOMPARE(fx.text("add_emp2_frm/gr_cbx"), QString("กองคลัง"));
    QCOMPARE(fx.items("add_emp2_frm/gr_cbx"), QStringList({"กองคลัง", "โยธา", "สำนักงานเลขานุการ"}));
    QCOMPARE(fx.text("add_emp2_frm/dept_cbx"), QString("งานการเงิน"));
    QCOMPARE(fx.items("add_emp2_frm/dept_cbx"), QStringList({"งานการเงิน", "งานบัญชี", "งานพัสดุ"}));
    // limits in characters, as the office counts them
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("add_emp2_frm/emp_name")), 30);
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("add_emp2_frm/phone")), 10);
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("add_emp2_frm/emp_post")), 30);
    // Each box of the edit window must have the same limit as the add window's box of the same
    // name.
    for (const char* box : {"emp_name", "phone", "emp_post"})
        QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>(QString("edit_emp2_frm/") + box)),
                 ui::characterLimit(fx.widget<QLineEdit>(QString("add_emp2_frm/") + box)));

    // what was typed is gone at the next opening; Cancel saves nothing
    fx.type("add_emp2_frm/emp_name", "ยกเลิก ไป");
    fx.pick("add_emp2_frm/gr_cbx", "โยธา");
    fx.click("add_emp2_frm/cancle_btn");
    QVERIFY(!fx.window("add_emp2_frm")->isVisible());
    // Reopening resets the name and both boxes to the first division and its first department.
    fx.click("emp_info_frm/add_btn");
    QCOMPARE(fx.text("add_emp2_frm/emp_name"), QString());
    QCOMPARE(fx.text("add_emp2_frm/gr_cbx"), QString("กองคลัง"));
    QCOMPARE(fx.text("add_emp2_frm/dept_cbx"), QString("งานการเงิน"));

    // saved trimmed, of kind 0, without a login, in the division and department shown, with
    // no phone
    fx.type("add_emp2_frm/emp_name", "  กานดา ขยัน ");
    fx.type("add_emp2_frm/emp_post", " นักวิชาการเงิน ");
    fx.click("add_emp2_frm/save_btn");
    QVERIFY(!fx.window("add_emp2_frm")->isVisible());
    // The seed holds four members, so the new one has count 5 and empid 02 followed by 0005, in
    // 0003, กองคลัง's first department. The phone is stored as empty text: a NULL would make the
    // whole concatenation NULL.
    QCOMPARE(text(fx, "select empid || '|' || empname || '|' || empphone || '|' || empposition "
                      "|| '|' || deptgroupid || '|' || deptid || '|' || u_type_id from employee "
                      "where count = 5"),
             QString("020005|กานดา ขยัน||นักวิชาการเงิน|02|0003|0"));
    QCOMPARE(fx.scalar("select empname_key from employee where count = 5").toByteArray(),
             data::thaiSortKey("กานดา ขยัน"));
    // A new kind-0 member gets no login row.
    QCOMPARE(fx.count("user_login", "empid = '020005'"), 0);
    // the staff window keeps its statement: filtered by โยธา, it does not show her
    QCOMPARE(fx.column(list, nameColumn), QStringList{"โชคดี มีสุข"});
    fx.click("emp_info_frm/find_emp"); // an empty key lists everyone
    QCOMPARE(fx.column(list, nameColumn),
             QStringList({"กานดา ขยัน", "โชคดี มีสุข", "ผู้ดูแลระบบ", "สมชาย ใจดี", "สมหญิง รักงาน"}));
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::addRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("division"); // picked, or typed when it starts with "~"
    QTest::addColumn<QString>("department");
    QTest::addColumn<QString>("message"); // empty: saved

    const QString incomplete = "ข้อมูลไม่ครบถ้วนกรุณาตรวจสอบ";
    const QString present = "รายชื่อเจ้าหน้าที่คนนี้มีอยู่ในฐานข้อมูล ไม่สามารถทำรายการได้";
    // Each refused row keeps the add window open and writes nothing; an empty message means the
    // row is saved.
    QTest::newRow("name empty") << ""
                                << "0800000000"
                                << "นายช่าง"
                                << "โยธา"
                                << "งานถนน" << incomplete;
    // A name made only of blanks counts as empty, because the name is trimmed.
    QTest::newRow("name blanks") << "   "
                                 << ""
                                 << "นายช่าง"
                                 << "โยธา"
                                 << "งานถนน" << incomplete;
    QTest::newRow("position empty") << "ใหม่ ทดสอบ"
                                    << ""
                                    << " "
                                    << "โยธา"
                                    << "งานถนน" << incomplete;
    // another division chosen, none of its departments
    QTest::newRow("no department") << "ใหม่ ทดสอบ"
                                   << ""
                                   << "นายช่าง"
                                   << "โยธา"
                                   << "" << incomplete;
    // A typed division that names no row leaves no department, so the save is incomplete.
    QTest::newRow("no division") << "ใหม่ ทดสอบ"
                                 << ""
                                 << "นายช่าง"
                                 << "~กองที่ไม่มี"
                                 << "" << incomplete;
    QTest::newRow("name present") << "สมชาย ใจดี"
                                  << ""
                                  << "นายช่าง"
                                  << "โยธา"
                                  << "งานถนน" << present;
    // The duplicate check compares the trimmed name, so blanks around an existing name are still
    // refused as present.
    QTest::newRow("name present, blanks around") << " สมชาย ใจดี "
                                                 << ""
                                                 << "นายช่าง"
                                                 << "โยธา"
                                                 << "งานถนน" << present;
    // The missing position is reported before the duplicate name.
    QTest::newRow("name present, position empty") << "สมชาย ใจดี"
                                                  << ""
                                                  << ""
                                                  << "โยธา"
                                                  << "งานถนน" << incomplete;
    // The phone is optional.
    QTest::newRow("phone empty") << "ใหม่ ทดสอบ"
                                 << ""
                                 << "นายช่าง"
                                 << "โยธา"
                                 << "งานถนน"
                                 << "";
    // Quotes and apostrophes in every field are stored as typed.
    QTest::newRow("quotes kept") << "ใหม่ \"ทดสอบ\" 'ก'"
                                 << "02-1"
                                 << "นาย'ช่าง"
                                 << "โยธา"
                                 << "งานถนน"
                                 << "";
}

void TestStaff::addRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, phone);
    QFETCH(QString, position);
    QFETCH(QString, division);
    QFETCH(QString, department);
    QFETCH(QString, message);
    Fixture fx(seed);
    openStaff(fx);
    const QString before = orgRows(fx);
    fx.click("emp_info_frm/add_btn");
    fx.type("add_emp2_frm/emp_name", name);
    fx.type("add_emp2_frm/phone", phone);
    fx.type("add_emp2_frm/emp_post", position);
    // A ~ prefix means the division is typed rather than picked, so text that names no division
    // can be entered.
    if (division.startsWith('~'))
        fx.type("add_emp2_frm/gr_cbx", division.mid(1));
    else
        fx.pick("add_emp2_frm/gr_cbx", division);
    // Choosing a division leaves no department chosen, so each row picks a department only when
    // one is given.
    QCOMPARE(fx.text("add_emp2_frm/dept_cbx"), QString());
    if (!department.isEmpty())
        fx.pick("add_emp2_frm/dept_cbx", department);
    fx.click("add_emp2_frm/save_btn");
    if (message.isEmpty()) {
        QVERIFY(!fx.window("add_emp2_frm")->isVisible());
        // A saved row is the fifth member, under 03 and 0005, so its empid is 030005. The name is
        // stored trimmed; phone and position are stored as typed.
        QCOMPARE(text(fx, "select empid || '|' || empname || '|' || empphone || '|' || "
                          "empposition || '|' || deptgroupid || '|' || deptid from employee "
                          "where count = 5"),
                 QString("030005|%1|%2|%3|03|0005").arg(name.trimmed(), phone, position));
    } else {
        QCOMPARE(fx.msg.takeInfo(), message);
        QVERIFY(fx.window("add_emp2_frm")->isVisible());
        QCOMPARE(orgRows(fx), before);
    }
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::editRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("otherDivision"); // โยธา picked, none of its departments
    QTest::addColumn<QString>("message");    // empty: saved

    // The edit window's incomplete message differs from the add window's by a blank, so each
    // window is checked with its own text.
    const QString incomplete = "ข้อมูลไม่ครบถ้วน กรุณาตรวจสอบ";
    QTest::newRow("name empty") << ""
                                << "021111111"
                                << "นักบัญชี" << false << incomplete;
    QTest::newRow("position blanks") << "สมชาย ใจดี"
                                     << "021111111"
                                     << "  " << false << incomplete;
    QTest::newRow("no department") << "สมชาย ใจดี"
                                   << "021111111"
                                   << "นักบัญชี" << true << incomplete;
    QTest::newRow("phone empty") << "สมชาย ใจดี"
                                 << ""
                                 << "นักบัญชี" << false << "";
    // Edit accepts a name another member already has: ผู้ดูแลระบบ is saved for 020002, and the
    // count stays 4.
    QTest::newRow("another member's name") << "ผู้ดูแลระบบ"
                                           << "021111111"
                                           << "หัวหน้างาน" << false << "";
}

void TestStaff::editRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, phone);
    QFETCH(QString, position);
    QFETCH(bool, otherDivision);
    QFETCH(QString, message);
    Fixture fx(seed);
    openStaff(fx);
    // Choosing สมชาย, 020002, makes the edit window open on his row.
    QVERIFY(fx.choose(list, nameColumn, "สมชาย ใจดี"));
    const QString before = orgRows(fx);
    fx.click("emp_info_frm/edit_btn");
    QCOMPARE(fx.window("edit_emp2_frm")->windowTitle(), QString("แก้ไขข้อมูลเจ้าหน้าที่"));
    fx.type("edit_emp2_frm/emp_name", name);
    fx.type("edit_emp2_frm/phone", phone);
    fx.type("edit_emp2_frm/emp_post", position);
    if (otherDivision)
        fx.pick("edit_emp2_frm/gr_cbx", "โยธา");
    fx.click("edit_emp2_frm/save_btn");
    if (message.isEmpty()) {
        QVERIFY(!fx.window("edit_emp2_frm")->isVisible());
        // The member keeps 02 and 0002 because the division is untouched; phone and position are
        // stored as typed.
        QCOMPARE(text(fx, "select empname || '|' || empphone || '|' || empposition || '|' || "
                          "deptgroupid || deptid from employee where empid = '020002'"),
                 QString("%1|%2|%3|020002").arg(name, phone, position));
        QCOMPARE(fx.count("employee"), 4);
    } else {
        QCOMPARE(fx.msg.takeInfo(), message);
        QVERIFY(fx.window("edit_emp2_frm")->isVisible());
        QCOMPARE(orgRows(fx), before);
    }
    TAVU_CHECK_BOXES(fx);
}

// Choosing in the edit window's boxes moves the member; the staff id, the kind and the
// login stay.
void TestStaff::editMovesMember()
{
    Fixture fx(seed);
    openStaff(fx);
    QVERIFY(fx.choose(list, nameColumn, "สมหญิง รักงาน"));
    // The login rows are kept to compare after the move.
    const QString login = dump(fx, "user_login");
    fx.click("emp_info_frm/edit_btn");
    // The edit window opens on the stored values and lists the departments of the member's
    // division.
    QCOMPARE(fx.text("edit_emp2_frm/emp_name"), QString("สมหญิง รักงาน"));
    QCOMPARE(fx.text("edit_emp2_frm/phone"), QString());
    QCOMPARE(fx.text("edit_emp2_frm/emp_post"), QString("เจ้าหน้าที่การเงิน"));
    QCOMPARE(fx.text("edit_emp2_frm/gr_cbx"), QString("กองคลัง"));
    QCOMPARE(fx.text("edit_emp2_frm/dept_cbx"), QString("งานการเงิน"));
    QCOMPARE(fx.items("edit_emp2_frm/dept_cbx"), QStringList({"งานการเงิน", "งานบัญชี", "งานพัสดุ"}));

    // Cancel closes without saving
    fx.type("edit_emp2_frm/emp_name", "ไม่บันทึก");
    fx.pick("edit_emp2_frm/gr_cbx", "โยธา");
    fx.click("edit_emp2_frm/cancle_btn");
    QVERIFY(!fx.window("edit_emp2_frm")->isVisible());
    QCOMPARE(text(fx, "select empname || deptgroupid || deptid from employee "
                      "where empid = '020003'"),
             QString("สมหญิง รักงาน020003"));

    fx.click("emp_info_frm/edit_btn");
    QCOMPARE(fx.text("edit_emp2_frm/emp_name"), QString("สมหญิง รักงาน"));
    // Picking another division clears the department, which must be picked again before saving.
    fx.pick("edit_emp2_frm/gr_cbx", "โยธา");
    QCOMPARE(fx.text("edit_emp2_frm/dept_cbx"), QString());
    QCOMPARE(fx.items("edit_emp2_frm/dept_cbx"), QStringList{"งานถนน"});
    fx.pick("edit_emp2_frm/dept_cbx", "งานถนน");
    fx.type("edit_emp2_frm/emp_name", "สมหญิง ย้ายงาน");
    fx.click("edit_emp2_frm/save_btn");
    QVERIFY(!fx.window("edit_emp2_frm")->isVisible());
    // count = 3 is สมหญิง's row. empid 020003 stays although she is now in 03, and kind 2 stays
    // too.
    QCOMPARE(text(fx, "select empid || '|' || empname || '|' || deptgroupid || '|' || deptid || "
                      "'|' || u_type_id from employee where count = 3"),
             QString("020003|สมหญิง ย้ายงาน|03|0005|2"));
    QCOMPARE(fx.scalar("select empname_key from employee where count = 3").toByteArray(),
             data::thaiSortKey("สมหญิง ย้ายงาน"));
    QCOMPARE(dump(fx, "user_login"), login);
    // the staff list runs its statement again and shows the new name
    QCOMPARE(fx.column(list, nameColumn),
             QStringList({"โชคดี มีสุข", "ผู้ดูแลระบบ", "สมชาย ใจดี", "สมหญิง ย้ายงาน"}));
    // Filtering by โยธา now includes her next to โชคดี.
    fx.pick("emp_info_frm/deptgr_cbx", "โยธา");
    QCOMPARE(fx.column(list, nameColumn), QStringList({"โชคดี มีสุข", "สมหญิง ย้ายงาน"}));
    TAVU_CHECK_BOXES(fx);
}

// A member whose division was deleted shows empty boxes and keeps the orphan id when
// saved; an empty list opens empty boxes, and their save is refused.
void TestStaff::editWithoutDivisionOrMember()
{
    Fixture fx([](Fixture& f) {
        seed(f);
        // Puts 020002 in the ids 9999 and 9999 that a division delete leaves; no division or
        // department row has them.
        f.exec("update employee set deptgroupid = '9999', deptid = '9999' where empid = '020002'");
    });
    openStaff(fx);
    QVERIFY(fx.choose(list, nameColumn, "สมชาย ใจดี"));
    fx.click("emp_info_frm/edit_btn");
    // No division 9999 exists, so both boxes are empty and no departments are listed.
    QCOMPARE(fx.text("edit_emp2_frm/gr_cbx"), QString());
    QCOMPARE(fx.text("edit_emp2_frm/dept_cbx"), QString());
    QVERIFY(fx.items("edit_emp2_frm/dept_cbx").isEmpty());
    fx.type("edit_emp2_frm/emp_post", "นักบัญชีอาวุโส");
    // Saving with empty boxes is accepted for this member, and the ids 9999 are kept.
    fx.click("edit_emp2_frm/save_btn");
    QCOMPARE(text(fx, "select empposition || deptgroupid || deptid from employee "
                      "where empid = '020002'"),
             QString("นักบัญชีอาวุโส99999999"));

    // A search that finds nobody empties the list, so edit opens on no member.
    fx.type("emp_info_frm/emp_key", "ไม่มีใครชื่อนี้");
    fx.click("emp_info_frm/find_emp");
    QCOMPARE(fx.rows(list), 0);
    const QString before = orgRows(fx);
    fx.click("emp_info_frm/edit_btn");
    QCOMPARE(fx.text("edit_emp2_frm/emp_name"), QString());
    QCOMPARE(fx.text("edit_emp2_frm/gr_cbx"), QString());
    fx.type("edit_emp2_frm/emp_name", "ใครสักคน");
    fx.type("edit_emp2_frm/emp_post", "นายช่าง");
    // The save is refused as incomplete, and nothing is written.
    fx.click("edit_emp2_frm/save_btn");
    QCOMPARE(fx.msg.takeInfo(), QString("ข้อมูลไม่ครบถ้วน กรุณาตรวจสอบ"));
    QCOMPARE(orgRows(fx), before);
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::deleteRemovesLogin()
{
    Fixture fx(seed);
    openStaff(fx);
    // the pane shows the current member and cannot be typed into
    for (const char* box : {"emp_name", "emp_phone", "emp_post"})
        QVERIFY(fx.widget<QLineEdit>(QString("emp_info_frm/") + box)->isReadOnly());
    QVERIFY(fx.choose(list, nameColumn, "สมหญิง รักงาน"));
    const QString before = orgRows(fx);
    // Answering No keeps every row.
    fx.msg.answerNo();
    fx.click("emp_info_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ สมหญิง รักงาน ออกจากฐานข้อมูล"));
    QCOMPARE(orgRows(fx), before);

    fx.msg.answerYes();
    fx.click("emp_info_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ สมหญิง รักงาน ออกจากฐานข้อมูล"));
    // Yes removes the member and her login. The first-use admin's login remains, the only one
    // left.
    QCOMPARE(fx.count("employee", "empid = '020003'"), 0);
    QCOMPARE(fx.count("user_login", "empid = '020003'"), 0);
    QCOMPARE(fx.count("employee"), 3);
    QCOMPARE(fx.count("user_login"), 1);
    QCOMPARE(fx.column(list, nameColumn), QStringList({"โชคดี มีสุข", "ผู้ดูแลระบบ", "สมชาย ใจดี"}));

    // an empty list: the question names nobody, and nothing goes
    fx.type("emp_info_frm/emp_key", "ไม่มีใครชื่อนี้");
    fx.click("emp_info_frm/find_emp");
    fx.msg.answerYes();
    fx.click("emp_info_frm/del_btn");
    // The question carries an empty name between the two spaces, and no row goes.
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ  ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("employee"), 3);
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::failedSaveChangesNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("trigger"); // the later statement it makes fail
    // Fails when the new row's empid is set; anything written before that must not remain.
    QTest::newRow("add, at its numbering") << "add"
                                           << "before update of empid on employee";
    QTest::newRow("edit, at its last update") << "edit"
                                              << "before update of deptid on employee";
    // Fails at the member's delete, after the login's delete, so the login must not stay deleted.
    QTest::newRow("delete, at the member after the login") << "delete"
                                                           << "before delete on employee";
}

void TestStaff::failedSaveChangesNothing()
{
    QFETCH(QString, action);
    QFETCH(QString, trigger);
    Fixture fx(seed);
    openStaff(fx);
    QVERIFY(fx.choose(list, nameColumn, "สมหญิง รักงาน"));
    const QString before = orgRows(fx);
    // Installs the given trigger so that statement fails, and the error shown contains "refused".
    fx.refuseWhen(trigger);
    QString window;
    if (action == "add") {
        window = "add_emp2_frm";
        // No division or department is passed, so the add window's opening choices stand.
        addMember(fx, "ใหม่ ทดสอบ", "", "นายช่าง");
    } else if (action == "edit") {
        window = "edit_emp2_frm";
        fx.click("emp_info_frm/edit_btn");
        fx.type("edit_emp2_frm/emp_name", "สมหญิง ใหม่");
        fx.pick("edit_emp2_frm/gr_cbx", "โยธา");
        fx.pick("edit_emp2_frm/dept_cbx", "งานถนน");
        fx.click("edit_emp2_frm/save_btn");
    } else {
        fx.msg.answerYes();
        fx.click("emp_info_frm/del_btn");
        fx.msg.takeConfirm();
    }
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(orgRows(fx), before);
    // Add and edit keep their window open after the failure; delete has no window to check.
    if (!window.isEmpty())
        QVERIFY(fx.window(window)->isVisible()); // what was typed stays, to try again
    QCOMPARE(fx.column(list, nameColumn),
             QStringList({"โชคดี มีสุข", "ผู้ดูแลระบบ", "สมชาย ใจดี", "สมหญิง รักงาน"}));
    TAVU_CHECK_BOXES(fx);
}

// A key anywhere in the name, over every division, whatever the panel shows; % and _ are
// no wildcards; an empty key lists everyone.
void TestStaff::search()
{
    Fixture fx([](Fixture& f) {
        seed(f);
        // A member whose name holds % and double quotes, to check that both match literally.
        f.exec("insert into employee(empid,empname,empposition,deptgroupid,deptid,u_type_id) "
               "values('010005','ร้อย% \"เต็ม\"','นายช่าง','01','0001',0)");
    });
    openStaff(fx);
    fx.pick("emp_info_frm/deptgr_cbx", "กองคลัง");
    // ดี occurs in two names in different divisions. Both are found although กองคลัง is chosen,
    // and the choice stays.
    fx.type("emp_info_frm/emp_key", "ดี");
    fx.click("emp_info_frm/find_emp");
    QCOMPARE(fx.column(list, nameColumn), QStringList({"โชคดี มีสุข", "สมชาย ใจดี"}));
    QCOMPARE(fx.text("emp_info_frm/deptgr_cbx"), QString("กองคลัง"));
    QCOMPARE(panelOf(fx, "emp_info_frm").divisionId(), QString("02"));

    // % followed by a blank and a quote matches only 010005.
    fx.type("emp_info_frm/emp_key", "% \"");
    fx.click("emp_info_frm/find_emp");
    QCOMPARE(fx.column(list, idColumn), QStringList{"010005"});
    // No name contains _, so zero rows show it is not a one-character wildcard.
    fx.type("emp_info_frm/emp_key", "_");
    fx.click("emp_info_frm/find_emp");
    QCOMPARE(fx.rows(list), 0);
    fx.type("emp_info_frm/emp_key", "");
    fx.click("emp_info_frm/find_emp");
    // Five rows: the four seeded members plus 010005.
    QCOMPARE(fx.rows(list), 5);
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::rowDeletedByAnotherProgram_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("behind"); // what another program deleted while the window showed it
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownIn"); // a grid, or a combo box
    QTest::addColumn<QString>("title");   // the grid's column; "" for a combo box
    QTest::addColumn<QString>("gone");
    // Only the row itself goes: the staff of a division or department keep their ids, and a
    // member's login stays, so a handler that went on to move or delete them would show.
    const QString division = "delete from departgroup where deptgroupid = '02'";
    const QString department = "delete from department where deptid = '0002'";
    const QString member = "delete from employee where empid = '020003'";
    const QString memberNotFound = "ไม่พบรายชื่อเจ้าหน้าที่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้";
    // The same message as a rename with nothing chosen in panelOperations.
    QTest::newRow("division rename") << "rename division" << division << "กรุณาเลือกกอง"
                                     << "emp_info_frm/deptgr_cbx"
                                     << ""
                                     << "กองคลัง";
    QTest::newRow("division delete") << "delete division" << division << "กรุณาเลือกกอง"
                                     << "emp_info_frm/deptgr_cbx"
                                     << ""
                                     << "กองคลัง";
    QTest::newRow("department rename") << "rename department" << department << "กรุณาเลือกหน่วยงาน"
                                       << "emp_info_frm/dept_cbx"
                                       << ""
                                       << "งานบัญชี";
    QTest::newRow("department delete") << "delete department" << department << "กรุณาเลือกหน่วยงาน"
                                       << "emp_info_frm/dept_cbx"
                                       << ""
                                       << "งานบัญชี";
    // Member cases check a grid column by its title; division and department cases check combo box
    // items.
    QTest::newRow("member delete")
        << "delete member" << member << memberNotFound << list << nameColumn << "สมหญิง รักงาน";
    QTest::newRow("member edit window")
        << "edit member" << member << memberNotFound << list << nameColumn << "สมหญิง รักงาน";
}

// A write on a row that another program deleted while the window showed it writes nothing,
// says the row is not found, and the lists and boxes no longer show it.
void TestStaff::rowDeletedByAnotherProgram()
{
    QFETCH(QString, op);
    QFETCH(QString, behind);
    QFETCH(QString, message);
    QFETCH(QString, shownIn);
    QFETCH(QString, title);
    QFETCH(QString, gone);
    Fixture fx(seed);
    openStaff(fx);
    // Member operations choose สมหญิง first; the edit operation also opens the edit window before
    // the row is deleted.
    if (op.endsWith("member")) {
        QVERIFY(fx.choose(list, nameColumn, "สมหญิง รักงาน"));
        if (op == "edit member")
            fx.click("emp_info_frm/edit_btn");
    } else {
        fx.pick("emp_info_frm/deptgr_cbx", "กองคลัง");
        if (op.endsWith("department"))
            fx.pick("emp_info_frm/dept_cbx", "งานบัญชี");
    }
    // Deleted through fx directly, as another program would do, while the window shows the row.
    fx.exec(behind);
    // The snapshot is taken after the outside delete, so only the handler's own writes are
    // compared.
    const QString before = orgRows(fx);

    if (op.startsWith("delete")) {
        fx.msg.answerYes();
        fx.click(op == "delete member"     ? "emp_info_frm/del_btn"
                 : op == "delete division" ? "emp_info_frm/del_deptgr"
                                           : "emp_info_frm/del_dept");
        fx.msg.takeConfirm();
    } else if (op.startsWith("rename")) {
        fx.msg.answerInput("กองพัสดุ");
        fx.click(op == "rename division" ? "emp_info_frm/edit_deptgr" : "emp_info_frm/edit_dept");
        fx.msg.takeInput();
    } else {
        // Saving on the vanished member closes the edit window, unlike a refusal of incomplete
        // data.
        fx.type("edit_emp2_frm/emp_name", "สมหญิง ใหม่");
        fx.click("edit_emp2_frm/save_btn");
        QVERIFY(!fx.window("edit_emp2_frm")->isVisible());
    }
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(orgRows(fx), before);
    // Reads the grid column or the combo items, depending on title, and fails with the remaining
    // entries listed.
    const QStringList shown = title.isEmpty() ? fx.items(shownIn) : fx.column(shownIn, title);
    QVERIFY2(!shown.contains(gone), qPrintable(shown.join(", ")));
    TAVU_CHECK_BOXES(fx);
}

void TestStaff::addUnderParentDeletedByAnotherProgram_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("behind"); // what another program deleted while the window showed it
    QTest::addColumn<QString>("message");
    // Only the row itself goes: its departments and staff stay.
    const QString division = "delete from departgroup where deptgroupid = '02'";
    const QString department = "delete from department where deptid = '0002'";
    QTest::newRow("department under a deleted division")
        << "add department" << division << "กรุณาเลือกกอง";
    QTest::newRow("member under a deleted division") << "add member" << division << "กรุณาเลือกกอง";
    // A deleted department gets the message for a missing department, not for a missing division.
    QTest::newRow("member under a deleted department")
        << "add member" << department << "กรุณาเลือกหน่วยงาน";
}

// An add under a division or department that another program deleted while the window
// showed it writes nothing and says it is not found; the staff window's boxes show a
// deleted division gone, and the add window closes.
void TestStaff::addUnderParentDeletedByAnotherProgram()
{
    QFETCH(QString, op);
    QFETCH(QString, behind);
    QFETCH(QString, message);
    Fixture fx(seed);
    openStaff(fx);
    fx.pick("emp_info_frm/deptgr_cbx", "กองคลัง");
    if (op == "add member") {
        fx.click("emp_info_frm/add_btn");
        fx.type("add_emp2_frm/emp_name", "มานี มีนา");
        fx.type("add_emp2_frm/phone", "");
        fx.type("add_emp2_frm/emp_post", "นักบัญชี");
        // Explicit picks make the parent independent of the add window's opening choice.
        fx.pick("add_emp2_frm/gr_cbx", "กองคลัง");
        fx.pick("add_emp2_frm/dept_cbx", "งานบัญชี");
    }
    fx.exec(behind);
    const QString before = orgRows(fx);

    if (op == "add department") {
        fx.msg.answerInput("งานงบประมาณ");
        fx.click("emp_info_frm/add_dept");
        fx.msg.takeInput();
    } else {
        fx.click("add_emp2_frm/save_btn");
    }
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(orgRows(fx), before);
    if (op == "add department") {
        // as after the division's delete: none shown, and it is not listed
        QCOMPARE(fx.text("emp_info_frm/deptgr_cbx"), QString());
        QCOMPARE(fx.text("emp_info_frm/dept_cbx"), QString());
        QVERIFY(!fx.items("emp_info_frm/deptgr_cbx").contains("กองคลัง"));
    } else {
        QVERIFY(!fx.window("add_emp2_frm")->isVisible());
    }
    TAVU_CHECK_BOXES(fx);
}

// Generates main, which runs every private slot of TestStaff.
QTEST_MAIN(TestStaff)
#include "test_staff.moc"
