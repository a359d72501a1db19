#pragma once

#include <QString>

#include <functional>

class QDialog;

namespace ui {

// The three kinds of message box and the error box. Only Yes of a confirmation
// proceeds; Cancel of an input box gives its default text.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void info(const QString& text) = 0;
    virtual bool confirm(const QString& question) = 0;
    virtual QString input(const QString& caption, const QString& prompt,
                          const QString& defaultText) = 0;
    virtual void error(const QString& text) = 0;
};

// Shows a window modally: the opener waits until it is closed.
class ModalService {
public:
    virtual ~ModalService() = default;
    virtual int show(QDialog* window) = 0;
};

// Copies files with progress, asking before it replaces one. A copy runs in steps, so the
// progress can be shown and the user can stop it between two steps; what a step copies is
// the caller's (the bytes of a file, the pages of a database).
class FileCopyService {
public:
    enum class Result { Copied, Aborted, Failed };
    enum class Step { More, Done, Failed };
    struct Progress {
        qint64 done = 0;
        qint64 total = 0;
    };
    // Copies a little more and says how far the copy has got; on Failed, says why in error.
    using Stepper = std::function<Step(Progress& progress, QString& error)>;

    virtual ~FileCopyService() = default;
    // Asks whether the file may be replaced; only Yes replaces it.
    virtual bool replace(const QString& target) = 0;
    // Runs the steps until one is Done or Failed, showing the progress of the copy named
    // by what; Aborted when the user stopped it first. The caller removes what it left.
    virtual Result run(const QString& what, const Stepper& step, QString* error) = 0;
    // Says why a copy failed, before the caller's own message.
    virtual void showFailure(const QString& error) = 0;

    // Copies a file byte for byte into to (replaced without asking), flushed to the disk
    // before it gives Copied. After an abort or a failure to is gone.
    Result copyFile(const QString& from, const QString& to, QString* error);
};

// The name a file is written under until it is whole: its target's with a suffix, in the
// target's folder, so that moving it into place never crosses file systems.
inline QString partFileOf(const QString& target) { return target + QStringLiteral(".part"); }
// Removes the file if it is there; false with the reason when it stays.
bool removeFile(const QString& path, QString* error);
// Moves a file over another in one step: at every moment to is the old file or the new.
bool moveOver(const QString& from, const QString& to, QString* error);

// The question asked before a record of a register is deleted.
inline QString deleteQuestion(const QString& name)
{
    return QStringLiteral("ต้องการลบ ") + name + QStringLiteral(" ออกจากฐานข้อมูล");
}

// The services of the running program: QMessageBox, QInputDialog, exec().
class QtMessageService : public MessageService {
public:
    void info(const QString& text) override;
    bool confirm(const QString& question) override;
    QString input(const QString& caption, const QString& prompt,
                  const QString& defaultText) override;
    void error(const QString& text) override;
};

class QtModalService : public ModalService {
public:
    int show(QDialog* window) override;
};

class QtFileCopyService : public FileCopyService {
public:
    bool replace(const QString& target) override;
    Result run(const QString& what, const Stepper& step, QString* error) override;
    void showFailure(const QString& error) override;
};

} // namespace ui
