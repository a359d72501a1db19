#include "data/changes.h"

#include <QHash>

namespace data {

Changes& Changes::of(const QSqlDatabase& db)
{
    // One per connection name, for the whole run; a program has one or two connections.
    static QHash<QString, Changes*> all;
    Changes*& changes = all[db.connectionName()];
    if (!changes)
        changes = new Changes;
    return *changes;
}

void Changes::announce(Registers changed)
{
    if (!changed)
        return;
    if (m_holds > 0) {
        m_pending |= changed;
        return;
    }
    emit this->changed(changed);
}

void Changes::release()
{
    if (m_holds > 0)
        --m_holds;
    if (m_holds > 0 || !m_pending)
        return;
    const Registers told = m_pending;
    m_pending = {};
    emit changed(told);
}

} // namespace data
