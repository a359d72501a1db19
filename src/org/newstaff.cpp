#include "org/newstaff.h"

#include "data/numbering.h"
#include "data/sortkey.h"
#include "org/stafffields.h"
#include "org/staffregister.h"
#include "data/heldrow.h"

#include "ui_newstaff.h"

namespace org {

NewStaff::NewStaff(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_emp2_frm>()),
      m_query(app.db())
{
    m_ui->setupUi(this);
    m_ui->fields->attach(app);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &NewStaff::save);
    connect(m_ui->cancle_btn, &QPushButton::clicked, this, &NewStaff::closeWindow);
}

NewStaff::~NewStaff() = default;

void NewStaff::load()
{
    m_ui->fields->setEntry({});
    m_ui->fields->showFirstDivision();
}

void NewStaff::save()
{
    const StaffEntry e = m_ui->fields->entry();
    const QString divisionId = m_ui->fields->divisionId();
    const QString departmentId = m_ui->fields->departmentId();
    // The phone may be empty.
    if (e.name.isEmpty() || e.position.isEmpty() || departmentId.isEmpty() ||
        divisionId.isEmpty()) {
        m_app.msg().info(QStringLiteral("ข้อมูลไม่ครบถ้วนกรุณาตรวจสอบ"));
        return;
    }
    bool saved = false;
    // On a division or department another program deleted, the window closes; the lists show it
    // gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        m_query.set(QStringLiteral("select * from employee where empname = ?"), {e.name}).open();
        if (!m_query.isEmpty()) {
            m_app.msg().info(QStringLiteral("รายชื่อเจ้าหน้าที่คนนี้มีอยู่ในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("departgroup"), QStringLiteral("deptgroupid"),
                    divisionId, QStringLiteral("กรุณาเลือกกอง"));
        data::holdRow(m_app.db(), QStringLiteral("department"), QStringLiteral("deptid"),
                    departmentId, QStringLiteral("กรุณาเลือกหน่วยงาน"));
        m_query
            .set(QStringLiteral("insert into employee(empname,empname_key,empphone,empposition,"
                                "deptgroupid,deptid,u_type_id)\nvalues(?,?,?,?,?,?,0)"),
                 {e.name, data::thaiSortKey(e.name), e.phone, e.position, divisionId, departmentId})
            .exec();
        data::assignId(m_query, data::numbered::employee, divisionId);
        t.commit();
        saved = true;
    });
    if (!saved)
        return;
    m_app.get<StaffRegister>().reload();
    closeWindow();
}

} // namespace org
