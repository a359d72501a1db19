/*
 * Drives the department finder window through the shared Fixture and checks what its grid and
 * boxes show. Each test seeds only the department and departgroup tables inside the Fixture
 * constructor, then opens the window with openFinder. It types and clicks by object path and
 * compares grid columns, box texts and captured messages. searchFor fixes the order a search
 * needs: the key is typed first, then the find button is pressed.
 */
#include "fixture.h"
#include "org/departmentfinder.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using org::DepartmentFinder;
using testing::Fixture;

namespace {

// Object path of the finder's result grid, passed to every fx.column, fx.current, fx.choose and
// fx.rows call below.
const QString list = QStringLiteral("find_dept_frm/dept_list");
// Grid columns are looked up by their header title, so a renamed header breaks every lookup keyed
// on idColumn.
const QString idColumn = QStringLiteral("เลขที่หน่วยงาน");
const QString nameColumn = QStringLiteral("หน่วยงาน");

// Two divisions that each have a งานพัสดุ, stored out of name order, and one department
// whose division is gone.
void seed(Fixture& fx)
{
    // Both tables are emptied first, so no first-use rows remain and the grid holds exactly the
    // six departments inserted below.
    fx.exec("delete from department");
    fx.exec("delete from departgroup");
    fx.exec("insert into departgroup(deptgroupid,deptgroupname) values"
            "('01','สำนักงานเลขานุการ'),('02','กองคลัง')");
    // 0003 goes in first, so a list sorted by id would differ from one in stored order. 0006
    // carries double quotes for the quote search row.
    fx.exec("insert into department(deptid,deptname,deptgroupid) values"
            "('0003','งานสารบรรณ','01'),('0001','งานพัสดุ','01'),('0002','งานพัสดุ','02'),"
            "('0004','งานบัญชี','02'),('0005','งานเก่า','07'),('0006','ห้อง \"ใหญ่\" ชั้น 2','02')");
}

// keepsListAndKeyBetweenOpenings opens through this helper three times and expects the key and the
// list to survive each time.
DepartmentFinder& openFinder(Fixture& fx)
{
    auto& finder = fx.win<DepartmentFinder>();
    finder.findDepartment();
    return finder;
}

// The key is typed before find is clicked, so the click searches the text just typed.
void searchFor(Fixture& fx, const QString& key)
{
    fx.type("find_dept_frm/dept_key", key);
    fx.click("find_dept_frm/find_btn");
}

} // namespace

// Each private slot is a test; search_data supplies the rows that QTest feeds to search, one run
// per row.
class TestFinder : public QObject {
    Q_OBJECT
private slots:
    void opensOnEveryDepartmentAsStored();
    void divisionFollowsTheCurrentRow();
    void search_data();
    void search();
    void emptyKeyKeepsTheList();
    void keepsListAndKeyBetweenOpenings();
};

void TestFinder::opensOnEveryDepartmentAsStored()
{
    Fixture fx(seed);
    openFinder(fx);
    // modal.shown records each modal opening by object name; one opening gives one entry.
    QCOMPARE(fx.modal.shown, QStringList{"find_dept_frm"});
    QCOMPARE(fx.window("find_dept_frm")->windowTitle(), QString("ค้นหารายชื่อหน่วยงาน"));
    // Stored order, not id order: 0003 was inserted first and is listed first.
    QCOMPARE(fx.column(list, idColumn),
             QStringList({"0003", "0001", "0002", "0004", "0005", "0006"}));
    // The first row is current on opening, so the name box shows 0003's name and the division box
    // shows its division 01.
    QCOMPARE(fx.current(list, idColumn), QString("0003"));
    QCOMPARE(fx.text("find_dept_frm/dept_name"), QString("งานสารบรรณ"));
    QCOMPARE(fx.text("find_dept_frm/deptgr_name"), QString("สำนักงานเลขานุการ"));
    QCOMPARE(fx.text("find_dept_frm/dept_key"), QString());

    // nothing here writes: the boxes and the grid only show
    QVERIFY(fx.widget<QLineEdit>("find_dept_frm/dept_name")->isReadOnly());
    QVERIFY(fx.widget<QLineEdit>("find_dept_frm/deptgr_name")->isReadOnly());
    QCOMPARE(fx.widget<QAbstractItemView>(list)->editTriggers(), QAbstractItemView::NoEditTriggers);
    // an id of five digits shows whole
    auto* grid = fx.widget<QAbstractItemView>(list);
    const QFontMetrics fm(grid->font());
    // Column 0 is the id column. It must be wider than five digits in the grid's own font, one
    // digit more than the seeded four-digit ids.
    QVERIFY(qobject_cast<QTableView*>(grid)->columnWidth(0) > fm.horizontalAdvance("12345"));
    TAVU_CHECK_BOXES(fx);
}

void TestFinder::divisionFollowsTheCurrentRow()
{
    Fixture fx(seed);
    openFinder(fx);
    // The ids are visited out of list order, so each choice really moves the current row. 0005's
    // division 07 has no row, so its division box must go blank instead of keeping 0001's
    // division.
    const QList<std::pair<QString, QString>> rows{{"0002", "กองคลัง"},
                                                  {"0001", "สำนักงานเลขานุการ"},
                                                  {"0005", ""}, // its division was deleted
                                                  {"0004", "กองคลัง"}};
    for (const auto& [id, division] : rows) {
        QVERIFY(fx.choose(list, idColumn, id));
        // The expected name is read back from the table, so the check follows the stored name.
        QCOMPARE(fx.text("find_dept_frm/dept_name"),
                 fx.scalar("select deptname from department where deptid = ?", {id}).toString());
        QCOMPARE(fx.text("find_dept_frm/deptgr_name"), division);
    }
    TAVU_CHECK_BOXES(fx);
}

void TestFinder::search_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("division"); // of the first row found
    // Both งานพัสดุ rows match. The first one found, 0001, is in division 01, so the division box
    // shows สำนักงานเลขานุการ.
    QTest::newRow("same name in two divisions")
        << "พัสดุ" << QStringList{"0001", "0002"} << "สำนักงานเลขานุการ";
    QTest::newRow("anywhere in the name") << "บัญ" << QStringList{"0004"} << "กองคลัง";
    QTest::newRow("whole name") << "งานสารบรรณ" << QStringList{"0003"} << "สำนักงานเลขานุการ";
    // The quotes stay in the key and match 0006's stored name as written.
    QTest::newRow("a quote as typed") << "\"ใหญ่\"" << QStringList{"0006"} << "กองคลัง";
    // No name holds a percent sign. An empty result shows % is matched literally; as a wildcard it
    // would match all six rows.
    QTest::newRow("% is no wildcard") << "%" << QStringList{} << "";
    QTest::newRow("nothing found") << "ห้องสมุด" << QStringList{} << "";
}

void TestFinder::search()
{
    QFETCH(QString, key);
    QFETCH(QStringList, ids);
    QFETCH(QString, division);
    Fixture fx(seed);
    openFinder(fx);
    searchFor(fx, key);
    QCOMPARE(fx.column(list, idColumn), ids);
    QCOMPARE(fx.text("find_dept_frm/deptgr_name"), division);
    // With no rows found there is no current row, so the name box must be empty as well.
    if (ids.isEmpty()) {
        QCOMPARE(fx.text("find_dept_frm/dept_name"), QString());
    } else {
        QCOMPARE(fx.current(list, idColumn), ids.first());
        // each department found shows its own division
        QVERIFY(fx.chooseRow(list, ids.size() - 1));
        const QString last = fx.scalar("select deptgroupname from departgroup g join department d "
                                       "on d.deptgroupid = g.deptgroupid where d.deptid = ?",
                                       {ids.last()})
                                 .toString();
        QCOMPARE(fx.text("find_dept_frm/deptgr_name"), last);
    }
    TAVU_CHECK_BOXES(fx);
}

void TestFinder::emptyKeyKeepsTheList()
{
    Fixture fx(seed);
    openFinder(fx);
    // before any search: the whole list stays
    searchFor(fx, "");
    // An empty key is answered with an info message instead of a search.
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณากรอกคำสำคัญ เพื่อค้นหา"));
    QCOMPARE(fx.rows(list), 6);

    // after one, the list found stays: the whole list is not shown again
    searchFor(fx, "พัสดุ");
    // Row 1 of the พัสดุ result is 0002, so the current row is known before the empty search.
    QVERIFY(fx.chooseRow(list, 1));
    searchFor(fx, "");
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณากรอกคำสำคัญ เพื่อค้นหา"));
    // The refused search keeps the earlier result and its current row, so 0002 stays current and
    // its division กองคลัง stays shown.
    QCOMPARE(fx.column(list, idColumn), QStringList({"0001", "0002"}));
    QCOMPARE(fx.current(list, idColumn), QString("0002"));
    QCOMPARE(fx.text("find_dept_frm/deptgr_name"), QString("กองคลัง"));
    TAVU_CHECK_BOXES(fx);
}

// The finder is not refilled when it opens: a department added since start shows only
// after a search, and the key typed last is still there.
void TestFinder::keepsListAndKeyBetweenOpenings()
{
    Fixture fx(seed);
    openFinder(fx);
    // This row is inserted behind the open window. The reopened finder still shows 6 rows, because
    // opening does not query the table again.
    fx.exec("insert into department(deptid,deptname,deptgroupid) values('0007','งานพัสดุกลาง','02')");
    fx.closeAll();
    openFinder(fx);
    QCOMPARE(fx.rows(list), 6);

    searchFor(fx, "พัสดุ");
    // Only a search reads the table again; it picks up 0007, whose name also contains พัสดุ.
    QCOMPARE(fx.column(list, idColumn), QStringList({"0001", "0002", "0007"}));
    fx.closeAll();
    openFinder(fx);
    QCOMPARE(fx.text("find_dept_frm/dept_key"), QString("พัสดุ"));
    QCOMPARE(fx.column(list, idColumn), QStringList({"0001", "0002", "0007"}));
    // Three openings give three entries, one for each findDepartment call.
    QCOMPARE(fx.modal.shown, QStringList({"find_dept_frm", "find_dept_frm", "find_dept_frm"}));
    TAVU_CHECK_BOXES(fx);
}

// Generates main, which runs every private slot of TestFinder.
QTEST_MAIN(TestFinder)
#include "test_finder.moc"
