#pragma once

#include "data/store.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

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
    // Keeps this office as the one row of its table: whatever another tool left there is
    // replaced, and two programs saving at once leave one row, the second's.
    void saveOffice(const Office& office);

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
    // each group and all (level 0 to 3); the last row is the total of all.
    data::ListStatement stockOnHand(const QString& groupId);
    QList<ReportRow> stockOnHandLines(const QString& groupId);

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
