/*
 * Holds the durable goods database statements: group and type lookups, models and their numbered
 * items, asset codes, and the receipt and loan documents whose lines are staged before their
 * header is saved. Most methods run on the one query m_q, so each result must be read before the
 * next call reuses it, and some methods read the row another left current. Writing methods open a
 * transaction, hold the rows they depend on with holdRow and the text to report if a row is gone,
 * and commit with the registers whose windows must reload. List methods only return SQL and values
 * for a window's own query.
 */
#include "durables/durablestore.h"

#include "data/heldrow.h"
#include "data/numbering.h"
#include "data/sortkey.h"
#include "data/staging.h"
#include "data/values.h"
#include "durables/itemstatus.h"
#include "reports/depreciation.h"
#include "reports/reportstore.h"

namespace durables {

namespace {
// Its lines member stages, sums and removes receipt lines in durablereceive2, and save runs the
// header insert given to it for an id in durablereceive.
const data::DocumentTable receiptTable{"durablereceive", "durreceiveid",
                                       data::staged::durablereceive2};
// The same for loans: headers in durableborrow keyed by durbowid, lines in durableborrow2.
const data::DocumentTable loanTable{"durableborrow", "durbowid", data::staged::durableborrow2};

// Reads field from every row of q's result, in the result's order; no rows give an empty list.
QStringList columnOf(data::Query& q, const QString& field)
{
    QStringList values;
    for (bool more = q.first(); more; more = q.next())
        values << q.field(field);
    return values;
}
} // namespace

// nullopt tells a missing row apart from a row whose field is empty.
std::optional<QString> DurableStore::fieldOf(const QString& sql, const QVariantList& values,
                                             const QString& field)
{
    m_q.set(sql, values).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return m_q.field(field);
}

// ---- groups and types

void DurableStore::open(const data::ListStatement& statement)
{
    // Runs a list statement on m_q, for the name lookups that read its rows next.
    m_q.set(statement.sql, statement.values).open();
}

data::ListStatement DurableStore::groupsInOrder()
{
    // Ordered by the stored sort key column rather than by the name text.
    return {QStringLiteral("select * from durablegroup order by durgroupname_key"), {}};
}

data::ListStatement DurableStore::groupNamed(const QString& name)
{
    return {QStringLiteral("select * from durablegroup where durgroupname = ?"), {name}};
}

data::ListStatement DurableStore::typesInOrder(const QString& groupId)
{
    return {QStringLiteral("select * from durabletype where durgroupid = ?\n"
                           "order by durtypename_key"),
            {groupId}};
}

data::ListStatement DurableStore::typeNamed(const QString& name, const QString& groupId)
{
    // Names are matched only inside groupId, so the same type name in two groups finds one type in
    // each.
    return {QStringLiteral("select * from durabletype where durtypename = ? and durgroupid = ?"),
            {name, groupId}};
}

QStringList DurableStore::groupNames()
{
    open(groupsInOrder());
    return columnOf(m_q, QStringLiteral("durgroupname"));
}

QString DurableStore::groupIdNamed(const QString& name)
{
    open(groupNamed(name));
    return m_q.field(QStringLiteral("durgroupid"));
}

QStringList DurableStore::typeNames(const QString& groupId)
{
    open(typesInOrder(groupId));
    return columnOf(m_q, QStringLiteral("durtypename"));
}

QString DurableStore::typeIdNamed(const QString& name, const QString& groupId)
{
    open(typeNamed(name, groupId));
    return m_q.field(QStringLiteral("durtypeid"));
}

// Each lookup reads its fields before the next one resets m_q. The type is sought with the group
// id that was found, not the one asked for, so a type of another group, or any type when the group
// is gone, gives no type. Example: asked for group G1 and type T9 of group G2, the type box lists
// G1's types and T9 is not returned.
GroupAndType DurableStore::groupAndType(const QString& groupId, const QString& typeId)
{
    GroupAndType g;
    g.groupNames = groupNames();
    m_q.set(QStringLiteral("select * from durablegroup where durgroupid = ?"), {groupId}).open();
    g.groupId = m_q.field(QStringLiteral("durgroupid"));
    g.groupName = m_q.field(QStringLiteral("durgroupname"));
    g.typeNames = typeNames(g.groupId);
    m_q.set(QStringLiteral("select * from durabletype where durtypeid = ? and durgroupid = ?"),
            {typeId, g.groupId})
        .open();
    g.typeId = m_q.field(QStringLiteral("durtypeid"));
    g.typeName = m_q.field(QStringLiteral("durtypename"));
    return g;
}

// ---- models

data::ListStatement DurableStore::modelsOfType(const QString& typeId, const QString& groupId)
{
    // Both ids must match: a model is listed only under the group and the type it was filed with.
    return {QStringLiteral("select * from durable where durtypeid = ? and "
                           "durgroupid = ?\norder by durname_key"),
            {typeId, groupId}};
}

data::ListStatement DurableStore::modelsOfGroup(const QString& groupId)
{
    return {QStringLiteral("select * from durable where durgroupid = ?\norder by durname_key"),
            {groupId}};
}

data::ListStatement DurableStore::allModels()
{
    return {QStringLiteral("select * from durable order by durname_key"), {}};
}

data::ListStatement DurableStore::modelsNamedLike(const QString& keyword)
{
    // The keyword goes through likeContaining and the SQL names backslash as the LIKE escape, so
    // the two must agree on the escape sign.
    return {QStringLiteral("select * from durable where durname LIKE ? ESCAPE '\\'\n"
                           "order by durname_key"),
            {data::likeContaining(keyword)}};
}

data::ListStatement DurableStore::modelOfSerial(const QString& serial)
{
    return {QStringLiteral("select * from durable where serialno = ?"), {serial}};
}

// No values: the serialno placeholder is filled by the list this is tied to as a detail. The l and
// h aliases come from itemReceiptJoins. The inner join on dur_status drops an item whose status
// has no row there, and rowid order lists items as they were inserted.
data::ListStatement DurableStore::itemsOfModel()
{
    // With each its asset code and its acquisition: the receipt's where it came with one
    // (durreceiveid is then set), otherwise what was entered; in the order they were made.
    return {QStringLiteral("select durable2.durid,dur_status.status_name,durable2.assetno,\n"
                           " coalesce(l.price, durable2.cost) as cost,\n"
                           " coalesce(h.durreceivedate, durable2.acqdate) as acqdate,\n"
                           " l.durreceiveid from durable2\n") +
                reports::itemReceiptJoins(QStringLiteral("durable2")) +
                QStringLiteral("\njoin dur_status on durable2.status_id=dur_status.status_id\n"
                               "where serialno = ?\norder by durable2.rowid"),
            {}};
}

std::optional<Model> DurableStore::model(const QString& serial)
{
    // unitprice is taken with value rather than field, keeping its stored type for Model's price.
    m_q.set(QStringLiteral("select * from durable where serialno = ?"), {serial}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return Model{m_q.field(QStringLiteral("serialno")),   m_q.field(QStringLiteral("durname")),
                 m_q.value(QStringLiteral("unitprice")),  m_q.field(QStringLiteral("unitname")),
                 m_q.field(QStringLiteral("durgroupid")), m_q.field(QStringLiteral("durtypeid"))};
}

bool DurableStore::serialTaken(const QString& serial)
{
    m_q.set(QStringLiteral("select * from durable where serialno = ?"), {serial}).open();
    return !m_q.isEmpty();
}

bool DurableStore::serialTakenByAnother(const QString& serial, const QString& own)
{
    // Excluding own lets a model keep its serial in an edit, while any other model's equal serial
    // still counts as taken.
    m_q.set(QStringLiteral("select * from durable where serialno = ? and serialno <> ?"),
            {serial, own})
        .open();
    return !m_q.isEmpty();
}

void DurableStore::addModel(const Model& m, const QString& groupGone, const QString& typeGone)
{
    // The group and type rows are held inside the transaction before the insert, so a group or
    // type deleted meanwhile stops the add with groupGone or typeGone instead of filing a model
    // under nothing.
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("durablegroup"), QStringLiteral("durgroupid"), m.groupId,
                  groupGone);
    data::holdRow(m_db, QStringLiteral("durabletype"), QStringLiteral("durtypeid"), m.typeId,
                  typeGone);
    // durname_key stores thaiSortKey of the name, which the model lists order by.
    m_q.set(QStringLiteral("insert into durable(durname,durname_key,serialno,unitprice,"
                           "unitname,durtypeid,durgroupid)\nvalues(?,?,?,?,?,?,?)"),
            {m.name, data::thaiSortKey(m.name), m.serial, m.price, m.unit, m.typeId, m.groupId})
        .exec();
    t.commit(data::Register::Durables);
}

void DurableStore::changeModel(const QString& serial, const Model& m, const QString& modelGone)
{
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("durable"), QStringLiteral("serialno"), serial, modelGone);
    // Example: serial A renamed B moves every durable2 row of A to B; with an unchanged serial
    // this update is skipped.
    if (m.serial != serial) { // the items follow their model
        m_q.set(QStringLiteral("update durable2 set serialno = ? where serialno = ?"),
                {m.serial, serial})
            .exec();
    }
    m_q.set(QStringLiteral("update durable set serialno = ?,durname = ?,durname_key = ?,"
                           "unitprice = ?\nwhere serialno = ?"),
            {m.serial, m.name, data::thaiSortKey(m.name), m.price, serial})
        .exec();
    // Keyed by the new serial: the update above has already renamed the row, so this one must come
    // after it. Example: A renamed B, the first update sets B where A, and this one sets group,
    // type and unit where B.
    m_q.set(QStringLiteral("update durable set durgroupid = ?,durtypeid = ?,unitname = ?\n"
                           "where serialno = ?"),
            {m.groupId, m.typeId, m.unit, m.serial})
        .exec();
    t.commit(data::Register::Durables);
}

// Only the fields set in change are written, each SET part paired with its value in the same order
// and the serial appended last for the WHERE. Example: a new name and unit give "update durable
// set durname_key = ?,durname = ?,unitname = ? where serialno = ?" with four values.
void DurableStore::changeModelInPlace(const QString& serial, const ModelChange& change,
                                      const QString& modelGone)
{
    QStringList sets;
    QVariantList values;
    if (change.name) { // a new name takes its place in the Thai order
        sets << QStringLiteral("durname_key = ?") << QStringLiteral("durname = ?");
        values << data::thaiSortKey(*change.name) << *change.name;
    }
    if (change.price) {
        sets << QStringLiteral("unitprice = ?");
        values << *change.price;
    }
    if (change.unit) {
        sets << QStringLiteral("unitname = ?");
        values << *change.unit;
    }
    // With nothing to change it returns before any transaction, so no row is held and no notice is
    // sent.
    if (sets.isEmpty())
        return;
    values << serial;
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("durable"), QStringLiteral("serialno"), serial, modelGone);
    m_q.set(QStringLiteral("update durable set ") + sets.join(QLatin1Char(',')) +
                QStringLiteral("\nwhere serialno = ?"),
            values)
        .exec();
    t.commit(data::Register::Durables);
}

void DurableStore::deleteModel(const QString& serial, const QString& modelGone)
{
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("durable"), QStringLiteral("serialno"), serial, modelGone);
    // The items go first, then the model, both in one transaction, so a failure of either leaves
    // both in place.
    m_q.set(QStringLiteral("delete from durable2 where serialno = ?"), {serial}).exec();
    m_q.set(QStringLiteral("delete from durable where serialno = ?"), {serial}).exec();
    t.commit(data::Register::Durables);
}

// ---- numbered items

bool DurableStore::itemNumberTaken(const QString& durid)
{
    m_q.set(QStringLiteral("select * from durable2 where durid = ?"), {durid}).open();
    return !m_q.isEmpty();
}

bool DurableStore::itemNumberTakenByAnother(const QString& durid, const QString& own)
{
    // As serialTakenByAnother, for item numbers.
    m_q.set(QStringLiteral("select * from durable2 where durid = ? and durid <> ?"), {durid, own})
        .open();
    return !m_q.isEmpty();
}

void DurableStore::addItem(const QString& durid, int status, const QString& serial,
                           const QString& typeId, const QString& groupId, const QString& modelGone)
{
    data::Transaction t(m_db);
    // The model row is held so that an item is not added to a model deleted meanwhile.
    data::holdRow(m_db, QStringLiteral("durable"), QStringLiteral("serialno"), serial, modelGone);
    m_q.set(QStringLiteral("insert into durable2(durid,status_id,serialno,durtypeid,"
                           "durgroupid)\nvalues(?,?,?,?,?)"),
            {durid, status, serial, typeId, groupId})
        .exec();
    // This runs in the same transaction as the insert, dated today for the year part of the code;
    // an item whose group or type has no code stays without one.
    giveAssetCode(durid, QDate::currentDate());
    t.commit(data::Register::Durables);
}

void DurableStore::renumberItem(const QString& old, const QString& durid, const QString& itemGone)
{
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("durable2"), QStringLiteral("durid"), old, itemGone);
    // The item table and each of the five line tables that name an item number change in one
    // transaction, and the commit notices every register whose windows list those lines.
    for (const char* table : {"durable2", "durablereceive2", "durableborrow2",
                              "durableinformrepair2", "durablerepair2", "durablerepair3"}) {
        m_q.set(QStringLiteral("update %1 set durid = ? where durid = ?").arg(QLatin1String(table)),
                {durid, old})
            .exec();
    }
    t.commit(data::Register::Durables | data::Register::DurableReceipts | data::Register::Loans |
             data::Register::RepairNotices | data::Register::Dispatches);
}

bool DurableStore::findItem(const QString& keyword)
{
    // An exact item number is tried first and wins over an asset code equal to it; the asset code
    // lookup takes one row. m_q is left on the row found, which item and itemCalled read next.
    m_q.set(QStringLiteral("select * from durable2 where durid = ?"), {keyword}).open();
    if (m_q.isEmpty())
        m_q.set(QStringLiteral("select * from durable2 where assetno = ? limit 1"), {keyword})
            .open();
    return !m_q.isEmpty();
}

std::optional<Item> DurableStore::item(const QString& durid)
{
    if (!findItem(durid))
        return std::nullopt;
    // durid is the found row's, so a keyword that matched an asset code still yields the item's
    // own number.
    return Item{m_q.field(QStringLiteral("durid")), m_q.value(QStringLiteral("status_id")).toInt()};
}

std::optional<std::pair<QString, QString>> DurableStore::itemCalled(const QString& keyword)
{
    if (!findItem(keyword))
        return std::nullopt;
    // The model's serial and the item's number, used to show the model with that item current.
    return std::pair{m_q.field(QStringLiteral("serialno")), m_q.field(QStringLiteral("durid"))};
}

// ---- the asset register's data of groups, types and items

AssetCodes DurableStore::assetCodes(const QString& groupId, const QString& typeId)
{
    AssetCodes codes;
    m_q.set(QStringLiteral("select assetcode from durablegroup where durgroupid = ?"), {groupId})
        .open();
    codes.groupCode = m_q.field(QStringLiteral("assetcode"));
    // The type is looked up by its id alone. A null or missing life reads as 0, since a null
    // QVariant converts to 0.
    m_q.set(QStringLiteral("select assetcode, life from durabletype where durtypeid = ?"), {typeId})
        .open();
    codes.typeCode = m_q.field(QStringLiteral("assetcode"));
    codes.life = m_q.value(QStringLiteral("life")).toInt();
    return codes;
}

void DurableStore::setAssetCodes(const QString& groupId, const QString& typeId,
                                 const AssetCodes& codes, const QString& groupGone,
                                 const QString& typeGone)
{
    // Empty codes are stored as null, as is a life of 0 or less.
    const auto orNull = [](const QString& code) {
        return code.isEmpty() ? QVariant() : QVariant(code);
    };
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("durablegroup"), QStringLiteral("durgroupid"), groupId,
                  groupGone);
    m_q.set(QStringLiteral("update durablegroup set assetcode = ? where durgroupid = ?"),
            {orNull(codes.groupCode), groupId})
        .exec();
    // An empty typeId sets only the group's code; the type row is then neither held nor written.
    if (!typeId.isEmpty()) {
        data::holdRow(m_db, QStringLiteral("durabletype"), QStringLiteral("durtypeid"), typeId,
                      typeGone);
        m_q.set(
               QStringLiteral("update durabletype set assetcode = ?, life = ? where durtypeid = ?"),
               {orNull(codes.typeCode), codes.life > 0 ? QVariant(codes.life) : QVariant(), typeId})
            .exec();
    }
    t.commit(data::Register::Durables);
}

void DurableStore::setAcquisition(const QString& durid, const QVariant& cost, const QVariant& date,
                                  const QString& itemGone)
{
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("durable2"), QStringLiteral("durid"), durid, itemGone);
    // A null cost and date clear the acquisition. The item's row is held first, so an item that
    // has vanished is reported with itemGone.
    m_q.set(QStringLiteral("update durable2 set cost = ?, acqdate = ? where durid = ?"),
            {cost, date, durid})
        .exec();
    t.commit(data::Register::Durables);
}

void DurableStore::giveAssetCode(const QString& durid, const QDate& day)
{
    // One read gives the item's current code and the codes of its group and type; a subquery with
    // no row gives null.
    m_q.set(QStringLiteral("select i.assetno,\n"
                           " (select assetcode from durablegroup where durgroupid = i.durgroupid\n"
                           "  limit 1) as groupcode,\n"
                           " (select assetcode from durabletype where durtypeid = i.durtypeid\n"
                           "  limit 1) as typecode\n"
                           "from durable2 i where i.durid = ? limit 1"),
            {durid})
        .open();
    const QString groupCode = m_q.field(QStringLiteral("groupcode"));
    const QString typeCode = m_q.field(QStringLiteral("typecode"));
    // No code is given when the item is missing, already has one, or its group or type has no
    // code.
    if (m_q.isEmpty() || !m_q.field(QStringLiteral("assetno")).isEmpty() || groupCode.isEmpty() ||
        typeCode.isEmpty())
        return;
    m_q.set(QStringLiteral("select codeform from asset_settings limit 1")).open();
    // A code form of 1 adds the fiscal year's last two digits to every code.
    const bool withYear = m_q.value(QStringLiteral("codeform")).toInt() == 1;
    // The running numbers of a group and type code go on from the last one given, by any
    // program: the two take turns here, and a number is never given twice.
    data::takeTurn(m_q, QStringLiteral("asset_number"));
    const QVariantList pair{groupCode, typeCode};
    QString code;
    for (;;) {
        // Each pass takes the next number for the pair: the counter is raised, or created at 1
        // when the pair has none yet, and the highest counter is read back.
        m_q.set(QStringLiteral("update asset_number set lastno = lastno + 1\n"
                               "where groupcode = ? and typecode = ?"),
                pair)
            .exec();
        if (m_q.rowsAffected() == 0)
            m_q.set(QStringLiteral("insert into asset_number(groupcode,typecode,lastno) "
                                   "values(?,?,1)"),
                    pair)
                .exec();
        m_q.set(QStringLiteral("select max(lastno) as lastno from asset_number\n"
                               "where groupcode = ? and typecode = ?"),
                pair)
            .open();
        // Example: group code 01, type code 05 and counter 7 give 01-05-0007; the width 4 is a
        // minimum, so counter 12345 gives 01-05-12345.
        code = QStringLiteral("%1-%2-%3")
                   .arg(groupCode, typeCode)
                   .arg(m_q.value(QStringLiteral("lastno")).toLongLong(), 4, 10, QLatin1Char('0'));
        // The year is day's fiscal year modulo 100, padded to two digits, so a year ending in 5
        // gives /05.
        if (withYear)
            code += QStringLiteral("/%1").arg(reports::fiscalYearOf(day) % 100, 2, 10,
                                              QLatin1Char('0'));
        // A code another tool gave already is passed over.
        m_q.set(QStringLiteral("select count(*) as taken from durable2 where assetno = ?"), {code})
            .open();
        // A taken code leaves its number used up, and the loop raises the counter again.
        if (m_q.value(QStringLiteral("taken")).toLongLong() == 0)
            break;
    }
    m_q.set(QStringLiteral("update durable2 set assetno = ? where durid = ?"), {code, durid})
        .exec();
}

// ---- item statuses

int DurableStore::itemStatus(const QString& durid)
{
    m_q.set(QStringLiteral("select status_id from durable2 where durid = ?"), {durid}).open();
    // 0 when the item is missing.
    return m_q.isEmpty() ? 0 : m_q.value(QStringLiteral("status_id")).toInt();
}

int DurableStore::setItemStatus(const QString& durid, int status)
{
    m_q.set(QStringLiteral("update durable2 set status_id = ? where durid = ?"), {status, durid})
        .exec();
    // The count of rows changed, which is 0 when no item has that number.
    return m_q.rowsAffected();
}

bool DurableStore::moveItemStatus(const QString& durid, int from, int to)
{
    // Changes the status only while it is still from, so a change made meanwhile shows as a false
    // result instead of being overwritten.
    m_q.set(QStringLiteral("update durable2 set status_id = ? where durid = ? and status_id = ?"),
            {to, durid, from})
        .exec();
    return m_q.rowsAffected() > 0;
}

void DurableStore::setStagedItemsStatus(const data::Staging& lines, int status)
{
    // One update covers every item of the staged lines; staged gives the WHERE condition for this
    // document's pending lines.
    m_q.set(QStringLiteral("update durable2 set status_id = ? where durid in "
                           "(select durid from %1 where %2)")
                .arg(QLatin1String(lines.lines), lines.staged(m_db)),
            {status})
        .exec();
}

// ---- durable receipts

data::ListStatement DurableStore::receipts()
{
    return {QStringLiteral("select * from durablereceive"), {}};
}

data::ListStatement DurableStore::receiptLines()
{
    // rowid is listed so that a line can be removed by it; the durreceiveid placeholder is filled
    // by the master receipt list.
    return {QStringLiteral("select rowid, * from durablereceive2 where durreceiveid = ?"), {}};
}

data::ListStatement DurableStore::receiptCompany()
{
    return {QStringLiteral("select * from company where compid = ?"), {}};
}

data::ListStatement DurableStore::stagedReceiptLines()
{
    return {receiptTable.lines.listSql(m_db), {}};
}

StagedSum DurableStore::stagedReceiptSum()
{
    const data::Staging::Sum s = receiptTable.lines.sum(m_q, QStringLiteral("price"));
    // total() of lines of +inf and -inf is no number at all, which the engine gives as null
    return {s.lines, s.total.isNull() ? qQNaN() : s.total.toDouble()};
}

bool DurableStore::anyReceiptLineStaged() { return receiptTable.lines.any(m_q); }

bool DurableStore::stageReceiptPieces(const Model& m, qint64 pieces, const QString& warrantyEnd)
{
    data::Transaction t(m_db);
    // pieces of 0 or less stage nothing. Each piece is a new Free item numbered from the model's
    // serial, with one staged line.
    for (qint64 i = 0; i < pieces; ++i) {
        m_q.set(QStringLiteral("insert into durable2(serialno,status_id,durtypeid,"
                               "durgroupid) values(?,?,?,?)"),
                {m.serial, int(Free), m.typeId, m.groupId})
            .exec();
        const QString durid = data::assignId(m_q, data::numbered::durable2, m.serial);
        // The number assignId gave must name just this item. A second row with that number ends
        // the staging with false, and every piece staged in this call is undone with the
        // transaction.
        m_q.set(QStringLiteral("select count(*) as items from durable2 where durid = ?"), {durid})
            .open();
        if (m_q.value(QStringLiteral("items")).toLongLong() > 1)
            return false; // rolled back as t goes
        receiptTable.lines.stage(m_q,
                                 {QStringLiteral("durid"), QStringLiteral("durname"),
                                  QStringLiteral("price"), QStringLiteral("gexpire")},
                                 {durid, m.name, m.price, warrantyEnd});
    }
    // Also when nothing was staged: the receipt window lists its lines again.
    t.commit(data::Register::DurableReceipts | data::Register::Durables);
    return true;
}

void DurableStore::unstageReceiptLine(qint64 rowid, const QString& durid)
{
    data::Transaction t(m_db);
    // The item is deleted only when the line with that rowid and durid was removed, so a stale
    // line cannot take another item with it.
    if (receiptTable.lines.removeLine(m_q, rowid, {{QStringLiteral("durid"), durid}}))
        m_q.set(QStringLiteral("delete from durable2 where durid = ?"), {durid}).exec();
    t.commit(data::Register::DurableReceipts | data::Register::Durables);
}

void DurableStore::giveBackReceiptLines()
{
    data::Transaction t(m_db);
    // The items go while their staged lines still exist, because the subquery finds them through
    // those lines; removeAll runs after.
    m_q.set(QStringLiteral("delete from durable2 where durid in "
                           "(select durid from durablereceive2 where %1)")
                .arg(receiptTable.lines.staged(m_db)))
        .exec();
    receiptTable.lines.removeAll(m_q);
    t.commit(data::Register::DurableReceipts | data::Register::Durables);
}

bool DurableStore::receiptIdPresent(const QString& id) { return receiptTable.idPresent(m_q, id); }

std::optional<QString> DurableStore::companyId(const QString& id)
{
    return fieldOf(QStringLiteral("select * from company where compid = ?"), {id},
                   QStringLiteral("compid"));
}

bool DurableStore::saveReceipt(const ReceiptHeader& h)
{
    return receiptTable.save(
        m_q, h.id,
        [&] {
            // Without a company, the invoice and contract numbers are not written either.
            if (!h.companyId.isEmpty()) {
                m_q.set(QStringLiteral("insert into durablereceive(durreceiveid,durreceivedate,"
                                       "invoiceno,promiseno,gettype,compid,byear,totalprice) "
                                       "values(?,?,?,?,?,?,?,?)"),
                        {h.id, h.date, h.invoiceNo, h.promiseNo, h.getType, h.companyId,
                         h.budgetYear, h.total})
                    .exec();
            } else {
                m_q.set(QStringLiteral("insert into durablereceive(durreceiveid,durreceivedate,"
                                       "gettype,byear,totalprice) values(?,?,?,?,?)"),
                        {h.id, h.date, h.getType, h.budgetYear, h.total})
                    .exec();
            }
            // The items it brings in get their asset codes, in the order of their lines.
            m_q.set(QStringLiteral("select durid from durablereceive2 where %1 order by rowid")
                        .arg(receiptTable.lines.staged(m_db)))
                .open();
            // The item numbers are read into a list first, because giveAssetCode reuses m_q and
            // the rows still to be read would be lost.
            const QStringList items = columnOf(m_q, QStringLiteral("durid"));
            // Each code's year comes from the receipt date, which must be ISO text.
            for (const QString& durid : items)
                giveAssetCode(durid, data::fromIsoDate(h.date));
        },
        data::Register::DurableReceipts | data::Register::Durables);
}

// ---- loans

data::ListStatement DurableStore::loans()
{
    // A loan whose department or borrower was deleted is still listed, with an empty name.
    // The names are looked up for the rows shown, one each, so that the list is counted in
    // its own table.
    return {QStringLiteral(
                "select durbowid, durbowdate, duedate, "
                "(select deptname from department where deptid = departid limit 1) as deptname, "
                "(select empname from employee where empid = empborrowid limit 1) as empname, "
                "emppermitid from durableborrow"),
            {}};
}

data::ListStatement DurableStore::loanApprover()
{
    return {QStringLiteral("select * from employee where empid = ?"), {}};
}

data::ListStatement DurableStore::loanLines()
{
    // The left join keeps a line whose status has no bor_status row, with an empty status name.
    return {QStringLiteral(
                "select durableborrow2.rowid as rowid, durableborrow2.durid as durid, "
                "durableborrow2.bor_status_id as bor_status_id, "
                "bor_status.status_name as status_name from durableborrow2 left join bor_status "
                "on bor_status.bor_status_id = durableborrow2.bor_status_id where durbowid = ?"),
            {}};
}

data::ListStatement DurableStore::stagedLoanLines()
{
    // A line whose item or model is gone is listed with an empty name.
    return {QStringLiteral("select durableborrow2.rowid as rowid, durableborrow2.durid as durid, "
                           "durable.durname as durname from durableborrow2 "
                           "left join durable2 on durable2.durid = durableborrow2.durid "
                           "left join durable on durable.serialno = durable2.serialno "
                           "where %1")
                .arg(loanTable.lines.staged(m_db, QStringLiteral("durableborrow2"))),
            {}};
}

bool DurableStore::anyLoanLineStaged() { return loanTable.lines.any(m_q); }

bool DurableStore::lendItem(const QString& durid)
{
    // The line and the item's move stand or fall together: on a server another program
    // may have lent the item since it was read, and the move then finds it not free.
    data::Transaction t(m_db);
    // The line is staged before the move; if the item is no longer Free, the early return drops
    // both.
    loanTable.lines.stage(m_q, {QStringLiteral("durid"), QStringLiteral("bor_status_id")},
                          {durid, int(LineLent)});
    if (!moveItemStatus(durid, Free, Lent))
        return false; // rolled back as t goes
    t.commit(data::Register::Loans | data::Register::Durables);
    return true;
}

void DurableStore::unstageLoanLine(qint64 rowid, const QString& durid)
{
    data::Transaction t(m_db);
    // The item is freed only when the line matching rowid and durid was removed.
    if (loanTable.lines.removeLine(m_q, rowid, {{QStringLiteral("durid"), durid}}))
        setItemStatus(durid, Free);
    t.commit(data::Register::Loans | data::Register::Durables);
}

void DurableStore::giveBackLoanLines()
{
    data::Transaction t(m_db);
    // Statuses are set first, while the staged lines still name the items to free.
    setStagedItemsStatus(loanTable.lines, Free);
    loanTable.lines.removeAll(m_q);
    t.commit(data::Register::Loans | data::Register::Durables);
}

bool DurableStore::loanIdPresent(const QString& id) { return loanTable.idPresent(m_q, id); }

std::optional<QString> DurableStore::departmentId(const QString& id)
{
    return fieldOf(QStringLiteral("select * from department where deptid = ?"), {id},
                   QStringLiteral("deptid"));
}

std::optional<QString> DurableStore::staffId(const QString& id)
{
    return fieldOf(QStringLiteral("select * from employee where empid = ?"), {id},
                   QStringLiteral("empid"));
}

std::optional<QString> DurableStore::approverId(const QString& id)
{
    // Only an employee whose u_type_id is not 0 can approve.
    return fieldOf(QStringLiteral("select * from employee where empid = ? and u_type_id <> 0"),
                   {id}, QStringLiteral("empid"));
}

bool DurableStore::saveLoan(const LoanHeader& h)
{
    return loanTable.save(
        m_q, h.id,
        [&] {
            m_q.set(QStringLiteral("insert into durableborrow(durbowid,durbowdate,departid,"
                                   "empborrowid,emppermitid,duedate) values(?,?,?,?,?,?)"),
                    {h.id, h.date, h.departmentId, h.borrowerId, h.approverId, h.dueDate})
                .exec();
        },
        data::Register::Loans);
}

LoanLineState DurableStore::loanLineState(qint64 rowid, const QString& durid)
{
    LoanLineState s;
    m_q.set(QStringLiteral("select bor_status_id, durbowid from durableborrow2 where rowid = ?"),
            {rowid})
        .open();
    // line is 0 when the row is gone. The loan id is read now, before itemStatus reuses m_q.
    s.line = m_q.isEmpty() ? 0 : m_q.value(QStringLiteral("bor_status_id")).toInt();
    const QString loan = m_q.field(QStringLiteral("durbowid"));
    s.item = itemStatus(durid);
    // Only a damaged return can wait for a repair notice. It does when the item's latest saved
    // loan line without a notice belongs to this line's loan, with the ids compared without regard
    // to case.
    if (s.line == LineReturnedDamaged) {
        const std::optional<QString> awaiting = loanAwaitingNotice(durid);
        s.awaitingNotice = awaiting && awaiting->compare(loan, Qt::CaseInsensitive) == 0;
    }
    return s;
}

void DurableStore::returnLine(qint64 rowid, const QString& durid)
{
    returnLineAs(rowid, durid, LineReturned, Free);
}

void DurableStore::returnLineAs(qint64 rowid, const QString& durid, int line, int item)
{
    data::Transaction t(m_db);
    // Only a line still Lent changes, and the item's status follows only then, so a second return
    // of the same line leaves the item alone.
    m_q.set(QStringLiteral("update durableborrow2 set bor_status_id = ? "
                           "where rowid = ? and bor_status_id = ?"),
            {line, rowid, int(LineLent)})
        .exec();
    if (m_q.rowsAffected() > 0)
        setItemStatus(durid, item);
    t.commit(data::Register::Loans | data::Register::Durables);
}

void DurableStore::cancelReturn(qint64 rowid, const QString& durid)
{
    data::Transaction t(m_db);
    m_q.set(QStringLiteral("update durableborrow2 set bor_status_id = ? "
                           "where rowid = ? and bor_status_id = ?"),
            {int(LineLent), rowid, int(LineReturned)})
        .exec();
    // The line must go from Returned back to Lent and the item from Free to Lent; if either fails,
    // nothing is committed.
    if (m_q.rowsAffected() > 0 && moveItemStatus(durid, Free, Lent))
        t.commit(data::Register::Loans | data::Register::Durables);
    // otherwise rolled back as t goes
}

void DurableStore::returnLineDamaged(qint64 rowid, const QString& durid)
{
    returnLineAs(rowid, durid, LineReturnedDamaged, Damaged);
}

void DurableStore::cancelDamagedReturn(qint64 rowid, const QString& durid)
{
    data::Transaction t(m_db);
    // The item first: on a server its row stays locked from here, so a repair notice
    // staged at the same time either reports the return before this looks for one, or
    // finds the item lent again.
    if (!moveItemStatus(durid, Damaged, Lent))
        return; // rolled back as t goes
    // The line returns to Lent only while no repair notice names this item for this loan;
    // otherwise the item move above is undone with the transaction.
    m_q.set(QStringLiteral("update durableborrow2 set bor_status_id = ? "
                           "where rowid = ? and bor_status_id = ? and not exists "
                           "(select 1 from durableinformrepair2 n "
                           "where n.durid = durableborrow2.durid "
                           "and n.durbowid = durableborrow2.durbowid)"),
            {int(LineLent), rowid, int(LineReturnedDamaged)})
        .exec();
    if (m_q.rowsAffected() > 0)
        t.commit(data::Register::Loans | data::Register::Durables);
}

std::optional<QString> DurableStore::loanAwaitingNotice(const QString& durid)
{
    // Looks only at the item's latest saved loan line, by highest rowid. It counts when that line
    // is a damaged return with no repair notice line for the same item and loan, and it gives that
    // loan's id.
    return fieldOf(QStringLiteral("select l.durbowid from durableborrow2 l "
                                  "where l.rowid = (select max(rowid) from durableborrow2 "
                                  "where durid = ? and %1) and l.bor_status_id = ? "
                                  "and not exists (select 1 from durableinformrepair2 n "
                                  "where n.durid = l.durid and n.durbowid = l.durbowid)")
                       .arg(loanTable.lines.saved()),
                   {durid, int(LineReturnedDamaged)}, QStringLiteral("durbowid"));
}

QString DurableStore::itemName(const QString& durid)
{
    // An empty name when the item or its model is gone.
    return fieldOf(QStringLiteral("select durable.durname from durable2 "
                                  "join durable on durable.serialno = durable2.serialno "
                                  "where durable2.durid = ?"),
                   {durid}, QStringLiteral("durname"))
        .value_or(QString());
}

// ---- the group and type panel's statements

DurableNames::DurableNames(QSqlDatabase db)
    : NameLevels(std::move(db), {data::numbered::durablegroup, "durgroupname"},
                 {data::numbered::durabletype, "durtypename"}, data::Register::Durables)
{
}

void DurableNames::removeRows(data::NameLevel level, const QString& id, const QString&)
{
    // The items go first, then the models, the types and the group.
    const bool group = level == data::NameLevel::Upper;
    // Upper is the group level; any other level is a type.
    const QString where = group ? QStringLiteral("durgroupid") : QStringLiteral("durtypeid");
    // Example: deleting a type removes its items, its models and the type row by durtypeid;
    // deleting a group removes its items, its models, every type of it and the group, all by
    // durgroupid.
    QStringList tables{QStringLiteral("durable2"), QStringLiteral("durable"),
                       QStringLiteral("durabletype")};
    if (group)
        tables << QStringLiteral("durablegroup");
    for (const QString& table : tables)
        m_q.set(QStringLiteral("delete from %1 where %2 = ?").arg(table, where), {id}).exec();
}

} // namespace durables
