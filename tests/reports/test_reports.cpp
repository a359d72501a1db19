// The office's registers on paper: the stock card with its running balance, the stock on
// hand with its marks and totals, the register of a durable item with its history, the
// document slips, the office's particulars at their heads, and what a PDF of each holds.

#include "data/database.h"
#include "data/listquery.h"
#include "fixture.h"
#include "paperfiles.h"
#include "reports/paper.h"
#include "ui/grid.h"

#include <QDateEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using testing::Fixture;
using testing::holds;
using testing::pdfPages;
using testing::pdfText;
using testing::savePdf;

namespace {

// Material ids shared by the seed and the card tests; the pen carries the whole history of
// documents, the ink only one line of receipt R-01.
const QString pen = QStringLiteral("000101000001");
const QString ink = QStringLiteral("000101000002");

// The office's particulars typed by setOffice and looked for in each PDF; the address ends in the
// province that stockCardPdf checks on its own.
const QString officeName = QStringLiteral("สำนักงานเทศบาลตำบลหนองบัว");
const QString officeAddress = QStringLiteral("99 หมู่ 4 ตำบลหนองบัว อำเภอเมือง จังหวัดอุดรธานี 41000");

// Two materials of one group and type, two companies, two departments, and the documents
// of the pen in mixed order: two before the budget year 2569 begins, four within it, a
// line of a receipt that was removed (its header is gone) and a line still staged. The
// quantity on hand, 49, is what the saved documents give (43) and the staged line (6).
void seedMaterials(Fixture& fx)
{
    // The group and type must exist so the item rows can name them as '0001' and '01'.
    fx.exec("insert into invgroup(invgroupid,invgroupname) values('0001','วัสดุสำนักงาน')");
    fx.exec(
        "insert into invtype(invtypeid,invtypename,invgroupid) values('01','เครื่องเขียน','0001')");
    // The pen's netqty of 49 is deliberately not what its documents sum to: the saved receipts and
    // issues give 43, and the card shows the 6 left over as a difference line.
    fx.exec("insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
            "invgroupid,invtypeid) values(?,'ปากกาลูกลื่น','ด้าม',12.5,49,500,10,'0001','01'),"
            "(?,'หมึกเติมปากกา','ขวด',1234.5,3,20,5,'0001','01')",
            {pen, ink});
    // Company and department ids here ('0001', '0002', '0003') do not overlap those of
    // seedDurable, so both seeds can run in one fixture, as slipsOfTheDocumentLists does.
    fx.exec("insert into company(compid,compname) values('0001','บริษัท สยามเครื่องเขียน จำกัด'),"
            "('0002','ร้านศึกษาภัณฑ์')");
    fx.exec("insert into department(deptid,deptname,deptgroupid) values('0002','งานธุรการ','01'),"
            "('0003','งานการเงินและบัญชี','01')");
    // Headers are inserted out of date order, so the card must sort them itself; R-00 falls before
    // 1/10/2568 (2025-10-01), the start of the periods the tests ask for.
    fx.exec("insert into invreceive(receiveid,receivedate,compid,purchaseno,invoiceno,"
            "totalprice,vat,netprice) values"
            "('R-03','2026-03-05','0002','PO-3','IV-3',425,175,250),"
            "('R-01','2025-10-15','0001','PO-1','IV-1',4809.3,1980.3,2829),"
            "('R-00','2025-09-20','0001','PO-0','IV-0',187,77,110)");
    // R-GONE has no header and 'tmp' is a staged line; neither may reach the card. Counted pen
    // lines: R-00 10, R-01 30, R-03 20.
    fx.exec("insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) values"
            "('R-03',?,'ปากกาลูกลื่น',20,12.5,250),"
            "('R-01',?,'ปากกาลูกลื่น',30,12,360),"
            "('R-01',?,'หมึกเติมปากกา',2,1234.5,2469),"
            "('R-00',?,'ปากกาลูกลื่น',10,11,110),"
            "('R-GONE',?,'ปากกาลูกลื่น',100,12.5,1250),"
            "('tmp',?,'ปากกาลูกลื่น',6,12.5,75)",
            {pen, pen, ink, pen, pen, pen});
    // P-00 is also before the period: with R-00 it makes the brought-forward balance 10 - 4 = 6.
    fx.exec("insert into invpayment(invpayid,invpaydate,deptid,emprecid,emppayid) values"
            "('P-02','2026-03-05','0003','',''),('P-01','2025-11-10','0002','',''),"
            "('P-00','2025-09-25','0002','','')");
    // Issues of the pen: 4, 5 and 8, so the saved documents give 10 + 30 + 20 - 4 - 5 - 8 = 43.
    fx.exec("insert into invpayment2(invpayid,invid,invname,payqty) values"
            "('P-02',?,'ปากกาลูกลื่น',8),('P-01',?,'ปากกาลูกลื่น',5),('P-00',?,'ปากกาลูกลื่น',4)",
            {pen, pen, pen});
}

// Path of the card's grid, as the fixture's column and rows helpers address widgets by window and
// object name.
const QString card = QStringLiteral("inv_card_frm/card_list");

// Opens the stock card of one material from the material list and shows it for a period given as
// day/month/Buddhist year, the form the date boxes take.
void openCard(Fixture& fx, const QString& invid, const QString& from, const QString& to)
{
    fx.click("main_frm/inv_info");
    QVERIFY(fx.choose("inv_info_frm/inv_list", "เลขที่วัสดุ", invid));
    fx.click("inv_info_frm/card_btn");
    QVERIFY(fx.window("inv_card_frm")->isVisible());
    fx.type("inv_card_frm/from_date", from);
    fx.type("inv_card_frm/to_date", to);
    fx.click("inv_card_frm/show_btn");
}

// Reads one column of the card grid by its title, one string per row.
QStringList cardColumn(Fixture& fx, const QString& title) { return fx.column(card, title); }

// Saves the office's particulars through their window, as the user does.
void setOffice(Fixture& fx, const QString& from)
{
    // The office button belongs to the window named by from, so each report can reach the same
    // particulars window.
    fx.click(from + "/office_btn");
    fx.type("office_frm/office_name", officeName);
    fx.type("office_frm/office_address", officeAddress);
    fx.click("office_frm/sav_btn");
}

// A register of one printer: a model, the item, a receipt that names it (and a staged
// receipt line of it, which no document holds yet), a loan it came back from, a second
// loan, a repair notice and a dispatch with two jobs and their price.
void seedDurable(Fixture& fx)
{
    // Durable group and type must exist for the model row and the item rows that name them.
    fx.exec("insert into durablegroup(durgroupid,durgroupname) values('0001','ครุภัณฑ์คอมพิวเตอร์')");
    fx.exec("insert into durabletype(durtypeid,durtypename,durgroupid) "
            "values('0001','เครื่องพิมพ์','0001')");
    // The model's unitprice of 9000 differs from the 8750.25 of the receipt lines, so the register
    // shows which price it takes.
    fx.exec("insert into durable(serialno,durname,unitprice,unitname,durgroupid,durtypeid) values"
            "('PR-9','เครื่องพิมพ์เลเซอร์',9000,'เครื่อง','0001','0001')");
    // Two items of the one model; the register tests use the first, the receipt slip lists the
    // second as well.
    fx.exec("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) values"
            "('PR-90000000001','PR-9',4,'0001','0001'),('PR-90000000002','PR-9',1,'0001','0001')");
    fx.exec("insert into company(compid,compname) values('0011','บริษัท ไอทีซัพพลาย จำกัด'),"
            "('0012','ร้านซ่อมดีเซอร์วิส')");
    fx.exec("insert into department(deptid,deptname,deptgroupid) values('0012','งานธุรการ','01')");
    fx.exec("insert into employee(empid,empname,deptgroupid,deptid,u_type_id) values"
            "('020001','สมศรี ใจงาม','01','0002',0)");
    // Receipt RD-1 is dated 2025-11-02, shown as 2/11/2568; its total 17500.5 is the two lines of
    // 8750.25.
    fx.exec("insert into durablereceive(durreceiveid,durreceivedate,compid,promiseno,invoiceno,"
            "gettype,byear,totalprice) values('RD-1','2025-11-02','0011','สญ 7/2569','IV-9',"
            "'ตกลงราคา','2569',17500.5)");
    // The 'tmp' line is staged with another price and guarantee date; if it reached the register,
    // price and gexpire would read 9000 and 2028.
    fx.exec("insert into durablereceive2(durreceiveid,durid,durname,price,gexpire) values"
            "('RD-1','PR-90000000001','เครื่องพิมพ์เลเซอร์',8750.25,'2027-11-02'),"
            "('RD-1','PR-90000000002','เครื่องพิมพ์เลเซอร์',8750.25,'2027-11-02'),"
            "('tmp','PR-90000000001','เครื่องพิมพ์เลเซอร์',9000,'2028-01-01')");
    // BR-2 is inserted before BR-1 but dated after it, so the history must sort by date.
    fx.exec("insert into durableborrow(durbowid,durbowdate,departid,empborrowid,emppermitid) values"
            "('BR-2','2026-02-01','0012','020001','010001'),"
            "('BR-1','2025-12-01','0012','020001','010001')");
    // The 'tmp' loan line is staged and must not show in the history.
    fx.exec("insert into durableborrow2(durbowid,durid,bor_status_id) values"
            "('BR-1','PR-90000000001',2),('BR-2','PR-90000000001',2),"
            "('tmp','PR-90000000001',1)");
    fx.exec("insert into durableinformrepair(durinrepairid,durinrepairdate,emprepair) values"
            "('IR-1','2026-02-20','020001')");
    fx.exec("insert into durableinformrepair2(durinrepairid,durid,repairdescription) values"
            "('IR-1','PR-90000000001','กระดาษติด')");
    // The repair's price of 1850 in durablerepair2 equals the two jobs of durablerepair3 (1500 +
    // 350), which the history joins into one description.
    fx.exec("insert into durablerepair(durrepairid,durrepairdate,departid,compid) values"
            "('RP-1','2026-02-25','0012','0012')");
    fx.exec("insert into durablerepair2(durrepairid,durid,price) values"
            "('RP-1','PR-90000000001',1850)");
    fx.exec("insert into durablerepair3(durrepairid,durid,repairdescription,price) values"
            "('RP-1','PR-90000000001','เปลี่ยนลูกยาง',1500),"
            "('RP-1','PR-90000000001','ล้างหัวพิมพ์',350)");
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the table of rows that QtTest runs
// the slot of the same name once for.
class TestReports : public QObject {
    Q_OBJECT
private slots:
    void stockCardRunsItsBalance();
    void stockCardOfAnEarlierPeriod_data();
    void stockCardOfAnEarlierPeriod();
    void stockCardPeriodChecked();
    void stockCardPdf();
    void stockOnHandMarksAndTotals();
    void stockOnHandOfOneGroupAcrossPages();
    void stockOnHandComputedOnlyWhenOpened();
    void durableRegisterHistory();
    void slipsOfTheDocumentLists_data();
    void slipsOfTheDocumentLists();
    void nothingChosenNothingPrinted();
    void previewShowsThePages();
    void officeSettings();
    void officeTableAddedToAnOlderFile();
    void moneyAndDates();
};

// Receipts and issues in date order, receipts first on one day; the balance brought
// forward; the removed and the staged lines never count; the staged quantity shows as the
// difference to the quantity on hand, with which the card closes.
void TestReports::stockCardRunsItsBalance()
{
    // Each test builds its own fixture, so the seed runs afresh and no state passes between tests.
    Fixture fx(seedMaterials);
    // A line staged and removed again through the receipt window leaves no trace.
    fx.click("main_frm/rec_inv_btn");
    fx.click("rec_list_frm/new_order");
    fx.type("new_rec_frm/inv_id", pen);
    fx.type("new_rec_frm/val", "7");
    fx.click("new_rec_frm/add_item");
    QVERIFY(fx.choose("new_rec_frm/item_list", "จำนวน", "7"));
    // The yes answer is queued before the click because the confirmation is asked during it.
    fx.msg.answerYes();
    fx.click("new_rec_frm/del_btn");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ รายการวัสดุนี้ ออกจากใบรายการ"));
    fx.closeAll();

    // The period is the budget year 2569 up to March: R-00 and P-00 fall before it and form the
    // balance brought forward.
    openCard(fx, pen, "1/10/2568", "31/3/2569");
    QCOMPARE(fx.text("inv_card_frm/inv_name"), QString("ปากกาลูกลื่น"));
    QCOMPARE(fx.text("inv_card_frm/net_qty"), QString("49"));
    // The first row carries the start date of the period; R-03 and P-02 share 5/3/2569 and the
    // receipt comes first; the difference row has no date.
    QCOMPARE(cardColumn(fx, "วัน เดือน ปี"),
             (QStringList{"1/10/2568", "15/10/2568", "10/11/2568", "5/3/2569", "5/3/2569", ""}));
    QCOMPARE(cardColumn(fx, "รับจาก/จ่ายให้"),
             (QStringList{"ยอดยกมา", "บริษัท สยามเครื่องเขียน จำกัด", "งานธุรการ", "ร้านศึกษาภัณฑ์",
                          "งานการเงินและบัญชี", "ผลต่างกับยอดคงเหลือในทะเบียน (เปลี่ยนแปลงโดยไม่มีเอกสาร)"}));
    QCOMPARE(cardColumn(fx, "เลขที่เอกสาร"), (QStringList{"", "R-01", "P-01", "R-03", "P-02", ""}));
    // Unit prices come from the receipt lines (12 and 12.5), not from the item's price of 12.5.
    QCOMPARE(cardColumn(fx, "ราคาต่อหน่วย"), (QStringList{"", "12", "", "12.5", "", ""}));
    QCOMPARE(cardColumn(fx, "รับ"), (QStringList{"", "30", "", "20", "", "6"}));
    QCOMPARE(cardColumn(fx, "จ่าย"), (QStringList{"", "", "5", "", "8", ""}));
    // Traced: 10 - 4 = 6 brought forward, +30 = 36, -5 = 31, +20 = 51, -8 = 43, and the difference
    // 49 - 43 = 6 closes on the quantity on hand.
    QCOMPARE(cardColumn(fx, "คงเหลือ"), (QStringList{"6", "36", "31", "51", "43", "49"}));
    TAVU_CHECK_BOXES(fx);
}

// A period that ends before the last document closes on its own balance, with no
// difference line; one after every document carries the whole balance forward.
void TestReports::stockCardOfAnEarlierPeriod_data()
{
    // Each row gives a period and the expected columns of document numbers and balances; an empty
    // document number marks the brought-forward or the difference row.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<QStringList>("balances");
    // Only R-01 and P-01 fall in the period, so the card closes on 31 with no difference row.
    QTest::newRow("up to January")
        << "1/10/2568"
        << "31/1/2569" << QStringList{"", "R-01", "P-01"} << QStringList{"6", "36", "31"};
    // Every document is before the period: all of them give 43 brought forward, and the difference
    // row brings it to 49.
    QTest::newRow("after every document")
        << "1/4/2569"
        << "30/9/2569" << QStringList{"", ""} << QStringList{"43", "49"};
    // The balance before 5/3/2569 is 6 + 30 - 5 = 31; that day's two documents give 51 and 43,
    // then the difference row gives 49.
    QTest::newRow("one day, the last")
        << "5/3/2569"
        << "5/3/2569" << QStringList{"", "R-03", "P-02", ""} << QStringList{"31", "51", "43", "49"};
}

void TestReports::stockCardOfAnEarlierPeriod()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, documents);
    QFETCH(QStringList, balances);
    Fixture fx(seedMaterials);
    openCard(fx, pen, from, to);
    QCOMPARE(cardColumn(fx, "เลขที่เอกสาร"), documents);
    QCOMPARE(cardColumn(fx, "คงเหลือ"), balances);
    TAVU_CHECK_BOXES(fx);
}

void TestReports::stockCardPeriodChecked()
{
    Fixture fx(seedMaterials);
    openCard(fx, pen, "1/10/2568", "31/3/2569");
    // The row count of a good period, to show that the rejected period leaves the grid as it was.
    const int rows = fx.rows(card);
    // A start of 1/4/2569 lies after the end of 31/3/2569, so show must refuse.
    fx.type("inv_card_frm/from_date", "1/4/2569");
    fx.click("inv_card_frm/show_btn");
    QCOMPARE(fx.msg.takeInfo(), QString("วันที่เริ่มต้นต้องไม่หลังวันที่สิ้นสุด กรุณาตรวจสอบ"));
    QCOMPARE(fx.rows(card), rows);
    TAVU_CHECK_BOXES(fx);
}

// The PDF of the card holds the office, the title, the period in the Buddhist Era, the
// rows with their figures, and the page number; Thai comes out as Thai.
void TestReports::stockCardPdf()
{
    Fixture fx(seedMaterials);
    openCard(fx, pen, "1/10/2568", "31/3/2569");
    // The particulars are saved before the PDF is written, so they appear at its head.
    setOffice(fx, "inv_card_frm");
    QTemporaryDir dir;
    const QString path = dir.filePath("card.pdf");
    savePdf(fx, "inv_card_frm", path);
    const QString text = pdfText(path);
    // Amounts print with two decimals (12.50); the period prints in long form with Thai month
    // names and the Buddhist year.
    for (const QString& expected :
         {officeName, QString("จังหวัดอุดรธานี"), QString("บัญชีวัสดุ"),
          QString("ตั้งแต่วันที่ 1 ตุลาคม 2568 ถึงวันที่ 31 มีนาคม 2569"), QString("ปากกาลูกลื่น"),
          QString("ยอดยกมา"), QString("บริษัท สยามเครื่องเขียน จำกัด"), QString("งานการเงินและบัญชี"),
          QString("15/10/2568"), QString("12.50"), QString("12.50 บาท"),
          QString("เปลี่ยนแปลงโดยไม่มีเอกสาร"), QString("หน้า 1/1"), QString("พิมพ์เมื่อ")})
        QVERIFY2(holds(text, expected), qPrintable(expected + " not in:\n" + text));
    // The printed-on line carries today's year in the Buddhist Era, the Gregorian year plus 543.
    QVERIFY(holds(text, QString::number(QDate::currentDate().year() + 543)));
    TAVU_CHECK_BOXES(fx);
}

// Every item with its value; an item at or under its low limit is marked, one above it
// is not; totals for the type, the group and all, and the boxes under the list.
void TestReports::stockOnHandMarksAndTotals()
{
    Fixture fx([](Fixture& f) {
        f.exec("insert into invgroup(invgroupid,invgroupname) values('0001','วัสดุสำนักงาน'),"
               "('0002','วัสดุงานบ้านงานครัว')");
        f.exec("insert into invtype(invtypeid,invtypename,invgroupid) values"
               "('01','เครื่องเขียน','0001'),('02','กระดาษ','0001'),('03','น้ำยาทำความสะอาด','0002')");
        // Values are unitprice x netqty: A1 125, A2 54, A3 55, B1 12345, C1 35.75 x -2 = -71.5. B1
        // at 10 is above its low limit of 2; C1 at -2 is at or under 0.
        f.exec("insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
               "invgroupid,invtypeid) values"
               "('A1','ปากกา','ด้าม',12.5,10,100,10,'0001','01')," // at the limit
               "('A2','ดินสอ','แท่ง',6,9,100,10,'0001','01'),"      // under it
               "('A3','ยางลบ','ก้อน',5,11,100,10,'0001','01'),"    // above it
               "('B1','กระดาษ A4','รีม',1234.5,10,50,2,'0001','02'),"
               "('C1','น้ำยาล้างจาน','ขวด',35.75,-2,50,0,'0002','03')");
    });
    fx.click("main_frm/inv_info");
    // Picking a group in the material list makes the stock window open on that group, which the
    // next check shows.
    fx.pick("inv_info_frm/invgr_cbx", "วัสดุสำนักงาน"); // the report opens on the group shown
    fx.click("inv_info_frm/stock_btn");
    QCOMPARE(fx.text("inv_stock_frm/gr_cbx"), QString("วัสดุสำนักงาน"));
    fx.pick("inv_stock_frm/gr_cbx", "ทุกกลุ่ม");
    fx.click("inv_stock_frm/show_btn");
    const QString list = "inv_stock_frm/stock_list";
    // Group วัสดุงานบ้านงานครัว comes before วัสดุสำนักงาน, and items come by name, not by id:
    // ดินสอ (A2) before ปากกา (A1). Each type and group ends in a total row with its count of
    // items.
    QCOMPARE(fx.column(list, "วัสดุ"),
             (QStringList{"น้ำยาล้างจาน", "รวมประเภท น้ำยาทำความสะอาด (1 รายการ)",
                          "รวมกลุ่ม วัสดุงานบ้านงานครัว (1 รายการ)", "กระดาษ A4",
                          "รวมประเภท กระดาษ (1 รายการ)", "ดินสอ", "ปากกา", "ยางลบ",
                          "รวมประเภท เครื่องเขียน (3 รายการ)", "รวมกลุ่ม วัสดุสำนักงาน (4 รายการ)",
                          "รวมทั้งสิ้น (5 รายการ)"}));
    // Totals traced: type เครื่องเขียน 54 + 125 + 55 = 234; group วัสดุสำนักงาน 12345 + 234 =
    // 12579; all 12579 - 71.5 = 12507.5.
    QCOMPARE(fx.column(list, "มูลค่า"), (QStringList{"-71.5", "-71.5", "-71.5", "12345", "12345",
                                                   "54", "125", "55", "234", "12579", "12507.5"}));
    // Total rows carry the number of marked items under them: 1 for the household group (C1), 2
    // for เครื่องเขียน (A1, A2), 3 in all.
    QCOMPARE(fx.column(list, "หมายเหตุ"),
             (QStringList{"ถึงเกณฑ์ต่ำสุด", "ถึงเกณฑ์ต่ำสุด 1", "ถึงเกณฑ์ต่ำสุด 1", "", "", "ถึงเกณฑ์ต่ำสุด",
                          "ถึงเกณฑ์ต่ำสุด", "", "ถึงเกณฑ์ต่ำสุด 2", "ถึงเกณฑ์ต่ำสุด 2", "ถึงเกณฑ์ต่ำสุด 3"}));
    QCOMPARE(fx.text("inv_stock_frm/item_count"), QString("5"));
    QCOMPARE(fx.text("inv_stock_frm/low_count"), QString("3"));
    // The box under the list shows money with thousands separators and two decimals, unlike the
    // grid's plain 12507.5.
    QCOMPARE(fx.text("inv_stock_frm/tot_value"), QString("12,507.50"));

    setOffice(fx, "inv_stock_frm");
    QTemporaryDir dir;
    const QString path = dir.filePath("stock.pdf");
    savePdf(fx, "inv_stock_frm", path);
    const QString text = pdfText(path);
    for (const QString& expected :
         {officeName, QString("รายงานวัสดุคงเหลือ"), QString("ทุกกลุ่ม"), QString("น้ำยาล้างจาน"),
          QString("1,234.50"), QString("12,345.00"), QString("-71.50"), QString("12,507.50"),
          QString("รวมกลุ่ม วัสดุงานบ้านงานครัว"), QString("ถึงเกณฑ์ต่ำสุด"), QString("หัวหน้าเจ้าหน้าที่พัสดุ")})
        QVERIFY2(holds(text, expected), qPrintable(expected + " not in:\n" + text));
    TAVU_CHECK_BOXES(fx);
}

// A long report breaks across pages, each with the column titles and its number; the
// rows of another group stay out.
void TestReports::stockOnHandOfOneGroupAcrossPages()
{
    Fixture fx([](Fixture& f) {
        f.exec("insert into invgroup(invgroupid,invgroupname) values('0001','วัสดุสำนักงาน'),"
               "('0002','วัสดุไฟฟ้า')");
        f.exec("insert into invtype(invtypeid,invtypename,invgroupid) values"
               "('01','เครื่องเขียน','0001'),('02','หลอดไฟ','0002')");
        // Ninety items of one type, with ids A001 to A090 padded to three digits and quantities 1
        // to 90, enough rows to run over several pages.
        for (int i = 1; i <= 90; ++i)
            f.exec("insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
                   "invgroupid,invtypeid) values(?,?,'ชิ้น',10,?,100,5,'0001','01')",
                   {QString("A%1").arg(i, 3, 10, QChar('0')), QString("สมุดบันทึกเล่มที่ %1").arg(i), i});
        f.exec("insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
               "invgroupid,invtypeid) values('L1','หลอดไฟแอลอีดี','หลอด',89,4,50,5,'0002','02')");
    });
    fx.click("main_frm/inv_info");
    fx.click("inv_info_frm/stock_btn");
    fx.pick("inv_stock_frm/gr_cbx", "วัสดุสำนักงาน");
    fx.click("inv_stock_frm/show_btn");
    // 90 item rows plus one total each for the type, the group and all: 93.
    QCOMPARE(fx.rows("inv_stock_frm/stock_list"), 93); // 90 items, type, group, all
    QVERIFY(!fx.column("inv_stock_frm/stock_list", "วัสดุ").contains("หลอดไฟแอลอีดี"));
    // 10 x (1 + ... + 90) = 10 x 4095 = 40950.
    QCOMPARE(fx.text("inv_stock_frm/tot_value"), QString("40,950.00")); // 10 x (1 + ... + 90)

    QTemporaryDir dir;
    const QString path = dir.filePath("long.pdf");
    savePdf(fx, "inv_stock_frm", path);
    const int pages = pdfPages(path);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(path, page);
        // Only pages that hold item rows must repeat the column titles; every page must carry its
        // number out of the total.
        if (holds(text, "สมุดบันทึก")) // a page of the table
            QVERIFY2(holds(text, "เลขที่วัสดุ") && holds(text, "ราคาต่อหน่วย"), qPrintable(text));
        QVERIFY2(holds(text, QString("หน้า %1/%2").arg(page).arg(pages)), qPrintable(text));
    }
    // The first page holds the first item with id, name and unit in one line.
    QVERIFY(holds(pdfText(path, 1), "A001 สมุดบันทึกเล่มที่ 1 ชิ้น"));
    QVERIFY(holds(pdfText(path), "รวมทั้งสิ้น (90 รายการ)"));
    TAVU_CHECK_BOXES(fx);
}

// The item's particulars, the receipt it came with, and its loans, notice and repair in
// date order; staged lines are not its history yet.
// The report reads the whole register, so the start-up never runs it: it is computed when
// the user opens it.
void TestReports::stockOnHandComputedOnlyWhenOpened()
{
    Fixture fx([](Fixture& f) {
        f.exec("insert into invgroup(invgroupid,invgroupname) values('0001','วัสดุสำนักงาน')");
        f.exec("insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
               "invgroupid,invtypeid) values('A1','ปากกา','ด้าม',12.5,10,100,10,'0001','01')");
    });
    // The window and its query already exist before any click, so the test can look at the query
    // before the report is asked for.
    auto* stock = fx.window("inv_stock_frm")->findChild<data::ListQuery*>("stock_query");
    QVERIFY(stock);
    QVERIFY(!stock->isOpen());
    fx.click("main_frm/inv_info");
    fx.click("inv_info_frm/stock_btn");
    // Opening the report from the stock button is what opens its query.
    QVERIFY(stock->isOpen());
    QVERIFY(fx.column("inv_stock_frm/stock_list", "วัสดุ").contains("ปากกา"));
    TAVU_CHECK_BOXES(fx);
}

void TestReports::durableRegisterHistory()
{
    // The loans, notice and repair have dates in the budget year 2569; the history is expected in
    // date order from the receipt on.
    Fixture fx(seedDurable);
    fx.click("main_frm/dur_info");
    QVERIFY(fx.choose("dur_info_frm/dur1_list", "Serial Number", "PR-9"));
    QVERIFY(fx.choose("dur_info_frm/dur2_list", "เลขที่ครุภัณฑ์", "PR-90000000001"));
    fx.click("dur_info_frm/card_btn");
    QVERIFY(fx.window("dur_card_frm")->isVisible());
    // Price, receipt and guarantee date come from the saved receipt line RD-1, not from the model
    // or the staged line; 2027-11-02 shows as 2/11/2570.
    const QList<std::pair<QString, QString>> boxes{{"dur_id", "PR-90000000001"},
                                                   {"sn_num", "PR-9"},
                                                   {"dur_name", "เครื่องพิมพ์เลเซอร์"},
                                                   {"st_name", "ส่งซ่อม"},
                                                   {"gr_name", "ครุภัณฑ์คอมพิวเตอร์"},
                                                   {"type_name", "เครื่องพิมพ์"},
                                                   {"price", "8,750.25"},
                                                   {"u_name", "เครื่อง"},
                                                   {"rec_id", "RD-1"},
                                                   {"rec_date", "2/11/2568"},
                                                   {"comp_name", "บริษัท ไอทีซัพพลาย จำกัด"},
                                                   {"get_by", "ตกลงราคา"},
                                                   {"byear", "2569"},
                                                   {"gexpire", "2/11/2570"}};
    for (const auto& [box, text] : boxes)
        QCOMPARE(fx.text("dur_card_frm/" + box), text);
    const QString history = "dur_card_frm/history_list";
    QCOMPARE(fx.column(history, "วัน เดือน ปี"),
             (QStringList{"2/11/2568", "1/12/2568", "1/2/2569", "20/2/2569", "25/2/2569"}));
    // BR-1 before BR-2 by date though inserted after; the staged 'tmp' loan is absent, giving five
    // rows.
    QCOMPARE(fx.column(history, "เลขที่เอกสาร"),
             (QStringList{"RD-1", "BR-1", "BR-2", "IR-1", "RP-1"}));
    QCOMPARE(fx.column(history, "รายการ"),
             (QStringList{"รับเข้า", "ยืม (คืนแล้ว)", "ยืม (คืนแล้ว)", "แจ้งซ่อม", "ส่งซ่อม"}));
    // The notice names its employee in this column, where the loans name the department and the
    // receipt and repair the company.
    QCOMPARE(fx.column(history, "หน่วยงาน/บริษัท"),
             (QStringList{"บริษัท ไอทีซัพพลาย จำกัด", "งานธุรการ", "งานธุรการ", "สมศรี ใจงาม",
                          "ร้านซ่อมดีเซอร์วิส"}));
    // The two jobs of RP-1 join with a comma in one row.
    QCOMPARE(fx.column(history, "รายละเอียด"),
             (QStringList{"ตกลงราคา", "ผู้ยืม สมศรี ใจงาม", "ผู้ยืม สมศรี ใจงาม", "กระดาษติด",
                          "เปลี่ยนลูกยาง, ล้างหัวพิมพ์"}));
    // Only the receipt and the repair carry an amount; the repair shows the 1850 of
    // durablerepair2.
    QCOMPARE(fx.column(history, "จำนวนเงิน"), (QStringList{"8750.25", "", "", "", "1850"}));

    setOffice(fx, "dur_card_frm");
    QTemporaryDir dir;
    const QString path = dir.filePath("durable.pdf");
    savePdf(fx, "dur_card_frm", path);
    const QString text = pdfText(path);
    for (const QString& expected :
         {officeName, QString("ทะเบียนครุภัณฑ์"), QString("PR-90000000001"), QString("8,750.25"),
          QString("1,850.00"), QString("บริษัท ไอทีซัพพลาย จำกัด"), QString("สญ 7/2569"),
          QString("เปลี่ยนลูกยาง, ล้างหัวพิมพ์"), QString("ส่งซ่อม"), QString("25/2/2569")})
        QVERIFY2(holds(text, expected), qPrintable(expected + " not in:\n" + text));
    TAVU_CHECK_BOXES(fx);
}

// Each document list prints its current document as a slip, shown in the slip window,
// and saved as PDF with the office's head, the lines, the totals and the signers.
void TestReports::slipsOfTheDocumentLists_data()
{
    // Each row names the main-menu button, the list window and its grid, the column to find the
    // document by, the document, and the texts its PDF must hold.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("expected");
    // R-01's lines: 30 x 12 = 360 and 2 x 1234.5 = 2469, net 2829; the VAT 1980.3 and total 4809.3
    // come from the header.
    QTest::newRow("material receipt")
        << "rec_inv"
        << "rec_list_frm"
        << "rec_list"
        << "เลขที่ใบรับวัสดุ"
        << "R-01" << QStringList{"ใบรับวัสดุ",  "R-01",        "15/10/2568", "บริษัท สยามเครื่องเขียน จำกัด",
                                 "PO-1",     "หมึกเติมปากกา", "1,234.50",   "2,469.00",
                                 "2,829.00", "1,980.30",    "4,809.30",   "ผู้ตรวจรับ"};
    // The issue slip counts its lines: P-01 has one.
    QTest::newRow("material issue")
        << "pay_inv"
        << "pay_list_frm"
        << "pay_list"
        << "เลขที่ใบเบิกวัสดุ"
        << "P-01" << QStringList{"ใบเบิกวัสดุ",  "P-01", "10/11/2568", "งานธุรการ",
                                 "ปากกาลูกลื่น", "ด้าม",  "1 รายการ",   "ผู้จ่ายวัสดุ"};
    // RD-1 lists both items at 8,750.25, totalling 17,500.50, with guarantee date 2/11/2570.
    QTest::newRow("durable receipt")
        << "rec_dur_menu"
        << "rec_dur_frm"
        << "rec_list"
        << "เลขที่ใบรับครุภัณฑ์"
        << "RD-1"
        << QStringList{"ใบรับครุภัณฑ์",      "RD-1",     "2/11/2568", "บริษัท ไอทีซัพพลาย จำกัด", "ตกลงราคา",
                       "PR-90000000002", "8,750.25", "17,500.50", "2/11/2570",           "ผู้ส่งของ"};
    QTest::newRow("loan") << "bor_menu"
                          << "bor_list_frm"
                          << "bor_list"
                          << "เลขที่ใบยืมครุภัณฑ์"
                          << "BR-1"
                          << QStringList{"ใบยืมครุภัณฑ์",  "BR-1",           "1/12/2568", "งานธุรการ",
                                         "สมศรี ใจงาม", "เครื่องพิมพ์เลเซอร์", "คืนแล้ว",     "ผู้ยืม"};
}

void TestReports::slipsOfTheDocumentLists()
{
    QFETCH(QString, menu);
    QFETCH(QString, list);
    QFETCH(QString, grid);
    QFETCH(QString, title);
    QFETCH(QString, document);
    QFETCH(QStringList, expected);
    // Both seeds run so that every row finds its document; their ids do not clash.
    Fixture fx([](Fixture& f) {
        seedMaterials(f);
        seedDurable(f);
    });
    fx.click("main_frm/" + menu);
    QVERIFY(fx.choose(list + "/" + grid, title, document));
    fx.click(list + "/print_btn");
    QVERIFY(fx.window("slip_frm")->isVisible());
    auto* view = fx.widget<QPrintPreviewWidget>("slip_frm/slip_view");
    // updatePreview lays the slip out before its pages are counted; each slip must fit one page.
    view->updatePreview();
    QCOMPARE(view->pageCount(), 1);

    setOffice(fx, "slip_frm");
    QTemporaryDir dir;
    const QString path = dir.filePath("slip.pdf");
    savePdf(fx, "slip_frm", path);
    QCOMPARE(pdfPages(path), 1);
    const QString text = pdfText(path);
    QVERIFY2(holds(text, officeName), qPrintable(text));
    for (const QString& e : expected)
        QVERIFY2(holds(text, e), qPrintable(e + " not in:\n" + text));
    QVERIFY(holds(text, "ลงชื่อ"));
    fx.click("slip_frm/close_btn");
    QVERIFY(!fx.window("slip_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

void TestReports::nothingChosenNothingPrinted()
{
    // The empty fixture has no rows, so no list has a current row when print or the card buttons
    // are clicked.
    Fixture fx;
    fx.click("main_frm/rec_inv");
    fx.click("rec_list_frm/print_btn");
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณาเลือกรายการที่ต้องการพิมพ์"));
    fx.click("main_frm/inv_info");
    fx.click("inv_info_frm/card_btn");
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณาเลือกวัสดุที่ต้องการ"));
    fx.click("main_frm/dur_info");
    fx.click("dur_info_frm/card_btn");
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณาเลือกครุภัณฑ์ที่ต้องการ"));
    QVERIFY(!fx.window("slip_frm")->isVisible());
    QVERIFY(!fx.window("inv_card_frm")->isVisible());
    QVERIFY(!fx.window("dur_card_frm")->isVisible());
    // a cancelled save dialog writes nothing and says nothing
    fx.closeAll();
    fx.click("main_frm/inv_info");
    fx.click("inv_info_frm/stock_btn");
    // The save dialog is replaced by one that returns an empty path, as a cancel does; after the
    // click it is set back to an empty function so the replacement does not outlive this test.
    ui::setSaveFileAsker(
        [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    fx.click("inv_stock_frm/pdf_btn");
    ui::setSaveFileAsker({});
    TAVU_CHECK_BOXES(fx);
}

void TestReports::previewShowsThePages()
{
    Fixture fx(seedMaterials);
    openCard(fx, pen, "1/10/2568", "31/3/2569");
    fx.click("inv_card_frm/preview_btn");
    // The fixture records the object name of each modal window shown; the preview must be the
    // last.
    QCOMPARE(fx.modal.shown.last(), QString("preview_frm"));
    auto* dialog = fx.window("inv_card_frm")->findChild<QPrintPreviewDialog*>("preview_frm");
    QVERIFY(dialog && dialog->isVisible());
    auto* view = dialog->findChild<QPrintPreviewWidget*>();
    QVERIFY(view);
    // The page count is read after updatePreview has laid the card out; the card of this period
    // fits one page.
    view->updatePreview();
    QCOMPARE(view->pageCount(), 1);
    dialog->close(); // closing ends it
    // QTRY_VERIFY polls for a while, since the dialog need not be gone the moment close returns.
    QTRY_VERIFY(!fx.window("inv_card_frm")->findChild<QPrintPreviewDialog*>("preview_frm"));
}

// The particulars are one row, replaced at each save; a name is required.
void TestReports::officeSettings()
{
    Fixture fx;
    fx.click("main_frm/inv_info");
    fx.click("inv_info_frm/stock_btn");
    fx.click("inv_stock_frm/office_btn");
    // A new file has no office row, so the window opens empty.
    QCOMPARE(fx.text("office_frm/office_name"), QString());
    // A name of spaces only counts as no name: the save is refused and no row is written.
    fx.type("office_frm/office_name", "  ");
    fx.click("office_frm/sav_btn");
    QCOMPARE(fx.msg.takeInfo(), QString("กรุณากรอกชื่อหน่วยงาน"));
    QCOMPARE(fx.count("office"), 0);
    // Surrounding spaces are trimmed from the name; the quotes in it and in the address are kept
    // as typed.
    fx.type("office_frm/office_name", " สำนักงาน \"ทดสอบ\" ");
    fx.type("office_frm/office_address", "1 ถนน 'หลวง'");
    fx.click("office_frm/sav_btn");
    QVERIFY(!fx.window("office_frm")->isVisible());
    fx.click("inv_stock_frm/office_btn");
    QCOMPARE(fx.text("office_frm/office_name"), QString("สำนักงาน \"ทดสอบ\""));
    // A second save replaces the one row, so the count stays 1 with the new name and the earlier
    // address.
    fx.type("office_frm/office_name", officeName);
    fx.click("office_frm/sav_btn");
    QCOMPARE(fx.count("office"), 1);
    QCOMPARE(fx.scalar("select officename from office").toString(), officeName);
    QCOMPARE(fx.scalar("select officeaddress from office").toString(), QString("1 ถนน 'หลวง'"));
    fx.click("inv_stock_frm/office_btn");
    // Cancel writes nothing: the row is neither removed nor duplicated.
    fx.click("office_frm/can_btn");
    QCOMPARE(fx.count("office"), 1);
    TAVU_CHECK_BOXES(fx);
}

// A file of a version before the office's particulars has no table for them; opening it adds one.
void TestReports::officeTableAddedToAnOlderFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    {
        // written as the version before the office's particulars wrote it
        QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "version 2");
        old.setDatabaseName(path);
        QVERIFY(old.open());
        QSqlQuery q(old);
        QStringList all{"begin"};
        all << data::schemaStatements(2) << data::seedStatements()
            << QString("pragma application_id=%1").arg(data::applicationId)
            << "pragma user_version=2"
            << "commit";
        for (const QString& st : all)
            QVERIFY2(q.exec(st), qPrintable(st + ": " + q.lastError().text()));
        // The query and the connection are finished and closed, and leave scope with this block,
        // before removeDatabase, which Qt expects to be called when no query or QSqlDatabase still
        // uses the connection.
        q.finish();
        old.close();
    }
    QSqlDatabase::removeDatabase("version 2");
    // Opening the old file must bring user_version up to schemaVersion and add an empty office
    // table.
    data::Database db("upgraded");
    QVERIFY2(db.open(path), qPrintable(db.error()));
    QSqlQuery q(db.connection());
    QVERIFY(q.exec("pragma user_version") && q.next());
    QCOMPARE(q.value(0).toInt(), data::schemaVersion);
    QVERIFY(q.exec("select count(*) from office") && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void TestReports::moneyAndDates()
{
    QCOMPARE(reports::moneyText(1234.5), QString("1,234.50"));
    // Amounts round to two decimals; -0.004 rounds to 0.00 with no minus sign.
    QCOMPARE(reports::moneyText(0.004), QString("0.00"));
    QCOMPARE(reports::moneyText(-0.004), QString("0.00"));
    QCOMPARE(reports::moneyText(-1234567.891), QString("-1,234,567.89"));
    // A null value prints as an empty string, not as 0.00.
    QCOMPARE(reports::moneyText(QVariant()), QString());
    QCOMPARE(reports::quantityText(12000), QString("12,000"));
    // Short dates are day/month/Buddhist year without padding: 2026 + 543 = 2569.
    QCOMPARE(reports::shortDate("2026-12-11"), QString("11/12/2569"));
    QCOMPARE(reports::longDate(QDate(2026, 2, 1)), QString("1 กุมภาพันธ์ 2569"));
}

// QTEST_MAIN builds the application object and runs every slot of TestReports.
QTEST_MAIN(TestReports)
#include "test_reports.moc"
