#pragma once

#include "data/listquery.h"
#include "data/query.h"
#include "data/staging.h"
#include "ui/app.h"

#include <QString>

namespace materials {

// What the material receipt and issue windows share about their staged lines: each line
// moves the item's quantity on hand the moment it is staged, and a removed line moves it
// back by exactly its own quantity.

inline const QString removeLineQuestion = QStringLiteral("ต้องการลบ รายการวัสดุนี้ ออกจากใบรายการ");
inline const QString removeLinesFirst = QStringLiteral("กรุณาทำการลบรายการวัสดุก่อนทำการยกเลิก");

// Raises an item's quantity on hand by change (lowers it when change is negative).
void moveOnHand(data::Query& q, const QString& invid, qint64 change);

// Asks, then removes the line current in the list of staged lines, and only while it is
// still staged, and moves its item's quantity on hand by stockSign times the line's
// quantity (qtyField), in one transaction; a removal that finds the line no longer staged
// moves nothing. False when no line is current or the user said No. Run it under
// App::handle: a database error or a quantity that is no whole number throws.
bool removeCurrentLine(ui::App& app, data::Query& q, const data::Staging& staging,
                       const data::ListQuery& list, const QString& qtyField, int stockSign);

// Whether a document may be given up: true when no line is staged; otherwise the user is
// told to remove the lines first.
bool nothingStaged(ui::App& app, data::Query& q, const data::Staging& staging);

} // namespace materials
