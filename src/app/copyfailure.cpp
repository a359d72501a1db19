/*
 * Builds the messages shown when a copy into a folder fails. folderProblem() checks in a fixed
 * order: that the folder exists, then that it is writable, then that it has room, and returns the
 * first problem found or an empty string. writeFailure() and copyFailure() fall back to a general
 * message when the folder check finds nothing. Folder::Chosen picks advice about choosing another
 * folder over advice to fetch an administrator. failureText() joins a headline, that reason and
 * any engine details into one text.
 */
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
    // Both tests must pass, so a folder reported writable whose permissions carry no write bit
    // counts as read-only.
    return folder.isWritable() && (folder.permissions() & anyWrite);
}

QString said(const QString& why, const QString& whatToDo)
{
    return why + QLatin1Char(' ') + whatToDo;
}

} // namespace

QString folderProblem(const QString& folder, qint64 bytes, Folder whose)
{
    const bool chosen = whose == Folder::Chosen;
    const QFileInfo info(folder);
    if (!info.isDir())
        return said(text::folderGone.arg(native(folder)),
                    chosen ? text::chooseAnotherFolder : text::askAdministrator);
    if (!writable(info))
        return said(text::folderReadOnly.arg(native(folder)),
                    chosen ? text::chooseOrAskForRights : text::askForRights);
    const QStorageInfo disk(folder);
    // A disk whose size cannot be read, or whose free space is negative, is not reported as full.
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < bytes) {
        // Shown to one decimal: 1572864 bytes gives "1.5".
        const double megabytes = double(bytes) / (1024 * 1024);
        return said(text::diskFull.arg(native(folder), QString::number(megabytes, 'f', 1)),
                    chosen ? text::freeRoomOrChoose : text::freeRoom);
    }
    return {};
}

QString writeFailure(const QString& folder, qint64 bytes, Folder whose)
{
    const QString problem = folderProblem(folder, bytes, whose);
    if (!problem.isEmpty())
        return problem;
    return said(text::writeFailed.arg(native(folder)),
                whose == Folder::Chosen ? text::checkDiskOrChoose : text::checkDisk);
}

QString copyFailure(const QString& from, const QString& folder, Folder whose)
{
    const QFileInfo file(from);
    // The source file is checked before the folder, so a missing source is reported even when the
    // folder has problems too.
    if (!file.isFile())
        return text::fileGone.arg(native(from));
    if (!file.isReadable())
        return text::fileUnreadable.arg(native(from));
    const QString problem = folderProblem(folder, file.size(), whose);
    if (!problem.isEmpty())
        return problem;
    return said(text::copyFailed.arg(native(from), native(folder)),
                whose == Folder::Chosen ? text::checkDiskOrChoose : text::checkDisk);
}

QString failureText(const QString& headline, const QString& reason, const QString& engine)
{
    QString shown = headline + QLatin1Char('\n') + reason;
    // Engine text that is empty or only whitespace adds no details line.
    if (!engine.trimmed().isEmpty())
        shown += QStringLiteral("\n\n") + text::details.arg(engine.trimmed());
    return shown;
}

} // namespace app
