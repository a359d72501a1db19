#pragma once

#include "ui/app.h"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>

#include <memory>

namespace Ui {
class main_frm;
}

namespace app {

// The main window: the menu and the four buttons from which every window is reached, and
// the officer's follow-ups of the day, each a button with its count that opens its list:
// loans overdue, materials at or under their low limit, items at the repairer too long,
// and the yearly inspection while a round is due. The counts are made once someone has
// logged in, again whenever the registers they count change, and at each showing.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ui::App& app);
    ~MainWindow() override;

    // Creates and shows the login window, which disables this window until a login.
    void showLogin();

    // The login's verdict: nothing can be used until someone logs in; then everything,
    // the system users' register only to a user who may manage them.
    void lockUntilLogin();
    void unlockFor(bool managesUsers);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The button or menu item opens window W.
    template <class W> void opens(QPushButton* button)
    {
        connect(button, &QPushButton::clicked, this, [this] { m_app.showModal<W>(); });
    }
    template <class W> void opens(QAction* item)
    {
        connect(item, &QAction::triggered, this, [this] { m_app.showModal<W>(); });
    }

    // Counts the follow-ups and shows each count in its button.
    void countFollowUps();

    std::unique_ptr<Ui::main_frm> m_ui;
    ui::App& m_app;
    bool m_loggedIn = false;
};

} // namespace app
