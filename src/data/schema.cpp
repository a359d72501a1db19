// The tables of the office's database. Every table is STRICT; numbered tables take their
// ids from an AUTOINCREMENT count, so the id of a deleted newest row is never given again.
// Text compares ignoring letter case. A name listed in Thai order carries its sort key in
// a BLOB column beside it (name + "_key"), with an index of its own.

#include "data/database.h"

#include <QStringList>

namespace data {

namespace {

struct Table {
    const char* name;
    const char* columns;
    QStringList indexed;     // ordinary indexes
    QStringList thaiOrdered; // name columns listed in Thai order
    // From version 3: indexes over the columns a list is filtered by and the sort key it
    // is ordered by, so that a list of a group walks its index in order.
    QStringList orderedIndexes = {};
};

const QList<Table>& tables()
{
    static const QList<Table> list{
        // organisation
        {"departgroup",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, deptgroupid TEXT COLLATE NOCASE, "
         "deptgroupname TEXT COLLATE NOCASE",
         {"deptgroupid", "deptgroupname"},
         {"deptgroupname"}},
        {"department",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, deptid TEXT COLLATE NOCASE, "
         "deptname TEXT COLLATE NOCASE, deptgroupid TEXT COLLATE NOCASE",
         {"deptid", "deptname", "deptgroupid"},
         {"deptname"},
         {"deptgroupid, deptname_key"}},
        {"employee",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, empid TEXT COLLATE NOCASE, "
         "empname TEXT COLLATE NOCASE, empphone TEXT COLLATE NOCASE, "
         "empposition TEXT COLLATE NOCASE, deptgroupid TEXT COLLATE NOCASE, "
         "deptid TEXT COLLATE NOCASE, u_type_id INTEGER",
         {"empid", "empname", "deptgroupid", "deptid"},
         {"empname"},
         {"deptgroupid, empname_key", "deptid, deptgroupid, empname_key"}},
        {"user_login",
         "empid TEXT COLLATE NOCASE, userid TEXT COLLATE NOCASE, u_pass TEXT, u_type_id INTEGER",
         {"empid", "userid"},
         {}},
        {"user_type", "u_type_id INTEGER, u_type_name TEXT COLLATE NOCASE", {"u_type_id"}, {}},
        // materials
        {"invgroup",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, invgroupid TEXT COLLATE NOCASE, "
         "invgroupname TEXT COLLATE NOCASE",
         {"invgroupid", "invgroupname"},
         {"invgroupname"}},
        {"invtype",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, invtypeid TEXT COLLATE NOCASE, "
         "invtypename TEXT COLLATE NOCASE, invgroupid TEXT COLLATE NOCASE",
         {"invtypeid", "invtypename", "invgroupid"},
         {"invtypename"},
         {"invgroupid, invtypename_key"}},
        {"inv",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, invid TEXT COLLATE NOCASE, "
         "invname TEXT COLLATE NOCASE, unitname TEXT COLLATE NOCASE, unitprice REAL, "
         "netqty INTEGER, highpoint INTEGER, lowpoint INTEGER, invgroupid TEXT COLLATE NOCASE, "
         "invtypeid TEXT COLLATE NOCASE",
         {"invid", "invname", "invgroupid, invtypeid", "invtypeid"},
         {"invname"},
         {"invgroupid, invname_key", "invgroupid, invtypeid, invname_key"}},
        {"invreceive",
         "receiveid TEXT COLLATE NOCASE, receivedate TEXT, compid TEXT COLLATE NOCASE, "
         "purchaseno TEXT COLLATE NOCASE, invoiceno TEXT COLLATE NOCASE, totalprice REAL, "
         "vat REAL, netprice REAL",
         {"receiveid", "compid", "purchaseno", "invoiceno"},
         {}},
        {"invreceive2",
         "receiveid TEXT COLLATE NOCASE, invid TEXT COLLATE NOCASE, invname TEXT COLLATE NOCASE, "
         "qty INTEGER, unitprice REAL, totalprice REAL",
         {"receiveid", "invid"},
         {}},
        {"invpayment",
         "invpayid TEXT COLLATE NOCASE, invpaydate TEXT, deptid TEXT COLLATE NOCASE, "
         "emprecid TEXT COLLATE NOCASE, emppayid TEXT COLLATE NOCASE",
         {"invpayid", "deptid", "emprecid", "emppayid"},
         {}},
        {"invpayment2",
         "invpayid TEXT COLLATE NOCASE, invid TEXT COLLATE NOCASE, invname TEXT COLLATE NOCASE, "
         "payqty INTEGER",
         {"invpayid", "invid"},
         {}},
        // durable goods
        {"durablegroup",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, durgroupid TEXT COLLATE NOCASE, "
         "durgroupname TEXT COLLATE NOCASE",
         {"durgroupid", "durgroupname"},
         {"durgroupname"}},
        {"durabletype",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, durtypeid TEXT COLLATE NOCASE, "
         "durtypename TEXT COLLATE NOCASE, durgroupid TEXT COLLATE NOCASE",
         {"durtypeid", "durtypename", "durgroupid"},
         {"durtypename"},
         {"durgroupid, durtypename_key"}},
        {"durable",
         "serialno TEXT COLLATE NOCASE, durname TEXT COLLATE NOCASE, unitprice REAL, "
         "unitname TEXT COLLATE NOCASE, durgroupid TEXT COLLATE NOCASE, "
         "durtypeid TEXT COLLATE NOCASE",
         {"serialno", "durname", "durgroupid, durtypeid", "durtypeid"},
         {"durname"},
         {"durgroupid, durname_key", "durgroupid, durtypeid, durname_key"}},
        {"durable2",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, durid TEXT COLLATE NOCASE, "
         "serialno TEXT COLLATE NOCASE, status_id INTEGER, durgroupid TEXT COLLATE NOCASE, "
         "durtypeid TEXT COLLATE NOCASE",
         {"durid", "serialno", "status_id"},
         {}},
        {"dur_status", "status_id INTEGER, status_name TEXT COLLATE NOCASE", {"status_id"}, {}},
        {"durablereceive",
         "durreceiveid TEXT COLLATE NOCASE, durreceivedate TEXT, compid TEXT COLLATE NOCASE, "
         "promiseno TEXT COLLATE NOCASE, invoiceno TEXT COLLATE NOCASE, "
         "gettype TEXT COLLATE NOCASE, byear TEXT COLLATE NOCASE, totalprice REAL",
         {"durreceiveid", "compid", "promiseno", "invoiceno"},
         {}},
        {"durablereceive2",
         "durreceiveid TEXT COLLATE NOCASE, durid TEXT COLLATE NOCASE, "
         "durname TEXT COLLATE NOCASE, price REAL, gexpire TEXT",
         {"durreceiveid", "durid"},
         {}},
        {"durableborrow",
         "durbowid TEXT COLLATE NOCASE, durbowdate TEXT, departid TEXT COLLATE NOCASE, "
         "empborrowid TEXT COLLATE NOCASE, emppermitid TEXT COLLATE NOCASE",
         {"durbowid", "departid", "empborrowid", "emppermitid"},
         {}},
        {"durableborrow2",
         "durbowid TEXT COLLATE NOCASE, durid TEXT COLLATE NOCASE, bor_status_id INTEGER",
         {"durbowid", "durid"},
         {}},
        {"bor_status",
         "bor_status_id INTEGER, status_name TEXT COLLATE NOCASE",
         {"bor_status_id"},
         {}},
        // repairs
        {"durableinformrepair",
         "durinrepairid TEXT COLLATE NOCASE, durinrepairdate TEXT, emprepair TEXT COLLATE NOCASE",
         {"durinrepairid", "emprepair"},
         {}},
        {"durableinformrepair2",
         "durinrepairid TEXT COLLATE NOCASE, durid TEXT COLLATE NOCASE, "
         "repairdescription TEXT COLLATE NOCASE",
         {"durinrepairid", "durid"},
         {}},
        {"durablerepair",
         "durrepairid TEXT COLLATE NOCASE, durrepairdate TEXT, departid TEXT COLLATE NOCASE, "
         "compid TEXT COLLATE NOCASE",
         {"durrepairid", "departid", "compid"},
         {}},
        {"durablerepair2",
         "durrepairid TEXT COLLATE NOCASE, durid TEXT COLLATE NOCASE, price REAL",
         {"durrepairid", "durid"},
         {}},
        {"durablerepair3",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, durrepairid TEXT COLLATE NOCASE, "
         "durid TEXT COLLATE NOCASE, repairdescription TEXT COLLATE NOCASE, price REAL",
         {"durrepairid, durid", "durid"},
         {}},
        // suppliers
        {"company",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, compid TEXT COLLATE NOCASE, "
         "compname TEXT COLLATE NOCASE, compaddress TEXT COLLATE NOCASE, "
         "compphone TEXT COLLATE NOCASE, compfax TEXT COLLATE NOCASE",
         {"compid", "compname"},
         {"compname"}},
        // land and buildings
        {"land_locate",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, locate_id TEXT COLLATE NOCASE, "
         "locate_name TEXT COLLATE NOCASE, get_by TEXT COLLATE NOCASE, road TEXT COLLATE NOCASE, "
         "tambol TEXT COLLATE NOCASE, town TEXT COLLATE NOCASE, city TEXT COLLATE NOCASE",
         {"locate_id", "locate_name"},
         {"locate_name"}},
        {"locate_area",
         "locate_id TEXT COLLATE NOCASE, n_area TEXT COLLATE NOCASE, n_long REAL, "
         "s_area TEXT COLLATE NOCASE, s_long REAL, e_area TEXT COLLATE NOCASE, e_long REAL, "
         "w_area TEXT COLLATE NOCASE, w_long REAL",
         {"locate_id"},
         {}},
        {"locate_doc",
         "doc_id TEXT COLLATE NOCASE, locate_id TEXT COLLATE NOCASE, rai REAL, ngan REAL, "
         "tarangwa REAL, price REAL",
         {"doc_id", "locate_id"},
         {}},
        {"building",
         "count INTEGER PRIMARY KEY AUTOINCREMENT, building_id TEXT COLLATE NOCASE, "
         "building_name TEXT COLLATE NOCASE, locate_id TEXT COLLATE NOCASE, "
         "get_by TEXT COLLATE NOCASE, price REAL, b_size REAL, shape TEXT COLLATE NOCASE, "
         "column_shape TEXT COLLATE NOCASE, fall TEXT COLLATE NOCASE, floor TEXT COLLATE NOCASE, "
         "b_back TEXT COLLATE NOCASE",
         {"building_id", "building_name", "locate_id"},
         {"building_name"},
         {"locate_id, building_name_key"}},
    };
    return list;
}

// The office's own name and address, printed at the head of every report: one row,
// written by the office settings window.
const QString officeTable = QStringLiteral(
    "create table office (officename TEXT COLLATE NOCASE, officeaddress TEXT COLLATE NOCASE) "
    "strict");

QString indexName(const QString& table, const QString& columns, const QString& suffix)
{
    QString cols = columns;
    cols.replace(QStringLiteral(", "), QStringLiteral("_"));
    return QStringLiteral("%1_%2%3").arg(table, cols, suffix);
}

// A column of the file's schema as the server declares it: text that compares ignoring
// letter case as citext, a numbered table's count as an identity.
QString serverColumn(QString col)
{
    if (col.endsWith(QLatin1String(" INTEGER PRIMARY KEY AUTOINCREMENT")))
        return col.section(QLatin1Char(' '), 0, 0) +
               QStringLiteral(" bigint generated by default as identity primary key");
    col.replace(QLatin1String(" TEXT COLLATE NOCASE"), QLatin1String(" citext"));
    col.replace(QLatin1String(" TEXT"), QLatin1String(" text"));
    col.replace(QLatin1String(" INTEGER"), QLatin1String(" bigint"));
    col.replace(QLatin1String(" REAL"), QLatin1String(" double precision"));
    return col;
}

// The asset register (a version of its own): a durable group and type carry the office's asset
// code, a type its useful life in whole years; an item its asset code (given once, kept when it is
// renumbered), the acquisition date and cost entered for an item that came without a receipt, and
// the date it leaves the register. The running numbers of the asset codes are kept per group code
// and type code, so that a number once given, even to an item since deleted, is never given again.
// The settings of the register are one row of their own table; without it the defaults hold.
struct AddedColumn {
    const char* table;
    const char* column; // as the file declares it
};

const QList<AddedColumn> assetRegisterColumns{
    {"durablegroup", "assetcode TEXT COLLATE NOCASE"},
    {"durabletype", "assetcode TEXT COLLATE NOCASE"},
    {"durabletype", "life INTEGER"},
    {"durable2", "assetno TEXT COLLATE NOCASE"},
    {"durable2", "acqdate TEXT"},
    {"durable2", "cost REAL"},
    {"durable2", "leavedate TEXT"},
};

const QList<Table>& assetRegisterTables()
{
    static const QList<Table> list{
        {"asset_number",
         "groupcode TEXT COLLATE NOCASE, typecode TEXT COLLATE NOCASE, lastno INTEGER",
         {"groupcode, typecode"},
         {}},
        {"asset_settings",
         "threshold REAL, atthreshold INTEGER, firstperiod INTEGER, codeform INTEGER",
         {},
         {}},
    };
    return list;
}

// The asset register's statements in the file's terms, or in the server's.
QStringList assetRegisterStatements(bool server)
{
    QStringList out;
    for (const AddedColumn& c : assetRegisterColumns) {
        const QString column = QString::fromLatin1(c.column);
        out << QStringLiteral("alter table %1 add column %2")
                   .arg(QLatin1String(c.table), server ? serverColumn(column) : column);
    }
    out << QStringLiteral("create index %1 on durable2 (assetno)")
               .arg(indexName(QStringLiteral("durable2"), QStringLiteral("assetno"), QString()));
    for (const Table& t : assetRegisterTables()) {
        const QString name = QString::fromLatin1(t.name);
        QStringList columns = QString::fromUtf8(t.columns).split(QStringLiteral(", "));
        if (server) {
            for (QString& col : columns)
                col = serverColumn(col);
        }
        out << QStringLiteral("create table %1 (%2)%3")
                   .arg(name, columns.join(QStringLiteral(", ")),
                        server ? QString() : QStringLiteral(" strict"));
        for (const QString& cols : t.indexed)
            out << QStringLiteral("create index %1 on %2 (%3)")
                       .arg(indexName(name, cols, QString()), name, cols);
    }
    return out;
}

} // namespace

QStringList versionFourStatements();
QStringList loanFollowUpStatements();

QString sortKeyColumn(const QString& nameColumn) { return nameColumn + QStringLiteral("_key"); }

QList<SortedName> sortedNames()
{
    QList<SortedName> out;
    for (const Table& t : tables()) {
        for (const QString& col : t.thaiOrdered)
            out << SortedName{QString::fromLatin1(t.name), col, sortKeyColumn(col)};
    }
    return out;
}

QStringList schemaStatements(int version)
{
    QStringList out;
    for (const Table& t : tables()) {
        const QString name = QString::fromLatin1(t.name);
        QString columns = QString::fromUtf8(t.columns);
        if (version >= 2) {
            for (const QString& col : t.thaiOrdered)
                columns += QStringLiteral(", %1 BLOB").arg(sortKeyColumn(col));
        }
        out << QStringLiteral("create table %1 (%2) strict").arg(name, columns);
        for (const QString& cols : t.indexed)
            out << QStringLiteral("create index %1 on %2 (%3)")
                       .arg(indexName(name, cols, QString()), name, cols);
        // The first version ordered names through an index of its own collation, named by
        // firstVersionNameIndex(); it is left out here, as no other tool can build it.
        if (version >= 2) {
            for (const QString& col : t.thaiOrdered)
                out << sortKeyIndexStatement(name, col);
        }
    }
    if (version >= 2)
        out << QStringLiteral("create table sort_key_rules (version TEXT) strict");
    if (version >= 3)
        out << officeTable;
    if (version >= 4)
        out << versionFourStatements();
    if (version >= loanFollowUpVersion)
        out << loanFollowUpStatements();
    if (version >= assetRegisterVersion)
        out << assetRegisterStatements(false);
    return out;
}

// Version 4: the indexes that lists of a group walk in Thai order, and the trigram index
// of the material names that a search of three characters or more looks keys up in. The
// index is an FTS5 table over the names in inv (its rows are not copied), kept by
// triggers, so that any SQLite tool with FTS5 (the sqlite3 shell has it) reads and
// writes the file and keeps the index right.
QStringList versionFourStatements()
{
    QStringList out;
    for (const Table& t : tables()) {
        const QString name = QString::fromLatin1(t.name);
        for (const QString& cols : t.orderedIndexes)
            out << QStringLiteral("create index %1 on %2 (%3)")
                       .arg(indexName(name, cols, QString()), name, cols);
    }
    out << QStringLiteral("create virtual table inv_name_search using fts5(invname, "
                          "content='inv', content_rowid='count', tokenize='trigram')")
        << QStringLiteral("create trigger inv_name_search_insert after insert on inv begin "
                          "insert into inv_name_search(rowid, invname) "
                          "values (new.count, new.invname); end")
        << QStringLiteral("create trigger inv_name_search_delete after delete on inv begin "
                          "insert into inv_name_search(inv_name_search, rowid, invname) "
                          "values ('delete', old.count, old.invname); end")
        << QStringLiteral("create trigger inv_name_search_update after update of invname, count "
                          "on inv begin "
                          "insert into inv_name_search(inv_name_search, rowid, invname) "
                          "values ('delete', old.count, old.invname); "
                          "insert into inv_name_search(rowid, invname) "
                          "values (new.count, new.invname); end");
    return out;
}

// The loans that come back (one version of its own): a loan's due date; the loan whose
// damaged return a repair notice line reports, so that the item waits for one notice only
// and its return is cancelled only until then; the borrow status of a line returned
// damaged; the office's loan period, longest loan and days at the repairer before an item
// is followed up (one row, none until first saved); the index by which the lent lines are
// counted, and the partial index of the materials at or under their low limit. A file
// and a server take the same columns.
namespace {
QStringList loanFollowUpStatements(bool server)
{
    const QString text = server ? QStringLiteral("text") : QStringLiteral("TEXT");
    const QString nocase =
        server ? QStringLiteral("citext") : QStringLiteral("TEXT COLLATE NOCASE");
    const QString whole = server ? QStringLiteral("bigint") : QStringLiteral("INTEGER");
    return {
        QStringLiteral("alter table durableborrow add column duedate %1").arg(text),
        QStringLiteral("alter table durableinformrepair2 add column durbowid %1").arg(nocase),
        QStringLiteral("create table office_terms (loan_days %1, longest_loan_days %1, "
                       "repair_days %1)%2")
            .arg(whole, server ? QString() : QStringLiteral(" strict")),
        QStringLiteral("create index durableborrow2_bor_status_id on durableborrow2 "
                       "(bor_status_id)"),
        QStringLiteral("create index inv_at_low_point on inv (invid) where netqty <= lowpoint"),
    };
}

// The borrow status of a line returned damaged, for a database seeded before it.
QString damagedReturnStatusRow()
{
    return QStringLiteral("insert into bor_status(bor_status_id,status_name) "
                          "select 3,'%1' where not exists "
                          "(select 1 from bor_status where bor_status_id = 3)")
        .arg(damagedReturnStatusName);
}
} // namespace

QStringList loanFollowUpStatements() { return loanFollowUpStatements(false); }

QString firstVersionNameIndex(const QString& table, const QString& nameColumn)
{
    return indexName(table, nameColumn, QStringLiteral("_thai"));
}

QString sortKeyIndexStatement(const QString& table, const QString& nameColumn)
{
    return QStringLiteral("create index %1 on %2 (%3)")
        .arg(indexName(table, sortKeyColumn(nameColumn), QString()), table,
             sortKeyColumn(nameColumn));
}

QStringList upgradeStatements(int fromVersion)
{
    QStringList out;
    if (fromVersion == 1) {
        // Thai order moves from the program's collation to stored sort keys, which the
        // program fills in once the columns exist.
        for (const SortedName& n : sortedNames()) {
            out << QStringLiteral("drop index if exists %1")
                       .arg(firstVersionNameIndex(n.table, n.name))
                << QStringLiteral("alter table %1 add column %2 BLOB").arg(n.table, n.key)
                << sortKeyIndexStatement(n.table, n.name);
        }
        out << QStringLiteral("create table sort_key_rules (version TEXT) strict");
    }
    if (fromVersion == 2)
        out << officeTable; // empty until the office's particulars are first saved
    if (fromVersion == 3) {
        // The new indexes, and the names already stored put in the trigram index.
        out << versionFourStatements()
            << QStringLiteral("insert into inv_name_search(inv_name_search) values ('rebuild')");
    }
    if (fromVersion == loanFollowUpVersion - 1)
        out << loanFollowUpStatements() << damagedReturnStatusRow();
    if (fromVersion == assetRegisterVersion - 1)
        out << assetRegisterStatements(
            false); // the new columns stay empty until the office fills them
    return out;
}

QStringList serverUpgradeStatements(int fromVersion)
{
    // A server database is of version 4 at the oldest: the first version kept on a server.
    if (fromVersion == loanFollowUpVersion - 1)
        return QStringList(loanFollowUpStatements(true)) << damagedReturnStatusRow();
    if (fromVersion == assetRegisterVersion - 1)
        return assetRegisterStatements(true);
    return {};
}

// The same tables on a PostgreSQL server. Text that compares ignoring letter case is of
// type citext; every numbered table takes its count from an identity, and every table has
// a rowid (the count itself where there is one) by which a list keeps its rows of equal
// order in a fixed order and a window names the one line it removes. A staged line
// carries who staged it: the computer and user of the program that wrote it. Material
// names are looked up by the trigram index of pg_trgm. The aggregates total() and
// group_concat() are the file's own, given the same meaning here.
QStringList serverSchemaStatements()
{
    static const QStringList stagedTables{
        "invreceive2",          "invpayment2",    "durablereceive2", "durableborrow2",
        "durableinformrepair2", "durablerepair2", "durablerepair3"};
    QStringList out{
        QStringLiteral("create extension if not exists citext"),
        QStringLiteral("create extension if not exists pg_trgm"),
        // A sum beyond the largest number is infinite, as in the file, not an error.
        QStringLiteral("create function tavu_total_step(s double precision, v double precision) "
                       "returns double precision language plpgsql immutable as $$ begin "
                       "return s + coalesce(v, 0); "
                       "exception when numeric_value_out_of_range then "
                       "return case when v > 0 then 'Infinity'::double precision "
                       "else '-Infinity'::double precision end; end $$"),
        // inf and -inf together give no number at all: null, as the file's total() does.
        QStringLiteral("create function tavu_total_end(double precision) "
                       "returns double precision language sql immutable "
                       "as 'select nullif($1, ''NaN''::double precision)'"),
        QStringLiteral("create aggregate total(double precision) (sfunc = tavu_total_step, "
                       "stype = double precision, initcond = '0', finalfunc = tavu_total_end)"),
        QStringLiteral("create function tavu_concat_step(text, text, text) returns text "
                       "language sql immutable as "
                       "'select case when $2 is null then $1 when $1 is null then $2 "
                       "else $1 || $3 || $2 end'"),
        QStringLiteral("create aggregate group_concat(text, text) "
                       "(sfunc = tavu_concat_step, stype = text)"),
    };
    for (const Table& t : tables()) {
        const QString name = QString::fromLatin1(t.name);
        QStringList columns;
        bool numbered = false;
        for (const QString& col : QString::fromUtf8(t.columns).split(QStringLiteral(", "))) {
            numbered =
                numbered || col.endsWith(QLatin1String(" INTEGER PRIMARY KEY AUTOINCREMENT"));
            columns << serverColumn(col);
        }
        for (const QString& col : t.thaiOrdered)
            columns << sortKeyColumn(col) + QStringLiteral(" bytea");
        if (stagedTables.contains(name))
            columns << QStringLiteral(
                "staged_by text default current_setting('tavu.stager', true)");
        columns << (numbered ? QStringLiteral("rowid bigint generated always as (count) stored")
                             : QStringLiteral("rowid bigint generated by default as identity "
                                              "primary key"));
        out << QStringLiteral("create table %1 (%2)").arg(name, columns.join(QStringLiteral(", ")));
        QStringList indexes = t.indexed + t.orderedIndexes;
        for (const QString& col : t.thaiOrdered)
            indexes << sortKeyColumn(col);
        for (const QString& cols : indexes)
            out << QStringLiteral("create index %1 on %2 (%3)")
                       .arg(indexName(name, cols, QString()), name, cols);
        if (numbered)
            out << QStringLiteral("create unique index %1 on %2 (rowid)")
                       .arg(indexName(name, QStringLiteral("rowid"), QString()), name);
    }
    out << QStringLiteral("create table sort_key_rules (version text)")
        << QStringLiteral("create table office (officename citext, officeaddress citext)")
        << QStringLiteral("create index inv_name_trigrams on inv "
                          "using gin (lower(invname::text) gin_trgm_ops)")
        << loanFollowUpStatements(true) << assetRegisterStatements(true);
    return out;
}

QStringList seedStatements()
{
    return {
        QStringLiteral("insert into user_type(u_type_id,u_type_name) values"
                       "(0,'เจ้าหน้าที่ทั่วไป'),(1,'เจ้าหน้าที่ระบบ'),(2,'เจ้าหน้าที่พัสดุ')"),
        QStringLiteral("insert into dur_status(status_id,status_name) values"
                       "(1,'ว่าง'),(2,'ถูกยืมออก'),(3,'ชำรุด'),(4,'ส่งซ่อม')"),
        QStringLiteral("insert into bor_status(bor_status_id,status_name) values"
                       "(1,'ยืม'),(2,'คืนแล้ว')"),
        damagedReturnStatusRow(),
        QStringLiteral(
            "insert into departgroup(deptgroupid,deptgroupname) values('01','สำนักงานเลขานุการ')"),
        QStringLiteral(
            "insert into department(deptid,deptname,deptgroupid) values('0001','งานพัสดุ','01')"),
        QStringLiteral("insert into employee(empid,empname,empphone,empposition,deptgroupid,deptid,"
                       "u_type_id) values('010001','ผู้ดูแลระบบ','','เจ้าหน้าที่ระบบ','01','0001',1)"),
        QStringLiteral(
            "insert into user_login(empid,userid,u_pass,u_type_id) values('010001','%1','%2',1)")
            .arg(firstUseUser, firstUsePassword), // hashed before the file is first used
    };
}

} // namespace data
