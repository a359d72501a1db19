#pragma once

#include "data/store.h"
#include "reports/depreciation.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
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

// The office's settings of the asset register.
struct AssetSettings {
    AssetRules rules;
    bool codeWithYear = false; // asset codes end in their fiscal year: 7110-001-0001/69
};

// A line of the asset register's summary of a fiscal year, in satang: a type of a group
// (level 0), the total of a group (1), the total of all (2).
struct AssetYearLine {
    int level = 0;
    QString groupCode, groupName, typeCode, typeName;
    int life = 0;
    qint64 count = 0, cost = 0, ofYear = 0, accumulated = 0, net = 0;
};

// The left joins that give a durable item (the alias of its durable2) its receipt: l, the
// first line of a saved receipt that lists it, and h, that receipt; their columns are null
// where it came without one. The item register and the reports take an item's receipt,
// and so its acquisition, from here alone.
QString itemReceiptJoins(const QString& item);

// The statements of the printed reports: each report reads through one statement, which
// its grid pages through and its paper reads whole. Lines still staged belong to no
// document and never count. Every function throws data::DbError.
class ReportStore : public data::Store {
public:
    using data::Store::Store;

    // The office's name and address as the settings window saved them (empty before the
    // first save).
    Office office();
    // The settings of the asset register (the defaults before the first save).
    AssetSettings assetSettings();
    // The office's terms for loans and repairs (the defaults before the first save).
    OfficeTerms officeTerms();
    // Keeps this office, its terms and the settings of its asset register, each as the one
    // row of its table, together: whatever another tool left there is replaced, and two
    // programs saving at once leave one row, the second's.
    void saveOffice(const Office& office, const OfficeTerms& terms, const AssetSettings& assets);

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

    // The asset register. The item with what its card heads it with: its model, names,
    // code, the receipt it came with, what was entered for it, its type's life.
    ReportRow assetItem(const QString& durid);
    // The fiscal year of the earliest acquisition, received or entered; 0 when none.
    int earliestAssetYear();
    // The summary of the fiscal year: every item in the register at its end (acquired by
    // then, not left by then) that is an asset by the rules and has a useful life, counted
    // and depreciated, by type within each group in Thai order, with the total of each
    // group and of all (the last line). progress(done, of) is told as the items are read.
    QList<AssetYearLine> assetYear(int fiscalYear, const AssetRules& rules,
                                   const std::function<void(qint64, qint64)>& progress = {});
    // The items in the register at the year's end that are under the threshold, with
    // their cost, in the order of their groups, types and numbers.
    data::ListStatement underThreshold(int fiscalYear, const AssetRules& rules);
    QList<ReportRow> underThresholdLines(int fiscalYear, const AssetRules& rules);
    // The items in the register at the year's end with no cost entered (no cost or no date
    // of acquisition), and the assets whose type has no useful life; missing says which.
    data::ListStatement missingAssetData(int fiscalYear, const AssetRules& rules);
    QList<ReportRow> missingAssetDataLines(int fiscalYear, const AssetRules& rules);
    // Rows the program computed, as a list a grid pages through and writes as CSV: each
    // value bound, in the fields named, in the order given.
    static data::ListStatement computedRows(const QStringList& fields,
                                            const QList<QStringList>& rows);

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
