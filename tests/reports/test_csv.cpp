// CSV files of the grids: every row of the list read afresh, the grid's titles first,
// values as the grid shows them, quotes, commas, line breaks and Thai kept, UTF-8 with a
// byte-order mark.

#include "fixture.h"
#include "paperfiles.h"
#include "ui/grid.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using testing::exported;
using testing::Fixture;
using testing::readCsv;

namespace {

const QString awkward = QStringLiteral("ปากกา \"เจล\", สีแดง\nรุ่นใหม่");

// 600 materials of one group and type, one of them with quotes, a comma and a line break
// in its name; a receipt of two lines.
void seed(Fixture& fx)
{
    fx.exec("insert into invgroup(invgroupid,invgroupname) values('0001','วัสดุสำนักงาน')");
    fx.exec(
        "insert into invtype(invtypeid,invtypename,invgroupid) values('01','เครื่องเขียน','0001')");
    fx.exec("insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
            "invgroupid,invtypeid) values('0000',?,'ด้าม',12.5,7,100,1,'0001','01')",
            {awkward});
    fx.exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 599)\n"
            "insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
            "invgroupid,invtypeid) select substr('0000' || i, length('0000' || i) - 3, 4), 'สมุด ' "
            "|| i, 'เล่ม', 20, i, 100, 1,"
            " '0001', '01' from n");
    fx.exec("insert into company(compid,compname) values('0001','บริษัท ก, ข และ \"ค\" จำกัด')");
    fx.exec("insert into invreceive(receiveid,receivedate,compid,purchaseno,invoiceno,totalprice,"
            "vat,netprice) values('R1','2026-12-11','0001','PO','IV',403.75,166.25,237.5),"
            "('R2','2027-01-02','0001','PO2','IV2',17,7,10)");
    fx.exec("insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) values"
            "('R1','0000',?,3,12.5,37.5),('R1','0001','สมุด 1',10,20,200),"
            "('R2','0002','สมุด 2',1,10,10)",
            {awkward});
}

} // namespace

class TestCsv : public QObject {
    Q_OBJECT
private slots:
    void everyRowOfTheCatalogue();
    void datesAndAmountsAsShown();
    void detailListOfTheCurrentRow();
    void reportButton();
    void failedOrCancelledWriteLeavesNoFile();
    void formulasWrittenAsText_data();
    void formulasWrittenAsText();
};

// The whole list, far more rows than the grid holds at once, round-trips through a CSV
// reader with its quotes, comma, line break and Thai.
void TestCsv::everyRowOfTheCatalogue()
{
    Fixture fx(seed);
    fx.click("main_frm/inv_info");
    QTemporaryDir dir;
    const QList<QStringList> rows =
        exported(fx, "inv_info_frm/inv_list/export_csv", dir.filePath("catalogue.csv"));
    QCOMPARE(
        fx.msg.takeInfo(),
        QString("ส่งออกข้อมูล 600 รายการ ไปยังแฟ้ม %1 เรียบร้อยแล้ว").arg(dir.filePath("catalogue.csv")));
    QCOMPARE(rows.size(), 601);
    QCOMPARE(rows.first(), (QStringList{"เลขที่วัสดุ", "วัสดุ", "จำนวนคงเหลือ"}));
    QStringList ids;
    QStringList names;
    for (const QStringList& r : rows.mid(1)) {
        QCOMPARE(r.size(), 3);
        ids << r.at(0);
        names << r.at(1);
    }
    QCOMPARE(ids, fx.column("inv_info_frm/inv_list", "เลขที่วัสดุ"));
    QCOMPARE(names, fx.column("inv_info_frm/inv_list", "วัสดุ"));
    QVERIFY(names.contains(awkward));
    QVERIFY(rows.contains(QStringList{"0599", "สมุด 599", "599"}));
    QVERIFY(rows.contains(QStringList{"0000", awkward, "7"}));
    TAVU_CHECK_BOXES(fx);
}

void TestCsv::datesAndAmountsAsShown()
{
    Fixture fx(seed);
    fx.click("main_frm/rec_inv");
    QTemporaryDir dir;
    const QList<QStringList> rows =
        exported(fx, "rec_list_frm/rec_list/export_csv", dir.filePath("receipts.csv"));
    fx.msg.takeInfo();
    QCOMPARE(rows, (QList<QStringList>{{"เลขที่ใบรับวัสดุ", "วันที่รับ", "ราคารวม"},
                                       {"R1", "11/12/2569", "403.75"},
                                       {"R2", "2/1/2570", "17"}}));
    TAVU_CHECK_BOXES(fx);
}

// A detail grid writes the lines of its master's current row.
void TestCsv::detailListOfTheCurrentRow()
{
    Fixture fx(seed);
    fx.click("main_frm/rec_inv");
    QVERIFY(fx.choose("rec_list_frm/rec_list", "เลขที่ใบรับวัสดุ", "R1"));
    QTemporaryDir dir;
    const QList<QStringList> rows =
        exported(fx, "rec_list_frm/item_list/export_csv", dir.filePath("lines.csv"));
    fx.msg.takeInfo();
    QCOMPARE(rows, (QList<QStringList>{{"เลขที่วัสดุ", "วัสดุ", "ราคาต่อหน่วย", "จำนวน", "ราคารวม"},
                                       {"0000", awkward, "12.5", "3", "37.5"},
                                       {"0001", "สมุด 1", "20", "10", "200"}}));
    TAVU_CHECK_BOXES(fx);
}

// A report window has a button for it as well.
void TestCsv::reportButton()
{
    Fixture fx(seed);
    fx.click("main_frm/inv_info");
    QVERIFY(fx.choose("inv_info_frm/inv_list", "เลขที่วัสดุ", "0000"));
    fx.click("inv_info_frm/card_btn");
    fx.type("inv_card_frm/from_date", "1/10/2569");
    fx.type("inv_card_frm/to_date", "30/9/2570");
    fx.click("inv_card_frm/show_btn");
    QTemporaryDir dir;
    const QList<QStringList> rows = exported(fx, "inv_card_frm/csv_btn", dir.filePath("card.csv"));
    fx.msg.takeInfo();
    QCOMPARE(rows,
             (QList<QStringList>{
                 {"วัน เดือน ปี", "รับจาก/จ่ายให้", "เลขที่เอกสาร", "ราคาต่อหน่วย", "รับ", "จ่าย", "คงเหลือ"},
                 {"1/10/2569", "ยอดยกมา", "", "", "", "", "0"},
                 {"11/12/2569", "บริษัท ก, ข และ \"ค\" จำกัด", "R1", "12.5", "3", "", "3"},
                 {"", "ผลต่างกับยอดคงเหลือในทะเบียน (เปลี่ยนแปลงโดยไม่มีเอกสาร)", "", "", "4", "", "7"}}));
    TAVU_CHECK_BOXES(fx);
}

void TestCsv::failedOrCancelledWriteLeavesNoFile()
{
    Fixture fx(seed);
    fx.click("main_frm/inv_info");
    QTemporaryDir dir;
    const QString missing = dir.filePath("no such folder/catalogue.csv");
    QVERIFY(exported(fx, "inv_info_frm/inv_list/export_csv", missing).isEmpty());
    QVERIFY(fx.msg.takeError().startsWith(
        QString("ไม่สามารถบันทึกแฟ้ม %1 ได้ (").arg(QDir::toNativeSeparators(missing))));
    QVERIFY(!QFile::exists(missing));

    // an answer of no file (the dialog cancelled) writes nothing and says nothing
    ui::setSaveFileAsker(
        [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    fx.click("inv_info_frm/inv_list/export_csv");
    ui::setSaveFileAsker({});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    TAVU_CHECK_BOXES(fx);
}

// A name typed as a formula never runs when the file is opened in a spreadsheet; numbers,
// negative ones too, stay numbers.
void TestCsv::formulasWrittenAsText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");
    QTest::newRow("formula") << "=HYPERLINK(\"x\")"
                             << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::newRow("plus") << "+cmd"
                          << "'+cmd";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    QTest::newRow("minus text") << "-ปากกา"
                                << "'-ปากกา";
    QTest::newRow("tab") << "\t=1"
                         << "'\t=1";
    QTest::newRow("negative number") << "-12.5"
                                     << "-12.5";
    QTest::newRow("signed number") << "+66"
                                   << "+66";
    QTest::newRow("thai") << "ปากกา = 2"
                          << "ปากกา = 2";
}

void TestCsv::formulasWrittenAsText()
{
    QFETCH(QString, field);
    QFETCH(QString, written);
    QCOMPARE(ui::csvLine({field, "x"}), written + ",x\r\n");
}

QTEST_MAIN(TestCsv)
#include "test_csv.moc"
