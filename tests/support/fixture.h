#pragma once

#include "app/mainwindow.h"
#include "fakes.h"
#include "ui/app.h"
#include "ui/window.h"

#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>

#include <functional>
#include <memory>

class QAction;
class QAbstractItemView;

namespace testing {

// The whole application on a temporary database, with the fake services. By default
// it logs in as the first-use account. Rows a test needs before the windows open are put
// in by its seed, which writes to the file as another tool would before the program opens
// it (so seeded names get their sort keys and seeded passwords their hashes).
//
// Tests reach controls as the user does, by window and object name: "inv_info_frm/add_inv",
// "inv_info_frm/inv_navi/next", "main_frm/inv_info". A control the user could not reach
// (hidden, disabled, read-only) fails the test.
class Fixture {
public:
    enum class Start { LoggedIn, AtLogin, Unopened };
    using Seed = std::function<void(Fixture&)>;
    explicit Fixture(Start start = Start::LoggedIn, Seed seed = {});
    explicit Fixture(Seed seed) : Fixture(Start::LoggedIn, std::move(seed)) {}
    // A second program on the same server registers as other, started as how says.
    Fixture(Start how, const Fixture& other);
    // Unopened, on an existing database file (or the server database at serverAddress,
    // which it leaves as it is), for a program that drives the windows outside a test: what
    // would fail a test goes to failure instead.
    Fixture(const QString& databaseFile, std::function<void(const QString&)> failure,
            const QString& serverAddress = {});
    ~Fixture();

    // Builds the application on dbPath(); false when the database was refused.
    bool start();
    // Types the name and the password into the login and clicks its OK.
    void login(const QString& user, const QString& password);

    // Whether the registers of this run are on the test server (the program is run with
    // TAVU_TEST_SERVER_FILE naming a file that holds the server's address) in place of a
    // file. Each fixture then has a new database of its own on that server.
    static bool serverRun();
    // A new database of the program's on the test server, newly set up and empty; its
    // address.
    static QString newServerDatabaseOfRun();
    bool onServer() const { return !m_server.isEmpty(); }
    // The address of this fixture's server database; a second fixture on the same address
    // is a second program on the same registers.
    const QString& serverAddress() const { return m_server; }

    QString dbPath() const
    {
        return m_file.isEmpty() ? m_dir.filePath(QStringLiteral("data/tavu2004.mdb")) : m_file;
    }
    // Run by start() once the database is open, before the windows are made.
    std::function<void(ui::App&)> opened;
    ui::App& app() { return *m_app; }
    app::MainWindow& main() { return *m_main; }
    // A window's public interface, where another window would use it.
    template <class T> T& win() { return m_app->get<T>(); }

    // A window by its name (main_frm too), and a control by its path.
    QWidget* window(const QString& name) const;
    template <class T = QWidget> T* widget(const QString& path) const
    {
        T* found = qobject_cast<T*>(object(path));
        if (!found)
            fail(QStringLiteral("no %1 at %2")
                     .arg(QLatin1String(T::staticMetaObject.className()), path));
        return found;
    }
    QAction* action(const QString& path) const { return widget<QAction>(path); }

    // What the user does: click a button or menu item; type into a box (its text set and
    // textEdited emitted, as typing does); pick a name from a combo box's list.
    void click(const QString& path);
    void type(const QString& path, const QString& text);
    void pick(const QString& path, const QString& text);
    // What the user sees: the text of a box, label, combo box or button; a combo box's
    // list; a grid's column (by its title), rows and the current row's cell.
    QString text(const QString& path) const;
    QStringList items(const QString& path) const;
    QStringList column(const QString& grid, const QString& title) const;
    int rows(const QString& grid) const;
    QString current(const QString& grid, const QString& title) const;
    // Clicks the first row of the grid whose cell in that column reads text; true when
    // that row is then current.
    bool choose(const QString& grid, const QString& title, const QString& text);
    bool chooseRow(const QString& grid, int row);
    // Hides every window, as the user closing them would, so the next opening reloads.
    void closeAll();

    // Direct reads and writes of the database, bypassing the windows.
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    int count(const QString& table, const QString& where = {}, const QVariantList& values = {});
    void exec(const QString& sql, const QVariantList& values = {});
    // Makes the next write of this kind on the table fail with the given text.
    void failOn(const QString& table, const QString& event, const QString& text = "refused");
    // Makes a write fail with "refused" at a trigger's timing ("before update of b_size on
    // building"), where the condition (SQL, may read tables) holds, always when it is empty.
    void refuseWhen(const QString& timing, const QString& condition = {});
    // Sets the count the next insert into a numbered table follows.
    void setLastCount(const QString& table, qint64 count);
    // An SQL expression naming the kind of value a column holds: 'real', 'integer', 'text'
    // or 'null', as the file stores it; on a server, as its declared type gives it.
    QString kindOf(const QString& column) const;
    // An SQL expression giving a REAL column as text the way the file writes it (1.0, 259.5).
    QString realText(const QString& column) const;

    FakeMessages msg;
    FakeModal modal;
    FakeFiles files;
    bool ended = false;

private:
    std::unique_ptr<ui::App> makeApp();
    QObject* object(const QString& path) const;
    QAbstractItemView* grid(const QString& path) const;
    int columnOf(QAbstractItemView* grid, const QString& title) const;
    bool reachable(QObject* control, const QString& path) const;
    void fail(const QString& what) const;

    QTemporaryDir m_dir;
    QString m_file;
    QString m_server;
    bool m_ownsServer = false;
    std::function<void(const QString&)> m_failure;
    Seed m_seed;
    std::unique_ptr<ui::App> m_app;
    app::MainWindow* m_main = nullptr;
};

} // namespace testing

// Every box a test caused must have been checked, every queued answer used.
#define TAVU_CHECK_BOXES(fx)                                                                       \
    do {                                                                                           \
        const QStringList left = (fx).msg.leftOver();                                              \
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String("; "))));                      \
    } while (false)
