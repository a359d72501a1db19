#pragma once

#include "data/query.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace data {

// The lines of a document still being written stand in its line table under the
// document id "tmp" until the document is saved.
struct Staging {
    const char* lines;     // line table
    const char* docColumn; // its document column

    // select of the staged lines, with their rowid to remove one by
    QString listSql() const;
    // whether any line is staged
    bool any(Query& q) const;
    // Removes the one line with this rowid while it is still staged and still holds the
    // values the window listed of it (column, value); false when it is not. Another tool's
    // VACUUM renumbers rowids, so a rowid alone could name another staged line.
    bool removeLine(Query& q, qint64 rowid,
                    const QList<std::pair<QString, QVariant>>& listed) const;
    // moves every staged line to the saved document
    void rekey(Query& q, const QString& documentId) const;
};

// Whether no saved document of the header table has this id, looked for in the save's
// transaction right before the header is written. On a server the saves of one kind of
// document take turns from here to the end of their transactions, so two programs saving
// the same id at once cannot both find it free. Throws DbError.
bool documentIdFree(Query& q, const QString& headerTable, const QString& idColumn,
                    const QString& id);

namespace staged {
inline constexpr Staging invreceive2{"invreceive2", "receiveid"};
inline constexpr Staging invpayment2{"invpayment2", "invpayid"};
inline constexpr Staging durablereceive2{"durablereceive2", "durreceiveid"};
inline constexpr Staging durableborrow2{"durableborrow2", "durbowid"};
inline constexpr Staging durableinformrepair2{"durableinformrepair2", "durinrepairid"};
inline constexpr Staging durablerepair2{"durablerepair2", "durrepairid"};
inline constexpr Staging durablerepair3{"durablerepair3", "durrepairid"};
} // namespace staged

} // namespace data
