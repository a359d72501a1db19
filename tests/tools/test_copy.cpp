// tavu-copy run as the office runs it, as a process, onto a throwaway PostgreSQL cluster of
// this test's own: every row of a small file arrives as it was, numbering goes on after the
// copy, and a server database that is not newly made, a file that is not one of ours, or a
// copy that does not agree with its file leaves the server as it was.

#include "data/database.h"
#include "data/passwords.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

struct Run {
    int code = -1;
    QString out;
    QString err;
};

// The copy as an officer starts it, the password given through the environment.
Run copyTool(const QString& file, const QString& address)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVU_SERVER_PASSWORD"), QString());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TAVU_COPY), {file, address});
    if (!p.waitForFinished(300000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void runAll(QSqlDatabase db, const QStringList& statements, const QList<QVariantList>& values = {})
{
    for (int i = 0; i < statements.size(); ++i) {
        QSqlQuery q(db);
        const QVariantList bound = values.value(i);
        if (bound.isEmpty()) { // the server prepares no definitions
            QVERIFY2(q.exec(statements[i]),
                     qPrintable(statements[i] + ": " + q.lastError().text()));
            continue;
        }
        QVERIFY2(q.prepare(statements[i]), qPrintable(statements[i] + q.lastError().text()));
        for (const QVariant& v : bound)
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(statements[i] + ": " + q.lastError().text()));
    }
}

// The numbers a double is made of, compared bit for bit (0.0 and -0.0 differ).
bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A value read from the file and the same read from the server: null for null, the same
// number of the same kind, the same text, the same bytes.
bool sameValue(const QVariant& inFile, const QVariant& onServer)
{
    if (inFile.isNull() || onServer.isNull())
        return inFile.isNull() && onServer.isNull();
    switch (inFile.typeId()) {
    case QMetaType::LongLong:
        // The server's driver reads a bigint that is not negative as unsigned.
        return (onServer.typeId() == QMetaType::LongLong ||
                onServer.typeId() == QMetaType::ULongLong) &&
               inFile.toLongLong() == onServer.toLongLong();
    case QMetaType::Double:
        return onServer.typeId() == QMetaType::Double &&
               sameDouble(inFile.toDouble(), onServer.toDouble());
    case QMetaType::QByteArray:
        return onServer.typeId() == QMetaType::QByteArray &&
               inFile.toByteArray() == onServer.toByteArray();
    default:
        return onServer.typeId() == QMetaType::QString && inFile.toString() == onServer.toString();
    }
}

} // namespace

class TestCopy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void copiesEveryRow();
    void numberingGoesOn();
    void refusesServerNotNew_data();
    void refusesServerNotNew();
    void refusesFile_data();
    void refusesFile();
    void differenceKeepsNothing_data();
    void differenceKeepsNothing();
    void textWithNulKeepsNothing();

private:
    QString newDatabase();
    // A new server database as the program leaves it after its first opening: the tables
    // and the seed rows.
    QString openedDatabase();
    QSqlDatabase server(const QString& address);
    qint64 serverCount(const QString& address, const QString& sql);
    void writeOffice(const QString& path);
    void compareEveryRow(const QString& file, const QString& address);

    QTemporaryDir m_dir;
    QString m_cluster;
    QString m_address;
    int m_databases = 0;
};

void TestCopy::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The server runs as user nobody when the test runs as root; it must reach its folder.
    QFile::setPermissions(m_dir.path(),
                          QFile::permissions(m_dir.path()) | QFile::ExeOther | QFile::ReadOther);
    m_cluster = m_dir.filePath(QStringLiteral("cluster"));
    QProcess start;
    start.start(QStringLiteral("sh"),
                {QStringLiteral(TAVU_PGCLUSTER), QStringLiteral("start"), m_cluster});
    QVERIFY(start.waitForFinished(120000));
    QVERIFY2(start.exitCode() == 0, start.readAllStandardError().constData());
    m_address = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
    QVERIFY2(data::ServerAddress::parse(m_address).valid(), qPrintable(m_address));
}

void TestCopy::cleanupTestCase()
{
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
    if (!m_cluster.isEmpty())
        QProcess::execute(QStringLiteral("sh"),
                          {QStringLiteral(TAVU_PGCLUSTER), QStringLiteral("stop"), m_cluster});
}

QSqlDatabase TestCopy::server(const QString& address)
{
    if (QSqlDatabase::contains(address))
        return QSqlDatabase::database(address);
    const data::ServerAddress a = data::ServerAddress::parse(address);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), address);
    db.setHostName(a.host);
    db.setPort(a.port);
    db.setUserName(a.user);
    db.setDatabaseName(a.database);
    if (!db.open())
        qFatal("test server: %s", qPrintable(db.lastError().text()));
    return db;
}

QString TestCopy::newDatabase()
{
    const QString name = QStringLiteral("copy_%1").arg(++m_databases);
    QSqlQuery q(server(m_address));
    if (!q.exec(QStringLiteral("create database %1").arg(name)))
        qFatal("%s", qPrintable(q.lastError().text()));
    QString address = m_address;
    address.replace(QRegularExpression(QStringLiteral("/[^/]*$")), QLatin1Char('/') + name);
    return address;
}

QString TestCopy::openedDatabase()
{
    const QString address = newDatabase();
    data::Database db(QStringLiteral("test-opened"));
    if (!db.openServer(address, QString()))
        qFatal("%s", qPrintable(db.error()));
    return address;
}

qint64 TestCopy::serverCount(const QString& address, const QString& sql)
{
    QSqlQuery q(server(address));
    if (!q.exec(sql) || !q.next())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q.value(0).toLongLong();
}

// A small office: Thai names, emoji, quotes and line breaks, empty values, numbers that
// lose something when they go through text or a double, lines still staged under "tmp",
// an item in every status, the office's own name, and a company whose newest number was
// deleted.
void TestCopy::writeOffice(const QString& path)
{
    data::Database file(QStringLiteral("test-office"));
    QVERIFY2(file.open(path), qPrintable(file.error()));
    const QVariant null;
    runAll(
        file.connection(),
        {
            "insert into invgroup(invgroupid,invgroupname) values(?,?)",
            "insert into invgroup(invgroupid,invgroupname) values(?,?)",
            "insert into invtype(invtypeid,invtypename,invgroupid) values(?,?,?)",
            "insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
            "invgroupid,invtypeid) values(?,?,?,?,?,?,?,?,?)",
            "insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
            "invgroupid,invtypeid) values(?,?,?,?,?,?,?,?,?)",
            "insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,"
            "invgroupid,invtypeid) values(?,?,?,?,?,?,?,?,?)",
            "insert into invreceive(receiveid,receivedate,compid,purchaseno,invoiceno,totalprice,"
            "vat,netprice) values(?,?,?,?,?,?,?,?)",
            "insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) "
            "values(?,?,?,?,?,?)",
            "insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) "
            "values(?,?,?,?,?,?)",
            "insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) "
            "values(?,?,?,?,?,?)",
            "insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) "
            "values(?,?,?,?,?,?)",
            // a line deleted in the middle: the rowids after it keep their numbers
            "delete from invreceive2 where rowid = 2",
            "insert into invpayment(invpayid,invpaydate,deptid,emprecid,emppayid) "
            "values(?,?,?,?,?)",
            "insert into invpayment2(invpayid,invid,invname,payqty) values(?,?,?,?)",
            "insert into invpayment2(invpayid,invid,invname,payqty) values(?,?,?,?)",
            "insert into durablegroup(durgroupid,durgroupname) values(?,?)",
            "insert into durabletype(durtypeid,durtypename,durgroupid) values(?,?,?)",
            "insert into durable(serialno,durname,unitprice,unitname,durgroupid,durtypeid) "
            "values(?,?,?,?,?,?)",
            "insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) "
            "values ('D-1','S1',1,'01','0101'),('D-2','S1',2,'01','0101'),"
            "('D-3','S1',3,'01','0101'),('D-4','S1',4,'01','0101'),"
            "('D-5','S1',4,'01','0101'),('D-6','S1',null,'01','0101')",
            "insert into durableborrow2(durbowid,durid,bor_status_id) values('tmp','D-2',1)",
            "insert into durablerepair3(durrepairid,durid,repairdescription,price) "
            "values(?,?,?,?)",
            "insert into durablerepair3(durrepairid,durid,repairdescription,price) "
            "values(?,?,?,?)",
            "insert into company(compid,compname,compaddress) values('C1','บริษัท ก','')",
            "insert into company(compid,compname,compaddress) values('C2','ห้าง \"ข\"',null)",
            "insert into company(compid,compname,compaddress) values('C3','ร้าน ค',null)",
            "delete from company where compid = 'C3'",
            "insert into office(officename,officeaddress) values(?,?)",
        },
        {
            {"01", "วัสดุสำนักงาน 📎"},
            {"02", null},
            {"0101", "เครื่องเขียน", "01"},
            {"010001", "ปากกา ✏️ สีน้ำเงิน 'ด้ามยาว'",
             "ด้าม", 0.1 + 0.2, 9007199254740993LL, 100, 10, "01", "0101"},
            {"010002", "กระดาษ A4\nแบบ \"80 แกรม\"", "รีม", 1.0 / 3, -5, null, null, "01", "0101"},
            {"010003", "ยางลบ 🧽", null, null, null, 0, 0, "01", null},
            {"R001", "2026-01-31", "C1", "PO-๑", null, 1e-300, 0.07, -0.0},
            {"R001", "010001", "ปากกา ✏️ สีน้ำเงิน", 3, 0.1,
             0.30000000000000004},
            {"R001", "010002", "กระดาษ", 1, 2.5, 2.5},
            {"R001", "010002", "กระดาษ", 2, 1e308, 1e308},
            {"tmp", "010003", "ยางลบ 🧽", 7, 0.7, 4.8999999999999995},
            {},
            {"P001", "2026-02-01", "0001", "010001", "010001"},
            {"P001", "010001", "ปากกา", 2},
            {"TMP", "010002", "กระดาษ", 1},
            {"01", "ครุภัณฑ์คอมพิวเตอร์ 💻"},
            {"0101", "เครื่องพิมพ์", "01"},
            {"S1", "เครื่องพิมพ์เลเซอร์", 15999.99, "เครื่อง", "01", "0101"},
            {},
            {},
            {"RP1", "D-3", "เปลี่ยนลูกกลิ้ง 🔧", 1234.5},
            {"tmp", "D-4", null, 0.1},
            {},
            {},
            {},
            {},
            {"สำนักงานพัสดุ จังหวัดเชียงใหม่ 🏢", "ถนนโชตนา\nอำเภอเมือง"},
        });
}

// Every table of the file against the same table on the server, row by row in the order of
// the rowids (which the copy keeps), every column; the server has the file's tables and its
// mark, and a line the file staged has no owner there.
void TestCopy::compareEveryRow(const QString& path, const QString& address)
{
    QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), path);
    file.setDatabaseName(path);
    QVERIFY(file.open());
    QStringList tables;
    {
        QSqlQuery q(file);
        QVERIFY(q.exec("select name from sqlite_schema where type = 'table' and name not like "
                       "'sqlite\\_%' escape '\\' and name not like 'inv\\_name\\_search%' "
                       "escape '\\' order by name"));
        while (q.next())
            tables << q.value(0).toString();
    }
    QVERIFY(tables.size() > 30);
    QSqlDatabase onServer = server(address);
    QStringList serverTables;
    {
        QSqlQuery q(onServer);
        QVERIFY(q.exec("select tablename::text from pg_tables where schemaname = "
                       "current_schema() order by 1"));
        while (q.next())
            serverTables << q.value(0).toString();
    }
    QStringList expected = QStringList(tables) << "tavu_schema";
    expected.sort();
    QCOMPARE(serverTables, expected);
    // the copy leaves the planner its statistics: every table it wrote was analysed
    QCOMPARE(serverCount(address, "select count(*) from pg_stat_user_tables where "
                                  "schemaname = current_schema() and last_analyze is null"),
             0);

    qint64 compared = 0;
    for (const QString& table : tables) {
        QStringList columns;
        QSqlQuery info(file);
        QVERIFY(info.exec(QStringLiteral("pragma table_info(%1)").arg(table)));
        while (info.next())
            columns << info.value(1).toString();
        // The office's particulars and the sort-key rules, one row each, have no rowid on
        // the server.
        const bool rowids =
            serverCount(address, QStringLiteral("select count(*) from information_schema."
                                                "columns where table_schema = "
                                                "current_schema() and table_name = '%1' "
                                                "and column_name = 'rowid'")
                                     .arg(table)) == 1;
        const QString select = rowids ? QStringLiteral("select %1, rowid from %2 order by rowid")
                                      : QStringLiteral("select %1 from %2");
        QSqlQuery a(file);
        QSqlQuery b(onServer);
        QVERIFY2(a.exec(select.arg(columns.join(','), table)), qPrintable(a.lastError().text()));
        QVERIFY2(b.exec(select.arg(columns.join(','), table)), qPrintable(b.lastError().text()));
        while (a.next()) {
            QVERIFY2(b.next(), qPrintable(table + ": a row is missing on the server"));
            for (int c = 0; c < columns.size() + (rowids ? 1 : 0); ++c) {
                QVERIFY2(sameValue(a.value(c), b.value(c)),
                         qPrintable(QStringLiteral("%1.%2 of rowid %3: %4 (%5) in the file, "
                                                   "%6 (%7) on the server")
                                        .arg(table, columns.value(c, "rowid"),
                                             rowids ? a.value(columns.size()).toString() : "-",
                                             a.value(c).toString(), a.value(c).typeName(),
                                             b.value(c).toString(), b.value(c).typeName())));
            }
            ++compared;
        }
        QVERIFY2(!b.next(), qPrintable(table + ": the server has more rows"));
    }
    QVERIFY(compared > 40);
    QStringList staged;
    {
        QSqlQuery q(onServer);
        QVERIFY(q.exec("select table_name::text from information_schema.columns where "
                       "table_schema = current_schema() and column_name = 'staged_by'"));
        while (q.next())
            staged << q.value(0).toString();
    }
    QCOMPARE(staged.size(), 7);
    for (const QString& table : staged)
        QCOMPARE(serverCount(address, QStringLiteral("select count(*) from %1 where staged_by "
                                                     "is not null")
                                          .arg(table)),
                 0);
}

void TestCopy::copiesEveryRow()
{
    const QString path = m_dir.filePath(QStringLiteral("office.mdb"));
    writeOffice(path);
    if (QTest::currentTestFailed())
        return;
    const QString address = newDatabase(); // empty: the copy makes the tables
    const Run run = copyTool(path, address);
    QVERIFY2(run.code == 0, qPrintable(run.out + run.err));
    QVERIFY2(run.out.contains("tables,") && run.out.contains("sum(price) of durablerepair3: "
                                                             "1234.5999999999999"),
             qPrintable(run.out));
    // Three lines under "tmp" and one under "TMP", which the program takes for the same.
    QVERIFY2(run.out.contains("4 lines still staged"), qPrintable(run.out));
    compareEveryRow(path, address);
    // The staged lines are on the server, with no owner.
    QCOMPARE(serverCount(address, "select count(*) from invreceive2 where receiveid = 'tmp' "
                                  "and staged_by is null"),
             1);
    // The program opens what was copied, and its first-use account still logs in.
    data::Database opened(QStringLiteral("test-copied"));
    QVERIFY2(opened.openServer(address, QString()), qPrintable(opened.error()));
    QSqlQuery q(opened.connection());
    QVERIFY(q.exec("select u_pass from user_login where userid = 'admin'") && q.next());
    QVERIFY(data::passwordMatches(q.value(0).toString(), "admin"));
}

// After the copy the server numbers new rows after the file's: a numbered table after the
// highest number the file ever gave (a deleted newest company's number is not given again),
// any other table after its highest rowid, an empty table from 1. Here on a database the
// program had already opened once, which the copy takes as newly made.
void TestCopy::numberingGoesOn()
{
    const QString path = m_dir.filePath(QStringLiteral("numbering.mdb"));
    writeOffice(path);
    if (QTest::currentTestFailed())
        return;
    const QString address = openedDatabase();
    const Run run = copyTool(path, address);
    QVERIFY2(run.code == 0, qPrintable(run.out + run.err));

    struct Case {
        const char* insert;
        qint64 expected;
    };
    const Case cases[] = {
        {"insert into inv(invid, invname) values ('010004', 'ดินสอ') returning count", 4},
        {"insert into company(compid, compname) values ('C4', 'ร้าน ง') returning count", 4},
        {"insert into invreceive2(receiveid, invid) values ('R002', '010001') returning rowid", 5},
        {"insert into building(building_id, building_name) values ('B1', 'อาคาร ๑') "
         "returning count",
         1},
        {"insert into user_type(u_type_id, u_type_name) values (3, 'ผู้ตรวจ') returning rowid", 4},
    };
    for (const Case& c : cases)
        QCOMPARE(serverCount(address, c.insert), c.expected);
}

void TestCopy::refusesServerNotNew_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("table");
    QTest::newRow("a register row") << "insert into company(compid, compname) values ('C1', 'ก')"
                                    << "company";
    QTest::newRow("a seed row renamed") << "update department set deptname = 'งานการเงิน'"
                                        << "department";
    QTest::newRow("the first-use password changed")
        << QStringLiteral("update user_login set u_pass = '%1'")
               .arg(data::hashPassword(QStringLiteral("secret")))
        << "user_login";
    QTest::newRow("the office's name") << "insert into office(officename) values ('สำนักงาน')"
                                       << "office";
    QTest::newRow("copied already") << ""
                                    << "";
}

// A database that holds anything beyond what the program's first opening writes is not
// touched: the copy says which table holds it and changes nothing.
void TestCopy::refusesServerNotNew()
{
    QFETCH(QString, change);
    QFETCH(QString, table);
    const QString path = m_dir.filePath(QStringLiteral("refused.mdb"));
    if (!QFile::exists(path))
        writeOffice(path);
    const QString address = openedDatabase();
    if (change.isEmpty()) {
        const Run first = copyTool(path, address);
        QVERIFY2(first.code == 0, qPrintable(first.err));
        table = "company"; // the first table, by name, that the copy filled
    } else {
        runAll(server(address), {change});
    }
    const QString rowsBefore = "select (select count(*) from inv) * 1000 + "
                               "(select count(*) from company) * 100 + "
                               "(select count(*) from department) * 10 + "
                               "(select count(*) from user_type)";
    const qint64 before = serverCount(address, rowsBefore);
    const Run run = copyTool(path, address);
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(QStringLiteral("(ตาราง %1)").arg(table)) &&
                 run.err.contains(QStringLiteral("(table %1)").arg(table)),
             qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(serverCount(address, rowsBefore), before);
}

void TestCopy::refusesFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("a text file") << "text"
                                 << "ไม่ใช่ฐานข้อมูลของโปรแกรมนี้";
    QTest::newRow("another program's database") << "sqlite"
                                                << "ไม่ใช่ฐานข้อมูลของโปรแกรมนี้";
    QTest::newRow("no such file") << "missing"
                                  << "There is no database file";
    QTest::newRow("in use by the program") << "in use"
                                           << "กำลังถูกใช้งาน";
}

// A file the program would refuse is refused before the server is reached: the server
// database stays empty, and the file as it was.
void TestCopy::refusesFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(QStringLiteral("refused-%1.mdb").arg(kind));
    std::unique_ptr<data::Database> holder;
    if (kind == "text") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("registers kept by hand\n");
    } else if (kind == "sqlite") {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", path);
        other.setDatabaseName(path);
        QVERIFY(other.open());
        runAll(other, {"create table inv (invid text)", "insert into inv values ('1')"});
        other.close();
    } else if (kind == "in use") {
        holder = std::make_unique<data::Database>(QStringLiteral("test-holder"));
        QVERIFY(holder->open(path));
    }
    QFile f(path);
    const QByteArray content = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    f.close();

    const QString address = newDatabase();
    const Run run = copyTool(path, address);
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(serverCount(address, "select count(*) from pg_tables where schemaname = "
                                  "current_schema()"),
             0);
    if (kind == "missing") {
        QVERIFY(!QFile::exists(path)); // not made, as the program would make it
    } else {
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }
}

void TestCopy::differenceKeepsNothing_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("what");
    QTest::newRow("a repair price changed") << "begin new.price := new.price + 0.5; return new; end"
                                            << "durablerepair3"
                                            << "sum(price)";
    QTest::newRow("a receipt line left out")
        << "begin if new.receiveid = 'tmp' then return null; end if; return new; end"
        << "invreceive2"
        << "the number of rows";
    QTest::newRow("an item's status changed")
        << "begin if new.status_id = 4 then new.status_id := 1; end if; return new; end"
        << "durable2"
        << "items by status_id";
    QTest::newRow("stock changed") << "begin new.netqty := new.netqty - 1; return new; end"
                                   << "inv"
                                   << "sum(netqty)";
}

// A copy whose server rows do not add up to the file's is given up whole, naming the
// table: the database is left newly made, and the same copy succeeds once the fault is gone.
void TestCopy::differenceKeepsNothing()
{
    QFETCH(QString, trigger);
    QFETCH(QString, table);
    QFETCH(QString, what);
    const QString path = m_dir.filePath(QStringLiteral("difference.mdb"));
    if (!QFile::exists(path))
        writeOffice(path);
    const QString address = openedDatabase();
    runAll(server(address),
           {QStringLiteral("create function fault() returns trigger language plpgsql as $$%1$$")
                .arg(trigger),
            QStringLiteral("create trigger fault before insert on %1 for each row "
                           "execute function fault()")
                .arg(table)});
    const Run run = copyTool(path, address);
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(QStringLiteral("Table %1: %2").arg(table, what)),
             qPrintable(run.err));
    QCOMPARE(serverCount(address, "select count(*) from inv"), 0);
    QCOMPARE(serverCount(address, QStringLiteral("select count(*) from %1").arg(table)), 0);
    QCOMPARE(serverCount(address, "select count(*) from department"), 1);

    runAll(server(address), {QStringLiteral("drop trigger fault on %1").arg(table)});
    const Run again = copyTool(path, address);
    QVERIFY2(again.code == 0, qPrintable(again.err));
}

// A text the file holds with a NUL character in it would reach the server cut short at the
// NUL, which no count or total would show: the copy names the row and keeps nothing.
void TestCopy::textWithNulKeepsNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("nul.mdb"));
    {
        data::Database file(QStringLiteral("test-nul"));
        QVERIFY2(file.open(path), qPrintable(file.error()));
        runAll(file.connection(), {"insert into company(compid, compname) values(?, ?)"},
               {{"C1", QString("ร้าน ก") + QChar(0) + QString("สาขา ๒")}});
    }
    const QString address = newDatabase();
    const Run run = copyTool(path, address);
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains("Table company, row 1, column compname: a text that holds a NUL"),
             qPrintable(run.err));
    QCOMPARE(serverCount(address, "select count(*) from company"), 0);
    QCOMPARE(serverCount(address, "select count(*) from department"), 1);
}

int main(int argc, char** argv)
{
    // The test needs PostgreSQL's server programs to make its cluster.
    const QStringList servers =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const bool found = std::any_of(servers.begin(), servers.end(), [](const QString& v) {
        return QFile::exists(QStringLiteral("/usr/lib/postgresql/%1/bin/initdb").arg(v));
    });
    if (!found) {
        std::puts("SKIP: PostgreSQL's initdb is not installed");
        return 77;
    }
    QCoreApplication app(argc, argv);
    TestCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_copy.moc"
