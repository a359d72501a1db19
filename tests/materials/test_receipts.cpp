// Material receipts: staging lines with their stock changes, the totals, saving, cancelling
// and the receipt list with its lines and company.

#include "data/values.h"
#include "fixture.h"
#include "tables.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testing::Fixture;

namespace {

const QString pen = QStringLiteral("000101000001");   // 12.5 baht, 10 on hand
const QString paper = QStringLiteral("000101000002"); // 100 baht, 5 on hand

const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
const QString idPresent = QStringLiteral("พบเลขที่ใบรับวัสดุที่ระบุในฐานข้อมูล กรุณาตรวจสอบ");
const QString noCompany = QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ");
const QString noLines = QStringLiteral("กรุณาเพิ่มรายการวัสดุ");
const QString removeQuestion = QStringLiteral("ต้องการลบ รายการวัสดุนี้ ออกจากใบรายการ");
const QString cancelQuestion = QStringLiteral("ต้องการยกเลิก รายการวัสดุนี้ ออกจากใบรายการ");
const QString removeFirst = QStringLiteral("กรุณาทำการลบรายการวัสดุก่อนทำการยกเลิก");

// A catalogue of two items and one company, put in directly.
void seed(Fixture& fx)
{
    fx.exec("insert into "
            "inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,invgroupid,invtypeid) "
            "values(?,'ปากกาลูกลื่น','ด้าม',12.5,10,100,1,'0001','01')",
            {pen});
    fx.exec("insert into "
            "inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,invgroupid,invtypeid) "
            "values(?,'กระดาษ A4','รีม',100,5,50,1,'0001','01')",
            {paper});
    fx.exec("insert into company(compid,compname) values('0001','บริษัท สยามเครื่องเขียน จำกัด')");
}

const QString lines = QStringLiteral("new_rec_frm/item_list");
const QString nameColumn = QStringLiteral("วัสดุ");
const QString qtyColumn = QStringLiteral("จำนวน");
const QString penName = QStringLiteral("ปากกาลูกลื่น");
const QString paperName = QStringLiteral("กระดาษ A4");

// Opens the new-receipt window from the receipt list, as the user does.
void openNew(Fixture& fx)
{
    fx.closeAll();
    fx.click("main_frm/rec_inv_btn");
    fx.click("rec_list_frm/new_order");
}

void stage(Fixture& fx, const QString& invid, const QString& qty)
{
    fx.type("new_rec_frm/inv_id", invid);
    fx.type("new_rec_frm/val", qty);
    fx.click("new_rec_frm/add_item");
}

void fillHeader(Fixture& fx, const QString& id, const QString& comp = "0001")
{
    fx.type("new_rec_frm/rec_id", id);
    fx.type("new_rec_frm/invoice_id", "INV-77");
    fx.type("new_rec_frm/order_id", "PO-12");
    fx.type("new_rec_frm/rec_date", "11/12/2569");
    fx.type("new_rec_frm/comp_id", comp);
}

QStringList totals(Fixture& fx)
{
    return {fx.text("new_rec_frm/net_price"), fx.text("new_rec_frm/vat_price"),
            fx.text("new_rec_frm/tot_price")};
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

} // namespace

class TestReceipts : public QObject {
    Q_OBJECT
private slots:
    void windowsReachedFromMain();
    void stagingMovesStockAndTotals();
    void removingTakesOnlyTheChosenLine();
    void stagingRefused_data();
    void stagingRefused();
    void saveRefusedInOrder_data();
    void saveRefusedInOrder();
    void savedReceiptListedWithLinesAndCompany();
    void leftoverLinesListedAndSaved();
    void cancel_data();
    void cancel();
    void failingStatementLeavesAllAsItWas_data();
    void failingStatementLeavesAllAsItWas();
    void amountsStayFinite();
};

void TestReceipts::windowsReachedFromMain()
{
    Fixture fx;
    QVERIFY(fx.widget<QPushButton>("main_frm/rec_inv_btn")->isVisible());
    QVERIFY(fx.action("main_frm/rec_inv")->isVisible());
    fx.click("main_frm/rec_inv_btn");
    fx.closeAll();
    fx.click("main_frm/rec_inv");
    QCOMPARE(fx.modal.shown, (QStringList{"rec_list_frm", "rec_list_frm"}));
    openNew(fx);
    QCOMPARE(fx.modal.shown.last(), QString("new_rec_frm"));
    fx.click("new_rec_frm/find_comp");
    QCOMPARE(fx.modal.shown.last(), QString("comp_info_frm"));
    QVERIFY(fx.widget<QPushButton>("new_rec_frm/find_inv")->isVisible());
    fx.click("new_rec_frm/find_inv");
    QCOMPARE(fx.modal.shown.last(), QString("inv_info_frm"));
    QCOMPARE(totals(fx), (QStringList{"0.00", "0.00", "0.00"}));
    QCOMPARE(fx.widget<QDateEdit>("new_rec_frm/rec_date")->date(), QDate::currentDate());
    TAVU_CHECK_BOXES(fx);
}

// Each staged line raises the quantity on hand at once; the totals are those of the lines
// staged, with tax at seven per cent.
void TestReceipts::stagingMovesStockAndTotals()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, pen, "3");
    QCOMPARE(onHand(fx, pen), qint64(13));
    QCOMPARE(totals(fx), (QStringList{"37.5", "2.625", "40.125"}));
    stage(fx, paper, "2");
    QCOMPARE(onHand(fx, paper), qint64(7));
    QCOMPARE(totals(fx), (QStringList{"237.5", "16.625", "254.125"}));
    QCOMPARE(fx.rows(lines), 2);
    QCOMPARE(fx.count("invreceive2",
                      "receiveid = 'tmp' and invid = ? and invname = 'ปากกาลูกลื่น' "
                      "and qty = 3 and unitprice = 12.5 and totalprice = 37.5",
                      {pen}),
             1);

    // the catalogue, opened as the finder, shows the raised quantity at its next re-query,
    // here a search
    fx.click("new_rec_frm/find_inv");
    fx.type("inv_info_frm/inv_key", "ปากกา");
    fx.click("inv_info_frm/find_inv");
    const QStringList ids = fx.column("inv_info_frm/inv_list", "เลขที่วัสดุ");
    const QStringList onHandShown = fx.column("inv_info_frm/inv_list", "จำนวนคงเหลือ");
    QVERIFY(ids.contains(pen));
    QCOMPARE(onHandShown.value(ids.indexOf(pen)), QString("13"));

    // the price is copied when staged; a later change of the catalogue does not touch it
    fx.exec("update inv set unitprice = 20 where invid = ?", {pen});
    QCOMPARE(fx.scalar("select unitprice from invreceive2 where invid = ?", {pen}).toDouble(),
             12.5);

    // a negative quantity lowers the quantity on hand
    stage(fx, paper, "-1");
    QCOMPARE(onHand(fx, paper), qint64(6));
    QCOMPARE(totals(fx), (QStringList{"137.5", "9.625", "147.125"}));

    // the boxes keep the item and the quantity for the next line
    QCOMPARE(fx.text("new_rec_frm/inv_id"), paper);
    QCOMPARE(fx.text("new_rec_frm/val"), QString("-1"));
    for (const char* box : {"net_price", "vat_price", "tot_price"})
        QVERIFY(fx.widget<QLineEdit>(QStringLiteral("new_rec_frm/") + QLatin1String(box))
                    ->isReadOnly());
    TAVU_CHECK_BOXES(fx);
}

// With one item staged twice, removing a line removes that line only and gives back its own
// quantity; No leaves everything; the last removal empties the totals.
void TestReceipts::removingTakesOnlyTheChosenLine()
{
    Fixture fx(seed);
    openNew(fx);
    stage(fx, pen, "3");
    stage(fx, pen, "4");
    stage(fx, paper, "2");
    QCOMPARE(onHand(fx, pen), qint64(17));

    QVERIFY(selectLine(fx, penName, 4));
    fx.msg.answerNo();
    fx.click("new_rec_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(fx.count("invreceive2", "receiveid = 'tmp'"), 3);
    QCOMPARE(onHand(fx, pen), qint64(17));

    QVERIFY(selectLine(fx, penName, 4));
    fx.msg.answerYes();
    fx.click("new_rec_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    QCOMPARE(fx.count("invreceive2", "receiveid = 'tmp' and invid = ?", {pen}), 1);
    QCOMPARE(fx.count("invreceive2", "receiveid = 'tmp' and invid = ? and qty = 3", {pen}), 1);
    QCOMPARE(onHand(fx, pen), qint64(13));
    QCOMPARE(onHand(fx, paper), qint64(7));
    QCOMPARE(totals(fx), (QStringList{"237.5", "16.625", "254.125"}));

    for (int i = 0; i < 2; ++i) {
        fx.msg.answerYes();
        fx.click("new_rec_frm/del_btn");
        QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    }
    QCOMPARE(fx.count("invreceive2"), 0);
    QCOMPARE(onHand(fx, pen), qint64(10));
    QCOMPARE(onHand(fx, paper), qint64(5));
    QCOMPARE(totals(fx), (QStringList{"0.00", "0.00", "0.00"}));

    // with no line listed there is nothing to remove: the button cannot be clicked
    QVERIFY(!fx.widget<QPushButton>("new_rec_frm/del_btn")->isEnabled());
    TAVU_CHECK_BOXES(fx);
}

void TestReceipts::stagingRefused_data()
{
    QTest::addColumn<QString>("invid");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("info");  // information box, or
    QTest::addColumn<QString>("error"); // error box
    QTest::newRow("no item id") << ""
                                << "3" << fillAll << "";
    QTest::newRow("no quantity") << pen << "" << fillAll << "";
    QTest::newRow("unknown item") << "999999999999"
                                  << "3" << QString("ไม่พบวัสดุจากเลขที่ที่ระบุ") << "";
    QTest::newRow("quantity not a number") << pen << "3x"
                                           << "" << data::invalidNumberText("3x");
    QTest::newRow("quantity with a fraction") << pen << "1.5"
                                              << "" << data::invalidNumberText("1.5");
}

void TestReceipts::stagingRefused()
{
    QFETCH(QString, invid);
    QFETCH(QString, qty);
    QFETCH(QString, info);
    QFETCH(QString, error);
    Fixture fx(seed);
    openNew(fx);
    stage(fx, invid, qty);
    if (!info.isEmpty())
        QCOMPARE(fx.msg.takeInfo(), info);
    if (!error.isEmpty())
        QCOMPARE(fx.msg.takeError(), error);
    QCOMPARE(fx.count("invreceive2"), 0);
    QCOMPARE(onHand(fx, pen), qint64(10));
    QCOMPARE(fx.text("new_rec_frm/inv_id"), invid);
    QCOMPARE(fx.text("new_rec_frm/val"), qty);
    TAVU_CHECK_BOXES(fx);
}

void TestReceipts::saveRefusedInOrder_data()
{
    QTest::addColumn<QString>("recId");
    QTest::addColumn<QString>("invoice");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("comp");
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QString>("message");
    QTest::newRow("no receipt id") << ""
                                   << "I1"
                                   << "P1"
                                   << "0001" << true << fillAll;
    QTest::newRow("no invoice") << "R2"
                                << ""
                                << "P1"
                                << "0001" << true << fillAll;
    QTest::newRow("no order") << "R2"
                              << "I1"
                              << ""
                              << "0001" << true << fillAll;
    QTest::newRow("no company id") << "R2"
                                   << "I1"
                                   << "P1"
                                   << "" << true << fillAll;
    // the id is refused before the company and the lines are looked at
    QTest::newRow("id present") << "R1"
                                << "I1"
                                << "P1"
                                << "9999" << false << idPresent;
    QTest::newRow("id present other case") << "r1"
                                           << "I1"
                                           << "P1"
                                           << "0001" << true << idPresent;
    QTest::newRow("staging id") << "tmp"
                                << "I1"
                                << "P1"
                                << "0001" << true << idPresent;
    QTest::newRow("staging id capitals") << "TMP"
                                         << "I1"
                                         << "P1"
                                         << "9999" << false << idPresent;
    QTest::newRow("company missing") << "R2"
                                     << "I1"
                                     << "P1"
                                     << "9999" << false << noCompany;
    QTest::newRow("no lines") << "R2"
                              << "I1"
                              << "P1"
                              << "0001" << false << noLines;
}

// Each refusal writes nothing, keeps the inputs and the staged lines, and leaves the window
// open.
void TestReceipts::saveRefusedInOrder()
{
    QFETCH(QString, recId);
    QFETCH(QString, invoice);
    QFETCH(QString, order);
    QFETCH(QString, comp);
    QFETCH(bool, withLine);
    QFETCH(QString, message);
    Fixture fx(seed);
    fx.exec("insert into "
            "invreceive(receiveid,receivedate,compid,invoiceno,purchaseno,totalprice,netprice,vat) "
            "values('R1','2026-01-05','0001','I0','P0',107,100,7)");
    openNew(fx);
    if (withLine)
        stage(fx, pen, "3");
    fx.type("new_rec_frm/rec_id", recId);
    fx.type("new_rec_frm/invoice_id", invoice);
    fx.type("new_rec_frm/order_id", order);
    fx.type("new_rec_frm/comp_id", comp);
    fx.click("new_rec_frm/add_btn");
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(fx.count("invreceive"), 1);
    QCOMPARE(fx.count("invreceive2", "receiveid = 'tmp'"), withLine ? 1 : 0);
    QCOMPARE(fx.count("invreceive2", "receiveid <> 'tmp'"), 0);
    QVERIFY(fx.window("new_rec_frm")->isVisible());
    QCOMPARE(fx.text("new_rec_frm/rec_id"), recId);
    QCOMPARE(fx.text("new_rec_frm/comp_id"), comp);
    TAVU_CHECK_BOXES(fx);
}

// A saved receipt holds the header typed, the totals of its lines and the lines themselves;
// the list shows it with its lines and company, and the window is ready for the next one.
void TestReceipts::savedReceiptListedWithLinesAndCompany()
{
    Fixture fx(seed);
    fx.exec("insert into company(compid,compname) values('0002','ห้างหุ้นส่วน กระดาษไทย')");
    fx.exec("insert into "
            "invreceive(receiveid,receivedate,compid,invoiceno,purchaseno,totalprice,netprice,vat) "
            "values('R1','2026-01-05','0002','I0','P0',107,100,7)");
    fx.exec("insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) "
            "values('R1',?,'กระดาษ A4',1,100,100)",
            {paper});
    openNew(fx);
    stage(fx, pen, "3");
    stage(fx, paper, "2");
    fillHeader(fx, "R2");
    fx.click("new_rec_frm/add_btn");

    QVERIFY(!fx.window("new_rec_frm")->isVisible());
    QCOMPARE(fx.count("invreceive",
                      "receiveid = 'R2' and receivedate = '2026-12-11' and compid = '0001' "
                      "and invoiceno = 'INV-77' and purchaseno = 'PO-12'"),
             1);
    QCOMPARE(fx.scalar("select netprice from invreceive where receiveid = 'R2'").toDouble(), 237.5);
    QCOMPARE(fx.scalar("select vat from invreceive where receiveid = 'R2'").toDouble(), 16.625);
    QCOMPARE(fx.scalar("select totalprice from invreceive where receiveid = 'R2'").toDouble(),
             254.125);
    QCOMPARE(fx.count("invreceive2", "receiveid = 'R2'"), 2);
    QCOMPARE(fx.count("invreceive2", "receiveid = 'tmp'"), 0);
    QCOMPARE(fx.count("invreceive2", "receiveid = 'R1'"), 1);
    // saving the header leaves the quantities on hand as staging made them
    QCOMPARE(onHand(fx, pen), qint64(13));
    QCOMPARE(onHand(fx, paper), qint64(7));

    QCOMPARE(fx.rows("rec_list_frm/rec_list"), 2);
    QCOMPARE(fx.text("rec_list_frm/rec_id"), QString("R1"));
    QCOMPARE(fx.text("rec_list_frm/comp_name"), QString("ห้างหุ้นส่วน กระดาษไทย"));
    QCOMPARE(fx.rows("rec_list_frm/item_list"), 1);
    fx.click("rec_list_frm/rec_navi/next");
    QCOMPARE(fx.text("rec_list_frm/rec_id"), QString("R2"));
    QCOMPARE(fx.text("rec_list_frm/rec_date"), QString("11/12/2569"));
    QCOMPARE(fx.text("rec_list_frm/invoice_id"), QString("INV-77"));
    QCOMPARE(fx.text("rec_list_frm/order_id"), QString("PO-12"));
    QCOMPARE(fx.text("rec_list_frm/tot_price"), QString("237.5"));
    QCOMPARE(fx.text("rec_list_frm/vat"), QString("16.625"));
    QCOMPARE(fx.text("rec_list_frm/DBEdit1"), QString("254.125"));
    QCOMPARE(fx.text("rec_list_frm/comp_name"), QString("บริษัท สยามเครื่องเขียน จำกัด"));
    QStringList names = fx.column("rec_list_frm/item_list", "วัสดุ");
    names.sort();
    QCOMPARE(names, (QStringList{"กระดาษ A4", "ปากกาลูกลื่น"}));
    for (const char* box : {"rec_id", "order_id", "invoice_id", "rec_date", "comp_name",
                            "tot_price", "vat", "DBEdit1"})
        QVERIFY2(fx.widget<QLineEdit>(QStringLiteral("rec_list_frm/") + QLatin1String(box))
                     ->isReadOnly(),
                 box);

    // the next opening starts a fresh receipt
    openNew(fx);
    QVERIFY(fx.text("new_rec_frm/rec_id").isEmpty());
    QVERIFY(fx.text("new_rec_frm/comp_id").isEmpty());
    QCOMPARE(fx.rows(lines), 0);
    QCOMPARE(totals(fx), (QStringList{"0.00", "0.00", "0.00"}));
    TAVU_CHECK_BOXES(fx);
}

// Lines staged in an earlier opening (or left by an earlier run) are listed with their
// totals at the next opening and saved with the next receipt; the save stores the totals
// of the lines, whatever the boxes show.
void TestReceipts::leftoverLinesListedAndSaved()
{
    Fixture fx(seed);
    fx.exec("insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) "
            "values('TMP',?,'กระดาษ A4',2,100,200)",
            {paper});
    openNew(fx);
    QCOMPARE(fx.rows(lines), 1);
    QCOMPARE(totals(fx), (QStringList{"200", "14", "214"}));
    stage(fx, pen, "3");
    fillHeader(fx, "R9");
    fx.closeAll(); // closed by its frame's owner, not saved: the lines stay

    openNew(fx);
    QCOMPARE(fx.rows(lines), 2);
    QCOMPARE(totals(fx), (QStringList{"237.5", "16.625", "254.125"}));
    QVERIFY(fx.text("new_rec_frm/rec_id").isEmpty());
    fillHeader(fx, "R10");
    // the boxes are read-only; were they to show other sums, the save would not take them
    fx.widget<QLineEdit>("new_rec_frm/net_price")->setText("1");
    fx.widget<QLineEdit>("new_rec_frm/vat_price")->setText("2");
    fx.widget<QLineEdit>("new_rec_frm/tot_price")->setText("3");
    fx.click("new_rec_frm/add_btn");
    QCOMPARE(fx.count("invreceive2", "receiveid = 'R10'"), 2);
    QCOMPARE(fx.scalar("select netprice from invreceive where receiveid = 'R10'").toDouble(),
             237.5);
    QCOMPARE(fx.scalar("select vat from invreceive where receiveid = 'R10'").toDouble(), 16.625);
    QCOMPARE(fx.scalar("select totalprice from invreceive where receiveid = 'R10'").toDouble(),
             254.125);
    TAVU_CHECK_BOXES(fx);
}

void TestReceipts::cancel_data()
{
    QTest::addColumn<bool>("closeBox"); // the frame's close box instead of "ยกเลิก"
    QTest::newRow("cancel button") << false;
    QTest::newRow("close box") << true;
}

// Cancel asks first; it is refused while lines are staged, and closes the window once
// none are.
void TestReceipts::cancel()
{
    QFETCH(bool, closeBox);
    Fixture fx(seed);
    openNew(fx);
    QWidget* w = fx.window("new_rec_frm");
    auto cancelIt = [&] {
        if (closeBox)
            w->close(); // the frame's close box
        else
            fx.click("new_rec_frm/con_btn");
    };
    stage(fx, pen, "3");
    fx.type("new_rec_frm/rec_id", "R5");

    fx.msg.answerNo();
    cancelIt();
    QCOMPARE(fx.msg.takeConfirm(), cancelQuestion);
    QVERIFY(w->isVisible());

    fx.msg.answerYes();
    cancelIt();
    QCOMPARE(fx.msg.takeConfirm(), cancelQuestion);
    QCOMPARE(fx.msg.takeInfo(), removeFirst);
    QVERIFY(w->isVisible());
    QCOMPARE(fx.text("new_rec_frm/rec_id"), QString("R5"));
    QCOMPARE(fx.count("invreceive2", "receiveid = 'tmp'"), 1);
    QCOMPARE(onHand(fx, pen), qint64(13));

    fx.msg.answerYes();
    fx.click("new_rec_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    fx.msg.answerYes();
    cancelIt();
    QCOMPARE(fx.msg.takeConfirm(), cancelQuestion);
    QVERIFY(!w->isVisible());
    QCOMPARE(onHand(fx, pen), qint64(10));
    TAVU_CHECK_BOXES(fx);
}

void TestReceipts::failingStatementLeavesAllAsItWas_data()
{
    QTest::addColumn<QString>("step"); // stage, remove, save
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("event");
    QTest::newRow("stage: stock update fails") << "stage"
                                               << "inv"
                                               << "update";
    QTest::newRow("remove: stock update fails") << "remove"
                                                << "inv"
                                                << "update";
    QTest::newRow("save: re-keying fails") << "save"
                                           << "invreceive2"
                                           << "update";
}

// The second statement of a handler fails: the first is undone with it, the window shows
// the unchanged state and keeps its inputs.
void TestReceipts::failingStatementLeavesAllAsItWas()
{
    QFETCH(QString, step);
    QFETCH(QString, table);
    QFETCH(QString, event);
    Fixture fx(seed);
    openNew(fx);
    stage(fx, pen, "3");
    stage(fx, paper, "2");
    fillHeader(fx, "R3");
    QVERIFY(selectLine(fx, paperName, 2));
    const QStringList shown = totals(fx);

    fx.failOn(table, event);
    if (step == "stage") {
        stage(fx, pen, "4");
    } else if (step == "remove") {
        fx.msg.answerYes();
        fx.click("new_rec_frm/del_btn");
        QCOMPARE(fx.msg.takeConfirm(), removeQuestion);
    } else {
        fx.click("new_rec_frm/add_btn");
    }
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(onHand(fx, pen), qint64(13));
    QCOMPARE(onHand(fx, paper), qint64(7));
    QCOMPARE(fx.count("invreceive2", "receiveid = 'tmp'"), 2);
    QCOMPARE(fx.count("invreceive2"), 2);
    QCOMPARE(fx.count("invreceive"), 0);
    QVERIFY(fx.window("new_rec_frm")->isVisible());
    QCOMPARE(fx.rows(lines), 2);
    QCOMPARE(totals(fx), shown);
    QCOMPARE(fx.text("new_rec_frm/rec_id"), QString("R3"));
    TAVU_CHECK_BOXES(fx);
}

// A price of 1e308 is a number, but ten of it is not: the line is refused with the
// invalid-number box and nothing moves. Two lines of it each fit, their sum does not:
// the save is refused the same way and writes nothing.
void TestReceipts::amountsStayFinite()
{
    const QString huge = QStringLiteral("000101000003");
    Fixture fx([&huge](Fixture& fx) {
        seed(fx);
        fx.exec("insert into inv(invid,invname,unitprice,netqty,highpoint,lowpoint,invgroupid,"
                "invtypeid) values(?,'ทองคำ',1e308,0,100,0,'0001','01')",
                {huge});
    });
    openNew(fx);
    stage(fx, huge, "10");
    QCOMPARE(fx.msg.takeError(), data::invalidNumberText("1e+308"));
    QCOMPARE(fx.count("invreceive2"), 0);
    QCOMPARE(onHand(fx, huge), qint64(0));

    stage(fx, huge, "1");
    stage(fx, huge, "1");
    QCOMPARE(fx.count("invreceive2", "receiveid = 'tmp'"), 2);
    QCOMPARE(onHand(fx, huge), qint64(2));
    fillHeader(fx, "R9");
    fx.click("new_rec_frm/add_btn");
    QCOMPARE(fx.msg.takeError(), data::invalidNumberText("inf"));
    QCOMPARE(fx.count("invreceive"), 0);
    QCOMPARE(fx.count("invreceive2", "receiveid = 'tmp'"), 2);
    QVERIFY(fx.window("new_rec_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

QTEST_MAIN(TestReceipts)
#include "test_receipts.moc"
