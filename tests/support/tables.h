#pragma once

#include <QString>
#include <QtGlobal>

namespace testing {

class Fixture;

// What the tables hold, read straight from the database, for checks before and after a
// step.

// Every row of the table in rowid order, one line each, its fields joined by '|'.
QString dump(Fixture& fx, const QString& table);
// The quantity on hand of a material of the catalogue.
qint64 onHand(Fixture& fx, const QString& invid);
// The status of a numbered durable item.
int status(Fixture& fx, const QString& durid);
// Takes a server's database back to an older version, as a program of that version left
// it: what each later version added is dropped, with what it held, and the version mark
// set to it.
void backToVersion(Fixture& fx, int version);

// Rows for a table test of an amount box: "typed" (QString), what the user types, and
// "stored" (QVariant), the double the box's row then holds, or no value where the typed
// text must be refused with the invalid-number box naming it. The same rows serve every
// kind of amount: prices, areas, lengths, sizes.
void amountRows();

} // namespace testing
