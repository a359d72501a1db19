/*
 * Hashes and checks passwords in libsodium's Argon2id string form, and finds the account that a
 * login's name and password match. Every libsodium call is preceded by ensureSodium, which
 * initialises the library once per process and stops the program if that fails. loginAccount reads
 * the user_login rows of the given user name and tests each stored value with passwordMatches,
 * which refuses any value not recognised as such a hash.
 */
#include "data/passwords.h"

#include "data/query.h"

#include <sodium.h>

namespace data {

namespace {
void ensureSodium()
{
    // The function-local static runs sodium_init only on the first call; it returns 1 when already
    // initialised, so any value from 0 up counts as ready.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        qFatal("libsodium could not be initialised");
}
} // namespace

QString hashPassword(const QString& password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        qFatal("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& stored)
{
    if (!stored.startsWith(QLatin1String("$argon2id$")))
        return false;
    ensureSodium();
    const QByteArray s = stored.toLatin1();
    // -1 means the string is not a valid hash of this kind; 0 and 1 both mean valid, 1 only that
    // it was made with other limits.
    return crypto_pwhash_str_needs_rehash(s.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

bool passwordMatches(const QString& storedHash, const QString& password)
{
    if (!isPasswordHash(storedHash))
        return false;
    const QByteArray s = storedHash.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(s.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

void readAccounts(const QSqlDatabase& db)
{
    Query q(db);
    q.set(QStringLiteral("select * from user_login")).open();
}

std::optional<Account> loginAccount(const QSqlDatabase& db, const QString& name,
                                    const QString& password)
{
    Query q(db);
    q.set(QStringLiteral("select * from user_login\nwhere userid = ?"), {name}).open();
    // Several rows may share a user name; the first whose hash the password matches gives the
    // account.
    for (bool row = q.first(); row; row = q.next()) {
        if (passwordMatches(q.field(QStringLiteral("u_pass")), password))
            return Account{q.field(QStringLiteral("userid")), q.field(QStringLiteral("u_type_id"))};
    }
    return std::nullopt;
}

} // namespace data
