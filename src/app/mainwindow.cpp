/*
 * Links each button and menu item of the main window to the window it opens, and shows the day's
 * follow-up counts on buttons: overdue loans, low materials, late repairs and items due for
 * inspection. Nothing is counted until unlockFor marks a login. After that, the counts are made
 * again when the window is shown from code, just after login, and when a counted register changes.
 * showLogin creates the login window and hands it to the application, which keeps it.
 * lockUntilLogin and unlockFor are its way to disable the window and then enable it for the user.
 * Closing the window ends the program.
 */
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/backupwindow.h"
#include "app/loginwindow.h"
#include "app/restorewindow.h"
#include "app/serverwindow.h"
#include "app/texts.h"
#include "app/yearlyinspection.h"
#include "durables/durablereceiptlist.h"
#include "durables/durableregister.h"
#include "durables/editdurable.h"
#include "durables/loanlist.h"
#include "durables/newdurable.h"
#include "durables/newdurableitem.h"
#include "durables/newdurablereceipt.h"
#include "durables/newloan.h"
#include "durables/receiptitem.h"
#include "estate/buildingregister.h"
#include "estate/editbuilding.h"
#include "estate/editdocument.h"
#include "estate/editsite.h"
#include "estate/landregister.h"
#include "estate/newbuilding.h"
#include "estate/newdocument.h"
#include "estate/newsite.h"
#include "materials/editmaterial.h"
#include "materials/issuelist.h"
#include "materials/materialcatalogue.h"
#include "materials/newissue.h"
#include "materials/newmaterial.h"
#include "materials/newreceipt.h"
#include "materials/receiptlist.h"
#include "org/departmentfinder.h"
#include "org/editstaff.h"
#include "org/edituser.h"
#include "org/newstaff.h"
#include "org/newuser.h"
#include "org/staffregister.h"
#include "org/userregister.h"
#include "repairs/dispatchlist.h"
#include "repairs/newdispatch.h"
#include "repairs/newnotice.h"
#include "repairs/noticeline.h"
#include "repairs/noticelist.h"
#include "repairs/repairreturn.h"
#include "reports/documentslip.h"
#include "reports/durablecard.h"
#include "reports/laterepairs.h"
#include "reports/officesettings.h"
#include "reports/overdueloans.h"
#include "reports/reportstore.h"
#include "reports/stockcard.h"
#include "reports/stockonhand.h"
#include "suppliers/companyregister.h"
#include "suppliers/editcompany.h"
#include "suppliers/newcompany.h"

#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QTimer>

namespace app {

// setupUi must come first, because every opens call below takes its widget from m_ui.
MainWindow::MainWindow(ui::App& app) : m_ui(std::make_unique<Ui::main_frm>()), m_app(app)
{
    m_ui->setupUi(this);
    // The window starts at the screen's top-left corner.
    move(0, 0);

    // Which window each button and menu item opens.
    opens<materials::ReceiptList>(m_ui->rec_inv_btn);
    opens<materials::IssueList>(m_ui->pay_inv_btn);
    opens<durables::DurableReceiptList>(m_ui->rec_dur_btn);
    opens<durables::LoanList>(m_ui->bor_dur_btn);
    opens<materials::MaterialCatalogue>(m_ui->inv_info);
    opens<durables::DurableRegister>(m_ui->dur_info);
    opens<suppliers::CompanyRegister>(m_ui->comp_info);
    opens<estate::LandRegister>(m_ui->land_info);
    opens<estate::BuildingRegister>(m_ui->building_info);
    opens<org::StaffRegister>(m_ui->emp_info);
    opens<org::UserRegister>(m_ui->user_info_menu);
    opens<materials::IssueList>(m_ui->pay_inv);
    opens<materials::ReceiptList>(m_ui->rec_inv);
    opens<durables::DurableReceiptList>(m_ui->rec_dur_menu);
    opens<durables::LoanList>(m_ui->bor_menu);
    opens<repairs::NoticeList>(m_ui->rep_info_menu);
    opens<repairs::DispatchList>(m_ui->rep_menu);
    opens<AboutBox>(m_ui->N1);
    opens<BackupWindow>(m_ui->back_up);
    opens<RestoreWindow>(m_ui->rollback_btn);
    // Going through close() lets closeEvent end the program.
    connect(m_ui->close_menu, &QAction::triggered, this, &MainWindow::close);

    // The follow-ups of the day, each opening its list.
    opens<reports::OverdueLoans>(m_ui->overdue_btn);
    // This button does not just open a window: it asks the stock list to show only the low
    // materials.
    connect(m_ui->low_btn, &QPushButton::clicked, this,
            [this] { m_app.get<reports::StockOnHand>().showLow(); });
    opens<reports::LateRepairs>(m_ui->repair_btn);
    // What each count counts: it is made again when one of its registers changes.
    constexpr data::Registers counted =
        data::Register::Loans | data::Register::Durables | data::Register::Materials |
        data::Register::MaterialReceipts | data::Register::MaterialIssues |
        data::Register::Dispatches | data::Register::Office;
    // The counts are made again only when the changed set shares a bit with counted. A change that
    // touches none of those seven registers is ignored.
    connect(&data::Changes::of(m_app.db()), &data::Changes::changed, this,
            [this, counted](data::Registers changed) {
                if (changed & counted)
                    countFollowUps();
            });
}

// Defined here, where Ui::main_frm is complete, so that the unique_ptr can delete it.
MainWindow::~MainWindow() = default;

void MainWindow::showLogin()
{
    auto* login = new LoginWindow(m_app, this);
    // The application keeps the login window, because the login window drops its parent in its own
    // constructor.
    m_app.add(login);
    login->show();
}

void MainWindow::lockUntilLogin() { setEnabled(false); }

void MainWindow::unlockFor(bool managesUsers)
{
    setEnabled(true);
    // False for accounts of type "2", as LoginWindow passes it.
    m_ui->user_info_menu->setEnabled(managesUsers);
    // This must be set before the count runs, or countFollowUps would return at once.
    m_loggedIn = true;
    // The counts come once the window is open for work: a login takes as long in a large
    // office as in a small one.
    QTimer::singleShot(0, this, &MainWindow::countFollowUps);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Shows sent by the window system, such as restoring the window from a minimised state, do not
    // count again; only shows made from code do.
    if (!event->spontaneous())
        countFollowUps();
}

// Each count is one indexed statement, made on the program's today.
void MainWindow::countFollowUps()
{
    // Before login, the buttons keep their text from the form.
    if (!m_loggedIn)
        return;
    m_app.handle([this] {
        const QDate today = m_app.today();
        reports::ReportStore store(m_app.db());
        // The number of days is used both for the query and on the button's text.
        const int repairDays = m_app.get<reports::OfficeSettings>().terms().repairDays;
        m_ui->overdue_btn->setText(text::overdueCount.arg(store.overdueCount(today)));
        m_ui->low_btn->setText(text::lowCount.arg(store.lowMaterialCount()));
        m_ui->repair_btn->setText(
            text::lateRepairCount.arg(store.lateRepairCount(today, repairDays)).arg(repairDays));
        const std::optional<qint64> inspection = inspectionItemsDue(m_app.db(), today);
        // The inspection button is hidden whenever inspectionItemsDue gives no value, and shown
        // with its count otherwise.
        m_ui->check_btn->setVisible(inspection.has_value());
        if (inspection)
            m_ui->check_btn->setText(text::inspectionCount.arg(*inspection));
    });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window always accepts the close; endProgram handles what happens next.
    event->accept();
    m_app.endProgram();
}

} // namespace app
