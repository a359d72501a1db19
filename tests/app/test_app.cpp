// Start-up, the main window and the login, the choice of database made at the login, and
// every window as its form declares it.

#include "app/maker.h"
#include "app/serverpassword.h"
#include "app/startup.h"
#include "app/storechoice.h"
#include "data/passwords.h"
#include "fixture.h"
#include "ui/charlimit.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

using testing::Fixture;

namespace {
// The message the login shows after a refused user name or password; failuresUntilEnd and
// loginAttempt compare against it exactly.
const QString wrongText = QStringLiteral("Username หรือ Password ไม่ถูกต้อง");
// Shown when either login box is empty, and such an attempt is not counted. QCOMPARE matches
// exactly, so the trailing space belongs to the expected text.
const QString emptyText = QStringLiteral("กรุณากรอก Username และ Password ");
// Shown when OK in the database window saves a changed choice. serverChoiceSaved expects no
// message at all when OK saves nothing new.
const QString nextStartText = QStringLiteral("การเปลี่ยนฐานข้อมูลจะมีผลเมื่อเริ่มโปรแกรมครั้งถัดไป");

// The user's settings as the program keeps them, every key with its value.
QMap<QString, QString> storedSettings()
{
    // Same organization and application pair as the program's settings. After initTestCase this
    // resolves inside the temporary folder, not the user's own settings.
    QSettings s(QStringLiteral("tavu"), QStringLiteral("tavu"));
    QMap<QString, QString> out;
    // allKeys flattens groups into "group/key" form, which is why the tests compare keys such as
    // "store/kind" and "store/server".
    for (const QString& key : s.allKeys())
        out.insert(key, s.value(key).toString());
    return out;
}

// The database window as the user opens it, from the login.
void openServerWindow(Fixture& fx)
{
    // Cleared first, so the comparison below sees only the windows opened by this one click.
    fx.modal.shown.clear();
    fx.click("login_frm/server_btn");
    // Exactly one modal window, the database window, must come up from the button.
    QCOMPARE(fx.modal.shown, QStringList{"server_frm"});
    QVERIFY(fx.window("server_frm")->isVisible());
}

// Chooses the server and types its four boxes.
void typeServer(Fixture& fx, const QString& host, const QString& port, const QString& db,
                const QString& user)
{
    // The server's four boxes are closed to typing while the file is chosen (see
    // choosingTheFileKeepsTheServer), so the server choice is clicked before anything is typed.
    fx.click("server_frm/store_server");
    fx.type("server_frm/srv_host", host);
    fx.type("server_frm/srv_port", port);
    fx.type("server_frm/srv_db", db);
    fx.type("server_frm/srv_user", user);
}

// Whether the radio button at that path is on; used to read which kind of store the database
// window shows.
bool checked(Fixture& fx, const QString& path)
{
    return fx.widget<QRadioButton>(path)->isChecked();
}

// Answers the server's password window once it is up (typing the password and pressing
// the button, or Esc) and records what it showed. Any other window that comes up is
// closed, so that a test fails rather than waits.
class PasswordAnswer {
public:
    // Must be constructed before the blocking call it answers. The timer fires only while an event
    // loop runs, which is the modal window's own loop inside that call.
    PasswordAnswer(const QString& password, const QString& button)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, password, button] {
            // Until the password window is up there is no modal widget, and the poll simply waits
            // for the next tick.
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            // Any other modal window is closed and polling continues, so an unexpected box cannot
            // block the test.
            if (w->objectName() != "server_pass_frm") {
                w->close();
                return;
            }
            // Stopped before answering, so the window is answered once only and later windows are
            // left alone.
            m_poll.stop();
            // Recorded only when the password window was actually seen; serverPasswordAsked checks
            // it is still false when the environment supplies the password.
            asked = true;
            caption = w->windowTitle();
            prompt = w->findChild<QLabel*>("srv_address")->text();
            auto* box = w->findChild<QLineEdit*>("srv_pass");
            echo = box->echoMode();
            // "Esc" is not a button name: it sends the Escape key, which a QDialog takes as
            // rejection.
            if (button == "Esc") {
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
            // The box is filled before the button is pressed, so the window reads this text when
            // it accepts.
            box->setText(password);
            w->findChild<QPushButton*>(button)->click();
        });
        m_poll.start(10);
    }

    bool asked = false;
    QString caption;
    QString prompt;
    // Stays Normal when the window never came up; serverPasswordAsked expects Password.
    QLineEdit::EchoMode echo = QLineEdit::Normal;

private:
    // Owned by the object, so polling ends when the object goes out of scope, even if no window
    // ever appeared.
    QTimer m_poll;
};

// Wrong passwords until the program ends; how many were answered before it did.
int failuresUntilEnd(Fixture& fx)
{
    // Capped at 10, so a program that never ends still returns and the caller's comparison fails
    // rather than loops.
    int answered = 0;
    while (!fx.ended && answered < 10) {
        // Each wrong attempt either ends the program or is answered with wrongText.
        fx.login("admin", "wrong");
        // The attempt that ends the program is not counted. Example: after one earlier failure,
        // two more are answered and the third ends it, so this returns 2.
        if (fx.ended)
            break;
        // Any other message gives -1, which no expected count matches.
        if (fx.msg.takeInfo() != wrongText)
            return -1;
        ++answered;
    }
    return answered;
}

// A form as its .ui file declares it: the top widget's name and class, the names of its
// widgets and actions, and its promoted widgets (name and class).
struct Form {
    // Name of the first widget element in the file, which in a Designer form is the top widget;
    // empty if the file has none.
    QString top;
    // Class of that top widget; everyWindowAsItsFormSays treats only QDialog and QMainWindow tops
    // as windows.
    QString topClass;
    QStringList names;
    // Widgets whose class is namespaced (contains "::"): the kit's own widgets placed in the form,
    // with the name each was given.
    QList<std::pair<QString, QString>> promoted;
};

QList<Form> formsOfTheSourceTree()
{
    QStringList customClasses;
    QList<Form> forms;
    // Every .ui file under the source tree's src folder given by TAVU_SOURCE_DIR, searched through
    // subfolders.
    QDirIterator it(QStringLiteral(TAVU_SOURCE_DIR "/src"), {QStringLiteral("*.ui")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened is skipped, not reported.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Form form;
        // Class names this file declares in its customwidget sections, used only to check the
        // promoted widgets below.
        QStringList classes;
        QXmlStreamReader xml(&file);
        // True between a customwidget start and end tag. A class element is read only there, so
        // other class elements in the file are ignored.
        bool inCustom = false;
        while (!xml.atEnd()) {
            xml.readNext();
            // Of the non-start tokens, only the end of a customwidget matters.
            if (!xml.isStartElement()) {
                if (xml.isEndElement() && xml.name() == QLatin1String("customwidget"))
                    inCustom = false;
                continue;
            }
            // Read for every start element; it is empty when the element has no name attribute.
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            if (xml.name() == QLatin1String("widget")) {
                const QString cls = xml.attributes().value(QLatin1String("class")).toString();
                // Widgets nest inside the top widget, so the first widget start tag met is the
                // top; every later one is a control.
                if (form.top.isEmpty()) {
                    form.top = name;
                    form.topClass = cls;
                } else {
                    form.names << name;
                    // Plain Qt classes have no "::", so only namespaced classes count as promoted.
                    if (cls.contains(QLatin1String("::")))
                        form.promoted.append({name, cls});
                }
            } else if (xml.name() == QLatin1String("action")) {
                form.names << name;
            } else if (xml.name() == QLatin1String("customwidget")) {
                inCustom = true;
            } else if (inCustom && xml.name() == QLatin1String("class")) {
                // readElementText consumes the text and moves the reader to the class element's
                // end tag.
                classes << xml.readElementText();
            }
        }
        // A parse error only warns; the form is still added with whatever was read before the
        // error.
        if (xml.hasError())
            qWarning("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
        // A promoted class missing from this same file's customwidget declarations is warned
        // about, not failed.
        for (const auto& [name, cls] : form.promoted) {
            if (!classes.contains(cls))
                qWarning("%s: %s is not declared a custom widget", qPrintable(file.fileName()),
                         qPrintable(cls));
        }
        // Every readable file gives a form, even one with no widget (empty top).
        forms << form;
    }
    return forms;
}

// Every name the form declares is found under root, and so are the names of the forms
// of the shared widgets it places.
void expectNames(QObject* root, const Form& form, const QList<Form>& forms, QStringList& missing)
{
    // findChild searches recursively, so a declared name may sit at any depth under root. A name
    // not found is recorded as "root/name".
    for (const QString& name : form.names) {
        if (!root->findChild<QObject*>(name))
            missing << root->objectName() + QLatin1Char('/') + name;
    }
    for (const auto& [name, cls] : form.promoted) {
        // The last part of a namespaced class, e.g. "ui::Picker" gives "Picker". It is matched
        // against form top names, so a shared widget's form must name its top widget after its
        // class.
        const QString shortName = cls.section(QStringLiteral("::"), -1);
        for (const Form& inner : forms) {
            // Only forms of the shared widget placed here are visited; a promoted class with no
            // matching form adds no expectation.
            if (inner.top != shortName)
                continue;
            QObject* placed = root->findChild<QObject*>(name);
            // inherits is given the full namespaced name, as the meta-object records it. A missing
            // widget and one of another class are both reported as "root/name as class".
            if (!placed || !placed->inherits(qPrintable(cls)))
                missing << root->objectName() + QLatin1Char('/') + name + QStringLiteral(" as ") +
                               cls;
            else
                expectNames(placed, inner, forms, missing);
        }
    }
}
} // namespace

// Qt Test runs initTestCase once, then each private slot in turn with init before each; a slot
// with a _data twin runs once per data row.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startsDisabledUnderLogin();
    void loginAttempt_data();
    void loginAttempt();
    void userKindDecidesUsersMenu_data();
    void userKindDecidesUsersMenu();
    void fourthFailureEndsProgram();
    void cancelAndCloseBoxEndProgram();
    void loginDatabaseErrorKeepsAttempts();
    void noticeText();
    void menuAndButtonsOpenTheirWindows();
    void unbuiltWindowsHidden();
    void exitEndsAtOnce();
    void aboutBox();
    void everyWindowAsItsFormSays();
    void startupCreatesMissingDatabase();
    void startupRefusesForeignFile();
    void serverWindowRefuses_data();
    void serverWindowRefuses();
    void serverChoiceSaved_data();
    void serverChoiceSaved();
    void choosingTheFileKeepsTheServer();
    void serverWindowGivenUpChangesNothing();
    void serverPasswordAsked();

private:
    // Lives for the whole run and is removed at destruction; it is the folder every test's
    // settings are written into.
    QTemporaryDir m_settings;
};

// The windows read the user's settings: every test gets settings of its own, in a
// temporary folder, never the user's.
void TestApp::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Points the standard locations at test folders rather than the user's.
    QStandardPaths::setTestModeEnabled(true);
    // Settings of the user scope in native format are redirected into the temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    // Proves the redirect took effect before any test writes a setting.
    QVERIFY(QSettings("tavu", "tavu").fileName().startsWith(m_settings.path()));
}

void TestApp::init()
{
    QSettings s("tavu", "tavu");
    // Emptied before every test, so a choice saved by one test never reaches the next; sync writes
    // the emptied state out.
    s.clear();
    s.sync();
    QCOMPARE(s.status(), QSettings::NoError);
}

void TestApp::startsDisabledUnderLogin()
{
    // Started with the login up, before anyone has logged in.
    Fixture fx(Fixture::Start::AtLogin);
    auto& main = fx.main();
    QWidget* login = fx.window("login_frm");
    QCOMPARE(main.windowTitle(), QString("ระบบบริหารงานพัสดุสำหรับหน่วยราชการ"));
    // The main window's exact size and its place at the screen's top-left corner.
    QCOMPARE(main.size(), QSize(800, 570));
    QCOMPARE(main.pos(), QPoint(0, 0));
    QVERIFY(main.isVisible());
    // Both the main window and its menu bar stay disabled until a login succeeds.
    QVERIFY(!main.isEnabled());
    QVERIFY(!main.menuBar()->isEnabled());
    QVERIFY(!fx.widget<QPushButton>("main_frm/rec_inv_btn")->isEnabled());
    QVERIFY(login->isVisible() && login->isEnabled());
    // The login stays on top and has no parent, so it is a window of its own, independent of the
    // disabled main window.
    QVERIFY(login->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(login->parent() == nullptr);
    QCOMPARE(login->windowTitle(), QString("Login"));
    // The user name box takes at most 16 characters, as characterLimit counts them.
    QCOMPARE(ui::characterLimit(fx.widget<QLineEdit>("login_frm/u_name")), 16);
    QCOMPARE(fx.widget<QLineEdit>("login_frm/u_pass")->echoMode(), QLineEdit::Password);

    // the four buttons in one column at the left, in this order, which is also the tab order
    QList<QPushButton*> buttons;
    // The order listed here is the order expected both in the layout and in the focus chain.
    for (const char* name : {"rec_inv_btn", "pay_inv_btn", "rec_dur_btn", "bor_dur_btn"})
        buttons << fx.widget<QPushButton>(QStringLiteral("main_frm/") + QLatin1String(name));
    // The central widget's layout must be a top-to-bottom box holding the four buttons.
    auto* column = qobject_cast<QBoxLayout*>(main.centralWidget()->layout());
    QVERIFY(column && column->direction() == QBoxLayout::TopToBottom);
    for (int i = 1; i < buttons.size(); ++i) {
        // Each button sits below the previous one in the layout, and Tab from the previous one
        // reaches it next.
        QVERIFY(column->indexOf(buttons[i]) > column->indexOf(buttons[i - 1]));
        QCOMPARE(buttons[i - 1]->nextInFocusChain(), static_cast<QWidget*>(buttons[i]));
    }
    for (QPushButton* b : buttons)
        QCOMPARE(column->itemAt(column->indexOf(b))->alignment(), Qt::AlignLeft);

    // The first-use account enables the main window and hides the login.
    fx.login("admin", "admin");
    QVERIFY(main.isEnabled());
    QVERIFY(!login->isVisible());
    TAVU_CHECK_BOXES(fx);
}

void TestApp::loginAttempt_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // Each row states its outcome: an empty message means the login succeeds, otherwise the
    // message that must be shown.
    QTest::addColumn<QString>("message"); // empty: the login succeeds
    // Wrong attempts still answered with a message before the ending one. One wrong attempt uses
    // one of three, giving 2; refused empty boxes count none, giving 3. Success rows do not read
    // it.
    QTest::addColumn<int>("attemptsLeft");
    QTest::newRow("first-use account") << "admin"
                                       << "admin"
                                       << "" << 3;
    // The user name matches whatever its case, while the password row below shows the password's
    // case does matter.
    QTest::newRow("user name in other case") << "ADMIN"
                                             << "admin"
                                             << "" << 3;
    QTest::newRow("password in other case") << "admin"
                                            << "ADMIN" << wrongText << 2;
    QTest::newRow("wrong password") << "admin"
                                    << "secret" << wrongText << 2;
    QTest::newRow("unknown user") << "nobody"
                                  << "admin" << wrongText << 2;
    // Quotes in the password are taken as plain characters and refused like any other wrong
    // password.
    QTest::newRow("quotes in password") << "admin"
                                        << "x\" or \"1\"=\"1" << wrongText << 2;
    QTest::newRow("single quotes in password") << "admin"
                                               << "x' or '1'='1" << wrongText << 2;
    // An empty box is refused before any lookup, so it counts as no attempt and three remain.
    QTest::newRow("empty password") << "admin"
                                    << "" << emptyText << 3;
    QTest::newRow("empty user name") << ""
                                     << "admin" << emptyText << 3;
}

void TestApp::loginAttempt()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(int, attemptsLeft);
    Fixture fx(Fixture::Start::AtLogin);
    QWidget* login = fx.window("login_frm");
    fx.login(user, password);
    if (message.isEmpty()) {
        QVERIFY(fx.main().isEnabled());
        QVERIFY(!login->isVisible());
        QAction* users = fx.action("main_frm/user_info_menu");
        users->setVisible(true); // a hidden item always reads disabled
        // The first-use account may open the users window.
        QVERIFY(users->isEnabled());
        QVERIFY(!fx.ended);
    } else {
        QCOMPARE(fx.msg.takeInfo(), message);
        QVERIFY(!fx.main().isEnabled());
        QVERIFY(login->isVisible());
        // After a wrong login both boxes are emptied. After a refusal for an empty box they keep
        // what was typed: in "empty password" the user box still holds "admin".
        const bool cleared = message == wrongText;
        QCOMPARE(fx.text("login_frm/u_name").isEmpty(), cleared || user.isEmpty());
        QCOMPARE(fx.text("login_frm/u_pass").isEmpty(), cleared || password.isEmpty());
        QVERIFY(!fx.ended);
        // the attempts left are answered, the next one ends the program
        QCOMPARE(failuresUntilEnd(fx), attemptsLeft);
        QVERIFY(fx.ended);
    }
    TAVU_CHECK_BOXES(fx);
}

void TestApp::userKindDecidesUsersMenu_data()
{
    // The user kind stored in u_type_id decides whether the users menu item is enabled.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("usersMenu");
    // Kinds 0 and 1 may open the users window; kind 2 may not.
    QTest::newRow("kind 0") << 0 << true;
    QTest::newRow("kind 1") << 1 << true;
    QTest::newRow("kind 2") << 2 << false;
}

void TestApp::userKindDecidesUsersMenu()
{
    QFETCH(int, kind);
    QFETCH(bool, usersMenu);
    Fixture fx(Fixture::Start::AtLogin);
    // Two accounts with the same name and password: the first row decides the kind.
    fx.exec("insert into user_login(empid,userid,u_pass,u_type_id) values('x','clerk',?,?)",
            {data::hashPassword("pw"), kind});
    // The second row gets the opposite outcome (kind 1 when the first is 2, else 2), so the result
    // would flip if the second row decided the kind.
    fx.exec("insert into user_login(empid,userid,u_pass,u_type_id) values('y','clerk',?,?)",
            {data::hashPassword("pw"), kind == 2 ? 1 : 2});
    fx.login("clerk", "pw");
    QVERIFY(fx.main().isEnabled());
    QAction* users = fx.action("main_frm/user_info_menu");
    users->setVisible(true); // a hidden item always reads disabled
    QCOMPARE(users->isEnabled(), usersMenu);
    TAVU_CHECK_BOXES(fx);
}

void TestApp::fourthFailureEndsProgram()
{
    Fixture fx(Fixture::Start::AtLogin);
    // Three wrong attempts are each answered with wrongText, and the program goes on.
    for (int i = 0; i < 3; ++i) {
        fx.login("admin", "wrong");
        QCOMPARE(fx.msg.takeInfo(), wrongText);
        QVERIFY(!fx.ended);
    }
    fx.login("", ""); // a refused attempt does not count
    QCOMPARE(fx.msg.takeInfo(), emptyText);
    QVERIFY(!fx.ended);
    // The fourth counted failure ends the program at once.
    fx.login("admin", "wrong");
    QVERIFY(fx.ended);
    TAVU_CHECK_BOXES(fx); // no message at the fourth failure
}

void TestApp::cancelAndCloseBoxEndProgram()
{
    {
        Fixture fx(Fixture::Start::AtLogin);
        // Cancel at the login ends the program with no attempt made.
        fx.click("login_frm/can_btn");
        QVERIFY(fx.ended);
    }
    {
        Fixture fx(Fixture::Start::AtLogin);
        fx.login("admin", "bad");
        QCOMPARE(fx.msg.takeInfo(), wrongText);
        QVERIFY(!fx.ended);
        fx.window("login_frm")->close(); // the title bar's close box
        QVERIFY(fx.ended);
        TAVU_CHECK_BOXES(fx);
    }
}

void TestApp::loginDatabaseErrorKeepsAttempts()
{
    Fixture fx(Fixture::Start::AtLogin);
    // With the table renamed the lookup fails inside the database, and the error names the missing
    // table.
    fx.exec("alter table user_login rename to user_login_gone");
    fx.login("admin", "admin");
    // This comes as an error box, not as wrongText.
    QVERIFY(fx.msg.takeError().contains("user_login"));
    // The program stays at the login.
    QVERIFY(!fx.main().isEnabled());
    QVERIFY(fx.window("login_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
    // the failed look-up was no attempt: three wrong ones are still answered
    fx.exec("alter table user_login_gone rename to user_login");
    // All three answered failures remain, as if no attempt had been made.
    QCOMPARE(failuresUntilEnd(fx), 3);
    TAVU_CHECK_BOXES(fx);
}

void TestApp::noticeText()
{
    Fixture fx(Fixture::Start::AtLogin);
    // The notice box's text, one element per line; "descripton" is the form's own object name for
    // it.
    const QStringList lines = fx.text("login_frm/descripton").split('\n');
    QCOMPARE(lines.size(), 17);
    QCOMPARE(lines[0], QString("ใช้งานครั้งแรก "));
    QCOMPARE(lines[1], QString("Username : admin"));
    QCOMPARE(lines[2], QString("Password : admin"));
    QCOMPARE(lines[3], QString("Username/Password นี้หลังจากใช้แล้ว"));
    QCOMPARE(lines[4], QString("กรุณาลบทิ้งเพื่อความปลอดภัยของข้อมูลท่าน"));
    QCOMPARE(lines[5], QString());
    // A rule of exactly thirty equals signs.
    QCOMPARE(lines[6], QString(30, '='));
    QCOMPARE(lines[8], QString("โปรแกรมระบบบริหารพัสดุสำหรับหน่วยราชการ "));
    QCOMPARE(lines[9], QString("TAVU2004 verion 1.0 beta"));
    // The contact lines are built from the app::maker constants, so the notice and the about box
    // give the same addresses.
    QCOMPARE(lines[12], "E-mail : " + app::maker::email);
    QCOMPARE(lines[13], "หรือที่ส่วน \"ถาม-ตอบ\" " + app::maker::web);
    QCOMPARE(lines[14], "และ Dowload รุ่นล่าสุดได้ที่ " + app::maker::web);
    // The notice cannot be edited.
    QVERIFY(fx.widget<QPlainTextEdit>("login_frm/descripton")->isReadOnly());
}

// Each menu item and the button beside it open the one window instance kept for the run.
void TestApp::menuAndButtonsOpenTheirWindows()
{
    // The fixture's default start; the main window's buttons must be clickable here.
    Fixture fx;
    // Pairs of window name and the main window's control that opens it. Most windows have both a
    // button and a menu item, listed on separate rows.
    const QList<std::pair<QString, QString>> openings{
        {"rec_list_frm", "rec_inv_btn"},
        {"rec_list_frm", "rec_inv"},
        {"pay_list_frm", "pay_inv_btn"},
        {"pay_list_frm", "pay_inv"},
        {"rec_dur_frm", "rec_dur_btn"},
        {"rec_dur_frm", "rec_dur_menu"},
        {"bor_list_frm", "bor_dur_btn"},
        {"bor_list_frm", "bor_menu"},
        {"inv_info_frm", "inv_info"},
        {"dur_info_frm", "dur_info"},
        {"comp_info_frm", "comp_info"},
        {"land_info_frm", "land_info"},
        {"building_info_frm", "building_info"},
        {"emp_info_frm", "emp_info"},
        {"user_info_frm", "user_info_menu"},
        {"rep_info_frm", "rep_info_menu"},
        {"dur_rep_frm", "rep_menu"},
        {"about_frm", "N1"},
        {"backup_frm", "back_up"},
        {"rollback_frm", "rollback_btn"},
    };
    int built = 0;
    // A window the application did not build is skipped; unbuiltWindowsHidden checks that its
    // controls are hidden instead.
    for (const auto& [window, control] : openings) {
        ui::Window* w = fx.app().window(window);
        if (!w)
            continue;
        ++built;
        // Cleared, so each click is checked for opening exactly its own window.
        fx.modal.shown.clear();
        fx.click("main_frm/" + control);
        QCOMPARE(fx.modal.shown, QStringList{window});
        QVERIFY(w->isVisible());
        // The application hands back the same object after opening, so the window is kept for the
        // run rather than made anew.
        QCOMPARE(fx.app().window(window), w); // the same instance at every opening
        // Hidden again, so the next row's opening is a fresh showing.
        w->hide();
    }
    // At least one window must be built, or the loop would prove nothing.
    QVERIFY(built >= 1);
    fx.msg.reset(); // windows opened empty-handed may say so; this test is about the shell
}

void TestApp::unbuiltWindowsHidden()
{
    Fixture fx;
    const QList<std::pair<QString, QString>> items{
        {"dur_info", "dur_info_frm"}, {"land_info", "land_info_frm"}, {"emp_info", "emp_info_frm"},
        {"rep_menu", "dur_rep_frm"},  {"back_up", "backup_frm"},      {"N1", "about_frm"},
        {"inv_info", "inv_info_frm"}, {"rec_inv", "rec_list_frm"},
    };
    // Each menu item is visible exactly when its window exists, so a user never meets an item that
    // opens nothing.
    for (const auto& [action, window] : items)
        QCOMPARE(fx.action("main_frm/" + action)->isVisible(), fx.app().window(window) != nullptr);
    // The same rule holds for a button of the main window.
    QCOMPARE(fx.widget<QPushButton>("main_frm/pay_inv_btn")->isVisible(),
             fx.app().window("pay_list_frm") != nullptr);
    // The exit item and the ut_01 menu are visible whatever windows are built.
    QVERIFY(fx.action("main_frm/close_menu")->isVisible());
    QVERIFY(fx.widget<QMenu>("main_frm/ut_01")->menuAction()->isVisible());
}

void TestApp::exitEndsAtOnce()
{
    Fixture fx;
    // Exit from the menu ends the program at once.
    fx.click("main_frm/close_menu");
    QVERIFY(fx.ended);
    TAVU_CHECK_BOXES(fx); // no question
}

void TestApp::aboutBox()
{
    Fixture fx;
    // The about window already exists with its caption before it is first opened.
    QCOMPARE(fx.window("about_frm")->windowTitle(), QString("เกี่ยวกับโปรแกรม"));
    fx.click("main_frm/N1");
    QVERIFY(fx.window("about_frm")->isVisible());
    // Each label's text is compared exactly, trailing spaces included.
    QCOMPARE(fx.text("about_frm/Label1"), QString("โปรแกรมจัดการงานพัสดุสำหรับหน่วยรายการ"));
    QCOMPARE(fx.text("about_frm/Label2"), QString("TAVU2004 V.1.0-Beta"));
    QCOMPARE(fx.text("about_frm/Label3"), QString("จัดทำโดย "));
    QCOMPARE(fx.text("about_frm/Label11"), QString("ที่อยู่"));
    QCOMPARE(fx.text("about_frm/Label5"), QString("โทรศัพท์"));
    QCOMPARE(fx.text("about_frm/Label9"), QString("Fax."));
    QCOMPARE(fx.text("about_frm/Label6"), QString("E-mail"));
    QCOMPARE(fx.text("about_frm/Label8"), app::maker::email); // as the login notice gives it
    // Its button hides the window again.
    fx.click("about_frm/Button1");
    QVERIFY(!fx.window("about_frm")->isVisible());
}

// Every window of the start-up table, the main window and the login exist under their
// names, in start-up order, with their captions and sizes; every control their forms
// declare is there under its name.
void TestApp::everyWindowAsItsFormSays()
{
    // What each window must show: its object name, its caption and its designed size.
    struct Expected {
        QString name;
        QString caption;
        QSize size;
    };
    // The main window and the login come first; the rest are listed in start-up order.
    const QList<Expected> windows{
        {"main_frm", "ระบบบริหารงานพัสดุสำหรับหน่วยราชการ", {800, 570}},
        {"login_frm", "Login", {325, 346}},
        {"inv_info_frm", "ข้อมูลวัสดุ", {800, 600}},
        {"add_inv_frm", "เพิ่มรายชื่อวัสดุ", {359, 266}},
        {"dur_info_frm", "ข้อมูลครุภัณฑ์", {806, 552}},
        {"add_dur_frm", "เพิ่มรายชื่อครุภัณฑ์", {352, 227}},
        {"comp_info_frm", "ข้อมูลบริษัท", {800, 564}},
        {"add_comp_frm", "เพิ่มรายชื่อบริษัท", {324, 184}},
        {"emp_info_frm", "ข้อมูลเจ้าหน้าที่", {800, 555}},
        {"user_info_frm", "ข้อมูลผู้ใช้ระบบ", {800, 554}},
        {"add_emp_frm", "เพิ่มรายชื่อเจ้าหน้าที่", {400, 267}},
        {"edit_emp_frm", "แก้ไขข้อมูลเจ้าหน้าที่", {354, 217}},
        {"land_info_frm", "ข้อมูลที่ดิน", {800, 557}},
        {"add_building_frm", "เพิ่มรายการสิ่งปลูกสร้าง", {363, 290}},
        {"add_doc_frm", "เอกสารอ้างอิง", {343, 195}},
        {"add_land_frm", "เพิ่มรายการที่ดิน", {481, 393}},
        {"edit_land_frm", "แก้ไขข้อมูลที่ตั้งที่ดิน", {481, 381}},
        {"edit_doc_frm", "แก้ไขรายละเอียดเอกสารอ้างอิง", {362, 194}},
        {"building_info_frm", "ข้อมูลสิ่งปลูกสร้าง", {800, 600}},
        {"edit_building_frm", "แก้ไขรายการสิ่งปลูกสร้าง", {362, 291}},
        {"new_pay_frm", "เพิ่มรายการเบิกวัสดุ", {696, 480}},
        {"new_rec_frm", "เพิ่มรายการรับวัสดุ", {696, 480}},
        {"pay_list_frm", "รายการเบิกวัสดุ", {800, 600}},
        {"rec_list_frm", "รายการรับวัสดุ", {800, 600}},
        {"rec_dur_frm", "รายการรับครุภัณฑ์", {800, 596}},
        {"new_rec_dur_frm", "เพิ่มรายการรับครุภัณฑ์", {800, 554}},
        {"add_item_frm", "เพิ่มรายการครุภัณฑ์", {328, 155}},
        {"bor_list_frm", "รายการยืม-คืนครุภัณฑ์", {800, 600}},
        {"new_bor_frm", "รายการยืมครุภัณฑ์", {696, 480}},
        {"rep_info_frm", "รายการแจ้งซ่อมครุภัณฑ์", {800, 600}},
        {"add_inform_frm", "แจ้งซ่อมครุภัณฑ์", {697, 484}},
        {"add_inform_item", "เพิ่มรายการแจ้งซ่อม", {429, 156}},
        {"dur_rep_frm", "รายการครุภัณฑ์ส่งซ่อม", {800, 600}},
        {"add_rep_frm", "รายการส่งซ่อม", {707, 483}},
        {"find_dept_frm", "ค้นหารายชื่อหน่วยงาน", {696, 322}},
        {"rec_rep_frm", "รายการรับครุภัณฑ์ที่ส่งซ่อม", {800, 480}},
        {"add_dur_item_frm", "เพิ่มรายการครุภัณฑ์", {334, 195}},
        {"edit_inv_frm", "แก้ไขรายชื่อวัสดุ", {357, 264}},
        {"edit_comp_frm", "แก้ไขข้อมูลบริษัท", {326, 184}},
        {"edit_dur_frm", "แก้ไขข้อมูลครุภัณฑ์", {358, 228}},
        {"add_emp2_frm", "เพิ่มรายชื่อเจ้าหน้าที่", {399, 195}},
        {"edit_emp2_frm", "แก้ไขข้อมูลเจ้าหน้าที่", {399, 193}},
        {"backup_frm", "สำรองฐานข้อมูล", {472, 194}},
        {"rollback_frm", "เรียกคืนฐานข้อมูล", {449, 197}},
        {"about_frm", "เกี่ยวกับโปรแกรม", {364, 234}},
        {"office_frm", "ข้อมูลหน่วยงาน", {500, 430}},
        {"inv_card_frm", "บัญชีวัสดุ", {800, 600}},
        {"inv_stock_frm", "รายงานวัสดุคงเหลือ", {800, 600}},
        {"dur_card_frm", "ทะเบียนครุภัณฑ์", {800, 600}},
        {"slip_frm", "พิมพ์เอกสาร", {800, 640}},
        {"asset_card_frm", "ทะเบียนคุมทรัพย์สิน", {800, 600}},
        {"asset_year_frm", "รายงานทรัพย์สินประจำปี", {800, 600}},
        {"overdue_frm", "รายการครุภัณฑ์ค้างคืน", {800, 600}},
        {"late_rep_frm", "รายการครุภัณฑ์ส่งซ่อมเกินกำหนด", {800, 600}},
        {"server_frm", "ฐานข้อมูล", {420, 330}},
    };
    Fixture fx(Fixture::Start::AtLogin);
    // Built as login_frm followed by every name from the third entry on, skipping main_frm and
    // login_frm. So it reads login_frm, inv_info_frm, add_inv_frm, and so on.
    QStringList order{"login_frm"};
    for (const Expected& e : windows.mid(2))
        order << e.name;
    // The start-up table omits the login (mid(1) drops it), and the application's own list has the
    // login first; the main window is in neither.
    QCOMPARE(app::startupWindowNames(), order.mid(1));
    QCOMPARE(fx.app().windowNames(), order);

    // Parsed once and shared by the loop below and by the check that every window form is created.
    const QList<Form> forms = formsOfTheSourceTree();
    QStringList missing;
    for (const Expected& e : windows) {
        QWidget* w = fx.window(e.name);
        QVERIFY2(w, qPrintable(e.name));
        QCOMPARE(w->objectName(), e.name);
        QCOMPARE(w->windowTitle(), e.caption);
        // Shown before the size is read, so the layout's minimum size has been applied.
        w->show();
        // the form's size, or more where its layout needs more
        QCOMPARE(w->size(), e.size.expandedTo(w->minimumSize()));
        // The form is found by its top widget's name, which must equal the window's object name.
        const auto form = std::find_if(forms.cbegin(), forms.cend(),
                                       [&](const Form& f) { return f.top == e.name; });
        QVERIFY2(form != forms.cend(), qPrintable(e.name + " has no form"));
        // Missing names are gathered over all windows, so one failure lists every gap at once.
        expectNames(w, *form, forms, missing);
    }
    // and every window form is a window of the program, but for the password of a server,
    // asked before there is a database to make the windows on (serverPasswordAsked)
    for (const Form& f : forms) {
        if (f.top == QLatin1String("server_pass_frm"))
            continue;
        // Only forms whose top is a QDialog or QMainWindow are windows; forms of shared widgets
        // need not be created as windows.
        if (f.topClass == QLatin1String("QDialog") || f.topClass == QLatin1String("QMainWindow"))
            QVERIFY2(fx.window(f.top), qPrintable(f.top + " is not created"));
    }
    // Every control missing anywhere is named in one message.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    // Every listed window has a form, and there may be more forms besides (shared widgets, the
    // server password).
    QVERIFY(forms.size() >= windows.size());
}

void TestApp::startupCreatesMissingDatabase()
{
    // Nothing opened yet: neither the database file nor its folder exists.
    Fixture fx(Fixture::Start::Unopened);
    QVERIFY(!QFile::exists(fx.dbPath()));
    QVERIFY(!QDir(QFileInfo(fx.dbPath()).absolutePath()).exists());
    // Start-up makes the folder and the file and seeds them: one login account and four dur_status
    // rows.
    QVERIFY(fx.start());
    QVERIFY(QFile::exists(fx.dbPath()));
    QCOMPARE(fx.count("user_login"), 1);
    QCOMPARE(fx.count("dur_status"), 4);
    // The seeded first-use account logs in on the new database.
    fx.login("admin", "admin");
    QVERIFY(fx.main().isEnabled());
}

void TestApp::startupRefusesForeignFile()
{
    Fixture fx(Fixture::Start::Unopened);
    // The folder exists and holds, under the database's name, a file that is not a database.
    QDir().mkpath(QFileInfo(fx.dbPath()).absolutePath());
    {
        QFile f(fx.dbPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("office notes, not a database");
    }
    // Start-up refuses that file, and the reason it gives says the file is not this program's
    // database.
    QVERIFY(!fx.start());
    QVERIFY(fx.app().databaseError().contains("ไม่ใช่ฐานข้อมูลของโปรแกรมนี้"));
    QFile f(fx.dbPath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The refused file is left byte for byte as it was.
    QCOMPARE(f.readAll(), QByteArray("office notes, not a database"));
}

// OK refuses a server whose boxes are missing or wrong, names what to mend, puts the cursor
// there, and leaves the settings as they were.
void TestApp::serverWindowRefuses_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("db");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("message");
    // Object name of the box that must hold the focus after the refusal.
    QTest::addColumn<QString>("box");
    const QString noHost = "กรุณากรอกชื่อเครื่องแม่ข่าย";
    const QString badPort = "พอร์ตต้องเป็นตัวเลขตั้งแต่ 1 ถึง 65535";
    QTest::newRow("no host") << ""
                             << "5432"
                             << "tavu"
                             << "office" << noHost << "srv_host";
    QTest::newRow("host of spaces") << "   "
                                    << "5432"
                                    << "tavu"
                                    << "office" << noHost << "srv_host";
    // With every box empty the host is named, so the host is checked before the other boxes.
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << "" << noHost << "srv_host";
    // Only ports 1 to 65535 pass; 0, 65536, an empty box, a minus sign and a letter are refused
    // alike.
    QTest::newRow("port 0") << "db1"
                            << "0"
                            << "tavu"
                            << "office" << badPort << "srv_port";
    QTest::newRow("port 65536") << "db1"
                                << "65536"
                                << "tavu"
                                << "office" << badPort << "srv_port";
    QTest::newRow("no port") << "db1"
                             << ""
                             << "tavu"
                             << "office" << badPort << "srv_port";
    QTest::newRow("negative port") << "db1"
                                   << "-1"
                                   << "tavu"
                                   << "office" << badPort << "srv_port";
    QTest::newRow("letter in port") << "db1"
                                    << "54x2"
                                    << "tavu"
                                    << "office" << badPort << "srv_port";
    // Thai digits are refused like letters.
    QTest::newRow("Thai digits") << "db1"
                                 << "๕๔๓๒"
                                 << "tavu"
                                 << "office" << badPort << "srv_port";
    // A database name of a single space counts as empty, so values are trimmed before they are
    // checked.
    QTest::newRow("no database") << "db1"
                                 << "5432"
                                 << " "
                                 << "office"
                                 << "กรุณากรอกชื่อฐานข้อมูล"
                                 << "srv_db";
    QTest::newRow("no user") << "db1"
                             << "5432"
                             << "tavu"
                             << ""
                             << "กรุณากรอกชื่อผู้ใช้ของฐานข้อมูล"
                             << "srv_user";
    // A slash in the database name is refused.
    QTest::newRow("slash in database") << "db1"
                                       << "5432"
                                       << "a/b"
                                       << "office"
                                       << "ชื่อฐานข้อมูลต้องไม่มีเครื่องหมาย /"
                                       << "srv_db";
    // A bad host is named in the message. The host "db1:6543" is refused while "::1" is accepted
    // in serverChoiceSaved, so a colon alone does not fail the check.
    QTest::newRow("space in host") << "db server"
                                   << "5432"
                                   << "tavu"
                                   << "office"
                                   << "ชื่อเครื่องแม่ข่าย db server ไม่ถูกต้อง"
                                   << "srv_host";
    QTest::newRow("port in host") << "db1:6543"
                                  << "5432"
                                  << "tavu"
                                  << "office"
                                  << "ชื่อเครื่องแม่ข่าย db1:6543 ไม่ถูกต้อง"
                                  << "srv_host";
}

void TestApp::serverWindowRefuses()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, db);
    QFETCH(QString, user);
    QFETCH(QString, message);
    QFETCH(QString, box);
    Fixture fx(Fixture::Start::AtLogin);
    openServerWindow(fx);
    typeServer(fx, host, port, db, user);
    fx.click("server_frm/ok_btn");
    QCOMPARE(fx.msg.takeInfo(), message);
    QWidget* window = fx.window("server_frm");
    // A refusal leaves the window open with the cursor in the box to mend.
    QVERIFY(window->isVisible());
    QCOMPARE(window->focusWidget(), fx.widget(QStringLiteral("server_frm/") + box));
    // Nothing has been written to the settings.
    QCOMPARE(storedSettings(), (QMap<QString, QString>{}));
    TAVU_CHECK_BOXES(fx);
    // mended, the same window takes it
    typeServer(fx, "db1", "5432", "tavu", "office");
    fx.click("server_frm/ok_btn");
    QCOMPARE(fx.msg.takeInfo(), nextStartText);
    QVERIFY(!window->isVisible());
    // The default port 5432 is left out of the saved address, while the "default port" and "other
    // port" rows show 6543 kept as ":6543".
    QCOMPARE(app::savedStoreChoice().serverAddress, QString("postgresql://office@db1/tavu"));
    TAVU_CHECK_BOXES(fx);
}

// A server chosen goes to the settings as its kind and its address, and nothing else: no
// password is asked for there, none is kept. The window shows it again at its next opening.
void TestApp::serverChoiceSaved_data()
{
    QTest::addColumn<QStringList>("typed"); // host, port, database, user
    // An empty value skips the exact comparison; the Thai-name row is checked only by reading the
    // address back.
    QTest::addColumn<QString>("address");   // as stored; "" to check its parts only
    QTest::addColumn<QStringList>("shown"); // the boxes at the next opening
    QTest::newRow("default port") << QStringList{"dbserver", "5432", "tavu", "office"}
                                  << "postgresql://office@dbserver/tavu"
                                  << QStringList{"dbserver", "5432", "tavu", "office"};
    // Spaces round each value are trimmed before saving, and a port other than 5432 is written
    // after the host.
    QTest::newRow("other port, spaces trimmed")
        << QStringList{" 10.0.0.5 ", " 6543 ", " tavu ", " office "}
        << "postgresql://office@10.0.0.5:6543/tavu"
        << QStringList{"10.0.0.5", "6543", "tavu", "office"};
    // The host is saved and shown again in lower case.
    QTest::newRow("upper-case host")
        << QStringList{"DBServer", "5432", "tavu", "office"} << "postgresql://office@dbserver/tavu"
        << QStringList{"dbserver", "5432", "tavu", "office"};
    // An IPv6 host is bracketed in the address, so its colons stay apart from the port's.
    QTest::newRow("IPv6 host") << QStringList{"::1", "5433", "tavu", "office"}
                               << "postgresql://office@[::1]:5433/tavu"
                               << QStringList{"::1", "5433", "tavu", "office"};
    QTest::newRow("Thai names, @ and : in the user")
        << QStringList{"dbserver", "5432", "พัสดุ 2569", "สมชาย@กอง:คลัง"} << ""
        << QStringList{"dbserver", "5432", "พัสดุ 2569", "สมชาย@กอง:คลัง"};
}

void TestApp::serverChoiceSaved()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, address);
    QFETCH(QStringList, shown);
    Fixture fx(Fixture::Start::AtLogin);
    openServerWindow(fx);
    // With nothing chosen yet the file is selected and the port box already holds 5432.
    QVERIFY(checked(fx, "server_frm/store_file")); // nothing chosen yet: the file
    QCOMPARE(fx.text("server_frm/srv_port"), QString("5432"));
    typeServer(fx, typed[0], typed[1], typed[2], typed[3]);
    fx.click("server_frm/ok_btn");
    QCOMPARE(fx.msg.takeInfo(), nextStartText);
    QVERIFY(!fx.window("server_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);

    const QMap<QString, QString> stored = storedSettings();
    // Exactly two keys are written, kind and address; no password key appears.
    QCOMPARE(stored.keys(), (QStringList{"store/kind", "store/server"}));
    QCOMPARE(stored["store/kind"], QString("server"));
    if (!address.isEmpty())
        QCOMPARE(stored["store/server"], address);
    // the start-up reads what was typed back from the address
    const data::ServerAddress read = data::ServerAddress::parse(stored["store/server"]);
    QVERIFY(read.valid());
    QCOMPARE((QStringList{read.host, QString::number(read.port), read.database, read.user}), shown);

    // The next opening shows the server selected, with its boxes filled from the saved address.
    openServerWindow(fx);
    QVERIFY(checked(fx, "server_frm/store_server"));
    QCOMPARE((QStringList{fx.text("server_frm/srv_host"), fx.text("server_frm/srv_port"),
                          fx.text("server_frm/srv_db"), fx.text("server_frm/srv_user")}),
             shown);
    // OK again, nothing changed: nothing to say, nothing written
    fx.click("server_frm/ok_btn");
    // OK with nothing changed closes the window and leaves the stored settings exactly as they
    // were.
    QVERIFY(!fx.window("server_frm")->isVisible());
    QCOMPARE(storedSettings(), stored);
    TAVU_CHECK_BOXES(fx);
    // the login is still the run's: the program goes on with its file
    fx.login("admin", "admin");
    // The choice takes effect only at the next start; this run still logs in with its file.
    QVERIFY(fx.main().isEnabled());
    TAVU_CHECK_BOXES(fx);
}

// Going back to the file keeps the last server's address, so that the window offers it
// again; the server's boxes are closed to typing while the file is chosen.
void TestApp::choosingTheFileKeepsTheServer()
{
    const QString server = "postgresql://office@dbserver:6543/tavu";
    QString error;
    // Seeds a saved server choice directly. A true first field selects the server, as the check
    // below shows, while false goes with kind "file".
    QVERIFY(app::saveStoreChoice({true, server}, &error));
    Fixture fx(Fixture::Start::AtLogin);
    openServerWindow(fx);
    QVERIFY(checked(fx, "server_frm/store_server"));
    QVERIFY(fx.widget("server_frm/srv_host")->isEnabled());
    // The file box shows the default database path with native separators.
    QCOMPARE(fx.text("server_frm/file_path"),
             QDir::toNativeSeparators(data::defaultDatabasePath()));
    fx.click("server_frm/store_file");
    // Choosing the file closes all four server boxes to typing.
    for (const char* box : {"srv_host", "srv_port", "srv_db", "srv_user"})
        QVERIFY2(!fx.widget(QStringLiteral("server_frm/") + box)->isEnabled(), box);
    // what the boxes hold no longer matters
    fx.widget<QLineEdit>("server_frm/srv_host")->clear();
    // OK is accepted with an empty host box, since the boxes no longer count.
    fx.click("server_frm/ok_btn");
    QCOMPARE(fx.msg.takeInfo(), nextStartText);
    // The kind turns to "file" while the last server's address is kept.
    QCOMPARE(storedSettings(),
             (QMap<QString, QString>{{"store/kind", "file"}, {"store/server", server}}));
    QCOMPARE(app::savedStoreChoice(), (app::StoreChoice{false, server}));

    openServerWindow(fx);
    QVERIFY(checked(fx, "server_frm/store_file"));
    // The kept address still fills the server boxes, though the file is selected.
    QCOMPARE(fx.text("server_frm/srv_host"), QString("dbserver"));
    QCOMPARE(fx.text("server_frm/srv_port"), QString("6543"));
    // Cancel closes the window without saving anything.
    fx.click("server_frm/cancel_btn");
    TAVU_CHECK_BOXES(fx);
}

// Cancel, Esc and the close box each leave the settings as they were, and the next opening
// shows them, not what was typed.
void TestApp::serverWindowGivenUpChangesNothing()
{
    const QString server = "postgresql://office@dbserver/tavu";
    QString error;
    QVERIFY(app::saveStoreChoice({true, server}, &error));
    // The settings file's own path. The lambda yields empty bytes when the file cannot be read.
    const QString file = QSettings("tavu", "tavu").fileName();
    const auto content = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = content();
    // The file holds the seeded server, so comparing bytes later proves that very choice survived.
    QVERIFY(before.contains("dbserver"));

    Fixture fx(Fixture::Start::AtLogin);
    QWidget* window = fx.window("server_frm");
    // Cancel, Escape and the close box, each run through the same steps in turn.
    const QList<std::pair<QString, std::function<void()>>> ways{
        {"cancel", [&] { fx.click("server_frm/cancel_btn"); }},
        {"Esc", [&] { QTest::keyClick(window, Qt::Key_Escape); }},
        {"close box", [&] { window->close(); }},
    };
    for (const auto& [way, giveUp] : ways) {
        openServerWindow(fx);
        // A new host and port and a switch to the file: all of it must be thrown away.
        fx.type("server_frm/srv_host", "elsewhere");
        fx.type("server_frm/srv_port", "1");
        fx.click("server_frm/store_file");
        giveUp();
        QVERIFY2(!window->isVisible(), qPrintable(way));
        // The settings file is byte for byte what it was before the window was opened.
        QVERIFY2(content() == before, qPrintable(way));
        openServerWindow(fx);
        QVERIFY2(checked(fx, "server_frm/store_server"), qPrintable(way));
        QCOMPARE(fx.text("server_frm/srv_host"), QString("dbserver"));
        // The saved address has no port, so the box shows the default 5432, not the "1" typed
        // before giving up.
        QCOMPARE(fx.text("server_frm/srv_port"), QString("5432"));
        fx.click("server_frm/cancel_btn");
    }
    QVERIFY(!fx.ended); // giving up the window is not giving up the login
    QVERIFY(fx.window("login_frm")->isVisible());
    TAVU_CHECK_BOXES(fx);
}

// The password of a server: asked in its own window, naming the server, typed hidden;
// taken from TAVU_SERVER_PASSWORD, even empty, without asking; nothing when cancelled.
void TestApp::serverPasswordAsked()
{
    const QString address = "postgresql://office@dbserver:6543/tavu";
    // With the variable unset, the password must be asked for in a window.
    qunsetenv(app::serverPasswordVariable);
    // Set up before the call, since askServerPassword blocks inside the password window's own
    // loop.
    PasswordAnswer seen("s3cret word", "ok_btn");
    // The typed password comes back as the optional's value.
    QCOMPARE(app::askServerPassword(address), std::optional<QString>("s3cret word"));
    QVERIFY(seen.asked);
    QCOMPARE(seen.caption, QString("รหัสผ่านฐานข้อมูล"));
    // The prompt names the user, the database, and the host with its port, all taken from the
    // address.
    QCOMPARE(seen.prompt, QString("รหัสผ่านของผู้ใช้ office\nฐานข้อมูล tavu บนเครื่องแม่ข่าย dbserver:6543"));
    QCOMPARE(seen.echo, QLineEdit::Password);

    // Both the cancel button and Escape give an empty optional: no password, and nothing to
    // connect with.
    for (const char* giveUp : {"cancel_btn", "Esc"}) {
        PasswordAnswer cancelled("typed", giveUp);
        QCOMPARE(app::askServerPassword(address), std::optional<QString>());
        QVERIFY2(cancelled.asked, giveUp);
    }

    for (const QByteArray& value : {QByteArray("from the environment"), QByteArray()}) {
        // A value in the variable, even an empty one, is returned as the password without any
        // window being shown.
        qputenv(app::serverPasswordVariable, value);
        PasswordAnswer none("typed", "ok_btn");
        QCOMPARE(app::askServerPassword(address), std::optional<QString>(QString::fromUtf8(value)));
        // The password window never came up.
        QVERIFY(!none.asked);
    }
    // Unset again, so the variable does not outlive this test.
    qunsetenv(app::serverPasswordVariable);
    // Nothing about the password reaches the settings.
    QCOMPARE(storedSettings(), (QMap<QString, QString>{})); // and nothing kept
}

// Supplies main: it creates the application object and runs every slot of TestApp.
QTEST_MAIN(TestApp)
#include "test_app.moc"
