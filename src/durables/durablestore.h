#pragma once

#include "data/listquery.h"
#include "data/names.h"
#include "data/store.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

namespace data {
struct Staging;
}

namespace durables {

// A durable model as it is stored.
struct Model {
    QString serial;
    QString name;
    QVariant price; // as stored, every digit kept
    QString unit;
    QString groupId;
    QString typeId;
};

// What the pane of the durable goods window changes of a model: only the boxes edited.
struct ModelChange {
    std::optional<QString> name;
    std::optional<double> price;
    std::optional<QString> unit;
};

// A group and a type as the boxes show them: every group name, the group of the id asked
// for (its id and name, "" when there is none), the type names of that group and the type
// of the id asked for, when it is of that group.
struct GroupAndType {
    QStringList groupNames;
    QString groupId;
    QString groupName;
    QStringList typeNames;
    QString typeId;
    QString typeName;
};

// The office's asset codes of a group and of a type, and the type's useful life in whole
// years (0 while none is set), as the group and type panel shows them.
struct AssetCodes {
    QString groupCode;
    QString typeCode;
    int life = 0;
};

// A numbered item and its status (status_id, 0 when it has none).
struct Item {
    QString durid; // as stored
    int status = 0;
};

// The count and sum of the lines staged for a receipt (sum is NaN when the lines' prices
// add up to no number, as +inf and -inf do).
struct StagedSum {
    qint64 lines = 0;
    double sum = 0;
};

// A durable receipt's header as the save writes it. A receipt without a company stores
// neither contract nor invoice number.
struct ReceiptHeader {
    QString id;
    QString date; // ISO
    QString invoiceNo;
    QString promiseNo;
    QString getType;
    QString companyId; // "" when none
    QString budgetYear;
    double total = 0;
};

// A loan's header as the save writes it.
struct LoanHeader {
    QString id;
    QString date; // ISO
    QString departmentId;
    QString borrowerId;
    QString approverId;
    QString dueDate; // ISO
};

// The borrow status of a loan line.
enum BorrowStatus : int {
    LineLent = 1,            // "ยืม": out on the loan
    LineReturned = 2,        // "คืนแล้ว"
    LineReturnedDamaged = 3, // "คืนแล้ว (ชำรุด)": back, its item damaged
};

// A loan line's borrow status and its item's status, as the database holds them now (0
// for a line or item that is gone); for a line returned damaged, whether its item still
// waits for a repair notice to report it.
struct LoanLineState {
    int line = 0;
    int item = 0;
    bool awaitingNotice = false;
};

// Every statement of the durable goods register: groups and types as the boxes look them
// up, models and their numbered items with their statuses, durable receipts and loans
// with their staged lines. Each function that writes runs its own transaction and tells
// who listens what changed, except the status moves, which run in the caller's.
class DurableStore : public data::Store {
public:
    using data::Store::Store;

    // ---- groups and types, as the boxes list and find them
    QStringList groupNames();
    // the id of the group of that name; "" when there is none
    QString groupIdNamed(const QString& name);
    QStringList typeNames(const QString& groupId);
    // the id of the type of that name in the group; "" when there is none
    QString typeIdNamed(const QString& name, const QString& groupId);
    GroupAndType groupAndType(const QString& groupId, const QString& typeId);

    // ---- models
    data::ListStatement modelsOfType(const QString& typeId, const QString& groupId);
    data::ListStatement modelsOfGroup(const QString& groupId);
    data::ListStatement allModels();
    data::ListStatement modelsNamedLike(const QString& keyword);
    data::ListStatement modelOfSerial(const QString& serial);
    // the items of a model with the names of their statuses; its value is the serial
    data::ListStatement itemsOfModel();
    std::optional<Model> model(const QString& serial);
    bool serialTaken(const QString& serial);
    // another model than own carries serial (own itself, in other letters, does not)
    bool serialTakenByAnother(const QString& serial, const QString& own);
    // Files a new model under its group and type; throws RowGone with the texts given
    // when either is gone.
    void addModel(const Model& model, const QString& groupGone, const QString& typeGone);
    // Writes the model of serial as changed (its items follow a new serial number); throws
    // RowGone with modelGone when it is gone.
    void changeModel(const QString& serial, const Model& changed, const QString& modelGone);
    // Writes what the pane changed of the model of serial.
    void changeModelInPlace(const QString& serial, const ModelChange& change,
                            const QString& modelGone);
    // Deletes the model with every item of it, whatever its status.
    void deleteModel(const QString& serial, const QString& modelGone);

    // ---- numbered items
    bool itemNumberTaken(const QString& durid);
    // another item than own carries durid
    bool itemNumberTakenByAnother(const QString& durid, const QString& own);
    // Registers an item of the model of serial in the status given.
    void addItem(const QString& durid, int status, const QString& serial, const QString& typeId,
                 const QString& groupId, const QString& modelGone);
    // Gives the item a new number, with every receipt, loan and repair line that names it.
    void renumberItem(const QString& old, const QString& durid, const QString& itemGone);
    // The item of that number or, where no item has that number, of that asset code.
    std::optional<Item> item(const QString& durid);
    // The model's serial number and the number of the item whose number, or else whose
    // asset code, is the keyword; nothing when no item has it.
    std::optional<std::pair<QString, QString>> itemCalled(const QString& keyword);

    // ---- the asset register's data of groups, types and items
    AssetCodes assetCodes(const QString& groupId, const QString& typeId);
    // Writes the group's code and, where a type is given, the type's code and life (0 for
    // none), together; throws RowGone with the texts given when either is gone.
    void setAssetCodes(const QString& groupId, const QString& typeId, const AssetCodes& codes,
                       const QString& groupGone, const QString& typeGone);
    // Writes the acquisition entered for an item that came without a receipt: its cost
    // and its date (ISO), or neither (nulls).
    void setAcquisition(const QString& durid, const QVariant& cost, const QVariant& date,
                        const QString& itemGone);

    // ---- item statuses: these run in the caller's transaction, and open none
    // the status of the item; 0 when there is no such item (or it has no status)
    int itemStatus(const QString& durid);
    // sets the status whatever it was; the number of items changed
    int setItemStatus(const QString& durid, int status);
    // moves the item from one status to another only while it stands in the first
    bool moveItemStatus(const QString& durid, int from, int to);
    // sets the status of every item named by a line still staged in lines (whose item
    // column is durid)
    void setStagedItemsStatus(const data::Staging& lines, int status);

    // ---- durable receipts
    data::ListStatement receipts();
    data::ListStatement receiptLines();   // its value is the receipt id
    data::ListStatement receiptCompany(); // its value is the company id
    data::ListStatement stagedReceiptLines();
    StagedSum stagedReceiptSum();
    bool anyReceiptLineStaged();
    // Stages pieces new free items of the model, each numbered from its serial number and
    // its own count, with a line at the model's price, all together: false, nothing
    // staged, when a number is carried by another item already. Lists who listens again
    // also when nothing is to be staged.
    bool stageReceiptPieces(const Model& model, qint64 pieces, const QString& warrantyEnd);
    // Removes the staged line (rowid, of the item the window listed) and the item it made;
    // nothing when it is no longer staged.
    void unstageReceiptLine(qint64 rowid, const QString& durid);
    // Removes every staged line with the item it made.
    void giveBackReceiptLines();
    bool receiptIdPresent(const QString& id);
    // the company of that id, as stored
    std::optional<QString> companyId(const QString& id);
    // Writes the header and moves the staged lines to it; false, nothing written, when
    // another program saved a receipt of the id meanwhile.
    bool saveReceipt(const ReceiptHeader& header);

    // ---- loans
    data::ListStatement loans();
    data::ListStatement loanApprover(); // its value is the officer's id
    data::ListStatement loanLines();    // its value is the loan id
    data::ListStatement stagedLoanLines();
    bool anyLoanLineStaged();
    // Stages a line of the item and lends it, together: false, nothing staged, when the
    // item is no longer free.
    bool lendItem(const QString& durid);
    // Removes the staged line and frees its item; nothing when it is no longer staged.
    void unstageLoanLine(qint64 rowid, const QString& durid);
    // Frees every item staged, and removes the staged lines.
    void giveBackLoanLines();
    bool loanIdPresent(const QString& id);
    std::optional<QString> departmentId(const QString& id);
    std::optional<QString> staffId(const QString& id);
    // a member of staff who may approve (of a kind other than 0)
    std::optional<QString> approverId(const QString& id);
    bool saveLoan(const LoanHeader& header);
    LoanLineState loanLineState(qint64 rowid, const QString& durid);
    // The line, while still lent, is returned and its item freed.
    void returnLine(qint64 rowid, const QString& durid);
    // The line, while returned, is lent again with its item, only while the item is free;
    // otherwise nothing is written.
    void cancelReturn(qint64 rowid, const QString& durid);
    // The line, while still lent, is returned damaged: its item becomes damaged, to be
    // reported on a repair notice and sent to repair.
    void returnLineDamaged(qint64 rowid, const QString& durid);
    // The line, returned damaged, is lent again with its item, only while the item is still
    // damaged and no repair notice reports it; otherwise nothing is written.
    void cancelDamagedReturn(qint64 rowid, const QString& durid);
    // The loan from which the item came back damaged, while no repair notice (staged or
    // saved) reports that return: its last loan line, returned damaged. Nothing otherwise.
    std::optional<QString> loanAwaitingNotice(const QString& durid);
    // The name of the item's model ("" when it has none), as a question names the item.
    QString itemName(const QString& durid);

private:
    // the statements of the group and type look-ups
    static data::ListStatement groupsInOrder();
    static data::ListStatement groupNamed(const QString& name);
    static data::ListStatement typesInOrder(const QString& groupId);
    static data::ListStatement typeNamed(const QString& name, const QString& groupId);
    void open(const data::ListStatement& statement);
    // Opens the work query on the item whose number, or else whose asset code, is keyword;
    // false when there is none.
    bool findItem(const QString& keyword);
    // Gives the item, in the caller's transaction, the next asset code of its group and
    // type when both carry a code and it has none yet; the fiscal year of day goes after
    // the running number where the office's settings ask for it.
    void giveAssetCode(const QString& durid, const QDate& day);
    // The line, while still lent, takes the borrow status line and its item the status
    // item, together.
    void returnLineAs(qint64 rowid, const QString& durid, int line, int item);
    // the one value of a select's first row, or nothing when it has none
    std::optional<QString> fieldOf(const QString& sql, const QVariantList& values,
                                   const QString& field);
};

// The durable groups and their types. A group or a type goes with its items, its models
// and, for a group, its types.
class DurableNames : public data::NameLevels {
public:
    explicit DurableNames(QSqlDatabase db);

protected:
    void removeRows(data::NameLevel level, const QString& id, const QString& upperId) override;
};

} // namespace durables
