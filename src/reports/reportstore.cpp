/*
 * Holds the report queries of the store: it builds SQL for the stock card, stock on hand, durable
 * item history, overdue loans, late repairs and the asset register, and either returns it with its
 * values as a data::ListStatement for a list to run, or runs it on the shared query m_q and copies
 * the named columns of each record into ReportRows. Every method that runs on m_q replaces what it
 * held, so a result must be read before the next call. Headers and names are reached through the
 * first row with the matching id (limit 1), so an id entered twice still gives one row per line.
 * The yearly asset register is summed in C++ from a separate forward-only query and then arranged
 * by the register's group and type names.
 */
#include "reports/reportstore.h"

#include "data/dialect.h"
#include "data/errors.h"
#include "data/staging.h"
#include "data/values.h"
#include "reports/paper.h"
#include "reports/texts.h"

#include <QHash>
#include <QPair>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace reports {

namespace {

using data::staged::durableborrow2;
using data::staged::durableinformrepair2;
using data::staged::durablereceive2;
using data::staged::durablerepair2;
using data::staged::invpayment2;
using data::staged::invreceive2;

// The status of a durable item sent to repair ("ส่งซ่อม").
constexpr int sentToRepair = 4;

// Every line of the stock card from one statement. Its values: the material, the first
// and the last day of the period, and the captions of the balance brought forward and of
// the difference line. A line counts only under a saved header of its document; its date
// is the document's. On one day receipts come before issues, then by document and line.
QString stockCardSql()
{
    // The running balance is a window sum of change in the output order: part 0 is the opening
    // line, whose change is every movement before the period; part 1 the movements within it; part
    // 2 a difference line bringing the balance to inv.netqty, made only when it is not zero and no
    // movement follows the period. Example: +10 before the period, +5 and -3 within it, netqty 14:
    // balances 10, 15, 12, then a difference of 14 - 12 = 2 as quantity in, ending at 14. Receipts
    // (kind 1) precede issues (kind 2) on one day.
    return QStringLiteral(
               "with p(invid, dfrom, dto, opening, difference) as (select ?, ?, ?, ?, ?),\n"
               "m(movedate, kind, docid, party, unitprice, qtyin, qtyout, seq) as (\n"
               " select h.receivedate, 1, l.receiveid,\n"
               "  (select compname from company where compid = h.compid limit 1),\n"
               "  l.unitprice, l.qty, null, l.rowid\n"
               " from p, invreceive2 l, invreceive h\n"
               " where l.invid = p.invid and ") +
           invreceive2.saved(QStringLiteral("l")) +
           QStringLiteral(
               "\n"
               "  and h.rowid = (select rowid from invreceive where receiveid = l.receiveid "
               "limit 1)\n"
               " union all\n"
               " select h.invpaydate, 2, l.invpayid,\n"
               "  (select deptname from department where deptid = h.deptid limit 1),\n"
               "  null, null, l.payqty, l.rowid\n"
               " from p, invpayment2 l, invpayment h\n"
               " where l.invid = p.invid and ") +
           invpayment2.saved(QStringLiteral("l")) +
           QStringLiteral(
               "\n"
               "  and h.rowid = (select rowid from invpayment where invpayid = l.invpayid "
               "limit 1)),\n"
               "d(diff) as (select coalesce((select netqty from inv, p where inv.invid = "
               "p.invid\n"
               "  limit 1), 0) - (select coalesce(sum(qtyin), 0) - coalesce(sum(qtyout), 0) "
               "from m)),\n"
               "card(part, movedate, kind, docid, party, unitprice, qtyin, qtyout, seq, "
               "change) as (\n"
               " select 0, p.dfrom, 0, '', p.opening, null, null, null, 0,\n"
               "  (select coalesce(sum(qtyin), 0) - coalesce(sum(qtyout), 0) from m\n"
               "   where m.movedate < p.dfrom) from p\n"
               " union all\n"
               " select 1, m.movedate, m.kind, m.docid, m.party, m.unitprice, m.qtyin, "
               "m.qtyout, m.seq,\n"
               "  coalesce(m.qtyin, 0) - coalesce(m.qtyout, 0) from p, m\n"
               " where m.movedate >= p.dfrom and m.movedate <= p.dto\n"
               " union all\n"
               " select 2, null, 3, '', p.difference, null, case when d.diff > 0 then d.diff "
               "end,\n"
               "  case when d.diff < 0 then -d.diff end, 0, d.diff from p, d\n"
               " where d.diff <> 0 and not exists (select 1 from m where m.movedate > "
               "p.dto))\n"
               "select part, movedate, docid, party, unitprice, qtyin, qtyout,\n"
               " sum(change) over (order by part, movedate, kind, docid, seq\n"
               "  rows between unbounded preceding and current row) as balance\n"
               "from card\n"
               "order by part, movedate, kind, docid, seq");
}

// The stock on hand from one statement: every item (level 0), then the total of each
// type (1), of each group (2) and of all (3), each total after what it adds up. Its
// values: the group ("" for all), whether only the items at or under their low limit are
// wanted (1) or all (0), and the captions of the mark and of the totals. An item is marked
// when its quantity on hand is at or under its low limit. The totals of the
// types are summed straight from the catalogue's index of group and type, those of the
// groups and of all from them; a group or type id another tool entered twice is named
// once.
const QString stockOnHandSql = QStringLiteral(
    "with p(wanted, lowonly, mark, typetotal, grouptotal, alltotal, items) as\n"
    " (select ?, ?, ?, ?, ?, ?, ?),\n"
    "g as (select invgroupid as groupid, invgroupname as groupname, invgroupname_key as groupkey\n"
    " from invgroup where rowid in (select min(rowid) from invgroup group by invgroupid)),\n"
    "t as (select invtypeid as typeid, invtypename as typename, invtypename_key as typekey\n"
    " from invtype where rowid in (select min(rowid) from invtype group by invtypeid)),\n"
    "tt as (select invgroupid as groupid, invtypeid as typeid, count(*) as itemcount,\n"
    "  sum(coalesce(netqty, 0) * coalesce(unitprice, 0)) as stockvalue,\n"
    "  sum(case when netqty <= lowpoint then 1 else 0 end) as lowcount\n"
    " from p, inv where (p.wanted = '' or inv.invgroupid = p.wanted)\n"
    "  and (cast(p.lowonly as integer) = 0 or netqty <= lowpoint)\n"
    " group by invgroupid, invtypeid),\n"
    "gt as (select groupid, sum(itemcount) as itemcount, sum(stockvalue) as stockvalue,\n"
    "  sum(lowcount) as lowcount from tt group by groupid),\n"
    "r as (\n"
    " select 0 as level, g.groupkey, inv.invgroupid as groupid, t.typekey,\n"
    "  inv.invtypeid as typeid, inv.invname_key as namekey, invid, invname, unitname,\n"
    "  netqty, lowpoint, highpoint, unitprice,\n"
    "  coalesce(netqty, 0) * coalesce(unitprice, 0) as stockvalue,\n"
    "  case when netqty <= lowpoint then p.mark end as mark, 1 as itemcount,\n"
    "  case when netqty <= lowpoint then 1 else 0 end as lowcount\n"
    " from p, inv left join g on g.groupid = inv.invgroupid\n"
    "  left join t on t.typeid = inv.invtypeid\n"
    " where (p.wanted = '' or inv.invgroupid = p.wanted)\n"
    "  and (cast(p.lowonly as integer) = 0 or netqty <= lowpoint)\n"
    " union all\n"
    " select 1, g.groupkey, tt.groupid, t.typekey, tt.typeid, null, null,\n"
    "  p.typetotal || ' ' || coalesce(t.typename, '') || ' (' || tt.itemcount || ' ' ||\n"
    "  p.items || ')', null, null, null, null, null, tt.stockvalue,\n"
    "  case when tt.lowcount > 0 then p.mark || ' ' || tt.lowcount end, tt.itemcount,\n"
    "  tt.lowcount\n"
    " from p, tt left join g on g.groupid = tt.groupid left join t on t.typeid = tt.typeid\n"
    " union all\n"
    " select 2, g.groupkey, gt.groupid, null, null, null, null,\n"
    "  p.grouptotal || ' ' || coalesce(g.groupname, '') || ' (' || gt.itemcount || ' ' ||\n"
    "  p.items || ')', null, null, null, null, null, gt.stockvalue,\n"
    "  case when gt.lowcount > 0 then p.mark || ' ' || gt.lowcount end, gt.itemcount,\n"
    "  gt.lowcount\n"
    " from p, gt left join g on g.groupid = gt.groupid\n"
    " union all\n"
    " select 3, null, null, null, null, null, null,\n"
    "  p.alltotal || ' (' || coalesce(sum(gt.itemcount), 0) || ' ' || p.items || ')',\n"
    "  null, null, null, null, null, coalesce(sum(gt.stockvalue), 0),\n"
    "  case when sum(gt.lowcount) > 0 then p.mark || ' ' || sum(gt.lowcount) end,\n"
    "  coalesce(sum(gt.itemcount), 0), coalesce(sum(gt.lowcount), 0)\n"
    " from p left join gt on 1 = 1 group by p.alltotal, p.items, p.mark)\n"
    "select * from r\n"
    "order by level = 3, groupkey nulls first, groupid nulls first, level = 2,\n"
    " typekey nulls first, typeid nulls first, level, namekey nulls first, invid nulls first");

} // namespace

QString itemReceiptJoins(const QString& item)
{
    // Joins alias l to the lowest-rowid saved receipt line that lists the item named by %1 and has
    // a header, and h to that header; both are left joins, so an item with no receipt keeps its
    // row, with nulls in the receipt's columns. durableItemSql and assetItemsSql both use it.
    return QStringLiteral("left join durablereceive2 l on l.rowid = (select r.rowid from "
                          "durablereceive2 r\n"
                          " where r.durid = %1.durid and ")
               .arg(item) +
           durablereceive2.saved(QStringLiteral("r")) +
           QStringLiteral(" and exists (select 1 from\n"
                          "  durablereceive where durreceiveid = r.durreceiveid) order by "
                          "r.rowid limit 1)\n"
                          "left join durablereceive h\n"
                          " on h.rowid = (select rowid from durablereceive where durreceiveid "
                          "= l.durreceiveid\n"
                          "  limit 1)");
}

namespace {

// The durable item with its model, names and the first saved receipt that lists it, and
// what the asset register keeps of it.
QString durableItemSql()
{
    // One row for the item; the model comes from the first durable row with the item's serial
    // number, and each name from the first lookup row with its id, so an id that is missing gives
    // null rather than dropping the item.
    return QStringLiteral(
               "select i.durid, i.serialno, m.durname, m.unitprice, m.unitname,\n"
               " (select durgroupname from durablegroup where durgroupid = i.durgroupid limit "
               "1)\n"
               "  as groupname,\n"
               " (select durtypename from durabletype where durtypeid = i.durtypeid limit 1) "
               "as typename,\n"
               " (select status_name from dur_status where status_id = i.status_id limit 1)\n"
               "  as statusname,\n"
               " l.durreceiveid, l.price, l.gexpire, h.durreceivedate, h.gettype, h.byear, "
               "h.promiseno,\n"
               " h.invoiceno,\n"
               " (select compname from company where compid = h.compid limit 1) as compname,\n"
               " i.assetno, i.cost, i.acqdate, i.leavedate,\n"
               " (select life from durabletype where durtypeid = i.durtypeid limit 1) as life\n"
               "from durable2 i\n"
               "left join durable m\n"
               " on m.rowid = (select rowid from durable where serialno = i.serialno limit 1)\n") +
           itemReceiptJoins(QStringLiteral("i")) +
           QStringLiteral("\nwhere i.durid = ?\n"
                          "limit 1");
}

// The durable item's history from one statement: receipts, loans (with the line's status
// once the item came back), repair notices and repair dispatches (with their jobs and the
// price once known), each under a saved header, in date order. Its values: the item and
// the captions of the four kinds of event and of the borrower.
QString durableHistorySql()
{
    // Kind numbers 1 to 4 order events of one day as receipt, loan, repair notice, repair
    // dispatch. A loan line with status 1, the status overdueCondition treats as still lent, keeps
    // the bare caption; any other status is added in parentheses when its name is found. A
    // dispatch's detail joins the item's jobs in their count order, separated by ", ". The six
    // values bind in the order of p's columns.
    return QStringLiteral(
               "with p(durid, received, lent, noticed, repaired, borrower) as (select ?, ?, "
               "?, ?, ?, ?),\n"
               "h(movedate, kind, docid, event, party, detail, amount, seq) as (\n"
               " select r.durreceivedate, 1, l.durreceiveid, p.received,\n"
               "  (select compname from company where compid = r.compid limit 1), r.gettype, "
               "l.price,\n"
               "  l.rowid\n"
               " from p, durablereceive2 l, durablereceive r\n"
               " where l.durid = p.durid and ") +
           durablereceive2.saved(QStringLiteral("l")) +
           QStringLiteral(" and r.rowid =\n"
                          "  (select rowid from durablereceive where durreceiveid = "
                          "l.durreceiveid limit 1)\n"
                          " union all\n"
                          " select b.durbowdate, 2, l.durbowid,\n"
                          "  p.lent || case when l.bor_status_id = 1 then '' else coalesce(' "
                          "(' ||\n"
                          "   (select status_name from bor_status where bor_status_id = "
                          "l.bor_status_id\n"
                          "    limit 1) || ')', '') end,\n"
                          "  (select deptname from department where deptid = b.departid limit "
                          "1),\n"
                          "  p.borrower || ' ' || coalesce((select empname from employee\n"
                          "   where empid = b.empborrowid limit 1), ''), null, l.rowid\n"
                          " from p, durableborrow2 l, durableborrow b\n"
                          " where l.durid = p.durid and ") +
           durableborrow2.saved(QStringLiteral("l")) +
           QStringLiteral(" and b.rowid =\n"
                          "  (select rowid from durableborrow where durbowid = l.durbowid "
                          "limit 1)\n"
                          " union all\n"
                          " select n.durinrepairdate, 3, l.durinrepairid, p.noticed,\n"
                          "  (select empname from employee where empid = n.emprepair limit "
                          "1),\n"
                          "  l.repairdescription, null, l.rowid\n"
                          " from p, durableinformrepair2 l, durableinformrepair n\n"
                          " where l.durid = p.durid and ") +
           durableinformrepair2.saved(QStringLiteral("l")) +
           QStringLiteral(" and n.rowid =\n"
                          "  (select rowid from durableinformrepair where durinrepairid = "
                          "l.durinrepairid limit 1)\n"
                          " union all\n"
                          " select d.durrepairdate, 4, l.durrepairid, p.repaired,\n"
                          "  (select compname from company where compid = d.compid limit 1),\n"
                          "  (select group_concat(repairdescription, ', ') from (select "
                          "repairdescription\n"
                          "   from durablerepair3 j where j.durrepairid = l.durrepairid and "
                          "j.durid = l.durid\n"
                          "   order by j.count) as jobs), l.price, l.rowid\n"
                          " from p, durablerepair2 l, durablerepair d\n"
                          " where l.durid = p.durid and ") +
           durablerepair2.saved(QStringLiteral("l")) +
           QStringLiteral(" and d.rowid =\n"
                          "  (select rowid from durablerepair where durrepairid = l.durrepairid "
                          "limit 1))\n"
                          "select movedate, docid, event, party, detail, amount from h\n"
                          "order by movedate, kind, docid, seq");
}

// The lent lines of saved loans past their due date, each with its loan (l, b). The
// lines are found by their borrow status, through its index: only the few out on loan
// are looked at. Its value: today.
QString overdueJoin()
{
    // Each loan line is joined to the first loan header with its id; a line whose header is
    // missing drops out, since this is an inner join.
    return QStringLiteral("join durableborrow b on b.rowid = "
                          "(select rowid from durableborrow where durbowid = l.durbowid limit 1)");
}

QString overdueCondition()
{
    // ISO dates compare as text in date order, so duedate < today holds for every due date before
    // today; the second test keeps loans with no due date out. One value is bound: today.
    return QStringLiteral("l.bor_status_id = 1 and ") + durableborrow2.saved(QStringLiteral("l")) +
           QStringLiteral(" and b.duedate < ? and b.duedate <> ''");
}

// Its values: today (for the days), today, and the borrower when byBorrower.
QString overdueSql(const data::Dialect& dialect, bool byBorrower)
{
    // Values bind in the order their places appear: the one in the days expression the
    // connection's dialect supplies, the one in overdueCondition, then the borrower's id when
    // byBorrower. The loan's department (deptname) and the borrower's own department (empdeptname)
    // are read separately and can differ. The order puts the oldest due date first, then each
    // loan's lines together.
    return QStringLiteral(
               "select l.rowid as rowid, l.durbowid as durbowid, l.durid as durid,\n"
               " (select durname from durable where serialno = i.serialno limit 1) as durname,\n"
               " b.empborrowid as empborrowid,\n"
               " (select empname from employee where empid = b.empborrowid limit 1) as empname,\n"
               " (select deptname from department where deptid = b.departid limit 1)\n"
               "  as deptname,\n"
               " (select deptname from department where deptid =\n"
               "  (select deptid from employee where empid = b.empborrowid limit 1) limit 1)\n"
               "  as empdeptname,\n"
               " b.durbowdate as durbowdate, b.duedate as duedate, ") +
           dialect.daysSince(QStringLiteral("b.duedate")) +
           QStringLiteral(" as days\n"
                          "from durableborrow2 l ") +
           overdueJoin() +
           QStringLiteral("\n left join durable2 i on i.rowid = "
                          "(select rowid from durable2 where durid = l.durid limit 1)\n"
                          "where ") +
           overdueCondition() +
           (byBorrower ? QStringLiteral(" and b.empborrowid = ?") : QString()) +
           QStringLiteral("\norder by b.duedate, b.durbowid, l.rowid");
}

// The items sent to repair, each with the dispatch of its latest dispatch line (i, d):
// a line still staged has no dispatch yet, so its item is not at the repairer. The items
// are found by their status, through its index. Its values: the status "sent to
// repair" and the last dispatch date that is late.
QString lateRepairJoin()
{
    // The latest dispatch line of the item (highest rowid) names the dispatch; the inner join
    // drops items whose latest line has no header yet.
    return QStringLiteral("join durablerepair d on d.rowid = (select rowid from durablerepair\n"
                          " where durrepairid = (select l.durrepairid from durablerepair2 l\n"
                          "  where l.durid = i.durid order by l.rowid desc limit 1) limit 1)");
}

QString lateRepairCondition()
{
    // Two values: the status first, then the cutoff date. Example: today 10 March 2026 and 30 days
    // give a cutoff of 8 February 2026, so a dispatch dated 7 February is late and one dated 8
    // February is not.
    return QStringLiteral("i.status_id = ? and d.durrepairdate < ? and d.durrepairdate <> ''");
}

// Its values: today (for the days), the status "sent to repair" and the last late date.
QString lateRepairSql(const data::Dialect& dialect)
{
    // The connection's dialect supplies the days expression, which takes the first bound value,
    // today; the status and cutoff follow. The longest-outstanding dispatch comes first.
    return QStringLiteral("select i.durid as durid,\n"
                          " (select durname from durable where serialno = i.serialno limit 1)\n"
                          "  as durname,\n"
                          " d.durrepairid as durrepairid, d.durrepairdate as durrepairdate,\n"
                          " (select compname from company where compid = d.compid limit 1)\n"
                          "  as compname, ") +
           dialect.daysSince(QStringLiteral("d.durrepairdate")) +
           QStringLiteral(" as days\n"
                          "from durable2 i ") +
           lateRepairJoin() + QStringLiteral("\nwhere ") + lateRepairCondition() +
           QStringLiteral("\norder by d.durrepairdate, d.durrepairid, i.durid");
}

QStringList fields(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* n : names)
        list << QLatin1String(n);
    return list;
}

} // namespace

// Copies the named columns of the record m_q stands on; a name the statement does not return is
// read from m_q as it stands.
ReportRow ReportStore::row(const QStringList& fields) const
{
    ReportRow r;
    for (const QString& f : fields)
        r.set(f, m_q.value(f));
    return r;
}

QList<ReportRow> ReportStore::rows(const QStringList& fields)
{
    QList<ReportRow> all;
    // Copies the current record before the first next(), so it relies on the statement having just
    // been opened on its first record; an empty result gives an empty list.
    for (bool more = !m_q.isEmpty(); more; more = m_q.next())
        all << row(fields);
    return all;
}

Office ReportStore::office()
{
    m_q.set(QStringLiteral("select officename, officeaddress from office limit 1")).open();
    return {m_q.field(QStringLiteral("officename")), m_q.field(QStringLiteral("officeaddress"))};
}

AssetSettings ReportStore::assetSettings()
{
    AssetSettings s;
    m_q.set(QStringLiteral("select threshold, atthreshold, firstperiod, codeform from "
                           "asset_settings limit 1"))
        .open();
    // With no settings row every setting keeps the default of AssetSettings.
    if (m_q.isEmpty())
        return s;
    const QVariant threshold = m_q.value(QStringLiteral("threshold"));
    if (!threshold.isNull())
        s.rules.threshold = satangOf(threshold.toDouble());
    s.rules.thresholdIncluded = m_q.value(QStringLiteral("atthreshold")).toInt() != 0;
    // Only 1 reads back as Months; any other stored value, null included, reads as Days.
    s.rules.firstPeriod = m_q.value(QStringLiteral("firstperiod")).toInt() == 1
                              ? FirstPeriod::Months
                              : FirstPeriod::Days;
    s.codeWithYear = m_q.value(QStringLiteral("codeform")).toInt() == 1;
    return s;
}

void ReportStore::saveOffice(const Office& office, const OfficeTerms& terms,
                             const AssetSettings& assets)
{
    // All three tables are rewritten inside one transaction, each emptied and then given a single
    // row, so after the commit each holds exactly one row.
    data::Transaction t(m_db);
    data::takeTurn(m_q, QStringLiteral("office"));
    m_q.set(QStringLiteral("delete from office")).exec();
    m_q.set(QStringLiteral("insert into office(officename,officeaddress) values(?,?)"),
            {office.name, office.address})
        .exec();
    m_q.set(QStringLiteral("delete from office_terms")).exec();
    m_q.set(QStringLiteral("insert into office_terms(loan_days,longest_loan_days,repair_days) "
                           "values(?,?,?)"),
            {terms.loanDays, terms.longestLoanDays, terms.repairDays})
        .exec();
    m_q.set(QStringLiteral("delete from asset_settings")).exec();
    m_q.set(QStringLiteral("insert into asset_settings(threshold,atthreshold,firstperiod,codeform) "
                           "values(?,?,?,?)"),
            {double(assets.rules.threshold) / 100, assets.rules.thresholdIncluded ? 1 : 0,
             int(assets.rules.firstPeriod), assets.codeWithYear ? 1 : 0})
        .exec();
    t.commit(data::Register::Office);
}

OfficeTerms ReportStore::officeTerms()
{
    // Only the first row of office_terms is read; the terms start from OfficeTerms' defaults and
    // only non-null columns replace them.
    m_q.set(QStringLiteral("select loan_days, longest_loan_days, repair_days from office_terms "
                           "limit 1"))
        .open();
    OfficeTerms terms;
    // a term another tool left empty is the office's default
    auto take = [this](const char* column, int& term) {
        const QVariant v = m_q.value(QLatin1String(column));
        if (!v.isNull())
            term = v.toInt();
    };
    take("loan_days", terms.loanDays);
    take("longest_loan_days", terms.longestLoanDays);
    take("repair_days", terms.repairDays);
    return terms;
}

ReportRow ReportStore::stockCardMaterial(const QString& invid)
{
    // No limit here: a material id entered twice gives its first row, the one row() copies.
    m_q.set(QStringLiteral("select invid, invname, unitname, netqty from inv where invid = ?"),
            {invid})
        .open();
    return row(fields({"invid", "invname", "unitname", "netqty"}));
}

ReportRow ReportStore::stockCardParticulars(const QString& invid)
{
    // The group and type names come from the first matching row of their tables, null when the id
    // is not found.
    m_q.set(QStringLiteral(
                "select invid, invname, unitname, unitprice, highpoint, lowpoint, netqty,\n"
                " (select invgroupname from invgroup where invgroupid = inv.invgroupid\n"
                "  limit 1) as groupname,\n"
                " (select invtypename from invtype where invtypeid = inv.invtypeid\n"
                "  limit 1) as typename\n"
                "from inv where invid = ?"),
            {invid})
        .open();
    return row(fields({"invid", "invname", "unitname", "unitprice", "highpoint", "lowpoint",
                       "netqty", "groupname", "typename"}));
}

data::ListStatement ReportStore::stockCard(const QString& invid, const QDate& from, const QDate& to)
{
    // The five values fill p's columns in order: the material, the period's first and last day as
    // ISO text, and the captions of the opening and difference lines.
    return {stockCardSql(),
            {invid, data::isoDate(from), data::isoDate(to), text::openingBalance,
             text::differenceLine}};
}

QList<ReportRow> ReportStore::stockCardLines(const QString& invid, const QDate& from,
                                             const QDate& to)
{
    const data::ListStatement card = stockCard(invid, from, to);
    m_q.set(card.sql, card.values).open();
    // part tells the lines apart: 0 for the balance brought forward, 1 for a movement of the
    // period, 2 for the difference line.
    return rows(
        fields({"part", "movedate", "docid", "party", "unitprice", "qtyin", "qtyout", "balance"}));
}

QList<MaterialGroup> ReportStore::materialGroups()
{
    // Groups come in the order of their name key, the same key the stock statement sorts by.
    m_q.set(QStringLiteral("select invgroupid, invgroupname from invgroup\n"
                           "order by invgroupname_key"))
        .open();
    QList<MaterialGroup> groups;
    for (bool more = !m_q.isEmpty(); more; more = m_q.next())
        groups << MaterialGroup{m_q.field(QStringLiteral("invgroupid")),
                                m_q.field(QStringLiteral("invgroupname"))};
    return groups;
}

data::ListStatement ReportStore::stockOnHand(const QString& groupId, bool lowOnly)
{
    // "" (never null) asks for every group
    return {stockOnHandSql,
            {groupId.isEmpty() ? QStringLiteral("") : groupId, lowOnly ? 1 : 0, text::atLowPoint,
             text::typeTotal, text::groupTotal, text::allTotal, text::items}};
}

QList<ReportRow> ReportStore::stockOnHandLines(const QString& groupId, bool lowOnly)
{
    const data::ListStatement stock = stockOnHand(groupId, lowOnly);
    m_q.set(stock.sql, stock.values).open();
    // level tells an item (0) from the totals of its type (1), group (2) and all (3).
    return rows(fields({"level", "invid", "invname", "unitname", "netqty", "lowpoint", "highpoint",
                        "unitprice", "stockvalue", "mark", "itemcount", "lowcount"}));
}

qint64 ReportStore::lowMaterialCount()
{
    // the very condition of the partial index of the materials at their low limit
    m_q.set(QStringLiteral("select count(*) as n from inv where netqty <= lowpoint")).open();
    return m_q.value(QStringLiteral("n")).toLongLong();
}

data::ListStatement ReportStore::overdueLoans(const QDate& today)
{
    // Today is bound twice: once for the days overdue, once for the test that the due date has
    // passed.
    const QString day = data::isoDate(today);
    return {overdueSql(data::Dialect::of(m_db), false), {day, day}};
}

QList<ReportRow> ReportStore::overdueLoanLines(const QDate& today,
                                               const std::optional<QString>& borrower)
{
    const QString day = data::isoDate(today);
    // A borrower adds a third value and the by-borrower condition, so a letter lists only that
    // borrower's overdue lines; without one every overdue line is read.
    if (borrower)
        m_q.set(overdueSql(data::Dialect::of(m_db), true), {day, day, *borrower}).open();
    else
        m_q.set(overdueSql(data::Dialect::of(m_db), false), {day, day}).open();
    return rows(fields({"durbowid", "durid", "durname", "empborrowid", "empname", "deptname",
                        "empdeptname", "durbowdate", "duedate", "days"}));
}

qint64 ReportStore::overdueCount(const QDate& today)
{
    // The count has no days column, so today is bound only once, for the due-date test.
    m_q.set(QStringLiteral("select count(*) as n from durableborrow2 l ") + overdueJoin() +
                QStringLiteral(" where ") + overdueCondition(),
            {data::isoDate(today)})
        .open();
    return m_q.value(QStringLiteral("n")).toLongLong();
}

data::ListStatement ReportStore::lateRepairs(const QDate& today, int days)
{
    // The cutoff is today less the allowed days; today is bound first for the days expression.
    // Example: days 30 on 10 March 2026 gives 2026-02-08.
    return {lateRepairSql(data::Dialect::of(m_db)),
            {data::isoDate(today), sentToRepair, data::isoDate(today.addDays(-days))}};
}

QList<ReportRow> ReportStore::lateRepairLines(const QDate& today, int days)
{
    const data::ListStatement late = lateRepairs(today, days);
    m_q.set(late.sql, late.values).open();
    return rows(fields({"durid", "durname", "durrepairid", "durrepairdate", "compname", "days"}));
}

qint64 ReportStore::lateRepairCount(const QDate& today, int days)
{
    // As in the list but without the days column, so only the status and the cutoff are bound.
    m_q.set(QStringLiteral("select count(*) as n from durable2 i ") + lateRepairJoin() +
                QStringLiteral(" where ") + lateRepairCondition(),
            {sentToRepair, data::isoDate(today.addDays(-days))})
        .open();
    return m_q.value(QStringLiteral("n")).toLongLong();
}

ReportRow ReportStore::durableItem(const QString& durid)
{
    // Same statement as assetItem; this one copies the receipt and guarantee fields a durable
    // report shows.
    m_q.set(durableItemSql(), {durid}).open();
    return row(
        fields({"durid", "serialno", "durname", "unitprice", "unitname", "groupname", "typename",
                "statusname", "durreceiveid", "price", "gexpire", "durreceivedate", "gettype",
                "byear", "promiseno", "invoiceno", "compname"}));
}

data::ListStatement ReportStore::durableHistory(const QString& durid)
{
    return {durableHistorySql(),
            {durid, text::eventReceived, text::eventLent, text::eventNoticed, text::eventRepaired,
             text::borrower}};
}

QList<ReportRow> ReportStore::durableHistoryLines(const QString& durid)
{
    const data::ListStatement history = durableHistory(durid);
    m_q.set(history.sql, history.values).open();
    // Events come back already in date order, with the event's caption built by the statement.
    return rows(fields({"movedate", "docid", "event", "party", "detail", "amount"}));
}

// ---- the asset register

namespace {

// Every numbered item with its acquisition (the receipt's where it came with one, what was
// entered otherwise) and its type's life, as the table a of the register's statements;
// with its model's name where the statement lists the items.
QString assetItemsSql(bool named = true)
{
    // Cost is the receipt line's price where the item came with a receipt, the entered cost
    // otherwise; the acquisition date likewise comes from the receipt's header first. When named,
    // %1 adds the model's name from the first durable row with the item's serial number.
    return QStringLiteral(
               "with a as (select i.durid, i.assetno, i.durgroupid, i.durtypeid, i.leavedate,\n"
               " coalesce(l.price, i.cost) as cost,\n"
               " coalesce(h.durreceivedate, i.acqdate) as acqdate,\n"
               " (select life from durabletype where durtypeid = i.durtypeid limit 1) as life%1\n"
               "from durable2 i\n")
               .arg(named ? QStringLiteral(",\n (select durname from durable where serialno = "
                                           "i.serialno limit 1) as durname")
                          : QString()) +
           itemReceiptJoins(QStringLiteral("i")) + QStringLiteral(")\n");
}

// The items of a with their group's and type's names, in Thai order, where the condition
// holds (an item in the register at the year's end: not left by then).
QString assetListSql(const QString& fields, const QString& condition)
{
    // The year's end is the first bound value (the leave-date test), then the condition's own
    // values; the condition is in parentheses so an "or" inside it cannot escape that test. fields
    // adds columns after typename.
    return assetItemsSql() +
           QStringLiteral(
               "select a.durid, a.assetno, a.durname, a.cost, a.acqdate, a.life,\n"
               " g.durgroupname as groupname, t.durtypename as typename%1\n"
               "from a left join durablegroup g\n"
               " on g.rowid = (select rowid from durablegroup where durgroupid = a.durgroupid "
               "limit 1)\n"
               "left join durabletype t\n"
               " on t.rowid = (select rowid from durabletype where durtypeid = a.durtypeid "
               "limit 1)\n"
               "where (a.leavedate is null or a.leavedate > ?) and (%2)\n"
               "order by g.durgroupname_key, a.durgroupid, t.durtypename_key, a.durtypeid, "
               "a.durid")
               .arg(fields, condition);
}

} // namespace

ReportRow ReportStore::assetItem(const QString& durid)
{
    // Same statement as durableItem; this one copies the asset register's columns, including the
    // computed cost, dates and life.
    m_q.set(durableItemSql(), {durid}).open();
    return row(fields({"durid", "serialno", "durname", "unitname", "groupname", "typename",
                       "durreceiveid", "price", "durreceivedate", "gettype", "byear", "compname",
                       "assetno", "cost", "acqdate", "leavedate", "life"}));
}

int ReportStore::earliestAssetYear()
{
    // The earliest receipt date or entered acquisition date, compared as ISO text; with neither, 0
    // stands for no year.
    m_q.set(QStringLiteral("select min(d) as d from (select min(durreceivedate) as d from "
                           "durablereceive\n"
                           " union all select min(acqdate) from durable2) as dates"))
        .open();
    const QDate first = data::fromIsoDate(m_q.field(QStringLiteral("d")));
    return first.isValid() ? fiscalYearOf(first) : 0;
}

QList<AssetYearLine> ReportStore::assetYear(int fiscalYear, const AssetRules& rules,
                                            const std::function<void(qint64, qint64)>& progress)
{
    const QString end = data::isoDate(fiscalYearEnd(fiscalYear));
    // The number of items is counted first only as the total for progress.
    m_q.set(QStringLiteral("select count(*) as items from durable2")).open();
    const qint64 items = m_q.value(QStringLiteral("items")).toLongLong();

    // Every item is read once, as it comes, and added to its type's line.
    struct Sum {
        // All amounts are in integer satang, so sums add exactly.
        qint64 count = 0, cost = 0, ofYear = 0, accumulated = 0, net = 0;
        void add(const Sum& o)
        {
            count += o.count;
            cost += o.cost;
            ofYear += o.ofYear;
            accumulated += o.accumulated;
            net += o.net;
        }
    };
    // Sums are kept per (group id, type id) pair.
    QHash<QPair<QString, QString>, Sum> sums;
    {
        // A separate forward-only query on the same connection streams the items without caching
        // them and leaves m_q free for the names read afterwards.
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        const QString sql =
            assetItemsSql(false) +
            QStringLiteral("select durgroupid, durtypeid, cost, acqdate, life from a\n"
                           "where cost >= ? and acqdate <= ? and life > 0\n"
                           " and (leavedate is null or leavedate > ?)");
        bool ok = q.prepare(sql);
        const QVariantList values{rules.leastAssetCost(), end, end};
        for (int i = 0; ok && i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        // A failed prepare, bind or exec throws data::DbError with the driver's message.
        if (!ok || !q.exec())
            throw data::DbError{q.lastError().text()};
        qint64 read = 0;
        while (q.next()) {
            const Asset asset{satangOf(q.value(2).toDouble()),
                              data::fromIsoDate(q.value(3).toString()),
                              q.value(4).toInt(),
                              {}};
            // Items whose date does not parse, or whose cost isAsset rejects, are read but not
            // summed.
            if (asset.acquired.isValid() && rules.isAsset(asset.cost)) {
                const Period p = periodOf(asset, rules.firstPeriod, fiscalYear);
                Sum& sum = sums[{q.value(0).toString(), q.value(1).toString()}];
                sum.add({1, asset.cost, p.amount, p.accumulated, p.net});
            }
            // Progress goes out every 2000 items read and once more at the end. Example: 5000
            // items report 2000, 4000, then 5000 of 5000.
            if (progress && ++read % 2000 == 0)
                progress(read, items);
        }
        // An error met while stepping shows only after the loop; its text is taken before finish()
        // releases the query.
        const bool failed = q.lastError().isValid();
        const QString reason = q.lastError().text();
        q.finish();
        if (failed)
            throw data::DbError{reason};
    }

    // The lines, by type within each group in Thai order; items of a group or type no
    // longer in the register come last, under no name.
    m_q.set(QStringLiteral("select g.durgroupid, g.durgroupname, g.assetcode as groupcode,\n"
                           " t.durtypeid, t.durtypename, t.assetcode as typecode, t.life\n"
                           "from durablegroup g left join durabletype t on t.durgroupid = "
                           "g.durgroupid\n"
                           "order by g.durgroupname_key, g.rowid, t.durtypename_key, t.rowid"))
        .open();
    struct Named {
        QString groupId, groupName, groupCode, typeId, typeName, typeCode;
        int life = 0;
    };
    QList<Named> names;
    for (bool more = !m_q.isEmpty(); more; more = m_q.next())
        names << Named{
            m_q.field(QStringLiteral("durgroupid")),  m_q.field(QStringLiteral("durgroupname")),
            m_q.field(QStringLiteral("groupcode")),   m_q.field(QStringLiteral("durtypeid")),
            m_q.field(QStringLiteral("durtypename")), m_q.field(QStringLiteral("typecode")),
            m_q.value(QStringLiteral("life")).toInt()};
    // Pairs that were summed but do not match any row of the register are added after all the
    // named ones.
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const bool named = std::any_of(names.cbegin(), names.cend(), [&](const Named& n) {
            return n.groupId == it.key().first && n.typeId == it.key().second;
        });
        if (!named)
            names << Named{it.key().first, QString(), QString(), it.key().second,
                           QString(),      QString(), 0};
    }

    QList<AssetYearLine> lines;
    Sum all;
    Sum group;
    AssetYearLine groupLine;
    // A group whose types counted no item adds no line; otherwise its line (level 1) follows its
    // type lines and its sums go into the grand total.
    auto closeGroup = [&] {
        if (group.count == 0)
            return;
        groupLine.count = group.count;
        groupLine.cost = group.cost;
        groupLine.ofYear = group.ofYear;
        groupLine.accumulated = group.accumulated;
        groupLine.net = group.net;
        lines << groupLine;
        all.add(group);
        group = {};
    };
    QString groupId;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const Named& n = names.at(i);
        // A new group line starts with the first row and whenever the id or the name changes from
        // the row before.
        if (i == 0 || n.groupId != groupId || n.groupName != groupLine.groupName) {
            closeGroup();
            groupId = n.groupId;
            groupLine = {1, n.groupCode, n.groupName, {}, {}};
        }
        // Types with no counted items get no line.
        const auto found = sums.constFind({n.groupId, n.typeId});
        if (found == sums.cend())
            continue;
        const Sum s = *found;
        sums.remove({n.groupId, n.typeId}); // a pair another tool entered twice, once
        // Type lines are level 0, with the type's life. Example: group A with types x (2 items)
        // and y (none), group B with z (1 item), gives A/x, A's total, B/z, B's total, then the
        // level 2 grand total of 3 items.
        lines << AssetYearLine{0,       n.groupCode, n.groupName, n.typeCode,    n.typeName, n.life,
                               s.count, s.cost,      s.ofYear,    s.accumulated, s.net};
        group.add(s);
    }
    closeGroup();
    lines << AssetYearLine{
        2, {}, {}, {}, {}, 0, all.count, all.cost, all.ofYear, all.accumulated, all.net};
    if (progress)
        progress(items, items);
    return lines;
}

data::ListStatement ReportStore::underThreshold(int fiscalYear, const AssetRules& rules)
{
    // Values in the order of their places: the year's end for the leave-date test, then the least
    // asset cost and the year's end for the condition.
    const QString end = data::isoDate(fiscalYearEnd(fiscalYear));
    return {assetListSql({}, QStringLiteral("a.cost < ? and a.acqdate <= ?")),
            {end, rules.leastAssetCost(), end}};
}

QList<ReportRow> ReportStore::underThresholdLines(int fiscalYear, const AssetRules& rules)
{
    const data::ListStatement list = underThreshold(fiscalYear, rules);
    m_q.set(list.sql, list.values).open();
    return rows(
        fields({"durid", "assetno", "durname", "groupname", "typename", "cost", "acqdate"}));
}

data::ListStatement ReportStore::missingAssetData(int fiscalYear, const AssetRules& rules)
{
    const QString end = data::isoDate(fiscalYearEnd(fiscalYear));
    // The first two values are the captions of the missing column: the first when cost or date is
    // missing, the second when the item would count as an asset but has no useful life. Then the
    // year's end, the least cost and the year's end again.
    return {assetListSql(QStringLiteral(",\n case when a.cost is null or a.acqdate is null then "
                                        "? else ? end as missing"),
                         QStringLiteral("a.cost is null or a.acqdate is null or\n"
                                        " (a.cost >= ? and a.acqdate <= ? and "
                                        "coalesce(a.life, 0) <= 0)")),
            {text::noCostEntered, text::noUsefulLife, end, rules.leastAssetCost(), end}};
}

QList<ReportRow> ReportStore::missingAssetDataLines(int fiscalYear, const AssetRules& rules)
{
    const data::ListStatement list = missingAssetData(fiscalYear, rules);
    m_q.set(list.sql, list.values).open();
    return rows(fields(
        {"durid", "assetno", "durname", "groupname", "typename", "cost", "acqdate", "missing"}));
}

data::ListStatement ReportStore::computedRows(const QStringList& fields,
                                              const QList<QStringList>& rows)
{
    // With no rows it still returns a statement with the same column names, each an empty text,
    // that gives no row.
    if (rows.isEmpty()) {
        QStringList empty;
        for (const QString& f : fields)
            empty << QStringLiteral("'' as %1").arg(f);
        return {QStringLiteral("select %1 where 1 = 0").arg(empty.join(QStringLiteral(", "))), {}};
    }
    // The row's number keeps their order; each value is text.
    QStringList marks{QStringLiteral("cast(? as integer)")};
    for (qsizetype i = 0; i < fields.size(); ++i)
        marks << QStringLiteral("cast(? as text)");
    const QString row = QStringLiteral("(%1)").arg(marks.join(QStringLiteral(", ")));
    QStringList all;
    QVariantList values;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        all << row;
        values << qint64(r);
        for (qsizetype i = 0; i < fields.size(); ++i)
            values << rows.at(r).value(i);
    }
    return {QStringLiteral("with computed(seq, %1) as (values %2)\n"
                           "select %1 from computed order by seq")
                .arg(fields.join(QStringLiteral(", ")), all.join(QStringLiteral(", "))),
            values};
}

ReportRow ReportStore::materialReceipt(const QString& receiveid)
{
    // Only the first header with the id is read, with the supplier's name from the first company
    // with its id.
    m_q.set(QStringLiteral("select h.*, (select compname from company\n"
                           " where compid = h.compid limit 1) as compname\n"
                           "from invreceive h where h.receiveid = ? limit 1"),
            {receiveid})
        .open();
    return row(fields({"receiveid", "receivedate", "compname", "purchaseno", "invoiceno",
                       "netprice", "vat", "totalprice"}));
}

QList<ReportRow> ReportStore::materialReceiptLines(const QString& receiveid)
{
    // Lines are numbered from 1 in the order they were entered, the same order they are listed in.
    m_q.set(QStringLiteral("select row_number() over (order by l.rowid) as no, l.invid,\n"
                           " l.invname, l.qty, (select unitname from inv\n"
                           "  where invid = l.invid limit 1) as unitname,\n"
                           " l.unitprice, l.totalprice\n"
                           "from invreceive2 l where l.receiveid = ? order by l.rowid"),
            {receiveid})
        .open();
    return rows(fields({"no", "invid", "invname", "qty", "unitname", "unitprice", "totalprice"}));
}

ReportRow ReportStore::materialIssue(const QString& invpayid)
{
    // The requester and the issuing officer are both looked up in employee by their own ids.
    m_q.set(QStringLiteral(
                "select h.invpayid, h.invpaydate,\n"
                " (select deptname from department where deptid = h.deptid limit 1) as deptname,\n"
                " (select empname from employee where empid = h.emprecid limit 1) as requester,\n"
                " (select empname from employee where empid = h.emppayid limit 1) as officer\n"
                "from invpayment h where h.invpayid = ? limit 1"),
            {invpayid})
        .open();
    return row(fields({"invpayid", "invpaydate", "deptname", "requester", "officer"}));
}

QList<ReportRow> ReportStore::materialIssueLines(const QString& invpayid)
{
    // Numbered like a receipt's lines, from 1 in the order entered.
    m_q.set(QStringLiteral("select row_number() over (order by l.rowid) as no, l.invid,\n"
                           " l.invname, l.payqty, (select unitname from inv\n"
                           "  where invid = l.invid limit 1) as unitname\n"
                           "from invpayment2 l where l.invpayid = ? order by l.rowid"),
            {invpayid})
        .open();
    return rows(fields({"no", "invid", "invname", "payqty", "unitname"}));
}

ReportRow ReportStore::durableReceipt(const QString& durreceiveid)
{
    m_q.set(QStringLiteral("select h.*, (select compname from company\n"
                           " where compid = h.compid limit 1) as compname\n"
                           "from durablereceive h where h.durreceiveid = ? limit 1"),
            {durreceiveid})
        .open();
    return row(fields({"durreceiveid", "durreceivedate", "compname", "gettype", "promiseno",
                       "invoiceno", "byear", "totalprice"}));
}

QList<ReportRow> ReportStore::durableReceiptLines(const QString& durreceiveid)
{
    m_q.set(QStringLiteral("select row_number() over (order by l.rowid) as no, l.durid,\n"
                           " l.durname, l.price, l.gexpire\n"
                           "from durablereceive2 l where l.durreceiveid = ? order by l.rowid"),
            {durreceiveid})
        .open();
    return rows(fields({"no", "durid", "durname", "price", "gexpire"}));
}

ReportRow ReportStore::loan(const QString& durbowid)
{
    // The borrower and the approver are names looked up by their ids in employee.
    m_q.set(QStringLiteral("select h.durbowid, h.durbowdate, h.duedate,\n"
                           " (select deptname from department where deptid = h.departid limit 1)\n"
                           "  as deptname,\n"
                           " (select empname from employee where empid = h.empborrowid limit 1)\n"
                           "  as borrower,\n"
                           " (select empname from employee where empid = h.emppermitid limit 1)\n"
                           "  as approver\n"
                           "from durableborrow h where h.durbowid = ? limit 1"),
            {durbowid})
        .open();
    return row(fields({"durbowid", "durbowdate", "duedate", "deptname", "borrower", "approver"}));
}

QList<ReportRow> ReportStore::loanLines(const QString& durbowid)
{
    // Each line reaches its item through the first durable2 row with its id, and the model's name
    // through the item's serial number.
    m_q.set(QStringLiteral(
                "select row_number() over (order by l.rowid) as no, l.durid, i.serialno,\n"
                " (select durname from durable where serialno = i.serialno limit 1) as durname,\n"
                " (select status_name from bor_status where bor_status_id = l.bor_status_id\n"
                "  limit 1) as status_name\n"
                "from durableborrow2 l left join durable2 i\n"
                " on i.rowid = (select rowid from durable2 where durid = l.durid limit 1)\n"
                "where l.durbowid = ? order by l.rowid"),
            {durbowid})
        .open();
    return rows(fields({"no", "durid", "durname", "serialno", "status_name"}));
}

} // namespace reports
