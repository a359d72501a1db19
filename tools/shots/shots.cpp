// Builds the application on a temporary database with a few sample rows, logs in and
// writes a PNG of every window into the folder given (default: shots/).
// Run it offscreen: QT_QPA_PLATFORM=offscreen build/tools/shots/shots shots

#include "app/mainwindow.h"
#include "app/startup.h"
#include "data/database.h"
#include "data/errors.h"
#include "data/query.h"
#include "durables/editdurable.h"
#include "durables/newdurableitem.h"
#include "fakes.h"
#include "reports/assetcard.h"
#include "reports/documentslip.h"
#include "reports/durablecard.h"
#include "reports/stockcard.h"
#include "reports/stockonhand.h"
#include "ui/app.h"
#include "ui/look.h"
#include "ui/window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Fills the fresh database with a small sample of every register the windows show: stock and its
// receipts and issues, suppliers, departments and staff, durable goods with their items, repairs,
// receipts and loans, land and buildings. Rows under the document id 'tmp' are lines still staged
// and not yet saved in a document, so the windows also show work in progress. A failed statement
// is printed and the rest still run, so the shots are taken on whatever got in.
void sampleRows(QSqlDatabase db)
{
    // The statements run in list order, so a row can name ids inserted above it: invtype names the
    // invgroup ids '0001' and '0002', and inv names both a group and a type, e.g. '000101000001'
    // under group '0001' and type '01'.
    const QStringList rows{
        "insert into invgroup(invgroupid,invgroupname) values('0001','วัสดุสำนักงาน'),"
        "('0002','วัสดุงานบ้านงานครัว')",
        "insert into invtype(invtypeid,invtypename,invgroupid) values('01','เครื่องเขียน','0001'),"
        "('02','กระดาษ','0001'),('03','น้ำยาทำความสะอาด','0002')",
        "insert into inv(invid,invname,unitname,unitprice,netqty,highpoint,lowpoint,invgroupid,"
        "invtypeid) values('000101000001','ปากกาลูกลื่น สีน้ำเงิน','ด้าม',12.5,120,500,20,'0001','01'),"
        "('000101000002','ดินสอดำ 2B','แท่ง',6,80,300,10,'0001','01'),"
        "('000102000003','กระดาษถ่ายเอกสาร A4','รีม',115,45,100,10,'0001','02'),"
        "('000203000004','น้ำยาล้างจาน','ขวด',35.75,12,50,5,'0002','03')",
        "insert into company(compid,compname,compaddress,compphone,compfax) values"
        "('0001','บริษัท ไทยเครื่องเขียน จำกัด','99 ถนนพหลโยธิน แขวงจตุจักร "
        "กรุงเทพฯ','021234567','021234568'),"
        "('0002','ห้างหุ้นส่วนจำกัด ศรีสยามพาณิชย์','12 ถนนมิตรภาพ อำเภอเมือง นครราชสีมา','044123456','')",
        "insert into invreceive(receiveid,receivedate,compid,purchaseno,invoiceno,totalprice,vat,"
        "netprice) values('R2569/001','2026-12-11','0001','PO-101','INV-555',254.125,16.625,237.5)",
        "insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) values"
        "('R2569/001','000101000001','ปากกาลูกลื่น สีน้ำเงิน',3,12.5,37.5),"
        "('R2569/001','000102000003','กระดาษถ่ายเอกสาร A4',2,100,200)",
        "insert into invreceive2(receiveid,invid,invname,qty,unitprice,totalprice) values"
        "('tmp','000101000002','ดินสอดำ 2B',10,6,60)",
        "insert into departgroup(deptgroupid,deptgroupname) values('02','กองคลัง'),"
        "('03','กองช่าง')",
        "insert into department(deptid,deptname,deptgroupid) values('0002','งานธุรการ','01'),"
        "('0003','งานการเงินและบัญชี','02'),('0004','งานพัสดุ','02'),('0005','งานสาธารณูปโภค','03')",
        "insert into employee(empid,empname,empphone,empposition,deptgroupid,deptid,u_type_id) "
        "values('020002','สมชาย ใจดีมาก','021111111','นักวิชาการเงินและบัญชีชำนาญการ','02','0003',0),"
        "('1000003','วิไลวรรณ ศรีสุข','0812345678','นายช่างโยธา','03','0005',0)",
        "insert into invpayment(invpayid,invpaydate,deptid,emppayid,emprecid) values"
        "('P2569/001','2026-12-14','0003','010001','020002'),"
        "('P2569/002','2026-12-15','0005','010001','1000003')",
        "insert into invpayment2(invpayid,invid,invname,payqty) values"
        "('P2569/001','000101000001','ปากกาลูกลื่น สีน้ำเงิน',5),"
        "('P2569/001','000102000003','กระดาษถ่ายเอกสาร A4',3),"
        "('P2569/002','000203000004','น้ำยาล้างจาน',2),"
        "('tmp','000101000002','ดินสอดำ 2B',4)",
        "insert into durablegroup(durgroupid,durgroupname) values('0001','ครุภัณฑ์สำนักงาน'),"
        "('0002','ครุภัณฑ์คอมพิวเตอร์')",
        "insert into durabletype(durtypeid,durtypename,durgroupid) values('0001','โต๊ะ','0001'),"
        "('0002','เก้าอี้','0001'),('0003','เครื่องพิมพ์','0002')",
        "insert into durable(serialno,durname,unitprice,unitname,durgroupid,durtypeid) values"
        "('DK-1200','โต๊ะทำงานเหล็ก 5 ฟุต',4500,'ตัว','0001','0001'),"
        "('DK-0800','โต๊ะประชุม 8 ที่นั่ง',12500.5,'ตัว','0001','0001'),"
        "('CH-300','เก้าอี้สำนักงานบุนวม',1850,'ตัว','0001','0002'),"
        "('PR-M404','เครื่องพิมพ์เลเซอร์ขาวดำ',6990,'เครื่อง','0002','0003')",
        "insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) values"
        "('PR-M4040000000001','PR-M404',1,'0002','0003'),"
        "('PR-M4040000000002','PR-M404',2,'0002','0003'),"
        "('PR-M4040000000003','PR-M404',3,'0002','0003'),"
        "('คพ.001/2569','PR-M404',4,'0002','0003'),"
        "('DK-08000000000005','DK-0800',1,'0001','0001')",
        "insert into land_locate(locate_id,locate_name,get_by,road,tambol,town,city) values"
        "('000001','ที่ตั้งสำนักงาน','ซื้อ','ถนนราชดำเนิน','ในเมือง','เมืองขอนแก่น','ขอนแก่น'),"
        "('000002','โรงเก็บพัสดุ','ได้รับบริจาค','ถนนมิตรภาพ','ศิลา','เมืองขอนแก่น','ขอนแก่น')",
        "insert into locate_area(locate_id,n_area,n_long,s_area,s_long,e_area,e_long,w_area,w_long)"
        " values('000001','ถนนราชดำเนิน',40,'ที่ดินเอกชน',40.5,'คลองสาธารณะ',25,'โรงเรียนบ้านโนน',25),"
        "('000002','ทางสาธารณะ',80,'ที่นา',80,'ถนนมิตรภาพ',60,'ที่ดินการรถไฟ',60)",
        "insert into locate_doc(doc_id,locate_id,rai,ngan,tarangwa,price) values"
        "('12345','000001',2,1,50.5,3500000),('น.ส.3-881','000001',0,3,20,450000),"
        "('67890','000002',5,0,0,1200000)",
        "insert into building(building_id,building_name,locate_id,get_by,price,b_size,shape,"
        "column_shape,fall,floor,b_back) values"
        "('0000000001','อาคารสำนักงาน 2 ชั้น','000001','งบประมาณ',4850000,320,'สี่เหลี่ยมผืนผ้า',"
        "'คอนกรีตเสริมเหล็ก','ก่ออิฐฉาบปูน','หินขัด','กระเบื้องลอนคู่'),"
        "('0000000002','โรงจอดรถ','000001','งบประมาณ',350000,96.5,'เพิงหมาแหงน','เหล็ก','โปร่ง',"
        "'คอนกรีต','เมทัลชีท'),"
        "('0000000003','โกดังพัสดุ','000002','ได้รับบริจาค',1200000,400,'สี่เหลี่ยมจัตุรัส',"
        "'คอนกรีตเสริมเหล็ก','สังกะสี','คอนกรีต','สังกะสี')",
        // repairs: a notice and a dispatch saved, with prices partly entered; one notice
        // line and one dispatch item with its job still staged
        "insert into durable(serialno,durname,unitprice,unitname,durgroupid,durtypeid) values"
        "('NB-E14','คอมพิวเตอร์โน้ตบุ๊ก',25900,'เครื่อง','0001','0001'),"
        "('PR-M404','เครื่องพิมพ์เลเซอร์',8900,'เครื่อง','0001','0001')",
        "insert into durable2(durid,serialno,status_id,durgroupid,durtypeid) values"
        "('NB-E140000000001','NB-E14',4,'0001','0001'),"
        "('NB-E140000000002','NB-E14',4,'0001','0001'),"
        "('PR-M4040000000003','PR-M404',4,'0001','0001'),"
        "('PR-M4040000000004','PR-M404',3,'0001','0001')",
        "insert into durableinformrepair(durinrepairid,durinrepairdate,emprepair) values"
        "('IR2569/001','2026-11-02','020002')",
        "insert into durableinformrepair2(durinrepairid,durid,repairdescription) values"
        "('IR2569/001','NB-E140000000001','จอภาพมีเส้นสีขึ้นตลอดเวลา'),"
        "('IR2569/001','NB-E140000000002','เปิดไม่ติด แบตเตอรี่บวม'),"
        "('IR2569/001','PR-M4040000000003','กระดาษติดบ่อย ดึงกระดาษไม่เข้า'),"
        "('tmp','PR-M4040000000004','หมึกพิมพ์ซีด พิมพ์ไม่ชัด')",
        "insert into durablerepair(durrepairid,durrepairdate,departid,compid) values"
        "('RP2569/001','2026-11-10','0004','0002')",
        "insert into durablerepair2(durrepairid,durid,price) values"
        "('RP2569/001','NB-E140000000002',1850),('RP2569/001','PR-M4040000000003',0),"
        "('tmp','NB-E140000000001',0)",
        "insert into durablerepair3(durrepairid,durid,repairdescription,price) values"
        "('RP2569/001','NB-E140000000002','เปลี่ยนแบตเตอรี่',1500),"
        "('RP2569/001','NB-E140000000002','ทำความสะอาดพัดลมระบายความร้อน',350),"
        "('RP2569/001','PR-M4040000000003','เปลี่ยนลูกยางดึงกระดาษ',0),"
        "('tmp','NB-E140000000001','เปลี่ยนจอภาพ',0)",
    };
    // One query object is reused for every statement of both lists; each exec is checked on its
    // own, so one rejected insert costs only its own rows.
    QSqlQuery q(db);
    // A failure is printed with the driver's error text and the loop moves on to the next
    // statement.
    for (const QString& r : rows)
        if (!q.exec(r))
            std::fprintf(stderr, "sample row: %s\n", qPrintable(q.lastError().text()));
    // Durable receipts and loans, with the models and numbered items they name; a group
    // and type only where none stands under those ids yet.
    const QStringList durableMovements{
        "insert into durablegroup(durgroupid,durgroupname) select '0001','ครุภัณฑ์สำนักงาน' "
        "where not exists (select 1 from durablegroup where durgroupid = '0001')",
        "insert into durabletype(durtypeid,durtypename,durgroupid) select '0001','คอมพิวเตอร์',"
        "'0001' where not exists (select 1 from durabletype where durtypeid = '0001')",
        "insert into durable(serialno,durname,unitprice,unitname,durgroupid,durtypeid) values"
        "('NB2569A01','เครื่องคอมพิวเตอร์โน้ตบุ๊ก',28500,'เครื่อง','0001','0001'),"
        "('PR-LJ0150','เครื่องพิมพ์เลเซอร์ ขาวดำ',8900.5,'เครื่อง','0001','0001')",
        "insert into durable2(count,durid,serialno,status_id,durgroupid,durtypeid) values"
        "(9001,'NB2569A010000009001','NB2569A01',2,'0001','0001'),"
        "(9002,'NB2569A010000009002','NB2569A01',1,'0001','0001'),"
        "(9003,'PR-LJ01500000009003','PR-LJ0150',1,'0001','0001'),"
        "(9004,'NB2569A010000009004','NB2569A01',2,'0001','0001'),"
        "(9005,'PR-LJ01500000009005','PR-LJ0150',1,'0001','0001')",
        "insert into durablereceive(durreceiveid,durreceivedate,compid,promiseno,invoiceno,"
        "gettype,byear,totalprice) values('RD2569/001','2026-11-02','0001','สญ 15/2569',"
        "'IV-7781','ตกลงราคา','2570',65900.5)",
        "insert into durablereceive(durreceiveid,durreceivedate,gettype,byear,totalprice) "
        "values('RD2569/002','2026-11-20','รับบริจาค','2570',28500)",
        "insert into durablereceive2(durreceiveid,durid,durname,price,gexpire) values"
        "('RD2569/001','NB2569A010000009001','เครื่องคอมพิวเตอร์โน้ตบุ๊ก',28500,'2028-11-02'),"
        "('RD2569/001','NB2569A010000009002','เครื่องคอมพิวเตอร์โน้ตบุ๊ก',28500,'2028-11-02'),"
        "('RD2569/001','PR-LJ01500000009003','เครื่องพิมพ์เลเซอร์ ขาวดำ',8900.5,'2027-11-02'),"
        "('RD2569/002','NB2569A010000009004','เครื่องคอมพิวเตอร์โน้ตบุ๊ก',28500,'2027-11-20'),"
        "('tmp','PR-LJ01500000009005','เครื่องพิมพ์เลเซอร์ ขาวดำ',8900.5,'2027-12-11')",
        "insert into durableborrow(durbowid,durbowdate,departid,empborrowid,emppermitid,"
        "duedate) values('BR2569/001','2026-12-01','0003','020002','010001','2026-12-08')",
        "insert into durableborrow2(durbowid,durid,bor_status_id) values"
        "('BR2569/001','NB2569A010000009001',1),('BR2569/001','PR-LJ01500000009003',2),"
        "('tmp','NB2569A010000009004',1)",
    };
    // In these rows each durid is the serial number followed by its count in ten digits: count
    // 9001 on 'NB2569A01' gives 'NB2569A010000009001'.
    for (const QString& r : durableMovements)
        if (!q.exec(r))
            std::fprintf(stderr, "sample row: %s\n", qPrintable(q.lastError().text()));
    // The office printed at the head of the reports.
    if (!q.exec("insert into office(officename,officeaddress) values('สำนักงานเทศบาลตำบลหนองบัว',"
                "'99 หมู่ 4 ตำบลหนองบัว อำเภอเมือง จังหวัดอุดรธานี 41000')"))
        std::fprintf(stderr, "sample row: %s\n", qPrintable(q.lastError().text()));
    // The names get their sort keys, as rows another tool wrote get them at an opening.
    try {
        // The derived values are refreshed inside one transaction; a throw skips the commit below.
        data::Transaction t(db);
        // Gives the sample names the sort keys the windows order by, which plain inserts do not
        // set.
        data::refreshDerivedValues(db);
        t.commit();
    } catch (const data::DbError& e) {
        // The error is only printed and sampleRows returns normally, so the shots are still taken,
        // with names possibly unsorted.
        std::fprintf(stderr, "sort keys: %s\n", qPrintable(e.text));
    }
}

// Writes one window to <folder>/<objectName>.png, prints "wrote" or "FAILED" with the path, and
// returns whether the PNG was saved; callers change objectName to get a second file from the same
// window.
bool save(QWidget* w, const QString& folder)
{
    // The window is shown and pending events are run first, so it is laid out and painted at its
    // real size before grab() renders it.
    w->show();
    QApplication::processEvents();
    // The file name comes from objectName, so two windows with the same name overwrite one
    // another's PNG.
    const QString file = QDir(folder).filePath(w->objectName() + ".png");
    const bool ok = w->grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

} // namespace

// Exits 0 when every PNG was written, and 1 when the database cannot be opened or any save fails.
int main(int argc, char* argv[])
{
    // The QApplication must exist before any widget is made or the look is applied.
    QApplication application(argc, argv);
    // The look is applied before the windows are created, so every shot carries it.
    ui::applyOfficeLook();
    // The first argument, decoded in the local 8-bit encoding, names the output folder; with none
    // given it is "shots" under the working directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    // mkpath creates every missing level and does nothing if the folder exists; its result is not
    // checked, so an unwritable folder shows up only as FAILED lines.
    QDir().mkpath(folder);

    // The temporary directory and the database inside it are removed when main returns, so each
    // run starts on a new database.
    QTemporaryDir dir;
    // These are declared before app, so as locals they are destroyed after it and outlive every
    // use app makes of them.
    testing::FakeMessages messages;
    testing::FakeModal modal;
    testing::FakeFiles files;
    // The database file lies in a "data" folder under the temporary directory.
    ui::App app(dir.filePath("data/tavu2004.mdb"), messages, modal, files);
    // Whatever App calls to end the program does nothing here, so no window can stop the run
    // midway.
    app.setEndProgram([] {});
    // Without a database no window is shot: the error is printed and the exit code is 1.
    if (!app.openDatabase()) {
        std::fprintf(stderr, "%s\n", qPrintable(app.databaseError()));
        return 1;
    }
    // The sample is inserted before the windows are created.
    sampleRows(app.db());
    app::MainWindow* main = app::createWindows(app);
    main->show();

    // Each save is written as save(...) && ok, with save first, so a failure never short-circuits
    // the later saves; ok only records it.
    bool ok = true;
    // The login window is saved first, on its own, and is skipped in the loop below.
    auto* login = app.window("login_frm");
    ok = save(login, folder) && ok;
    ok = save(main, folder) && ok; // disabled, under the login
    // Fills in the user name and password "admin" and presses OK, as a user would, so the next
    // shot shows the main window after login.
    login->findChild<QLineEdit*>("u_name")->setText("admin");
    login->findChild<QLineEdit*>("u_pass")->setText("admin");
    login->findChild<QPushButton*>("ok_btn")->click();
    // Renamed only for the shot, so this PNG is main_frm_logged_in.png and does not overwrite the
    // one taken before login.
    main->setObjectName("main_frm_logged_in");
    ok = save(main, folder) && ok;
    // The name is set back so the window is known as main_frm again after its second shot.
    main->setObjectName("main_frm");
    // The edit windows of the land and buildings show the first site, document and building.
    for (const char* path :
         {"land_info_frm/edit_land", "land_info_frm/edit_doc", "building_info_frm/edit_building"}) {
        // Each path is "window/button": "land_info_frm/edit_land" splits into the window
        // land_info_frm and its button edit_land. A window or button that is not found is passed
        // over without a message.
        const QStringList at = QString::fromLatin1(path).split('/');
        if (ui::Window* w = app.window(at[0]))
            if (auto* b = w->findChild<QPushButton*>(at[1]))
                b->click();
    }
    // Every window App knows by name is shot in the order windowNames() gives them.
    for (const QString& name : app.windowNames()) {
        if (name == "login_frm")
            continue;
        // A window needing a record is first opened on one of the sample rows, as its caller in
        // the application would open it.
        ui::Window* w = app.window(name);
        // Opened on a model, as the durable goods window opens them.
        if (name == "edit_dur_frm")
            app.get<durables::EditDurable>().edit("PR-M404");
        // 'PR-M404' is a model from the sample, so the new item window shows a model that already
        // has numbered items.
        if (name == "add_dur_item_frm")
            app.get<durables::NewDurableItem>().addFor("PR-M404");
        // Pressing the button on the dispatch list opens this window on that list's current
        // dispatch, which in the sample is RP2569/001.
        if (name == "rec_rep_frm") // opened from the dispatch list, on its current dispatch
            app.window("dur_rep_frm")->findChild<QPushButton*>("rec_rep_btn")->click();
        // The reports, opened on a sample as their registers and lists open them.
        if (name == "inv_card_frm")
            app.get<reports::StockCard>().showFor("000101000001");
        // Stock on hand is opened as its list opens it, without an item id.
        if (name == "inv_stock_frm")
            app.get<reports::StockOnHand>().showFor(QString());
        // NB2569A010000009001 was received on RD2569/001 and lent on BR2569/001, so its card has
        // both a receipt and a loan to show.
        if (name == "dur_card_frm")
            app.get<reports::DurableCard>().showFor("NB2569A010000009001");
        // The same item, so the asset card and the durable card can be compared.
        if (name == "asset_card_frm")
            app.get<reports::AssetCard>().showFor("NB2569A010000009001");
        // Receipt R2569/001 has two saved lines, 3 × 12.5 = 37.5 and 2 × 100 = 200, so the slip
        // shows a filled document.
        if (name == "slip_frm")
            app.get<reports::DocumentSlip>().showFor(reports::DocumentSlip::Kind::MaterialReceipt,
                                                     "R2569/001");
        // Failures only clear ok; the loop goes on with the remaining windows.
        ok = save(w, folder) && ok;
        // Each window is hidden after its shot, so only the one being shot stays open.
        w->hide();
    }
    // A single failed save anywhere makes the exit code 1.
    return ok ? 0 : 1;
}
