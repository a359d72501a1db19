#pragma once

#include "ui/services.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace testing {

// Records every box and answers confirmations and input boxes from a queue. A box that
// needs an answer nobody queued is recorded in unexpected, and the fixture's check fails.
class FakeMessages : public ui::MessageService {
public:
    enum class Kind { Info, Confirm, Input, Error };
    struct Box {
        Kind kind;
        QString text; // message, question, or caption|prompt|default of an input box
    };

    void answerYes()
    {
        m_answers.enqueue(QStringLiteral("\x01"
                                         "yes"));
    }
    void answerNo()
    {
        m_answers.enqueue(QStringLiteral("\x01"
                                         "no"));
    }
    void answerInput(const QString& text) { m_answers.enqueue(text); }
    void answerCancel()
    {
        m_answers.enqueue(QStringLiteral("\x01"
                                         "cancel"));
    }

    // The oldest box not yet taken, if it is of that kind; otherwise a text describing
    // what stood there instead, so a comparison fails and shows it.
    QString takeInfo() { return take(Kind::Info); }
    QString takeConfirm() { return take(Kind::Confirm); }
    QString takeInput() { return take(Kind::Input); }
    QString takeError() { return take(Kind::Error); }

    // Boxes shown and not taken, and boxes that found no queued answer, as text.
    QStringList leftOver() const;
    int pendingAnswers() const { return int(m_answers.size()); }
    void reset();

    void info(const QString& text) override;
    bool confirm(const QString& question) override;
    QString input(const QString& caption, const QString& prompt,
                  const QString& defaultText) override;
    void error(const QString& text) override;

private:
    QString take(Kind kind);

    QList<Box> m_boxes;
    QQueue<QString> m_answers;
    QStringList m_unexpected;
};

// Shows a window without a nested event loop, so the test can act on it and close it.
class FakeModal : public ui::ModalService {
public:
    int show(QDialog* window) override;
    QStringList shown; // object names, in order
};

// Runs every copy at once, its steps one after another, and answers the question before
// a replace from a queue. A test can stop a copy at a step, as the user's abort or a
// failing disk would. A question nobody answered is answered No and recorded.
class FakeFiles : public ui::FileCopyService {
public:
    bool replace(const QString& target) override;
    Result run(const QString& what, const Stepper& step, QString* error) override;
    void showFailure(const QString& error) override;

    void answerReplace(bool yes) { m_answers.enqueue(yes); }
    // Stops the copy of the given run (1 the first, counted from the fixture's start)
    // once it has taken that many steps, with Aborted or Failed.
    void stopAt(int run, int steps, Result result);

    struct Copy {
        QString what;
        int steps = 0;
        Progress last;
        Result result = Result::Copied;
    };
    QList<Copy> copies;    // every run, in order
    QStringList questions; // the files asked about, in order
    QStringList failures;  // the failures shown, in order
    // Questions nobody answered and answers never asked for.
    QStringList leftOver() const;

private:
    QQueue<bool> m_answers;
    QStringList m_unexpected;
    int m_stopRun = 0;
    int m_stopSteps = 0;
    Result m_stopWith = Result::Copied;
};

} // namespace testing
