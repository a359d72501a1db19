#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;
struct pg_conn;

namespace copytool {

// Why the registers were not copied: what the office reads (Thai) and the same in English.
// Nothing of the copy is kept on the server when one is thrown.
struct CopyError {
    QString thai;
    QString english;
};

struct CopyReport {
    int tables = 0;
    qint64 rows = 0;
    // Lines still staged under the document id "tmp" in the file: copied without an owner.
    qint64 stagedLines = 0;
    // The totals found equal in the file and on the server, one line each.
    QStringList totals;
};

// Copies every register of the open database file into the server database, which must
// be as Database::openServer() makes an empty one: its tables empty but for the seed rows.
// All of it runs in one transaction of the server's, which is committed only when every
// table holds as many rows on the server as in the file and the totals of stock, lines,
// prices and item statuses agree. Throws CopyError; the server is then left as it was.
CopyReport copyRegisters(sqlite3* file, pg_conn* server);

} // namespace copytool
