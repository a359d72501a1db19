#include "app/copyfailure.h"

#include "app/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace app {

namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

bool writable(const QFileInfo& folder)
{
    const auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return folder.isWritable() && (folder.permissions() & anyWrite);
}

} // namespace

QString folderProblem(const QString& folder, qint64 bytes)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return text::folderGone.arg(native(folder));
    if (!writable(info))
        return text::folderReadOnly.arg(native(folder));
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < bytes) {
        const double megabytes = double(bytes) / (1024 * 1024);
        return text::diskFull.arg(native(folder), QString::number(megabytes, 'f', 1));
    }
    return {};
}

QString writeFailure(const QString& folder, qint64 bytes)
{
    const QString problem = folderProblem(folder, bytes);
    return problem.isEmpty() ? text::writeFailed.arg(native(folder)) : problem;
}

QString copyFailure(const QString& from, const QString& folder)
{
    const QFileInfo file(from);
    if (!file.isFile())
        return text::fileGone.arg(native(from));
    if (!file.isReadable())
        return text::fileUnreadable.arg(native(from));
    const QString problem = folderProblem(folder, file.size());
    return problem.isEmpty() ? text::copyFailed.arg(native(from), native(folder)) : problem;
}

QString failureText(const QString& headline, const QString& reason, const QString& engine)
{
    QString shown = headline + QLatin1Char('\n') + reason;
    if (!engine.trimmed().isEmpty())
        shown += QStringLiteral("\n\n") + text::details.arg(engine.trimmed());
    return shown;
}

} // namespace app
