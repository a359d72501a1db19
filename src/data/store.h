#pragma once

#include "data/changes.h"
#include "data/listquery.h"
#include "data/query.h"

#include <QSqlDatabase>

namespace data {

// The base of a register's store: the one place where the register's statements are
// written. A store's functions are named for what they do, take and return plain
// values, and run their own transactions, row holds and turns; a window calls them and
// keeps only its checks, questions and messages. Errors throw DbError (or RowGone).
class Store {
public:
    explicit Store(QSqlDatabase db) : m_db(std::move(db)), m_q(m_db) {}
    virtual ~Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const QSqlDatabase& db() const { return m_db; }

protected:
    QSqlDatabase m_db;
    Query m_q; // the store's work query
};

} // namespace data
