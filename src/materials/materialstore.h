#pragma once

#include "data/listquery.h"
#include "data/names.h"
#include "data/store.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace materials {

// A material as a document line takes it.
struct Material {
    QString id;
    QString name;
    double unitPrice = 0;
};

// A group or a type: its id as stored and its name ("" for both when there is none).
struct Named {
    QString id;
    QString name;
};

// A material as stored, for its edit window: each value as the engine gives it, null
// where it is unset.
struct StoredMaterial {
    QVariant name;
    QVariant high;
    QVariant low;
    QVariant onHand;
    QVariant unit;
    QVariant price;
    QString groupId;
    QString typeId;
};

// A new material as its window checked and converted it.
struct NewMaterialEntry {
    QString name;
    qint64 high = 0;
    qint64 low = 0;
    QString unit;
    double price = 0;
    QString groupId;
    QString typeId;
    qint64 onHand = 0;
};

// What the catalogue's pane changes of a material: only the values given.
struct MaterialChange {
    std::optional<QString> name;
    std::optional<qint64> high;
    std::optional<qint64> low;
    std::optional<double> price;
    std::optional<QString> unit;
};

// The count and sum of the lines staged for a document (sum is NaN when the lines'
// amounts add up to no number, as +inf and -inf do).
struct StagedSum {
    qint64 lines = 0;
    double sum = 0;
};

// A receipt's header as the save writes it.
struct ReceiptHeader {
    QString id;
    QString date; // ISO
    QString companyId;
    QString invoiceNo;
    QString purchaseNo;
    double total = 0;
    double net = 0;
    double vat = 0;
};

// An issue's header as the save writes it.
struct IssueHeader {
    QString id;
    QString date; // ISO
    QString departmentId;
    QString officerId;   // the issuing officer
    QString requesterId; // the staff member who asked for the materials
};

// What became of a line the issue window asked to stage.
enum class IssueStaging {
    Staged,
    NoMaterial, // no material of the id
    TooFew,     // below its low limit, or fewer on hand than asked for
};

// Every statement of the materials register: the catalogue, its groups and types, the
// stock on hand, and the material receipts and issues with their staged lines. Each
// function runs its own transaction where it writes, and tells who listens what changed.
class MaterialStore : public data::Store {
public:
    using data::Store::Store;

    // The material of this id, if there is one.
    std::optional<Material> material(const QString& id);
    // Whether a company of this id is in the register, and its id as stored.
    std::optional<QString> companyId(const QString& id);

    // ---- the catalogue
    // The materials in Thai order: every one, those of a group, those of a type of it.
    data::ListStatement allMaterials();
    data::ListStatement materialsOfGroup(const QString& groupId);
    data::ListStatement materialsOfType(const QString& groupId, const QString& typeId);
    // The materials whose name holds key, in Thai order: looked up in the name index
    // when the key is long enough to have a trigram, otherwise by reading every name.
    data::ListStatement materialsNamedLike(const QString& key);
    // The group of this id; the name of the type of this id, whatever its group.
    Named group(const QString& id);
    QString typeName(const QString& typeId);
    // The names of the groups, in Thai order; those of the types of a group.
    QStringList groupNames();
    QStringList typeNames(const QString& groupId);
    // The type of this id when it is of the group.
    Named typeOfGroup(const QString& typeId, const QString& groupId);
    // The id of the group of this name; of the type of this name in the group ("" when
    // there is none).
    QString groupIdNamed(const QString& name);
    QString typeIdNamed(const QString& name, const QString& groupId);
    // Writes what the pane changed to the material; throws RowGone with notFound when
    // another program deleted it.
    void changeMaterialInPlace(const QString& id, const MaterialChange& change,
                               const QString& notFound);
    // Deletes the material; throws RowGone with notFound when it is gone already.
    void deleteMaterial(const QString& id, const QString& notFound);

    // ---- the new and edit material windows
    std::optional<StoredMaterial> storedMaterial(const QString& id);
    // Writes the edit window's boxes to the material; price is the stored value where the
    // box was left as shown. Throws RowGone with notFound when the material is gone.
    void changeMaterial(const QString& id, const QString& name, const QVariant& price,
                        const QString& unit, qint64 high, qint64 low, const QString& notFound);
    // Whether the group and type hold a material of this name.
    bool materialNamedIn(const QString& groupId, const QString& typeId, const QString& name);
    // Adds the material under the id made of its group's, its type's and its count; throws
    // RowGone with groupGone, or typeGone, when another program deleted its group or type.
    QString addMaterial(const NewMaterialEntry& entry, const QString& groupGone,
                        const QString& typeGone);

    // ---- material receipts
    data::ListStatement stagedReceiptLines();
    StagedSum stagedReceiptSum();
    bool anyReceiptLineStaged();
    // Stages a line of qty units of the material at its unit price, and raises its stock
    // on hand by qty, together. totalPrice is the line's amount, checked by the caller.
    void stageReceiptLine(const Material& material, qint64 qty, double totalPrice);
    // Removes the staged line (rowid, with the material and quantity the window listed)
    // and lowers the stock by its quantity; nothing when it is no longer staged.
    void unstageReceiptLine(qint64 rowid, const QString& materialId, qint64 qty);
    bool receiptIdPresent(const QString& id);
    // Writes the header and moves the staged lines to it; false, nothing written, when
    // another program saved a receipt of the id meanwhile.
    bool saveReceipt(const ReceiptHeader& header);

    // ---- the receipt list: the saved receipts, and the lines and the company of one
    data::ListStatement receipts();
    data::ListStatement receiptLines();   // bound to the receipt's receiveid
    data::ListStatement receiptCompany(); // bound to the receipt's compid

    // ---- material issues
    data::ListStatement stagedIssueLines();
    bool anyIssueLineStaged();
    // Stages a line of the typed quantity of the material and lowers its stock on hand
    // by it, together; nothing when there is no such material, or when its stock is below
    // its low limit or short of the quantity. The quantity is converted once the material
    // is found (InvalidNumber when it is no whole number). On a server the material stays
    // locked from its read to the end, so two programs issuing its last units take turns.
    IssueStaging stageIssueLine(const QString& materialId, const QString& typedQty);
    // Removes the staged line (rowid, with the material and quantity the window listed)
    // and gives its quantity back to the stock; nothing when it is no longer staged.
    void unstageIssueLine(qint64 rowid, const QString& materialId, qint64 qty);
    bool issueIdPresent(const QString& id);
    // The department of this id, the requester (a staff member) and the issuing officer
    // (a user of the program) of this id: each its id as stored, when there is one.
    std::optional<QString> departmentId(const QString& id);
    std::optional<QString> requesterId(const QString& id);
    std::optional<QString> issuingOfficerId(const QString& id);
    // Writes the header and moves the staged lines to it; false, nothing written, when
    // another program saved an issue of the id meanwhile.
    bool saveIssue(const IssueHeader& header);

    // ---- the issue list: the saved issues, and the lines, the department and the staff
    // members of one
    data::ListStatement issues();
    data::ListStatement issueLines();       // bound to the issue's invpayid
    data::ListStatement issueDepartment();  // bound to the issue's deptid
    data::ListStatement issueStaffMember(); // bound to the issue's emppayid, or emprecid

private:
    // Raises a material's stock on hand by change (lowers it when change is negative).
    void moveOnHand(const QString& materialId, qint64 change);
    // One column of every row the work query found.
    QStringList column(const QString& name);
    // The id (idColumn) of the row the statement finds with id bound, if it finds one.
    std::optional<QString> idFound(const QString& sql, const QString& idColumn, const QString& id);
};

// The material groups and their types. A group goes with its types and every item filed
// under it; a type with the items filed under it in its group.
class MaterialNames : public data::NameLevels {
public:
    explicit MaterialNames(QSqlDatabase db);

protected:
    void removeRows(data::NameLevel level, const QString& id, const QString& upperId) override;
};

} // namespace materials
