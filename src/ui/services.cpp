/*
 * Puts the program's message, modal and file-copy services on Qt dialogs, and adds the file
 * helpers that flush, remove and move files into place. Every box is parented to the active modal
 * widget, else the active window, and carries the application's display name as caption.
 * copyFile() hands run() a stepper that opens both files on its first call and copies one mebibyte
 * per call; run() loops over the steps, turns the byte counts into a 0 to 999 dialog value and
 * checks for a cancel between steps. On any result but Copied, copyFile() closes and removes the
 * target.
 */
#include "ui/services.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>

#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace ui {

namespace {

QWidget* boxParent()
{
    // An open modal dialog takes the box as its child, so the box stacks above it.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

QString boxCaption() { return QApplication::applicationDisplayName(); }

} // namespace

void QtMessageService::info(const QString& text)
{
    QMessageBox::information(boxParent(), boxCaption(), text);
}

bool QtMessageService::confirm(const QString& question)
{
    return QMessageBox::question(boxParent(), boxCaption(), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString QtMessageService::input(const QString& caption, const QString& prompt,
                                const QString& defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(boxParent(), caption, prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancel gives back the default text, not an empty one.
    return ok ? text : defaultText;
}

void QtMessageService::error(const QString& text)
{
    QMessageBox::critical(boxParent(), boxCaption(), text);
}

// The dialog's exec() result code is passed on as is.
int QtModalService::show(QDialog* window) { return window->exec(); }

namespace {

// Makes what was written to the file durable before it is renamed into place.
bool flushToDisk(QFile& file)
{
    // flush() only hands Qt's buffer to the system; the commit below pushes the system's cache to
    // the disk.
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

bool removeFile(const QString& path, QString* error)
{
    QFile file(path);
    // A file that is not there counts as removed.
    if (!file.exists() || file.remove())
        return true;
    *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

bool moveOver(const QString& from, const QString& to, QString* error)
{
    // The system's rename replaces the target in one step (MoveFileEx on Windows).
    std::error_code failed;
    // The UTF-16 form keeps names outside the local code page intact on Windows.
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), failed);
    if (!failed)
        return true;
    *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(to),
                                          QString::fromLocal8Bit(failed.message()));
    return false;
}

FileCopyService::Result FileCopyService::copyFile(const QString& from, const QString& to,
                                                  QString* error)
{
    QFile in(from);
    QFile out(to);
    const Result result = run(
        QFileInfo(from).fileName(),
        [&](Progress& progress, QString& why) {
            auto failed = [&](const QFile& file) {
                why = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.fileName()),
                                                   file.errorString());
                return Step::Failed;
            };
            // in and out live outside the stepper, so they stay open between calls and only the
            // first call opens them.
            if (!in.isOpen()) {
                if (!in.open(QIODevice::ReadOnly))
                    return failed(in);
                QFile::remove(to);
                if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    return failed(out);
                // For an empty file the total stays 0: the first read gives no bytes, in is at its
                // end and the copy is done in one step without a progress value.
                progress.total = in.size();
            }
            // At 1,048,576 bytes a step, a 3.5 MiB file takes four steps.
            const QByteArray chunk = in.read(1 << 20);
            if (in.error() != QFile::NoError)
                return failed(in);
            if (out.write(chunk) != chunk.size())
                return failed(out);
            progress.done += chunk.size();
            if (!in.atEnd())
                return Step::More;
            if (!flushToDisk(out))
                return failed(out);
            out.close();
            // Closing can still fail on writing, so its error is checked after close().
            return out.error() == QFile::NoError ? Step::Done : failed(out);
        },
        error);
    // out is closed before its removal, since Windows does not remove a file that is still open.
    if (result != Result::Copied) {
        out.close();
        QFile::remove(to);
    }
    return result;
}

bool QtFileCopyService::replace(const QString& target)
{
    // No is the default button, so Enter alone does not replace the file.
    return QMessageBox::question(boxParent(), boxCaption(),
                                 QStringLiteral("มีแฟ้ม %1 อยู่แล้ว ต้องการเขียนทับหรือไม่")
                                     .arg(QDir::toNativeSeparators(target)),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

FileCopyService::Result QtFileCopyService::run(const QString& what, const Stepper& step,
                                               QString* error)
{
    // Shown only when the copy takes longer than half a second.
    QProgressDialog progress(QStringLiteral("กำลังคัดลอก %1").arg(what), QStringLiteral("ยกเลิก"), 0,
                             1000, boxParent());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    // at carries done and total across steps: 600 of 1,000 bytes gives 600 * 999 / 1000 = 599, and
    // the value never reaches the maximum of 1000.
    Progress at;
    for (;;) {
        QString why;
        const Step s = step(at, why);
        if (s == Step::Failed) {
            *error = why;
            return Result::Failed;
        }
        if (s == Step::Done)
            return Result::Copied;
        // Once the progress window shows, setting its value lets it take the user's abort.
        if (at.total > 0)
            progress.setValue(int(qMin<qint64>(at.done, at.total) * 999 / at.total));
        // A cancel is seen only between steps, so a step under way finishes before Aborted is
        // given.
        if (progress.wasCanceled())
            return Result::Aborted;
    }
}

void QtFileCopyService::showFailure(const QString& error)
{
    QMessageBox::warning(boxParent(), boxCaption(), error);
}

} // namespace ui
