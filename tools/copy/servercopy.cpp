// The copy of an office's database file onto a PostgreSQL server. The file is read through
// the SQLite C API (every value with its own storage class), the server written through
// libpq with bound parameters, many rows to a statement; both on the connections the
// program's own Database opened, so the file is held by its lock and the server database
// has been checked as the program checks it.

#include "servercopy.h"

#include "data/database.h"
#include "data/passwords.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace copytool {

namespace {

[[noreturn]] void fail(const QString& thai, const QString& english)
{
    throw CopyError{thai, english};
}

[[noreturn]] void engineFailed(const QString& where, const QString& engineText)
{
    fail(QStringLiteral("คัดลอกข้อมูลไม่สำเร็จ (%1): %2").arg(where, engineText),
         QStringLiteral("The copy failed (%1); nothing was copied.").arg(where));
}

// Table and column names go into the statements' text; they come from the two schemas and
// are plain lower-case words, which is checked, so nothing else ever reaches the text.
const QString& plainName(const QString& name)
{
    static const auto ok = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
    };
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), ok))
        fail(QStringLiteral("ชื่อตารางหรือคอลัมน์ \"%1\" ไม่ใช่ของโปรแกรมนี้").arg(name),
             QStringLiteral("\"%1\" is not a table or column name of this program.").arg(name));
    return name;
}

// ---- the file -------------------------------------------------------------------------

class FileQuery {
public:
    FileQuery(sqlite3* db, const QString& sql, const QStringList& values = {}) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_stmt, nullptr) != SQLITE_OK)
            engineFailed(QStringLiteral("file"), QString::fromUtf8(sqlite3_errmsg(db)));
        for (int i = 0; i < values.size(); ++i) {
            const QByteArray v = values.at(i).toUtf8();
            sqlite3_bind_text(m_stmt, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
    }
    ~FileQuery() { sqlite3_finalize(m_stmt); }
    FileQuery(const FileQuery&) = delete;
    FileQuery& operator=(const FileQuery&) = delete;

    bool next()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            engineFailed(QStringLiteral("file"), QString::fromUtf8(sqlite3_errmsg(m_db)));
        return false;
    }
    sqlite3_stmt* stmt() const { return m_stmt; }
    bool isNull(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }
    qint64 integer(int col) const { return sqlite3_column_int64(m_stmt, col); }
    double real(int col) const { return sqlite3_column_double(m_stmt, col); }
    QString text(int col) const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, col)),
                                 sqlite3_column_bytes(m_stmt, col));
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// ---- the server -----------------------------------------------------------------------

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Result checked(PGconn* c, PGresult* r, const QString& where)
{
    Result out(r, &PQclear);
    const ExecStatusType s = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK)
        engineFailed(where,
                     QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(c)).trimmed());
    return out;
}

// Runs a statement with its values bound (a null QByteArray is NULL); results in text.
Result run(PGconn* c, const QString& sql, const QList<QByteArray>& values = {},
           const QString& where = QStringLiteral("server"))
{
    std::vector<const char*> params;
    for (const QByteArray& v : values)
        params.push_back(v.isNull() ? nullptr : v.constData());
    return checked(c,
                   PQexecParams(c, sql.toUtf8().constData(), int(params.size()), nullptr,
                                params.data(), nullptr, nullptr, 0),
                   where);
}

QString value(const Result& r, int row, int col)
{
    return QString::fromUtf8(PQgetvalue(r.get(), row, col), PQgetlength(r.get(), row, col));
}

// ---- the two schemas ------------------------------------------------------------------

// The table that marks a server database as the program's; not a register.
const QString markTable = QStringLiteral("tavu_schema");
// Written on the server only: the row's own number where the table has no count, and the
// computer and user that staged a line.
const QString rowidColumn = QStringLiteral("rowid");
const QString stagedByColumn = QStringLiteral("staged_by");

struct ServerColumn {
    QString name;
    QString type;   // the server's name of its type: int8, float8, text, citext, bytea
    bool generated; // computed by the server, never written
    bool identity;  // numbered by a sequence of its own
};

struct Table {
    QString name;
    QStringList fileColumns; // as the file lists them
    QHash<QString, ServerColumn> server;
    bool hasStagedBy = false;
    bool writesRowid = false; // the server's rowid is a number of its own, taken from the file
};

// The file's tables, without SQLite's own and without the trigram index of material
// names (a virtual table and its shadow tables): the server has an index of its own.
QMap<QString, QStringList> fileTables(sqlite3* file)
{
    QMap<QString, QStringList> out;
    FileQuery t(file, QStringLiteral("select name from pragma_table_list "
                                     "where schema = 'main' and type = 'table' "
                                     "and name not like 'sqlite\\_%' escape '\\'"));
    while (t.next())
        out.insert(t.text(0), {});
    for (auto it = out.begin(); it != out.end(); ++it) {
        FileQuery c(file, QStringLiteral("select name from pragma_table_info(?) order by cid"),
                    {it.key()});
        while (c.next())
            it.value() << c.text(0);
    }
    return out;
}

QMap<QString, QList<ServerColumn>> serverTables(PGconn* server)
{
    const Result r = run(server,
                         QStringLiteral("select c.table_name, c.column_name, c.udt_name, "
                                        "c.is_generated = 'ALWAYS', c.is_identity = 'YES' "
                                        "from information_schema.columns c "
                                        "join information_schema.tables t "
                                        "on t.table_schema = c.table_schema "
                                        "and t.table_name = c.table_name "
                                        "where c.table_schema = current_schema() "
                                        "and t.table_type = 'BASE TABLE' and c.table_name <> $1 "
                                        "order by c.table_name, c.ordinal_position"),
                         {markTable.toUtf8()});
    QMap<QString, QList<ServerColumn>> out;
    for (int i = 0; i < PQntuples(r.get()); ++i)
        out[value(r, i, 0)] << ServerColumn{value(r, i, 1), value(r, i, 2),
                                            value(r, i, 3) == QLatin1String("t"),
                                            value(r, i, 4) == QLatin1String("t")};
    return out;
}

QString listed(QStringList names)
{
    names.sort();
    return names.join(QStringLiteral(", "));
}

// Pairs the file's tables with the server's. Both must hold the same tables, and a table
// the same columns, but for the two the server alone has.
QList<Table> matchTables(sqlite3* file, PGconn* server)
{
    const QMap<QString, QStringList> inFile = fileTables(file);
    const QMap<QString, QList<ServerColumn>> onServer = serverTables(server);
    const QSet<QString> fileNames(inFile.keyBegin(), inFile.keyEnd());
    const QSet<QString> serverNames(onServer.keyBegin(), onServer.keyEnd());
    if (fileNames != serverNames) {
        const QStringList fileOnly = QSet(fileNames).subtract(serverNames).values();
        const QStringList serverOnly = QSet(serverNames).subtract(fileNames).values();
        fail(QStringLiteral("ตารางในแฟ้มกับบนเครื่องแม่ข่ายไม่ตรงกัน (มีเฉพาะในแฟ้ม: %1; "
                            "มีเฉพาะบนเครื่องแม่ข่าย: %2)")
                 .arg(listed(fileOnly), listed(serverOnly)),
             QStringLiteral("The file and the server database hold different tables (only in "
                            "the file: %1; only on the server: %2).")
                 .arg(listed(fileOnly), listed(serverOnly)));
    }
    QList<Table> out;
    for (auto it = inFile.begin(); it != inFile.end(); ++it) {
        Table t{plainName(it.key()), it.value(), {}};
        for (const ServerColumn& c : onServer.value(t.name))
            t.server.insert(plainName(c.name), c);
        QStringList mismatched;
        for (const QString& c : t.fileColumns) {
            plainName(c);
            if (!t.server.contains(c) || t.server.value(c).generated)
                mismatched << c;
        }
        for (const ServerColumn& c : t.server) {
            if (c.name == stagedByColumn)
                t.hasStagedBy = true;
            else if (c.name == rowidColumn)
                t.writesRowid = !c.generated;
            else if (!t.fileColumns.contains(c.name))
                mismatched << c.name;
        }
        if (!mismatched.isEmpty())
            fail(QStringLiteral("คอลัมน์ของตาราง %1 ในแฟ้มกับบนเครื่องแม่ข่ายไม่ตรงกัน (%2)")
                     .arg(t.name, listed(mismatched)),
                 QStringLiteral("Table %1 has other columns in the file than on the server (%2).")
                     .arg(t.name, listed(mismatched)));
        out << t;
    }
    return out;
}

// ---- a newly made server database -----------------------------------------------------

// The rows an empty database is given, as the seed statements write them, read from a
// database built from them in memory: table -> its rows (every column a text or null).
using Rows = QList<QList<std::optional<QString>>>;

struct Seed {
    QStringList columns;
    Rows rows;
};

QMap<QString, Seed> seedRows()
{
    sqlite3* memory = nullptr;
    sqlite3_open(":memory:", &memory);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> guard(memory, &sqlite3_close);
    for (const QString& s : data::schemaStatements() + data::seedStatements()) {
        if (sqlite3_exec(memory, s.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            engineFailed(QStringLiteral("seed"), QString::fromUtf8(sqlite3_errmsg(memory)));
    }
    // Sort keys are made from the names (and by the server's opening, not by these
    // statements); they are not part of what a database was seeded with.
    QSet<QString> keys;
    for (const data::SortedName& n : data::sortedNames())
        keys.insert(n.table + QLatin1Char('.') + n.key);
    QMap<QString, Seed> out;
    const QMap<QString, QStringList> tables = fileTables(memory);
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        Seed seed;
        for (const QString& c : it.value())
            if (!keys.contains(it.key() + QLatin1Char('.') + c))
                seed.columns << c;
        FileQuery q(memory, QStringLiteral("select %1 from %2 order by rowid")
                                .arg(seed.columns.join(QStringLiteral(", ")), it.key()));
        while (q.next()) {
            QList<std::optional<QString>> row;
            for (int i = 0; i < seed.columns.size(); ++i)
                row << (q.isNull(i) ? std::nullopt : std::optional(q.text(i)));
            seed.rows << row;
        }
        if (!seed.rows.isEmpty())
            out.insert(it.key(), seed);
    }
    return out;
}

[[noreturn]] void notNew(const QString& table)
{
    fail(QStringLiteral("ฐานข้อมูลบนเครื่องแม่ข่ายมีข้อมูลอยู่แล้ว (ตาราง %1) "
                        "คัดลอกได้เฉพาะลงฐานข้อมูลที่สร้างใหม่ซึ่งยังไม่มีการบันทึกข้อมูล "
                        "ไม่มีการเปลี่ยนแปลงข้อมูลใด ๆ")
             .arg(table),
         QStringLiteral("The server database already holds registers (table %1). Copy only "
                        "into a newly made database; nothing was changed.")
             .arg(table));
}

// A database is taken as newly made when every table is empty but for those the seed
// statements fill, and each of those holds exactly the seed rows: the same values in the
// same order, the first-use account with its first-use password (stored as its hash). The
// table of the sort-key rules is left out: the server's opening writes it, and the file's
// row replaces it.
void checkNewlyMade(PGconn* server, const QList<Table>& tables)
{
    const QMap<QString, Seed> seeds = seedRows();
    for (const Table& t : tables) {
        if (t.name == QLatin1String("sort_key_rules"))
            continue;
        if (!seeds.contains(t.name)) {
            const Result r = run(server, QStringLiteral("select 1 from %1 limit 1").arg(t.name));
            if (PQntuples(r.get()) > 0)
                notNew(t.name);
            continue;
        }
        const Seed& seed = seeds[t.name];
        const Result r = run(server, QStringLiteral("select %1 from %2 order by rowid")
                                         .arg(seed.columns.join(QStringLiteral(", ")), t.name));
        if (PQntuples(r.get()) != seed.rows.size())
            notNew(t.name);
        for (int row = 0; row < seed.rows.size(); ++row) {
            for (int col = 0; col < seed.columns.size(); ++col) {
                const std::optional<QString>& want = seed.rows[row][col];
                const bool null = PQgetisnull(r.get(), row, col);
                const QString have = value(r, row, col);
                bool same = null == !want.has_value() && (null || have == *want);
                if (!same && !null && want && seed.columns[col] == QLatin1String("u_pass"))
                    same = data::isPasswordHash(have) && data::passwordMatches(have, *want);
                if (!same)
                    notNew(t.name);
            }
        }
    }
}

// ---- the rows -------------------------------------------------------------------------

// The text the server reads a number from: the shortest that gives back the same double.
void putDouble(std::string& out, double v)
{
    if (std::isinf(v)) {
        out = v > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.assign(buf, end);
}

void putInteger(std::string& out, qint64 v)
{
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.assign(buf, end);
}

constexpr Oid byteaOid = 17;
// The server takes up to 65535 values in a statement.
constexpr int maxValues = 65535;
constexpr int maxRowsPerStatement = 1000;

// An insert of rows rows of the table's columns, values bound ($1, $2, ...); a staged
// line is written without an owner.
QString insertStatement(const Table& t, const QStringList& columns, int rows)
{
    QStringList names = columns;
    if (t.hasStagedBy)
        names << stagedByColumn;
    QString sql =
        QStringLiteral("insert into %1 (%2) values ").arg(t.name, names.join(QStringLiteral(", ")));
    int n = 0;
    for (int r = 0; r < rows; ++r) {
        sql += r ? QStringLiteral(",(") : QStringLiteral("(");
        for (int c = 0; c < columns.size(); ++c)
            sql += (c ? QStringLiteral(",$") : QStringLiteral("$")) + QString::number(++n);
        sql += t.hasStagedBy ? QStringLiteral(",null)") : QStringLiteral(")");
    }
    return sql;
}

// Copies the table's rows in the order of the file's rowids, keeping every count (and,
// where the server numbers the rows itself, the rowid). Returns the number of rows.
qint64 copyRows(sqlite3* file, PGconn* server, const Table& t)
{
    QStringList columns = t.fileColumns;
    if (t.writesRowid)
        columns << rowidColumn;
    const int perRow = int(columns.size());
    const int rowsPer = std::max(1, std::min(maxRowsPerStatement, maxValues / perRow));
    std::vector<bool> binary(perRow);
    for (int c = 0; c < perRow; ++c)
        binary[c] = t.server.value(columns[c]).type == QLatin1String("bytea");

    const int cells = rowsPer * perRow;
    std::vector<std::string> buffers(cells);
    std::vector<const char*> values(cells);
    std::vector<int> lengths(cells);
    std::vector<int> formats(cells);
    std::vector<Oid> types(cells);
    for (int i = 0; i < cells; ++i)
        types[i] = binary[i % perRow] ? byteaOid : 0;

    const QString where = QStringLiteral("table %1").arg(t.name);
    const QByteArray name = "tavu_copy_rows";
    checked(server,
            PQprepare(server, name.constData(), insertStatement(t, columns, rowsPer).toUtf8(),
                      cells, types.data()),
            where);

    // The rowid comes last, to name a row that cannot be copied.
    FileQuery q(file, QStringLiteral("select %1, rowid from %2 order by rowid")
                          .arg(columns.join(QStringLiteral(", ")), t.name));
    sqlite3_stmt* st = q.stmt();
    qint64 copied = 0;
    int inBatch = 0;
    const auto unfit = [&](int c, const QString& thai, const QString& english) {
        const qint64 row = sqlite3_column_int64(st, perRow);
        fail(QStringLiteral("ตาราง %1 แถวที่ %2 คอลัมน์ %3: %4 คัดลอกไม่ได้")
                 .arg(t.name)
                 .arg(row)
                 .arg(columns[c], thai),
             QStringLiteral("Table %1, row %2, column %3: %4 cannot be copied; nothing was "
                            "copied.")
                 .arg(t.name)
                 .arg(row)
                 .arg(columns[c], english));
    };
    const auto numberInBytes = [&](int c) {
        unfit(c, QStringLiteral("ตัวเลขในคอลัมน์ข้อมูลไบต์"),
              QStringLiteral("a number in a column of bytes"));
    };
    while (q.next()) {
        for (int c = 0; c < perRow; ++c) {
            const int at = inBatch * perRow + c;
            std::string& buf = buffers[at];
            formats[at] = 0;
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_NULL:
                values[at] = nullptr;
                lengths[at] = 0;
                continue;
            case SQLITE_INTEGER:
                if (binary[c])
                    numberInBytes(c);
                putInteger(buf, sqlite3_column_int64(st, c));
                break;
            case SQLITE_FLOAT:
                if (binary[c])
                    numberInBytes(c);
                putDouble(buf, sqlite3_column_double(st, c));
                break;
            default: { // text, or bytes
                const bool blob = sqlite3_column_type(st, c) == SQLITE_BLOB;
                const char* p = blob ? static_cast<const char*>(sqlite3_column_blob(st, c))
                                     : reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                const int n = sqlite3_column_bytes(st, c);
                buf.assign(p ? p : "", p ? n : 0);
                if (binary[c])
                    formats[at] = 1;
                else if (buf.find('\0') != std::string::npos)
                    unfit(c, QStringLiteral("ข้อความที่มีอักขระ NUL"),
                          QStringLiteral("a text that holds a NUL character"));
            }
            }
            values[at] = buf.c_str();
            lengths[at] = int(buf.size());
        }
        ++copied;
        if (++inBatch == rowsPer) {
            checked(server,
                    PQexecPrepared(server, name.constData(), cells, values.data(), lengths.data(),
                                   formats.data(), 0),
                    where);
            inBatch = 0;
        }
    }
    if (inBatch > 0)
        checked(server,
                PQexecParams(server, insertStatement(t, columns, inBatch).toUtf8().constData(),
                             inBatch * perRow, types.data(), values.data(), lengths.data(),
                             formats.data(), 0),
                where);
    run(server, QStringLiteral("deallocate tavu_copy_rows"), {}, where);
    return copied;
}

// Takes off the table's indexes (but those of its primary key) and gives back the
// statements that make them again, as the server's catalogue states them: rows are
// written many times faster without them, and an index made afterwards over all the rows
// at once is the same index. Within the copy's transaction, as the rest.
QStringList takeOffIndexes(PGconn* server, const Table& t)
{
    const Result r = run(server,
                         QStringLiteral("select i.indexname, i.indexdef from pg_indexes i "
                                        "where i.schemaname = current_schema() "
                                        "and i.tablename = $1 and not exists "
                                        "(select 1 from pg_constraint c where c.conindid = "
                                        "format('%I.%I', i.schemaname, i.indexname)::regclass)"),
                         {t.name.toUtf8()});
    QStringList remake;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        run(server, QStringLiteral("drop index %1").arg(plainName(value(r, i, 0))));
        remake << value(r, i, 1);
    }
    return remake;
}

// The server's sequences go on past the highest number the file gave: a numbered table's
// count after the highest the file ever handed out (a deleted newest row's number is never
// given again), any other table's rowid after its highest.
void continueNumbering(sqlite3* file, PGconn* server, const Table& t)
{
    for (const ServerColumn& c : t.server) {
        if (!c.identity)
            continue;
        const Result top =
            run(server, QStringLiteral("select max(%1) from %2").arg(c.name, t.name));
        qint64 last = PQgetisnull(top.get(), 0, 0) ? 0 : value(top, 0, 0).toLongLong();
        if (c.name != rowidColumn) {
            FileQuery q(file, QStringLiteral("select seq from sqlite_sequence where name = ?"),
                        {t.name});
            if (q.next())
                last = std::max(last, q.integer(0));
        }
        const bool used = last >= 1;
        run(server, QStringLiteral("select setval(pg_get_serial_sequence($1, $2), $3, $4)"),
            {t.name.toUtf8(), c.name.toUtf8(), QByteArray::number(used ? last : 1),
             used ? QByteArray("true") : QByteArray("false")});
    }
}

// A staged line's document id: the first column of its table after the count.
QString documentColumn(const Table& t)
{
    for (const QString& c : t.fileColumns)
        if (c != QLatin1String("count"))
            return c;
    return plainName(QString());
}

// ---- the checks -----------------------------------------------------------------------

qint64 fileCount(sqlite3* file, const QString& sql, const QStringList& values = {})
{
    FileQuery q(file, sql, values);
    return q.next() ? q.integer(0) : 0;
}

qint64 serverCount(PGconn* server, const QString& sql)
{
    const Result r = run(server, sql);
    return value(r, 0, 0).toLongLong();
}

[[noreturn]] void differs(const QString& table, const QString& what, const QString& inFile,
                          const QString& onServer)
{
    fail(QStringLiteral("ตาราง %1: %2 ในแฟ้มเป็น %3 แต่บนเครื่องแม่ข่ายเป็น %4 "
                        "ยกเลิกการคัดลอกทั้งหมด")
             .arg(table, what, inFile, onServer),
         QStringLiteral("Table %1: %2 is %3 in the file but %4 on the server; nothing was "
                        "copied.")
             .arg(table, what, inFile, onServer));
}

// A total of a column, added up in the order of the rows' numbers on both sides, so that
// two equal columns of doubles give the very same double.
struct Sum {
    qint64 integer = 0;
    double real = 0;
    bool operator==(const Sum& o) const
    {
        return integer == o.integer && (real == o.real || (std::isnan(real) && std::isnan(o.real)));
    }
};

QString shown(const Sum& s, bool real)
{
    return real ? QString::number(s.real, 'g', 17) : QString::number(s.integer);
}

void checkSum(sqlite3* file, PGconn* server, const QString& table, const QString& column, bool real,
              QStringList& totals)
{
    const QString sql =
        QStringLiteral("select %1 from %2 where %1 is not null order by rowid").arg(column, table);
    Sum inFile;
    FileQuery q(file, sql);
    while (q.next())
        real ? void(inFile.real += q.real(0)) : void(inFile.integer += q.integer(0));
    Sum onServer;
    const Result r = run(server, sql);
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        const char* v = PQgetvalue(r.get(), i, 0);
        real ? void(onServer.real += std::strtod(v, nullptr))
             : void(onServer.integer += std::strtoll(v, nullptr, 10));
    }
    const QString what = QStringLiteral("sum(%1)").arg(column);
    if (!(inFile == onServer))
        differs(table, what, shown(inFile, real), shown(onServer, real));
    totals << QStringLiteral("%1 of %2: %3").arg(what, table, shown(inFile, real));
}

void checkStatuses(sqlite3* file, PGconn* server, QStringList& totals)
{
    const QString sql =
        QStringLiteral("select status_id, count(*) from durable2 group by status_id");
    std::map<std::optional<qint64>, qint64> inFile, onServer;
    FileQuery q(file, sql);
    while (q.next())
        inFile[q.isNull(0) ? std::nullopt : std::optional(q.integer(0))] = q.integer(1);
    const Result r = run(server, sql);
    for (int i = 0; i < PQntuples(r.get()); ++i)
        onServer[PQgetisnull(r.get(), i, 0) ? std::nullopt
                                            : std::optional(value(r, i, 0).toLongLong())] =
            value(r, i, 1).toLongLong();
    const auto text = [](const std::map<std::optional<qint64>, qint64>& m) {
        QStringList parts;
        for (const auto& [status, n] : m)
            parts << QStringLiteral("%1: %2")
                         .arg(status ? QString::number(*status) : QStringLiteral("none"))
                         .arg(n);
        return parts.join(QStringLiteral(", "));
    };
    if (inFile != onServer)
        differs(QStringLiteral("durable2"), QStringLiteral("items by status_id"), text(inFile),
                text(onServer));
    totals << QStringLiteral("items of durable2 by status_id: %1").arg(text(inFile));
}

// Ends the server's transaction with a rollback unless it was committed.
class Transaction {
public:
    explicit Transaction(PGconn* c) : m_c(c) { run(c, QStringLiteral("begin")); }
    ~Transaction()
    {
        if (!m_done)
            PQclear(PQexec(m_c, "rollback"));
    }
    void commit()
    {
        run(m_c, QStringLiteral("commit"));
        m_done = true;
    }

private:
    PGconn* m_c;
    bool m_done = false;
};

} // namespace

CopyReport copyRegisters(sqlite3* file, PGconn* server)
{
    CopyReport report;
    Transaction tx(server);
    // Parallel workers would add up a column in an order of their own.
    run(server, QStringLiteral("set local max_parallel_workers_per_gather = 0"));
    run(server, QStringLiteral("set local lock_timeout = '60s'"));

    const QList<Table> tables = matchTables(file, server);
    // No program writes to the registers until the copy is committed or given up.
    QStringList names;
    for (const Table& t : tables)
        names << t.name;
    run(server,
        QStringLiteral("lock table %1 in exclusive mode").arg(names.join(QStringLiteral(", "))), {},
        QStringLiteral("lock"));
    checkNewlyMade(server, tables);

    for (const Table& t : tables)
        run(server, QStringLiteral("delete from %1").arg(t.name));
    for (const Table& t : tables) {
        const QStringList indexes = takeOffIndexes(server, t);
        report.rows += copyRows(file, server, t);
        for (const QString& index : indexes)
            run(server, index, {}, QStringLiteral("table %1").arg(t.name));
        continueNumbering(file, server, t);
        if (t.hasStagedBy)
            report.stagedLines +=
                fileCount(file, QStringLiteral("select count(*) from %1 where %2 = 'tmp'")
                                    .arg(t.name, documentColumn(t)));
    }
    report.tables = int(tables.size());

    for (const Table& t : tables) {
        const qint64 inFile =
            fileCount(file, QStringLiteral("select count(*) from %1").arg(t.name));
        const qint64 onServer =
            serverCount(server, QStringLiteral("select count(*) from %1").arg(t.name));
        if (inFile != onServer)
            differs(t.name, QStringLiteral("the number of rows"), QString::number(inFile),
                    QString::number(onServer));
    }
    report.totals << QStringLiteral("rows of each of the %1 tables").arg(report.tables);
    checkSum(file, server, QStringLiteral("inv"), QStringLiteral("netqty"), false, report.totals);
    checkSum(file, server, QStringLiteral("invreceive2"), QStringLiteral("qty"), false,
             report.totals);
    checkSum(file, server, QStringLiteral("invpayment2"), QStringLiteral("payqty"), false,
             report.totals);
    checkSum(file, server, QStringLiteral("invreceive"), QStringLiteral("totalprice"), true,
             report.totals);
    checkSum(file, server, QStringLiteral("invreceive2"), QStringLiteral("totalprice"), true,
             report.totals);
    checkStatuses(file, server, report.totals);
    checkSum(file, server, QStringLiteral("durablerepair3"), QStringLiteral("price"), true,
             report.totals);
    tx.commit();
    // The planner's statistics of what was written: without them the server plans the
    // program's list statements as for empty tables until its autovacuum comes round.
    run(server, QStringLiteral("analyze"));
    return report;
}

} // namespace copytool
