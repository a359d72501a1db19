#include "materials/materialstore.h"

#include "data/staging.h"

namespace materials {

namespace {
const data::DocumentTable receipts{"invreceive", "receiveid", data::staged::invreceive2};
} // namespace

std::optional<Material> MaterialStore::material(const QString& id)
{
    m_q.set(QStringLiteral("select * from inv where invid = ?"), {id}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return Material{m_q.field(QStringLiteral("invid")), m_q.field(QStringLiteral("invname")),
                    m_q.value(QStringLiteral("unitprice")).toDouble()};
}

std::optional<QString> MaterialStore::companyId(const QString& id)
{
    m_q.set(QStringLiteral("select * from company where compid = ?"), {id}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return m_q.field(QStringLiteral("compid"));
}

void MaterialStore::moveOnHand(const QString& materialId, qint64 change)
{
    m_q.set(QStringLiteral("update inv set netqty = coalesce(netqty, 0) + ? where invid = ?"),
            {change, materialId})
        .exec();
}

data::ListStatement MaterialStore::stagedReceiptLines()
{
    return {receipts.lines.listSql(m_db), {}};
}

StagedSum MaterialStore::stagedReceiptSum()
{
    const data::Staging::Sum s = receipts.lines.sum(m_q, QStringLiteral("totalprice"));
    // total() of lines of +inf and -inf is no number at all, which the engine gives as null
    return {s.lines, s.total.isNull() ? qQNaN() : s.total.toDouble()};
}

bool MaterialStore::anyReceiptLineStaged() { return receipts.lines.any(m_q); }

void MaterialStore::stageReceiptLine(const Material& material, qint64 qty, double totalPrice)
{
    data::Transaction t(m_db);
    receipts.lines.stage(m_q,
                         {QStringLiteral("invid"), QStringLiteral("invname"), QStringLiteral("qty"),
                          QStringLiteral("unitprice"), QStringLiteral("totalprice")},
                         {material.id, material.name, qty, material.unitPrice, totalPrice});
    moveOnHand(material.id, qty);
    t.commit(data::Register::Materials);
}

void MaterialStore::unstageReceiptLine(qint64 rowid, const QString& materialId, qint64 qty)
{
    data::Transaction t(m_db);
    if (receipts.lines.removeLine(
            m_q, rowid, {{QStringLiteral("invid"), materialId}, {QStringLiteral("qty"), qty}}))
        moveOnHand(materialId, -qty);
    t.commit(data::Register::Materials);
}

bool MaterialStore::receiptIdPresent(const QString& id) { return receipts.idPresent(m_q, id); }

bool MaterialStore::saveReceipt(const ReceiptHeader& h)
{
    return receipts.save(
        m_q, h.id,
        [&] {
            m_q.set(QStringLiteral("insert into invreceive(receiveid,receivedate,compid,invoiceno,"
                                   "purchaseno,totalprice,netprice,vat) values(?,?,?,?,?,?,?,?)"),
                    {h.id, h.date, h.companyId, h.invoiceNo, h.purchaseNo, h.total, h.net, h.vat})
                .exec();
        },
        data::Register::MaterialReceipts);
}

} // namespace materials
