#include "app/loginwindow.h"

#include "app/mainwindow.h"
#include "app/maker.h"
#include "app/serverwindow.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/passwords.h"

#include "ui_loginwindow.h"

namespace app {

namespace {
// The first-use account and the maker's address, in the notice under the boxes.
QStringList noticeLines()
{
    return {
        QStringLiteral("ใช้งานครั้งแรก "),
        QStringLiteral("Username : ") + data::firstUseUser,
        QStringLiteral("Password : ") + data::firstUsePassword,
        QStringLiteral("Username/Password นี้หลังจากใช้แล้ว"),
        QStringLiteral("กรุณาลบทิ้งเพื่อความปลอดภัยของข้อมูลท่าน"),
        QString(),
        QString(30, QLatin1Char('=')),
        QString(),
        QStringLiteral("โปรแกรมระบบบริหารพัสดุสำหรับหน่วยราชการ "),
        QStringLiteral("TAVU2004 verion 1.0 beta"),
        QStringLiteral("หากท่านพบข้อผิดพลาดของการใช้โปรแกรม"),
        QStringLiteral("หรือต้องการฟังก์ชั่นการใช้งานเพิ่มเติม กรุณาแจ้งกลับที่"),
        QStringLiteral("E-mail : ") + maker::email,
        QStringLiteral("หรือที่ส่วน \"ถาม-ตอบ\" ") + maker::web,
        QStringLiteral("และ Dowload รุ่นล่าสุดได้ที่ ") + maker::web,
        QString(),
        QString(),
    };
}

} // namespace

LoginWindow::LoginWindow(ui::App& app, MainWindow* main)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::login_frm>()), m_main(main)
{
    // Owned by the application, not by the main window it disables.
    setParent(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    m_ui->setupUi(this);
    m_ui->descripton->setPlainText(noticeLines().join(QLatin1Char('\n')));
    connect(m_ui->ok_btn, &QPushButton::clicked, this, &LoginWindow::logIn);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &LoginWindow::cancel);
    // Where the registers are kept is chosen here, before anyone logs in to them.
    connect(m_ui->server_btn, &QPushButton::clicked, this,
            [this] { m_app.showModal<ServerWindow>(); });
}

LoginWindow::~LoginWindow() = default;

void LoginWindow::load()
{
    data::readAccounts(m_app.db());
    m_main->lockUntilLogin();
}

void LoginWindow::logIn()
{
    const QString name = m_ui->u_name->text();
    const QString pass = m_ui->u_pass->text();
    if (name.isEmpty() || pass.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอก Username และ Password "));
        return;
    }
    bool found = false;
    QString kind;
    QString user;
    // The user name compares ignoring letter case (its column is NOCASE); the password
    // must be the one a stored hash was made from. The first account it matches decides.
    if (!m_app.handle([&] {
            if (const auto account = data::loginAccount(m_app.db(), name, pass)) {
                found = true;
                kind = account->kind;
                user = account->userid.toLower();
            }
        }))
        return;
    // On a server, the lines this user stages from now on are theirs alone.
    if (found && !m_app.handle([&] { data::setStager(m_app.db(), user); }))
        return;
    if (found) {
        m_main->unlockFor(kind != QLatin1String("2"));
        closeWindow();
        return;
    }
    if (m_remaining == 0) {
        m_app.endProgram(1); // no one logged in
        return;
    }
    --m_remaining;
    m_ui->u_name->clear();
    m_ui->u_pass->clear();
    m_app.msg().info(QStringLiteral("Username หรือ Password ไม่ถูกต้อง"));
}

void LoginWindow::cancel() { m_app.endProgram(); }

void LoginWindow::reject()
{
    // While the program ends the window just goes; otherwise the close box cancels.
    if (m_app.isEnding()) {
        Window::reject();
        return;
    }
    cancel();
}

} // namespace app
