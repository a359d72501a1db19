#pragma once

#include "ui/window.h"

#include <memory>

class QLineEdit;

namespace Ui {
class server_frm;
}

namespace app {

// Where the registers are kept from the next start on: the database file of this computer
// or a PostgreSQL server (host, port, database, user; never the password). Opened from the
// login, before anyone logs in, so that the store can be changed by whoever starts the
// program. The choice goes to the user's settings (storechoice.h); the run goes on with the
// store it opened.
class ServerWindow : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "server_frm";

    explicit ServerWindow(ui::App& app);
    ~ServerWindow() override;

protected:
    void load() override;

private slots:
    void showKind();
    void save();

private:
    // The address of the server typed into the boxes, or "" once a message has said what
    // is missing or wrong.
    QString typedAddress();
    QString refuse(QLineEdit* box, const QString& message);

    std::unique_ptr<Ui::server_frm> m_ui;
};

} // namespace app
