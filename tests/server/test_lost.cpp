// The server stopped under an open document window and started again: while it is down
// every action says so and changes nothing, the window still closes (its staged line kept
// on the server), and once it is back the program opens its connection again, lists the
// staged line at the next opening and saves the document.
//
// The test runs its own small cluster, so that stopping it disturbs no other test.

#include "data/database.h"
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using testing::Fixture;

namespace {

const QString pen = QStringLiteral("000101000001");

// What the user reads first while the server cannot be reached; the engine's own words
// follow it on a line of their own.
QString lostHead(const QString& address)
{
    return QStringLiteral("ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้ (%1)\n"
                          "รายการนี้ยังไม่ได้บันทึก กรุณาตรวจสอบว่าเครื่องแม่ข่ายเปิดอยู่"
                          "และเครือข่ายใช้งานได้ แล้วทำรายการอีกครั้ง")
        .arg(address);
}

// A material with ten on hand, a free durable item, a requester and an officer.
void seed(Fixture& fx)
{
    fx.exec("insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
            "invgroupid,invtypeid) values(?,'ปากกา','ด้าม',10,10,100,0,'0001','01')",
            {pen});
    fx.exec("insert into employee(empid,empname,empphone,empposition,deptgroupid,deptid,u_type_id) "
            "values('010002','สมศรี ขยันงาน','','เจ้าหน้าที่ธุรการ','01','0001',0),"
            "('010003','สมชาย รักษ์พัสดุ','','เจ้าหน้าที่พัสดุ','01','0001',2)");
    fx.exec("insert into durable(serialno,durname,unitprice,durgroupid,durtypeid) "
            "values('SN1','เครื่องคอมพิวเตอร์',25000,'0001','0001')");
    fx.exec("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) "
            "values('PC-1','SN1',1,'0001','0001')");
}

// A document window as the test drives it: where it is opened from, how a line is staged
// and the header filled, and what the database holds of its staged and saved lines.
struct Document {
    QString window;
    QString listButton; // on the main window
    QString addButton;  // on the list window
    QString linesGrid;
    QString saveButton;
    std::function<void(Fixture&)> stage;
    std::function<void(Fixture&, const QString&)> fillHeader;
    std::function<int(Fixture&)> staged;
    std::function<int(Fixture&, const QString&)> saved;
    std::function<int(Fixture&)> taken; // what the staged line took: stock, or the status
};

Document document(const QString& name)
{
    if (name == QLatin1String("issue"))
        return {
            "new_pay_frm",
            "main_frm/pay_inv_btn",
            "pay_list_frm/Button1",
            "new_pay_frm/tem_list",
            "new_pay_frm/save_btn",
            [](Fixture& fx) {
                fx.type("new_pay_frm/inv_id", pen);
                fx.type("new_pay_frm/val", "3");
                fx.click("new_pay_frm/add_btn");
            },
            [](Fixture& fx, const QString& id) {
                fx.type("new_pay_frm/pay_id", id);
                fx.type("new_pay_frm/dept_id", "0001");
                fx.type("new_pay_frm/emp_id", "010002");
                fx.type("new_pay_frm/semp_id", "010003");
            },
            [](Fixture& fx) { return fx.count("invpayment2", "invpayid = 'tmp'"); },
            [](Fixture& fx, const QString& id) {
                return fx.count("invpayment", "invpayid = ?", {id}) +
                       fx.count("invpayment2", "invpayid = ?", {id});
            },
            [](Fixture& fx) { return fx.scalar("select netqty from inv").toInt(); },
        };
    return {
        "new_bor_frm",
        "main_frm/bor_dur_btn",
        "bor_list_frm/add_bor_btn",
        "new_bor_frm/item_list",
        "new_bor_frm/sav_btn",
        [](Fixture& fx) {
            fx.type("new_bor_frm/dur_id", "PC-1");
            fx.click("new_bor_frm/add_btn");
        },
        [](Fixture& fx, const QString& id) {
            fx.type("new_bor_frm/bor_id", id);
            fx.type("new_bor_frm/bor_date", "11/12/2569");
            fx.type("new_bor_frm/dept_id", "0001");
            fx.type("new_bor_frm/emp_id", "010002");
            fx.type("new_bor_frm/semp_id", "010003");
        },
        [](Fixture& fx) { return fx.count("durableborrow2", "durbowid = 'tmp'"); },
        [](Fixture& fx, const QString& id) {
            return fx.count("durableborrow", "durbowid = ?", {id}) +
                   fx.count("durableborrow2", "durbowid = ?", {id});
        },
        [](Fixture& fx) { return fx.scalar("select status_id from durable2").toInt(); },
    };
}

void open(Fixture& fx, const Document& d)
{
    fx.closeAll();
    fx.click(d.listButton);
    fx.click(d.addButton);
}

// Takes every box left and checks each is the error box of a server out of reach: the
// Thai text exactly, then the engine's own words. At least one must have been shown.
void takeLostBoxes(Fixture& fx, const QString& address)
{
    const QString head = lostHead(address);
    QStringList left = fx.msg.leftOver();
    QVERIFY2(!left.isEmpty(), "no box shown");
    const QString prefix = QStringLiteral("error box not checked: ");
    for (const QString& box : left) {
        QVERIFY2(box.startsWith(prefix), qPrintable(box));
        const QString text = box.mid(prefix.size());
        QVERIFY2(text.startsWith(head + QLatin1Char('\n')), qPrintable(text));
        QVERIFY2(!text.mid(head.size() + 1).trimmed().isEmpty(), qPrintable(text));
    }
    fx.msg.reset();
}

} // namespace

class TestLost : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void documentOutlivesStoppedServer_data();
    void documentOutlivesStoppedServer();
    void idleProgramFindsServerAgain();

private:
    // pg_ctl on the test's cluster, as the user that owns it.
    void pgCtl(const QStringList& arguments);
    void stopServer()
    {
        pgCtl({QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")});
    }
    void startServer();

    QTemporaryDir m_dir;
    QString m_cluster;
    QString m_address;
};

void TestLost::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The server runs as user nobody when the test runs as root; it must reach its folder.
    QFile::setPermissions(m_dir.path(),
                          QFile::permissions(m_dir.path()) | QFile::ExeOther | QFile::ReadOther);
    m_cluster = m_dir.filePath(QStringLiteral("cluster"));
    const QString script = QStringLiteral(TAVU_PGCLUSTER);
    QProcess start;
    start.start(QStringLiteral("sh"), {script, QStringLiteral("start"), m_cluster});
    QVERIFY(start.waitForFinished(120000));
    QVERIFY2(start.exitCode() == 0, start.readAllStandardError().constData());
    m_address = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
    QVERIFY2(data::ServerAddress::parse(m_address).valid(), qPrintable(m_address));
    // The fixtures make their databases on this cluster, not on the run's shared one.
    const QString addressFile = m_dir.filePath(QStringLiteral("address"));
    QFile f(addressFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(m_address.toUtf8());
    f.close();
    qputenv("TAVU_TEST_SERVER_FILE", addressFile.toUtf8());
}

void TestLost::cleanupTestCase()
{
    if (!QFileInfo::exists(m_cluster + QStringLiteral("/data")))
        return;
    stopServer();
    QDir(m_cluster).removeRecursively();
}

void TestLost::pgCtl(const QStringList& arguments)
{
    const QStringList versions =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(!versions.isEmpty());
    QString newest = versions.first();
    for (const QString& v : versions)
        newest = v.toInt() > newest.toInt() ? v : newest;
    QStringList command{QStringLiteral("/usr/lib/postgresql/%1/bin/pg_ctl").arg(newest),
                        QStringLiteral("-D"), m_cluster + QStringLiteral("/data")};
    command << arguments;
    if (geteuid() == 0)
        command =
            QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")} +
            command;
    QProcess p;
    p.start(geteuid() == 0 ? QStringLiteral("runuser") : command.takeFirst(), command);
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
}

void TestLost::startServer()
{
    const data::ServerAddress a = data::ServerAddress::parse(m_address);
    pgCtl({QStringLiteral("-l"), m_cluster + QStringLiteral("/server.log"), QStringLiteral("-w"),
           QStringLiteral("-o"),
           QStringLiteral("-p %1 -k %2 -c listen_addresses=%3 -c fsync=off")
               .arg(a.port)
               .arg(m_cluster, a.host),
           QStringLiteral("start")});
}

void TestLost::documentOutlivesStoppedServer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("closeBox"); // closed by its close box, or by its cancel button
    QTest::newRow("issue, cancel") << "issue" << false;
    QTest::newRow("issue, close box") << "issue" << true;
    QTest::newRow("loan, cancel") << "loan" << false;
    QTest::newRow("loan, close box") << "loan" << true;
}

void TestLost::documentOutlivesStoppedServer()
{
    QFETCH(QString, kind);
    QFETCH(bool, closeBox);
    const Document d = document(kind);
    Fixture fx(seed);
    open(fx, d);
    d.stage(fx);
    QCOMPARE(fx.rows(d.linesGrid), 1);
    const int taken = d.taken(fx);
    TAVU_CHECK_BOXES(fx);

    stopServer();
    // A check that fails while the server is down leaves the fixture a server to drop its
    // database on.
    bool down = true;
    auto restart = qScopeGuard([&] {
        if (down)
            startServer();
    });
    // The save says why it cannot, and leaves the window open with what was typed.
    d.fillHeader(fx, "D1");
    fx.click(d.saveButton);
    takeLostBoxes(fx, fx.serverAddress());
    QVERIFY(fx.window(d.window)->isVisible());
    // The window closes all the same, its line left staged on the server.
    if (closeBox)
        fx.window(d.window)->close();
    else
        fx.click(d.window + "/can_btn");
    takeLostBoxes(fx, fx.serverAddress());
    QVERIFY(!fx.window(d.window)->isVisible());
    // Opening it again while the server is down says so as well.
    open(fx, d);
    takeLostBoxes(fx, fx.serverAddress());
    fx.window(d.window)->close();
    takeLostBoxes(fx, fx.serverAddress());
    QVERIFY(!fx.window(d.window)->isVisible());

    startServer();
    down = false;
    // The next opening finds the server again and lists the line staged before.
    open(fx, d);
    TAVU_CHECK_BOXES(fx);
    QCOMPARE(fx.rows(d.linesGrid), 1);
    QCOMPARE(d.staged(fx), 1);
    QCOMPARE(d.taken(fx), taken);
    QCOMPARE(d.saved(fx, "D1"), 0);
    // and the save works.
    d.fillHeader(fx, "D1");
    fx.click(d.saveButton);
    TAVU_CHECK_BOXES(fx);
    QVERIFY(!fx.window(d.window)->isVisible());
    QCOMPARE(d.staged(fx), 0);
    QCOMPARE(d.saved(fx, "D1"), 2);
    QCOMPARE(d.taken(fx), taken);
}

// The server stopped and started again while the program stood idle: the first action
// after it is back finds it without a word, with the user's staged line still theirs.
void TestLost::idleProgramFindsServerAgain()
{
    const Document d = document("issue");
    Fixture fx(seed);
    open(fx, d);
    d.stage(fx);
    stopServer();
    startServer();
    d.fillHeader(fx, "D2");
    fx.click(d.saveButton);
    TAVU_CHECK_BOXES(fx);
    QVERIFY(!fx.window(d.window)->isVisible());
    QCOMPARE(d.staged(fx), 0);
    QCOMPARE(d.saved(fx, "D2"), 2);
    QCOMPARE(d.taken(fx), 7);
}

QTEST_MAIN(TestLost)
#include "test_lost.moc"
