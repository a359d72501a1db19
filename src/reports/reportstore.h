#pragma once

#include "data/store.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace reports {

struct Office;

// One row of a report's statement, its fields by the names the statement gives them. A
// report prints the columns of its one statement as they come, so its rows keep them by
// name; a field the row does not hold reads as nothing, as a missing row does.
class ReportRow {
public:
    QVariant value(const QString& name) const { return m_fields.value(name); }
    QString text(const QString& name) const { return value(name).toString(); }
    void set(const QString& name, const QVariant& value) { m_fields.insert(name, value); }

private:
    QHash<QString, QVariant> m_fields;
};

// The office's terms for loans and repairs, as the settings window saved them, and the
// terms of an office that saved none.
struct OfficeTerms {
    int loanDays = 30;        // a new loan's due date, counted from its date
    int longestLoanDays = 90; // the latest due date a loan may have, counted so
    int repairDays = 30;      // days at the repairer, from the dispatch, before a follow-up
};

// A group of the material catalogue, as the stock on hand offers it.
struct MaterialGroup {
    QString id;
    QString name;
};

// The statements of the printed reports: each report reads through one statement, which
// its grid pages through and its paper reads whole. Lines still staged belong to no
// document and never count. Every function throws data::DbError.
class ReportStore : public data::Store {
public:
    using data::Store::Store;

    // The office's name and address as the settings window saved them (empty before the
    // first save).
    Office office();
    // Keeps this office and its terms, each as the one row of its table, together:
    // whatever another tool left there is replaced, and two programs saving at once leave
    // one row, the second's.
    void saveOffice(const Office& office, const OfficeTerms& terms);
    OfficeTerms officeTerms();

    // The stock card. The material as its window heads it (invid, invname, unitname,
    // netqty), and as its paper does (with unitprice, highpoint, lowpoint, groupname,
    // typename).
    ReportRow stockCardMaterial(const QString& invid);
    ReportRow stockCardParticulars(const QString& invid);
    // The card of the material from the first to the last day: the balance brought
    // forward, the lines of the period, and the difference with the catalogue's quantity
    // on hand where there is one (part 0, 1, 2), each with the balance after it.
    data::ListStatement stockCard(const QString& invid, const QDate& from, const QDate& to);
    QList<ReportRow> stockCardLines(const QString& invid, const QDate& from, const QDate& to);

    // The stock on hand. The groups to choose from, in Thai order.
    QList<MaterialGroup> materialGroups();
    // Every item of the group ("" for all) with its value, then the totals of each type,
    // each group and all (level 0 to 3); the last row is the total of all. With lowOnly,
    // only the items at or under their low limit, and the totals of those.
    data::ListStatement stockOnHand(const QString& groupId, bool lowOnly = false);
    QList<ReportRow> stockOnHandLines(const QString& groupId, bool lowOnly = false);
    // The number of materials at or under their low limit, as the stock on hand marks them.
    qint64 lowMaterialCount();

    // The loans to follow up on the day: every lent line of a saved loan whose due date is
    // before today, with its item, borrower, department, dates and the days overdue
    // (rowid, durbowid, durid, durname, empborrowid, empname, deptname, the borrower's own
    // department empdeptname, durbowdate, duedate, days), the oldest due first. A loan saved
    // without a due date is never overdue. The lines of one borrower (by staff id) where one is
    // given.
    data::ListStatement overdueLoans(const QDate& today);
    QList<ReportRow> overdueLoanLines(const QDate& today,
                                      const std::optional<QString>& borrower = {});
    qint64 overdueCount(const QDate& today);

    // The items still at the repairer longer than the days given on the day: each item sent
    // to repair whose latest dispatch, saved, is dated more than days before today (durid,
    // durname, durrepairid, durrepairdate, compname, days), the oldest dispatch first.
    data::ListStatement lateRepairs(const QDate& today, int days);
    QList<ReportRow> lateRepairLines(const QDate& today, int days);
    qint64 lateRepairCount(const QDate& today, int days);

    // The durable item's register: the item with its model, names and the first saved
    // receipt that lists it (no durreceiveid when none does), and its history.
    ReportRow durableItem(const QString& durid);
    data::ListStatement durableHistory(const QString& durid);
    QList<ReportRow> durableHistoryLines(const QString& durid);

    // The document slips: a saved document's header and its lines in the order written,
    // numbered (no).
    ReportRow materialReceipt(const QString& receiveid);
    QList<ReportRow> materialReceiptLines(const QString& receiveid);
    ReportRow materialIssue(const QString& invpayid);
    QList<ReportRow> materialIssueLines(const QString& invpayid);
    ReportRow durableReceipt(const QString& durreceiveid);
    QList<ReportRow> durableReceiptLines(const QString& durreceiveid);
    ReportRow loan(const QString& durbowid);
    QList<ReportRow> loanLines(const QString& durbowid);

private:
    // The named fields of the work query's current row; of every row it read.
    ReportRow row(const QStringList& fields) const;
    QList<ReportRow> rows(const QStringList& fields);
};

} // namespace reports
