/*
 * Gets the password of the server's user from the environment when it is set there, otherwise from
 * a dialog that names the user, database and host taken from the address.
 */
#include "app/serverpassword.h"

#include "app/storechoice.h"
#include "data/database.h"

#include "ui_serverpassword.h"

namespace app {

ServerPassword::ServerPassword(const QString& address, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::server_pass_frm>())
{
    m_ui->setupUi(this);
    const data::ServerAddress a = data::ServerAddress::parse(address);
    // The port is shown only when it is not 5432, PostgreSQL's default: host db1 on port 5433
    // shows as "db1:5433", on 5432 as "db1".
    const QString host = a.port == 5432 ? a.host : QStringLiteral("%1:%2").arg(a.host).arg(a.port);
    m_ui->srv_address->setText(QStringLiteral("รหัสผ่านของผู้ใช้ %1\nฐานข้อมูล %2 บนเครื่องแม่ข่าย %3")
                                   .arg(a.user, a.database, host));
    connect(m_ui->ok_btn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
}

ServerPassword::~ServerPassword() = default;

QString ServerPassword::password() const { return m_ui->srv_pass->text(); }

std::optional<QString> askServerPassword(const QString& address)
{
    // A set variable wins even when it is empty: the empty password is returned and no dialog is
    // shown.
    if (qEnvironmentVariableIsSet(serverPasswordVariable))
        return qEnvironmentVariable(serverPasswordVariable);
    ServerPassword dialog(address);
    // Cancel or closing the dialog gives nullopt, so the caller can tell it apart from an empty
    // typed password.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.password();
}

} // namespace app
