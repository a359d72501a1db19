/*
 * Runs every statement of the materials register through the one work query m_q. Each call sets a
 * statement and opens or executes it, so a reader must take its result before the next call
 * replaces it. Lookups return an optional or an empty value. List functions only build a statement
 * and its bound values, for list views to run. Writes open a data::Transaction, hold the row they
 * change, and commit naming the Materials register. A staged receipt or issue line changes stock
 * on hand in the same transaction as the line itself, and a save writes the header and moves the
 * staged lines under it. MaterialNames supplies the deletes for the group and type panel.
 */
#include "materials/materialstore.h"

#include "data/dialect.h"
#include "data/errors.h"
#include "data/heldrow.h"
#include "data/numbering.h"
#include "data/sortkey.h"
#include "data/staging.h"
#include "data/values.h"

namespace materials {

namespace {
// Receipts: headers in invreceive keyed by receiveid, and staged lines kept in invreceive2, the
// table receiptLines also lists.
const data::DocumentTable receiptTable{"invreceive", "receiveid", data::staged::invreceive2};
// Issues: headers in invpayment keyed by invpayid, and staged lines kept in invpayment2, the table
// issueLines lists.
const data::DocumentTable issueTable{"invpayment", "invpayid", data::staged::invpayment2};
// Used by typeNames; the types come in the order of their sort key column.
const QString typesOfGroup =
    QStringLiteral("select * from invtype where invgroupid = ?\norder by invtypename_key");
} // namespace

std::optional<Material> MaterialStore::material(const QString& id)
{
    m_q.set(QStringLiteral("select * from inv where invid = ?"), {id}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return Material{m_q.field(QStringLiteral("invid")), m_q.field(QStringLiteral("invname")),
                    m_q.value(QStringLiteral("unitprice")).toDouble()};
}

// Returns compid as the row holds it, not the argument, so the caller keeps the stored form.
std::optional<QString> MaterialStore::companyId(const QString& id)
{
    m_q.set(QStringLiteral("select * from company where compid = ?"), {id}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return m_q.field(QStringLiteral("compid"));
}

// Reads whatever m_q last opened, from its first row until next() fails; an empty result gives an
// empty list. The caller must open m_q first, as groupNames and typeNames do.
QStringList MaterialStore::column(const QString& name)
{
    QStringList out;
    for (bool row = m_q.first(); row; row = m_q.next())
        out << m_q.field(name);
    return out;
}

// Shared by departmentId, requesterId and issuingOfficerId: nullopt when nothing matches, else
// idColumn of the found row.
std::optional<QString> MaterialStore::idFound(const QString& sql, const QString& idColumn,
                                              const QString& id)
{
    m_q.set(sql, {id}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return m_q.field(idColumn);
}

// ---- the catalogue

data::ListStatement MaterialStore::allMaterials()
{
    return {QStringLiteral("select * from inv order by invname_key"), {}};
}

data::ListStatement MaterialStore::materialsOfGroup(const QString& groupId)
{
    return {QStringLiteral("select * from inv where invgroupid = ?\norder by invname_key"),
            {groupId}};
}

data::ListStatement MaterialStore::materialsOfType(const QString& groupId, const QString& typeId)
{
    return {QStringLiteral("select * from inv where invgroupid = ? and invtypeid = ?\n"
                           "order by invname_key"),
            {groupId, typeId}};
}

data::ListStatement MaterialStore::materialsNamedLike(const QString& key)
{
    // A key of three characters or more is looked up in the index of the names; a
    // shorter key has no trigram to look up and reads every name.
    if (key.toUcs4().size() >= data::nameSearchMinimum) {
        // nameHolds gives a condition text and its bound values; the text is spliced into the
        // statement with arg, and the values are returned for binding.
        const auto [holds, values] = data::Dialect::of(m_db).nameHolds(key);
        return {QStringLiteral("select * from inv where %1\norder by invname_key").arg(holds),
                values};
    }
    // The length test counts code points with toUcs4, so "ab" takes this path and "abc" the index.
    // Here ESCAPE makes backslash the escape character, so the pattern from likeContaining must
    // escape with it.
    return {QStringLiteral("select * from inv where invname LIKE ? ESCAPE '\\'\n"
                           "order by invname_key"),
            {data::likeContaining(key)}};
}

// No emptiness check: for an unknown id, both values are what field gives on an empty result.
Named MaterialStore::group(const QString& id)
{
    m_q.set(QStringLiteral("select * from invgroup where invgroupid = ?"), {id}).open();
    return {m_q.field(QStringLiteral("invgroupid")), m_q.field(QStringLiteral("invgroupname"))};
}

// Matches on the type id alone, so a type id of any group gives its name.
QString MaterialStore::typeName(const QString& typeId)
{
    m_q.set(QStringLiteral("select * from invtype where invtypeid = ?"), {typeId}).open();
    return m_q.field(QStringLiteral("invtypename"));
}

QStringList MaterialStore::groupNames()
{
    m_q.set(QStringLiteral("select * from invgroup order by invgroupname_key")).open();
    return column(QStringLiteral("invgroupname"));
}

QStringList MaterialStore::typeNames(const QString& groupId)
{
    m_q.set(typesOfGroup, {groupId}).open();
    return column(QStringLiteral("invtypename"));
}

// Both ids must match, so the id of a type from another group finds no row.
Named MaterialStore::typeOfGroup(const QString& typeId, const QString& groupId)
{
    m_q.set(QStringLiteral("select * from invtype where invtypeid = ? and invgroupid = ?"),
            {typeId, groupId})
        .open();
    return {m_q.field(QStringLiteral("invtypeid")), m_q.field(QStringLiteral("invtypename"))};
}

// An exact match on the name, not a LIKE.
QString MaterialStore::groupIdNamed(const QString& name)
{
    m_q.set(QStringLiteral("select * from invgroup where invgroupname = ?"), {name}).open();
    return m_q.field(QStringLiteral("invgroupid"));
}

QString MaterialStore::typeIdNamed(const QString& name, const QString& groupId)
{
    m_q.set(QStringLiteral("select * from invtype where invtypename = ? and invgroupid = ?"),
            {name, groupId})
        .open();
    return m_q.field(QStringLiteral("invtypeid"));
}

void MaterialStore::changeMaterialInPlace(const QString& id, const MaterialChange& change,
                                          const QString& notFound)
{
    // Only what changed is written, in the order of the pane's boxes.
    QStringList sets;
    QVariantList values;
    // The name and its sort key are always written together, so the list order follows the new
    // name.
    if (change.name) { // a new name takes its place in the Thai order
        sets << QStringLiteral("invname_key = ?") << QStringLiteral("invname = ?");
        values << data::thaiSortKey(*change.name) << *change.name;
    }
    if (change.high) {
        sets << QStringLiteral("highpoint = ?");
        values << *change.high;
    }
    if (change.low) {
        sets << QStringLiteral("lowpoint = ?");
        values << *change.low;
    }
    if (change.price) {
        sets << QStringLiteral("unitprice = ?");
        values << *change.price;
    }
    if (change.unit) {
        sets << QStringLiteral("unitname = ?");
        values << *change.unit;
    }
    // The id is bound last, to match the where placeholder that follows the set list.
    values << id;
    // The transaction opens before holdRow, so the row stays held until commit. A throw from
    // holdRow skips the update and leaves t uncommitted.
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("inv"), QStringLiteral("invid"), id, notFound);
    m_q.set(QStringLiteral("update inv set ") + sets.join(QLatin1Char(',')) +
                QStringLiteral("\nwhere invid = ?"),
            values)
        .exec();
    // Commit names Register::Materials, so the lists of that register learn of the change.
    t.commit(data::Register::Materials);
}

void MaterialStore::deleteMaterial(const QString& id, const QString& notFound)
{
    data::Transaction t(m_db);
    // A material already gone throws here with notFound, before the delete runs.
    data::holdRow(m_db, QStringLiteral("inv"), QStringLiteral("invid"), id, notFound);
    m_q.set(QStringLiteral("delete from inv where invid = ?"), {id}).exec();
    t.commit(data::Register::Materials);
}

// ---- the new and edit material windows

std::optional<StoredMaterial> MaterialStore::storedMaterial(const QString& id)
{
    // StoredMaterial keeps QVariants so the edit window can tell a null value from a zero.
    m_q.set(QStringLiteral("select * from inv where invid = ?"), {id}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return StoredMaterial{
        m_q.value(QStringLiteral("invname")),    m_q.value(QStringLiteral("highpoint")),
        m_q.value(QStringLiteral("lowpoint")),   m_q.value(QStringLiteral("netqty")),
        m_q.value(QStringLiteral("unitname")),   m_q.value(QStringLiteral("unitprice")),
        m_q.field(QStringLiteral("invgroupid")), m_q.field(QStringLiteral("invtypeid"))};
}

void MaterialStore::changeMaterial(const QString& id, const QString& name, const QVariant& price,
                                   const QString& unit, qint64 high, qint64 low,
                                   const QString& notFound)
{
    // Both updates run under one transaction and one held row: they are committed together or not
    // at all.
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("inv"), QStringLiteral("invid"), id, notFound);
    // price is passed as given; where the box was left as shown, it is the stored QVariant,
    // written back unchanged.
    m_q.set(QStringLiteral("update inv set invname = ?,invname_key = ?,unitprice = ?\n"
                           "where invid = ?"),
            {name, data::thaiSortKey(name), price, id})
        .exec();
    m_q.set(QStringLiteral("update inv set unitname = ?,highpoint = ?,lowpoint = ?\n"
                           "where invid = ?"),
            {unit, high, low, id})
        .exec();
    t.commit(data::Register::Materials);
}

bool MaterialStore::materialNamedIn(const QString& groupId, const QString& typeId,
                                    const QString& name)
{
    // True when at least one row matches all three of group, type and exact name.
    m_q.set(QStringLiteral(
                "select * from inv where invgroupid = ? and invtypeid = ? and invname = ?"),
            {groupId, typeId, name})
        .open();
    return !m_q.isEmpty();
}

QString MaterialStore::addMaterial(const NewMaterialEntry& e, const QString& groupGone,
                                   const QString& typeGone)
{
    // Group and type are both held before the insert; either one gone throws with its own message
    // and nothing is committed.
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("invgroup"), QStringLiteral("invgroupid"), e.groupId,
                  groupGone);
    data::holdRow(m_db, QStringLiteral("invtype"), QStringLiteral("invtypeid"), e.typeId, typeGone);
    // The insert gives no invid; the id is assigned to the new row afterwards.
    m_q.set(QStringLiteral("insert into inv(invname,invname_key,highpoint,lowpoint,unitname,"
                           "unitprice,invgroupid,invtypeid,netqty)\nvalues(?,?,?,?,?,?,?,?,?)"),
            {e.name, data::thaiSortKey(e.name), e.high, e.low, e.unit, e.price, e.groupId, e.typeId,
             e.onHand})
        .exec();
    // assignId runs inside the same transaction and builds the id on the prefix groupId + typeId,
    // so group "A" and type "B" give ids that start "AB".
    const QString id = data::assignId(m_q, data::numbered::inv, e.groupId + e.typeId);
    t.commit(data::Register::Materials);
    return id;
}

// ---- material receipts

void MaterialStore::moveOnHand(const QString& materialId, qint64 change)
{
    // coalesce counts a null stock as 0: a null netqty raised by 5 becomes 5, not null.
    m_q.set(QStringLiteral("update inv set netqty = coalesce(netqty, 0) + ? where invid = ?"),
            {change, materialId})
        .exec();
}

data::ListStatement MaterialStore::stagedReceiptLines()
{
    // The listing text depends on m_db, so it is built per database.
    return {receiptTable.lines.listSql(m_db), {}};
}

StagedSum MaterialStore::stagedReceiptSum()
{
    // s.lines is the count of staged lines; s.total is the engine's total of their totalprice.
    const data::Staging::Sum s = receiptTable.lines.sum(m_q, QStringLiteral("totalprice"));
    // total() of lines of +inf and -inf is no number at all, which the engine gives as null
    return {s.lines, s.total.isNull() ? qQNaN() : s.total.toDouble()};
}

bool MaterialStore::anyReceiptLineStaged() { return receiptTable.lines.any(m_q); }

void MaterialStore::stageReceiptLine(const Material& material, qint64 qty, double totalPrice)
{
    // The staged line and the raised stock are committed together; the unit price comes from the
    // Material, totalPrice from the caller.
    data::Transaction t(m_db);
    receiptTable.lines.stage(m_q,
                             {QStringLiteral("invid"), QStringLiteral("invname"),
                              QStringLiteral("qty"), QStringLiteral("unitprice"),
                              QStringLiteral("totalprice")},
                             {material.id, material.name, qty, material.unitPrice, totalPrice});
    moveOnHand(material.id, qty);
    t.commit(data::Register::Materials);
}

void MaterialStore::unstageReceiptLine(qint64 rowid, const QString& materialId, qint64 qty)
{
    data::Transaction t(m_db);
    // removeLine matches the rowid together with invid and qty, and reports whether it removed a
    // line. Stock is lowered only then, so a line already removed elsewhere is not subtracted
    // twice; a line of 5 gives moveOnHand(id, -5).
    if (receiptTable.lines.removeLine(
            m_q, rowid, {{QStringLiteral("invid"), materialId}, {QStringLiteral("qty"), qty}}))
        moveOnHand(materialId, -qty);
    t.commit(data::Register::Materials);
}

bool MaterialStore::receiptIdPresent(const QString& id) { return receiptTable.idPresent(m_q, id); }

bool MaterialStore::saveReceipt(const ReceiptHeader& h)
{
    // save gets the id, a lambda that writes the header, and the register to announce. The lambda
    // captures h and m_q by reference and runs inside save.
    return receiptTable.save(
        m_q, h.id,
        [&] {
            m_q.set(QStringLiteral("insert into invreceive(receiveid,receivedate,compid,invoiceno,"
                                   "purchaseno,totalprice,netprice,vat) values(?,?,?,?,?,?,?,?)"),
                    {h.id, h.date, h.companyId, h.invoiceNo, h.purchaseNo, h.total, h.net, h.vat})
                .exec();
        },
        data::Register::MaterialReceipts);
}

data::ListStatement MaterialStore::receipts()
{
    return {QStringLiteral("select * from invreceive"), {}};
}

data::ListStatement MaterialStore::receiptLines()
{
    // rowid is selected explicitly, so unstaging can address the line. The single placeholder is
    // left unbound here for the list to fill.
    return {QStringLiteral("select rowid, * from invreceive2 where receiveid = ?"), {}};
}

data::ListStatement MaterialStore::receiptCompany()
{
    return {QStringLiteral("select * from company where compid = ?"), {}};
}

// ---- material issues

data::ListStatement MaterialStore::stagedIssueLines()
{
    return {issueTable.lines.listSql(m_db), {}};
}

bool MaterialStore::anyIssueLineStaged() { return issueTable.lines.any(m_q); }

IssueStaging MaterialStore::stageIssueLine(const QString& materialId, const QString& typedQty)
{
    // The material's row is read and written in one transaction, locked on a server from
    // the read to the end; a refusal leaves it rolled back.
    data::Transaction t(m_db);
    // lockRows appends the dialect's row lock suffix to the read.
    m_q.set(QStringLiteral("select * from inv where invid = ?") +
                data::Dialect::of(m_db).lockRows(),
            {materialId})
        .open();
    // Returning here skips the commit, so nothing is written.
    if (m_q.isEmpty())
        return IssueStaging::NoMaterial;
    const QString invid = m_q.field(QStringLiteral("invid"));
    const QString invname = m_q.field(QStringLiteral("invname"));
    // Stored low limit and stock are converted from their text with wholeNumber.
    const qint64 lowLimit = data::wholeNumber(m_q.field(QStringLiteral("lowpoint")));
    const qint64 onHand = data::wholeNumber(m_q.field(QStringLiteral("netqty")));
    // The typed quantity is converted only now, so an unknown material reports NoMaterial even
    // when the typed quantity is no number.
    const qint64 qty = data::wholeNumber(typedQty);
    // Stock below its low limit is not issued from, and an issue never takes more than is
    // on hand: the quantity on hand never goes below zero by an issue.
    if (onHand < lowLimit || qty > onHand)
        return IssueStaging::TooFew;
    qint64 left = 0;
    // Since qty <= onHand, only a negative qty can push onHand - qty out of the qint64 range. That
    // case throws InvalidNumber with the typed text.
    if (__builtin_sub_overflow(onHand, qty, &left))
        throw data::InvalidNumber{typedQty};
    // Writes the computed value rather than doing arithmetic in SQL; this relies on the row having
    // been read in this same transaction.
    m_q.set(QStringLiteral("update inv set netqty = ? where invid = ?"), {left, invid}).exec();
    issueTable.lines.stage(
        m_q, {QStringLiteral("invid"), QStringLiteral("invname"), QStringLiteral("payqty")},
        {invid, invname, qty});
    t.commit(data::Register::Materials);
    return IssueStaging::Staged;
}

void MaterialStore::unstageIssueLine(qint64 rowid, const QString& materialId, qint64 qty)
{
    data::Transaction t(m_db);
    // Stock is raised by qty only when the line was still staged and matched, so a repeated
    // removal gives nothing back twice.
    if (issueTable.lines.removeLine(
            m_q, rowid, {{QStringLiteral("invid"), materialId}, {QStringLiteral("payqty"), qty}}))
        moveOnHand(materialId, qty);
    t.commit(data::Register::Materials);
}

bool MaterialStore::issueIdPresent(const QString& id) { return issueTable.idPresent(m_q, id); }

std::optional<QString> MaterialStore::departmentId(const QString& id)
{
    return idFound(QStringLiteral("select * from department where deptid = ?"),
                   QStringLiteral("deptid"), id);
}

std::optional<QString> MaterialStore::requesterId(const QString& id)
{
    // Requesters are employees whose u_type_id is 0.
    return idFound(QStringLiteral("select * from employee where empid = ? and u_type_id = 0"),
                   QStringLiteral("empid"), id);
}

std::optional<QString> MaterialStore::issuingOfficerId(const QString& id)
{
    // Issuing officers are employees whose u_type_id is 1 or 2.
    return idFound(QStringLiteral("select * from employee where empid = ? "
                                  "and (u_type_id = 1 or u_type_id = 2)"),
                   QStringLiteral("empid"), id);
}

bool MaterialStore::saveIssue(const IssueHeader& h)
{
    return issueTable.save(
        m_q, h.id,
        [&] {
            // The officer is written to emppayid and the requester to emprecid.
            m_q.set(QStringLiteral("insert into invpayment(invpayid,invpaydate,deptid,emppayid,"
                                   "emprecid) values(?,?,?,?,?)"),
                    {h.id, h.date, h.departmentId, h.officerId, h.requesterId})
                .exec();
        },
        data::Register::MaterialIssues);
}

data::ListStatement MaterialStore::issues()
{
    return {QStringLiteral("select * from invpayment"), {}};
}

data::ListStatement MaterialStore::issueLines()
{
    return {QStringLiteral("select * from invpayment2 where invpayid = ?"), {}};
}

data::ListStatement MaterialStore::issueDepartment()
{
    return {QStringLiteral("select * from department where deptid = ?"), {}};
}

data::ListStatement MaterialStore::issueStaffMember()
{
    // One statement serves both staff columns; its placeholder is bound to emppayid or emprecid by
    // the caller.
    return {QStringLiteral("select * from employee where empid = ?"), {}};
}

// ---- the group and type panel's statements

MaterialNames::MaterialNames(QSqlDatabase db)
    : NameLevels(std::move(db), {data::numbered::invgroup, "invgroupname"},
                 {data::numbered::invtype, "invtypename"}, data::Register::Materials)
{
}

void MaterialNames::removeRows(data::NameLevel level, const QString& id, const QString& upperId)
{
    // A group removes its items, then its types, then itself, so no item or type is left naming a
    // deleted group.
    if (level == data::NameLevel::Upper) {
        // Every item filed under the group, whatever its type, then its types.
        m_q.set(QStringLiteral("delete from inv where invgroupid = ?"), {id}).exec();
        m_q.set(QStringLiteral("delete from invtype where invgroupid = ?"), {id}).exec();
        m_q.set(QStringLiteral("delete from invgroup where invgroupid = ?"), {id}).exec();
        return;
    }
    // A type removes only its items within upperId's group, then deletes the type row by its id
    // alone.
    m_q.set(QStringLiteral("delete from inv where invtypeid = ? and invgroupid = ?"), {id, upperId})
        .exec();
    m_q.set(QStringLiteral("delete from invtype where invtypeid = ?"), {id}).exec();
}

} // namespace materials
