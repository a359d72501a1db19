#pragma once

#include "data/listquery.h"
#include "data/store.h"

#include <QString>

#include <optional>

namespace materials {

// A material as a document line takes it.
struct Material {
    QString id;
    QString name;
    double unitPrice = 0;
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

private:
    // Raises a material's stock on hand by change (lowers it when change is negative).
    void moveOnHand(const QString& materialId, qint64 change);
};

} // namespace materials
