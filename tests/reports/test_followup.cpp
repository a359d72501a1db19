// The officer's follow-ups: the loans overdue on the day with their follow-up letters, the
// items at the repairer too long, the counts of the main window that open them, the
// office's terms, and a file of the version before them upgraded with every row kept.

#include "data/database.h"
#include "fixture.h"
#include "paperfiles.h"
#include "reports/overdueloans.h"
#include "tables.h"
#include "ui/grid.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using testing::Fixture;
using testing::holds;
using testing::pdfText;

namespace {

const QDate today(2026, 12, 11);
const QString officeName = QStringLiteral("สำนักงานเทศบาลตำบลหนองบัว");
const QString overdue = QStringLiteral("overdue_frm/overdue_list");
const QString late = QStringLiteral("late_rep_frm/late_list");

// Loans on both sides of the day (2026-12-11): a loan of the version before due dates,
// still out; a loan 40 days overdue with a line lent, one returned and one returned
// damaged; one a day overdue of another borrower; one due on the day; one due later; one
// 72 days overdue; and a line still staged. Items at the repairer: 71, 30 and 21 days, one
// back from repair, and one whose newest dispatch line is still staged after an old
// dispatch. A material at its low limit, one under it and one above.
void seed(Fixture& fx)
{
    fx.exec("insert into department(deptid,deptname,deptgroupid) values('0002','งานธุรการ','01')");
    fx.exec("insert into employee(empid,empname,deptgroupid,deptid,u_type_id) values"
            "('010002','สมศรี มีสุข','01','0001',0),('010003','วิชัย ใจดี','01','0001',2),"
            "('010004','มานะ ขยันยิ่ง','01','0002',0)");
    fx.exec("insert into durable(serialno,durname,unitprice,durgroupid,durtypeid) values"
            "('SN1','เครื่องคอมพิวเตอร์',25000,'0001','0001'),"
            "('SN2','เครื่องพิมพ์เลเซอร์',9000,'0001','0001')");
    fx.exec("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) values"
            "('PC-A','SN1',2,'0001','0001'),('PC-B','SN1',2,'0001','0001'),"
            "('PC-C','SN1',1,'0001','0001'),('PC-D','SN1',3,'0001','0001'),"
            "('PC-E','SN1',2,'0001','0001'),('PC-F','SN1',2,'0001','0001'),"
            "('PC-G','SN1',2,'0001','0001'),('PR-H','SN2',2,'0001','0001'),"
            "('PC-I','SN1',2,'0001','0001'),"
            "('PR-R1','SN2',4,'0001','0001'),('PR-R2','SN2',4,'0001','0001'),"
            "('PR-R3','SN2',1,'0001','0001'),('PR-R4','SN2',4,'0001','0001'),"
            "('PR-R5','SN2',4,'0001','0001')");
    fx.exec("insert into durableborrow(durbowid,durbowdate,departid,empborrowid,emppermitid,"
            "duedate) values"
            "('L-OLD','2026-01-05','0001','010002','010003',null),"
            "('L1','2026-10-01','0001','010002','010003','2026-11-01'),"
            "('L2','2026-11-20','0002','010004','010003','2026-12-10'),"
            "('L3','2026-11-11','0001','010002','010003','2026-12-11'),"
            "('L4','2026-12-01','0001','010002','010003','2026-12-31'),"
            "('L5','2026-09-01','0002','010002','010003','2026-09-30')");
    fx.exec("insert into durableborrow2(durbowid,durid,bor_status_id) values"
            "('L-OLD','PC-A',1),('L1','PC-B',1),('L1','PC-C',2),('L1','PC-D',3),"
            "('L2','PC-E',1),('L3','PC-F',1),('L4','PC-G',1),('L5','PR-H',1),('tmp','PC-I',1)");
    fx.exec("insert into company(compid,compname) values('0011','ร้านซ่อมดีเซอร์วิส')");
    fx.exec("insert into durablerepair(durrepairid,durrepairdate,departid,compid) values"
            "('RP0','2025-01-01','0001','0011'),('RP1','2026-10-01','0001','0011'),"
            "('RP2','2026-11-20','0001','0011'),('RP5','2026-11-11','0001','0011')");
    fx.exec("insert into durablerepair2(durrepairid,durid,price) values"
            "('RP1','PR-R1',0),('RP2','PR-R2',0),('RP1','PR-R3',500),('RP0','PR-R4',100),"
            "('tmp','PR-R4',0),('RP5','PR-R5',0)");
    fx.exec("insert into invgroup(invgroupid,invgroupname) values('0001','วัสดุสำนักงาน')");
    fx.exec(
        "insert into invtype(invtypeid,invtypename,invgroupid) values('01','เครื่องเขียน','0001')");
    fx.exec("insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
            "invgroupid,invtypeid) values('M1','กระดาษ A4','รีม',120,10,100,10,'0001','01'),"
            "('M2','แฟ้มเอกสาร','แฟ้ม',25,3,50,5,'0001','01'),"
            "('M3','ปากกา','ด้าม',8,200,500,20,'0001','01')");
}

// The program started on the day, logged in.
std::unique_ptr<Fixture> onTheDay(const Fixture::Seed& seeding = seed)
{
    auto fx = std::make_unique<Fixture>(Fixture::Start::AtLogin, seeding);
    fx->app().setToday(today);
    fx->login("admin", "admin");
    return fx;
}

} // namespace

class TestFollowUp : public QObject {
    Q_OBJECT
private slots:
    void overdueLoansOfTheDay();
    void followUpLetterPerBorrower();
    void itemsAtTheRepairerTooLong();
    void countsFollowEachChange();
    void officeTermsChecked_data();
    void officeTermsChecked();
    void versionBeforeUpgradedKeepingEveryRow();
    void serverOfTheVersionBeforeUpgraded();
};

// Lent lines past their due date, the oldest due first, with the days overdue; returned
// lines, lines due on the day or later, a loan without a due date and a staged line are
// not overdue. On paper and in CSV as shown.
void TestFollowUp::overdueLoansOfTheDay()
{
    auto fx = onTheDay();
    fx->click("main_frm/overdue_btn");
    QVERIFY(fx->window("overdue_frm")->isVisible());
    QCOMPARE(fx->text("overdue_frm/as_of"), QString("11/12/2569"));
    QCOMPARE(fx->column(overdue, "เลขที่ใบยืมครุภัณฑ์"), (QStringList{"L5", "L1", "L2"}));
    QCOMPARE(fx->column(overdue, "เลขที่ครุภัณฑ์"), (QStringList{"PR-H", "PC-B", "PC-E"}));
    QCOMPARE(fx->column(overdue, "ครุภัณฑ์"),
             (QStringList{"เครื่องพิมพ์เลเซอร์", "เครื่องคอมพิวเตอร์", "เครื่องคอมพิวเตอร์"}));
    QCOMPARE(fx->column(overdue, "ผู้ยืม"), (QStringList{"สมศรี มีสุข", "สมศรี มีสุข", "มานะ ขยันยิ่ง"}));
    QCOMPARE(fx->column(overdue, "หน่วยงานที่ยืม"), (QStringList{"งานธุรการ", "งานพัสดุ", "งานธุรการ"}));
    QCOMPARE(fx->column(overdue, "กำหนดคืน"), (QStringList{"30/9/2569", "1/11/2569", "10/12/2569"}));
    QCOMPARE(fx->column(overdue, "เกินกำหนด (วัน)"), (QStringList{"72", "40", "1"}));
    QCOMPARE(fx->text("overdue_frm/item_count"), QString("3"));

    const reports::Paper paper = fx->win<reports::OverdueLoans>().paper();
    QCOMPARE(paper.title, QString("รายการครุภัณฑ์ค้างคืน"));
    QCOMPARE(paper.subtitle, QString("ณ วันที่ 11 ธันวาคม 2569"));
    QCOMPARE(paper.rows.size(), 3);
    QCOMPARE(paper.rows.at(0).cells, (QStringList{"L5", "PR-H", "เครื่องพิมพ์เลเซอร์", "สมศรี มีสุข",
                                                  "งานธุรการ", "30/9/2569", "72"}));

    // the CSV of the grid, as shown
    QTemporaryDir dir;
    const QString csv = dir.filePath("overdue.csv");
    ui::setSaveFileAsker(
        [csv](QWidget*, const QString&, const QString&, const QString&) { return csv; });
    fx->click("overdue_frm/csv_btn");
    ui::setSaveFileAsker({});
    fx->msg.takeInfo();
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains("L1,PC-B,เครื่องคอมพิวเตอร์,สมศรี มีสุข,งานพัสดุ,1/11/2569,40"),
             qPrintable(text));
    QCOMPARE(text.count('\n'), 4);

    // the next day the loan due on the day is overdue too, the others a day more
    fx->app().setToday(today.addDays(1));
    fx->closeAll();
    fx->click("main_frm/overdue_btn");
    QCOMPARE(fx->column(overdue, "เลขที่ใบยืมครุภัณฑ์"), (QStringList{"L5", "L1", "L2", "L3"}));
    QCOMPARE(fx->column(overdue, "เกินกำหนด (วัน)"), (QStringList{"73", "41", "2", "1"}));
    TAVU_CHECK_BOXES(*fx);
}

// The letter goes to the borrower of the chosen line and lists that borrower's overdue
// items only, under the office's head.
void TestFollowUp::followUpLetterPerBorrower()
{
    auto fx = onTheDay([](Fixture& f) {
        seed(f);
        f.exec("insert into office(officename,officeaddress) values(?,'99 หมู่ 4')", {officeName});
    });
    fx->click("main_frm/overdue_btn");
    auto& window = fx->win<reports::OverdueLoans>();
    const reports::Paper first = window.letter("010002");
    QCOMPARE(first.title, QString("หนังสือติดตามทวงคืนครุภัณฑ์"));
    QCOMPARE(first.office.name, officeName);
    QVERIFY(first.facts.contains(std::pair{QString("เรียน"), QString("สมศรี มีสุข")}));
    // the borrower's own department, though the oldest loan is another's
    QVERIFY(first.facts.contains(std::pair{QString("หน่วยงาน"), QString("งานพัสดุ")}));
    QCOMPARE(first.rows.size(), 2);
    QCOMPARE(first.rows.at(0).cells,
             (QStringList{"1", "L5", "PR-H", "เครื่องพิมพ์เลเซอร์", "1/9/2569", "30/9/2569", "72"}));
    QCOMPARE(first.rows.at(1).cells.mid(1, 2), (QStringList{"L1", "PC-B"}));
    const reports::Paper second = window.letter("010004");
    QCOMPARE(second.rows.size(), 1);
    QCOMPARE(second.rows.at(0).cells.mid(1, 2), (QStringList{"L2", "PC-E"}));
    // a borrower gone from the staff register is written to by the id the loan holds
    fx->exec("delete from employee where empid = '010004'");
    QVERIFY(window.letter("010004").facts.contains(std::pair{QString("เรียน"), QString("010004")}));

    // the letter of the chosen line's borrower, as a PDF
    QTemporaryDir dir;
    const QString path = dir.filePath("letter.pdf");
    ui::setSaveFileAsker(
        [path](QWidget*, const QString&, const QString&, const QString&) { return path; });
    QVERIFY(fx->choose(overdue, "เลขที่ใบยืมครุภัณฑ์", "L1"));
    fx->click("overdue_frm/letter_pdf_btn");
    ui::setSaveFileAsker({});
    QCOMPARE(fx->msg.takeInfo(), QString("บันทึกแฟ้ม %1 เรียบร้อยแล้ว").arg(path));
    if (const QString keep = qEnvironmentVariable("TAVU_KEEP_PDF"); !keep.isEmpty()) // to look at
        QFile::copy(path, keep + "/letter.pdf");
    const QString text = pdfText(path);
    for (const QString& words :
         {officeName, QString("หนังสือติดตามทวงคืนครุภัณฑ์"), QString("สมศรี มีสุข"), QString("PR-H"),
          QString("PC-B"), QString("11 ธันวาคม 2569"), QString("เจ้าหน้าที่พัสดุ")})
        QVERIFY2(holds(text, words), qPrintable(words + " not in:\n" + text));
    QVERIFY2(!holds(text, "PC-E"), qPrintable(text));
    TAVU_CHECK_BOXES(*fx);
}

// Items still sent to repair whose latest saved dispatch is older than the office's days
// at the repairer: not one back from repair, nor one whose newest dispatch is still
// being written; 30 days exactly is not yet late.
void TestFollowUp::itemsAtTheRepairerTooLong()
{
    auto fx = onTheDay();
    fx->click("main_frm/repair_btn");
    QVERIFY(fx->window("late_rep_frm")->isVisible());
    QCOMPARE(fx->column(late, "เลขที่ครุภัณฑ์"), QStringList{"PR-R1"});
    QCOMPARE(fx->column(late, "บริษัท"), QStringList{"ร้านซ่อมดีเซอร์วิส"});
    QCOMPARE(fx->column(late, "ส่งซ่อมมาแล้ว (วัน)"), QStringList{"71"});
    fx->closeAll();
    fx->exec("insert into office_terms(loan_days,longest_loan_days,repair_days) "
             "values(30,90,20)");
    fx->click("main_frm/repair_btn");
    QCOMPARE(fx->column(late, "เลขที่ครุภัณฑ์"), (QStringList{"PR-R1", "PR-R5", "PR-R2"}));
    QCOMPARE(fx->column(late, "ส่งซ่อมมาแล้ว (วัน)"), (QStringList{"71", "30", "21"}));
    TAVU_CHECK_BOXES(*fx);
}

// The counts are made at the login on the program's day, and again after each kind of
// change that they count and at each showing; each button opens its list. The yearly
// inspection is not due, and its button is not shown.
void TestFollowUp::countsFollowEachChange()
{
    auto fx = std::make_unique<Fixture>(Fixture::Start::AtLogin, seed);
    // before a login nothing is counted
    QCOMPARE(fx->text("main_frm/overdue_btn"), QString("ครุภัณฑ์ค้างคืน"));
    fx->app().setToday(today);
    fx->login("admin", "admin");
    auto counts = [&] {
        return QStringList{fx->text("main_frm/overdue_btn"), fx->text("main_frm/low_btn"),
                           fx->text("main_frm/repair_btn")};
    };
    QCOMPARE(counts(), (QStringList{"ครุภัณฑ์ค้างคืน 3 รายการ", "วัสดุถึงเกณฑ์ต่ำสุด 2 รายการ",
                                    "ครุภัณฑ์ส่งซ่อมเกิน 30 วัน 1 รายการ"}));
    QVERIFY(!fx->widget<QPushButton>("main_frm/check_btn")->isVisibleTo(&fx->main()));

    // a loan returned
    fx->click("main_frm/bor_dur_btn");
    QVERIFY(fx->choose("bor_list_frm/bor_list", "เลขที่ใบยืมครุภัณฑ์", "L1"));
    QVERIFY(fx->choose("bor_list_frm/item_list", "เลขที่ครุภัณฑ์", "PC-B"));
    fx->msg.answerYes();
    fx->click("bor_list_frm/ret_btn");
    fx->msg.takeConfirm();
    QCOMPARE(counts().at(0), QString("ครุภัณฑ์ค้างคืน 2 รายการ"));
    fx->closeAll();

    // a day passes: shown again, the loan due yesterday is overdue
    fx->app().setToday(today.addDays(1));
    fx->main().hide();
    fx->main().show();
    QCOMPARE(counts().at(0), QString("ครุภัณฑ์ค้างคืน 3 รายการ"));

    // a low limit changed in the catalogue
    fx->click("main_frm/inv_info");
    QVERIFY(fx->choose("inv_info_frm/inv_list", "เลขที่วัสดุ", "M3"));
    fx->type("inv_info_frm/inv_min", "200");
    fx->click("inv_info_frm/inv_navi/refresh");
    QCOMPARE(counts().at(1), QString("วัสดุถึงเกณฑ์ต่ำสุด 3 รายการ"));
    fx->closeAll();

    // the office's days at the repairer
    fx->click("main_frm/repair_btn");
    fx->click("late_rep_frm/office_btn");
    fx->type("office_frm/office_name", officeName);
    fx->type("office_frm/repair_days", "20");
    fx->click("office_frm/sav_btn");
    QCOMPARE(counts().at(2), QString("ครุภัณฑ์ส่งซ่อมเกิน 20 วัน 3 รายการ"));
    // the list follows the terms as it is shown
    QCOMPARE(fx->rows(late), 3);
    fx->closeAll();

    // a dispatched item back from repair
    fx->click("main_frm/rep_menu");
    QVERIFY(fx->choose("dur_rep_frm/rep_list", "เลขที่ใบส่งซ่อม", "RP1"));
    fx->exec("insert into durablerepair3(durrepairid,durid,repairdescription,price) "
             "values('RP1','PR-R1','เปลี่ยนลูกยาง',0)");
    fx->click("dur_rep_frm/rec_rep_btn");
    fx->type("rec_rep_frm/price", "350");
    fx->click("rec_rep_frm/sav_btn");
    QCOMPARE(counts().at(2), QString("ครุภัณฑ์ส่งซ่อมเกิน 20 วัน 2 รายการ"));
    fx->closeAll();

    // each button opens its list
    fx->click("main_frm/low_btn");
    QVERIFY(fx->window("inv_stock_frm")->isVisible());
    QStringList low = fx->column("inv_stock_frm/stock_list", "เลขที่วัสดุ").mid(0, 3);
    low.sort();
    QCOMPARE(low, (QStringList{"M1", "M2", "M3"}));
    QCOMPARE(fx->text("inv_stock_frm/low_count"), QString("3"));
    QCOMPARE(fx->text("inv_stock_frm/item_count"), QString("3"));
    TAVU_CHECK_BOXES(*fx);
}

void TestFollowUp::officeTermsChecked_data()
{
    QTest::addColumn<QStringList>("typed"); // loan days, longest, repair days
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("stored");
    QTest::newRow("saved") << QStringList{"14", "60", "45"} << ""
                           << "14|60|45";
    QTest::newRow("longest as the period") << QStringList{"14", "14", "1"} << ""
                                           << "14|14|1";
    QTest::newRow("no period") << QStringList{"0", "60", "45"}
                               << "ระยะเวลายืมตามปกติต้องเป็นจำนวนวันตั้งแต่ 1 วันขึ้นไป"
                               << "";
    QTest::newRow("longest under the period")
        << QStringList{"30", "29", "45"} << "ระยะเวลายืมนานที่สุดต้องไม่น้อยกว่าระยะเวลายืมตามปกติ"
        << "";
    QTest::newRow("no repair days")
        << QStringList{"30", "90", "-1"} << "จำนวนวันติดตามครุภัณฑ์ส่งซ่อมต้องเป็นจำนวนวันตั้งแต่ 1 วันขึ้นไป"
        << "";
}

// The terms are whole numbers of days, the longest loan no shorter than the loan period;
// a refusal writes nothing. Before a save the office's defaults show.
void TestFollowUp::officeTermsChecked()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    Fixture fx;
    fx.click("main_frm/overdue_btn");
    fx.click("overdue_frm/office_btn");
    QCOMPARE(fx.text("office_frm/loan_days"), QString("30"));
    QCOMPARE(fx.text("office_frm/max_loan_days"), QString("90"));
    QCOMPARE(fx.text("office_frm/repair_days"), QString("30"));
    fx.type("office_frm/office_name", officeName);
    fx.type("office_frm/loan_days", typed.at(0));
    fx.type("office_frm/max_loan_days", typed.at(1));
    fx.type("office_frm/repair_days", typed.at(2));
    fx.click("office_frm/sav_btn");
    if (refusal.isEmpty()) {
        QVERIFY(!fx.window("office_frm")->isVisible());
        QCOMPARE(fx.scalar("select loan_days || '|' || longest_loan_days || '|' || repair_days "
                           "from office_terms")
                     .toString(),
                 stored);
        QCOMPARE(fx.count("office"), 1);
    } else {
        QCOMPARE(fx.msg.takeInfo(), refusal);
        QVERIFY(fx.window("office_frm")->isVisible());
        QCOMPARE(fx.count("office_terms"), 0);
        QCOMPARE(fx.count("office"), 0);
    }
    TAVU_CHECK_BOXES(fx);
}

// A file of the version before due dates opens upgraded: every row kept as it was, loans
// without a due date, the borrow status of a damaged return named, the office's default
// terms.
void TestFollowUp::versionBeforeUpgradedKeepingEveryRow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu2004.mdb");
    const QStringList tables{"durableborrow", "durableborrow2", "durableinformrepair2",
                             "bor_status"};
    QHash<QString, QStringList> before;
    {
        QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "version before");
        old.setDatabaseName(path);
        QVERIFY(old.open());
        QSqlQuery q(old);
        QStringList all{"begin"};
        all << data::schemaStatements(data::loanFollowUpVersion - 1) << data::seedStatements()
            << "delete from bor_status where bor_status_id = 3"
            << "insert into durableborrow values('L1','2026-01-05','0001','010001','010001')"
            << "insert into durableborrow2 values('L1','PC-1',1),('L1','PC-2',2)"
            << "insert into durableinformrepair2 values('N1','PC-3','จอไม่ติด')"
            << "insert into inv(invid,invname,netqty,lowpoint) values('M1','กระดาษ',3,5)"
            << QString("pragma application_id=%1").arg(data::applicationId)
            << QString("pragma user_version=%1").arg(data::loanFollowUpVersion - 1) << "commit";
        for (const QString& st : all)
            QVERIFY2(q.exec(st), qPrintable(st + ": " + q.lastError().text()));
        for (const QString& t : tables) {
            QVERIFY(q.exec(QString("select * from %1 order by rowid").arg(t)));
            while (q.next()) {
                QStringList fields;
                for (int i = 0; i < q.record().count(); ++i)
                    fields << q.value(i).toString();
                before[t] << fields.join('|');
            }
        }
        q.finish();
        old.close();
    }
    QSqlDatabase::removeDatabase("version before");
    data::Database db("upgraded");
    QVERIFY2(db.open(path), qPrintable(db.error()));
    QSqlQuery q(db.connection());
    QVERIFY(q.exec("pragma user_version") && q.next());
    QCOMPARE(q.value(0).toInt(), data::schemaVersion);
    for (const QString& t : tables) {
        // the rows as they were, the new columns empty after them
        QVERIFY(q.exec(QString("select * from %1 order by rowid").arg(t)));
        QStringList after;
        while (q.next()) {
            QStringList fields;
            for (int i = 0; i < q.record().count(); ++i)
                fields << q.value(i).toString();
            after << fields.join('|');
        }
        QStringList expected = before.value(t);
        if (t == "durableborrow" || t == "durableinformrepair2")
            for (QString& row : expected)
                row += '|';
        if (t == "bor_status")
            expected << "3|คืนแล้ว (ชำรุด)";
        QCOMPARE(after, expected);
    }
    QVERIFY(q.exec("select count(*) from office_terms") && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    QVERIFY(q.exec("select count(*) from inv where netqty <= lowpoint") && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

// The tables on a server of the version before are upgraded when a program opens them,
// every row kept.
void TestFollowUp::serverOfTheVersionBeforeUpgraded()
{
    if (!Fixture::serverRun())
        QSKIP("a server's own upgrade");
    Fixture first(seed);
    testing::backToVersion(first, data::loanFollowUpVersion - 1);
    const int loans = first.count("durableborrow");
    const int lines = first.count("durableborrow2");
    Fixture second(Fixture::Start::LoggedIn, first);
    QCOMPARE(second.scalar("select version from tavu_schema").toInt(), data::schemaVersion);
    QCOMPARE(second.count("durableborrow", "duedate is null"), loans);
    QCOMPARE(second.count("durableborrow2"), lines);
    QCOMPARE(second.count("durableinformrepair2", "durbowid is null"),
             second.count("durableinformrepair2"));
    QCOMPARE(second.count("bor_status", "bor_status_id = 3"), 1);
    QCOMPARE(second.count("office_terms"), 0);
    QCOMPARE(second.text("main_frm/low_btn"), QString("วัสดุถึงเกณฑ์ต่ำสุด 2 รายการ"));
}

QTEST_MAIN(TestFollowUp)
#include "test_followup.moc"
