/*
 * Keeps the store choice in QSettings under two keys: the kind and the server's address.
 */
#include "app/storechoice.h"

#include <QDir>
#include <QSettings>

namespace app {

namespace {

const QString kindKey = QStringLiteral("store/kind");
const QString serverKey = QStringLiteral("store/server");
const QString serverKind = QStringLiteral("server");
const QString fileKind = QStringLiteral("file");
const QString organisation = QStringLiteral("tavu");
const QString application = QStringLiteral("tavu");

} // namespace

StoreChoice savedStoreChoice()
{
    const QSettings s(organisation, application);
    StoreChoice choice;
    // Any value but "server", a missing key included, means the file.
    choice.onServer = s.value(kindKey).toString() == serverKind;
    choice.serverAddress = s.value(serverKey).toString();
    return choice;
}

bool saveStoreChoice(const StoreChoice& choice, QString* error)
{
    QSettings s(organisation, application);
    s.setValue(kindKey, choice.onServer ? serverKind : fileKind);
    // An empty address removes the key instead of storing an empty string.
    if (choice.serverAddress.isEmpty())
        s.remove(serverKey);
    else
        s.setValue(serverKey, choice.serverAddress);
    // sync writes the settings now, so that status reports a failure to write them before true is
    // returned.
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    *error = QStringLiteral("ไม่สามารถบันทึกค่าที่ตั้งไว้ในแฟ้ม %1 ได้")
                 .arg(QDir::toNativeSeparators(s.fileName()));
    return false;
}

} // namespace app
