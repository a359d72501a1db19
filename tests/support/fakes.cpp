/*
 * Test doubles for the program's message, modal-window and file-copy services. Message boxes and
 * replace questions are recorded in order and answered from queues the test fills beforehand. A
 * box that finds no queued answer, or an answer of the wrong sort, goes into the unexpected list
 * that leftOver reports. FakeFiles::run drives the given stepper to the end, unless stopAt named
 * this run and step.
 */
#include "fakes.h"

#include <QDialog>

namespace testing {

namespace {
// Gives the lower-case word used in the texts that take and leftOver build; the return after the
// switch covers a value outside the four kinds.
QString kindName(FakeMessages::Kind k)
{
    switch (k) {
    case FakeMessages::Kind::Info:
        return QStringLiteral("info");
    case FakeMessages::Kind::Confirm:
        return QStringLiteral("confirm");
    case FakeMessages::Kind::Input:
        return QStringLiteral("input");
    case FakeMessages::Kind::Error:
        return QStringLiteral("error");
    }
    return {};
}
} // namespace

QString FakeMessages::take(Kind kind)
{
    if (m_boxes.isEmpty())
        return QStringLiteral("<no box shown>");
    // The oldest box is removed even when its kind differs, so one mismatch moves every later take
    // along: after info("a") and confirm("q"), takeConfirm() gives "<info box: a>" and a second
    // takeConfirm() gives "q".
    const Box b = m_boxes.takeFirst();
    if (b.kind != kind)
        return QStringLiteral("<%1 box: %2>").arg(kindName(b.kind), b.text);
    return b.text;
}

QStringList FakeMessages::leftOver() const
{
    QStringList out = m_unexpected;
    for (const Box& b : m_boxes)
        out << QStringLiteral("%1 box not checked: %2").arg(kindName(b.kind), b.text);
    for (const QString& a : m_answers)
        out << QStringLiteral("answer not used: %1").arg(a);
    return out;
}

void FakeMessages::reset()
{
    m_boxes.clear();
    m_answers.clear();
    m_unexpected.clear();
}

void FakeMessages::info(const QString& text) { m_boxes << Box{Kind::Info, text}; }

void FakeMessages::error(const QString& text) { m_boxes << Box{Kind::Error, text}; }

bool FakeMessages::confirm(const QString& question)
{
    m_boxes << Box{Kind::Confirm, question};
    // With no queued answer the question counts as No.
    if (m_answers.isEmpty()) {
        m_unexpected << QStringLiteral("confirmation nobody answered: ") + question;
        return false;
    }
    // Only the yes marker returns true, so a text queued by answerInput and used up here is
    // recorded and counts as No.
    const QString a = m_answers.dequeue();
    if (a != QLatin1String("\x01"
                           "yes") &&
        a != QLatin1String("\x01"
                           "no"))
        m_unexpected << QStringLiteral("confirmation answered with text: ") + question;
    return a == QLatin1String("\x01"
                              "yes");
}

QString FakeMessages::input(const QString& caption, const QString& prompt,
                            const QString& defaultText)
{
    m_boxes << Box{Kind::Input,
                   caption + QLatin1Char('|') + prompt + QLatin1Char('|') + defaultText};
    if (m_answers.isEmpty()) {
        m_unexpected << QStringLiteral("input box nobody answered: ") + caption;
        return defaultText;
    }
    const QString a = m_answers.dequeue();
    // Cancel gives back the default text, the same as when no answer was queued.
    if (a == QLatin1String("\x01"
                           "cancel"))
        return defaultText;
    // A Yes/No marker used here is recorded and still returned as it stands.
    if (a.startsWith(QLatin1Char('\x01')))
        m_unexpected << QStringLiteral("input box answered Yes/No: ") + caption;
    return a;
}

int FakeModal::show(QDialog* window)
{
    // The window is shown and 0 returned at once, so the caller goes on while the window stays
    // open for the test.
    shown << window->objectName();
    window->show();
    return 0;
}

bool FakeFiles::replace(const QString& target)
{
    questions << target;
    if (m_answers.isEmpty()) {
        m_unexpected << QStringLiteral("replace question nobody answered: ") + target;
        return false;
    }
    return m_answers.dequeue();
}

void FakeFiles::stopAt(int run, int steps, Result result)
{
    m_stopRun = run;
    m_stopSteps = steps;
    m_stopWith = result;
}

FakeFiles::Result FakeFiles::run(const QString& what, const Stepper& step, QString* error)
{
    // The copy is recorded before any step, so the count compared below already includes it: the
    // third call sees copies.size() == 3, and stopAt(3, …) applies to it.
    copies << Copy{what, 0, {}, Result::Copied};
    Copy& copy = copies.last();
    const bool stops = m_stopRun == copies.size();
    for (;;) {
        // Checked before each step, so stopAt(n, 0, …) stops before the first step and stopAt(n,
        // 2, …) lets two steps run; only Failed sets an error text.
        if (stops && copy.steps == m_stopSteps) {
            if (m_stopWith == Result::Failed)
                *error = QStringLiteral("the disk failed");
            return copy.result = m_stopWith;
        }
        QString why;
        const Step s = step(copy.last, why);
        ++copy.steps;
        if (s == Step::Failed) {
            *error = why;
            return copy.result = Result::Failed;
        }
        if (s == Step::Done)
            return copy.result = Result::Copied;
        // A stepper that never reports Done or Failed ends the test program instead of hanging it.
        if (copy.steps > 100000)
            qFatal("a copy of %s never ends", qPrintable(what));
    }
}

void FakeFiles::showFailure(const QString& error) { failures << error; }

QStringList FakeFiles::leftOver() const
{
    QStringList out = m_unexpected;
    for (bool a : m_answers)
        out << QStringLiteral("replace answer not used: %1").arg(a ? "Yes" : "No");
    return out;
}

} // namespace testing
