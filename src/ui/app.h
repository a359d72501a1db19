#pragma once

#include "data/database.h"
#include "ui/services.h"

#include <QDate>
#include <QHash>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace ui {

class Window;

// The application object: the one connection, the services, and every window of the
// run under its window name. Windows reach one another through it.
class App {
public:
    App(const QString& databasePath, MessageService& messages, ModalService& modal,
        FileCopyService& files);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The registers are on a PostgreSQL server at this address (postgresql://user@host/db)
    // in place of the file; set before openDatabase().
    void useServer(const QString& address, const QString& password)
    {
        m_server = address;
        m_password = password;
    }
    bool onServer() const { return !m_server.isEmpty(); }
    const QString& serverAddress() const { return m_server; }
    // Opens (or creates) the database; false with the reason in databaseError().
    bool openDatabase();
    const QString& databaseError() const { return m_database.error(); }
    // Closes the connection so that the file can be copied whole or replaced, and opens it
    // again; each false with the reason in databaseError(). While it is closed, nothing may
    // run a statement.
    bool closeDatabase() { return m_database.close(); }
    bool reopenDatabase() { return m_database.reopen(); }
    QSqlDatabase db() const { return m_database.connection(); }
    const QString& databasePath() const { return m_path; }

    MessageService& msg() { return m_messages; }
    ModalService& modal() { return m_modal; }
    FileCopyService& files() { return m_files; }

    // The date the program takes as today: the clock's, unless one was fixed (tests fix
    // it, so that what is due and overdue does not follow the day they run on).
    QDate today() const { return m_today.isValid() ? m_today : QDate::currentDate(); }
    void setToday(const QDate& date) { m_today = date; }

    // The main window, parent of every other window; the App deletes it last.
    void setMainWindow(QWidget* main);
    QWidget* mainWindow() const { return m_main; }

    // Registers a window under its objectName; it runs its creation reload now.
    void add(Window* window);
    // The window of class T, found by the form name its class gives; a program without
    // it, or with another class under that name, is a fault of the program and ends it.
    template <class T> T& get() const
    {
        T* w = qobject_cast<T*>(window(QLatin1String(T::formName)));
        if (!w)
            missingWindow(T::formName, T::staticMetaObject.className());
        return *w;
    }
    // A window by its form name, for those who find windows as the user does (tests,
    // tools); the program's own code uses get().
    Window* window(const QString& name) const;
    QStringList windowNames() const { return m_order; }

    // Shows a window modally through the modal-showing service.
    int showModal(QDialog* window);
    template <class T> int showModal() { return showModal(&get<T>()); }

    // Runs a handler. A database error (its transaction already rolled back) shows the
    // engine's text and re-runs the open lists; a value that is not a number shows the
    // invalid-number box; a row the handler found deleted by another program (RowGone, its
    // transaction rolled back) re-runs the open lists and shows the window's text for it.
    // False when the handler was stopped so.
    bool handle(const std::function<void()>& handler) { return handle({}, handler); }
    // The same, where the window has steps of its own for a row found gone (emptying the
    // boxes of a name that is gone, closing an edit window): whenGone runs once the lists
    // have run again, before the text is shown.
    bool handle(const std::function<void()>& whenGone, const std::function<void()>& handler);
    // Whether the last handler run was stopped because the server could not be reached:
    // nothing was written, and a window that was being closed closes all the same.
    //
    // On a server, each handler first makes sure of the connection: one found lost (the
    // server stopped, the network broke) is opened again with its session, and the open
    // lists read anew, before the handler runs; while that fails every handler stops with
    // the message of a server out of reach, and the lists keep what they show.
    bool serverLost() const { return m_serverLost; }

    // Ends the program at once with the exit status: the event loop stops without asking
    // the windows, so no window can cancel it. Whatever was saved is in the file already.
    // Tests put their own ending in place of the event loop's.
    void setEndProgram(std::function<void()> end) { m_end = std::move(end); }
    void endProgram(int status = 0);
    bool isEnding() const { return m_ending; }
    int exitStatus() const { return m_exitStatus; }

    // What the error box says of a statement the engine refused: its text, after a Thai
    // one where the file's disk or folder refused it, or a Thai one where it said nothing.
    static QString failureText(const QString& engineText);

private:
    [[noreturn]] static void missingWindow(const char* formName, const char* className);
    // Opens a lost connection to the server again; false once it has said why it cannot.
    bool reachServer();

    QString m_path;
    QString m_server;
    QString m_password;
    data::Database m_database;
    MessageService& m_messages;
    ModalService& m_modal;
    FileCopyService& m_files;
    QWidget* m_main = nullptr;
    QDate m_today; // invalid: the clock's
    QHash<QString, QPointer<Window>> m_windows;
    QStringList m_order;
    std::function<void()> m_end;
    int m_exitStatus = 0;
    bool m_ending = false;
    bool m_serverLost = false;
    int m_handling = 0; // handlers running, one inside another
};

} // namespace ui
