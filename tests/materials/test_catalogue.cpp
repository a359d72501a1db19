/*
 * Qt Test cases that drive the materials catalogue window (inv_info_frm) and its add and edit
 * windows the way a user would, then check the database tables and the widgets against what each
 * action should leave. Each case builds a Fixture, usually with seed's seven items, and opens the
 * catalogue through the main menu. Message boxes are scripted: an answer is queued on fx.msg
 * before the click that shows the box, and the text that was shown is taken after it. Refused
 * operations are checked by taking a catalogueRows or dump snapshot before the click and comparing
 * it after. The *_data slots supply the rows that the slots of the same name run once each.
 */
#include "data/sortkey.h"
#include "data/values.h"
#include "fixture.h"
#include "materials/materialcatalogue.h"
#include "tables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using materials::MaterialCatalogue;
using testing::Fixture;

namespace {

// 30 characters as the office counts them (each น, tone mark and vowel sign is one), shown
// as 10 letters; one more makes 31.
const QString thai30 = QStringLiteral("น้ำ").repeated(10);
// The pair brackets the 30-character limit. The cases expect thai30 to be accepted and stored
// whole, and thai31 to be refused by the add and rename prompts, or cut back to thai30 by the
// pane's name box.
const QString thai31 = thai30 + QStringLiteral("ก");

// Object path of the catalogue's item grid. idColumn and nameColumn are its column titles, used
// with fx.column, fx.current and fx.choose to read or select rows by the id or the name shown.
const QString list = QStringLiteral("inv_info_frm/inv_list");
const QString idColumn = QStringLiteral("เลขที่วัสดุ");
const QString nameColumn = QStringLiteral("วัสดุ");

// Two groups. In Thai order เครื่องเขียน (read from ค) comes before วัสดุสำนักงาน, and its
// type เครยอน before ดินสอ and ปากกา, though the code points order them the other way.
void seed(Fixture& fx)
{
    // Group ids have four digits and type ids two, and each type row names its group. The cases
    // count on 2 groups, 5 types and 7 items, and on the next group being 0003 and the next type
    // 06.
    fx.exec("insert into invgroup(invgroupid,invgroupname) values"
            "('0001','วัสดุสำนักงาน'),('0002','เครื่องเขียน')");
    fx.exec("insert into invtype(invtypeid,invtypename,invgroupid) values"
            "('01','แฟ้ม','0001'),('02','กระดาษ','0001'),"
            "('03','ปากกา','0002'),('04','ดินสอ','0002'),('05','เครยอน','0002')");
    // An item id is group id, then type id, then a six-digit sequence: 000203000001 is group 0002,
    // type 03, number 1. The sequence runs 1 to 7 across groups. ซองปากกา sits in group 0001 but
    // contains ปากกา, so a search for ปากกา spans both groups.
    fx.exec("insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
            "invgroupid,invtypeid) values"
            "('000203000001','ปากกาแดง','ด้าม',12.5,50,100,10,'0002','03'),"
            "('000203000002','ปากกาน้ำเงิน','ด้าม',12.5,20,100,10,'0002','03'),"
            "('000204000003','ดินสอ 2B','แท่ง',6,80,300,10,'0002','04'),"
            "('000205000004','เครยอน 12 สี','กล่อง',45,5,20,2,'0002','05'),"
            "('000101000005','แฟ้มเจาะ','แฟ้ม',30,10,50,5,'0001','01'),"
            "('000102000006','กระดาษ A4','รีม',115,45,100,10,'0001','02'),"
            "('000101000007','ซองปากกา','ซอง',3,100,200,20,'0001','01')");
}

// The catalogue, opened from the main menu as the user does.
MaterialCatalogue& openCatalogue(Fixture& fx)
{
    // The catalogue is opened by clicking the menu action rather than by building the window, so
    // the menu wiring is exercised as well. win<MaterialCatalogue>() gives access to
    // currentGroupId and currentTypeId, which have no widget of their own.
    fx.click("main_frm/inv_info");
    return fx.win<MaterialCatalogue>();
}

// Every row of a table, to show that a refused operation left it as it was.
QString catalogueRows(Fixture& fx)
{
    // The three dumps are joined with separators so that one string comparison covers groups,
    // types and items. Taken before a refused operation and compared after it, any row written,
    // changed or removed shows up as a difference.
    return dump(fx, "invgroup") + "\n--\n" + dump(fx, "invtype") + "\n--\n" + dump(fx, "inv");
}

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data fills a table of rows, and QTest
// runs the slot of the same name without the suffix once per row, which reads the columns with
// QFETCH.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void menuOpensTheCatalogue();
    void opensOnFirstGroupAndTypeInThaiOrder();
    void groupAndTypeNames_data();
    void groupAndTypeNames();
    void nothingChosenChangesNothing();
    void groupDeleteTakesItsTypesAndItems();
    void typeDeleteTakesItsItems();
    void idsFollowTheBoxes();
    void newItemIdEmbedsGroupAndType();
    void addRefusals_data();
    void addRefusals();
    void newItemPrice_data();
    void newItemPrice();
    void invisibleGroupNames_data();
    void invisibleGroupNames();
    void editLoadsAndSaves();
    void editRefusals_data();
    void editRefusals();
    void search();
    void searchFindsWhatAScanFinds_data();
    void searchFindsWhatAScanFinds();
    void lastOfASearchIsItsLastPage();
    void paneEditsInPlace();
    void paneWriteKeepsTheClickedRow();
    void paneChecks_data();
    void paneChecks();
    void paneFailedWriteLeavesRow();
    void namesTrimmedAndKeptInThaiOrder();
    void editKeepsAnUntouchedPrice();
    void newItemNameNeverSplitsACharacter_data();
    void newItemNameNeverSplitsACharacter();
    void rowDeletedByAnotherProgram_data();
    void rowDeletedByAnotherProgram();
    void addUnderParentDeletedByAnotherProgram_data();
    void addUnderParentDeletedByAnotherProgram();
};

void TestCatalogue::menuOpensTheCatalogue()
{
    // The action and its parent menu must be visible before the click. After the click,
    // fx.modal.shown must list only inv_info_frm, and that window must be visible with its title
    // set.
    Fixture fx;
    QVERIFY(fx.action("main_frm/inv_info")->isVisible());
    QVERIFY(fx.widget<QMenu>("main_frm/info_menu")->menuAction()->isVisible());
    fx.click("main_frm/inv_info");
    QCOMPARE(fx.modal.shown, QStringList{"inv_info_frm"});
    QVERIFY(fx.window("inv_info_frm")->isVisible());
    QCOMPARE(fx.window("inv_info_frm")->windowTitle(), QString("ข้อมูลวัสดุ"));
}

void TestCatalogue::opensOnFirstGroupAndTypeInThaiOrder()
{
    {
        // no groups at all
        Fixture fx;
        auto& w = openCatalogue(fx);
        // With an empty database the catalogue still opens: both boxes are empty, there is no
        // current group id, and the grid has no rows.
        QCOMPARE(fx.text("inv_info_frm/invgr_cbx"), QString());
        QCOMPARE(fx.text("inv_info_frm/invtype_cbx"), QString());
        QCOMPARE(w.currentGroupId(), QString());
        QCOMPARE(fx.rows(list), 0);
    }
    // Opening picks the first name of each box in Thai order, not the lowest id. So group 0002 and
    // its type 05 become current, the grid holds that type's single item, and the pane shows that
    // item's name and unit.
    Fixture fx(seed);
    auto& w = openCatalogue(fx);
    QCOMPARE(fx.text("inv_info_frm/invgr_cbx"), QString("เครื่องเขียน"));
    QCOMPARE(w.currentGroupId(), QString("0002"));
    QCOMPARE(fx.items("inv_info_frm/invgr_cbx"), QStringList({"เครื่องเขียน", "วัสดุสำนักงาน"}));
    QCOMPARE(fx.text("inv_info_frm/invtype_cbx"), QString("เครยอน"));
    QCOMPARE(w.currentTypeId(), QString("05"));
    QCOMPARE(fx.items("inv_info_frm/invtype_cbx"), QStringList({"เครยอน", "ดินสอ", "ปากกา"}));
    QCOMPARE(fx.column(list, idColumn), QStringList{"000205000004"});
    QCOMPARE(fx.text("inv_info_frm/inv_name"), QString("เครยอน 12 สี"));
    QCOMPARE(fx.text("inv_info_frm/DBText1"), QString("กล่อง"));

    // leaving a box changes nothing
    emit fx.widget<QComboBox>("inv_info_frm/invgr_cbx")->lineEdit()->editingFinished();
    // The editingFinished signal is emitted directly on the group box's line edit, as when focus
    // leaves it unchanged. The type must still be 05, so merely leaving the box must not reload
    // the type box.
    QCOMPARE(w.currentTypeId(), QString("05"));
    QCOMPARE(fx.text("inv_info_frm/invtype_cbx"), QString("เครยอน"));
}

void TestCatalogue::groupAndTypeNames_data()
{
    QTest::addColumn<QString>("op");      // add or rename, group or type
    QTest::addColumn<QString>("answer");  // typed into the input box; "<cancel>" for Cancel
    QTest::addColumn<QString>("refusal"); // the message, or empty when the name is taken

    // This is a marker, not typed text: groupAndTypeNames turns it into a Cancel answer instead of
    // input.
    const QString cancel = "<cancel>";
    const QString groupEmpty = "กรุณากรอกชื่อกลุ่มวัสดุ";
    const QString typeEmpty = "กรุณากรอกชื่อประเภทวัสดุ";
    const QString groupDup = "พบชื่อกลุ่มวัสดุที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้";
    const QString groupRenameDup = "พบรายชื่อกลุ่มวัสดุนี่อยู่ในฐานขอ้มูล ไม่สามารถทำรายการได้";
    const QString typeDup = "พบชื่อประเภทวัสดุที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้";

    // An empty answer, a Cancel and a blank-only answer all give the empty-name message on add, so
    // blanks are trimmed before the name is checked.
    QTest::newRow("add group: empty") << "add group"
                                      << "" << groupEmpty;
    QTest::newRow("add group: cancel") << "add group" << cancel << groupEmpty;
    QTest::newRow("add group: blanks") << "add group"
                                       << "   " << groupEmpty;
    // Exactly 30 characters is accepted and 31 refused. The limit counts characters the way thai30
    // is built, so a letter with its tone mark and vowel sign counts as three.
    QTest::newRow("add group: 30 characters") << "add group" << thai30 << "";
    QTest::newRow("add group: 31 characters")
        << "add group" << thai31 << "ชื่อกลุ่มวัสดุมีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้";
    QTest::newRow("add group: present") << "add group"
                                        << "วัสดุสำนักงาน" << groupDup;

    QTest::newRow("rename group: empty") << "rename group"
                                         << "" << groupEmpty;
    // On rename, a Cancel gives the same taken-name message as keeping the current name or taking
    // another group's name. On add, a Cancel counts as an empty name instead.
    QTest::newRow("rename group: cancel") << "rename group" << cancel << groupRenameDup;
    QTest::newRow("rename group: same name") << "rename group"
                                             << "เครื่องเขียน" << groupRenameDup;
    QTest::newRow("rename group: another group's name") << "rename group"
                                                        << "วัสดุสำนักงาน" << groupRenameDup;
    // The length refusals on rename lack the trailing phrase that the add refusals carry, so each
    // row holds the exact text the message box must show.
    QTest::newRow("rename group: 31 characters")
        << "rename group" << thai31 << "ชื่อกลุ่มวัสดุมีความยาวเกิน 30 ตัวอักษร";
    QTest::newRow("rename group: 30 characters") << "rename group" << thai30 << "";

    QTest::newRow("add type: empty") << "add type"
                                     << "" << typeEmpty;
    QTest::newRow("add type: cancel") << "add type" << cancel << typeEmpty;
    QTest::newRow("add type: 31 characters")
        << "add type" << thai31 << "ชื่อประเภทวัสดุมีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้";
    // แฟ้ม belongs to type 01 of group 0001 while the window is on group 0002, yet it is refused.
    // A type name is checked against the types of every group.
    QTest::newRow("add type: name of another group's type") << "add type"
                                                            << "แฟ้ม" << typeDup;
    QTest::newRow("add type: 30 characters") << "add type" << thai30 << "";

    QTest::newRow("rename type: empty") << "rename type"
                                        << "" << typeEmpty;
    QTest::newRow("rename type: cancel") << "rename type" << cancel << typeDup;
    QTest::newRow("rename type: same name") << "rename type"
                                            << "เครยอน" << typeDup;
    QTest::newRow("rename type: name of another group's type") << "rename type"
                                                               << "กระดาษ" << typeDup;
    QTest::newRow("rename type: 31 characters")
        << "rename type" << thai31 << "ชื่อประเภทวัสดุมีความยาวเกิน 30 ตัวอักษร";
    QTest::newRow("rename type: 30 characters") << "rename type" << thai30 << "";
}

// On the window as it opens: group เครื่องเขียน (0002), type เครยอน (05).
void TestCatalogue::groupAndTypeNames()
{
    QFETCH(QString, op);
    QFETCH(QString, answer);
    QFETCH(QString, refusal);
    Fixture fx(seed);
    auto& w = openCatalogue(fx);
    // The snapshot is taken after the window opened and before any answer or click, so it reflects
    // only the seeded rows.
    const QString before = catalogueRows(fx);

    // The answer is queued before the click because the input box is shown while the click is
    // handled. takeInput then returns the box as title|label|preset, with the current name as the
    // preset only on rename.
    if (answer == "<cancel>")
        fx.msg.answerCancel();
    else
        fx.msg.answerInput(answer);
    QString box;
    if (op == "add group") {
        fx.click("inv_info_frm/add_invgr");
        box = "เพิ่มรายชื่อกลุ่มวัสดุ|กลุ่มวัสดุ|";
    } else if (op == "rename group") {
        fx.click("inv_info_frm/edit_invgr");
        box = "แก้ไขรายชื่อกลุ่มวัสดุ|กลุ่มวัสดุ|เครื่องเขียน";
    } else if (op == "add type") {
        fx.click("inv_info_frm/add_invtype");
        box = "เพิ่มรายชื่อประเภทวัสดุ|ประเภทวัสดุ|";
    } else {
        fx.click("inv_info_frm/edit_invtype");
        box = "แก้ไขรายชื่อประเภทวัสดุ|ประเภทวัสดุ|เครยอน";
    }
    QCOMPARE(fx.msg.takeInput(), box);

    // An empty refusal column means the name must be taken. Otherwise exactly that message must be
    // shown, and every table must equal the snapshot.
    if (!refusal.isEmpty()) {
        QCOMPARE(fx.msg.takeInfo(), refusal);
        QCOMPARE(catalogueRows(fx), before);
    } else if (op == "add group") {
        // The new group gets 0003, following 0001 and 0002, and it is added to the group box's
        // items.
        QCOMPARE(fx.scalar("select invgroupid from invgroup where invgroupname = ?", {answer})
                     .toString(),
                 QString("0003"));
        QVERIFY(fx.items("inv_info_frm/invgr_cbx").contains(answer));
    } else if (op == "rename group") {
        // A rename keeps the id: row 0002 holds the answer, the box shows it, and the current
        // group id is still 0002.
        QCOMPARE(
            fx.scalar("select invgroupname from invgroup where invgroupid = '0002'").toString(),
            answer);
        QCOMPARE(fx.text("inv_info_frm/invgr_cbx"), answer);
        QCOMPARE(w.currentGroupId(), QString("0002"));
        QVERIFY(fx.items("inv_info_frm/invgr_cbx").contains(answer));
    } else if (op == "add type") {
        // The query concatenates type id and group id. Type 06 follows 01 to 05, and 0002 is the
        // group the window opened on, so the result must be 060002.
        QCOMPARE(
            fx.scalar("select invtypeid || invgroupid from invtype where invtypename = ?", {answer})
                .toString(),
            QString("060002"));
        QVERIFY(fx.items("inv_info_frm/invtype_cbx").contains(answer));
    } else {
        QCOMPARE(fx.scalar("select invtypename from invtype where invtypeid = '05'").toString(),
                 answer);
        QCOMPARE(fx.text("inv_info_frm/invtype_cbx"), answer);
        QCOMPARE(w.currentTypeId(), QString("05"));
    }
    TAVU_CHECK_BOXES(fx);
}

// With no group or no type chosen, or a text that names none, the buttons change nothing;
// a No to a delete question changes nothing either.
void TestCatalogue::nothingChosenChangesNothing()
{
    Fixture fx(seed);
    auto& w = openCatalogue(fx);
    const QString before = catalogueRows(fx);

    // A No answer is queued before each delete. The confirm text names the group or type shown,
    // and the No must leave the tables equal to the snapshot checked at the end.
    fx.msg.answerNo();
    fx.click("inv_info_frm/del_invgr");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ เครื่องเขียน ออกจากฐานข้อมูล"));
    fx.msg.answerNo();
    fx.click("inv_info_frm/del_invtype");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ เครยอน ออกจากฐานข้อมูล"));

    // the type box emptied by hand: its id goes with it
    fx.type("inv_info_frm/invtype_cbx", "");
    // Emptying the type box clears the current type id. edit_invtype then shows the empty-type
    // message, and del_invtype with no type asks nothing, since no confirm is taken afterwards.
    QCOMPARE(w.currentTypeId(), QString());
    fx.click("inv_info_frm/edit_invtype");
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณากรอกชื่อประเภทวัสดุ"));
    fx.click("inv_info_frm/del_invtype"); // no box, no change

    // a typed group that names no group
    fx.type("inv_info_frm/invgr_cbx", "ไม่มีกลุ่มนี้");
    // A typed group name that matches no group clears both ids, empties the type list and leaves
    // the grid with no rows.
    QCOMPARE(w.currentGroupId(), QString());
    QCOMPARE(w.currentTypeId(), QString());
    QVERIFY(fx.items("inv_info_frm/invtype_cbx").isEmpty());
    QCOMPARE(fx.rows(list), 0);
    fx.click("inv_info_frm/add_invtype");
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณาเลือกกลุ่มวัสดุที่ต้องการ"));
    fx.click("inv_info_frm/edit_invgr");
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณากรอกชื่อกลุ่มวัสดุ"));
    fx.msg.answerYes();
    fx.click("inv_info_frm/del_invgr");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ ไม่มีกลุ่มนี้ ออกจากฐานข้อมูล"));
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณาเลือกกลุ่มวัสดุที่ต้องการ"));

    // the group box emptied
    fx.type("inv_info_frm/invgr_cbx", "");
    // Adding a type with no group chosen asks for a group. A Yes to the group delete still deletes
    // nothing and answers with the same choose-a-group message.
    fx.click("inv_info_frm/add_invtype");
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณาเลือกกลุ่มวัสดุที่ต้องการ"));
    fx.msg.answerYes();
    fx.click("inv_info_frm/del_invgr");
    // With the group box empty the question has nothing between its two words, hence the double
    // space.
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ  ออกจากฐานข้อมูล"));
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณาเลือกกลุ่มวัสดุที่ต้องการ"));

    // an empty item list: the question names nobody, and nothing goes
    fx.msg.answerYes();
    // With no item rows the delete question also names nobody, and a Yes removes nothing, as the
    // final snapshot comparison shows.
    fx.click("inv_info_frm/del_inv");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ  ออกจากฐานข้อมูล"));

    QCOMPARE(catalogueRows(fx), before);
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::groupDeleteTakesItsTypesAndItems()
{
    Fixture fx(seed);
    // This receipt line refers to 000203000001, an item of the group about to be deleted. The
    // delete must not reach into receipts.
    fx.exec("insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) "
            "values('R1','000203000001','ปากกาแดง',3,12.5,37.5)");
    auto& w = openCatalogue(fx);

    fx.msg.answerYes();
    fx.click("inv_info_frm/del_invgr");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ เครื่องเขียน ออกจากฐานข้อมูล"));
    // Group 0002 held types 03, 04 and 05 and four items. After the cascade one group, two types
    // and three items remain.
    QCOMPARE(fx.count("invgroup", "invgroupid = '0002'"), 0);
    QCOMPARE(fx.count("invtype", "invgroupid = '0002'"), 0);
    QCOMPARE(fx.count("inv", "invgroupid = '0002'"), 0); // of every type of the group
    QCOMPARE(fx.count("invgroup"), 1);
    QCOMPARE(fx.count("invtype"), 2);
    QCOMPARE(fx.count("inv"), 3);
    QCOMPARE(fx.count("invreceive2"), 1); // receipt lines keep their copies

    // With the shown group gone, both boxes and both ids are empty. The group box holds only
    // วัสดุสำนักงาน, and the grid lists the three remaining items in Thai name order.
    QCOMPARE(fx.text("inv_info_frm/invgr_cbx"), QString());
    QCOMPARE(fx.text("inv_info_frm/invtype_cbx"), QString());
    QCOMPARE(w.currentGroupId(), QString());
    QCOMPARE(w.currentTypeId(), QString());
    QCOMPARE(fx.items("inv_info_frm/invgr_cbx"), QStringList{"วัสดุสำนักงาน"});
    QVERIFY(fx.items("inv_info_frm/invtype_cbx").isEmpty());
    QCOMPARE(fx.column(list, nameColumn), QStringList({"กระดาษ A4", "ซองปากกา", "แฟ้มเจาะ"}));
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::typeDeleteTakesItsItems()
{
    Fixture fx(seed);
    auto& w = openCatalogue(fx);
    // Picking ปากกา makes type 03 current and lists its two items.
    fx.pick("inv_info_frm/invtype_cbx", "ปากกา");
    QCOMPARE(w.currentTypeId(), QString("03"));
    QCOMPARE(fx.column(list, nameColumn), QStringList({"ปากกาแดง", "ปากกาน้ำเงิน"}));

    fx.msg.answerYes();
    fx.click("inv_info_frm/del_invtype");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ ปากกา ออกจากฐานข้อมูล"));
    // Five types less one leaves four, seven items less two leaves five, and both groups remain.
    QCOMPARE(fx.count("invtype", "invtypeid = '03'"), 0);
    QCOMPARE(fx.count("inv", "invtypeid = '03'"), 0);
    QCOMPARE(fx.count("invtype"), 4);
    QCOMPARE(fx.count("inv"), 5);
    QCOMPARE(fx.count("invgroup"), 2);

    // The group stays current while the type box and type id are emptied. With no type chosen, the
    // grid shows the group's other two items, from types 04 and 05.
    QCOMPARE(fx.text("inv_info_frm/invtype_cbx"), QString());
    QCOMPARE(w.currentTypeId(), QString());
    QCOMPARE(w.currentGroupId(), QString("0002"));
    QCOMPARE(fx.items("inv_info_frm/invtype_cbx"), QStringList({"เครยอน", "ดินสอ"}));
    QCOMPARE(fx.column(list, nameColumn), QStringList({"เครยอน 12 สี", "ดินสอ 2B"}));
    TAVU_CHECK_BOXES(fx);
}

// After an add, a search and a delete, the ids are those of the names the boxes show, so
// a delete removes what its question names.
void TestCatalogue::idsFollowTheBoxes()
{
    Fixture fx(seed);
    auto& w = openCatalogue(fx);

    // the search makes the first item's group and type current, and shows them
    fx.type("inv_info_frm/inv_key", "ปากกา");
    // The key matches ซองปากกา of group 0001 and two items of 0002. ซองปากกา sorts first, so its
    // group and type become current and the type box is refilled with group 0001's types in Thai
    // order.
    fx.click("inv_info_frm/find_inv");
    QCOMPARE(fx.column(list, nameColumn), QStringList({"ซองปากกา", "ปากกาแดง", "ปากกาน้ำเงิน"}));
    QCOMPARE(w.currentGroupId(), QString("0001"));
    QCOMPARE(w.currentTypeId(), QString("01"));
    QCOMPARE(fx.text("inv_info_frm/invgr_cbx"), QString("วัสดุสำนักงาน"));
    QCOMPARE(fx.text("inv_info_frm/invtype_cbx"), QString("แฟ้ม"));
    QCOMPARE(fx.items("inv_info_frm/invtype_cbx"), QStringList({"กระดาษ", "แฟ้ม"}));

    // so deleting the type removes แฟ้ม, not เครยอน that was shown before the search
    fx.msg.answerYes();
    fx.click("inv_info_frm/del_invtype");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ แฟ้ม ออกจากฐานข้อมูล"));
    // Type 01 held 000101000005 and 000101000007. Seven items less two leaves five, while type 05,
    // shown before the search, is untouched.
    QCOMPARE(fx.count("invtype", "invtypeid = '01'"), 0);
    QCOMPARE(fx.count("invtype", "invtypeid = '05'"), 1);
    QCOMPARE(fx.count("inv", "invtypeid = '01'"), 0);
    QCOMPARE(fx.count("inv"), 5);
    QCOMPARE(fx.column(list, nameColumn), QStringList{"กระดาษ A4"});

    // a new type: the type box is emptied, and its id
    fx.pick("inv_info_frm/invtype_cbx", "กระดาษ");
    QCOMPARE(w.currentTypeId(), QString("02"));
    fx.msg.answerInput("ซองจดหมาย");
    fx.click("inv_info_frm/add_invtype");
    QCOMPARE(fx.msg.takeInput(), QString("เพิ่มรายชื่อประเภทวัสดุ|ประเภทวัสดุ|"));
    QCOMPARE(fx.text("inv_info_frm/invtype_cbx"), QString());
    QCOMPARE(w.currentTypeId(), QString());
    QCOMPARE(w.currentGroupId(), QString("0001"));
    QCOMPARE(fx.items("inv_info_frm/invtype_cbx"), QStringList({"กระดาษ", "ซองจดหมาย"}));
    fx.click("inv_info_frm/del_invtype"); // no type shown: no question, no change
    QCOMPARE(fx.count("invtype"), 5);

    // a new group: both boxes are emptied, and both ids; every item is listed
    fx.msg.answerInput("วัสดุคอมพิวเตอร์");
    // A new group empties both boxes and both ids, and the grid then lists all five items left in
    // the database.
    fx.click("inv_info_frm/add_invgr");
    QCOMPARE(fx.msg.takeInput(), QString("เพิ่มรายชื่อกลุ่มวัสดุ|กลุ่มวัสดุ|"));
    QCOMPARE(fx.text("inv_info_frm/invgr_cbx"), QString());
    QCOMPARE(w.currentGroupId(), QString());
    QCOMPARE(w.currentTypeId(), QString());
    QCOMPARE(fx.rows(list), 5);
    TAVU_CHECK_BOXES(fx);
}

// The fourth item ever added, in group 0003 and type 07, gets 000307000004; the new-
// material window shows the group and type it files the item under.
void TestCatalogue::newItemIdEmbedsGroupAndType()
{
    // Three items already exist, so the new item's sequence tail is 000004 whatever their groups
    // are. Its group and type parts come from the boxes picked, 0003 and 07.
    Fixture fx([](Fixture& fx) {
        fx.exec("insert into invgroup(invgroupid,invgroupname) values"
                "('0001','ก1'),('0002','ก2'),('0003','วัสดุไฟฟ้า')");
        fx.exec("insert into invtype(invtypeid,invtypename,invgroupid) values"
                "('01','ป1','0001'),('02','ป2','0001'),('03','ป3','0002'),('04','ป4','0002'),"
                "('05','หลอดไฟ','0003'),('06','สายไฟ','0003'),('07','ปลั๊กไฟ','0003')");
        fx.exec("insert into inv(invid,invname,invgroupid,invtypeid) values"
                "('000101000001','a','0001','01'),('000101000002','b','0001','01'),"
                "('000305000003','c','0003','05')");
    });
    auto& w = openCatalogue(fx);
    fx.pick("inv_info_frm/invgr_cbx", "วัสดุไฟฟ้า");
    fx.pick("inv_info_frm/invtype_cbx", "ปลั๊กไฟ");
    QCOMPARE(w.currentGroupId(), QString("0003"));
    QCOMPARE(w.currentTypeId(), QString("07"));

    fx.click("inv_info_frm/add_inv");
    // The add window is recorded after the catalogue. It opens on the catalogue's group and type,
    // with a type list holding only that group's types in Thai order.
    QCOMPARE(fx.modal.shown, (QStringList{"inv_info_frm", "add_inv_frm"}));
    QVERIFY(fx.window("add_inv_frm")->isVisible());
    QCOMPARE(fx.text("add_inv_frm/gr_cbx"), QString("วัสดุไฟฟ้า"));
    QCOMPARE(fx.text("add_inv_frm/type_cbx"), QString("ปลั๊กไฟ"));
    QCOMPARE(fx.items("add_inv_frm/type_cbx"), QStringList({"ปลั๊กไฟ", "สายไฟ", "หลอดไฟ"}));

    fx.type("add_inv_frm/inv_name", "ปลั๊กพ่วง 3 ตา");
    fx.type("add_inv_frm/max_val", "40");
    fx.type("add_inv_frm/min_val", "4");
    fx.type("add_inv_frm/net_val", "12");
    fx.type("add_inv_frm/u_name", "อัน");
    fx.type("add_inv_frm/u_price", "259.5");
    fx.click("add_inv_frm/add_btn");
    QCOMPARE(fx.scalar("select invid from inv where invname = 'ปลั๊กพ่วง 3 ตา'").toString(),
             QString("000307000004"));
    // Every typed field is stored as entered, under the group and type shown: high 40, low 4,
    // quantity 12, the unit, and price 259.5.
    QCOMPARE(fx.scalar("select highpoint || '/' || lowpoint || '/' || netqty || '/' || unitname || "
                       "'/' || unitprice || '/' || invgroupid || '/' || invtypeid from inv "
                       "where invid = '000307000004'")
                 .toString(),
             QString("40/4/12/อัน/259.5/0003/07"));
    // The expression built by fx.kindOf for unitprice must report real, so the typed 259.5 is
    // stored as a number, not as text.
    QCOMPARE(
        fx.scalar("select " + fx.kindOf("unitprice") + " from inv where invid = '000307000004'")
            .toString(),
        QString("real"));
    // A successful add hides the window. Group 0003, type 07 now holds only the new item, so the
    // grid lists just it.
    QVERIFY(!fx.window("add_inv_frm")->isVisible());
    QCOMPARE(fx.column(list, idColumn), QStringList{"000307000004"});

    // opened again, it starts empty, on the catalogue's group and type
    fx.pick("inv_info_frm/invgr_cbx", "ก1");
    // Reopening after picking ก1 and ป2 shows empty fields and that group's types, so the window
    // does not carry over the last item's text or group.
    fx.pick("inv_info_frm/invtype_cbx", "ป2");
    fx.click("inv_info_frm/add_inv");
    QCOMPARE(fx.text("add_inv_frm/inv_name"), QString());
    QCOMPARE(fx.text("add_inv_frm/u_price"), QString());
    QCOMPARE(fx.text("add_inv_frm/gr_cbx"), QString("ก1"));
    QCOMPARE(fx.text("add_inv_frm/type_cbx"), QString("ป2"));
    QCOMPARE(fx.items("add_inv_frm/type_cbx"), QStringList({"ป1", "ป2"}));
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::addRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("group");   // picked in the window; "-" leaves it
    QTest::addColumn<QString>("type");    // typed in the window; "-" leaves it
    QTest::addColumn<QString>("info");    // the refusal, when one is shown
    QTest::addColumn<QString>("invalid"); // the value of the invalid-number box

    // The row order tests the order of the checks. The first row's high limit x still yields the
    // duplicate message, so a same-named item under the same group and type is found before any
    // number is read.
    const QString dup = "พบวัสดุนี้ในฐานข้อมูล ไม่สามารถทำรายการได้";
    const QString wrong = "ข้อมูลไม่ถูกต้อง ไม่สามารถทำรายการได้";
    // the window opens on เครื่องเขียน / เครยอน, which holds เครยอน 12 สี
    QTest::newRow("same name, group and type, before the numbers") << "เครยอน 12 สี"
                                                                   << "x"
                                                                   << "1"
                                                                   << "1"
                                                                   << "1"
                                                                   << "-"
                                                                   << "-" << dup << "";
    // A limit that is not a whole number is refused with the invalid-number box showing the typed
    // text, before the limits are compared.
    QTest::newRow("high limit not a whole number") << "สีน้ำ"
                                                   << "สิบ"
                                                   << "1"
                                                   << "1"
                                                   << "1"
                                                   << "-"
                                                   << "-"
                                                   << ""
                                                   << "สิบ";
    QTest::newRow("low limit not a whole number") << "สีน้ำ"
                                                  << "10"
                                                  << "1.5"
                                                  << "1"
                                                  << "1"
                                                  << "-"
                                                  << "-"
                                                  << ""
                                                  << "1.5";
    // The low limit must be strictly below the high one, so 5 with 5 is refused, as is 6 with 5.
    QTest::newRow("low equal to high") << "สีน้ำ"
                                       << "5"
                                       << "5"
                                       << "1"
                                       << "1"
                                       << "-"
                                       << "-" << wrong << "";
    QTest::newRow("low above high") << "สีน้ำ"
                                    << "5"
                                    << "6"
                                    << "1"
                                    << "1"
                                    << "-"
                                    << "-" << wrong << "";
    // Limits 5 and 5 with price x give the wrong-data message, not the invalid-number box, so the
    // limits are compared before the price is read.
    QTest::newRow("limits before price") << "สีน้ำ"
                                         << "5"
                                         << "5"
                                         << "1"
                                         << "x"
                                         << "-"
                                         << "-" << wrong << "";
    // An empty name is refused with the wrong-data message even though every number is valid.
    QTest::newRow("name empty") << ""
                                << "10"
                                << "1"
                                << "1"
                                << "1"
                                << "-"
                                << "-" << wrong << "";
    // Picking another group empties the type box, and an add with no type is refused.
    QTest::newRow("no type after another group") << "สีน้ำ"
                                                 << "10"
                                                 << "1"
                                                 << "1"
                                                 << "1"
                                                 << "วัสดุสำนักงาน"
                                                 << "-" << wrong << "";
    // Typing a type that belongs to another group (แฟ้ม is under 0001) is refused.
    QTest::newRow("type of another group") << "สีน้ำ"
                                           << "10"
                                           << "1"
                                           << "1"
                                           << "1"
                                           << "-"
                                           << "แฟ้ม" << wrong << "";
    // A group name that the list does not hold is typed instead of picked, and the add is refused.
    QTest::newRow("no group") << "สีน้ำ"
                              << "10"
                              << "1"
                              << "1"
                              << "1"
                              << "ไม่มี"
                              << "-" << wrong << "";
    // An empty price goes to the invalid-number box with empty text, so info is empty and invalid
    // is an empty string here.
    QTest::newRow("price empty") << "สีน้ำ"
                                 << "10"
                                 << "1"
                                 << "1"
                                 << ""
                                 << "-"
                                 << "-"
                                 << ""
                                 << "";
    // 12,5 with a comma is not read as a number, and it is echoed in the invalid-number box.
    QTest::newRow("price not a number") << "สีน้ำ"
                                        << "10"
                                        << "1"
                                        << "1"
                                        << "12,5"
                                        << "-"
                                        << "-"
                                        << ""
                                        << "12,5";
    // An empty opening quantity is refused like an empty price, through the invalid-number box
    // with empty text.
    QTest::newRow("opening quantity empty") << "สีน้ำ"
                                            << "10"
                                            << "1"
                                            << ""
                                            << "1"
                                            << "-"
                                            << "-"
                                            << ""
                                            << "";
    // The opening quantity must be a whole number, so 2.5 is refused.
    QTest::newRow("opening quantity not whole") << "สีน้ำ"
                                                << "10"
                                                << "1"
                                                << "2.5"
                                                << "1"
                                                << "-"
                                                << "-"
                                                << ""
                                                << "2.5";
    // the same name under another type of the group is a new item
    QTest::newRow("same name, other type: added") << "เครยอน 12 สี"
                                                  << "10"
                                                  << "1"
                                                  << "1"
                                                  << "1"
                                                  << "-"
                                                  << "ดินสอ"
                                                  << ""
                                                  << "<added>";
}

void TestCatalogue::addRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, high);
    QFETCH(QString, low);
    QFETCH(QString, net);
    QFETCH(QString, price);
    QFETCH(QString, group);
    QFETCH(QString, type);
    QFETCH(QString, info);
    QFETCH(QString, invalid);
    Fixture fx(seed);
    openCatalogue(fx);
    fx.click("inv_info_frm/add_inv");
    if (group != "-") {
        // picked from the list; a name it does not hold is typed
        if (fx.items("add_inv_frm/gr_cbx").contains(group))
            fx.pick("add_inv_frm/gr_cbx", group);
        else
            fx.type("add_inv_frm/gr_cbx", group);
        QCOMPARE(fx.text("add_inv_frm/type_cbx"), QString()); // another group: no type chosen
    }
    if (type != "-")
        fx.type("add_inv_frm/type_cbx", type);
    fx.type("add_inv_frm/inv_name", name);
    fx.type("add_inv_frm/max_val", high);
    fx.type("add_inv_frm/min_val", low);
    fx.type("add_inv_frm/net_val", net);
    fx.type("add_inv_frm/u_price", price);
    fx.type("add_inv_frm/u_name", "ชิ้น");
    // The snapshot is taken after all typing and right before the click, so only the click's
    // effect is compared.
    const QString before = dump(fx, "inv");

    fx.click("add_inv_frm/add_btn");
    // <added> marks the row that must succeed. เครยอน 12 สี typed under type 04 of group 0002 is a
    // new item, because the duplicate check includes the type.
    if (invalid == "<added>") {
        QCOMPARE(
            fx.count("inv", "invname = ? and invgroupid = '0002' and invtypeid = '04'", {name}), 1);
        QVERIFY(!fx.window("add_inv_frm")->isVisible());
    } else {
        // On refusal, the message and the untouched table are checked, and the window stays open
        // with the typed name kept.
        if (!info.isEmpty())
            QCOMPARE(fx.msg.takeInfo(), info);
        else
            QCOMPARE(fx.msg.takeError(), data::invalidNumberText(invalid));
        QCOMPARE(dump(fx, "inv"), before);
        QVERIFY(fx.window("add_inv_frm")->isVisible());
        QCOMPARE(fx.text("add_inv_frm/inv_name"), name);
    }
    TAVU_CHECK_BOXES(fx);
}

// The rows come from testing::amountRows. Each pairs a typed text with a stored QVariant, which is
// invalid when the text must be refused.
void TestCatalogue::newItemPrice_data() { testing::amountRows(); }

// The unit price of a new item, as the user types it: kept exactly, or refused with the
// invalid-number box before anything is written.
void TestCatalogue::newItemPrice()
{
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    Fixture fx(seed);
    openCatalogue(fx);
    const QString before = catalogueRows(fx);
    fx.click("inv_info_frm/add_inv");
    fx.type("add_inv_frm/inv_name", "สีน้ำ");
    fx.type("add_inv_frm/max_val", "10");
    fx.type("add_inv_frm/min_val", "1");
    fx.type("add_inv_frm/net_val", "1");
    fx.type("add_inv_frm/u_name", "กล่อง");
    fx.type("add_inv_frm/u_price", typed);
    fx.click("add_inv_frm/add_btn");
    // A valid stored value means the price is accepted and compared as a double. An invalid one
    // expects the invalid-number box with the typed text, unchanged tables and a window still
    // open.
    if (stored.isValid()) {
        QCOMPARE(fx.scalar("select unitprice from inv where invname = 'สีน้ำ'").toDouble(),
                 stored.toDouble());
        QVERIFY(!fx.window("add_inv_frm")->isVisible());
    } else {
        QCOMPARE(fx.msg.takeError(), data::invalidNumberText(typed));
        QCOMPARE(catalogueRows(fx), before);
        QVERIFY(fx.window("add_inv_frm")->isVisible());
    }
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::invisibleGroupNames_data()
{
    QTest::addColumn<QString>("answer"); // typed into the panel's input box
    QTest::addColumn<QString>("stored"); // the name stored; "" when refused as empty
    // Rows with an empty stored column must be refused as empty names. The others show that
    // invisible characters at the ends are removed, and a NUL inside is dropped, while the visible
    // text is kept.
    const QChar zwsp(0x200B), bom(0xFEFF);
    QTest::newRow("zero-width spaces") << QString(2, zwsp) << "";
    QTest::newRow("byte-order mark and blanks") << " " + QString(bom) + " "
                                                << "";
    QTest::newRow("word joiner and soft hyphen") << (QString(QChar(0x2060)) + QChar(0x00AD)) << "";
    QTest::newRow("NUL") << QString(QChar(0)) << "";
    // สี, NUL, น้ำ is stored as สีน้ำ, so the NUL is removed from the middle as well as being no
    // reason to refuse.
    QTest::newRow("NUL inside") << QString("สี") + QChar(0) + "น้ำ"
                                << "สีน้ำ";
    QTest::newRow("invisible ends") << zwsp + QString("สีน้ำ") + bom << "สีน้ำ";
}

// A group name made only of invisible characters is an empty one; control characters
// are never stored.
void TestCatalogue::invisibleGroupNames()
{
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    Fixture fx(seed);
    openCatalogue(fx);
    const QString before = catalogueRows(fx);
    fx.msg.answerInput(answer);
    fx.click("inv_info_frm/add_invgr");
    QCOMPARE(fx.msg.takeInput(), QString("เพิ่มรายชื่อกลุ่มวัสดุ|กลุ่มวัสดุ|"));
    // An accepted name is stored under the next group id, 0003, and listed in the group box.
    if (stored.isEmpty()) {
        QCOMPARE(fx.msg.takeInfo(), QString("กรุณากรอกชื่อกลุ่มวัสดุ"));
        QCOMPARE(catalogueRows(fx), before);
    } else {
        QCOMPARE(
            fx.scalar("select invgroupname from invgroup where invgroupid = '0003'").toString(),
            stored);
        QVERIFY(fx.items("inv_info_frm/invgr_cbx").contains(stored));
    }
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::editLoadsAndSaves()
{
    Fixture fx(seed);
    openCatalogue(fx);
    fx.pick("inv_info_frm/invtype_cbx", "ปากกา");
    // After picking ปากกา, the first row ปากกาแดง is current, and the edit window loads its every
    // field along with its group and type.
    QCOMPARE(fx.current(list, nameColumn), QString("ปากกาแดง"));
    fx.click("inv_info_frm/edit_inv");
    QCOMPARE(fx.modal.shown.last(), QString("edit_inv_frm"));
    QCOMPARE(fx.text("edit_inv_frm/inv_name"), QString("ปากกาแดง"));
    QCOMPARE(fx.text("edit_inv_frm/max_val"), QString("100"));
    QCOMPARE(fx.text("edit_inv_frm/min_val"), QString("10"));
    QCOMPARE(fx.text("edit_inv_frm/net_val"), QString("50"));
    QCOMPARE(fx.text("edit_inv_frm/u_name"), QString("ด้าม"));
    QCOMPARE(fx.text("edit_inv_frm/u_price"), QString("12.5"));
    QCOMPARE(fx.text("edit_inv_frm/gr_cbx"), QString("เครื่องเขียน"));
    QCOMPARE(fx.text("edit_inv_frm/type_cbx"), QString("ปากกา"));
    // the item keeps its group, type and quantity
    QVERIFY(!fx.widget<QComboBox>("edit_inv_frm/gr_cbx")->isEnabled());
    QVERIFY(!fx.widget<QComboBox>("edit_inv_frm/type_cbx")->isEnabled());
    QVERIFY(fx.widget<QLineEdit>("edit_inv_frm/net_val")->isReadOnly());

    // The new limits equal each other and the quantity 50. The add window refuses a low limit
    // equal to the high one, but this save must pass.
    fx.type("edit_inv_frm/inv_name", "ปากกาลูกลื่น สีแดง");
    fx.type("edit_inv_frm/max_val", "50"); // equal to the quantity on hand
    fx.type("edit_inv_frm/min_val", "50"); // equal to the high limit
    fx.type("edit_inv_frm/u_name", "แท่ง");
    fx.type("edit_inv_frm/u_price", "13.25");
    fx.click("edit_inv_frm/add_btn");
    // count = 1 selects the edited row, the first seeded item. Id, group, type and quantity 50 are
    // unchanged, while the typed name, limits, unit and price 13.25 are stored.
    QCOMPARE(
        fx.scalar("select invid || '/' || invname || '/' || highpoint || '/' || lowpoint || '/' || "
                  "netqty || '/' || unitname || '/' || unitprice || '/' || invgroupid || '/' || "
                  "invtypeid from inv where count = 1")
            .toString(),
        QString("000203000001/ปากกาลูกลื่น สีแดง/50/50/50/แท่ง/13.25/0002/03"));
    QVERIFY(fx.window("edit_inv_frm")->isVisible()); // stays open
    // The grid is read again after the save, and ปากกาลูกลื่น สีแดง now sorts after ปากกาน้ำเงิน.
    QCOMPARE(fx.column(list, nameColumn), QStringList({"ปากกาน้ำเงิน", "ปากกาลูกลื่น สีแดง"}));

    // opened again on another item, it loads that item
    fx.window("edit_inv_frm")->hide();
    // The edit window is hidden and another row is chosen, so the next click must load
    // ปากกาน้ำเงิน with its own quantity of 20 rather than the last item's.
    QVERIFY(fx.choose(list, nameColumn, "ปากกาน้ำเงิน"));
    fx.click("inv_info_frm/edit_inv");
    QCOMPARE(fx.text("edit_inv_frm/inv_name"), QString("ปากกาน้ำเงิน"));
    QCOMPARE(fx.text("edit_inv_frm/net_val"), QString("20"));
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::editRefusals_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("invalid");
    const QString empty = "กรุณาตรวจสอบข้อมูลให้ถูกต้อง";
    // The rows run on ปากกาแดง. 49 puts the high limit below the quantity of 50, and 101 puts the
    // low limit above the high limit of 100; both give the wrong-data message.
    const QString wrong = "ข้อมูลไม่ถูกต้อง กรุณาตรวจสอบ";
    // the item: quantity 50, limits 100 and 10
    QTest::newRow("name empty") << "inv_name"
                                << "" << empty << "";
    QTest::newRow("unit empty") << "u_name"
                                << "" << empty << "";
    QTest::newRow("price empty") << "u_price"
                                 << "" << empty << "";
    QTest::newRow("high limit empty") << "max_val"
                                      << "" << empty << "";
    // A blank-only low limit counts as empty.
    QTest::newRow("low limit blank") << "min_val"
                                     << "  " << empty << "";
    QTest::newRow("quantity above high limit") << "max_val"
                                               << "49" << wrong << "";
    QTest::newRow("low limit above high limit") << "min_val"
                                                << "101" << wrong << "";
    // 1e2 reads as 100 in floating point but is not a whole-number text, so it goes to the
    // invalid-number box.
    QTest::newRow("high limit not whole") << "max_val"
                                          << "1e2"
                                          << ""
                                          << "1e2";
    QTest::newRow("low limit not whole") << "min_val"
                                         << "สิบ"
                                         << ""
                                         << "สิบ";
    QTest::newRow("price not a number") << "u_price"
                                        << "abc"
                                        << ""
                                        << "abc";
}

void TestCatalogue::editRefusals()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, info);
    QFETCH(QString, invalid);
    Fixture fx(seed);
    openCatalogue(fx);
    fx.pick("inv_info_frm/invtype_cbx", "ปากกา");
    fx.click("inv_info_frm/edit_inv");
    fx.type("edit_inv_frm/" + box, text);
    // For every box but the name, the name is changed too. The refusal must then hold back a
    // change that would otherwise be written.
    if (box != "inv_name")
        fx.type("edit_inv_frm/inv_name", "ชื่อใหม่");
    const QString before = dump(fx, "inv");

    fx.click("edit_inv_frm/add_btn");
    if (!info.isEmpty())
        QCOMPARE(fx.msg.takeInfo(), info);
    else
        QCOMPARE(fx.msg.takeError(), data::invalidNumberText(invalid));
    QCOMPARE(dump(fx, "inv"), before);
    QVERIFY(fx.window("edit_inv_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::search()
{
    Fixture fx([](Fixture& fx) {
        seed(fx);
        fx.exec("insert into inv(invid,invname,invgroupid,invtypeid) "
                "values('000102000008','ลด 50%','0001','02')");
    });
    auto& w = openCatalogue(fx);
    const QStringList shown = fx.column(list, idColumn);

    // An empty key is refused with a message, and the grid and current group stay as they were.
    fx.click("inv_info_frm/find_inv");
    QCOMPARE(fx.msg.takeInfo(), QString("ไม่สามารถสืบค้นได้ กรุณาระบุคำสำคัญที่ต้องการค้นหา"));
    QCOMPARE(fx.column(list, idColumn), shown);
    QCOMPARE(w.currentGroupId(), QString("0002"));

    // % stands for itself
    fx.type("inv_info_frm/inv_key", "0%");
    fx.click("inv_info_frm/find_inv");
    QCOMPARE(fx.column(list, nameColumn), QStringList{"ลด 50%"});
    // A bare % would match every name if it were a wildcard. Only the one name holding the sign
    // must be found.
    fx.type("inv_info_frm/inv_key", "%");
    fx.click("inv_info_frm/find_inv");
    QCOMPARE(fx.column(list, nameColumn), QStringList{"ลด 50%"});

    // a name found nowhere empties the list, the ids and the boxes
    fx.type("inv_info_frm/inv_key", "ไม่มีชื่อนี้");
    // A key found nowhere leaves no rows, clears both ids and boxes, empties the type list, and
    // blanks the pane's name.
    fx.click("inv_info_frm/find_inv");
    QCOMPARE(fx.rows(list), 0);
    QCOMPARE(w.currentGroupId(), QString());
    QCOMPARE(w.currentTypeId(), QString());
    QCOMPARE(fx.text("inv_info_frm/invgr_cbx"), QString());
    QCOMPARE(fx.text("inv_info_frm/invtype_cbx"), QString());
    QVERIFY(fx.items("inv_info_frm/invtype_cbx").isEmpty());
    QCOMPARE(fx.text("inv_info_frm/inv_name"), QString());
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::searchFindsWhatAScanFinds_data()
{
    // Keys cover both lookup paths: three characters or more (ปากกา, and น้ำ of three code points)
    // and shorter (กา). They also cover LIKE metacharacters, quotes, operator words, and letter
    // case in ASCII and beyond.
    QTest::addColumn<QString>("key");
    QTest::newRow("Thai, tone marks") << "ปากกา";
    QTest::newRow("three code points") << "น้ำ";
    QTest::newRow("two characters") << "กา";
    QTest::newRow("leading vowel") << "เครื่อง";
    QTest::newRow("percent") << "50%";
    QTest::newRow("underscore") << "a_b";
    QTest::newRow("apostrophe") << "it's";
    QTest::newRow("double quotes") << "\"hi\"";
    QTest::newRow("ASCII case") << "PEN";
    QTest::newRow("Latin case") << "école";
    QTest::newRow("FTS words") << "pen OR ink";
    QTest::newRow("nowhere") << "ไม่มีชื่อนี้";
}

// A key of three characters or more is looked up in the trigram index, a shorter one by
// reading every name; both list exactly the items a plain LIKE scan of the names finds,
// also after names were added, renamed and deleted by the program and by another tool.
void TestCatalogue::searchFindsWhatAScanFinds()
{
    QFETCH(QString, key);
    // Names are chosen so each key has hits or near misses. a_b and axb tell a literal underscore
    // from a wildcard, it''s doubles the quote inside SQL, and Pen/pen and École/école test case.
    Fixture fx([](Fixture& fx) {
        seed(fx);
        fx.exec("insert into inv(invid,invname,invgroupid,invtypeid) values"
                "('000102000008','ลด 50%','0001','02'),('000102000009','ลด 500 บาท','0001','02'),"
                "('000102000010','a_b ปากกา','0001','02'),('000102000011','axb','0001','02'),"
                "('000102000012','it''s น้ำ','0001','02'),('000102000013','say \"hi\"','0001','02'),"
                "('000102000014','Pen เครื่องเขียน','0001','02'),"
                "('000102000015','pen ink','0001','02'),('000102000016','École','0001','02'),"
                "('000102000017','école น้ำมัน','0001','02'),('000102000018','กาว','0001','02')");
    });
    openCatalogue(fx);
    // scan is the reference result: a LIKE over every name using the backslash escape, ordered by
    // invname_key, so it compares with the grid element by element.
    auto scan = [&] {
        QSqlQuery q(fx.app().db());
        q.prepare("select invname from inv where invname like ? escape '\\' order by invname_key");
        q.addBindValue(data::likeContaining(key));
        q.exec();
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        return names;
    };
    // Each call types the key again and clicks find, so it re-reads the database after the changes
    // made in between.
    auto search = [&] {
        fx.type("inv_info_frm/inv_key", key);
        fx.click("inv_info_frm/find_inv");
        return fx.column(list, nameColumn);
    };
    QCOMPARE(search(), scan());

    // another tool adds, renames and deletes; the program renames in the pane
    fx.exec("insert into inv(invid,invname,invgroupid,invtypeid) values"
            "('000102000019','ใหม่ ' || ?,'0001','02')",
            {key});
    // These writes go straight to the database, bypassing the window, and the search must still
    // agree with the scan. So the long-key lookup follows names added, renamed and deleted outside
    // the program.
    fx.exec("update inv set invname = 'ปากกาเขียนแบบ' where invid = '000102000011'");
    fx.exec("delete from inv where invid = '000102000012'");
    fx.exec("update inv set invname = 'it''s ' || ? where invid = '000102000009'", {key});
    QStringList found = search();
    QCOMPARE(found, scan());
    // The inserted name embeds the key itself, so every key, including the one found nowhere
    // before, has at least this hit.
    QVERIFY(found.contains("ใหม่ " + key));
    // When the list is not empty, the current row is renamed in the pane and written by refresh,
    // and the search must still match the scan.
    if (!found.isEmpty()) {
        fx.type("inv_info_frm/inv_name", "เปลี่ยนชื่อแล้ว");
        fx.click("inv_info_frm/inv_navi/refresh");
        QCOMPARE(search(), scan());
    }
    // Inserting integrity-check into the table's own column is the FTS5 command that compares its
    // index with the stored content and raises an error if they differ.
    if (!fx.onServer()) // the file's own index of names, checked against the names
        fx.exec("insert into inv_name_search(inv_name_search) values('integrity-check')");
    TAVU_CHECK_BOXES(fx);
}

// "Last" after a search of many results reads the search's last page, backwards, and the
// list then shows every row where a plain read of the names in their order puts it.
void TestCatalogue::lastOfASearchIsItsLastPage()
{
    // i % 3 == 0 gives ดินสอไม้ to 300 items, and the other 600 get ปากกาลูกลื่น, which the key
    // matches. The suffix i % 37 repeats names, creating ties that the order must break.
    Fixture fx([](Fixture& fx) {
        seed(fx);
        // 900 items, 600 of them found; names repeat, so the order has ties
        QStringList rows;
        // Each id is 0001029 plus i in five digits; i = 1 gives 000102900001. All these items are
        // in group 0001, type 02.
        for (int i = 1; i <= 900; ++i)
            rows << QString("('0001029%1','%2 %3','0001','02')")
                        .arg(i, 5, 10, QChar('0'))
                        .arg(i % 3 == 0 ? "ดินสอไม้" : "ปากกาลูกลื่น")
                        .arg(i % 37);
        fx.exec("insert into inv(invid,invname,invgroupid,invtypeid) values " + rows.join(','));
    });
    openCatalogue(fx);
    fx.type("inv_info_frm/inv_key", "ปากกาลูก");
    fx.click("inv_info_frm/find_inv");

    // plain is the reference order. rowid breaks the ties between equal sort keys, and lastName
    // ends as the name of the last matching row.
    QSqlQuery plain(fx.app().db());
    QVERIFY(plain.exec("select invid, invname from inv where invname like '%ปากกาลูก%' "
                       "order by invname_key, rowid"));
    QStringList expected, lastName;
    while (plain.next()) {
        expected << plain.value(0).toString();
        lastName = QStringList{plain.value(1).toString()};
    }
    QCOMPARE(expected.size(), 600);
    // The grid's query object, inv_query, is reached directly to read its row count, current row
    // and paging state.
    auto* items = fx.window("inv_info_frm")->findChild<data::ListQuery*>("inv_query");
    QVERIFY(items);
    QCOMPARE(items->rowCount(), 600);

    // Last must land on row 599 by reading the end backwards while holding at most two pages.
    // Walking from 599 down to 0, every id must then match the reference, so the backward pages
    // join the first page without a gap or a reordering.
    fx.click("inv_info_frm/inv_navi/last");
    QCOMPARE(items->currentRow(), 599);
    QCOMPARE(items->field("invid"), expected.last());
    QCOMPARE(fx.text("inv_info_frm/inv_name"), lastName.value(0));
    QVERIFY(items->model()->readsEndBackwards());
    QVERIFY(items->model()->pagesHeld() <= 2); // the first page, and the last
    for (int r = 599; r >= 0; --r)
        QCOMPARE(items->value(r, "invid").toString(), expected.at(r));
    TAVU_CHECK_BOXES(fx);
}

// The pane writes the current item when another row becomes current, at refresh, and when
// the window closes; the list then shows what was written.
void TestCatalogue::paneEditsInPlace()
{
    Fixture fx(seed);
    openCatalogue(fx);
    fx.pick("inv_info_frm/invgr_cbx", "เครื่องเขียน"); // every item of the group
    QCOMPARE(fx.column(list, nameColumn),
             QStringList({"เครยอน 12 สี", "ดินสอ 2B", "ปากกาแดง", "ปากกาน้ำเงิน"}));
    // In the pane the quantity box is read-only and the name box is editable.
    QVERIFY(fx.widget<QLineEdit>("inv_info_frm/inv_net")->isReadOnly());
    QVERIFY(!fx.widget<QLineEdit>("inv_info_frm/inv_name")->isReadOnly());

    fx.type("inv_info_frm/inv_name", "สีเทียน 12 สี");
    fx.type("inv_info_frm/inv_max", "30");
    fx.type("inv_info_frm/inv_min", "3");
    fx.type("inv_info_frm/inv_uprice", "47.75");
    fx.type("inv_info_frm/inv_uname", "ชุด");
    // next writes the edited row: 000205000004 receives the typed values, while netqty stays 5.
    fx.click("inv_info_frm/inv_navi/next");
    QCOMPARE(
        fx.scalar("select invname || '/' || highpoint || '/' || lowpoint || '/' || unitprice || "
                  "'/' || unitname || '/' || netqty from inv where invid = '000205000004'")
            .toString(),
        QString("สีเทียน 12 สี/30/3/47.75/ชุด/5"));
    // the row moved to stays current, and the written item is listed as written
    QTRY_COMPARE(fx.column(list, nameColumn),
                 QStringList({"ดินสอ 2B", "ปากกาแดง", "ปากกาน้ำเงิน", "สีเทียน 12 สี"}));
    // ดินสอ 2B, the row that next moved to, stays current even though the renamed item now sorts
    // last.
    QCOMPARE(fx.current(list, nameColumn), QString("ดินสอ 2B"));
    QCOMPARE(fx.text("inv_info_frm/inv_name"), QString("ดินสอ 2B"));
    QVERIFY(fx.choose(list, nameColumn, "สีเทียน 12 สี"));
    QCOMPARE(fx.text("inv_info_frm/inv_uprice"), QString("47.75"));
    QCOMPARE(fx.text("inv_info_frm/DBText2"), QString("ชุด"));

    // only what was changed is written
    fx.exec("update inv set unitprice = 0.1 + 0.2 where invid = '000205000004'");
    // 0.1 + 0.2 is not exactly 0.3 as a double. If the price text were written back along with the
    // unit, the stored value could differ, so the equality check returning 1 shows the price was
    // left exactly.
    fx.click("inv_info_frm/inv_navi/refresh");
    fx.type("inv_info_frm/inv_uname", "กล่องใหญ่");
    fx.click("inv_info_frm/inv_navi/refresh");
    QCOMPARE(fx.scalar("select unitname from inv where invid = '000205000004'").toString(),
             QString("กล่องใหญ่"));
    QCOMPARE(
        fx.scalar("select unitprice = 0.1 + 0.2 from inv where invid = '000205000004'").toInt(), 1);

    // closing the window writes; Esc gives the change up
    fx.type("inv_info_frm/inv_min", "4");
    // Closing through the close box writes the pending low limit of 4 before the window hides.
    fx.window("inv_info_frm")->close(); // the close box
    QVERIFY(!fx.window("inv_info_frm")->isVisible());
    QCOMPARE(fx.scalar("select lowpoint from inv where invid = '000205000004'").toInt(), 4);
    openCatalogue(fx);
    fx.type("inv_info_frm/inv_min", "7");
    // Esc in the box restores the stored 4, and moving to the first row then writes nothing, so 4
    // remains.
    QTest::keyClick(fx.widget<QLineEdit>("inv_info_frm/inv_min"), Qt::Key_Escape);
    QCOMPARE(fx.text("inv_info_frm/inv_min"), QString("4"));
    // The reopened window keeps the group-wide list. first makes ดินสอ 2B (000204000003) current,
    // and the name check below writes that row.
    fx.click("inv_info_frm/inv_navi/first");
    QCOMPARE(fx.scalar("select lowpoint from inv where invid = '000205000004'").toInt(), 4);

    // a name is held to 30 characters
    fx.type("inv_info_frm/inv_name", thai31);
    // Typing thai31 leaves 30 characters by charCount, and next stores exactly thai30.
    QCOMPARE(data::charCount(fx.text("inv_info_frm/inv_name")), 30);
    fx.click("inv_info_frm/inv_navi/next");
    QCOMPARE(fx.scalar("select invname from inv where invid = '000204000003'").toString(), thai30);
    TAVU_CHECK_BOXES(fx);
}

// A renamed item moves in the name order; the row the user clicked to leave it is the
// one that becomes current, though the list runs again under the click.
void TestCatalogue::paneWriteKeepsTheClickedRow()
{
    Fixture fx(seed);
    openCatalogue(fx);
    fx.pick("inv_info_frm/invgr_cbx", "เครื่องเขียน");
    QCOMPARE(fx.current(list, nameColumn), QString("เครยอน 12 สี"));
    fx.type("inv_info_frm/inv_name", "สีเทียน 12 สี");
    // Choosing ปากกาแดง writes the rename first, and the grid is then read again. ปากกาแดง moves
    // from the third position to the second, yet it must stay current rather than ปากกาน้ำเงิน,
    // which now sits where the click landed.
    QVERIFY(fx.choose(list, nameColumn, "ปากกาแดง"));
    QCOMPARE(fx.scalar("select invname from inv where invid = '000205000004'").toString(),
             QString("สีเทียน 12 สี"));
    QTRY_COMPARE(fx.column(list, nameColumn),
                 QStringList({"ดินสอ 2B", "ปากกาแดง", "ปากกาน้ำเงิน", "สีเทียน 12 สี"}));
    QCOMPARE(fx.current(list, nameColumn), QString("ปากกาแดง"));
    QCOMPARE(fx.text("inv_info_frm/inv_name"), QString("ปากกาแดง"));
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::paneChecks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("invalid");
    const QString wrong = "ข้อมูลไม่ถูกต้อง กรุณาตรวจสอบ";
    // the item: quantity 50, limits 100 and 10
    QTest::newRow("high limit not whole") << "inv_max"
                                          << "ร้อย"
                                          << ""
                                          << "ร้อย";
    QTest::newRow("low limit not whole") << "inv_min"
                                         << "2.5"
                                         << ""
                                         << "2.5";
    QTest::newRow("price not a number") << "inv_uprice"
                                        << "12,5"
                                        << ""
                                        << "12,5";
    QTest::newRow("name emptied") << "inv_name"
                                  << ""
                                  << "กรุณาตรวจสอบข้อมูลให้ถูกต้อง"
                                  << "";
    // 49 is below the quantity of 50 on hand, and 101 is above the high limit of 100.
    QTest::newRow("high limit below quantity") << "inv_max"
                                               << "49" << wrong << "";
    QTest::newRow("low limit above high limit") << "inv_min"
                                                << "101" << wrong << "";
}

// A refused change is not written, keeps the row current and the typed text in its box.
void TestCatalogue::paneChecks()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, info);
    QFETCH(QString, invalid);
    Fixture fx(seed);
    auto& w = openCatalogue(fx);
    fx.pick("inv_info_frm/invtype_cbx", "ปากกา");
    // The bad text is typed before the snapshot. Nothing is written until a move or refresh, so
    // the snapshot still holds the stored values.
    fx.type("inv_info_frm/" + box, text);
    const QString before = dump(fx, "inv");

    // A refusal shows its message, writes nothing, keeps ปากกาแดง current, and leaves the typed
    // text in its box.
    auto refused = [&] {
        if (!info.isEmpty())
            QCOMPARE(fx.msg.takeInfo(), info);
        else
            QCOMPARE(fx.msg.takeError(), data::invalidNumberText(invalid));
        QCOMPARE(dump(fx, "inv"), before);
        QCOMPARE(fx.current(list, nameColumn), QString("ปากกาแดง"));
        QCOMPARE(fx.text("inv_info_frm/" + box), text);
    };
    fx.click("inv_info_frm/inv_navi/next");
    refused();
    // A QCOMPARE inside the lambda returns only from the lambda, so the case checks
    // currentTestFailed and stops on its own.
    if (QTest::currentTestFailed())
        return;
    // a handler that would move the list stops too, and the box it was typed in goes back
    fx.pick("inv_info_frm/invgr_cbx", "วัสดุสำนักงาน");
    refused();
    if (QTest::currentTestFailed())
        return;
    // The group box goes back to เครื่องเขียน, and the group id stays 0002.
    QCOMPARE(fx.text("inv_info_frm/invgr_cbx"), QString("เครื่องเขียน"));
    QCOMPARE(w.currentGroupId(), QString("0002"));
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::paneFailedWriteLeavesRow()
{
    Fixture fx(seed);
    openCatalogue(fx);
    fx.pick("inv_info_frm/invtype_cbx", "ปากกา");
    const QString before = dump(fx, "inv");
    // Updates on inv are made to fail with the text no writes, and the error box must carry that
    // database message.
    fx.failOn("inv", "update", "no writes");
    fx.type("inv_info_frm/inv_name", "ปากกาหมึกซึม");
    fx.click("inv_info_frm/inv_navi/next");
    QVERIFY(fx.msg.takeError().contains("no writes"));
    // The table is unchanged, and the pane shows the stored name again instead of the text that
    // failed to write.
    QCOMPARE(dump(fx, "inv"), before);
    // the list shows the item as stored
    QCOMPARE(fx.current(list, nameColumn), QString("ปากกาแดง"));
    QCOMPARE(fx.text("inv_info_frm/inv_name"), QString("ปากกาแดง"));
    TAVU_CHECK_BOXES(fx);
}

// Names lose the blanks around them before they are checked and stored, so "  ขนม" is the
// group ขนม; every name a window writes carries its sort key, and the lists follow Thai
// order through renames.
void TestCatalogue::namesTrimmedAndKeptInThaiOrder()
{
    Fixture fx(seed);
    openCatalogue(fx);
    // The helper takes the input box's record after each click, so later takes see only later
    // messages.
    auto addGroup = [&fx](const QString& typed) {
        fx.msg.answerInput(typed);
        fx.click("inv_info_frm/add_invgr");
        fx.msg.takeInput();
    };
    addGroup("  ขนม  ");
    addGroup(" กาแฟ");
    QCOMPARE(fx.count("invgroup", "invgroupname in ('ขนม', 'กาแฟ')"), 2);
    // No stored group name starts or ends with a blank.
    QCOMPARE(fx.count("invgroup", "invgroupname like ' %' or invgroupname like '% '"), 0);
    addGroup("ขนม   "); // the same group once trimmed
    QCOMPARE(fx.msg.takeInfo(), QString("พบชื่อกลุ่มวัสดุที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้"));
    // Thai order puts กาแฟ before ขนม, and เครื่องเขียน reads from ค, so it comes before
    // วัสดุสำนักงาน.
    QCOMPARE(fx.items("inv_info_frm/invgr_cbx"),
             QStringList({"กาแฟ", "ขนม", "เครื่องเขียน", "วัสดุสำนักงาน"}));

    // a renamed group moves to its place: ไก่ reads from ก, before ขนม
    fx.pick("inv_info_frm/invgr_cbx", "วัสดุสำนักงาน");
    fx.msg.answerInput(" ไก่ ");
    fx.click("inv_info_frm/edit_invgr");
    fx.msg.takeInput();
    QCOMPARE(fx.text("inv_info_frm/invgr_cbx"), QString("ไก่"));
    // วัสดุสำนักงาน is renamed and gone from the list, and ไก่ sits between กาแฟ and ขนม.
    QCOMPARE(fx.items("inv_info_frm/invgr_cbx"), QStringList({"กาแฟ", "ไก่", "ขนม", "เครื่องเขียน"}));

    // The new type goes under the current group, the one renamed ไก่, and is stored trimmed.
    fx.msg.answerInput("  แฟ้มใหม่ ");
    fx.click("inv_info_frm/add_invtype");
    fx.msg.takeInput();
    QCOMPARE(fx.count("invtype", "invtypename = 'แฟ้มใหม่'"), 1);

    // an item renamed in the pane: trimmed, and first in the list now
    fx.pick("inv_info_frm/invtype_cbx", "แฟ้ม");
    QCOMPARE(fx.column(list, nameColumn), QStringList({"ซองปากกา", "แฟ้มเจาะ"}));
    QVERIFY(fx.choose(list, nameColumn, "แฟ้มเจาะ"));
    fx.type("inv_info_frm/inv_name", "  กล่องแฟ้ม ");
    fx.click("inv_info_frm/inv_navi/refresh");
    // กล่องแฟ้ม reads from ก, so it now sorts before ซองปากกา.
    QCOMPARE(fx.column(list, nameColumn), QStringList({"กล่องแฟ้ม", "ซองปากกา"}));

    // every name written here carries the key of its trimmed text
    for (const auto& [table, column] : QList<QPair<QString, QString>>{
             {"invgroup", "invgroupname"}, {"invtype", "invtypename"}, {"inv", "invname"}}) {
        QSqlQuery q(fx.app().db());
        QVERIFY(q.exec(QStringLiteral("select %1, %1_key from %2").arg(column, table)));
        // Each name's _key column must equal data::thaiSortKey of the stored name, byte for byte.
        // A row written without its key, or with the key of untrimmed text, fails and is reported
        // with its table and name.
        while (q.next())
            QVERIFY2(q.value(1).toByteArray() == data::thaiSortKey(q.value(0).toString()),
                     qPrintable(table + ": " + q.value(0).toString()));
    }
    TAVU_CHECK_BOXES(fx);
}

// The edit window shows a price in at most 15 digits; a price the user leaves as shown is
// stored as it was, every digit kept.
void TestCatalogue::editKeepsAnUntouchedPrice()
{
    Fixture fx(seed);
    // The price has 16 significant digits, more than the edit box shows.
    fx.exec("update inv set unitprice = 1234567.891234567 where invid = '000203000001'");
    openCatalogue(fx);
    fx.pick("inv_info_frm/invtype_cbx", "ปากกา");
    QVERIFY(fx.choose(list, nameColumn, "ปากกาแดง"));
    fx.click("inv_info_frm/edit_inv");
    // The box shows 15 significant digits. Saving after only a name change must keep
    // 1234567.891234567, so an untouched price is not read back from its text.
    QCOMPARE(fx.text("edit_inv_frm/u_price"), QString("1234567.89123457"));
    fx.type("edit_inv_frm/inv_name", "ปากกาแดงเข้ม");
    fx.click("edit_inv_frm/add_btn");
    QCOMPARE(fx.scalar("select invname from inv where invid = '000203000001'").toString(),
             QString("ปากกาแดงเข้ม"));
    QCOMPARE(fx.scalar("select unitprice from inv where invid = '000203000001'").toDouble(),
             1234567.891234567);

    fx.type("edit_inv_frm/u_price", "1234567.89123457"); // typed, even as shown: taken as typed
    fx.click("edit_inv_frm/add_btn");
    // Now the typed 1234567.89123457 is stored, which differs from the original in its last
    // digits.
    QCOMPARE(fx.scalar("select unitprice from inv where invid = '000203000001'").toDouble(),
             1234567.89123457);
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::newItemNameNeverSplitsACharacter_data()
{
    // The emoji is one character but two UTF-16 units.
    const QString emoji = QString::fromUtf8("📎");
    const QString letters29 = QStringLiteral("ก").repeated(29);
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // 29 letters plus the emoji is 30 characters, all kept. 30 letters plus the emoji is 31, and
    // the emoji is dropped whole instead of leaving half a surrogate pair.
    QTest::newRow("29 letters and an emoji") << letters29 + emoji << letters29 + emoji;
    QTest::newRow("30 letters and an emoji") << letters29 + "ข" + emoji << letters29 + "ข";
    QTest::newRow("30 Thai characters with marks") << thai30 << thai30;
}

// The name box takes 30 characters as the office counts them, whatever their UTF-16 length,
// and what it cannot take goes whole.
void TestCatalogue::newItemNameNeverSplitsACharacter()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Fixture fx(seed);
    openCatalogue(fx);
    fx.click("inv_info_frm/add_inv");
    // insert puts the whole text in at once, the way a paste does, rather than one key at a time.
    fx.widget<QLineEdit>("add_inv_frm/inv_name")->insert(typed); // pasted
    fx.type("add_inv_frm/max_val", "40");
    fx.type("add_inv_frm/min_val", "4");
    fx.type("add_inv_frm/net_val", "0");
    fx.type("add_inv_frm/u_name", "อัน");
    fx.type("add_inv_frm/u_price", "1");
    fx.click("add_inv_frm/add_btn");
    // Seven items are seeded, so the pasted item is looked up as count 8.
    const QString name = fx.scalar("select invname from inv where count = 8").toString();
    QCOMPARE(name, stored);
    // isValidUtf16 fails on a lone surrogate, which a cut through the emoji would leave.
    QVERIFY(name.isValidUtf16());
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::rowDeletedByAnotherProgram_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("behind"); // what another program deleted while the window showed it
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownIn"); // a grid, or a combo box
    QTest::addColumn<QString>("title");   // the grid's column; "" for a combo box
    QTest::addColumn<QString>("gone");
    // Each statement removes a single row and nothing below it, so the deleted group's types and
    // items, or the deleted type's items, are still stored.
    const QString item = "delete from inv where invid = '000205000004'";
    const QString group = "delete from invgroup where invgroupid = '0002'";
    const QString type = "delete from invtype where invtypeid = '05'";
    const QString itemNotFound = "ไม่พบวัสดุจากเลขที่ที่ระบุ";
    // For items, each operation must say the item is not found and the grid must no longer list
    // its id.
    QTest::newRow("item delete") << "delete item" << item << itemNotFound << list << idColumn
                                 << "000205000004";
    QTest::newRow("item edit window")
        << "edit item" << item << itemNotFound << list << idColumn << "000205000004";
    QTest::newRow("item edited in the pane")
        << "pane" << item << itemNotFound << list << idColumn << "000205000004";
    // only the group's or the type's own row goes; its types and items must stay
    QTest::newRow("group rename") << "rename group" << group << "กรุณากรอกชื่อกลุ่มวัสดุ"
                                  << "inv_info_frm/invgr_cbx"
                                  << ""
                                  << "เครื่องเขียน";
    // Renaming or deleting a group or type whose row is gone gives the same messages as the
    // buttons do when nothing is chosen, and the combo box must drop the name.
    QTest::newRow("group delete") << "delete group" << group << "กรุณาเลือกกลุ่มวัสดุที่ต้องการ"
                                  << "inv_info_frm/invgr_cbx"
                                  << ""
                                  << "เครื่องเขียน";
    QTest::newRow("type rename") << "rename type" << type << "กรุณากรอกชื่อประเภทวัสดุ"
                                 << "inv_info_frm/invtype_cbx"
                                 << ""
                                 << "เครยอน";
    QTest::newRow("type delete") << "delete type" << type << "กรุณากรอกชื่อประเภทวัสดุ"
                                 << "inv_info_frm/invtype_cbx"
                                 << ""
                                 << "เครยอน";
}

// A write on a row that another program deleted while the catalogue showed it writes
// nothing (the items of a deleted group or type stay), says the row is not found, and the
// lists and boxes no longer show it.
void TestCatalogue::rowDeletedByAnotherProgram()
{
    QFETCH(QString, op);
    QFETCH(QString, behind);
    QFETCH(QString, message);
    QFETCH(QString, shownIn);
    QFETCH(QString, title);
    QFETCH(QString, gone);
    Fixture fx(seed);
    openCatalogue(fx);
    // The window opens with 000205000004 current, the item that the item rows delete from outside.
    QCOMPARE(fx.current(list, idColumn), QString("000205000004"));
    // The edit window is opened before the outside delete, so it still holds the loaded item when
    // add_btn is clicked.
    if (op == "edit item")
        fx.click("inv_info_frm/edit_inv");
    fx.exec(behind);
    // The snapshot is taken after the outside delete, so the comparison covers only what the
    // operation itself writes.
    const QString before = catalogueRows(fx);

    if (op.startsWith("delete")) {
        fx.msg.answerYes();
        fx.click(op == "delete item"    ? "inv_info_frm/del_inv"
                 : op == "delete group" ? "inv_info_frm/del_invgr"
                                        : "inv_info_frm/del_invtype");
        fx.msg.takeConfirm();
    } else if (op.startsWith("rename")) {
        fx.msg.answerInput("ของใช้ทั่วไป");
        fx.click(op == "rename group" ? "inv_info_frm/edit_invgr" : "inv_info_frm/edit_invtype");
        fx.msg.takeInput();
    } else if (op == "edit item") {
        fx.type("edit_inv_frm/inv_name", "สีเทียน");
        fx.click("edit_inv_frm/add_btn");
        // After the not-found message the edit window is closed.
        QVERIFY(!fx.window("edit_inv_frm")->isVisible());
    } else {
        fx.type("inv_info_frm/inv_name", "สีเทียน");
        fx.click("inv_info_frm/inv_navi/refresh");
    }
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(catalogueRows(fx), before);
    // Rows with an empty title read the combo box's items, and the others read a grid column.
    const QStringList shown = title.isEmpty() ? fx.items(shownIn) : fx.column(shownIn, title);
    QVERIFY2(!shown.contains(gone), qPrintable(shown.join(", ")));
    if (op == "pane") // what was typed about the deleted item is gone with it
        QVERIFY(fx.text("inv_info_frm/inv_name") != "สีเทียน");
    TAVU_CHECK_BOXES(fx);
}

void TestCatalogue::addUnderParentDeletedByAnotherProgram_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("behind"); // what another program deleted while the window showed it
    QTest::addColumn<QString>("message");
    // only the group's or the type's own row goes; its types and items stay
    const QString group = "delete from invgroup where invgroupid = '0002'";
    const QString type = "delete from invtype where invtypeid = '05'";
    QTest::newRow("type under a deleted group") << "add type" << group << "กรุณาเลือกกลุ่มวัสดุที่ต้องการ";
    QTest::newRow("item under a deleted group") << "add item" << group << "กรุณาเลือกกลุ่มวัสดุที่ต้องการ";
    QTest::newRow("item under a deleted type") << "add item" << type << "กรุณากรอกชื่อประเภทวัสดุ";
}

// An add under a group or type that another program deleted while the window showed it
// writes nothing and says the group or type is not found; the catalogue's boxes show the
// group gone, and the add window closes.
void TestCatalogue::addUnderParentDeletedByAnotherProgram()
{
    QFETCH(QString, op);
    QFETCH(QString, behind);
    QFETCH(QString, message);
    Fixture fx(seed);
    auto& w = openCatalogue(fx);
    // The add starts from group 0002 and type 05, the ones opened on.
    QCOMPARE(w.currentGroupId(), QString("0002"));
    QCOMPARE(w.currentTypeId(), QString("05"));
    // The add window is filled in before the outside delete, so the missing parent is met only
    // when add is clicked.
    if (op == "add item") {
        fx.click("inv_info_frm/add_inv");
        fx.type("add_inv_frm/inv_name", "สีเทียน");
        fx.type("add_inv_frm/max_val", "40");
        fx.type("add_inv_frm/min_val", "4");
        fx.type("add_inv_frm/net_val", "12");
        fx.type("add_inv_frm/u_name", "กล่อง");
        fx.type("add_inv_frm/u_price", "30");
    }
    fx.exec(behind);
    const QString before = catalogueRows(fx);

    if (op == "add type") {
        fx.msg.answerInput("สีน้ำ");
        fx.click("inv_info_frm/add_invtype");
        fx.msg.takeInput();
    } else {
        fx.click("add_inv_frm/add_btn");
    }
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(catalogueRows(fx), before);
    if (op == "add type") {
        // as after the group's delete: no group chosen, and it is not listed
        QCOMPARE(w.currentGroupId(), QString());
        QCOMPARE(fx.text("inv_info_frm/invgr_cbx"), QString());
        QVERIFY(!fx.items("inv_info_frm/invgr_cbx").contains("เครื่องเขียน"));
    } else {
        // The add window closes after the message, since its group or type no longer exists.
        QVERIFY(!fx.window("add_inv_frm")->isVisible());
    }
    TAVU_CHECK_BOXES(fx);
}

// QTEST_MAIN supplies a main that creates the application and runs every slot. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
