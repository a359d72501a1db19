#include "tables.h"

#include "fixture.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace testing {

QString dump(Fixture& fx, const QString& table)
{
    QSqlQuery q(fx.app().db());
    q.exec("select * from " + table + " order by rowid");
    QStringList rows;
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < q.record().count(); ++i)
            fields << q.value(i).toString();
        rows << fields.join('|');
    }
    return rows.join('\n');
}

qint64 onHand(Fixture& fx, const QString& invid)
{
    return fx.scalar("select netqty from inv where invid = ?", {invid}).toLongLong();
}

int status(Fixture& fx, const QString& durid)
{
    return fx.scalar("select status_id from durable2 where durid = ?", {durid}).toInt();
}

} // namespace testing
