// Durable receipts: staging the pieces of a model as new numbered items, removing and
// cancelling them, saving the receipt and the receipt list with its lines and company.

#include "data/values.h"
#include "fixture.h"
#include "ui/charlimit.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testing::Fixture;

namespace {

const QString pc = QStringLiteral("SN1"); // 25000.5 baht
const QString pcName = QStringLiteral("เครื่องคอมพิวเตอร์");
const QString desk = QStringLiteral("ABCDEFGHIJ0123456789"); // 20 characters, 3500 baht
const QString deskName = QStringLiteral("โต๊ะทำงาน");

const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
const QString noModel = QStringLiteral("ไม่พบรายการครุภัณฑ์ จากSerial Number ที่ระบุ");
const QString numberTaken = QStringLiteral("พบครุภัณฑ์เลขที่ที่ระบุ ในฐานข้อมูล ไม่สามารถทำรายการได้");
const QString idPresent = QStringLiteral("พบเลขที่ใบรับครุภัณฑ์ที่ระบุ ในฐานข้อมูล ไม่สามารถทำรายการได้");
const QString noCompany = QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ ไม่สามารถทรายการได้");
const QString removeQuestion = QStringLiteral("ต้องการลบรายการนี้ออกจากใบรายการ");
const QString cancelQuestion = QStringLiteral("ต้องการยกเลิกรายการครุภัณฑ์นี้");

const QString lines = QStringLiteral("new_rec_dur_frm/iteM_list");
const QString numberColumn = QStringLiteral("เลขที่ครุภัณฑ์");

// Two models of one group and type, and one company. The last item row so far is
// count 41, so the next items are numbered from 42.
void seed(Fixture& fx)
{
    fx.exec("insert into durablegroup(durgroupid,durgroupname) values('0001','ครุภัณฑ์สำนักงาน')");
    fx.exec("insert into durabletype(durtypeid,durtypename,durgroupid) "
            "values('0002','คอมพิวเตอร์','0001')");
    fx.exec("insert into durable(serialno,durname,unitprice,unitname,durgroupid,durtypeid) "
            "values(?,?,25000.5,'เครื่อง','0001','0002'),(?,?,3500,'ตัว','0001','0002')",
            {pc, pcName, desk, deskName});
    fx.exec("insert into durable2(count,durid,serialno,status_id,durgroupid,durtypeid) "
            "values(41,'OLD-1','X',1,'0001','0002')");
    fx.exec("insert into company(compid,compname) values('0001','บริษัท ไอทีซัพพลาย จำกัด')");
}

void openNew(Fixture& fx)
{
    fx.closeAll();
    fx.click("main_frm/rec_dur_btn");
    fx.click("rec_dur_frm/new_rec_btn");
}

// Opens the line window from the new receipt and stages quantity pieces of a model.
void stage(Fixture& fx, const QString& serial, const QString& qty,
           const QString& expiry = QStringLiteral("31/12/2571"))
{
    fx.click("new_rec_dur_frm/add_btn");
    fx.type("add_item_frm/sn_num", serial);
    fx.type("add_item_frm/exp_date", expiry);
    fx.type("add_item_frm/val", qty);
    fx.click("add_item_frm/add_btn");
}

void fillHeader(Fixture& fx, const QString& id, const QString& comp = QStringLiteral("0001"))
{
    fx.type("new_rec_dur_frm/rec_id", id);
    fx.type("new_rec_dur_frm/rec_date", "11/12/2569");
    fx.type("new_rec_dur_frm/get_by", "ตกลงราคา");
    fx.type("new_rec_dur_frm/byear", "2570");
    fx.type("new_rec_dur_frm/comp_id", comp);
    fx.type("new_rec_dur_frm/prom_id", "C-12/2569");
    fx.type("new_rec_dur_frm/invoice_id", "INV-0099");
}

QString total(Fixture& fx) { return fx.text("new_rec_dur_frm/t_price"); }

int items(Fixture& fx) { return fx.count("durable2"); }

// A line staged by an earlier opening, with the item it created.
void stagedEarlier(Fixture& fx, const QString& durid, double price)
{
    fx.exec("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) "
            "values(?,?,1,'0001','0002')",
            {durid, pc});
    fx.exec("insert into durablereceive2(durreceiveid,durid,durname,price,gexpire) "
            "values('tmp',?,?,?,'2027-01-01')",
            {durid, pcName, price});
}

} // namespace

class TestDurableReceipts : public QObject {
    Q_OBJECT
private slots:
    void windowsReachedFromMain();
    void stagingMakesNumberedFreeItems();
    void longSerialGivesThirtyCharacters();
    void takenNumberRefusesTheWholeStaging();
    void stagingRefused_data();
    void stagingRefused();
    void removingTakesOnlyTheChosenLine();
    void leftoverLinesListedAndSaved();
    void saveRefusedInOrder_data();
    void saveRefusedInOrder();
    void savedReceiptListedWithLinesAndCompany();
    void withoutCompanyNoContractOrInvoice();
    void cancelKeepsTheWindowOpen();
    void closeBox_data();
    void closeBox();
    void failingStatementLeavesAllAsItWas_data();
    void failingStatementLeavesAllAsItWas();
};

void TestDurableReceipts::windowsReachedFromMain()
{
    Fixture fx;
    QVERIFY(fx.widget<QPushButton>("main_frm/rec_dur_btn")->isVisible());
    QVERIFY(fx.action("main_frm/rec_dur_menu")->isVisible());
    fx.click("main_frm/rec_dur_btn");
    fx.closeAll();
    fx.click("main_frm/rec_dur_menu");
    QCOMPARE(fx.modal.shown, (QStringList{"rec_dur_frm", "rec_dur_frm"}));
    openNew(fx);
    QCOMPARE(fx.modal.shown.last(), QString("new_rec_dur_frm"));
    QCOMPARE(total(fx), QString("0.00"));
    QCOMPARE(fx.widget<QDateEdit>("new_rec_dur_frm/rec_date")->date(), QDate::currentDate());
    QVERIFY(fx.widget<QLineEdit>("new_rec_dur_frm/t_price")->isReadOnly());
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("new_rec_dur_frm/comp_id")), 10);
    fx.click("new_rec_dur_frm/find_comp");
    QCOMPARE(fx.modal.shown.last(), QString("comp_info_frm"));
    fx.click("new_rec_dur_frm/add_btn");
    QCOMPARE(fx.modal.shown.last(), QString("add_item_frm"));
    QCOMPARE(fx.widget<QDateEdit>("add_item_frm/exp_date")->date(), QDate::currentDate());
    // the serial number is looked up in the durable goods window
    fx.click("add_item_frm/find_btn");
    QCOMPARE(fx.modal.shown.last(), QString("dur_info_frm"));
    fx.window("dur_info_frm")->hide();
    // the line window's cancel closes it
    fx.click("add_item_frm/can_btn");
    QVERIFY(!fx.window("add_item_frm")->isVisible());
    QVERIFY(fx.window("new_rec_dur_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

// Three pieces of one model are three new free items with consecutive counts, each
// numbered from the serial number and its own count, and three lines at the unit price.
void TestDurableReceipts::stagingMakesNumberedFreeItems()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, "sn1", "3"); // the model is found in any case, its own serial number used
    QVERIFY(!fx.window("add_item_frm")->isVisible());
    const QStringList expected{"SN10000000042", "SN10000000043", "SN10000000044"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(fx.count("durable2",
                          "count = ? and durid = ? and serialno = 'SN1' and status_id = 1 "
                          "and durgroupid = '0001' and durtypeid = '0002'",
                          {42 + i, expected[i]}),
                 1);
        QCOMPARE(fx.count("durablereceive2",
                          "durreceiveid = 'tmp' and durid = ? and durname = ? and price = 25000.5 "
                          "and gexpire = '2028-12-31'",
                          {expected[i], pcName}),
                 1);
    }
    QCOMPARE(items(fx), 4);
    QCOMPARE(fx.column(lines, numberColumn), expected);
    QCOMPARE(total(fx), QString("75001.5"));

    stage(fx, desk, "1");
    QCOMPARE(total(fx), QString("78501.5"));
    QCOMPARE(fx.rows(lines), 4);
    // the line window starts afresh at its next opening
    fx.click("new_rec_dur_frm/add_btn");
    QVERIFY(fx.text("add_item_frm/sn_num").isEmpty());
    QVERIFY(fx.text("add_item_frm/val").isEmpty());
    QCOMPARE(fx.widget<QDateEdit>("add_item_frm/exp_date")->date(), QDate::currentDate());
    TAVU_CHECK_BOXES(fx);
}

void TestDurableReceipts::longSerialGivesThirtyCharacters()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, desk, "1");
    const QString durid = desk + "0000000042";
    QCOMPARE(durid.size(), 30);
    QCOMPARE(fx.count("durable2", "durid = ? and serialno = ?", {durid, desk}), 1);
    QCOMPARE(fx.column(lines, numberColumn), QStringList{durid});
    QCOMPARE(fx.column("new_rec_dur_frm/iteM_list", "ครุภัณฑ์"), QStringList{deskName});
    TAVU_CHECK_BOXES(fx);
}

// The second of three pieces would be numbered SN10000000043, which an item registered by
// hand already carries: nothing of the staging is left, and the window keeps its inputs.
void TestDurableReceipts::takenNumberRefusesTheWholeStaging()
{
    Fixture fx(seed);
    fx.exec(
        "insert into durable2(count,durid,serialno,status_id) values(5,'sn10000000043','SN1',1)");
    openNew(fx);
    stage(fx, pc, "3");
    QCOMPARE(fx.msg.takeInfo(), numberTaken);
    QCOMPARE(items(fx), 2);
    QCOMPARE(fx.count("durablereceive2"), 0);
    QVERIFY(fx.window("add_item_frm")->isVisible());
    QCOMPARE(fx.text("add_item_frm/sn_num"), pc);
    QCOMPARE(fx.text("add_item_frm/val"), QString("3"));
    fx.click("add_item_frm/can_btn");
    QCOMPARE(fx.rows(lines), 0);
    QCOMPARE(total(fx), QString("0.00"));

    // one piece takes count 42 and is staged; a server never gives a count back, even one
    // drawn by a staging rolled back, so there it takes a later count
    stage(fx, pc, "1");
    if (fx.onServer())
        QCOMPARE(fx.count("durablereceive2", "durid > 'SN10000000043' and durid like 'SN1%'"), 1);
    else
        QCOMPARE(fx.count("durablereceive2", "durid = 'SN10000000042'"), 1);
    TAVU_CHECK_BOXES(fx);
}

void TestDurableReceipts::stagingRefused_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("info");  // information box, or
    QTest::addColumn<QString>("error"); // error box, or neither
    QTest::addColumn<bool>("closes");   // the line window closes
    QTest::newRow("no serial number") << ""
                                      << "2" << fillAll << "" << false;
    QTest::newRow("no quantity") << pc << "" << fillAll << "" << false;
    QTest::newRow("unknown model") << "SN9"
                                   << "2" << noModel << "" << false;
    QTest::newRow("quantity not a number") << pc << "x"
                                           << "" << data::invalidNumberText("x") << false;
    QTest::newRow("quantity not a number, unknown model")
        << "SN9"
        << "2x"
        << "" << data::invalidNumberText("2x") << false;
    QTest::newRow("quantity 0") << pc << "0"
                                << ""
                                << "" << true;
    QTest::newRow("negative quantity") << pc << "-2"
                                       << ""
                                       << "" << true;
}

// Nothing is staged; a quantity of 0 or less closes the line window with the total of
// the lines already staged shown again.
void TestDurableReceipts::stagingRefused()
{
    QFETCH(QString, serial);
    QFETCH(QString, qty);
    QFETCH(QString, info);
    QFETCH(QString, error);
    QFETCH(bool, closes);
    Fixture fx([](Fixture& fx) {
        seed(fx);
        stagedEarlier(fx, "SN1-EARLIER", 100);
    });
    openNew(fx);
    fx.exec("update durablereceive2 set price = 250"); // shown again when recomputed
    stage(fx, serial, qty);
    if (!info.isEmpty())
        QCOMPARE(fx.msg.takeInfo(), info);
    if (!error.isEmpty())
        QCOMPARE(fx.msg.takeError(), error);
    QCOMPARE(items(fx), 2);
    QCOMPARE(fx.count("durablereceive2"), 1);
    QCOMPARE(fx.window("add_item_frm")->isVisible(), !closes);
    QCOMPARE(total(fx), QString(closes ? "250" : "100"));
    if (!closes) {
        QCOMPARE(fx.text("add_item_frm/sn_num"), serial);
        QCOMPARE(fx.text("add_item_frm/val"), qty);
    }
    TAVU_CHECK_BOXES(fx);
}

// Removing a line deletes that line and the item it made, and lowers the total; No leaves
// everything. A line no longer staged (saved meanwhile) is not removed, nor its item.
void TestDurableReceipts::removingTakesOnlyTheChosenLine()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, pc, "2");
    stage(fx, desk, "1");
    QVERIFY(fx.choose(lines, numberColumn, "SN10000000043"));
    fx.msg.answerNo();
    fx.click("new_rec_dur_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(fx.count("durablereceive2"), 3);
    QCOMPARE(items(fx), 4);

    QVERIFY(fx.choose(lines, numberColumn, "SN10000000043"));
    fx.msg.answerYes();
    fx.click("new_rec_dur_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(fx.count("durable2", "durid = 'SN10000000043'"), 0);
    QCOMPARE(fx.count("durablereceive2", "durid = 'SN10000000043'"), 0);
    QCOMPARE(fx.count("durable2", "durid in ('SN10000000042', ?)", {desk + "0000000044"}), 2);
    QCOMPARE(fx.rows(lines), 2);
    QCOMPARE(total(fx), QString("28500.5"));

    // the line shown was saved with another receipt in the meantime
    QVERIFY(fx.choose(lines, numberColumn, "SN10000000042"));
    fx.exec("update durablereceive2 set durreceiveid = 'R0' where durid = 'SN10000000042'");
    fx.msg.answerYes();
    fx.click("new_rec_dur_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(fx.count("durable2", "durid = 'SN10000000042'"), 1);
    QCOMPARE(fx.count("durablereceive2", "durreceiveid = 'R0'"), 1);
    QCOMPARE(fx.rows(lines), 1);
    QCOMPARE(total(fx), QString("3500"));

    fx.msg.answerYes();
    fx.click("new_rec_dur_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(fx.rows(lines), 0);
    QCOMPARE(total(fx), QString("0.00"));
    QVERIFY(!fx.widget<QPushButton>("new_rec_dur_frm/del_btn")->isEnabled());
    TAVU_CHECK_BOXES(fx);
}

// Lines left staged by an earlier opening are listed with their total at the next opening
// and saved with the next receipt, which stores the total of its lines.
void TestDurableReceipts::leftoverLinesListedAndSaved()
{
    Fixture fx([](Fixture& fx) {
        seed(fx);
        stagedEarlier(fx, "SN1-EARLIER", 25000.5);
    });
    fx.exec("update durablereceive2 set durreceiveid = 'TMP'");
    openNew(fx);
    QCOMPARE(fx.rows(lines), 1);
    QCOMPARE(total(fx), QString("25000.5"));
    stage(fx, desk, "2");
    fillHeader(fx, "R9");
    fx.closeAll(); // hidden without the close box: the lines stay

    openNew(fx);
    QVERIFY(fx.text("new_rec_dur_frm/rec_id").isEmpty());
    QCOMPARE(fx.rows(lines), 3);
    QCOMPARE(total(fx), QString("32000.5"));
    fillHeader(fx, "R10");
    // the box is read-only; were it to show another sum, the save would not take it
    fx.widget<QLineEdit>("new_rec_dur_frm/t_price")->setText("1");
    fx.click("new_rec_dur_frm/sav_btn");
    QCOMPARE(fx.count("durablereceive2", "durreceiveid = 'R10'"), 3);
    QCOMPARE(
        fx.scalar("select totalprice from durablereceive where durreceiveid = 'R10'").toDouble(),
        32000.5);
    TAVU_CHECK_BOXES(fx);
}

void TestDurableReceipts::saveRefusedInOrder_data()
{
    QTest::addColumn<QString>("recId");
    QTest::addColumn<QString>("getBy");
    QTest::addColumn<QString>("comp");
    QTest::addColumn<QString>("contract");
    QTest::addColumn<QString>("invoice");
    QTest::addColumn<QString>("message");
    QTest::newRow("no receipt id") << ""
                                   << "ซื้อ"
                                   << "0001"
                                   << "C1"
                                   << "I1" << fillAll;
    QTest::newRow("no acquisition") << "R2"
                                    << ""
                                    << "0001"
                                    << "C1"
                                    << "I1" << fillAll;
    // the id is refused before the company is looked at
    QTest::newRow("id present") << "R1"
                                << "ซื้อ"
                                << "9999"
                                << ""
                                << "" << idPresent;
    QTest::newRow("id present other case") << "r1"
                                           << "ซื้อ"
                                           << ""
                                           << ""
                                           << "" << idPresent;
    QTest::newRow("staging id") << "tmp"
                                << "ซื้อ"
                                << ""
                                << ""
                                << "" << idPresent;
    QTest::newRow("staging id capitals") << "Tmp"
                                         << "ซื้อ"
                                         << "0001"
                                         << "C1"
                                         << "I1" << idPresent;
    QTest::newRow("company missing") << "R2"
                                     << "ซื้อ"
                                     << "9999"
                                     << ""
                                     << "" << noCompany;
    QTest::newRow("company without contract") << "R2"
                                              << "ซื้อ"
                                              << "0001"
                                              << ""
                                              << "I1" << fillAll;
    QTest::newRow("company without invoice") << "R2"
                                             << "ซื้อ"
                                             << "0001"
                                             << "C1"
                                             << "" << fillAll;
}

// Each refusal writes nothing, keeps the inputs and the staged lines, and leaves the window
// open.
void TestDurableReceipts::saveRefusedInOrder()
{
    QFETCH(QString, recId);
    QFETCH(QString, getBy);
    QFETCH(QString, comp);
    QFETCH(QString, contract);
    QFETCH(QString, invoice);
    QFETCH(QString, message);
    Fixture fx(seed);
    fx.exec("insert into durablereceive(durreceiveid,durreceivedate,gettype,byear,totalprice) "
            "values('R1','2026-01-05','บริจาค','2569',0)");
    openNew(fx);
    stage(fx, pc, "1");
    fx.type("new_rec_dur_frm/rec_id", recId);
    fx.type("new_rec_dur_frm/get_by", getBy);
    fx.type("new_rec_dur_frm/comp_id", comp);
    fx.type("new_rec_dur_frm/prom_id", contract);
    fx.type("new_rec_dur_frm/invoice_id", invoice);
    fx.click("new_rec_dur_frm/sav_btn");
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(fx.count("durablereceive"), 1);
    QCOMPARE(fx.count("durablereceive2", "durreceiveid = 'tmp'"), 1);
    QVERIFY(fx.window("new_rec_dur_frm")->isVisible());
    QCOMPARE(fx.text("new_rec_dur_frm/rec_id"), recId);
    QCOMPARE(fx.text("new_rec_dur_frm/comp_id"), comp);
    TAVU_CHECK_BOXES(fx);
}

// A saved receipt holds the header typed and the total of its lines; the list shows it
// with its lines and company; its items stay free; the window is ready for the next one.
void TestDurableReceipts::savedReceiptListedWithLinesAndCompany()
{
    Fixture fx(seed);
    fx.exec("insert into durablereceive(durreceiveid,durreceivedate,gettype,byear,totalprice) "
            "values('R1','2026-01-05','บริจาค','2569',0)");
    openNew(fx);
    stage(fx, pc, "2");
    stage(fx, desk, "1");
    fillHeader(fx, "R2");
    fx.type("new_rec_dur_frm/comp_id", "0001");
    fx.click("new_rec_dur_frm/sav_btn");

    QVERIFY(!fx.window("new_rec_dur_frm")->isVisible());
    QCOMPARE(fx.count("durablereceive",
                      "durreceiveid = 'R2' and durreceivedate = '2026-12-11' and compid = '0001' "
                      "and promiseno = 'C-12/2569' and invoiceno = 'INV-0099' "
                      "and gettype = 'ตกลงราคา' and byear = '2570' and totalprice = 53501"),
             1);
    QCOMPARE(fx.count("durablereceive2", "durreceiveid = 'R2'"), 3);
    QCOMPARE(fx.count("durablereceive2", "durreceiveid = 'tmp'"), 0);
    QCOMPARE(fx.count("durable2", "serialno in ('SN1', ?) and status_id = 1", {desk}), 3);

    QCOMPARE(fx.rows("rec_dur_frm/rec_list"), 2);
    QCOMPARE(fx.text("rec_dur_frm/get_by"), QString("บริจาค"));
    QVERIFY(fx.text("rec_dur_frm/comp_name").isEmpty());
    QCOMPARE(fx.rows("rec_dur_frm/item_list"), 0);
    fx.click("rec_dur_frm/navi/next");
    QCOMPARE(fx.current("rec_dur_frm/rec_list", "เลขที่ใบรับครุภัณฑ์"), QString("R2"));
    QCOMPARE(fx.current("rec_dur_frm/rec_list", "เลขที่ใบสัญญา"), QString("C-12/2569"));
    QCOMPARE(fx.text("rec_dur_frm/prom_id"), QString("C-12/2569"));
    QCOMPARE(fx.text("rec_dur_frm/rec_date"), QString("11/12/2569"));
    QCOMPARE(fx.text("rec_dur_frm/invoice_id"), QString("INV-0099"));
    QCOMPARE(fx.text("rec_dur_frm/get_by"), QString("ตกลงราคา"));
    QCOMPARE(fx.text("rec_dur_frm/comp_name"), QString("บริษัท ไอทีซัพพลาย จำกัด"));
    QCOMPARE(fx.text("rec_dur_frm/byear"), QString("2570"));
    QCOMPARE(fx.text("rec_dur_frm/t_price"), QString("53501"));
    QCOMPARE(fx.column("rec_dur_frm/item_list", "เลขที่ครุภัณฑ์"),
             (QStringList{"SN10000000042", "SN10000000043", desk + "0000000044"}));
    QCOMPARE(fx.column("rec_dur_frm/item_list", "ราคา"),
             (QStringList{"25000.5", "25000.5", "3500"}));
    QCOMPARE(fx.column("rec_dur_frm/item_list", "วันสิ้นสุดการรับประกัน"),
             (QStringList{"31/12/2571", "31/12/2571", "31/12/2571"}));
    for (const char* box :
         {"prom_id", "rec_date", "invoice_id", "get_by", "comp_name", "byear", "t_price"})
        QVERIFY2(
            fx.widget<QLineEdit>(QStringLiteral("rec_dur_frm/") + QLatin1String(box))->isReadOnly(),
            box);

    openNew(fx);
    for (const char* box : {"rec_id", "prom_id", "invoice_id", "comp_id", "get_by", "byear"})
        QVERIFY2(fx.text(QStringLiteral("new_rec_dur_frm/") + QLatin1String(box)).isEmpty(), box);
    QCOMPARE(fx.rows(lines), 0);
    QCOMPARE(total(fx), QString("0.00"));
    TAVU_CHECK_BOXES(fx);
}

// Without a company the contract and invoice numbers typed are not stored; a receipt may
// be saved with no lines, at a total of 0.
void TestDurableReceipts::withoutCompanyNoContractOrInvoice()
{
    Fixture fx(seed);
    openNew(fx);
    fillHeader(fx, "R3", "");
    fx.click("new_rec_dur_frm/sav_btn");
    QVERIFY(!fx.window("new_rec_dur_frm")->isVisible());
    QCOMPARE(fx.count("durablereceive",
                      "durreceiveid = 'R3' and compid is null and promiseno is null "
                      "and invoiceno is null and gettype = 'ตกลงราคา' and totalprice = 0"),
             1);
    QVERIFY(fx.text("rec_dur_frm/prom_id").isEmpty());
    QVERIFY(fx.text("rec_dur_frm/comp_name").isEmpty());
    QCOMPARE(fx.text("rec_dur_frm/t_price"), QString("0"));
    TAVU_CHECK_BOXES(fx);
}

// "ยกเลิก" asks; Yes removes every staged line, also one not shown, with its item, and the
// window stays open for a new receipt.
void TestDurableReceipts::cancelKeepsTheWindowOpen()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, pc, "2");
    fx.type("new_rec_dur_frm/rec_id", "R5");
    fx.msg.answerNo();
    fx.click("new_rec_dur_frm/can_btn");
    QCOMPARE(fx.msg.takeConfirm(), cancelQuestion);
    QCOMPARE(fx.count("durablereceive2"), 2);
    QCOMPARE(items(fx), 3);

    stagedEarlier(fx, "SN1-UNSHOWN", 1);
    fx.exec("insert into durablereceive(durreceiveid,durreceivedate,gettype,totalprice) "
            "values('R0','2026-01-05','ซื้อ',7)");
    fx.exec("insert into durablereceive2(durreceiveid,durid,durname,price) "
            "values('R0','OLD-1','x',7)");
    fx.msg.answerYes();
    fx.click("new_rec_dur_frm/can_btn");
    QCOMPARE(fx.msg.takeConfirm(), cancelQuestion);
    QCOMPARE(fx.count("durablereceive2", "durreceiveid = 'tmp'"), 0);
    QCOMPARE(fx.count("durablereceive2"), 1);
    QCOMPARE(fx.count("durable2"), 1); // the saved receipt's item only
    QCOMPARE(fx.count("durable2", "durid = 'OLD-1'"), 1);
    QVERIFY(fx.window("new_rec_dur_frm")->isVisible());
    QCOMPARE(fx.rows(lines), 0);
    QCOMPARE(total(fx), QString("0.00"));
    TAVU_CHECK_BOXES(fx);
}

void TestDurableReceipts::closeBox_data()
{
    QTest::addColumn<bool>("staged");
    QTest::addColumn<bool>("answer"); // Yes to the question (when it is asked)
    QTest::newRow("nothing staged") << false << false;
    QTest::newRow("lines staged, No") << true << false;
    QTest::newRow("lines staged, Yes") << true << true;
}

// The close box closes at once when nothing is staged; otherwise it asks as "ยกเลิก"
// does: Yes removes the lines and their items and closes, No keeps the window open.
void TestDurableReceipts::closeBox()
{
    QFETCH(bool, staged);
    QFETCH(bool, answer);
    Fixture fx(seed);
    openNew(fx);
    if (staged)
        stage(fx, pc, "2");
    if (staged)
        answer ? fx.msg.answerYes() : fx.msg.answerNo();
    fx.window("new_rec_dur_frm")->close();
    if (staged)
        QCOMPARE(fx.msg.takeConfirm(), cancelQuestion);
    const bool closed = !staged || answer;
    QCOMPARE(fx.window("new_rec_dur_frm")->isVisible(), !closed);
    const int left = staged && !answer ? 2 : 0;
    QCOMPARE(fx.count("durablereceive2", "durreceiveid = 'tmp'"), left);
    QCOMPARE(items(fx), 1 + left);
    TAVU_CHECK_BOXES(fx);
}

void TestDurableReceipts::failingStatementLeavesAllAsItWas_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("event");
    QTest::newRow("stage: the third line fails") << "stage"
                                                 << "durablereceive2"
                                                 << "insert";
    QTest::newRow("stage: numbering fails") << "stage"
                                            << "durable2"
                                            << "update";
    QTest::newRow("remove: deleting the item fails") << "remove"
                                                     << "durable2"
                                                     << "delete";
    QTest::newRow("cancel: deleting the lines fails") << "cancel"
                                                      << "durablereceive2"
                                                      << "delete";
    QTest::newRow("save: re-keying fails") << "save"
                                           << "durablereceive2"
                                           << "update";
}

// A statement of a handler fails: what ran before it is undone, the window shows the
// unchanged state and keeps its inputs.
void TestDurableReceipts::failingStatementLeavesAllAsItWas()
{
    QFETCH(QString, step);
    QFETCH(QString, table);
    QFETCH(QString, event);
    Fixture fx(seed);
    openNew(fx);
    stage(fx, pc, "2");
    fillHeader(fx, "R3");
    if (step == "stage" && event == "insert") {
        // the first two inserts of three pass, the third fails
        fx.refuseWhen("before insert on durablereceive2",
                      "(select count(*) from durablereceive2) >= 4");
    } else {
        fx.failOn(table, event);
    }
    if (step == "stage") {
        stage(fx, desk, "3");
    } else if (step == "remove") {
        fx.msg.answerYes();
        fx.click("new_rec_dur_frm/del_btn");
        QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    } else if (step == "cancel") {
        fx.msg.answerYes();
        fx.click("new_rec_dur_frm/can_btn");
        QCOMPARE(fx.msg.takeConfirm(), cancelQuestion);
    } else {
        fx.click("new_rec_dur_frm/sav_btn");
    }
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(items(fx), 3);
    QCOMPARE(fx.count("durable2", "durid in ('SN10000000042', 'SN10000000043')"), 2);
    QCOMPARE(fx.count("durablereceive2", "durreceiveid = 'tmp'"), 2);
    QCOMPARE(fx.count("durablereceive2"), 2);
    QCOMPARE(fx.count("durablereceive"), 0);
    QVERIFY(fx.window("new_rec_dur_frm")->isVisible());
    QCOMPARE(fx.rows(lines), 2);
    QCOMPARE(total(fx), QString("50001"));
    QCOMPARE(fx.text("new_rec_dur_frm/rec_id"), QString("R3"));
    TAVU_CHECK_BOXES(fx);
}

QTEST_MAIN(TestDurableReceipts)
#include "test_receipts_durable.moc"
