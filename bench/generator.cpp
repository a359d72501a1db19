/*
 * Builds a benchmark database file. The program's own data::Database first makes the schema and
 * seed rows, then write fills every register through prepared SQLite statements inside one
 * transaction, with journaling and syncing off. sizesAt scales row counts from full sizes by
 * percent, and each random choice comes from Numbers seeded by seed, so the same percent and seed
 * give the same rows. write goes in dependency order (organisation, staff and users, companies,
 * materials, durable goods, loans, repairs, land and buildings), and later sections index into
 * lists the earlier ones built. Any failed statement throws Failed, which generate turns into
 * false and an error text.
 */
#include "generator.h"

#include "data/database.h"
#include "data/numbering.h"
#include "data/sortkey.h"

#include <QDate>
#include <QFile>
#include <QList>
#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>
#include <vector>

namespace bench {

// At 10 percent, of(100000) gives 10000 items and receipts with 100000 receipt lines, and models
// 1000 give 5000 durable items, 2000 loans and 100 notices. At 1 percent, of(200) is 2, so
// departments takes the 20 divisions instead.
Sizes sizesAt(int percent)
{
    // At least one row of every register, so every list has something to show.
    auto of = [percent](qint64 full) { return qMax<qint64>(1, full * percent / 100); };
    Sizes s{};
    s.groups = 30;
    s.types = 90;
    s.items = of(100000);
    s.receipts = of(100000);
    s.receiptLines = s.receipts * 10;
    s.issues = of(50000);
    s.issueLines = s.issues * 10;
    s.durableGroups = 20;
    s.durableTypes = 100;
    s.models = of(10000);
    s.durableItems = s.models * 5;
    s.durableReceipts = s.models;     // five items a receipt
    s.loans = s.durableItems * 2 / 5; // two items a loan
    s.notices = qMax<qint64>(1, s.durableItems / 50);
    s.divisions = 20;
    // Keeping departments at least at divisions lets write's 1 + (i - 1) % divisions give each
    // division a department.
    s.departments = qMax<qint64>(s.divisions, of(200));
    s.staff = of(5000);
    s.users = 20;
    s.companies = of(2000);
    s.buildings = of(10000);
    s.sites = qMax<qint64>(1, s.buildings / 10);
    return s;
}

// manyKey is one of the material words that item names are built from, so many items contain it;
// fewKey replaces the names of at most fewKeyItems items in write.
QString manyKey() { return QStringLiteral("กระดาษ"); }
QString fewKey() { return QStringLiteral("ตลับเมตรพิเศษ"); }

namespace {

// The same numbers from the same seed on every machine (splitmix64).
class Numbers {
public:
    explicit Numbers(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // For n of 0 or 1 this gives 0, which avoids a modulo by zero; otherwise the result is 0 to n
    // - 1.
    qint64 below(qint64 n) { return n <= 1 ? 0 : qint64(next() % quint64(n)); }
    qint64 between(qint64 low, qint64 high) { return low + below(high - low + 1); }
    template <class T> const T& pick(const QList<T>& list) { return list.at(below(list.size())); }
    double price(int lowBaht, int highBaht)
    {
        // Prices come in quarters of a baht: price(5, 2000) draws a whole number from 20 to 8000
        // and divides it by 4, so 4001 gives 1000.25.
        return double(between(lowBaht * 4, highBaht * 4)) / 4;
    }

private:
    quint64 m_state;
};

// Words that start with a leading vowel (เ แ โ ใ ไ), carry tone marks, or both, so that the
// Thai order has work to do.
const QList<QString> materialWords{
    "กระดาษถ่ายเอกสาร", "กระดาษ",     "ปากกาลูกลื่น",    "ดินสอดำ",     "ยางลบ",     "แฟ้มเอกสาร",
    "แฟ้มแขวน",         "เทปใส",      "เทปกาวสองหน้า", "ซองจดหมาย",  "ซองเอกสาร", "ลวดเย็บกระดาษ",
    "คลิปหนีบ",          "กาวน้ำ",      "ไม้บรรทัด",      "ใบมีดคัตเตอร์", "กรรไกร",    "ตรายาง",
    "หมึกเติมตรายาง",    "หมึกพิมพ์",     "โฟม",          "ไส้แฟ้ม",      "สมุดบัญชี",    "แปรงลบกระดาน",
    "ปากกาไวท์บอร์ด",    "น้ำยาล้างจาน", "น้ำยาถูพื้น",      "ผงซักฟอก",    "สบู่เหลว",    "ถุงขยะ",
    "ไม้กวาด",          "ไม้ถูพื้น",      "ถุงมือยาง",      "ผ้าเช็ดโต๊ะ",   "หลอดไฟ",    "โคมไฟ",
    "สายไฟ",           "ปลั๊กพ่วง",     "ถ่านไฟฉาย",     "แบตเตอรี่",    "เชือกฟาง",   "ใบเสร็จ",
};
const QList<QString> materialKinds{
    "สีน้ำเงิน", "สีแดง",   "สีดำ",    "สีเขียว", "สีเหลือง", "ขนาดเล็ก", "ขนาดใหญ่", "แบบหนา",
    "แบบบาง", "ชนิดเติม", "เกรดเอ", "อย่างดี", "ห่อใหญ่",  "กล่องเล็ก", "แพ็คคู่",    "แบบใส",
};
const QList<QString> units{"ด้าม", "แท่ง", "รีม", "ห่อ", "กล่อง", "ขวด", "ม้วน", "อัน", "แผ่น", "ชุด"};
const QList<QString> groupWords{"วัสดุสำนักงาน",   "วัสดุงานบ้านงานครัว", "วัสดุไฟฟ้า",    "วัสดุก่อสร้าง",
                                "วัสดุคอมพิวเตอร์", "วัสดุเชื้อเพลิง",      "วัสดุการแพทย์", "วัสดุโฆษณา",
                                "วัสดุการเกษตร",  "วัสดุยานพาหนะ"};
const QList<QString> typeWords{"เครื่องเขียน", "กระดาษ", "แฟ้ม",          "น้ำยาทำความสะอาด", "อุปกรณ์",
                               "เครื่องใช้",   "อะไหล่",  "ของใช้สิ้นเปลือง", "เวชภัณฑ์"};
const QList<QString> firstNames{
    "สมชาย",   "สมหญิง",    "เอกชัย", "แสงเดือน", "โสภา",   "ใจดี",    "ไพโรจน์", "น้ำฝน",  "ก้องเกียรติ",
    "วิไลวรรณ", "ประเสริฐ",  "อรุณี",   "เกศินี",    "แก้วตา",  "โชคชัย",  "ไพลิน",   "ธนพล",  "สุดารัตน์",
    "เพ็ญศรี",   "บุญเลิศ",    "ณัฐวุฒิ",  "ปิยะนุช",   "เฉลิมชัย", "กิตติพงษ์", "รัชนี",    "ศักดิ์ชัย", "อำไพ",
    "ชไมพร",   "เยาวลักษณ์", "วีระ",   "ไกรสร",   "ทองใบ",  "ศิริพร",   "มาลัย",   "เจษฎา", "อัญชลี",
};
const QList<QString> lastNames{
    "ใจดี",    "ศรีสุข",   "แก้วมณี",  "เพชรรัตน์", "บุญมา",    "ทองคำ",     "โพธิ์ทอง", "ไชยวงศ์",
    "สุขเจริญ", "วงศ์ใหญ่", "เรืองศรี", "แสนสุข",   "มั่นคง",    "รุ่งเรือง",    "ชัยมงคล", "เหลืองอ่อน",
    "ปัญญาดี",  "อ่อนน้อม", "ไกรทอง", "ศรีเมือง",  "ใหม่จันทร์", "เนื่องจำนงค์", "ฤทธิ์เดช", "พึ่งบุญ",
};
const QList<QString> positions{"เจ้าหน้าที่พัสดุ",  "นักวิชาการเงินและบัญชี", "เจ้าพนักงานธุรการ",
                               "นายช่างโยธา",  "นักจัดการงานทั่วไป",    "พนักงานขับรถ",
                               "ผู้อำนวยการกอง"};
const QList<QString> divisionWords{"สำนักงานเลขานุการ", "กองคลัง",    "กองช่าง",        "กองสาธารณสุข",
                                   "กองการศึกษา",      "กองแผนงาน", "กองการเจ้าหน้าที่", "กองวิชาการ"};
const QList<QString> departmentWords{
    "งานพัสดุ",     "งานธุรการ",      "งานการเงิน",     "งานบัญชี",    "งานสาธารณูปโภค",
    "งานแผนที่ภาษี", "งานอาคารสถานที่", "งานประชาสัมพันธ์", "งานเลือกตั้ง", "งานนิติการ"};
const QList<QString> companyWords{"ไทยเครื่องเขียน", "ศรีสยามพาณิชย์", "แสงทองการค้า", "เจริญผล",
                                  "โชคดีซัพพลาย",   "ไพบูลย์ภัณฑ์",    "ใหม่เจริญ",     "รุ่งเรืองกิจ",
                                  "เอกภัณฑ์",       "แก้วการช่าง",   "ทองสุข",       "น้ำใจพัฒนา"};
const QList<QString> provinces{"ขอนแก่น", "อุดรธานี",    "เชียงใหม่", "นครราชสีมา", "กรุงเทพมหานคร",
                               "สงขลา",  "อุบลราชธานี", "เพชรบูรณ์", "แพร่",       "ร้อยเอ็ด"};
const QList<QString> modelWords{
    "โต๊ะทำงานเหล็ก",   "เก้าอี้สำนักงาน",   "ตู้เหล็กเก็บเอกสาร", "เครื่องคอมพิวเตอร์",
    "เครื่องพิมพ์เลเซอร์", "เครื่องปรับอากาศ", "โทรทัศน์สี",        "เครื่องถ่ายเอกสาร",
    "โพเดียม",         "ไมโครโฟน",      "แท่นตัดกระดาษ",    "เครื่องสำรองไฟ",
    "โต๊ะประชุม",       "ตู้เย็น"};
const QList<QString> durableGroupWords{"ครุภัณฑ์สำนักงาน", "ครุภัณฑ์คอมพิวเตอร์", "ครุภัณฑ์ไฟฟ้าและวิทยุ",
                                       "ครุภัณฑ์โฆษณาและเผยแพร่", "ครุภัณฑ์งานบ้านงานครัว"};
const QList<QString> repairWords{"เปิดไม่ติด", "จอภาพมีเส้น", "กระดาษติดบ่อย", "มีเสียงดังผิดปกติ",
                                 "ไฟไม่เข้า", "ขาโต๊ะหัก",   "แอร์ไม่เย็น",    "หมึกพิมพ์ซีด"};
const QList<QString> buildingWords{"อาคารสำนักงาน",  "โรงจอดรถ", "โกดังพัสดุ",  "อาคารเรียน",
                                   "บ้านพักข้าราชการ", "ห้องประชุม", "โรงอาหาร", "หอประชุม"};

// A password hash of "admin", made once: a new salt at each run would make each file differ.
const char* const adminHash = "$argon2id$v=19$m=65536,t=2,p=1$X2me8oFOnLralHefZFBKyQ$MDj/"
                              "PYBUm787yh8n81t5rETylXoVKLpm3L1I4fuOJ8k";
// ... and of "clerk", the password of every other account.
const char* const clerkHash = "$argon2id$v=19$m=65536,t=2,p=1$Qh88qz6YeQZOr6J87dqs9A$H1o2pXeOEve9"
                              "JiEV2aGZ49QLIMZnfAbvqyYojdP+HD8";

// Carries the failing SQL and the engine's message up to generate, which makes it the error text.
struct Failed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Writer {
public:
    explicit Writer(const QString& path)
    {
        // Without SQLITE_OPEN_CREATE the file must already exist; generate has data::Database make
        // it first.
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            throw Failed(sqlite3_errmsg(m_db));
    }
    ~Writer()
    {
        // Every statement from prepare is finalized here before the connection is closed.
        for (sqlite3_stmt* s : m_statements)
            sqlite3_finalize(s);
        sqlite3_close(m_db);
    }
    void exec(const char* sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = std::string(sql) + ": " + (message ? message : "");
            sqlite3_free(message);
            throw Failed(text);
        }
    }
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* s = nullptr;
        // SQLITE_PREPARE_PERSISTENT marks each statement as reused many times, as write does with
        // one statement per table.
        if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            throw Failed(std::string(sql) + ": " + sqlite3_errmsg(m_db));
        m_statements.push_back(s);
        return s;
    }
    // Binds the values in order and runs the statement; returns the new rowid.
    template <class... V> qint64 row(sqlite3_stmt* s, const V&... values)
    {
        int at = 0;
        (bind(s, ++at, values), ...);
        if (sqlite3_step(s) != SQLITE_DONE)
            throw Failed(std::string(sqlite3_sql(s)) + ": " + sqlite3_errmsg(m_db));
        // Bindings are not cleared; each call binds every parameter again, so a call must pass a
        // value for every ?.
        sqlite3_reset(s);
        // For an update, this is the rowid of the last insert, not the updated row's; write uses
        // the result only after inserts.
        return sqlite3_last_insert_rowid(m_db);
    }

private:
    void bind(sqlite3_stmt* s, int at, const QString& v)
    {
        const QByteArray utf8 = v.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, because utf8 dies when bind returns. The
        // const char* overload uses SQLITE_STATIC, so those strings must outlive the step, as
        // literals and the hash constants do.
        sqlite3_bind_text(s, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(sqlite3_stmt* s, int at, const char* v)
    {
        sqlite3_bind_text(s, at, v, -1, SQLITE_STATIC);
    }
    void bind(sqlite3_stmt* s, int at, const QByteArray& v)
    {
        sqlite3_bind_blob(s, at, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    void bind(sqlite3_stmt* s, int at, qint64 v) { sqlite3_bind_int64(s, at, v); }
    // int needs its own overload, because an int would otherwise convert equally well to qint64
    // and to double.
    void bind(sqlite3_stmt* s, int at, int v) { sqlite3_bind_int64(s, at, v); }
    void bind(sqlite3_stmt* s, int at, double v) { sqlite3_bind_double(s, at, v); }

    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_statements;
};

QString id(qint64 count, int width, const QString& prefix = {})
{
    return data::numberedId(count, width, prefix);
}

// Twenty years of documents, the n-th of total in date order.
const QDate firstDay(2006, 1, 1);
// 7304 days in all, so the document at n = total / 2 is dated about ten years in.
const qint64 days = firstDay.daysTo(QDate(2025, 12, 31));
QDate dayOf(qint64 n, qint64 total) { return firstDay.addDays(total <= 1 ? 0 : n * days / total); }
QString iso(const QDate& d) { return d.toString(Qt::ISODate); }

// A document id as offices number them: a prefix, the Buddhist year and the number within it.
QString documentId(const QString& prefix, const QDate& day, qint64 inYear)
{
    // Example: prefix R, a day in 2024 and number 7 give R2567/00007.
    return QStringLiteral("%1%2/%3")
        .arg(prefix)
        .arg(day.year() + 543)
        .arg(inYear, 5, 10, QChar('0'));
}

// Numbers the documents of a year from 1.
class YearNumbers {
public:
    qint64 next(const QDate& day)
    {
        // The counter restarts on each change of year, so callers must pass days in non-decreasing
        // order, as dayOf gives for increasing n.
        if (day.year() != m_year) {
            m_year = day.year();
            m_count = 0;
        }
        return ++m_count;
    }

private:
    int m_year = 0;
    qint64 m_count = 0;
};

void write(Writer& w, const Sizes& s, quint64 seed)
{
    Numbers rnd(seed);
    // Each named row stores data::thaiSortKey of its name in its _key column.
    auto key = [](const QString& name) { return data::thaiSortKey(name); };

    // organisation: the seed rows hold division 01 and department 0001
    auto* division = w.prepare(
        "insert into departgroup(deptgroupid,deptgroupname,deptgroupname_key) values(?,?,?)");
    for (qint64 i = 2; i <= s.divisions; ++i) {
        const QString name = QStringLiteral("%1 %2").arg(rnd.pick(divisionWords)).arg(i);
        w.row(division, id(i, 2), name, key(name));
    }
    auto* department = w.prepare("insert into department(deptid,deptname,deptname_key,deptgroupid) "
                                 "values(?,?,?,?)");
    for (qint64 i = 2; i <= s.departments; ++i) {
        const QString name = QStringLiteral("%1 %2").arg(rnd.pick(departmentWords)).arg(i);
        // Department i goes to division 1 + (i - 1) % divisions: with 20 divisions, department 21
        // goes to division 01 again.
        w.row(department, id(i, 4), name, key(name), id(1 + (i - 1) % s.divisions, 2));
    }
    auto* employee = w.prepare(
        "insert into employee(empid,empname,empname_key,empphone,empposition,deptgroupid,deptid,"
        "u_type_id) values(?,?,?,?,?,?,?,?)");
    // The list starts with the seed employee, so loans and issues can pick it, while user
    // accounts, taken from index 1, skip it.
    QStringList staffIds{QStringLiteral("010001")};
    for (qint64 count = 2; count <= s.staff; ++count) {
        const qint64 dept = 1 + rnd.below(s.departments);
        // An employee's division follows from the department drawn, by the same rule as the
        // departments, and heads the employee id.
        const QString divisionId = id(1 + (dept - 1) % s.divisions, 2);
        const QString name = rnd.pick(firstNames) + QLatin1Char(' ') + rnd.pick(lastNames);
        const QString empid = id(count, 4, divisionId);
        staffIds << empid;
        w.row(employee, empid, name, key(name),
              QStringLiteral("08%1").arg(rnd.below(100000000), 8, 10, QChar('0')),
              rnd.pick(positions), divisionId, id(dept, 4), qint64(rnd.below(3)));
    }
    // Only the seed admin account gets the admin hash; the rowid that row returns is ignored here.
    w.row(w.prepare("update user_login set u_pass = ? where userid = 'admin'"), adminHash);
    auto* user = w.prepare("insert into user_login(empid,userid,u_pass,u_type_id) values(?,?,?,?)");
    // At most users accounts, and never more than the staff after the seed employee; u_type_id
    // cycles 1, 2, 0.
    for (qint64 i = 1; i <= s.users && i < staffIds.size(); ++i)
        w.row(user, staffIds.at(i), QStringLiteral("user%1").arg(i), clerkHash, qint64(i % 3));

    auto* company = w.prepare("insert into company(compid,compname,compname_key,compaddress,"
                              "compphone,compfax) values(?,?,?,?,?,?)");
    for (qint64 i = 1; i <= s.companies; ++i) {
        const QString name = QStringLiteral("บริษัท %1 %2 จำกัด").arg(rnd.pick(companyWords)).arg(i);
        w.row(company, id(i, 4), name, key(name),
              QStringLiteral("%1 ถนนมิตรภาพ %2").arg(rnd.between(1, 999)).arg(rnd.pick(provinces)),
              QStringLiteral("0%1").arg(rnd.between(20000000, 99999999)), QString());
    }

    // materials
    auto* group =
        w.prepare("insert into invgroup(invgroupid,invgroupname,invgroupname_key) values(?,?,?)");
    for (qint64 g = 1; g <= s.groups; ++g) {
        const QString name =
            QStringLiteral("%1 %2").arg(groupWords.at((g - 1) % groupWords.size())).arg(g);
        w.row(group, id(g, 4), name, key(name));
    }
    auto* type = w.prepare("insert into invtype(invtypeid,invtypename,invtypename_key,invgroupid) "
                           "values(?,?,?,?)");
    // 90 types over 30 groups gives 3 types a group: type t goes to group 1 + (t - 1) / 3, so
    // types 1 to 3 go to group 1 and type 90 to group 30.
    const qint64 typesPerGroup = s.types / s.groups;
    for (qint64 t = 1; t <= s.types; ++t) {
        const QString name =
            QStringLiteral("%1 %2").arg(typeWords.at((t - 1) % typeWords.size())).arg(t);
        w.row(type, id(t, 2), name, key(name), id(1 + (t - 1) / typesPerGroup, 4));
    }
    struct Item {
        QString invid, name;
        double price;
        qint64 stock = 0;
    };
    std::vector<Item> items;
    items.reserve(size_t(s.items));
    // With 10000 items and fewEvery 1000, items 1000, 2000 and so on are renamed fewKey 1, fewKey
    // 2 and so on, stopping once count / fewEvery passes fewKeyItems.
    const qint64 fewEvery = qMax<qint64>(1, s.items / fewKeyItems);
    for (qint64 count = 1; count <= s.items; ++count) {
        const qint64 t = 1 + rnd.below(s.types);
        // The material id joins the group id, the type id and a count of width 6. The inv insert
        // splits it back with left(4) for the group and mid(4, size - 10) for the type, between
        // the first 4 and last 6 characters.
        const QString prefix = id(1 + (t - 1) / typesPerGroup, 4) + id(t, 2);
        QString name =
            QStringLiteral("%1 %2 เบอร์ %3")
                .arg(materialWords.at(count % materialWords.size()), rnd.pick(materialKinds))
                .arg(rnd.between(1, 500));
        if (count % fewEvery == 0 && count / fewEvery <= fewKeyItems)
            name = QStringLiteral("%1 %2").arg(fewKey()).arg(count / fewEvery);
        items.push_back({id(count, 6, prefix), name, rnd.price(5, 2000)});
    }

    auto* receiptLine = w.prepare("insert into invreceive2(receiveid,invid,invname,qty,unitprice,"
                                  "totalprice) values(?,?,?,?,?,?)");
    auto* receipt = w.prepare("insert into invreceive(receiveid,receivedate,compid,purchaseno,"
                              "invoiceno,totalprice,vat,netprice) values(?,?,?,?,?,?,?,?)");
    YearNumbers receiptNumbers;
    // This is 10, from sizesAt's receiptLines = receipts * 10.
    const qint64 linesPerReceipt = s.receiptLines / s.receipts;
    for (qint64 r = 0; r < s.receipts; ++r) {
        const QDate day = dayOf(r, s.receipts);
        const QString rid = documentId(QStringLiteral("R"), day, receiptNumbers.next(day));
        double net = 0;
        for (qint64 l = 0; l < linesPerReceipt; ++l) {
            // Items are drawn with replacement, so an item may appear twice on a receipt or never;
            // its stock grows by each quantity received.
            Item& it = items[size_t(rnd.below(s.items))];
            const qint64 qty = rnd.between(10, 200);
            it.stock += qty;
            net += double(qty) * it.price;
            w.row(receiptLine, rid, it.invid, it.name, qty, it.price, double(qty) * it.price);
        }
        // VAT of 7 percent on the net: a net of 1000.00 is stored as total 1070.00, vat 70.00 and
        // net 1000.00.
        const double tax = net * 0.07;
        w.row(receipt, rid, iso(day), id(1 + rnd.below(s.companies), 4),
              QStringLiteral("PO-%1").arg(r + 1), QStringLiteral("INV-%1").arg(rnd.below(1000000)),
              net + tax, tax, net);
    }
    auto* issueLine =
        w.prepare("insert into invpayment2(invpayid,invid,invname,payqty) values(?,?,?,?)");
    auto* issue = w.prepare("insert into invpayment(invpayid,invpaydate,deptid,emprecid,emppayid) "
                            "values(?,?,?,?,?)");
    YearNumbers issueNumbers;
    const qint64 linesPerIssue = s.issueLines / s.issues;
    for (qint64 p = 0; p < s.issues; ++p) {
        const QDate day = dayOf(p, s.issues);
        const QString pid = documentId(QStringLiteral("P"), day, issueNumbers.next(day));
        for (qint64 l = 0; l < linesPerIssue; ++l) {
            // an item that has stock to give; every item received at least one line's worth
            Item* it = &items[size_t(rnd.below(s.items))];
            // Up to 16 redraws look for an item with stock. If all come up empty, qty is 0 and the
            // line is skipped, so an issue can have fewer than ten lines, even none.
            for (int tries = 0; it->stock == 0 && tries < 16; ++tries)
                it = &items[size_t(rnd.below(s.items))];
            // Never gives more than the item holds, so stock stays at zero or above.
            const qint64 qty = qMin(it->stock, rnd.between(1, 20));
            if (qty == 0)
                continue;
            it->stock -= qty;
            w.row(issueLine, pid, it->invid, it->name, qty);
        }
        w.row(issue, pid, iso(day), id(1 + rnd.below(s.departments), 4),
              staffIds.at(rnd.below(staffIds.size())), staffIds.at(rnd.below(staffIds.size())));
    }
    auto* inv = w.prepare("insert into inv(invid,invname,invname_key,unitname,unitprice,netqty,"
                          "highpoint,lowpoint,invgroupid,invtypeid) values(?,?,?,?,?,?,?,?,?,?)");
    for (const Item& it : items) {
        // highpoint is at least the stock left, so no item starts above its high limit; netqty is
        // what receipts added minus what issues took.
        const qint64 high = qMax(it.stock, rnd.between(100, 5000));
        w.row(inv, it.invid, it.name, key(it.name), rnd.pick(units), it.price, it.stock, high,
              rnd.between(0, 50), it.invid.left(4), it.invid.mid(4, it.invid.size() - 10));
    }

    // durable goods
    auto* dgroup = w.prepare(
        "insert into durablegroup(durgroupid,durgroupname,durgroupname_key) values(?,?,?)");
    for (qint64 g = 1; g <= s.durableGroups; ++g) {
        const QString name = QStringLiteral("%1 %2")
                                 .arg(durableGroupWords.at((g - 1) % durableGroupWords.size()))
                                 .arg(g);
        w.row(dgroup, id(g, 4), name, key(name));
    }
    auto* dtype = w.prepare("insert into durabletype(durtypeid,durtypename,durtypename_key,"
                            "durgroupid,life) values(?,?,?,?,?)");
    // 100 types over 20 groups gives 5 types a group, assigned as with the material types.
    const qint64 dtypesPerGroup = s.durableTypes / s.durableGroups;
    // the useful lives of the asset register, in years
    const qint64 lives[] = {2, 3, 5, 5, 8, 10, 12, 15, 20, 25};
    for (qint64 t = 1; t <= s.durableTypes; ++t) {
        const QString name =
            QStringLiteral("%1 %2").arg(modelWords.at((t - 1) % modelWords.size())).arg(t);
        w.row(dtype, id(t, 4), name, key(name), id(1 + (t - 1) / dtypesPerGroup, 4),
              lives[(t - 1) % 10]);
    }
    auto* model = w.prepare("insert into durable(serialno,durname,durname_key,unitprice,unitname,"
                            "durgroupid,durtypeid) values(?,?,?,?,?,?,?)");
    auto* item = w.prepare("insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) "
                           "values(?,?,?,?,?)");
    struct DurableItem {
        QString durid, name;
        double price;
        qint64 count;
    };
    std::vector<DurableItem> durableItems;
    durableItems.reserve(size_t(s.durableItems));
    const qint64 perModel = s.durableItems / s.models;
    std::vector<qint64> itemRows; // rowid of each durable item, to set statuses later
    for (qint64 m = 1; m <= s.models; ++m) {
        const qint64 t = 1 + rnd.below(s.durableTypes);
        const QString g = id(1 + (t - 1) / dtypesPerGroup, 4);
        const QString serial = QStringLiteral("SN%1").arg(m, 6, 10, QChar('0'));
        const QString name =
            QStringLiteral("%1 รุ่น %2").arg(rnd.pick(modelWords)).arg(rnd.between(100, 9999));
        const double price = rnd.price(500, 90000);
        w.row(model, serial, name, key(name), price, QStringLiteral("เครื่อง"), g, id(t, 4));
        for (qint64 k = 0; k < perModel; ++k) {
            // The item goes in with an empty durid. The returned rowid serves as its count and
            // makes the id id(rowid, 10, serial), which is filled in by the update pass below.
            const qint64 rowid = w.row(item, QString(), serial, qint64(1), g, id(t, 4));
            durableItems.push_back({id(rowid, 10, serial), name, price, rowid});
        }
    }
    auto* numberItem = w.prepare("update durable2 set durid = ? where count = ?");
    for (const DurableItem& d : durableItems)
        w.row(numberItem, d.durid, d.count);

    auto* dreceipt =
        w.prepare("insert into durablereceive(durreceiveid,durreceivedate,compid,"
                  "promiseno,invoiceno,gettype,byear,totalprice) values(?,?,?,?,?,?,?,?)");
    auto* dreceiptLine = w.prepare("insert into durablereceive2(durreceiveid,durid,durname,price,"
                                   "gexpire) values(?,?,?,?,?)");
    YearNumbers dreceiptNumbers;
    // perReceipt is 5; receipt r takes items 5r to 5r + 4, so each item is on exactly one receipt,
    // in model order, dated with it.
    const qint64 perReceipt = s.durableItems / s.durableReceipts;
    for (qint64 r = 0; r < s.durableReceipts; ++r) {
        const QDate day = dayOf(r, s.durableReceipts);
        const QString rid = documentId(QStringLiteral("RD"), day, dreceiptNumbers.next(day));
        double total = 0;
        for (qint64 k = 0; k < perReceipt; ++k) {
            const DurableItem& d = durableItems[size_t(r * perReceipt + k)];
            total += d.price;
            // gexpire is two years after the receipt day.
            w.row(dreceiptLine, rid, d.durid, d.name, d.price, iso(day.addYears(2)));
        }
        w.row(dreceipt, rid, iso(day), id(1 + rnd.below(s.companies), 4),
              QStringLiteral("สญ %1/%2").arg(r + 1).arg(day.year() + 543),
              QStringLiteral("IV-%1").arg(rnd.below(100000)), QStringLiteral("ตกลงราคา"),
              QString::number(day.year() + 543), total);
    }

    auto* setStatus = w.prepare("update durable2 set status_id = ? where count = ?");
    // Loans: the items of the first two fifths, two a loan; the newest loans are still out.
    auto* loan = w.prepare("insert into durableborrow(durbowid,durbowdate,departid,empborrowid,"
                           "emppermitid,duedate) values(?,?,?,?,?,?)");
    auto* loanLine =
        w.prepare("insert into durableborrow2(durbowid,durid,bor_status_id) values(?,?,?)");
    YearNumbers loanNumbers;
    // One loan in fifty, at least one, is still out. With 2000 loans, the last 40 are open, with
    // line status 1 and items set to status 2; older loans get line status 2. Loan b takes items
    // 2b and 2b + 1.
    const qint64 openLoans = qMax<qint64>(1, s.loans / 50);
    for (qint64 b = 0; b < s.loans; ++b) {
        const QDate day = dayOf(b, s.loans);
        const QString bid = documentId(QStringLiteral("BR"), day, loanNumbers.next(day));
        const bool out = b >= s.loans - openLoans;
        for (qint64 k = 0; k < 2; ++k) {
            const DurableItem& d = durableItems[size_t(b * 2 + k)];
            w.row(loanLine, bid, d.durid, qint64(out ? 1 : 2));
            if (out)
                w.row(setStatus, qint64(2), d.count);
        }
        // Due 30 days after the loan day; the main window's overdue count is of open lines whose
        // due date is before today.
        w.row(loan, bid, iso(day), id(1 + rnd.below(s.departments), 4),
              staffIds.at(rnd.below(staffIds.size())), staffIds.at(rnd.below(staffIds.size())),
              iso(day.addDays(30)));
    }
    // Repairs: items after those lent, two a notice. The newest notices wait for a
    // dispatch (damaged), the ones before are at the repairer's, the rest came back.
    auto* notice = w.prepare("insert into durableinformrepair(durinrepairid,durinrepairdate,"
                             "emprepair) values(?,?,?)");
    auto* noticeLine = w.prepare("insert into durableinformrepair2(durinrepairid,durid,"
                                 "repairdescription) values(?,?,?)");
    auto* dispatch = w.prepare("insert into durablerepair(durrepairid,durrepairdate,departid,"
                               "compid) values(?,?,?,?)");
    auto* dispatchItem =
        w.prepare("insert into durablerepair2(durrepairid,durid,price) values(?,?,?)");
    auto* job = w.prepare("insert into durablerepair3(durrepairid,durid,repairdescription,price) "
                          "values(?,?,?,?)");
    YearNumbers noticeNumbers;
    YearNumbers dispatchNumbers;
    // Repairs start at item index 2 * loans, right after the lent items: with 2000 loans, at item
    // 4000.
    const qint64 firstRepaired = s.loans * 2;
    // waiting is one notice in ten, at least one. With 100 notices, notices 90 to 99 are not
    // dispatched (status 3); 80 to 89 are dispatched and away (status 4) at price 0; 0 to 79 came
    // back (status 1) with a price.
    const qint64 waiting = qMax<qint64>(1, s.notices / 10);
    // The loop also stops before the item index runs past the last durable item, so a small file
    // may get fewer notices than s.notices.
    for (qint64 n = 0; n < s.notices && firstRepaired + n * 2 + 1 < s.durableItems; ++n) {
        const QDate day = dayOf(n, s.notices);
        const QString nid = documentId(QStringLiteral("IR"), day, noticeNumbers.next(day));
        w.row(notice, nid, iso(day), staffIds.at(rnd.below(staffIds.size())));
        const bool dispatched = n < s.notices - waiting;
        const bool back = n < s.notices - 2 * waiting;
        QString did;
        if (dispatched) {
            did = documentId(QStringLiteral("RP"), day, dispatchNumbers.next(day));
            // A dispatch is dated three days after its notice and numbered in its own yearly
            // series.
            w.row(dispatch, did, iso(day.addDays(3)), id(1 + rnd.below(s.departments), 4),
                  id(1 + rnd.below(s.companies), 4));
        }
        for (qint64 k = 0; k < 2; ++k) {
            const DurableItem& d = durableItems[size_t(firstRepaired + n * 2 + k)];
            const QString what = rnd.pick(repairWords);
            w.row(noticeLine, nid, d.durid, what);
            const double price = back ? rnd.price(100, 5000) : 0.0;
            if (dispatched) {
                w.row(dispatchItem, did, d.durid, price);
                // The job row repeats the notice's description after a fixed word, with the same
                // price as the dispatch line.
                w.row(job, did, d.durid, QStringLiteral("ซ่อม") + what, price);
            }
            w.row(setStatus, qint64(back ? 1 : dispatched ? 4 : 3), d.count);
        }
    }

    // land and buildings
    auto* site = w.prepare("insert into land_locate(locate_id,locate_name,locate_name_key,get_by,"
                           "road,tambol,town,city) values(?,?,?,?,?,?,?,?)");
    auto* area = w.prepare("insert into locate_area(locate_id,n_area,n_long,s_area,s_long,e_area,"
                           "e_long,w_area,w_long) values(?,?,?,?,?,?,?,?,?)");
    auto* doc = w.prepare(
        "insert into locate_doc(doc_id,locate_id,rai,ngan,tarangwa,price) values(?,?,?,?,?,?)");
    for (qint64 l = 1; l <= s.sites; ++l) {
        const QString lid = id(l, 6);
        const QString name = QStringLiteral("ที่ดินแปลงที่ %1 %2").arg(l).arg(rnd.pick(provinces));
        w.row(site, lid, name, key(name), QStringLiteral("ซื้อ"), QStringLiteral("ถนนมิตรภาพ"),
              QStringLiteral("ในเมือง"), QStringLiteral("เมือง"), rnd.pick(provinces));
        w.row(area, lid, QStringLiteral("ถนนสาธารณะ"), double(rnd.between(10, 200)),
              QStringLiteral("ที่ดินเอกชน"), double(rnd.between(10, 200)),
              QStringLiteral("คลองสาธารณะ"), double(rnd.between(10, 200)), QStringLiteral("ที่นา"),
              double(rnd.between(10, 200)));
        // Each site gets two title documents numbered l * 2 + 1 and l * 2 + 2: site 1 gets 3 and
        // 4, and site 2 gets 5 and 6, so numbers never repeat.
        for (int k = 1; k <= 2; ++k)
            w.row(doc, QStringLiteral("น.ส.3-%1").arg(l * 2 + k, 6, 10, QChar('0')), lid,
                  double(rnd.between(0, 20)), double(rnd.between(0, 3)), double(rnd.between(0, 99)),
                  rnd.price(100000, 5000000));
    }
    auto* building = w.prepare(
        "insert into building(building_id,building_name,building_name_key,locate_id,get_by,price,"
        "b_size,shape,column_shape,fall,floor,b_back) values(?,?,?,?,?,?,?,?,?,?,?,?)");
    for (qint64 b = 1; b <= s.buildings; ++b) {
        const QString name = QStringLiteral("%1 %2").arg(rnd.pick(buildingWords)).arg(b);
        // Building b sits on site 1 + (b - 1) % sites: with 10 sites, building 11 goes back to
        // site 1, which gives ten buildings a site.
        w.row(building, id(b, 10), name, key(name), id(1 + (b - 1) % s.sites, 6),
              QStringLiteral("งบประมาณ"), rnd.price(100000, 9000000), double(rnd.between(20, 900)),
              QStringLiteral("สี่เหลี่ยมผืนผ้า"), QStringLiteral("คอนกรีตเสริมเหล็ก"),
              QStringLiteral("ก่ออิฐฉาบปูน"), QStringLiteral("หินขัด"), QStringLiteral("กระเบื้อง"));
    }
}

} // namespace

bool generate(const QString& path, int percent, quint64 seed, QString* error)
{
    // Any earlier file at path is removed before the schema is made.
    QFile::remove(path);
    {
        // The program makes the file: its schema, its seed rows, its version.
        data::Database made(QStringLiteral("bench-generate"));
        // made goes out of scope at the end of this block, before Writer opens the file.
        if (!made.open(path)) {
            *error = made.error();
            return false;
        }
    }
    try {
        Writer w(path);
        w.exec("pragma journal_mode=off");
        w.exec("pragma synchronous=off");
        // A negative cache_size is in KiB: 262144 KiB, 256 MiB.
        w.exec("pragma cache_size=-262144");
        // All rows go in between begin and commit; a Failed throw skips the commit, and Writer's
        // destructor closes the connection.
        w.exec("begin");
        write(w, sizesAt(percent), seed);
        w.exec("commit");
    } catch (const Failed& f) {
        *error = QString::fromUtf8(f.what());
        return false;
    }
    return true;
}

} // namespace bench
