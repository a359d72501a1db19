#include "org/divisionpanel.h"

#include "data/numbering.h"
#include "data/sortkey.h"
#include "data/values.h"
#include "org/lookups.h"
#include "ui/app.h"
#include "data/heldrow.h"
#include "ui/namecombo.h"

#include "ui_divisionpanel.h"

namespace org {

DivisionPanel::DivisionPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DivisionPanel>())
{
    m_ui->setupUi(this);
    connect(m_ui->deptgr_cbx, &ui::NameCombo::changed, this, &DivisionPanel::chooseDivision);
    connect(m_ui->dept_cbx, &ui::NameCombo::changed, this, &DivisionPanel::chooseDepartment);
    connect(m_ui->add_deptgr, &QPushButton::clicked, this, &DivisionPanel::addDivision);
    connect(m_ui->edit_deptgr, &QPushButton::clicked, this, &DivisionPanel::renameDivision);
    connect(m_ui->del_deptgr, &QPushButton::clicked, this, &DivisionPanel::deleteDivision);
    connect(m_ui->add_dept, &QPushButton::clicked, this, &DivisionPanel::addDepartment);
    connect(m_ui->edit_dept, &QPushButton::clicked, this, &DivisionPanel::renameDepartment);
    connect(m_ui->del_dept, &QPushButton::clicked, this, &DivisionPanel::deleteDepartment);
}

DivisionPanel::~DivisionPanel() = default;

void DivisionPanel::attach(ui::App& app)
{
    Q_ASSERT(!m_app);
    m_app = &app;
    m_query.emplace(app.db());
}

void DivisionPanel::start()
{
    m_ui->deptgr_cbx->clearAll();
    m_ui->dept_cbx->clearAll();
    m_divisionId.clear();
    m_departmentId.clear();
    refillDivisions();
}

void DivisionPanel::refillDivisions() { m_ui->deptgr_cbx->setNames(divisionNames(*m_query)); }

void DivisionPanel::refillDepartments()
{
    m_ui->dept_cbx->setNames(departmentNames(*m_query, m_divisionId));
}

void DivisionPanel::chooseDivision()
{
    const bool done = m_app->handle([&] {
        m_divisionId = findDivision(*m_query, m_ui->deptgr_cbx->text());
        // A department of the division chosen before is never acted on under this one.
        m_departmentId.clear();
        m_ui->dept_cbx->setText(QString());
        refillDepartments();
    });
    if (done)
        emit divisionChanged();
}

void DivisionPanel::chooseDepartment()
{
    const bool done = m_app->handle(
        [&] { m_departmentId = findDepartment(*m_query, m_ui->dept_cbx->text(), m_divisionId); });
    if (done)
        emit departmentChanged();
}

void DivisionPanel::addDivision()
{
    m_app->handle([&] {
        const QString name = m_app->msg()
                                 .input(QStringLiteral("เพิ่มกอง"), QStringLiteral("กอง"), QString())
                                 .trimmed();
        const QString present = QStringLiteral("พบชื่อกองที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
        const QString presentSql =
            QStringLiteral("select * from departgroup where deptgroupname = ?");
        const QString refused =
            data::nameRefusal(*m_query, name, QStringLiteral("กรุณากรอกชื่อกอง"),
                              QStringLiteral("ชื่อกองมีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                              present, presentSql, {name});
        if (!refused.isEmpty()) {
            m_app->msg().info(refused);
            return;
        }
        data::Transaction t(m_app->db());
        // Another program may have added the name since it was looked for.
        if (data::addedMeanwhile(*m_query, QStringLiteral("departgroup"), presentSql, {name})) {
            t.rollback();
            m_app->msg().info(present);
            return;
        }
        m_query
            ->set(QStringLiteral("insert into departgroup(deptgroupname,deptgroupname_key) "
                                 "values(?,?)"),
                  {name, data::thaiSortKey(name)})
            .exec();
        data::assignId(*m_query, data::numbered::departgroup);
        t.commit();
        // Listed, not chosen: the box, the ids and the staff list stay.
        refillDivisions();
    });
}

void DivisionPanel::renameDivision()
{
    if (m_divisionId.isEmpty()) {
        m_app->msg().info(QStringLiteral("กรุณาเลือกกอง"));
        return;
    }
    const auto whenGone = [this] { divisionGone(); };
    m_app->handle(whenGone, [&] {
        const QString name = m_app->msg()
                                 .input(QStringLiteral("แก้ไขรายช่ือกอง"), QStringLiteral("กอง"),
                                        m_ui->deptgr_cbx->text())
                                 .trimmed();
        // The unchanged name is present too.
        const QString refused = data::nameRefusal(
            *m_query, name, QStringLiteral("กรุณากรองชื่อกอง"),
            QStringLiteral("ชื่อกองมีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"),
            QStringLiteral("พบรายชื่อกองที่ระบุในฐานข้อมูล ไม่สามารทำรายการได้"),
            QStringLiteral("select * from departgroup where deptgroupname = ?"), {name});
        if (!refused.isEmpty()) {
            m_app->msg().info(refused);
            return;
        }
        data::Transaction t(m_app->db());
        data::holdRow(m_app->db(), QStringLiteral("departgroup"), QStringLiteral("deptgroupid"),
                    m_divisionId, QStringLiteral("กรุณาเลือกกอง"));
        m_query
            ->set(QStringLiteral("update departgroup set deptgroupname = ?,deptgroupname_key = ?\n"
                                 "where deptgroupid = ?"),
                  {name, data::thaiSortKey(name), m_divisionId})
            .exec();
        t.commit();
        m_ui->deptgr_cbx->setText(name);
        refillDivisions();
    });
}

void DivisionPanel::deleteDivision()
{
    if (!m_app->msg().confirm(ui::deleteQuestion(m_ui->deptgr_cbx->text())))
        return;
    const auto whenGone = [this] { divisionGone(); };
    const bool done = m_app->handle(whenGone, [&] {
        // With no division shown there is nothing to delete.
        if (!m_divisionId.isEmpty()) {
            // Its staff keep their rows under the orphan id; its departments go with it.
            data::Transaction t(m_app->db());
            data::holdRow(m_app->db(), QStringLiteral("departgroup"), QStringLiteral("deptgroupid"),
                        m_divisionId, QStringLiteral("กรุณาเลือกกอง"));
            m_query
                ->set(QStringLiteral("update employee set deptid = ?,deptgroupid = ?\n"
                                     "where deptgroupid = ?"),
                      {orphanId, orphanId, m_divisionId})
                .exec();
            m_query
                ->set(QStringLiteral("delete from department where deptgroupid = ?"),
                      {m_divisionId})
                .exec();
            m_query
                ->set(QStringLiteral("delete from departgroup where deptgroupid = ?"),
                      {m_divisionId})
                .exec();
            t.commit();
        }
        forgetDivision();
    });
    if (done)
        emit staffMoved();
}

void DivisionPanel::forgetDivision()
{
    m_ui->dept_cbx->clearAll();
    m_departmentId.clear();
    m_divisionId.clear();
    m_ui->deptgr_cbx->clearAll();
    refillDivisions();
}

void DivisionPanel::divisionGone()
{
    forgetDivision();
    emit staffMoved();
}

void DivisionPanel::addDepartment()
{
    if (m_divisionId.isEmpty()) {
        m_app->msg().info(QStringLiteral("กรุณาเลือกกอง"));
        return;
    }
    // On a division another program deleted, the boxes and the host's list show it gone.
    const auto whenGone = [this] { divisionGone(); };
    m_app->handle(whenGone, [&] {
        const QString name =
            m_app->msg()
                .input(QStringLiteral("เพิ่มรายชื่อหน่วยงาน"), QStringLiteral("หน่วยงาน"), QString())
                .trimmed();
        // A name is unique within its division; another division may have it too.
        const QString present = QStringLiteral("พบชื่อหน่วยงานที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
        const QString presentSql =
            QStringLiteral("select * from department where deptname = ? and deptgroupid = ?");
        const QString refused = data::nameRefusal(
            *m_query, name, QStringLiteral("กรุณากรอกชื่อหน่วยงาน"),
            QStringLiteral("ชื่อหน่วยงานมีความยาวมากกว่า 30 ตัวอักษร ไม่สามารถทำรายการได้"), present,
            presentSql, {name, m_divisionId});
        if (!refused.isEmpty()) {
            m_app->msg().info(refused);
            return;
        }
        data::Transaction t(m_app->db());
        // Another program may have added the name since it was looked for.
        if (data::addedMeanwhile(*m_query, QStringLiteral("department"), presentSql,
                                 {name, m_divisionId})) {
            t.rollback();
            m_app->msg().info(present);
            return;
        }
        data::holdRow(m_app->db(), QStringLiteral("departgroup"), QStringLiteral("deptgroupid"),
                    m_divisionId, QStringLiteral("กรุณาเลือกกอง"));
        m_query
            ->set(QStringLiteral("insert into department(deptname,deptname_key,deptgroupid) "
                                 "values(?,?,?)"),
                  {name, data::thaiSortKey(name), m_divisionId})
            .exec();
        data::assignId(*m_query, data::numbered::department);
        t.commit();
        // Listed, not chosen: the box, the ids and the staff list stay.
        refillDepartments();
    });
}

void DivisionPanel::renameDepartment()
{
    if (m_divisionId.isEmpty()) {
        m_app->msg().info(QStringLiteral("กรุณาเลือกกอง"));
        return;
    }
    if (m_departmentId.isEmpty()) {
        m_app->msg().info(QStringLiteral("กรุณาเลือกหน่วยงาน"));
        return;
    }
    const auto whenGone = [this] { departmentGone(); };
    m_app->handle(whenGone, [&] {
        const QString name = m_app->msg()
                                 .input(QStringLiteral("แก้ไขรายชื่อหน่วยงาน"),
                                        QStringLiteral("หน่วยงาน"), m_ui->dept_cbx->text())
                                 .trimmed();
        // The unchanged name is present too.
        const QString refused = data::nameRefusal(
            *m_query, name, QStringLiteral("กรุณากรอกชื่อหน่วยงาน"),
            QStringLiteral("ชื่อหน่วยงานมีตวามยาวมากกว่า 30 ตัวอักษร ไม่สามารถทำรายการได้"),
            QStringLiteral("พบรายชื่อหน่วยงานที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้"),
            QStringLiteral("select * from department where deptname = ? and deptgroupid = ?"),
            {name, m_divisionId});
        if (!refused.isEmpty()) {
            m_app->msg().info(refused);
            return;
        }
        data::Transaction t(m_app->db());
        data::holdRow(m_app->db(), QStringLiteral("department"), QStringLiteral("deptid"),
                    m_departmentId, QStringLiteral("กรุณาเลือกหน่วยงาน"));
        m_query
            ->set(QStringLiteral("update department set deptname = ?,deptname_key = ?\n"
                                 "where deptid = ?"),
                  {name, data::thaiSortKey(name), m_departmentId})
            .exec();
        t.commit();
        m_ui->dept_cbx->setText(name);
        refillDepartments();
    });
}

void DivisionPanel::deleteDepartment()
{
    if (!m_app->msg().confirm(ui::deleteQuestion(m_ui->dept_cbx->text())))
        return;
    const auto whenGone = [this] { departmentGone(); };
    const bool done = m_app->handle(whenGone, [&] {
        // With no department shown there is nothing to delete.
        if (!m_departmentId.isEmpty()) {
            // Its staff leave the division too: both their ids become the orphan id.
            data::Transaction t(m_app->db());
            data::holdRow(m_app->db(), QStringLiteral("department"), QStringLiteral("deptid"),
                        m_departmentId, QStringLiteral("กรุณาเลือกหน่วยงาน"));
            m_query
                ->set(QStringLiteral("update employee set deptid = ?,deptgroupid = ?\n"
                                     "where deptid = ?"),
                      {orphanId, orphanId, m_departmentId})
                .exec();
            m_query
                ->set(QStringLiteral("delete from department where deptid = ?"), {m_departmentId})
                .exec();
            t.commit();
        }
        forgetDepartment();
    });
    if (done)
        emit staffMoved();
}

void DivisionPanel::forgetDepartment()
{
    m_departmentId.clear();
    m_ui->dept_cbx->setText(QString());
    refillDepartments();
}

void DivisionPanel::departmentGone()
{
    forgetDepartment();
    emit staffMoved();
}

} // namespace org
