#pragma once

#include <QString>

namespace app {

// The maker's address for questions, reports and new versions, as the login notice and
// the about box give it.
namespace maker {
inline const QString email = QStringLiteral("support@example.org");
inline const QString web = QStringLiteral("https://www.example.org");
} // namespace maker

} // namespace app
