/*
 * Lets whoever starts the program choose between the database file and a PostgreSQL server,
 * writing the choice to the settings for the next start. load fills the boxes from the saved
 * choice at each opening, and showKind enables only the boxes of the chosen kind. save builds the
 * server's address through typedAddress, which turns each missing or bad box into a message
 * through refuse and an empty result. Only a changed choice is written.
 */
#include "app/serverwindow.h"

#include "app/loginwindow.h"

#include "app/storechoice.h"
#include "data/database.h"

#include "ui_serverwindow.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace app {

namespace {
// Left out of the written address, and shown in the port box when the saved address does not parse
// as valid.
constexpr int defaultPort = 5432;
} // namespace

ServerWindow::ServerWindow(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::server_frm>())
{
    // Opened over the login, which stays above the disabled main window: the window is the
    // login's, and stays above it.
    setParent(&app.get<LoginWindow>(), Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint);
    m_ui->setupUi(this);
    m_ui->file_path->setText(QDir::toNativeSeparators(data::defaultDatabasePath()));
    // toggled fires when the server button is checked and when it is unchecked, so this one
    // connection covers a switch to either kind.
    connect(m_ui->store_server, &QRadioButton::toggled, this, &ServerWindow::showKind);
    connect(m_ui->ok_btn, &QPushButton::clicked, this, &ServerWindow::save);
    connect(m_ui->cancel_btn, &QPushButton::clicked, this, &ServerWindow::closeWindow);
}

ServerWindow::~ServerWindow() = default;

// At each opening the window shows what the settings hold, whatever was typed and given
// up before.
void ServerWindow::load()
{
    const StoreChoice choice = savedStoreChoice();
    const data::ServerAddress server = data::ServerAddress::parse(choice.serverAddress);
    (choice.onServer ? m_ui->store_server : m_ui->store_file)->setChecked(true);
    m_ui->srv_host->setText(server.host);
    m_ui->srv_port->setText(QString::number(server.valid() ? server.port : defaultPort));
    m_ui->srv_db->setText(server.database);
    m_ui->srv_user->setText(server.user);
    // setChecked emits toggled only on a change, so showKind is called here to set the boxes even
    // when the saved kind is already checked.
    showKind();
}

void ServerWindow::showKind()
{
    const bool server = m_ui->store_server->isChecked();
    const QList<QWidget*> serverBoxes{m_ui->srv_host, m_ui->srv_port, m_ui->srv_db, m_ui->srv_user,
                                      m_ui->host_lbl, m_ui->port_lbl, m_ui->db_lbl, m_ui->user_lbl};
    for (QWidget* w : serverBoxes)
        w->setEnabled(server);
    m_ui->file_path->setEnabled(!server);
}

QString ServerWindow::refuse(QLineEdit* box, const QString& message)
{
    // Returns an empty string so that a caller can write return refuse(...); focus and selection
    // put the user on the box to correct.
    m_app.msg().info(message);
    box->setFocus();
    box->selectAll();
    return {};
}

QString ServerWindow::typedAddress()
{
    const QString host = m_ui->srv_host->text().trimmed();
    const QString portText = m_ui->srv_port->text().trimmed();
    const QString database = m_ui->srv_db->text().trimmed();
    const QString user = m_ui->srv_user->text().trimmed();
    if (host.isEmpty())
        return refuse(m_ui->srv_host, QStringLiteral("กรุณากรอกชื่อเครื่องแม่ข่าย"));
    // Only one to five digits reach toInt, so "+80", " 80x" or "" give 0, and "99999" passes the
    // pattern but fails the range test.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    const int port = digits.match(portText).hasMatch() ? portText.toInt() : 0;
    if (port < 1 || port > 65535)
        return refuse(m_ui->srv_port, QStringLiteral("พอร์ตต้องเป็นตัวเลขตั้งแต่ 1 ถึง 65535"));
    if (database.isEmpty())
        return refuse(m_ui->srv_db, QStringLiteral("กรุณากรอกชื่อฐานข้อมูล"));
    if (user.isEmpty())
        return refuse(m_ui->srv_user, QStringLiteral("กรุณากรอกชื่อผู้ใช้ของฐานข้อมูล"));

    // A database's name is the one part of the address after its "/".
    if (database.contains(QLatin1Char('/')))
        return refuse(m_ui->srv_db, QStringLiteral("ชื่อฐานข้อมูลต้องไม่มีเครื่องหมาย /"));

    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user, QUrl::DecodedMode);
    url.setHost(host, QUrl::DecodedMode);
    if (port != defaultPort)
        url.setPort(port);
    url.setPath(QLatin1Char('/') + database, QUrl::DecodedMode);
    // QUrl leaves the host empty when it rejects the typed one.
    if (url.host().isEmpty())
        return refuse(m_ui->srv_host, QStringLiteral("ชื่อเครื่องแม่ข่าย %1 ไม่ถูกต้อง").arg(host));
    // Every other character is written escaped, and the start-up reads back what was typed.
    const QString address = url.toString(QUrl::FullyEncoded);
    // The address must parse back to the typed user, database and port, so the start-up opens what
    // the boxes showed; an address written without a port passes only when parse reads it as 5432.
    const data::ServerAddress read = data::ServerAddress::parse(address);
    if (read.user != user || read.database != database || read.port != port)
        return refuse(m_ui->srv_host, QStringLiteral("ที่อยู่ %1 ใช้ไม่ได้").arg(address));
    return address;
}

void ServerWindow::save()
{
    // The saved choice is kept for the comparison below, so an unchanged choice writes nothing and
    // gives no restart message.
    const StoreChoice before = savedStoreChoice();
    StoreChoice choice = before;
    choice.onServer = m_ui->store_server->isChecked();
    if (choice.onServer) {
        // Only the server kind replaces the address; choosing the file keeps the saved server so
        // that the window offers it again.
        choice.serverAddress = typedAddress();
        // Empty means refuse has already told the user what is wrong; the window stays open.
        if (choice.serverAddress.isEmpty())
            return;
    }
    if (choice != before) {
        QString error;
        // When the settings cannot be written, the window stays open with what was typed.
        if (!saveStoreChoice(choice, &error)) {
            m_app.msg().error(error);
            return;
        }
        m_app.msg().info(QStringLiteral("การเปลี่ยนฐานข้อมูลจะมีผลเมื่อเริ่มโปรแกรมครั้งถัดไป"));
    }
    closeWindow();
}

} // namespace app
