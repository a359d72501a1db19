#pragma once

#include <QString>

namespace data {

// Passwords are kept only as a salted, memory-hard hash (Argon2id, in libsodium's
// standard encoded form "$argon2id$..."), so a copy of the file gives no password.
QString hashPassword(const QString& password);
// Whether the password is the one the stored hash was made from; false for anything
// that is not such a hash.
bool passwordMatches(const QString& storedHash, const QString& password);
// Whether a stored value is a hash of this form (and not a password in plain text).
bool isPasswordHash(const QString& stored);

} // namespace data
