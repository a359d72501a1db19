// The registers on a PostgreSQL server: the address, the connection and the checks of
// an opening, and the schema an empty database is given.

#include "data/database.h"
#include "data/dialect.h"
#include "data/errors.h"
#include "data/statement.h"

#include <QList>
#include <QPair>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <libpq-fe.h>

namespace data {

namespace {

// The one row of table tavu_schema marks a server database as one of this program's,
// as application_id and user_version mark a file.
const QString markTable = QStringLiteral("tavu_schema");

// Serialises the programs that give an empty database its schema or upgrade it.
constexpr qint64 schemaLock = applicationId;

QString notOursText(const ServerAddress& a)
{
    return QStringLiteral("ฐานข้อมูล %1 บนเครื่องแม่ข่าย %2 ไม่ใช่ฐานข้อมูลของโปรแกรมนี้")
        .arg(a.database, a.host);
}

// A numbered table's count goes on after its largest count, as the file's AUTOINCREMENT
// does, also where another tool wrote rows with counts of their own. The sequence only
// ever moves forward: a count drawn by a program still writing is never given again.
void keepCountsAhead(QSqlQuery& q)
{
    runStatement(q, QStringLiteral("select table_name, pg_get_serial_sequence(table_name, 'count') "
                                   "from information_schema.columns "
                                   "where table_schema = current_schema() "
                                   "and column_name = 'count' and is_identity = 'YES'"));
    QList<QPair<QString, QString>> numbered;
    while (q.next())
        numbered.append({q.value(0).toString(), q.value(1).toString()});
    q.finish();
    for (const auto& [table, sequence] : numbered) {
        runStatement(
            q, QStringLiteral("select setval('%1', m) from (select max(count) as m from %2) as t, "
                              "%1 as s where m > s.last_value or (m = s.last_value and "
                              "not s.is_called)")
                   .arg(sequence, table));
        q.finish();
    }
}

// The driver's libpq connection, null where the connection is not a server's.
PGconn* serverHandle(const QSqlDatabase& db)
{
    if (!db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    // Named by libpq's typedef or by the struct behind it, as the driver was built.
    if (!v.isValid() ||
        (qstrcmp(v.typeName(), "PGconn*") != 0 && qstrcmp(v.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(v.constData());
}

} // namespace

QString serverLostText(const QString& address, const QString& engineText)
{
    QString text = QStringLiteral("ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้ (%1)\n"
                                  "รายการนี้ยังไม่ได้บันทึก กรุณาตรวจสอบว่าเครื่องแม่ข่ายเปิดอยู่"
                                  "และเครือข่ายใช้งานได้ แล้วทำรายการอีกครั้ง")
                       .arg(address);
    const QString engine = engineText.trimmed();
    if (!engine.isEmpty())
        text += QLatin1Char('\n') + engine;
    return text;
}

bool Database::connectionLost() const
{
    if (!isServer())
        return false;
    const QSqlDatabase db = connection();
    // The driver takes itself for closed once a statement found the connection broken.
    if (!db.isOpen())
        return true;
    PGconn* c = serverHandle(db);
    if (!c)
        return false;
    if (PQstatus(c) == CONNECTION_OK && PQtransactionStatus(c) == PQTRANS_IDLE) {
        // Between statements the server sends nothing but its last words when it goes: a
        // read that asks nothing of the server takes them and meets the closed end (the
        // first read may take only the words).
        for (int i = 0; i < 3 && PQstatus(c) == CONNECTION_OK; ++i)
            PQconsumeInput(c);
    }
    return PQstatus(c) != CONNECTION_OK;
}

QString Database::lostText(const QString& engineText) const
{
    QString engine = engineText;
    if (engine.trimmed().isEmpty()) {
        // A statement refused by the driver once it took itself for closed has no text of
        // its own: the connection keeps what broke it.
        if (PGconn* c = serverHandle(connection()))
            engine = QString::fromLocal8Bit(PQerrorMessage(c));
    }
    if (engine.trimmed().isEmpty())
        engine = connection().lastError().text();
    return serverLostText(m_address, engine);
}

bool Database::reconnect()
{
    m_error.clear();
    if (!isServer())
        return false;
    QSqlDatabase db = connection();
    db.close();
    // The same connection, so every store and list that holds it works on it again.
    if (!db.open()) {
        m_error = serverLostText(m_address, db.lastError().text());
        return false;
    }
    // What an opening sets and checks is set and checked again: the database may have been
    // replaced while the server was down.
    if (!prepareServer(db, ServerAddress::parse(m_address))) {
        db.close();
        return false;
    }
    try {
        restoreStager(db);
    } catch (const DbError& e) {
        db.close();
        m_error = serverLostText(m_address, e.text);
        return false;
    }
    return true;
}

QString serverCopyText()
{
    return QStringLiteral("ข้อมูลเก็บอยู่บนเครื่องแม่ข่ายฐานข้อมูล การสำรองและเรียกคืนข้อมูล "
                          "ทำโดยผู้ดูแลเครื่องแม่ข่าย");
}

ServerAddress ServerAddress::parse(const QString& address)
{
    ServerAddress out;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("postgresql") &&
         url.scheme() != QLatin1String("postgres")) ||
        !url.password().isEmpty() || url.hasQuery() || url.hasFragment())
        return out;
    QString database = url.path();
    if (!database.startsWith(QLatin1Char('/')))
        return out;
    database.remove(0, 1);
    if (database.contains(QLatin1Char('/')))
        return out;
    out.user = url.userName();
    out.host = url.host();
    out.port = url.port(5432);
    out.database = database;
    return out;
}

bool Database::openServer(const QString& address, const QString& password)
{
    m_error.clear();
    const ServerAddress a = ServerAddress::parse(address);
    if (!a.valid()) {
        m_error = QStringLiteral("ที่อยู่ฐานข้อมูล %1 ไม่ถูกต้อง ต้องเป็นแบบ "
                                 "postgresql://ผู้ใช้@เครื่องแม่ข่าย/ฐานข้อมูล")
                      .arg(address);
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        m_error = QStringLiteral("ไม่พบตัวเชื่อมต่อฐานข้อมูล PostgreSQL ของ Qt "
                                 "(แพ็กเกจ libqt6sql6-psql) กรุณาติดตั้งก่อน");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    db.setHostName(a.host);
    db.setPort(a.port);
    db.setUserName(a.user);
    db.setPassword(password);
    db.setDatabaseName(a.database);
    db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=tavu"));
    if (!db.open()) {
        const QString why = db.lastError().databaseText().trimmed();
        if (why.contains(QLatin1String("password authentication failed")) ||
            why.contains(QLatin1String("no password supplied")))
            m_error = QStringLiteral("ชื่อผู้ใช้หรือรหัสผ่านของฐานข้อมูลบนเครื่องแม่ข่าย %1 "
                                     "ไม่ถูกต้อง")
                          .arg(a.host);
        else if (why.contains(QLatin1String("does not exist")))
            m_error =
                QStringLiteral("ไม่พบฐานข้อมูล %1 บนเครื่องแม่ข่าย %2 (%3)").arg(a.database, a.host, why);
        else
            m_error = QStringLiteral("ไม่สามารถติดต่อเครื่องแม่ข่ายฐานข้อมูล %1 ได้ (%2)").arg(a.host, why);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        return false;
    }
    if (!prepareServer(db, a)) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        return false;
    }
    m_address = address;
    return true;
}

// Gives an empty database the schema and the seed rows, checks that a database is one
// of ours and of a version this program knows, and mends what another tool left (names
// without keys, passwords in plain text), in one transaction.
bool Database::prepareServer(QSqlDatabase& db, const ServerAddress& a)
{
    QSqlQuery q(db);
    try {
        runStatement(q, QStringLiteral("set client_min_messages = warning"));
        runStatement(q, QStringLiteral("begin"));
        runStatement(q, QStringLiteral("select pg_advisory_xact_lock(?)"), {schemaLock});
        runStatement(q, QStringLiteral(
                            "select count(*) from pg_tables where schemaname = current_schema()"));
        const qint64 tables = q.next() ? q.value(0).toLongLong() : 0;
        runStatement(q,
                     QStringLiteral("select count(*) from pg_tables "
                                    "where schemaname = current_schema() and tablename = ?"),
                     {markTable});
        const bool marked = q.next() && q.value(0).toLongLong() > 0;
        if (!marked && tables > 0) {
            m_error = notOursText(a);
            QSqlQuery(db).exec(QStringLiteral("rollback"));
            return false;
        }
        if (!marked) {
            QStringList all = serverSchemaStatements();
            all << seedStatements()
                << QStringLiteral("create table %1 (application_id bigint, version bigint)")
                       .arg(markTable)
                << QStringLiteral("insert into %1 values (%2, %3)")
                       .arg(markTable)
                       .arg(applicationId)
                       .arg(schemaVersion);
            for (const QString& s : all)
                runStatement(q, s);
        } else {
            runStatement(q,
                         QStringLiteral("select application_id, version from %1").arg(markTable));
            const bool row = q.next();
            const qint64 app = row ? q.value(0).toLongLong() : 0;
            const qint64 version = row ? q.value(1).toLongLong() : 0;
            if (app != applicationId) {
                m_error = notOursText(a);
                QSqlQuery(db).exec(QStringLiteral("rollback"));
                return false;
            }
            if (version > schemaVersion) {
                m_error = QStringLiteral("ฐานข้อมูล %1 บนเครื่องแม่ข่าย %2 "
                                         "สร้างจากโปรแกรมรุ่นที่ใหม่กว่า")
                              .arg(a.database, a.host);
                QSqlQuery(db).exec(QStringLiteral("rollback"));
                return false;
            }
            // An older schema is upgraded in the same transaction, under the same lock.
            for (qint64 v = version; v < schemaVersion; ++v) {
                for (const QString& s : serverUpgradeStatements(int(v)))
                    runStatement(q, s);
            }
            if (version < schemaVersion)
                runStatement(
                    q,
                    QStringLiteral("update %1 set version = %2").arg(markTable).arg(schemaVersion));
        }
        keepCountsAhead(q);
        refreshDerivedValues(db);
        runStatement(q, QStringLiteral("commit"));
    } catch (const DbError& e) {
        QSqlQuery(db).exec(QStringLiteral("rollback"));
        m_error = QStringLiteral("ไม่สามารถใช้ฐานข้อมูลบนเครื่องแม่ข่าย %1 ได้ (%2)").arg(a.host, e.text);
        return false;
    }
    return true;
}

} // namespace data
