/*
 * Moves stock on hand and removes staged lines for the receipt and issue windows.
 * removeCurrentLine pairs the staging removal with moveOnHand inside one transaction, so the line
 * and its stock change are committed together.
 */
#include "materials/stagedlines.h"

#include "data/errors.h"
#include "data/values.h"

namespace materials {

void moveOnHand(data::Query& q, const QString& invid, qint64 change)
{
    // coalesce lets an item with no stored quantity count from zero.
    q.set(QStringLiteral("update inv set netqty = coalesce(netqty, 0) + ? where invid = ?"),
          {change, invid})
        .exec();
}

bool removeCurrentLine(ui::App& app, data::Query& q, const data::Staging& staging,
                       const data::ListQuery& list, const QString& qtyField, int stockSign)
{
    if (list.currentRow() < 0)
        return false;
    if (!app.msg().confirm(removeLineQuestion))
        return false;
    const qint64 rowid = list.value(QStringLiteral("rowid")).toLongLong();
    const QString invid = list.field(QStringLiteral("invid"));
    const QString qtyText = list.field(qtyField);
    const qint64 qty = data::wholeNumber(qtyText);
    qint64 change = 0;
    // With a stockSign of -1, a quantity of 5 gives a change of -5. A product outside the qint64
    // range throws the quantity text.
    if (__builtin_mul_overflow(qty, qint64(stockSign), &change))
        throw data::InvalidNumber{qtyText};

    data::Transaction t(app.db());
    // Stock is moved only when removeLine reports that it removed the line, and commit comes after
    // both steps.
    if (staging.removeLine(q, rowid, {{QStringLiteral("invid"), invid}, {qtyField, qty}}))
        moveOnHand(q, invid, change);
    t.commit();
    return true;
}

bool nothingStaged(ui::App& app, data::Query& q, const data::Staging& staging)
{
    // A failed check returns false, so the document is not given up.
    bool staged = true;
    if (!app.handle([&] { staged = staging.any(q); }))
        return false;
    if (staged)
        app.msg().info(removeLinesFirst);
    return !staged;
}

} // namespace materials
