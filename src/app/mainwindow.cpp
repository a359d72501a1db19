#include "app/mainwindow.h"

#include "app/loginwindow.h"

#include "ui_mainwindow.h"

#include <QCloseEvent>

namespace app {

MainWindow::MainWindow(ui::App& app) : m_ui(std::make_unique<Ui::main_frm>()), m_app(app)
{
    m_ui->setupUi(this);
    move(0, 0);

    // Which window each button and menu item opens.
    const QList<std::pair<QPushButton*, const char*>> buttons{
        {m_ui->rec_inv_btn, "rec_list_frm"},
        {m_ui->pay_inv_btn, "pay_list_frm"},
        {m_ui->rec_dur_btn, "rec_dur_frm"},
        {m_ui->bor_dur_btn, "bor_list_frm"},
    };
    const QList<std::pair<QAction*, const char*>> items{
        {m_ui->inv_info, "inv_info_frm"},
        {m_ui->dur_info, "dur_info_frm"},
        {m_ui->comp_info, "comp_info_frm"},
        {m_ui->land_info, "land_info_frm"},
        {m_ui->building_info, "building_info_frm"},
        {m_ui->emp_info, "emp_info_frm"},
        {m_ui->user_info_menu, "user_info_frm"},
        {m_ui->pay_inv, "pay_list_frm"},
        {m_ui->rec_inv, "rec_list_frm"},
        {m_ui->rec_dur_menu, "rec_dur_frm"},
        {m_ui->bor_menu, "bor_list_frm"},
        {m_ui->rep_info_menu, "rep_info_frm"},
        {m_ui->rep_menu, "dur_rep_frm"},
        {m_ui->N1, "about_frm"},
        {m_ui->back_up, "backup_frm"},
        {m_ui->rollback_btn, "rollback_frm"},
    };
    for (const auto& [button, window] : buttons) {
        const QString name = QLatin1String(window);
        m_opens.insert(button, name);
        connect(button, &QPushButton::clicked, this, [this, name] { open(name); });
    }
    for (const auto& [item, window] : items) {
        const QString name = QLatin1String(window);
        m_opens.insert(item, name);
        connect(item, &QAction::triggered, this, [this, name] { open(name); });
    }
    connect(m_ui->close_menu, &QAction::triggered, this, &MainWindow::close);
}

MainWindow::~MainWindow() = default;

void MainWindow::showLogin()
{
    auto* login = new LoginWindow(m_app, this);
    m_app.add(login);
    login->show();
}

void MainWindow::showBuiltWindows()
{
    for (auto it = m_opens.cbegin(); it != m_opens.cend(); ++it) {
        const bool built = m_app.window(it.value()) != nullptr;
        if (auto* a = qobject_cast<QAction*>(it.key()))
            a->setVisible(built);
        else if (auto* w = qobject_cast<QWidget*>(it.key()))
            w->setVisible(built);
    }
    for (QMenu* m : {m_ui->info_menu, m_ui->inventory, m_ui->durable, m_ui->ut_01}) {
        bool any = false;
        for (QAction* a : m->actions())
            any = any || a->isVisible();
        m->menuAction()->setVisible(any);
    }
}

void MainWindow::lockUntilLogin() { setEnabled(false); }

void MainWindow::unlockFor(bool managesUsers)
{
    setEnabled(true);
    m_ui->user_info_menu->setEnabled(managesUsers);
}

void MainWindow::open(const QString& window) { m_app.showModal(window); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_app.endProgram();
}

} // namespace app
