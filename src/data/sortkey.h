#pragma once

#include <QByteArray>
#include <QString>

namespace data {

// The key that puts a name in Thai dictionary order (words that start with a leading
// vowel sort by their consonant), made by ICU's Thai collator. Keys compare byte by
// byte, so an ordinary index over them walks the names in Thai order, and the file
// needs no collation of this program's to be read or written by other tools.
QByteArray thaiSortKey(const QString& name);

// The version of the collator's rules; keys made under another version are made again.
QString thaiCollatorVersion();

} // namespace data
