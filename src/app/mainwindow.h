#pragma once

#include "ui/app.h"

#include <QHash>
#include <QMainWindow>

#include <memory>

namespace Ui {
class main_frm;
}

namespace app {

// The main window: the menu and the four buttons from which every window is reached.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ui::App& app);
    ~MainWindow() override;

    // Creates and shows the login window, which disables this window until a login.
    void showLogin();
    // Hides the items and buttons whose windows this build does not have.
    void showBuiltWindows();

    // The login's verdict: nothing can be used until someone logs in; then everything,
    // the system users' register only to a user who may manage them.
    void lockUntilLogin();
    void unlockFor(bool managesUsers);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void open(const QString& window);

    std::unique_ptr<Ui::main_frm> m_ui;
    ui::App& m_app;
    QHash<QObject*, QString> m_opens; // menu item or button -> the window it opens
};

} // namespace app
