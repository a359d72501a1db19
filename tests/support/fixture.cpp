/*
 * Builds a running instance of the program for a test: a database, either the default one or a
 * fresh PostgreSQL database on the server named in the file given by TAVU_TEST_SERVER_FILE, then
 * the app wired to the fake services, then its windows, logged in as admin when asked. Tests act
 * through controls named by paths such as "window/child"; each action first checks that the user
 * could reach the control and reports a failure otherwise. Direct reads and writes (scalar, count,
 * exec) and the trigger helpers write SQL for both SQLite and PostgreSQL. A fixture that made a
 * server database drops it when destroyed.
 */
#include "fixture.h"

#include "app/startup.h"
#include "data/database.h"
#include "data/query.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>

namespace testing {

namespace {

QString serverAddressOfRun()
{
    // Read once per process; empty when the variable is unset, which makes serverRun false.
    static const QString address = [] {
        const QString file = qEnvironmentVariable("TAVU_TEST_SERVER_FILE");
        if (file.isEmpty())
            return QString();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("no server address in %s", qPrintable(file));
        // Trimmed so a newline at the end of the file does not become part of the address.
        return QString::fromUtf8(f.readAll()).trimmed();
    }();
    return address;
}

// A connection to the server's maintenance database, which makes and drops the databases
// of the fixtures.
QSqlDatabase serverAdmin()
{
    const QString name = QStringLiteral("tavu-test-admin");
    // The connection is made once and then found again by its name.
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    const data::ServerAddress a = data::ServerAddress::parse(serverAddressOfRun());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(a.host);
    db.setPort(a.port);
    db.setUserName(a.user);
    // Connects to the maintenance database, since PostgreSQL cannot drop a database over a
    // connection to that same database.
    db.setDatabaseName(QStringLiteral("postgres"));
    if (!db.open())
        qFatal("test server: %s", qPrintable(db.lastError().text()));
    return db;
}

void adminExec(const QString& sql)
{
    QSqlQuery q(serverAdmin());
    // On a second failure, after reconnecting, the test program ends with the statement and the
    // server's error.
    if (q.exec(sql))
        return;
    // A test that stopped its server and started it again finds this connection lost: it
    // is opened once more.
    QSqlDatabase db = serverAdmin();
    db.close();
    if (!db.open())
        qFatal("test server: %s", qPrintable(db.lastError().text()));
    QSqlQuery again(db);
    if (!again.exec(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(again.lastError().text()));
}

QString addressOf(const QString& database)
{
    const data::ServerAddress a = data::ServerAddress::parse(serverAddressOfRun());
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(a.user, a.host).arg(a.port).arg(database);
}

// A new database of the program's, copied from a template that the first fixture of all
// the test programs makes by opening an empty database as the program does.
QString newServerDatabase()
{
    static int counter = 0;
    // The process id keeps test programs running at the same time apart, and the counter keeps the
    // fixtures of one program apart: the second fixture of process 4242 gets tavu_t4242_2.
    const QString name =
        QStringLiteral("tavu_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    // The advisory lock lets only one test program at a time check for the template, make it, or
    // copy it, so no copy is taken of a half-made template.
    adminExec(QStringLiteral("select pg_advisory_lock(7)"));
    QSqlQuery q(serverAdmin());
    if (!q.exec(QStringLiteral("select 1 from pg_database where datname = 'tavu_template'")))
        qFatal("%s", qPrintable(q.lastError().text()));
    if (!q.next()) {
        adminExec(QStringLiteral("create database tavu_template"));
        // After the program's own opening has filled the template, every later fixture finds it
        // and only copies it.
        data::Database made(QStringLiteral("tavu-test-template"));
        if (!made.openServer(addressOf(QStringLiteral("tavu_template")), QString()))
            qFatal("test server: %s", qPrintable(made.error()));
    }
    // Releases the pending result before the same admin connection runs further commands.
    q.finish();
    adminExec(QStringLiteral("create database %1 template tavu_template").arg(name));
    adminExec(QStringLiteral("select pg_advisory_unlock(7)"));
    return addressOf(name);
}

} // namespace

bool Fixture::serverRun() { return !serverAddressOfRun().isEmpty(); }

QString Fixture::newServerDatabaseOfRun() { return newServerDatabase(); }

Fixture::Fixture(Start how, Seed seed) : m_seed(std::move(seed))
{
    // On a server each fixture gets its own database, made even for Unopened so a later start
    // finds it, and dropped by the destructor.
    if (serverRun()) {
        m_server = newServerDatabase();
        m_ownsServer = true;
    }
    if (how == Start::Unopened)
        return;
    // Fatal, not a failure, because no later step of the test could run without a database.
    if (!start())
        qFatal("database refused: %s", qPrintable(m_app->databaseError()));
    if (how == Start::LoggedIn) {
        // The first-use login with admin/admin must enable the main window, or the test program
        // ends.
        login(QStringLiteral("admin"), QStringLiteral("admin"));
        if (!m_main->isEnabled())
            qFatal("first-use login failed");
    }
}

// Uses the other fixture's server database without owning it, so this fixture's destructor does
// not drop it; no seed runs.
Fixture::Fixture(Start how, const Fixture& other) : m_server(other.m_server)
{
    if (how == Start::Unopened)
        return;
    if (!start())
        qFatal("database refused: %s", qPrintable(m_app->databaseError()));
    if (how == Start::LoggedIn)
        login(QStringLiteral("admin"), QStringLiteral("admin"));
}

// Builds no app; with a failure callback, fail reports there instead of failing the current test.
Fixture::Fixture(const QString& databaseFile, std::function<void(const QString&)> failure,
                 const QString& serverAddress)
    : m_file(databaseFile), m_server(serverAddress), m_failure(std::move(failure))
{
}

Fixture::~Fixture()
{
    m_main = nullptr;
    // The app goes before the drop so its own connection is closed first; "with (force)" also ends
    // any other connection still open on that database.
    m_app.reset();
    if (m_ownsServer)
        adminExec(QStringLiteral("drop database if exists %1 with (force)")
                      .arg(data::ServerAddress::parse(m_server).database));
}

std::unique_ptr<ui::App> Fixture::makeApp()
{
    // Every app of this fixture shares the same fakes, so boxes and shown windows from before a
    // reopening stay recorded.
    auto app = std::make_unique<ui::App>(dbPath(), msg, modal, files);
    // Ending the program only sets ended, so a test can check that the program asked to end and
    // keep running.
    app->setEndProgram([this] { ended = true; });
    if (onServer())
        app->useServer(m_server, QString());
    return app;
}

bool Fixture::start()
{
    m_app = makeApp();
    // The first opening creates the tables that the seed writes into.
    if (!m_app->openDatabase())
        return false;
    if (m_seed) {
        // The seed writes as another tool would; the program then opens the file again,
        // which gives the seeded names their sort keys.
        m_seed(*this);
        m_app.reset();
        m_app = makeApp();
        if (!m_app->openDatabase())
            return false;
    }
    // The opened hook sees the app before its windows are created.
    if (opened)
        opened(*m_app);
    m_main = app::createWindows(*m_app);
    m_main->show();
    return true;
}

void Fixture::login(const QString& user, const QString& password)
{
    type(QStringLiteral("login_frm/u_name"), user);
    type(QStringLiteral("login_frm/u_pass"), password);
    click(QStringLiteral("login_frm/ok_btn"));
    // what the main window does once it is open for work
    QCoreApplication::processEvents();
}

void Fixture::fail(const QString& what) const
{
    if (m_failure) {
        m_failure(what);
        return;
    }
    // QTest reports this file and line, not the test's.
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}

QWidget* Fixture::window(const QString& name) const
{
    // The main window is matched by its object name before the app is asked.
    if (m_main && m_main->objectName() == name)
        return m_main;
    return m_app->window(name);
}

QObject* Fixture::object(const QString& path) const
{
    // For "comp_info_frm/comp_navi/next" the window comes first, then each later part is looked up
    // among all descendants of the previous one, so a part need not be a direct child; the first
    // name not found gives null.
    const QStringList parts = path.split(QLatin1Char('/'));
    QObject* at = window(parts.first());
    for (qsizetype i = 1; at && i < parts.size(); ++i)
        at = at->findChild<QObject*>(parts.at(i));
    return at;
}

// Whether the user could reach the control: shown, enabled, in an enabled window.
bool Fixture::reachable(QObject* control, const QString& path) const
{
    bool ok = false;
    // An action is judged by the window of its parent widget, since the action has no window of
    // its own.
    if (auto* a = qobject_cast<QAction*>(control)) {
        auto* owner = qobject_cast<QWidget*>(a->parent());
        ok = a->isVisible() && a->isEnabled() && owner && owner->window()->isEnabled() &&
             owner->window()->isVisible();
    } else if (auto* w = qobject_cast<QWidget*>(control)) {
        ok = w->isVisible() && w->isEnabled() && w->window()->isEnabled();
    }
    if (!ok)
        fail(path + QStringLiteral(" cannot be reached: hidden or disabled"));
    return ok;
}

void Fixture::click(const QString& path)
{
    QObject* control = object(path);
    if (!control) {
        fail(QStringLiteral("nothing to click at ") + path);
        return;
    }
    if (!reachable(control, path))
        return;
    if (auto* a = qobject_cast<QAction*>(control))
        a->trigger();
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->click();
    else
        fail(path + QStringLiteral(" is not a button or menu item"));
}

void Fixture::type(const QString& path, const QString& text)
{
    QObject* control = object(path);
    // A combo box or date edit is typed into through its inner line edit, while reachability is
    // checked on the outer control.
    QLineEdit* box = qobject_cast<QLineEdit*>(control);
    auto* combo = qobject_cast<QComboBox*>(control);
    auto* date = qobject_cast<QDateEdit*>(control);
    if (combo)
        box = combo->lineEdit();
    else if (date)
        box = date->findChild<QLineEdit*>();
    if (!box) {
        fail(QStringLiteral("no box to type into at ") + path);
        return;
    }
    if (!reachable(control, path))
        return;
    if (box->isReadOnly()) {
        fail(path + QStringLiteral(" is read-only"));
        return;
    }
    // setText does not emit textEdited, so the signal is emitted by hand to reach code that
    // listens for the user's edits; a date edit instead parses the new text into its date.
    box->setText(text);
    if (date)
        date->interpretText();
    else
        emit box->textEdited(box->text());
}

void Fixture::pick(const QString& path, const QString& text)
{
    auto* combo = widget<QComboBox>(path);
    if (!combo || !reachable(combo, path))
        return;
    const int index = combo->findText(text);
    if (index < 0) {
        fail(QStringLiteral("%1 does not list %2").arg(path, text));
        return;
    }
    // setCurrentIndex does not emit textActivated, which is emitted here as a user's choice would.
    combo->setCurrentIndex(index);
    emit combo->textActivated(combo->itemText(index));
}

QString Fixture::text(const QString& path) const
{
    QObject* control = object(path);
    // Types are tried in turn; anything else fails and gives an empty text.
    if (auto* e = qobject_cast<QLineEdit*>(control))
        return e->text();
    if (auto* l = qobject_cast<QLabel*>(control))
        return l->text();
    if (auto* c = qobject_cast<QComboBox*>(control))
        return c->currentText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(control))
        return m->toPlainText();
    if (auto* d = qobject_cast<QDateEdit*>(control))
        return d->text();
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(control))
        return g->title();
    fail(QStringLiteral("nothing that shows a text at ") + path);
    return {};
}

QStringList Fixture::items(const QString& path) const
{
    QStringList out;
    // A path that holds no combo box gives an empty list.
    if (auto* combo = widget<QComboBox>(path)) {
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
    }
    return out;
}

QAbstractItemView* Fixture::grid(const QString& path) const
{
    auto* view = widget<QAbstractItemView>(path);
    if (view && view->model()) {
        // Fetches every batch a lazy model holds back, so counts and searches see all rows and not
        // just those loaded so far.
        while (view->model()->canFetchMore({}))
            view->model()->fetchMore({});
    }
    return view && view->model() ? view : nullptr;
}

int Fixture::columnOf(QAbstractItemView* view, const QString& title) const
{
    const QAbstractItemModel* model = view->model();
    for (int c = 0; c < model->columnCount(); ++c) {
        // Matched on the exact header text, such as "บริษัท".
        if (model->headerData(c, Qt::Horizontal).toString() == title)
            return c;
    }
    fail(QStringLiteral("%1 has no column %2").arg(view->objectName(), title));
    return -1;
}

QStringList Fixture::column(const QString& path, const QString& title) const
{
    QStringList out;
    QAbstractItemView* view = grid(path);
    // No grid or no such column gives an empty list.
    const int c = view ? columnOf(view, title) : -1;
    if (c < 0)
        return out;
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, c).data().toString();
    return out;
}

int Fixture::rows(const QString& path) const
{
    QAbstractItemView* view = grid(path);
    // -1 tells a missing grid apart from an empty one, which gives 0.
    return view ? view->model()->rowCount() : -1;
}

QString Fixture::current(const QString& path, const QString& title) const
{
    QAbstractItemView* view = grid(path);
    const int c = view ? columnOf(view, title) : -1;
    // With no current row the result is empty, which the search test compares with found.value(0)
    // for no match.
    if (c < 0 || !view->currentIndex().isValid())
        return {};
    return view->model()->index(view->currentIndex().row(), c).data().toString();
}

bool Fixture::choose(const QString& path, const QString& title, const QString& text)
{
    QAbstractItemView* view = grid(path);
    const int c = view ? columnOf(view, title) : -1;
    if (c < 0 || !reachable(view, path))
        return false;
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        // The first row whose text matches exactly is chosen; later duplicates are never reached.
        if (model->index(r, c).data().toString() == text)
            return chooseRow(path, r);
    }
    fail(QStringLiteral("%1 lists no %2").arg(path, text));
    return false;
}

bool Fixture::chooseRow(const QString& path, int row)
{
    QAbstractItemView* view = grid(path);
    if (!view || !reachable(view, path) || row < 0 || row >= view->model()->rowCount())
        return false;
    view->setCurrentIndex(view->model()->index(row, 0));
    // False when the view did not move to the row.
    return view->currentIndex().row() == row;
}

void Fixture::closeAll()
{
    // Windows are hidden, not destroyed, so they keep their contents; every window but the login
    // window is hidden.
    for (const QString& name : m_app->windowNames()) {
        if (name != QLatin1String("login_frm"))
            m_app->window(name)->hide();
    }
}

namespace {
QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    bool ok = false;
    if (values.isEmpty()) {
        ok = q.exec(sql); // a server prepares no definitions
    } else {
        // Values bind in order to the statement's ? marks.
        q.prepare(sql);
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        ok = q.exec();
    }
    // Any failed statement ends the test program with its SQL and the engine's error.
    if (!ok)
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q;
}
} // namespace

QVariant Fixture::scalar(const QString& sql, const QVariantList& values)
{
    QSqlQuery q = run(m_app->db(), sql, values);
    // An empty result gives a null QVariant, which count reads as 0.
    return q.next() ? q.value(0) : QVariant();
}

int Fixture::count(const QString& table, const QString& where, const QVariantList& values)
{
    QString sql = QStringLiteral("select count(*) from ") + table;
    // The condition is pasted as it stands; values bind to its ? marks.
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    return scalar(sql, values).toInt();
}

void Fixture::exec(const QString& sql, const QVariantList& values)
{
    run(m_app->db(), sql, values);
}

void Fixture::failOn(const QString& table, const QString& event, const QString& text)
{
    if (onServer()) {
        // PostgreSQL needs a trigger function: for table company and event update both function
        // and trigger are named fail_company_update; the text is placed inside single quotes.
        exec(QStringLiteral("create function fail_%1_%2() returns trigger language plpgsql as "
                            "$$ begin raise exception '%3'; end $$")
                 .arg(table, event, text));
        exec(QStringLiteral("create trigger fail_%1_%2 before %2 on %1 for each row "
                            "execute function fail_%1_%2()")
                 .arg(table, event));
        return;
    }
    // SQLite's raise(abort) stops the statement and undoes what that statement changed.
    exec(QStringLiteral(
             "create trigger fail_%1_%2 before %2 on %1 begin select raise(abort, '%3'); end")
             .arg(table, event, text));
}

void Fixture::refuseWhen(const QString& timing, const QString& condition)
{
    static int counter = 0;
    // Each trigger gets its own name in the process, refuse_1, refuse_2 and so on; timing is a
    // whole clause such as "before insert on company", and an empty condition refuses every row.
    const QString name = QStringLiteral("refuse_%1").arg(++counter);
    if (onServer()) {
        const QString test = condition.isEmpty() ? QStringLiteral("true") : condition;
        // When the condition does not hold, a row trigger must return old for a delete and new
        // otherwise, or the row would be skipped.
        exec(QStringLiteral("create function %1() returns trigger language plpgsql as $$ begin "
                            "if %2 then raise exception 'refused'; end if; "
                            "if tg_op = 'DELETE' then return old; end if; return new; end $$")
                 .arg(name, test));
        exec(QStringLiteral("create trigger %1 %2 for each row execute function %1()")
                 .arg(name, timing));
        return;
    }
    const QString when =
        condition.isEmpty() ? QString() : QStringLiteral(" when (%1)").arg(condition);
    exec(QStringLiteral("create trigger %1 %2%3 begin select raise(abort, 'refused'); end")
             .arg(name, timing, when));
}

void Fixture::setLastCount(const QString& table, qint64 count)
{
    // After this the next new row gets count + 1 on either engine: setval marks the value as used,
    // and SQLite keeps the last automatic number in sqlite_sequence.
    if (onServer())
        exec(QStringLiteral("select setval(pg_get_serial_sequence('%1', 'count'), %2)")
                 .arg(table)
                 .arg(count));
    else
        exec(QStringLiteral("update sqlite_sequence set seq = ? where name = ?"), {count, table});
}

QString Fixture::kindOf(const QString& column) const
{
    if (!onServer())
        return QStringLiteral("typeof(%1)").arg(column);
    return QStringLiteral("case when %1 is null then 'null' "
                          "when pg_typeof(%1) = 'double precision'::regtype then 'real' "
                          "when pg_typeof(%1) = 'bigint'::regtype then 'integer' "
                          "else 'text' end")
        .arg(column);
}

QString Fixture::realText(const QString& column) const
{
    if (!onServer())
        return column;
    // A whole double such as 3 prints as "3" on PostgreSQL, so ".0" is added to match SQLite's
    // "3.0", while 2.5 stays "2.5"; the 1e15 limit keeps the cast to bigint in range.
    return QStringLiteral("(case when %1 = trunc(%1) and abs(%1) < 1e15 "
                          "then trunc(%1)::bigint::text || '.0' else %1::text end)")
        .arg(column);
}

} // namespace testing
