#pragma once

#include "ui/window.h"

#include <memory>

namespace Ui {
class login_frm;
}

namespace app {

class MainWindow;

// The login over the disabled main window. Three failed attempts are answered; the
// fourth ends the program, as do Cancel and the close box.
class LoginWindow : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "login_frm";

    LoginWindow(ui::App& app, MainWindow* main);
    ~LoginWindow() override;

protected:
    void load() override;
    void reject() override;

private slots:
    void logIn();
    void cancel();

private:
    std::unique_ptr<Ui::login_frm> m_ui;
    MainWindow* m_main;
    int m_remaining = 3;
};

} // namespace app
