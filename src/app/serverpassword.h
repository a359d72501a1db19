#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

namespace Ui {
class server_pass_frm;
}

namespace app {

// The password of the server's user, asked for at the start before the registers are
// opened. It is handed to the connection and kept nowhere else.
class ServerPassword : public QDialog {
    Q_OBJECT
public:
    explicit ServerPassword(const QString& address, QWidget* parent = nullptr);
    ~ServerPassword() override;
    QString password() const;

private:
    std::unique_ptr<Ui::server_pass_frm> m_ui;
};

// The password for the server at address: the environment's TAVU_SERVER_PASSWORD when it
// is set, otherwise the one typed into server_pass_frm. Nothing when the user cancels.
std::optional<QString> askServerPassword(const QString& address);

} // namespace app
