#pragma once

#include "data/query.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include <utility>

namespace data {

// The lines of a document still being written stand in its line table under the
// document id "tmp" until the document is saved. On a server the staged lines are each
// officer's own (by computer and login): every statement here picks only the lines of
// this connection's stager (and lines no program staged), so that two officers writing
// two documents at once never see, save or remove each other's. Only these functions
// write the staging id and that condition.
struct Staging {
    const char* lines;     // line table
    const char* docColumn; // its document column

    // The condition that picks the staged lines, for a store's own statement over the
    // line table (alias qualifies its columns where the statement names several tables).
    QString staged(const QSqlDatabase& db, const QString& alias = {}) const;
    // The condition that picks the lines of saved documents only.
    QString saved(const QString& alias = {}) const;

    // select of the staged lines, with their rowid to remove one by
    QString listSql(const QSqlDatabase& db) const;
    // whether any line is staged
    bool any(Query& q) const;
    // The number of staged lines and the sum of one of their columns (null when the sum
    // is no number, as lines of +inf and -inf give).
    struct Sum {
        qint64 lines = 0;
        QVariant total;
    };
    Sum sum(Query& q, const QString& column) const;
    // Stages a line: the columns given, under the staging id.
    void stage(Query& q, const QStringList& columns, const QVariantList& values) const;
    // Removes the one line with this rowid while it is still staged and still holds the
    // values the window listed of it (column, value); false when it is not. Another tool's
    // VACUUM renumbers rowids, so a rowid alone could name another staged line.
    bool removeLine(Query& q, qint64 rowid,
                    const QList<std::pair<QString, QVariant>>& listed) const;
    // Removes every staged line whose columns hold the values given (all of them when
    // none is given); the number removed.
    int removeAll(Query& q, const QList<std::pair<QString, QVariant>>& where = {}) const;
    // moves every staged line to the saved document
    void rekey(Query& q, const QString& documentId) const;
};

// Whether no saved document of the header table has this id, looked for in the save's
// transaction right before the header is written. On a server the saves of one kind of
// document take turns from here to the end of their transactions, so two programs saving
// the same id at once cannot both find it free. Throws DbError.
bool documentIdFree(Query& q, const QString& headerTable, const QString& idColumn,
                    const QString& id);

// A kind of document: its header table, the header's id column and its staged lines.
struct DocumentTable {
    const char* header;
    const char* idColumn;
    Staging lines;

    // Whether a saved document has this id, or the id is the staging id itself (in any
    // case): either way the id may not be given to a new document. Throws DbError.
    bool idPresent(Query& q, const QString& id) const;
    // Saves the document in one transaction: looks for the id again (documentIdFree);
    // while it is free, writeHeader writes the header (on q), the staged lines move to
    // the document, and the commit tells who listens that changed changed. False, with
    // nothing written, when another program saved a document of this id meanwhile.
    // Throws DbError.
    bool save(Query& q, const QString& id, const std::function<void()>& writeHeader,
              Registers changed) const;
};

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
