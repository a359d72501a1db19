#include "data/values.h"
#include "durables/durableregister.h"
#include "fixture.h"
#include "tables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using durables::DurableRegister;
using testing::Fixture;

namespace {

// 30 characters as the office counts them (each น, tone mark and vowel sign is one), shown
// as 10 letters; one more makes 31.
const QString thai30 = QStringLiteral("น้ำ").repeated(10);
const QString thai31 = thai30 + QStringLiteral("ก");

const QString models = QStringLiteral("dur_info_frm/dur1_list");
const QString items = QStringLiteral("dur_info_frm/dur2_list");
const QString serialColumn = QStringLiteral("Serial Number");
const QString nameColumn = QStringLiteral("ครุภัณฑ์");
const QString numberColumn = QStringLiteral("เลขที่ครุภัณฑ์");
const QString statusColumn = QStringLiteral("สถานะ");

const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
const QString serialUsed = QStringLiteral("พบ Serial Number ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
const QString numberUsed = QStringLiteral("พบครุภัณฑ์เลขที่ที่ระบุ ในฐานข้อมูล ไม่สามารถทำรายการได้");
const QString chooseGroup = QStringLiteral("กรุณาเลือกกลุ่มวัสดุ");
const QString chooseType = QStringLiteral("กรุณาเลือกประเภทวัสดุ");

const QStringList lineTables{"durablereceive2", "durableborrow2", "durableinformrepair2",
                             "durablerepair2", "durablerepair3"};

// Two groups. In Thai order คอมพิวเตอร์ comes before สำนักงาน, and in it the type
// เครื่องพิมพ์ (read from ค) before จอภาพ. Both groups have a type named จอภาพ (a rename
// may do that); the one of the office group was made first.
void seed(Fixture& fx)
{
    fx.exec("insert into durablegroup(count,durgroupid,durgroupname) values"
            "(1,'0001','สำนักงาน'),(2,'0002','คอมพิวเตอร์')");
    fx.exec("insert into durabletype(count,durtypeid,durtypename,durgroupid) values"
            "(1,'0001','โต๊ะ','0001'),(2,'0002','เก้าอี้','0001'),(3,'0003','จอภาพ','0001'),"
            "(4,'0004','เครื่องพิมพ์','0002'),(5,'0005','จอภาพ','0002')");
    fx.exec("insert into durable(serialno,durname,unitprice,unitname,durgroupid,durtypeid) values"
            "('PR-1','เครื่องพิมพ์เลเซอร์',6990,'เครื่อง','0002','0004'),"
            "('PR-2','เครื่องพิมพ์อิงค์เจ็ท',3500,'เครื่อง','0002','0004'),"
            "('MN-1','จอภาพ 24 นิ้ว',4200,'จอ','0002','0005'),"
            "('DK-1','โต๊ะทำงาน',4500,'ตัว','0001','0001'),"
            "('CH-1','เก้าอี้บุนวม',1850,'ตัว','0001','0002')");
    fx.exec("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) values"
            "('PR-1-0001','PR-1',1,'0002','0004'),('PR-1-0002','PR-1',2,'0002','0004'),"
            "('PR-2-0001','PR-2',3,'0002','0004'),('MN-1-0001','MN-1',4,'0002','0005'),"
            "('DK-1-0001','DK-1',1,'0001','0001'),('CH-1-0001','CH-1',1,'0001','0002')");
    fx.exec("insert into durablereceive2(durreceiveid,durid,durname,price) values"
            "('R1','PR-1-0001','เครื่องพิมพ์เลเซอร์',6990),('R1','PR-1-0002','เครื่องพิมพ์เลเซอร์',6990)");
    fx.exec("insert into durableborrow2(durbowid,durid,bor_status_id) values('B1','PR-1-0001',2),"
            "('B2','PR-1-0002',1)");
    fx.exec("insert into durableinformrepair2(durinrepairid,durid,repairdescription) values"
            "('N1','PR-1-0001','กระดาษติด')");
    fx.exec("insert into durablerepair2(durrepairid,durid,price) values('D1','PR-1-0001',500)");
    fx.exec("insert into durablerepair3(durrepairid,durid,repairdescription,price) values"
            "('D1','PR-1-0001','เปลี่ยนลูกกลิ้ง',500)");
}

DurableRegister& openRegister(Fixture& fx)
{
    fx.click("main_frm/dur_info");
    return fx.win<DurableRegister>();
}

// Every row of a table, to show that a refused or failed operation left it as it was.
QString allRows(Fixture& fx)
{
    QStringList out;
    for (const QString& t :
         QStringList{"durablegroup", "durabletype", "durable", "durable2"} + lineTables)
        out << dump(fx, t);
    return out.join("\n--\n");
}

QString modelRow(Fixture& fx, const QString& serial)
{
    return fx
        .scalar("select serialno || '/' || durname || '/' || " + fx.realText("unitprice") +
                    " || '/' || unitname || '/' "
                    "|| durgroupid || '/' || durtypeid from durable where serialno = ?",
                {serial})
        .toString();
}

} // namespace

class TestDurables : public QObject {
    Q_OBJECT
private slots:
    void opensOnFirstGroupAndTypeInThaiOrder();
    void panelNames_data();
    void panelNames();
    void nothingChosenIsRefused();
    void idsFollowTheBoxes();
    void typeLookUpStaysInItsGroup();
    void groupDeleteTakesTypesModelsAndItems();
    void typeDeleteTakesModelsAndItems();
    void searchAndModelDelete();
    void addModelRefusals_data();
    void addModelRefusals();
    void newModelPrice_data();
    void newModelPrice();
    void addModelFilesUnderTheNamesShown();
    void editModel();
    void editModelRefusals_data();
    void editModelRefusals();
    void renumberItem();
    void renumberDoesNothing();
    void addItem_data();
    void addItem();
    void paneEditsInPlace();
    void failedLastStatementChangesNothing_data();
    void failedLastStatementChangesNothing();
    void rowDeletedByAnotherProgram_data();
    void rowDeletedByAnotherProgram();
    void addUnderParentDeletedByAnotherProgram_data();
    void addUnderParentDeletedByAnotherProgram();
};

void TestDurables::opensOnFirstGroupAndTypeInThaiOrder()
{
    {
        // no groups at all
        Fixture fx;
        QVERIFY(fx.action("main_frm/dur_info")->isVisible());
        auto& w = openRegister(fx);
        QCOMPARE(fx.modal.shown, QStringList{"dur_info_frm"});
        QCOMPARE(fx.text("dur_info_frm/durgr_cbx"), QString());
        QCOMPARE(fx.text("dur_info_frm/durtype_cbx"), QString());
        QCOMPARE(w.currentGroupId(), QString());
        QCOMPARE(fx.rows(models), 0);
        QCOMPARE(fx.rows(items), 0);
    }
    Fixture fx(seed);
    auto& w = openRegister(fx);
    QCOMPARE(fx.window("dur_info_frm")->windowTitle(), QString("ข้อมูลครุภัณฑ์"));
    QCOMPARE(fx.items("dur_info_frm/durgr_cbx"), QStringList({"คอมพิวเตอร์", "สำนักงาน"}));
    QCOMPARE(fx.text("dur_info_frm/durgr_cbx"), QString("คอมพิวเตอร์"));
    QCOMPARE(fx.items("dur_info_frm/durtype_cbx"), QStringList({"เครื่องพิมพ์", "จอภาพ"}));
    QCOMPARE(fx.text("dur_info_frm/durtype_cbx"), QString("เครื่องพิมพ์"));
    QCOMPARE(w.currentGroupId(), QString("0002"));
    QCOMPARE(w.currentTypeId(), QString("0004"));
    QCOMPARE(fx.column(models, serialColumn), QStringList({"PR-1", "PR-2"}));
    QCOMPARE(fx.text("dur_info_frm/sn_num"), QString("PR-1"));
    QCOMPARE(fx.text("dur_info_frm/price"), QString("6990"));
    QCOMPARE(fx.text("dur_info_frm/u_name"), QString("เครื่อง"));
    // the items of the current model with their status names, following the model
    QCOMPARE(fx.column(items, numberColumn), QStringList({"PR-1-0001", "PR-1-0002"}));
    QCOMPARE(fx.column(items, statusColumn), QStringList({"ว่าง", "ถูกยืมออก"}));
    QCOMPARE(fx.text("dur_info_frm/dur_id"), QString("PR-1-0001"));
    QCOMPARE(fx.text("dur_info_frm/st_name"), QString("ว่าง"));
    fx.click("dur_info_frm/dur_navi/next");
    QCOMPARE(fx.column(items, numberColumn), QStringList{"PR-2-0001"});
    QCOMPARE(fx.text("dur_info_frm/st_name"), QString("ชำรุด"));
    // the item section's delete has no action and is shown so
    QVERIFY(!fx.widget<QPushButton>("dur_info_frm/del_btn")->isEnabled());

    // choosing a group lists all its models, whatever their type; a type narrows them
    fx.pick("dur_info_frm/durgr_cbx", "สำนักงาน");
    QCOMPARE(w.currentGroupId(), QString("0001"));
    QCOMPARE(w.currentTypeId(), QString());
    QCOMPARE(fx.text("dur_info_frm/durtype_cbx"), QString());
    QCOMPARE(fx.items("dur_info_frm/durtype_cbx"), QStringList({"เก้าอี้", "จอภาพ", "โต๊ะ"}));
    QCOMPARE(fx.column(models, nameColumn), QStringList({"เก้าอี้บุนวม", "โต๊ะทำงาน"}));
    fx.pick("dur_info_frm/durtype_cbx", "โต๊ะ");
    QCOMPARE(w.currentTypeId(), QString("0001"));
    QCOMPARE(fx.column(models, serialColumn), QStringList{"DK-1"});
    // a typed text that names no group: no types, no models
    fx.type("dur_info_frm/durgr_cbx", "สำนัก");
    QCOMPARE(w.currentGroupId(), QString());
    QCOMPARE(fx.items("dur_info_frm/durtype_cbx"), QStringList());
    QCOMPARE(fx.rows(models), 0);

    // the receipt, loan and repair windows open it as a look-up
    fx.closeAll();
    fx.modal.shown.clear();
    w.findDurable();
    QCOMPARE(fx.modal.shown, QStringList{"dur_info_frm"});
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::panelNames_data()
{
    QTest::addColumn<QString>("op");      // add or rename, group or type
    QTest::addColumn<QString>("answer");  // typed into the input box; "<cancel>" for Cancel
    QTest::addColumn<QString>("refusal"); // the message, or empty when the name is taken

    const QString cancel = "<cancel>";
    const QString groupEmpty = "กรุณากรอกชื่อกลุ่มครุภัณฑ์";
    const QString groupLong = "ชื่อกลุ่มครุภัณฑ์มีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้";
    const QString typeEmpty = "กรุณากรอกชื่อประเภทครุภัณฑ์";
    const QString renameTypeEmpty = "กรุณากรอกชื่อประเภทวัสดุ";
    const QString renameGroupDup = "พบชื่อกลุ่มข้อมูลในฐานข้อมูล ไม่สามารถทำรายการได้";
    const QString renameTypeDup = "พบประเภทครุภัณฑ์ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้";

    QTest::newRow("add group: empty") << "add group"
                                      << "" << groupEmpty;
    QTest::newRow("add group: cancel") << "add group" << cancel << groupEmpty;
    QTest::newRow("add group: 30 characters") << "add group" << thai30 << "";
    QTest::newRow("add group: 31 characters") << "add group" << thai31 << groupLong;
    QTest::newRow("add group: present") << "add group"
                                        << "สำนักงาน"
                                        << "พบชื่อกลุ่มข้อมูลที่ระบบ ไม่สามารถทำรายการได้";

    QTest::newRow("rename group: empty") << "rename group"
                                         << "" << groupEmpty;
    QTest::newRow("rename group: cancel") << "rename group" << cancel << renameGroupDup;
    QTest::newRow("rename group: same name") << "rename group"
                                             << "คอมพิวเตอร์" << renameGroupDup;
    QTest::newRow("rename group: another group's name") << "rename group"
                                                        << "สำนักงาน" << renameGroupDup;
    QTest::newRow("rename group: 31 characters") << "rename group" << thai31 << groupLong;
    QTest::newRow("rename group: 30 characters") << "rename group" << thai30 << "";

    QTest::newRow("add type: empty") << "add type"
                                     << "" << typeEmpty;
    QTest::newRow("add type: cancel") << "add type" << cancel << typeEmpty;
    QTest::newRow("add type: 31 characters")
        << "add type" << thai31 << "ชื่อประเภทครุภัณฑ์มีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้";
    QTest::newRow("add type: another group's type name")
        << "add type"
        << "โต๊ะ"
        << "พบชื่อประเภทครุภัณฑ์นี้ในฐานข้อมูล ไม่สามารถทำรายการได้";
    QTest::newRow("add type: 30 characters") << "add type" << thai30 << "";

    QTest::newRow("rename type: empty") << "rename type"
                                        << "" << renameTypeEmpty;
    QTest::newRow("rename type: cancel") << "rename type" << cancel << renameTypeDup;
    QTest::newRow("rename type: same name") << "rename type"
                                            << "เครื่องพิมพ์" << renameTypeDup;
    QTest::newRow("rename type: name in its group") << "rename type"
                                                    << "จอภาพ" << renameTypeDup;
    QTest::newRow("rename type: another group's type name") << "rename type"
                                                            << "โต๊ะ"
                                                            << "";
    QTest::newRow("rename type: 31 characters")
        << "rename type" << thai31 << "ชื่อประเภทครุภัณฑ์มีความยาวมากกว่า 30 ตัวอักษร ไม่สามารถทำรายการได้";
    QTest::newRow("rename type: 30 characters") << "rename type" << thai30 << "";
}

// On the window as it opens: group คอมพิวเตอร์ (0002), type เครื่องพิมพ์ (0004).
void TestDurables::panelNames()
{
    QFETCH(QString, op);
    QFETCH(QString, answer);
    QFETCH(QString, refusal);
    Fixture fx(seed);
    auto& w = openRegister(fx);
    const QString before = allRows(fx);
    const bool group = op.endsWith("group");
    const bool add = op.startsWith("add");

    if (answer == "<cancel>")
        fx.msg.answerCancel();
    else
        fx.msg.answerInput(answer);
    const QString button = QString(add ? "add_" : "edit_") + (group ? "durgr" : "durtype");
    fx.click("dur_info_frm/" + button);

    const QString asked =
        add ? (group ? "เพิ่มรายชื่อกลุ่มครุภัณฑ์|กลุ่มครุภัณฑ์|" : "เพิ่มรายชื่อประเภทครุภัณฑ์|ประเภทครุภัณฑ์|")
            : (group ? "แก้ไขรายชื่อกลุ่มครุภัณฑ์|กลุ่มครภัณฑ์|คอมพิวเตอร์"
                     : "แก้ไขรายชื่อประเภทวัสดุ|ประเภทวัสดุ|เครื่องพิมพ์");
    QCOMPARE(fx.msg.takeInput(), asked);
    if (!refusal.isEmpty()) {
        QCOMPARE(fx.msg.takeInfo(), refusal);
        QCOMPARE(allRows(fx), before);
        QCOMPARE(fx.text("dur_info_frm/durgr_cbx"), QString("คอมพิวเตอร์"));
        QCOMPARE(fx.text("dur_info_frm/durtype_cbx"), QString("เครื่องพิมพ์"));
        TAVU_CHECK_BOXES(fx);
        return;
    }
    TAVU_CHECK_BOXES(fx);
    const QString table = group ? "durablegroup" : "durabletype";
    const QString column = group ? "durgroupname" : "durtypename";
    const QString idColumn = group ? "durgroupid" : "durtypeid";
    // a type is looked for in its group: another group may have one of the same name
    const QString id =
        fx.scalar(QString("select %1 from %2 where %3 = ?%4")
                      .arg(idColumn, table, column, group ? "" : " and durgroupid = '0002'"),
                  {answer})
            .toString();
    if (op == "add group") {
        QCOMPARE(id, QString("0003"));
        QVERIFY(fx.items("dur_info_frm/durgr_cbx").contains(answer));
        QCOMPARE(fx.text("dur_info_frm/durgr_cbx"), QString("คอมพิวเตอร์")); // listed, not chosen
        QCOMPARE(w.currentTypeId(), QString("0004"));
    } else if (op == "rename group") {
        QCOMPARE(id, QString("0002"));
        QCOMPARE(fx.text("dur_info_frm/durgr_cbx"), answer);
        QCOMPARE(w.currentTypeId(), QString("0004"));
    } else if (op == "add type") {
        QCOMPARE(id, QString("0006"));
        QCOMPARE(
            fx.scalar("select durgroupid from durabletype where durtypeid = '0006'").toString(),
            QString("0002"));
        QVERIFY(fx.items("dur_info_frm/durtype_cbx").contains(answer));
        // the type box is emptied, and with it the type id
        QCOMPARE(fx.text("dur_info_frm/durtype_cbx"), QString());
        QCOMPARE(w.currentTypeId(), QString());
    } else {
        QCOMPARE(id, QString("0004"));
        QCOMPARE(fx.count("durabletype", "durtypename = ?", {answer}), answer == "โต๊ะ" ? 2 : 1);
        QCOMPARE(fx.text("dur_info_frm/durtype_cbx"), answer);
        QCOMPARE(w.currentTypeId(), QString("0004"));
    }
    QCOMPARE(w.currentGroupId(), QString("0002"));
    QCOMPARE(fx.column(models, serialColumn), QStringList({"PR-1", "PR-2"}));
}

void TestDurables::nothingChosenIsRefused()
{
    Fixture fx;
    openRegister(fx);
    fx.exec("insert into durabletype(durtypeid,durtypename,durgroupid) values('0009','','')");
    const QString before = allRows(fx);

    fx.click("dur_info_frm/edit_durgr");
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณาเลือกลุ่มครุภัณฑ์"));
    fx.msg.answerYes();
    fx.click("dur_info_frm/del_durgr");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ  ออกจากฐานข้อมูล"));
    QCOMPARE(fx.msg.takeInfo(), chooseGroup);
    fx.click("dur_info_frm/add_durtype");
    QCOMPARE(fx.msg.takeInfo(), chooseGroup);
    fx.click("dur_info_frm/edit_durtype");
    QCOMPARE(fx.msg.takeInfo(), chooseType);
    // with no type chosen a delete never reaches rows whose type id is empty
    fx.msg.answerYes();
    fx.click("dur_info_frm/del_durtype");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ  ออกจากฐานข้อมูล"));
    QCOMPARE(fx.msg.takeInfo(), chooseType);
    QCOMPARE(allRows(fx), before);
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::idsFollowTheBoxes()
{
    Fixture fx(seed);
    auto& w = openRegister(fx);

    // a type added empties the type box and id: a delete now deletes nothing
    fx.msg.answerInput("สแกนเนอร์");
    fx.click("dur_info_frm/add_durtype");
    QCOMPARE(fx.msg.takeInput(), QString("เพิ่มรายชื่อประเภทครุภัณฑ์|ประเภทครุภัณฑ์|"));
    QCOMPARE(w.currentTypeId(), QString());
    QString before = allRows(fx);
    fx.msg.answerYes();
    fx.click("dur_info_frm/del_durtype");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ  ออกจากฐานข้อมูล"));
    QCOMPARE(fx.msg.takeInfo(), chooseType);
    QCOMPARE(allRows(fx), before);

    // a type deleted empties the type box and id
    fx.pick("dur_info_frm/durtype_cbx", "จอภาพ");
    QCOMPARE(w.currentTypeId(), QString("0005"));
    fx.msg.answerYes();
    fx.click("dur_info_frm/del_durtype");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ จอภาพ ออกจากฐานข้อมูล"));
    QCOMPARE(w.currentTypeId(), QString());
    QCOMPARE(fx.text("dur_info_frm/durtype_cbx"), QString());
    QCOMPARE(fx.items("dur_info_frm/durtype_cbx"), QStringList({"เครื่องพิมพ์", "สแกนเนอร์"}));
    fx.click("dur_info_frm/edit_durtype");
    QCOMPARE(fx.msg.takeInfo(), chooseType);

    // a group deleted empties both ids: nothing can be filed under it any more
    fx.msg.answerYes();
    fx.click("dur_info_frm/del_durgr");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ คอมพิวเตอร์ ออกจากฐานข้อมูล"));
    QCOMPARE(w.currentGroupId(), QString());
    QCOMPARE(w.currentTypeId(), QString());
    fx.click("dur_info_frm/add_durtype");
    QCOMPARE(fx.msg.takeInfo(), chooseGroup);
    before = allRows(fx);
    fx.click("dur_info_frm/add_dur");
    QCOMPARE(fx.text("add_dur_frm/gr_cbx"), QString());
    fx.type("add_dur_frm/sn_num", "SC-1");
    fx.type("add_dur_frm/dur_name", "สแกนเนอร์");
    fx.type("add_dur_frm/price", "2500");
    fx.type("add_dur_frm/u_name", "เครื่อง");
    fx.click("add_dur_frm/add_btn");
    QCOMPARE(fx.msg.takeInfo(), fillAll);
    QCOMPARE(allRows(fx), before);
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::typeLookUpStaysInItsGroup()
{
    Fixture fx(seed);
    auto& w = openRegister(fx);
    // The office group's จอภาพ (0003) was made first; the computer group's is 0005.
    fx.type("dur_info_frm/durtype_cbx", "จอภาพ");
    QCOMPARE(w.currentTypeId(), QString("0005"));
    QCOMPARE(fx.column(models, serialColumn), QStringList{"MN-1"});

    // the add-item window looks types up in its own group too
    fx.click("dur_info_frm/add_btn");
    fx.type("add_dur_item_frm/dur_id", "MN-1-0002");
    fx.pick("add_dur_item_frm/type_cbx", "จอภาพ");
    fx.click("add_dur_item_frm/sav_btn");
    QCOMPARE(fx.scalar("select durgroupid || '/' || durtypeid from durable2 where durid = "
                       "'MN-1-0002'")
                 .toString(),
             QString("0002/0005"));
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::groupDeleteTakesTypesModelsAndItems()
{
    Fixture fx(seed);
    openRegister(fx);
    const QString lines = dump(fx, "durablereceive2");
    fx.msg.answerNo();
    fx.click("dur_info_frm/del_durgr");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ คอมพิวเตอร์ ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("durable"), 5);

    fx.msg.answerYes();
    fx.click("dur_info_frm/del_durgr");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ คอมพิวเตอร์ ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("durablegroup", "durgroupid = '0002'"), 0);
    QCOMPARE(fx.count("durabletype", "durgroupid = '0002'"), 0);
    QCOMPARE(fx.count("durable", "durgroupid = '0002'"), 0);
    QCOMPARE(fx.count("durable2", "durgroupid = '0002'"), 0); // lent and broken items too
    QCOMPARE(fx.count("durabletype"), 3);
    QCOMPARE(fx.count("durable2"), 2);
    QCOMPARE(dump(fx, "durablereceive2"), lines); // document lines keep their numbers
    // every model of every group, both boxes empty
    QCOMPARE(fx.column(models, nameColumn), QStringList({"เก้าอี้บุนวม", "โต๊ะทำงาน"}));
    QCOMPARE(fx.column(items, numberColumn), QStringList{"CH-1-0001"});
    QCOMPARE(fx.text("dur_info_frm/durgr_cbx"), QString());
    QCOMPARE(fx.text("dur_info_frm/durtype_cbx"), QString());
    QCOMPARE(fx.items("dur_info_frm/durgr_cbx"), QStringList{"สำนักงาน"});
    QCOMPARE(fx.items("dur_info_frm/durtype_cbx"), QStringList());
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::typeDeleteTakesModelsAndItems()
{
    Fixture fx(seed);
    auto& w = openRegister(fx);
    fx.msg.answerYes();
    fx.click("dur_info_frm/del_durtype");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ เครื่องพิมพ์ ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("durabletype", "durtypeid = '0004'"), 0);
    QCOMPARE(fx.count("durable", "durtypeid = '0004'"), 0);
    QCOMPARE(fx.count("durable2", "durtypeid = '0004'"), 0);
    QCOMPARE(fx.count("durable"), 3);
    QCOMPARE(fx.count("durable2"), 3);
    QCOMPARE(w.currentGroupId(), QString("0002"));
    QCOMPARE(fx.column(models, serialColumn), QStringList{"MN-1"}); // the rest of the group
    QCOMPARE(fx.column(items, statusColumn), QStringList{"ส่งซ่อม"});
    QCOMPARE(fx.items("dur_info_frm/durtype_cbx"), QStringList{"จอภาพ"});
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::searchAndModelDelete()
{
    Fixture fx(seed);
    auto& w = openRegister(fx);
    fx.type("dur_info_frm/find_key", "เครื่องพิมพ์");
    fx.click("dur_info_frm/dur_find");
    QCOMPARE(fx.column(models, serialColumn), QStringList({"PR-1", "PR-2"}));
    fx.type("dur_info_frm/find_key", "%");
    fx.click("dur_info_frm/dur_find");
    QCOMPARE(fx.rows(models), 0); // a % is a character like any other
    fx.type("dur_info_frm/find_key", "");
    fx.click("dur_info_frm/dur_find");
    QCOMPARE(
        fx.column(models, nameColumn),
        QStringList({"เก้าอี้บุนวม", "เครื่องพิมพ์เลเซอร์", "เครื่องพิมพ์อิงค์เจ็ท", "จอภาพ 24 นิ้ว", "โต๊ะทำงาน"}));
    // the boxes and ids stay
    QCOMPARE(w.currentGroupId(), QString("0002"));
    QCOMPARE(w.currentTypeId(), QString("0004"));
    QCOMPARE(fx.text("dur_info_frm/durtype_cbx"), QString("เครื่องพิมพ์"));

    QVERIFY(fx.choose(models, serialColumn, "PR-1"));
    fx.msg.answerNo();
    fx.click("dur_info_frm/del_dur");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ เครื่องพิมพ์เลเซอร์ ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("durable2", "serialno = 'PR-1'"), 2);
    fx.msg.answerYes();
    fx.click("dur_info_frm/del_dur");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ เครื่องพิมพ์เลเซอร์ ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("durable", "serialno = 'PR-1'"), 0);
    QCOMPARE(fx.count("durable2", "serialno = 'PR-1'"), 0); // the lent item too
    QCOMPARE(fx.count("durable2"), 4);
    QCOMPARE(fx.rows(models), 4); // the search's list, run again
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::addModelRefusals_data()
{
    QTest::addColumn<QStringList>("boxes"); // serial, name, price, unit
    QTest::addColumn<QString>("type");      // picked after the group; "-" picks none
    QTest::addColumn<QString>("refusal");   // info text, or "!" + the typed invalid number

    const QStringList ok{"SC-1", "สแกนเนอร์", "2500.50", "เครื่อง"};
    auto with = [&](int i, const QString& v) {
        QStringList b = ok;
        b[i] = v;
        return b;
    };
    QTest::newRow("serial empty") << with(0, "") << "เครื่องพิมพ์" << fillAll;
    QTest::newRow("name empty") << with(1, " ") << "เครื่องพิมพ์" << fillAll;
    QTest::newRow("price empty") << with(2, "") << "เครื่องพิมพ์" << fillAll;
    QTest::newRow("unit empty") << with(3, "") << "เครื่องพิมพ์" << fillAll;
    QTest::newRow("no type") << ok << "-" << fillAll;
    // the empty check comes before the serial's
    QTest::newRow("serial used and name empty")
        << QStringList{"PR-1", "", "1", "x"} << "เครื่องพิมพ์" << fillAll;
    QTest::newRow("serial used") << with(0, "PR-1") << "เครื่องพิมพ์" << serialUsed;
    QTest::newRow("serial used, other letters") << with(0, "pr-1") << "เครื่องพิมพ์" << serialUsed;
    QTest::newRow("price not a number") << with(2, "1O0") << "เครื่องพิมพ์"
                                        << "!1O0";
}

void TestDurables::addModelRefusals()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, type);
    QFETCH(QString, refusal);
    Fixture fx(seed);
    openRegister(fx);
    const QString before = allRows(fx);
    fx.click("dur_info_frm/add_dur");
    fx.type("add_dur_frm/sn_num", boxes[0]);
    fx.type("add_dur_frm/dur_name", boxes[1]);
    fx.type("add_dur_frm/price", boxes[2]);
    fx.type("add_dur_frm/u_name", boxes[3]);
    fx.pick("add_dur_frm/gr_cbx", "คอมพิวเตอร์"); // the type must be chosen again
    if (type != "-")
        fx.pick("add_dur_frm/type_cbx", type);
    fx.click("add_dur_frm/add_btn");
    if (refusal.startsWith('!'))
        QCOMPARE(fx.msg.takeError(), data::invalidNumberText(refusal.mid(1)));
    else
        QCOMPARE(fx.msg.takeInfo(), refusal);
    QCOMPARE(allRows(fx), before);
    QVERIFY(fx.window("add_dur_frm")->isVisible());
    QCOMPARE(fx.text("add_dur_frm/sn_num"), boxes[0]);
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::newModelPrice_data() { testing::amountRows(); }

// The price of a new model, as the user types it: kept exactly, or refused with the
// invalid-number box before anything is written.
void TestDurables::newModelPrice()
{
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    Fixture fx(seed);
    openRegister(fx);
    const QString before = allRows(fx);
    fx.click("dur_info_frm/add_dur");
    fx.type("add_dur_frm/sn_num", "SC-1");
    fx.type("add_dur_frm/dur_name", "สแกนเนอร์");
    fx.type("add_dur_frm/price", typed);
    fx.type("add_dur_frm/u_name", "เครื่อง");
    fx.pick("add_dur_frm/gr_cbx", "คอมพิวเตอร์");
    fx.pick("add_dur_frm/type_cbx", "เครื่องพิมพ์");
    fx.click("add_dur_frm/add_btn");
    if (stored.isValid()) {
        QCOMPARE(fx.scalar("select unitprice from durable where serialno = 'SC-1'").toDouble(),
                 stored.toDouble());
        QVERIFY(!fx.window("add_dur_frm")->isVisible());
    } else {
        QCOMPARE(fx.msg.takeError(), data::invalidNumberText(typed));
        QCOMPARE(allRows(fx), before);
        QVERIFY(fx.window("add_dur_frm")->isVisible());
    }
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::addModelFilesUnderTheNamesShown()
{
    Fixture fx(seed);
    openRegister(fx);
    fx.pick("dur_info_frm/durtype_cbx", "จอภาพ");
    fx.click("dur_info_frm/add_dur");
    // the window shows the group and type it files under, with that group's types
    QCOMPARE(fx.text("add_dur_frm/gr_cbx"), QString("คอมพิวเตอร์"));
    QCOMPARE(fx.text("add_dur_frm/type_cbx"), QString("จอภาพ"));
    QCOMPARE(fx.items("add_dur_frm/type_cbx"), QStringList({"เครื่องพิมพ์", "จอภาพ"}));
    QCOMPARE(fx.text("add_dur_frm/sn_num"), QString());
    fx.type("add_dur_frm/sn_num", "MN-2");
    fx.type("add_dur_frm/dur_name", "จอภาพ 27 นิ้ว");
    fx.type("add_dur_frm/price", "7990.25");
    fx.type("add_dur_frm/u_name", "จอ");
    fx.click("add_dur_frm/add_btn");
    QCOMPARE(modelRow(fx, "MN-2"), QString("MN-2/จอภาพ 27 นิ้ว/7990.25/จอ/0002/0005"));
    QVERIFY(!fx.window("add_dur_frm")->isVisible());
    QCOMPARE(fx.column(models, serialColumn), QStringList({"MN-1", "MN-2"}));

    // another group and type picked here
    fx.click("dur_info_frm/add_dur");
    fx.pick("add_dur_frm/gr_cbx", "สำนักงาน");
    QCOMPARE(fx.text("add_dur_frm/type_cbx"), QString());
    fx.pick("add_dur_frm/type_cbx", "จอภาพ");
    fx.type("add_dur_frm/sn_num", "MN-3");
    fx.type("add_dur_frm/dur_name", "จอประชุม");
    fx.type("add_dur_frm/price", "1");
    fx.type("add_dur_frm/u_name", "จอ");
    fx.click("add_dur_frm/add_btn");
    QCOMPARE(modelRow(fx, "MN-3"), QString("MN-3/จอประชุม/1.0/จอ/0001/0003"));
    QCOMPARE(fx.column(models, serialColumn), QStringList({"MN-1", "MN-2"})); // not of this list
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::editModel()
{
    Fixture fx(seed);
    openRegister(fx);
    fx.click("dur_info_frm/edit_dur");
    QCOMPARE(fx.text("edit_dur_frm/sn_num"), QString("PR-1"));
    QCOMPARE(fx.text("edit_dur_frm/dur_name"), QString("เครื่องพิมพ์เลเซอร์"));
    QCOMPARE(fx.text("edit_dur_frm/price"), QString("6990"));
    QCOMPARE(fx.text("edit_dur_frm/gr_cbx"), QString("คอมพิวเตอร์"));
    QCOMPARE(fx.text("edit_dur_frm/type_cbx"), QString("เครื่องพิมพ์"));

    // a new serial, name, empty price, unit and type in one save; the items follow
    fx.type("edit_dur_frm/sn_num", "PR-9");
    fx.type("edit_dur_frm/dur_name", "เครื่องพิมพ์สี");
    fx.type("edit_dur_frm/price", "");
    fx.type("edit_dur_frm/u_name", "ชุด");
    fx.pick("edit_dur_frm/type_cbx", "จอภาพ");
    fx.click("edit_dur_frm/add_btn");
    QCOMPARE(modelRow(fx, "PR-9"), QString("PR-9/เครื่องพิมพ์สี/0.0/ชุด/0002/0005"));
    QCOMPARE(fx.count("durable", "serialno = 'PR-1'"), 0);
    QCOMPARE(fx.count("durable2", "serialno = 'PR-9'"), 2);
    // the items keep their own numbers, group and type
    QCOMPARE(fx.count("durable2", "durid = 'PR-1-0001' and durtypeid = '0004'"), 1);
    QVERIFY(!fx.window("edit_dur_frm")->isVisible());
    QCOMPARE(fx.column(models, serialColumn), QStringList{"PR-2"}); // its list, run again

    // this model's own serial in other letters is no refusal
    fx.click("dur_info_frm/edit_dur");
    fx.type("edit_dur_frm/sn_num", "pr-2");
    fx.click("edit_dur_frm/add_btn");
    QCOMPARE(fx.count("durable", fx.onServer() ? "serialno::text = 'pr-2'"
                                               : "serialno = 'pr-2' collate binary"),
             1);
    QCOMPARE(fx.count("durable2", fx.onServer() ? "serialno::text = 'pr-2'"
                                                : "serialno = 'pr-2' collate binary"),
             1);
    QCOMPARE(fx.scalar("select unitprice from durable where serialno = 'pr-2'").toDouble(), 3500.0);
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::editModelRefusals_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // info text, or "!" + the typed invalid number

    QTest::newRow("serial of another model") << "sn_num"
                                             << "PR-2" << serialUsed;
    QTest::newRow("serial of another model, other letters") << "sn_num"
                                                            << "pr-2" << serialUsed;
    QTest::newRow("serial empty") << "sn_num"
                                  << "" << fillAll;
    QTest::newRow("name empty") << "dur_name"
                                << " " << fillAll;
    QTest::newRow("unit empty") << "u_name"
                                << "" << fillAll;
    QTest::newRow("group not found") << "gr_cbx"
                                     << "ไม่มี" << fillAll;
    QTest::newRow("no type") << "type_cbx"
                             << "" << fillAll;
    QTest::newRow("price not a number") << "price"
                                        << "1O0"
                                        << "!1O0";
}

void TestDurables::editModelRefusals()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    Fixture fx(seed);
    openRegister(fx);
    const QString before = allRows(fx);
    fx.click("dur_info_frm/edit_dur");
    fx.type("edit_dur_frm/" + box, text);
    if (box != "sn_num")
        fx.type("edit_dur_frm/sn_num", "PR-9"); // the items must stay on PR-1
    fx.click("edit_dur_frm/add_btn");
    if (refusal.startsWith('!'))
        QCOMPARE(fx.msg.takeError(), data::invalidNumberText(refusal.mid(1)));
    else
        QCOMPARE(fx.msg.takeInfo(), refusal);
    QCOMPARE(allRows(fx), before);
    QVERIFY(fx.window("edit_dur_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::renumberItem()
{
    Fixture fx(seed);
    openRegister(fx);
    QCOMPARE(fx.text("dur_info_frm/dur_id"), QString("PR-1-0001"));
    QVERIFY(fx.widget<QLineEdit>("dur_info_frm/dur_id")->isReadOnly());
    QVERIFY(fx.widget<QLineEdit>("dur_info_frm/st_name")->isReadOnly());

    // another item's number, in any letters
    const QString before = allRows(fx);
    fx.msg.answerInput("pr-2-0001");
    fx.click("dur_info_frm/Button1");
    QCOMPARE(fx.msg.takeInput(), QString("แก้ไขเลขที่ครุภัณฑ์|เลขที่ครุภัณฑ์|PR-1-0001"));
    QCOMPARE(fx.msg.takeInfo(), numberUsed);
    QCOMPARE(allRows(fx), before);

    // the item and every line that names it take the new number; other items' lines stay
    fx.msg.answerInput("ทส.001/2569");
    fx.click("dur_info_frm/Button1");
    QCOMPARE(fx.msg.takeInput(), QString("แก้ไขเลขที่ครุภัณฑ์|เลขที่ครุภัณฑ์|PR-1-0001"));
    QCOMPARE(fx.count("durable2", "durid = 'ทส.001/2569' and status_id = 1"), 1);
    for (const QString& t : lineTables) {
        QCOMPARE(fx.count(t, "durid = 'PR-1-0001'"), 0);
        QCOMPARE(fx.count(t, "durid = 'ทส.001/2569'"), 1);
    }
    QCOMPARE(fx.count("durablereceive2", "durid = 'PR-1-0002'"), 1);
    QCOMPARE(fx.count("durableborrow2", "durid = 'PR-1-0002'"), 1);
    QCOMPARE(fx.column(items, numberColumn), QStringList({"ทส.001/2569", "PR-1-0002"}));

    // its own number in other letters is no refusal
    QVERIFY(fx.choose(items, numberColumn, "PR-1-0002"));
    fx.msg.answerInput("pr-1-0002");
    fx.click("dur_info_frm/Button1");
    QCOMPARE(fx.msg.takeInput(), QString("แก้ไขเลขที่ครุภัณฑ์|เลขที่ครุภัณฑ์|PR-1-0002"));
    QCOMPARE(fx.count("durable2", fx.onServer() ? "durid::text = 'pr-1-0002'"
                                                : "durid = 'pr-1-0002' collate binary"),
             1);
    QCOMPARE(fx.count("durableborrow2", fx.onServer() ? "durid::text = 'pr-1-0002'"
                                                      : "durid = 'pr-1-0002' collate binary"),
             1);
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::renumberDoesNothing()
{
    Fixture fx(seed);
    openRegister(fx);
    const QString before = allRows(fx);
    for (const QString& answer : {QString("<cancel>"), QString(""), QString("PR-1-0001")}) {
        if (answer == "<cancel>")
            fx.msg.answerCancel();
        else
            fx.msg.answerInput(answer);
        fx.click("dur_info_frm/Button1");
        QCOMPARE(fx.msg.takeInput(), QString("แก้ไขเลขที่ครุภัณฑ์|เลขที่ครุภัณฑ์|PR-1-0001"));
        QCOMPARE(allRows(fx), before);
    }
    // a model without items: no item is current, no box is asked
    fx.exec("delete from durable2 where serialno = 'PR-1'");
    fx.click("dur_info_frm/dur_navi/refresh");
    QCOMPARE(fx.rows(items), 0);
    fx.click("dur_info_frm/Button1");
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::addItem_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("status"); // picked; "" leaves the box empty
    QTest::addColumn<QString>("stored"); // durid/status_id, or the refusal

    QTest::newRow("empty status is free") << "PR-1-0003"
                                          << ""
                                          << "PR-1-0003/1";
    QTest::newRow("sent to repair") << "PR-1-0003"
                                    << "ส่งซ่อม"
                                    << "PR-1-0003/4";
    QTest::newRow("damaged") << "PR-1-0003"
                             << "ชำรุด"
                             << "PR-1-0003/3";
    QTest::newRow("30 characters") << "ABCDEFGHIJKLMNOPQRST0000000042"
                                   << ""
                                   << "ABCDEFGHIJKLMNOPQRST0000000042/1";
    QTest::newRow("31 characters are cut to 30") << "ABCDEFGHIJKLMNOPQRST00000000429"
                                                 << ""
                                                 << "ABCDEFGHIJKLMNOPQRST0000000042/1";
    QTest::newRow("number used") << "DK-1-0001"
                                 << "" << numberUsed;
    QTest::newRow("number used, other letters") << "dk-1-0001"
                                                << "" << numberUsed;
    QTest::newRow("number empty") << " "
                                  << "" << fillAll;
}

void TestDurables::addItem()
{
    QFETCH(QString, number);
    QFETCH(QString, status);
    QFETCH(QString, stored);
    Fixture fx(seed);
    openRegister(fx);
    fx.type("dur_info_frm/find_key", "");
    fx.click("dur_info_frm/dur_find"); // every model listed
    QVERIFY(fx.choose(models, serialColumn, "PR-1"));
    const QString before = allRows(fx);
    fx.click("dur_info_frm/add_btn");
    QCOMPARE(fx.text("add_dur_item_frm/sn_num"), QString("PR-1"));
    QCOMPARE(fx.text("add_dur_item_frm/status_cbx"), QString());
    QCOMPARE(fx.text("add_dur_item_frm/gr_cbx"), QString("คอมพิวเตอร์"));
    QCOMPARE(fx.text("add_dur_item_frm/type_cbx"), QString("เครื่องพิมพ์"));
    QVERIFY(!fx.widget<QComboBox>("add_dur_item_frm/status_cbx")->isEditable());
    fx.type("add_dur_item_frm/dur_id", number);
    if (!status.isEmpty())
        fx.pick("add_dur_item_frm/status_cbx", status);
    fx.click("add_dur_item_frm/sav_btn");
    if (!stored.contains('/')) {
        QCOMPARE(fx.msg.takeInfo(), stored);
        QCOMPARE(allRows(fx), before);
        QVERIFY(fx.window("add_dur_item_frm")->isVisible());
        TAVU_CHECK_BOXES(fx);
        return;
    }
    const QString durid = stored.section('/', 0, 0);
    QCOMPARE(fx.scalar("select durid || '/' || status_id || '/' || serialno || '/' || durgroupid "
                       "|| '/' || durtypeid from durable2 where durid = ?",
                       {durid})
                 .toString(),
             stored + "/PR-1/0002/0004");
    QVERIFY(!fx.window("add_dur_item_frm")->isVisible());
    // the durable goods window lists only this model, with the new item
    QCOMPARE(fx.column(models, serialColumn), QStringList{"PR-1"});
    QVERIFY(fx.column(items, numberColumn).contains(durid));
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::paneEditsInPlace()
{
    Fixture fx(seed);
    openRegister(fx);
    QVERIFY(fx.widget<QLineEdit>("dur_info_frm/sn_num")->isReadOnly());
    QVERIFY(!fx.widget<QLineEdit>("dur_info_frm/dur_name")->isReadOnly());

    // written when another row becomes current
    fx.type("dur_info_frm/dur_name", "เครื่องพิมพ์เลเซอร์สี");
    fx.type("dur_info_frm/price", "");
    fx.type("dur_info_frm/u_name", "ชุด");
    fx.click("dur_info_frm/dur_navi/next");
    QCOMPARE(modelRow(fx, "PR-1"), QString("PR-1/เครื่องพิมพ์เลเซอร์สี/0.0/ชุด/0002/0004"));
    QCOMPARE(fx.text("dur_info_frm/sn_num"), QString("PR-2"));

    // and on refresh
    fx.type("dur_info_frm/price", "3600.75");
    fx.click("dur_info_frm/dur_navi/refresh");
    QCOMPARE(fx.scalar("select unitprice from durable where serialno = 'PR-2'").toDouble(),
             3600.75);
    QCOMPARE(fx.text("dur_info_frm/price"), QString("3600.75"));

    // refusals keep the row current and write nothing
    const QString before = allRows(fx);
    fx.type("dur_info_frm/dur_name", "");
    fx.click("dur_info_frm/dur_navi/first");
    QCOMPARE(fx.msg.takeInfo(), fillAll);
    QCOMPARE(fx.text("dur_info_frm/sn_num"), QString("PR-2"));
    QCOMPARE(allRows(fx), before);
    fx.type("dur_info_frm/dur_name", "เครื่องพิมพ์อิงค์เจ็ท");
    fx.type("dur_info_frm/u_name", " ");
    fx.click("dur_info_frm/dur_navi/first");
    QCOMPARE(fx.msg.takeInfo(), fillAll);
    fx.type("dur_info_frm/u_name", "เครื่อง");
    fx.type("dur_info_frm/price", "1O0");
    fx.click("dur_info_frm/dur_navi/first");
    QCOMPARE(fx.msg.takeError(), data::invalidNumberText("1O0"));
    QCOMPARE(fx.text("dur_info_frm/sn_num"), QString("PR-2"));
    QCOMPARE(allRows(fx), before);
    // a name is held to 30 characters
    fx.type("dur_info_frm/price", "3600.75");
    fx.type("dur_info_frm/dur_name", thai31);
    QCOMPARE(fx.text("dur_info_frm/dur_name"), thai30);
    fx.click("dur_info_frm/dur_navi/first");
    QCOMPARE(fx.scalar("select durname from durable where serialno = 'PR-2'").toString(), thai30);
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::failedLastStatementChangesNothing_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("table"); // whose write fails
    QTest::addColumn<QString>("event");
    QTest::newRow("group delete") << "group delete"
                                  << "durablegroup"
                                  << "delete";
    QTest::newRow("type delete") << "type delete"
                                 << "durabletype"
                                 << "delete";
    QTest::newRow("model delete") << "model delete"
                                  << "durable"
                                  << "delete";
    QTest::newRow("model edit") << "model edit"
                                << "durable"
                                << "update";
    QTest::newRow("renumber") << "renumber"
                              << "durablerepair3"
                              << "update";
    QTest::newRow("add group") << "add group"
                               << "durablegroup"
                               << "update";
}

void TestDurables::failedLastStatementChangesNothing()
{
    QFETCH(QString, op);
    QFETCH(QString, table);
    QFETCH(QString, event);
    Fixture fx(seed);
    openRegister(fx);
    fx.failOn(table, event);
    const QString before = allRows(fx);
    if (op == "group delete" || op == "type delete" || op == "model delete") {
        fx.msg.answerYes();
        fx.click(op == "group delete"  ? "dur_info_frm/del_durgr"
                 : op == "type delete" ? "dur_info_frm/del_durtype"
                                       : "dur_info_frm/del_dur");
        fx.msg.takeConfirm();
    } else if (op == "model edit") {
        fx.click("dur_info_frm/edit_dur");
        fx.type("edit_dur_frm/sn_num", "PR-9");
        fx.click("edit_dur_frm/add_btn");
    } else if (op == "renumber") {
        fx.msg.answerInput("PR-1-9999");
        fx.click("dur_info_frm/Button1");
        fx.msg.takeInput();
    } else {
        fx.msg.answerInput("ครุภัณฑ์การแพทย์");
        fx.click("dur_info_frm/add_durgr");
        fx.msg.takeInput();
    }
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(allRows(fx), before);
    // the lists show the state as it is
    QCOMPARE(fx.column(models, serialColumn), QStringList({"PR-1", "PR-2"}));
    QCOMPARE(fx.column(items, numberColumn), QStringList({"PR-1-0001", "PR-1-0002"}));
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::rowDeletedByAnotherProgram_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("behind"); // what another program deleted while the window showed it
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownIn"); // a grid, or a combo box
    QTest::addColumn<QString>("title");   // the grid's column; "" for a combo box
    QTest::addColumn<QString>("gone");
    // Only the row itself goes: its items, models and lines stay, so a handler that went on
    // to delete or rename them would show.
    const QString model = "delete from durable where serialno = 'PR-1'";
    const QString item = "delete from durable2 where durid = 'PR-1-0001'";
    const QString group = "delete from durablegroup where durgroupid = '0002'";
    const QString type = "delete from durabletype where durtypeid = '0004'";
    const QString modelNotFound = "ไม่พบรายการครุภัณฑ์ จากSerial Number ที่ระบุ";
    const QString groups = "dur_info_frm/durgr_cbx";
    const QString types = "dur_info_frm/durtype_cbx";
    QTest::newRow("model delete") << "delete model" << model << modelNotFound << models
                                  << serialColumn << "PR-1";
    QTest::newRow("model edit window, new serial")
        << "edit model" << model << modelNotFound << models << serialColumn << "PR-1";
    QTest::newRow("model edited in the pane")
        << "pane" << model << modelNotFound << models << serialColumn << "PR-1";
    QTest::newRow("item renumber")
        << "renumber" << item << "ไม่พบครุภัณฑ์ จากหมายเลขที่ระบุ" << items << numberColumn << "PR-1-0001";
    QTest::newRow("group rename") << "rename group" << group << "กรุณาเลือกลุ่มครุภัณฑ์" << groups << ""
                                  << "คอมพิวเตอร์";
    QTest::newRow("group delete") << "delete group" << group << chooseGroup << groups << ""
                                  << "คอมพิวเตอร์";
    QTest::newRow("type rename") << "rename type" << type << chooseType << types << ""
                                 << "เครื่องพิมพ์";
    QTest::newRow("type delete") << "delete type" << type << chooseType << types << ""
                                 << "เครื่องพิมพ์";
}

// A write on a row that another program deleted while the window showed it writes nothing,
// says the row is not found, and the lists and boxes no longer show it.
void TestDurables::rowDeletedByAnotherProgram()
{
    QFETCH(QString, op);
    QFETCH(QString, behind);
    QFETCH(QString, message);
    QFETCH(QString, shownIn);
    QFETCH(QString, title);
    QFETCH(QString, gone);
    Fixture fx(seed);
    openRegister(fx);
    QCOMPARE(fx.current(models, serialColumn), QString("PR-1"));
    QCOMPARE(fx.current(items, numberColumn), QString("PR-1-0001"));
    if (op == "edit model")
        fx.click("dur_info_frm/edit_dur");
    fx.exec(behind);
    const QString before = allRows(fx);

    if (op.startsWith("delete")) {
        fx.msg.answerYes();
        fx.click(op == "delete model"   ? "dur_info_frm/del_dur"
                 : op == "delete group" ? "dur_info_frm/del_durgr"
                                        : "dur_info_frm/del_durtype");
        fx.msg.takeConfirm();
    } else if (op.startsWith("rename")) {
        fx.msg.answerInput("ครุภัณฑ์การแพทย์");
        fx.click(op == "rename group" ? "dur_info_frm/edit_durgr" : "dur_info_frm/edit_durtype");
        fx.msg.takeInput();
    } else if (op == "renumber") {
        fx.msg.answerInput("PR-1-0009");
        fx.click("dur_info_frm/Button1");
        fx.msg.takeInput();
    } else if (op == "edit model") {
        fx.type("edit_dur_frm/sn_num", "PR-9"); // its items would follow the new serial
        fx.click("edit_dur_frm/add_btn");
        QVERIFY(!fx.window("edit_dur_frm")->isVisible());
    } else {
        fx.type("dur_info_frm/dur_name", "เครื่องพิมพ์สี");
        fx.click("dur_info_frm/dur_navi/next");
    }
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(allRows(fx), before);
    const QStringList shown = title.isEmpty() ? fx.items(shownIn) : fx.column(shownIn, title);
    QVERIFY2(!shown.contains(gone), qPrintable(shown.join(", ")));
    if (op == "pane") // what was typed about the deleted model is gone with it
        QVERIFY(fx.text("dur_info_frm/dur_name") != "เครื่องพิมพ์สี");
    TAVU_CHECK_BOXES(fx);
}

void TestDurables::addUnderParentDeletedByAnotherProgram_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("behind"); // what another program deleted while the window showed it
    QTest::addColumn<QString>("message");
    // Only the row itself goes: its types, models and items stay.
    const QString group = "delete from durablegroup where durgroupid = '0002'";
    const QString type = "delete from durabletype where durtypeid = '0004'";
    const QString model = "delete from durable where serialno = 'PR-1'";
    QTest::newRow("type under a deleted group") << "add type" << group << chooseGroup;
    QTest::newRow("model under a deleted group") << "add model" << group << chooseGroup;
    QTest::newRow("model under a deleted type") << "add model" << type << chooseType;
    QTest::newRow("item of a deleted model")
        << "add item" << model << "ไม่พบรายการครุภัณฑ์ จากSerial Number ที่ระบุ";
}

// An add under a group, type or model that another program deleted while the window showed
// it writes nothing and says it is not found; the boxes show a deleted group gone, and an
// add window closes.
void TestDurables::addUnderParentDeletedByAnotherProgram()
{
    QFETCH(QString, op);
    QFETCH(QString, behind);
    QFETCH(QString, message);
    Fixture fx(seed);
    openRegister(fx);
    QCOMPARE(fx.text("dur_info_frm/durgr_cbx"), QString("คอมพิวเตอร์"));
    QCOMPARE(fx.text("dur_info_frm/durtype_cbx"), QString("เครื่องพิมพ์"));
    QCOMPARE(fx.current(models, serialColumn), QString("PR-1"));
    QString window;
    if (op == "add model") {
        window = "add_dur_frm";
        fx.click("dur_info_frm/add_dur");
        fx.type("add_dur_frm/sn_num", "PR-3");
        fx.type("add_dur_frm/dur_name", "เครื่องพิมพ์สี");
        fx.type("add_dur_frm/price", "8900");
        fx.type("add_dur_frm/u_name", "เครื่อง");
    } else if (op == "add item") {
        window = "add_dur_item_frm";
        fx.click("dur_info_frm/add_btn");
        fx.type("add_dur_item_frm/dur_id", "PR-1-0003");
    }
    fx.exec(behind);
    const QString before = allRows(fx);

    if (op == "add type") {
        fx.msg.answerInput("เครื่องสแกน");
        fx.click("dur_info_frm/add_durtype");
        fx.msg.takeInput();
    } else {
        fx.click(window + (op == "add item" ? "/sav_btn" : "/add_btn"));
    }
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(allRows(fx), before);
    if (op == "add type") {
        // as after the group's delete: no group or type shown, and the group not listed
        QCOMPARE(fx.text("dur_info_frm/durgr_cbx"), QString());
        QCOMPARE(fx.text("dur_info_frm/durtype_cbx"), QString());
        QVERIFY(!fx.items("dur_info_frm/durgr_cbx").contains("คอมพิวเตอร์"));
    } else {
        QVERIFY(!fx.window(window)->isVisible());
    }
    TAVU_CHECK_BOXES(fx);
}

QTEST_MAIN(TestDurables)
#include "test_durables.moc"
