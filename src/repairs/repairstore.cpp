#include "repairs/repairstore.h"

#include "data/dialect.h"
#include "data/staging.h"
#include "data/values.h"

namespace repairs {

namespace {
const data::DocumentTable noticeTable{"durableinformrepair", "durinrepairid",
                                      data::staged::durableinformrepair2};
const data::Staging& noticeStaging = noticeTable.lines;
const data::DocumentTable dispatchTable{"durablerepair", "durrepairid",
                                        data::staged::durablerepair2};
const data::Staging& itemStaging = dispatchTable.lines;
const data::Staging& jobStaging = data::staged::durablerepair3;

const QString duridColumn = QStringLiteral("durid");
} // namespace

std::optional<Item> RepairStore::item(const QString& id)
{
    // An item is named by its number, or by its asset code where no item has that number.
    m_q.set(QStringLiteral("select * from durable2 where durid = ?"), {id}).open();
    if (m_q.isEmpty())
        m_q.set(QStringLiteral("select * from durable2 where assetno = ? limit 1"), {id}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return Item{m_q.field(duridColumn), m_q.field(QStringLiteral("status_id"))};
}

std::optional<QString> RepairStore::staffId(const QString& empid)
{
    m_q.set(QStringLiteral("select * from employee where empid = ?"), {empid}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return m_q.field(QStringLiteral("empid"));
}

std::optional<QString> RepairStore::departmentId(const QString& deptid)
{
    m_q.set(QStringLiteral("select * from department where deptid = ?"), {deptid}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return m_q.field(QStringLiteral("deptid"));
}

std::optional<QString> RepairStore::companyId(const QString& compid)
{
    m_q.set(QStringLiteral("select * from company where compid = ?"), {compid}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return m_q.field(QStringLiteral("compid"));
}

// ---- the saved notices

data::ListStatement RepairStore::notices()
{
    return {QStringLiteral("select * from durableinformrepair"), {}};
}

data::ListStatement RepairStore::noticeLines()
{
    return {QStringLiteral("select rowid, * from durableinformrepair2 where durinrepairid = ?"),
            {}};
}

data::ListStatement RepairStore::noticeReporter()
{
    return {QStringLiteral("select * from employee where empid = ?"), {}};
}

// ---- a new notice

data::ListStatement RepairStore::stagedNoticeLines()
{
    return {QStringLiteral("select durableinformrepair2.rowid, durableinformrepair2.durid, "
                           "durableinformrepair2.repairdescription, durable.durname "
                           "from durableinformrepair2 "
                           "left join durable2 on durableinformrepair2.durid = durable2.durid "
                           "left join durable on durable2.serialno = durable.serialno "
                           "where ") +
                noticeStaging.staged(m_db, QStringLiteral("durableinformrepair2")),
            {}};
}

bool RepairStore::anyNoticeLineStaged() { return noticeStaging.any(m_q); }

bool RepairStore::stageNoticeLine(const QString& id, const QString& description)
{
    data::Transaction t(m_db);
    // the loan whose damaged return the line reports; none (null) for a free item
    QVariant loan{QMetaType::fromType<QString>()};
    // The item moves only while it is still free: on a server another program may have
    // taken it since it was read, and then nothing is staged.
    if (!durables::moveItemStatus(m_q, id, ItemStatus::Free, ItemStatus::Damaged)) {
        // One that came back damaged stays so. Its row is held first (on a server), so
        // that a cancel of the return at the same time waits for this line, or this finds
        // the item lent again.
        if (!durables::moveItemStatus(m_q, id, ItemStatus::Damaged, ItemStatus::Damaged))
            return false;
        const std::optional<QString> awaiting = durables::loanAwaitingNotice(m_q, id);
        if (!awaiting)
            return false;
        loan = *awaiting;
    }
    noticeStaging.stage(
        m_q, {duridColumn, QStringLiteral("repairdescription"), QStringLiteral("durbowid")},
        {id, description, loan});
    t.commit(data::Register::RepairNotices | data::Register::Durables);
    return true;
}

void RepairStore::unstageNoticeLine(qint64 rowid, const QString& id)
{
    data::Transaction t(m_db);
    m_q.set(QStringLiteral("select durbowid from durableinformrepair2 where rowid = ?"), {rowid})
        .open();
    const bool fromLoan = !m_q.isEmpty() && !m_q.value(QStringLiteral("durbowid")).isNull();
    if (noticeStaging.removeLine(m_q, rowid, {{duridColumn, id}}))
        durables::setItemStatus(m_q, id, fromLoan ? ItemStatus::Damaged : ItemStatus::Free);
    t.commit(data::Register::RepairNotices | data::Register::Durables);
}

void RepairStore::unstageNoticeLines()
{
    data::Transaction t(m_db);
    durables::setStagedItemsStatus(m_q, noticeStaging, ItemStatus::Free);
    // an item that came back damaged from a loan is damaged again
    m_q.set(QStringLiteral("update durable2 set status_id = ? where durid in "
                           "(select durid from durableinformrepair2 where %1 "
                           "and durbowid is not null)")
                .arg(noticeStaging.staged(m_db)),
            {int(ItemStatus::Damaged)})
        .exec();
    noticeStaging.removeAll(m_q);
    t.commit(data::Register::RepairNotices | data::Register::Durables);
}

bool RepairStore::awaitsNotice(const QString& id)
{
    return durables::loanAwaitingNotice(m_q, id).has_value();
}

bool RepairStore::noticeIdPresent(const QString& id)
{
    m_q.set(QStringLiteral("select * from durableinformrepair2 where durinrepairid = ?"), {id})
        .open();
    return !m_q.isEmpty() || noticeTable.idPresent(m_q, id);
}

bool RepairStore::saveNotice(const NoticeHeader& h)
{
    return noticeTable.save(
        m_q, h.id,
        [&] {
            m_q.set(QStringLiteral("insert into durableinformrepair(durinrepairid,durinrepairdate,"
                                   "emprepair) values(?,?,?)"),
                    {h.id, h.date, h.reporterId})
                .exec();
        },
        data::Register::RepairNotices);
}

// ---- the saved dispatches

data::ListStatement RepairStore::dispatches()
{
    return {QStringLiteral("select * from durablerepair"), {}};
}

data::ListStatement RepairStore::dispatchDepartment()
{
    return {QStringLiteral("select * from department where deptid = ?"), {}};
}

data::ListStatement RepairStore::dispatchCompany()
{
    return {QStringLiteral("select * from company where compid = ?"), {}};
}

data::ListStatement RepairStore::dispatchItems()
{
    return {QStringLiteral("select rowid, * from durablerepair2 where durrepairid = ?"), {}};
}

data::ListStatement RepairStore::dispatchItems(const QString& dispatchId)
{
    data::ListStatement items = dispatchItems();
    items.values = {dispatchId};
    return items;
}

data::ListStatement RepairStore::dispatchJobs()
{
    return {QStringLiteral("select * from durablerepair3 where durrepairid = ? and durid = ?"), {}};
}

// ---- a new dispatch

data::ListStatement RepairStore::stagedDispatchItems()
{
    return {QStringLiteral("select durablerepair2.rowid, durablerepair2.durid, durable.durname "
                           "from durablerepair2 "
                           "left join durable2 on durable2.durid = durablerepair2.durid "
                           "left join durable on durable.serialno = durable2.serialno "
                           "where ") +
                itemStaging.staged(m_db, QStringLiteral("durablerepair2")),
            {}};
}

data::ListStatement RepairStore::stagedJobs()
{
    return {QStringLiteral("select * from durablerepair3 where durid = ? and ") +
                jobStaging.staged(m_db),
            {}};
}

bool RepairStore::anyDispatchLineStaged() { return itemStaging.any(m_q) || jobStaging.any(m_q); }

std::optional<qint64> RepairStore::stageDispatchItem(const QString& id)
{
    data::Transaction t(m_db);
    itemStaging.stage(m_q, {duridColumn, QStringLiteral("price")}, {id, 0.0});
    const qint64 rowid = m_q.lastInsertId();
    // The item moves only while it is still damaged: on a server another program may have
    // sent it since it was read, and then nothing is staged.
    if (!durables::moveItemStatus(m_q, id, ItemStatus::Damaged, ItemStatus::InRepair))
        return std::nullopt;
    t.commit(data::Register::Dispatches | data::Register::Durables);
    return rowid;
}

void RepairStore::unstageDispatchItem(qint64 rowid, const QString& id)
{
    data::Transaction t(m_db);
    if (itemStaging.removeLine(m_q, rowid, {{duridColumn, id}})) {
        jobStaging.removeAll(m_q, {{duridColumn, id}});
        durables::setItemStatus(m_q, id, ItemStatus::Damaged);
    }
    t.commit(data::Register::Dispatches | data::Register::Durables);
}

void RepairStore::stageJob(const QString& id, const QString& description)
{
    data::Transaction t(m_db);
    jobStaging.stage(m_q,
                     {duridColumn, QStringLiteral("repairdescription"), QStringLiteral("price")},
                     {id, description, 0.0});
    t.commit(data::Register::Dispatches);
}

void RepairStore::unstageJob(qint64 job)
{
    data::Transaction t(m_db);
    jobStaging.removeAll(m_q, {{QStringLiteral("count"), job}});
    t.commit(data::Register::Dispatches);
}

void RepairStore::unstageDispatchLines()
{
    data::Transaction t(m_db);
    durables::setStagedItemsStatus(m_q, itemStaging, ItemStatus::Damaged);
    itemStaging.removeAll(m_q);
    jobStaging.removeAll(m_q);
    t.commit(data::Register::Dispatches | data::Register::Durables);
}

bool RepairStore::dispatchIdPresent(const QString& id) { return dispatchTable.idPresent(m_q, id); }

bool RepairStore::saveDispatch(const DispatchHeader& h)
{
    data::Transaction t(m_db);
    // On a server another program may have saved a dispatch of this id since it was looked
    // for: the id is looked for again, in turn with the other saves.
    if (!data::documentIdFree(m_q, QStringLiteral("durablerepair"), QStringLiteral("durrepairid"),
                              h.id))
        return false;
    m_q.set(QStringLiteral("insert into durablerepair(durrepairid,durrepairdate,departid,"
                           "compid) values(?,?,?,?)"),
            {h.id, h.date, h.departmentId, h.companyId})
        .exec();
    itemStaging.rekey(m_q, h.id);
    jobStaging.rekey(m_q, h.id);
    t.commit(data::Register::Dispatches);
    return true;
}

// ---- the return

bool RepairStore::priceJob(qint64 job, const QString& dispatchId, const QString& id, double price,
                           const QString& typed)
{
    data::Transaction t(m_db);
    // On a server the item's row is locked first, so prices of two of its jobs entered at
    // once take turns: the second sees the first's, and frees the item when no job is left
    // unpriced. A job another program priced meanwhile is left alone too.
    m_q.set(QStringLiteral("select durid from durable2 where durid = ?") +
                data::Dialect::of(m_db).lockRows(),
            {id})
        .open();
    m_q.set(QStringLiteral("update durablerepair3 set price = ? "
                           "where count = ? and coalesce(price, 0) = 0"),
            {price, job})
        .exec();
    if (m_q.rowsAffected() == 0)
        return false;
    // the item's repair price is the sum of its jobs on this dispatch
    m_q.set(QStringLiteral("select total(price) as sum from durablerepair3 "
                           "where durrepairid = ? and durid = ?"),
            {dispatchId, id})
        .open();
    const double sum = data::finiteAmount(m_q.value(QStringLiteral("sum")).toDouble(), typed);
    m_q.set(QStringLiteral(
                "update durablerepair2 set price = ? where durid = ? and durrepairid = ?"),
            {sum, id, dispatchId})
        .exec();
    if (price == 0) {
        t.commit(data::Register::Dispatches);
        return true;
    }
    freeWhenRepaired(dispatchId, id);
    t.commit(data::Register::Dispatches | data::Register::Durables);
    return true;
}

void RepairStore::freeWhenRepaired(const QString& dispatchId, const QString& id)
{
    m_q.set(QStringLiteral(
                "update durable2 set status_id = ? where durid = ? and status_id = ? "
                "and exists (select 1 from durablerepair3 where durrepairid = ? and durid = ?) "
                "and not exists (select 1 from durablerepair3 where durrepairid = ? "
                "and durid = ? and coalesce(price, 0) = 0)"),
            {int(ItemStatus::Free), id, int(ItemStatus::InRepair), dispatchId, id, dispatchId, id})
        .exec();
}

} // namespace repairs
