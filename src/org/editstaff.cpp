#include "org/editstaff.h"

#include "data/sortkey.h"
#include "org/stafffields.h"
#include "org/staffregister.h"
#include "data/heldrow.h"

#include "ui_editstaff.h"

namespace org {

EditStaff::EditStaff(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_emp2_frm>()),
      m_query(app.db())
{
    m_ui->setupUi(this);
    m_ui->fields->attach(app);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &EditStaff::save);
    connect(m_ui->cancle_btn, &QPushButton::clicked, this, &EditStaff::closeWindow);
}

EditStaff::~EditStaff() = default;

void EditStaff::edit(const QString& empid)
{
    m_empid = empid;
    m_app.showModal(this);
}

void EditStaff::load()
{
    m_query.set(QStringLiteral("select * from employee where empid = ?"), {m_empid}).open();
    m_ui->fields->setEntry({m_query.field(QStringLiteral("empname")),
                            m_query.field(QStringLiteral("empphone")),
                            m_query.field(QStringLiteral("empposition"))});
    m_ui->fields->showDivision(m_query.field(QStringLiteral("deptgroupid")),
                               m_query.field(QStringLiteral("deptid")));
}

void EditStaff::save()
{
    const StaffEntry e = m_ui->fields->entry();
    const QString divisionId = m_ui->fields->divisionId();
    const QString departmentId = m_ui->fields->departmentId();
    // The phone may be empty; another member's name may be given.
    if (e.name.isEmpty() || e.position.isEmpty() || departmentId.isEmpty()) {
        m_app.msg().info(QStringLiteral("ข้อมูลไม่ครบถ้วน กรุณาตรวจสอบ"));
        return;
    }
    // On a member another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    const bool saved = m_app.handle(whenGone, [&] {
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("employee"), QStringLiteral("empid"), m_empid,
                    QStringLiteral("ไม่พบรายชื่อเจ้าหน้าที่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
        m_query
            .set(QStringLiteral("update employee set empname = ?,empname_key = ? where empid = ?"),
                 {e.name, data::thaiSortKey(e.name), m_empid})
            .exec();
        m_query
            .set(QStringLiteral("update employee set empphone = ?,empposition = ? where empid = ?"),
                 {e.phone, e.position, m_empid})
            .exec();
        m_query
            .set(QStringLiteral("update employee set deptgroupid = ?,deptid = ? where empid = ?"),
                 {divisionId, departmentId, m_empid})
            .exec();
        t.commit();
    });
    if (!saved)
        return;
    m_app.get<StaffRegister>().reload();
    closeWindow();
}

} // namespace org
