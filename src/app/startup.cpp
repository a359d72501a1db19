#include "app/startup.h"

#include "app/aboutbox.h"
#include "app/backupwindow.h"
#include "app/mainwindow.h"
#include "app/restorewindow.h"
#include "app/serverwindow.h"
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
#include "reports/assetcard.h"
#include "reports/assetyear.h"
#include "reports/documentslip.h"
#include "reports/durablecard.h"
#include "reports/laterepairs.h"
#include "reports/officesettings.h"
#include "reports/overdueloans.h"
#include "reports/stockcard.h"
#include "reports/stockonhand.h"
#include "suppliers/companyregister.h"
#include "suppliers/editcompany.h"
#include "suppliers/newcompany.h"

namespace app {

namespace {

struct StartupWindow {
    const char* name;
    ui::Window* (*make)(ui::App&);
};

// Makes window W and checks that its form gives the name its class says, so that a
// class paired with another form stops the program at its start.
template <class W> ui::Window* make(ui::App& app)
{
    auto* w = new W(app);
    if (w->objectName() != QLatin1String(W::formName))
        qFatal("The form of %s is %s, not %s", W::staticMetaObject.className(),
               qPrintable(w->objectName()), W::formName);
    return w;
}

template <class W> constexpr StartupWindow window() { return {W::formName, make<W>}; }

// The windows in start-up order; a window may use those before it.
//  1 inv_info_frm       2 add_inv_frm       3 dur_info_frm     4 add_dur_frm
//  5 comp_info_frm      6 add_comp_frm      7 emp_info_frm     8 user_info_frm
//  9 add_emp_frm       10 edit_emp_frm     11 land_info_frm   12 add_building_frm
// 13 add_doc_frm       14 add_land_frm     15 edit_land_frm   16 edit_doc_frm
// 17 building_info_frm 18 edit_building_frm 19 new_pay_frm    20 new_rec_frm
// 21 pay_list_frm      22 rec_list_frm     23 rec_dur_frm     24 new_rec_dur_frm
// 25 add_item_frm      26 bor_list_frm     27 new_bor_frm     28 rep_info_frm
// 29 add_inform_frm    30 add_inform_item  31 dur_rep_frm     32 add_rep_frm
// 33 find_dept_frm     34 rec_rep_frm      35 add_dur_item_frm 36 edit_inv_frm
// 37 edit_comp_frm     38 edit_dur_frm     39 add_emp2_frm    40 edit_emp2_frm
// 41 backup_frm        42 rollback_frm     43 about_frm
// and the office's registers on paper:
// 44 office_frm        45 inv_card_frm     46 inv_stock_frm   47 dur_card_frm
// 48 slip_frm
// and the follow-ups of the main window:
// 49 overdue_frm       50 late_rep_frm
// and the choice of database, opened from the login:
// 51 server_frm
const StartupWindow startupTable[] = {
    window<materials::MaterialCatalogue>(),
    window<materials::NewMaterial>(),
    window<durables::DurableRegister>(),
    window<durables::NewDurable>(),
    window<suppliers::CompanyRegister>(),
    window<suppliers::NewCompany>(),
    window<org::StaffRegister>(),
    window<org::UserRegister>(),
    window<org::NewUser>(),
    window<org::EditUser>(),
    window<estate::LandRegister>(),
    window<estate::NewBuilding>(),
    window<estate::NewDocument>(),
    window<estate::NewSite>(),
    window<estate::EditSite>(),
    window<estate::EditDocument>(),
    window<estate::BuildingRegister>(),
    window<estate::EditBuilding>(),
    window<materials::NewIssue>(),
    window<materials::NewReceipt>(),
    window<materials::IssueList>(),
    window<materials::ReceiptList>(),
    window<durables::DurableReceiptList>(),
    window<durables::NewDurableReceipt>(),
    window<durables::ReceiptItem>(),
    window<durables::LoanList>(),
    window<durables::NewLoan>(),
    window<repairs::NoticeList>(),
    window<repairs::NewNotice>(),
    window<repairs::NoticeLine>(),
    window<repairs::DispatchList>(),
    window<repairs::NewDispatch>(),
    window<org::DepartmentFinder>(),
    window<repairs::RepairReturn>(),
    window<durables::NewDurableItem>(),
    window<materials::EditMaterial>(),
    window<suppliers::EditCompany>(),
    window<durables::EditDurable>(),
    window<org::NewStaff>(),
    window<org::EditStaff>(),
    window<BackupWindow>(),
    window<RestoreWindow>(),
    window<AboutBox>(),
    window<reports::OfficeSettings>(),
    window<reports::StockCard>(),
    window<reports::StockOnHand>(),
    window<reports::DurableCard>(),
    window<reports::DocumentSlip>(),
    window<reports::AssetCard>(),
    window<reports::AssetYear>(),
    window<reports::OverdueLoans>(),
    window<reports::LateRepairs>(),
    window<ServerWindow>(),
};

} // namespace

MainWindow* createWindows(ui::App& app)
{
    auto* main = new MainWindow(app);
    app.setMainWindow(main);
    main->showLogin();

    for (const StartupWindow& w : startupTable)
        app.add(w.make(app));
    return main;
}

QStringList startupWindowNames()
{
    QStringList names;
    for (const StartupWindow& w : startupTable)
        names << QLatin1String(w.name);
    return names;
}

} // namespace app
