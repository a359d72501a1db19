#pragma once

#include "data/errors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace data {

// Runs one statement of the data layer's own (opening, upgrading, mending) on q; throws
// DbError. One without values runs as it stands: a server prepares only selects and
// writes of rows, not its definitions.
inline void runStatement(QSqlQuery& q, const QString& sql, const QVariantList& values = {})
{
    if (values.isEmpty()) {
        if (!q.exec(sql))
            throw DbError{q.lastError().text()};
        return;
    }
    if (!q.prepare(sql))
        throw DbError{q.lastError().text()};
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec())
        throw DbError{q.lastError().text()};
}

} // namespace data
