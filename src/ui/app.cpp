#include "ui/app.h"

#include "data/changes.h"
#include "data/errors.h"
#include "data/heldrow.h"
#include "data/listquery.h"
#include "data/values.h"
#include "ui/texts.h"
#include "ui/window.h"

#include <QApplication>
#include <QAtomicInt>
#include <QScopeGuard>

namespace ui {

namespace {
QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("tavu-%1").arg(counter.fetchAndAddRelaxed(1));
}
} // namespace

App::App(const QString& databasePath, MessageService& messages, ModalService& modal,
         FileCopyService& files)
    : m_path(databasePath), m_database(nextConnectionName()), m_messages(messages), m_modal(modal),
      m_files(files)
{
}

App::~App()
{
    // Windows first (the main window owns the others), then the connection.
    for (const QString& name : m_order) {
        if (Window* w = m_windows.value(name); w && w->parent() == nullptr)
            delete w;
    }
    delete m_main;
}

bool App::openDatabase()
{
    return onServer() ? m_database.openServer(m_server, m_password) : m_database.open(m_path);
}

void App::setMainWindow(QWidget* main) { m_main = main; }

void App::add(Window* window)
{
    const QString name = window->objectName();
    Q_ASSERT(!name.isEmpty() && !m_windows.contains(name));
    m_windows.insert(name, window);
    m_order << name;
    window->created();
}

Window* App::window(const QString& name) const { return m_windows.value(name); }

int App::showModal(QDialog* window) { return m_modal.show(window); }

void App::missingWindow(const char* formName, const char* className)
{
    qFatal("The window %s of class %s was not made at start-up", formName, className);
}

bool App::reachServer()
{
    if (!m_database.connectionLost())
        return true;
    if (!m_database.reconnect()) {
        m_serverLost = true;
        m_messages.error(m_database.error());
        return false;
    }
    // What the lists show was read before the connection broke.
    data::ListQuery::reopenAllOpen();
    return true;
}

QString App::failureText(const QString& engineText)
{
    if (engineText.trimmed().isEmpty())
        return text::statementRefused;
    // The engine's words for a file its disk or folder refuses (SQLite's own, which do not
    // change between its versions): said in Thai first, then as the engine said them.
    static const std::pair<const char*, const QString*> storage[] = {
        {"database or disk is full", &text::diskFull},
        {"attempt to write a readonly database", &text::databaseReadOnly},
        {"unable to open database file", &text::databaseUnreachable},
        {"disk I/O error", &text::databaseUnreachable},
    };
    for (const auto& [engine, thai] : storage) {
        if (engineText.contains(QLatin1String(engine), Qt::CaseInsensitive))
            return *thai + QLatin1Char('\n') + text::details.arg(engineText.trimmed());
    }
    return engineText;
}

bool App::handle(const std::function<void()>& whenGone, const std::function<void()>& handler)
{
    // What the handler's commits changed is told once, when it has ended.
    const data::HeldChanges held(db());
    const bool outermost = m_handling++ == 0;
    const auto done = qScopeGuard([this] { --m_handling; });
    if (outermost) {
        m_serverLost = false;
        if (m_database.isServer() && !reachServer())
            return false;
    }
    try {
        handler();
        return true;
    } catch (const data::DbError& e) {
        if (m_database.connectionLost()) {
            // Every statement fails until the connection is opened again: the lists keep
            // what they show, and the next handler opens it.
            m_serverLost = true;
            m_messages.error(m_database.lostText(e.text));
        } else {
            data::ListQuery::reopenAllOpen();
            m_messages.error(failureText(e.text));
        }
    } catch (const data::InvalidNumber& e) {
        m_messages.error(data::invalidNumberText(e.value));
    } catch (const data::RowGone& e) {
        // Nothing was written; the window shows the registers as they are now.
        data::ListQuery::reopenAllOpen();
        if (whenGone)
            handle(whenGone);
        m_messages.info(e.text);
    }
    return false;
}

void App::endProgram(int status)
{
    if (m_ending)
        return;
    m_ending = true;
    m_exitStatus = status;
    if (m_end) {
        m_end();
        return;
    }
    // Not quit(): Qt's quit first asks every window to close and gives up when one
    // refuses, which would leave the program running behind a closed login.
    QCoreApplication::exit(status);
}

} // namespace ui
