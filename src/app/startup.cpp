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
#include "reports/documentslip.h"
#include "reports/durablecard.h"
#include "reports/officesettings.h"
#include "reports/stockcard.h"
#include "reports/stockonhand.h"
#include "suppliers/companyregister.h"
#include "suppliers/editcompany.h"
#include "suppliers/newcompany.h"

namespace app {

namespace {

template <class W> ui::Window* make(ui::App& app) { return new W(app); }

struct StartupWindow {
    const char* name;
    ui::Window* (*create)(ui::App&);
};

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
// and the choice of database, opened from the login:
// 49 server_frm
const StartupWindow startupTable[] = {
    {"inv_info_frm", make<materials::MaterialCatalogue>},
    {"add_inv_frm", make<materials::NewMaterial>},
    {"dur_info_frm", make<durables::DurableRegister>},
    {"add_dur_frm", make<durables::NewDurable>},
    {"comp_info_frm", make<suppliers::CompanyRegister>},
    {"add_comp_frm", make<suppliers::NewCompany>},
    {"emp_info_frm", make<org::StaffRegister>},
    {"user_info_frm", make<org::UserRegister>},
    {"add_emp_frm", make<org::NewUser>},
    {"edit_emp_frm", make<org::EditUser>},
    {"land_info_frm", make<estate::LandRegister>},
    {"add_building_frm", make<estate::NewBuilding>},
    {"add_doc_frm", make<estate::NewDocument>},
    {"add_land_frm", make<estate::NewSite>},
    {"edit_land_frm", make<estate::EditSite>},
    {"edit_doc_frm", make<estate::EditDocument>},
    {"building_info_frm", make<estate::BuildingRegister>},
    {"edit_building_frm", make<estate::EditBuilding>},
    {"new_pay_frm", make<materials::NewIssue>},
    {"new_rec_frm", make<materials::NewReceipt>},
    {"pay_list_frm", make<materials::IssueList>},
    {"rec_list_frm", make<materials::ReceiptList>},
    {"rec_dur_frm", make<durables::DurableReceiptList>},
    {"new_rec_dur_frm", make<durables::NewDurableReceipt>},
    {"add_item_frm", make<durables::ReceiptItem>},
    {"bor_list_frm", make<durables::LoanList>},
    {"new_bor_frm", make<durables::NewLoan>},
    {"rep_info_frm", make<repairs::NoticeList>},
    {"add_inform_frm", make<repairs::NewNotice>},
    {"add_inform_item", make<repairs::NoticeLine>},
    {"dur_rep_frm", make<repairs::DispatchList>},
    {"add_rep_frm", make<repairs::NewDispatch>},
    {"find_dept_frm", make<org::DepartmentFinder>},
    {"rec_rep_frm", make<repairs::RepairReturn>},
    {"add_dur_item_frm", make<durables::NewDurableItem>},
    {"edit_inv_frm", make<materials::EditMaterial>},
    {"edit_comp_frm", make<suppliers::EditCompany>},
    {"edit_dur_frm", make<durables::EditDurable>},
    {"add_emp2_frm", make<org::NewStaff>},
    {"edit_emp2_frm", make<org::EditStaff>},
    {"backup_frm", make<BackupWindow>},
    {"rollback_frm", make<RestoreWindow>},
    {"about_frm", make<AboutBox>},
    {"office_frm", make<reports::OfficeSettings>},
    {"inv_card_frm", make<reports::StockCard>},
    {"inv_stock_frm", make<reports::StockOnHand>},
    {"dur_card_frm", make<reports::DurableCard>},
    {"slip_frm", make<reports::DocumentSlip>},
    {"server_frm", make<ServerWindow>},
};

} // namespace

MainWindow* createWindows(ui::App& app)
{
    auto* main = new MainWindow(app);
    app.setMainWindow(main);
    main->showLogin();

    for (const StartupWindow& w : startupTable) {
        ui::Window* window = w.create(app);
        Q_ASSERT(window->objectName() == QLatin1String(w.name)); // the form names it
        app.add(window);
    }

    main->showBuiltWindows();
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
