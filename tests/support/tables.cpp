/*
 * Test helpers that read or change the database directly, bypassing the windows: a table dumped as
 * text, an item's net quantity, a durable's status id, a schema rolled back to an older version,
 * and data rows for amount-entry tests.
 */
#include "tables.h"

#include "data/database.h"
#include "fixture.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace testing {

QString dump(Fixture& fx, const QString& table)
{
    QSqlQuery q(fx.app().db());
    // The table name is pasted into the SQL, so it must be a plain name; rows come in rowid order,
    // each field's value as text joined by '|', rows by newlines.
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

void backToVersion(Fixture& fx, int version)
{
    QStringList steps;
    // Each group of steps is taken only when the target version lies below the version that added
    // it, so going back past both drops both.
    if (version < data::assetRegisterVersion) {
        steps << "drop table asset_number"
              << "drop table asset_settings";
        for (const char* column :
             {"durablegroup.assetcode", "durabletype.assetcode", "durabletype.life",
              "durable2.assetno", "durable2.acqdate", "durable2.cost", "durable2.leavedate"}) {
            const QStringList at = QString::fromLatin1(column).split('.');
            steps << QString("alter table %1 drop column %2").arg(at[0], at[1]);
        }
    }
    if (version < data::loanFollowUpVersion)
        steps << "alter table durableborrow drop column duedate"
              << "alter table durableinformrepair2 drop column durbowid"
              << "drop table office_terms"
              << "drop index durableborrow2_bor_status_id"
              << "drop index inv_at_low_point"
              << "delete from bor_status where bor_status_id = 3";
    // The recorded version is written after the drops, so it names the schema the steps leave.
    steps << QString("update tavu_schema set version = %1").arg(version);
    for (const QString& step : steps)
        fx.exec(step);
}

// Rows give the text typed and the value stored; a null QVariant means the entry is refused, as
// with 1000000000000.00, one satang above the highest amount kept.
void amountRows()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");
    const QVariant refused;
    QTest::newRow("20 digits") << "12345678901234567890" << refused;
    QTest::newRow("1e308") << "1e308" << refused;
    QTest::newRow("negative") << "-5" << refused;
    QTest::newRow("below the normal doubles") << "4.9e-324" << refused;
    QTest::newRow("16 significant digits") << "1234567890.123456" << refused;
    QTest::newRow("the highest amount") << "999999999999.99" << QVariant(999999999999.99);
    QTest::newRow("one satang more") << "1000000000000.00" << refused;
    QTest::newRow("15 significant digits") << "12345.6789012345" << QVariant(12345.6789012345);
}

} // namespace testing
