// The company register: adding, editing, deleting and searching companies.

#include "fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QtTest>

using testing::Fixture;

namespace {

const QString needName = QStringLiteral("กรุณากรอกชื่อบริษัท");
const QString nameExists = QStringLiteral("พบชื่อบริษัทที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
const QString list = QStringLiteral("comp_info_frm/comp_list");
const QString nameColumn = QStringLiteral("บริษัท");

// The register, opened from the main menu as the user does.
void openRegister(Fixture& fx)
{
    fx.closeAll();
    fx.click("main_frm/comp_info");
}

// Adds a company through the add window, as a user would.
void addCompany(Fixture& fx, const QString& name, const QString& addr = {},
                const QString& phone = {}, const QString& fax = {})
{
    openRegister(fx);
    fx.click("comp_info_frm/add_comp");
    fx.type("add_comp_frm/comp_name", name);
    fx.type("add_comp_frm/comp_addr", addr);
    fx.type("add_comp_frm/comp_phone", phone);
    fx.type("add_comp_frm/comp_fax", fax);
    fx.click("add_comp_frm/add_btn");
}

// The names the register lists, in its order.
QStringList listed(Fixture& fx) { return fx.column(list, nameColumn); }

void findCompanies(Fixture& fx, const QString& key)
{
    fx.type("comp_info_frm/key_find", key);
    fx.click("comp_info_frm/find_btn");
}

} // namespace

class TestCompanies : public QObject {
    Q_OBJECT
private slots:
    void addNumbersFromOneAndShowsAll();
    void addRefused_data();
    void addRefused();
    void invisibleAndControlCharacters_data();
    void invisibleAndControlCharacters();
    void addRolledBackWhenNumberingFails();
    void fileRefusalSaidInThai_data();
    void fileRefusalSaidInThai();
    void editLoadsSavesAndKeepsSearch();
    void editRefused_data();
    void editRefused();
    void deleteAsksAndKeepsSearch();
    void deleteOnEmptyListDeletesNothing();
    void search_data();
    void search();
    void boundBoxesReadOnlyAndFollowRow();
    void companyDeletedByAnotherProgram_data();
    void companyDeletedByAnotherProgram();
};

// Ids run 0001 upward; a company with only a name stores empty texts; after an addition
// the whole register is listed again, by name in Thai order, and the add window closes.
void TestCompanies::addNumbersFromOneAndShowsAll()
{
    Fixture fx;
    QVERIFY(fx.action("main_frm/comp_info")->isVisible());
    fx.click("main_frm/comp_info");
    QCOMPARE(fx.modal.shown, QStringList{"comp_info_frm"});

    addCompany(fx, "ขวดทอง", "1 ถนนสุขุมวิท", "021234567", "021234568");
    QVERIFY(!fx.window("add_comp_frm")->isVisible());
    findCompanies(fx, "ขวด");
    addCompany(fx, "  ไก่งาม "); // stored without the blanks
    // the search was dropped: ไก่งาม holds no ขวด; ไก่ sorts under ก
    QCOMPARE(listed(fx), (QStringList{"ไก่งาม", "ขวดทอง"}));

    QCOMPARE(fx.scalar("select compid from company where compname = 'ขวดทอง'").toString(),
             QString("0001"));
    QCOMPARE(fx.scalar("select compid from company where compname = 'ไก่งาม'").toString(),
             QString("0002"));
    QCOMPARE(fx.count("company", "compname = 'ขวดทอง' and compaddress = '1 ถนนสุขุมวิท' and "
                                 "compphone = '021234567' and compfax = '021234568'"),
             1);
    QCOMPARE(fx.count("company", "compname = 'ไก่งาม' and compaddress = '' and compphone = '' "
                                 "and compfax = ''"),
             1);

    // each opening starts empty
    fx.closeAll();
    fx.widget<QLineEdit>("add_comp_frm/comp_name")->setText("left over");
    openRegister(fx);
    fx.click("comp_info_frm/add_comp");
    QVERIFY(fx.text("add_comp_frm/comp_name").isEmpty());
    TAVU_CHECK_BOXES(fx);
}

void TestCompanies::addRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << needName;
    QTest::newRow("blanks only") << "   " << needName;
    QTest::newRow("same name") << "บริษัท \"ดี\" จำกัด" << nameExists;
    QTest::newRow("same name other case") << "ACME co" << nameExists;
    QTest::newRow("same name with blanks around") << "  Acme Co " << nameExists;
}

// A refused addition writes nothing and keeps the boxes as typed.
void TestCompanies::addRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    Fixture fx;
    addCompany(fx, "บริษัท \"ดี\" จำกัด");
    addCompany(fx, "Acme Co");
    const int before = fx.count("company");

    addCompany(fx, name, "ที่อยู่", "0812345678", "fax");
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(fx.count("company"), before);
    QVERIFY(fx.window("add_comp_frm")->isVisible());
    QCOMPARE(fx.text("add_comp_frm/comp_name"), name);
    QCOMPARE(fx.text("add_comp_frm/comp_addr"), QString("ที่อยู่"));
    QCOMPARE(fx.text("add_comp_frm/comp_phone"), QString("0812345678"));
    QCOMPARE(fx.text("add_comp_frm/comp_fax"), QString("fax"));
    TAVU_CHECK_BOXES(fx);
}

void TestCompanies::invisibleAndControlCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored"); // "" when refused as empty
    const QChar zwsp(0x200B), bom(0xFEFF);
    QTest::newRow("zero-width space") << QString(zwsp) << "";
    QTest::newRow("byte-order mark, blanks, zero-width joiner")
        << (QString(bom) + QChar(' ') + QChar(0x200D) + QChar(0x3000)) << "";
    QTest::newRow("Hangul filler") << QString(QChar(0x3164)) << "";
    QTest::newRow("NUL and a tab") << (QString(QChar(0)) + QChar('\t')) << "";
    QTest::newRow("NUL inside") << QString("ขวด") + QChar(0) + "ทอง"
                                << "ขวดทอง";
    QTest::newRow("escape and invisible ends")
        << QString(bom) + "ไก่" + QChar(0x1B) + "งาม" + zwsp << "ไก่งาม";
}

// A name of invisible characters only is refused as empty; control characters are taken
// out of every box before the company is stored.
void TestCompanies::invisibleAndControlCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    Fixture fx;
    const QString address = QString("1 ถนน") + QChar(0) + "สุขุมวิท" + QChar(0x200B);
    addCompany(fx, name, address, QString(QChar(0x7F)) + "021234567");
    if (stored.isEmpty()) {
        QCOMPARE(fx.msg.takeInfo(), needName);
        QCOMPARE(fx.count("company"), 0);
        QVERIFY(fx.window("add_comp_frm")->isVisible());
    } else {
        QCOMPARE(fx.count("company",
                          "compname = ? and compaddress = '1 ถนนสุขุมวิท' and "
                          "compphone = '021234567' and compfax = ''",
                          {stored}),
                 1);
        QCOMPARE(listed(fx), QStringList{stored});
    }
    TAVU_CHECK_BOXES(fx);
}

// The insert and its numbering are one: when the id cannot be written no row is left.
void TestCompanies::fileRefusalSaidInThai_data()
{
    QTest::addColumn<QString>("pragma"); // what makes the file refuse the next write
    QTest::addColumn<QString>("thai");
    QTest::addColumn<QString>("engine");
    QTest::newRow("no room left") << "max_page_count"
                                  << "บันทึกไม่สำเร็จ เนื่องจากพื้นที่ในดิสก์ของฐานข้อมูลเต็ม "
                                     "กรุณาลบแฟ้มที่ไม่ใช้ออกจากดิสก์นั้น แล้วทำรายการอีกครั้ง"
                                  << "database or disk is full";
    QTest::newRow("read-only") << "query_only"
                               << "บันทึกไม่สำเร็จ เนื่องจากแฟ้มฐานข้อมูลหรือโฟลเดอร์ของแฟ้มบันทึกไม่ได้ "
                                  "(อ่านได้อย่างเดียว) กรุณาให้ผู้ดูแลระบบกำหนดสิทธิ์ให้บันทึกได้ "
                                  "แล้วทำรายการอีกครั้ง"
                               << "attempt to write a readonly database";
}

// A file whose disk is full or which may not be written refuses the add: the box says so in
// Thai and what to do, then the engine's words for the administrator; nothing is written.
void TestCompanies::fileRefusalSaidInThai()
{
    QFETCH(QString, pragma);
    QFETCH(QString, thai);
    QFETCH(QString, engine);
    Fixture fx;
    if (fx.onServer())
        QSKIP("a refusal of the file's own disk");
    QSqlQuery q(fx.app().db());
    if (pragma == "max_page_count") {
        // the file may not grow by a page: some add soon needs one
        QVERIFY(q.exec("pragma page_count") && q.next());
        QVERIFY(q.exec(QStringLiteral("pragma max_page_count = %1").arg(q.value(0).toInt())));
    } else {
        QVERIFY(q.exec("pragma query_only = 1"));
    }
    const QString address = QString(200, QChar(0x0E01)); // two hundred ก
    int added = 0;
    for (int i = 0; i < 100 && fx.msg.leftOver().isEmpty(); ++i) {
        addCompany(fx, QStringLiteral("บริษัท %1").arg(i), address);
        if (fx.msg.leftOver().isEmpty())
            ++added;
    }
    const QString shown = fx.msg.takeError();
    QCOMPARE(shown.section('\n', 0, 0), thai);
    QVERIFY2(shown.section('\n', 1).startsWith("รายละเอียดสำหรับผู้ดูแลระบบ: "), qPrintable(shown));
    QVERIFY2(shown.contains(engine), qPrintable(shown));
    q.exec("pragma query_only = 0");
    QCOMPARE(fx.count("company"), added); // the refused add wrote nothing
    TAVU_CHECK_BOXES(fx);
}

void TestCompanies::addRolledBackWhenNumberingFails()
{
    Fixture fx([](Fixture& fx) {
        fx.exec("insert into company(compid,compname) values('0001','สยามค้าส่ง')");
    });
    fx.failOn("company", "update");
    addCompany(fx, "บริษัทใหม่");
    QVERIFY(fx.msg.takeError().contains("refused"));
    QCOMPARE(fx.count("company"), 1);
    QVERIFY(fx.window("add_comp_frm")->isVisible());
    QCOMPARE(listed(fx), QStringList{"สยามค้าส่ง"}); // the register still lists what is stored
    TAVU_CHECK_BOXES(fx);
}

// The edit window loads the chosen company at each opening, writes all four boxes to it
// alone, stays open, and the register keeps its search.
void TestCompanies::editLoadsSavesAndKeepsSearch()
{
    Fixture fx;
    addCompany(fx, "สยามค้าส่ง", "กรุงเทพ", "021111111", "022222222");
    addCompany(fx, "สยามพัสดุ", "เชียงใหม่", "053333333", "");
    addCompany(fx, "ธนบุรีการค้า");
    findCompanies(fx, "สยาม");
    QCOMPARE(listed(fx), (QStringList{"สยามค้าส่ง", "สยามพัสดุ"}));
    QVERIFY(fx.choose(list, nameColumn, "สยามพัสดุ"));

    openRegister(fx);
    fx.click("comp_info_frm/edit_comp");
    QCOMPARE(fx.modal.shown.last(), QString("edit_comp_frm"));
    QCOMPARE(fx.text("edit_comp_frm/comp_name"), QString("สยามพัสดุ"));
    QCOMPARE(fx.text("edit_comp_frm/comp_addr"), QString("เชียงใหม่"));
    QCOMPARE(fx.text("edit_comp_frm/comp_phone"), QString("053333333"));
    QCOMPARE(fx.text("edit_comp_frm/comp_fax"), QString(""));

    fx.type("edit_comp_frm/comp_name", "สยามพัสดุภัณฑ์");
    fx.type("edit_comp_frm/comp_addr", "ลำปาง");
    fx.type("edit_comp_frm/comp_phone", "054444444");
    fx.type("edit_comp_frm/comp_fax", "054444445");
    fx.click("edit_comp_frm/add_btn");
    QVERIFY(fx.window("edit_comp_frm")->isVisible());
    QCOMPARE(fx.count("company", "compid = '0002' and compname = 'สยามพัสดุภัณฑ์' and "
                                 "compaddress = 'ลำปาง' and compphone = '054444444' and "
                                 "compfax = '054444445'"),
             1);
    QCOMPARE(fx.count("company", "compid = '0001' and compname = 'สยามค้าส่ง' and "
                                 "compaddress = 'กรุงเทพ'"),
             1);
    // the search stays shown, on its first row
    QCOMPARE(listed(fx), (QStringList{"สยามค้าส่ง", "สยามพัสดุภัณฑ์"}));
    QCOMPARE(fx.current(list, nameColumn), QString("สยามค้าส่ง"));

    // saving its own name again is no clash
    fx.click("edit_comp_frm/add_btn");
    QCOMPARE(fx.count("company", "compname = 'สยามพัสดุภัณฑ์'"), 1);

    // the next opening loads the company then chosen
    openRegister(fx);
    QVERIFY(fx.choose(list, nameColumn, "สยามค้าส่ง"));
    fx.click("comp_info_frm/edit_comp");
    QCOMPARE(fx.text("edit_comp_frm/comp_name"), QString("สยามค้าส่ง"));
    TAVU_CHECK_BOXES(fx);
}

void TestCompanies::editRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << needName;
    QTest::newRow("another company's name") << "ธนบุรีการค้า" << nameExists;
}

void TestCompanies::editRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    Fixture fx;
    addCompany(fx, "สยามค้าส่ง", "กรุงเทพ");
    addCompany(fx, "ธนบุรีการค้า", "ธนบุรี");
    QVERIFY(fx.choose(list, nameColumn, "สยามค้าส่ง"));
    fx.click("comp_info_frm/edit_comp");
    fx.type("edit_comp_frm/comp_name", name);
    fx.type("edit_comp_frm/comp_addr", "ที่ใหม่");
    fx.click("edit_comp_frm/add_btn");
    QCOMPARE(fx.msg.takeInfo(), message);
    QCOMPARE(
        fx.count("company", "compid = '0001' and compname = 'สยามค้าส่ง' and compaddress = 'กรุงเทพ'"),
        1);
    QCOMPARE(fx.count("company", "compname = 'ธนบุรีการค้า'"), 1);
    QCOMPARE(fx.text("edit_comp_frm/comp_name"), name);
    TAVU_CHECK_BOXES(fx);
}

// The question names the current company; No changes nothing; Yes deletes that company
// only and the search stays shown.
void TestCompanies::deleteAsksAndKeepsSearch()
{
    Fixture fx;
    addCompany(fx, "สยามค้าส่ง");
    addCompany(fx, "สยามพัสดุ");
    addCompany(fx, "ธนบุรีการค้า");
    findCompanies(fx, "สยาม");
    QVERIFY(fx.choose(list, nameColumn, "สยามพัสดุ"));

    fx.msg.answerNo();
    fx.click("comp_info_frm/del_comp");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ สยามพัสดุ ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("company"), 3);

    fx.msg.answerYes();
    fx.click("comp_info_frm/del_comp");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ สยามพัสดุ ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("company"), 2);
    QCOMPARE(fx.count("company", "compname = 'สยามพัสดุ'"), 0);
    QCOMPARE(listed(fx), QStringList{"สยามค้าส่ง"}); // the search stays: no ธนบุรีการค้า
    TAVU_CHECK_BOXES(fx);
}

void TestCompanies::deleteOnEmptyListDeletesNothing()
{
    Fixture fx;
    addCompany(fx, "สยามค้าส่ง");
    fx.exec("update company set compid = '' where compid = '0001'"); // would match an empty id
    findCompanies(fx, "ไม่มีชื่อนี้");
    QCOMPARE(fx.rows(list), 0);
    fx.msg.answerYes();
    fx.click("comp_info_frm/del_comp");
    QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ  ออกจากฐานข้อมูล"));
    QCOMPARE(fx.count("company"), 1);
    TAVU_CHECK_BOXES(fx);
}

void TestCompanies::search_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("part of names") << "การ" << QStringList{"เกษตรการค้า", "ธนบุรีการค้า"};
    QTest::newRow("empty lists all")
        << "" << QStringList{"เกษตรการค้า", "ธนบุรีการค้า", "ร้าน 100% ดี", "สยามค้าส่ง"};
    QTest::newRow("no match") << "ไม่มี" << QStringList{};
    QTest::newRow("percent taken as typed") << "0%" << QStringList{"ร้าน 100% ดี"};
    QTest::newRow("quote in key") << "\"" << QStringList{};
}

// A search lists the companies whose name contains the keyword, in Thai order.
void TestCompanies::search()
{
    QFETCH(QString, key);
    QFETCH(QStringList, found);
    Fixture fx;
    for (const char* name : {"สยามค้าส่ง", "ธนบุรีการค้า", "เกษตรการค้า", "ร้าน 100% ดี"})
        addCompany(fx, QString::fromUtf8(name));
    findCompanies(fx, key);
    QCOMPARE(listed(fx), found);
    QCOMPARE(fx.current(list, nameColumn), found.value(0)); // the first found, or none
    TAVU_CHECK_BOXES(fx);
}

void TestCompanies::boundBoxesReadOnlyAndFollowRow()
{
    Fixture fx;
    addCompany(fx, "ขวดทอง", "1 ถนนสุขุมวิท", "021234567", "021234568");
    addCompany(fx, "ไก่งาม", "2 ถนนพหลโยธิน", "029999999", "");
    QVERIFY(fx.widget<QLineEdit>("comp_info_frm/comp_name")->isReadOnly());
    QVERIFY(fx.widget<QPlainTextEdit>("comp_info_frm/comp_addr")->isReadOnly());
    QVERIFY(fx.widget<QLineEdit>("comp_info_frm/comp_phone")->isReadOnly());
    QVERIFY(fx.widget<QLineEdit>("comp_info_frm/comp_fax")->isReadOnly());
    QCOMPARE(fx.text("comp_info_frm/comp_name"), QString("ไก่งาม"));
    QCOMPARE(fx.text("comp_info_frm/comp_addr"), QString("2 ถนนพหลโยธิน"));
    fx.click("comp_info_frm/comp_navi/next");
    QCOMPARE(fx.text("comp_info_frm/comp_name"), QString("ขวดทอง"));
    QCOMPARE(fx.text("comp_info_frm/comp_phone"), QString("021234567"));
    QCOMPARE(fx.text("comp_info_frm/comp_fax"), QString("021234568"));
    TAVU_CHECK_BOXES(fx);
}

void TestCompanies::companyDeletedByAnotherProgram_data()
{
    QTest::addColumn<QString>("op");
    QTest::newRow("delete") << "delete";
    QTest::newRow("edit window") << "edit";
}

// Another program deleted the company while the register showed it: the delete and the
// save write nothing, say the company is not found, and the list no longer shows it.
void TestCompanies::companyDeletedByAnotherProgram()
{
    QFETCH(QString, op);
    Fixture fx([](Fixture& f) {
        f.exec("insert into company(compid,compname,compaddress,compphone,compfax) values"
               "('0001','ขวดทอง','','',''),('0002','ไก่งาม','','','')");
    });
    openRegister(fx);
    QVERIFY(fx.choose(list, nameColumn, "ขวดทอง"));
    if (op == "edit")
        fx.click("comp_info_frm/edit_comp");
    fx.exec("delete from company where compid = '0001'");

    if (op == "edit") {
        fx.type("edit_comp_frm/comp_name", "ขวดเงิน");
        fx.type("edit_comp_frm/comp_phone", "021234567");
        fx.click("edit_comp_frm/add_btn");
        QVERIFY(!fx.window("edit_comp_frm")->isVisible());
    } else {
        fx.msg.answerYes();
        fx.click("comp_info_frm/del_comp");
        QCOMPARE(fx.msg.takeConfirm(), QString("ต้องการลบ ขวดทอง ออกจากฐานข้อมูล"));
    }
    QCOMPARE(fx.msg.takeInfo(), QString("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ"));
    QCOMPARE(fx.count("company"), 1);
    QCOMPARE(fx.count("company", "compid = '0002' and compname = 'ไก่งาม' and compphone = ''"), 1);
    QCOMPARE(listed(fx), QStringList{"ไก่งาม"});
    TAVU_CHECK_BOXES(fx);
}

QTEST_MAIN(TestCompanies)
#include "test_companies.moc"
