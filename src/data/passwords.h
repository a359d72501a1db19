#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace data {

// Passwords are kept only as a salted, memory-hard hash (Argon2id, in libsodium's
// standard encoded form "$argon2id$..."), so a copy of the file gives no password.
QString hashPassword(const QString& password);
// Whether the password is the one the stored hash was made from; false for anything
// that is not such a hash.
bool passwordMatches(const QString& storedHash, const QString& password);
// Whether a stored value is a hash of this form (and not a password in plain text).
bool isPasswordHash(const QString& stored);

// An account of the program's users, as the login finds it.
struct Account {
    QString userid; // as stored
    QString kind;   // u_type_id
};
// Reads the users, as the login does when it opens. Throws DbError.
void readAccounts(const QSqlDatabase& db);
// The account that logs in with this name and password: the first of that user name
// (compared ignoring letter case, as its column does) whose stored hash the password was
// made from; none when no account matches. Throws DbError.
std::optional<Account> loginAccount(const QSqlDatabase& db, const QString& name,
                                    const QString& password);

} // namespace data
