#include "data/sortkey.h"

#include <unicode/ucol.h>
#include <unicode/uversion.h>

namespace data {

namespace {
UCollator* thaiCollator()
{
    static UCollator* collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("th_TH", &status);
        if (U_FAILURE(status))
            qFatal("ICU has no Thai collator: %s", u_errorName(status));
        return c;
    }();
    return collator;
}
} // namespace

QByteArray thaiSortKey(const QString& name)
{
    UCollator* c = thaiCollator();
    const auto* text = reinterpret_cast<const UChar*>(name.utf16());
    QByteArray key(qMax(64, int(name.size()) * 4 + 16), Qt::Uninitialized);
    int length = ucol_getSortKey(c, text, int(name.size()), reinterpret_cast<uint8_t*>(key.data()),
                                 int(key.size()));
    if (length > key.size()) {
        key.resize(length);
        length = ucol_getSortKey(c, text, int(name.size()), reinterpret_cast<uint8_t*>(key.data()),
                                 int(key.size()));
    }
    // The key ends with a zero byte; without it a key that is a prefix of another
    // still sorts first, as it does with it.
    key.resize(qMax(0, length - 1));
    return key;
}

QString thaiCollatorVersion()
{
    UVersionInfo version;
    ucol_getVersion(thaiCollator(), version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return QStringLiteral("icu-th-%1").arg(QLatin1String(text));
}

} // namespace data
