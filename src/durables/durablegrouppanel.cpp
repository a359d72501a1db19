#include "durables/durablegrouppanel.h"

#include "data/numbering.h"
#include "data/sortkey.h"
#include "data/values.h"
#include "durables/durablelookups.h"
#include "ui/app.h"
#include "data/heldrow.h"
#include "ui/namecombo.h"

#include "ui_durablegrouppanel.h"

namespace durables {

DurableGroupPanel::DurableGroupPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DurableGroupPanel>())
{
    m_ui->setupUi(this);
    connect(m_ui->durgr_cbx, &ui::NameCombo::changed, this, &DurableGroupPanel::chooseGroup);
    connect(m_ui->durtype_cbx, &ui::NameCombo::changed, this, &DurableGroupPanel::chooseType);
    connect(m_ui->add_durgr, &QPushButton::clicked, this, &DurableGroupPanel::addGroup);
    connect(m_ui->edit_durgr, &QPushButton::clicked, this, &DurableGroupPanel::renameGroup);
    connect(m_ui->del_durgr, &QPushButton::clicked, this, &DurableGroupPanel::deleteGroup);
    connect(m_ui->add_durtype, &QPushButton::clicked, this, &DurableGroupPanel::addType);
    connect(m_ui->edit_durtype, &QPushButton::clicked, this, &DurableGroupPanel::renameType);
    connect(m_ui->del_durtype, &QPushButton::clicked, this, &DurableGroupPanel::deleteType);
}

DurableGroupPanel::~DurableGroupPanel() = default;

void DurableGroupPanel::attach(ui::App& app, std::function<bool()> mayChange)
{
    Q_ASSERT(!m_app);
    m_app = &app;
    m_mayChange = std::move(mayChange);
    m_query.emplace(app.db());
}

void DurableGroupPanel::start()
{
    m_ui->durgr_cbx->clearAll();
    m_ui->durtype_cbx->clearAll();
    const QStringList groups = groupNames(*m_query);
    m_groupId = m_query->field(QStringLiteral("durgroupid"));
    m_ui->durgr_cbx->setNames(groups);
    m_ui->durgr_cbx->setText(groups.value(0));
    const QStringList types = typeNames(*m_query, m_groupId);
    m_typeId = m_query->field(QStringLiteral("durtypeid"));
    m_ui->durtype_cbx->setNames(types);
    m_ui->durtype_cbx->setText(types.value(0));
}

void DurableGroupPanel::refillGroups() { m_ui->durgr_cbx->setNames(groupNames(*m_query)); }

void DurableGroupPanel::refillTypes()
{
    m_ui->durtype_cbx->setNames(typeNames(*m_query, m_groupId));
}

void DurableGroupPanel::chooseGroup()
{
    if (!m_mayChange()) {
        m_ui->durgr_cbx->revert();
        return;
    }
    const bool done = m_app->handle([&] {
        m_typeId.clear();
        m_groupId = findGroup(*m_query, m_ui->durgr_cbx->text());
        m_ui->durtype_cbx->clearAll();
        refillTypes();
    });
    if (done)
        emit groupChanged();
}

void DurableGroupPanel::chooseType()
{
    if (!m_mayChange()) {
        m_ui->durtype_cbx->revert();
        return;
    }
    // Only a type of the group shown: another group may have a type of the same name.
    const bool done =
        m_app->handle([&] { m_typeId = findType(*m_query, m_ui->durtype_cbx->text(), m_groupId); });
    if (done)
        emit typeChanged();
}

void DurableGroupPanel::addGroup()
{
    m_app->handle([&] {
        const QString name =
            m_app->msg()
                .input(QStringLiteral("เพิ่มรายชื่อกลุ่มครุภัณฑ์"), QStringLiteral("กลุ่มครุภัณฑ์"), QString())
                .trimmed();
        const QString present = QStringLiteral("พบชื่อกลุ่มข้อมูลที่ระบบ ไม่สามารถทำรายการได้");
        const QString presentSql =
            QStringLiteral("select * from durablegroup where durgroupname = ?");
        const QString refused =
            data::nameRefusal(*m_query, name, QStringLiteral("กรุณากรอกชื่อกลุ่มครุภัณฑ์"),
                              QStringLiteral("ชื่อกลุ่มครุภัณฑ์มีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                              present, presentSql, {name});
        if (!refused.isEmpty()) {
            m_app->msg().info(refused);
            return;
        }
        data::Transaction t(m_app->db());
        // Another program may have added the name since it was looked for.
        if (data::addedMeanwhile(*m_query, QStringLiteral("durablegroup"), presentSql, {name})) {
            t.rollback();
            m_app->msg().info(present);
            return;
        }
        m_query
            ->set(QStringLiteral("insert into durablegroup(durgroupname,durgroupname_key) "
                                 "values(?,?)"),
                  {name, data::thaiSortKey(name)})
            .exec();
        data::assignId(*m_query, data::numbered::durablegroup);
        t.commit();
        // Listed, not chosen: the boxes, the ids and the model list stay.
        refillGroups();
    });
}

void DurableGroupPanel::renameGroup()
{
    if (m_groupId.isEmpty()) {
        m_app->msg().info(QStringLiteral("กรุณาเลือกลุ่มครุภัณฑ์"));
        return;
    }
    const auto whenGone = [this] { groupGone(); };
    m_app->handle(whenGone, [&] {
        const QString name = m_app->msg()
                                 .input(QStringLiteral("แก้ไขรายชื่อกลุ่มครุภัณฑ์"),
                                        QStringLiteral("กลุ่มครภัณฑ์"), m_ui->durgr_cbx->text())
                                 .trimmed();
        // The unchanged name is present too.
        const QString refused = data::nameRefusal(
            *m_query, name, QStringLiteral("กรุณากรอกชื่อกลุ่มครุภัณฑ์"),
            QStringLiteral("ชื่อกลุ่มครุภัณฑ์มีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"),
            QStringLiteral("พบชื่อกลุ่มข้อมูลในฐานข้อมูล ไม่สามารถทำรายการได้"),
            QStringLiteral("select * from durablegroup where durgroupname = ?"), {name});
        if (!refused.isEmpty()) {
            m_app->msg().info(refused);
            return;
        }
        data::Transaction t(m_app->db());
        data::holdRow(m_app->db(), QStringLiteral("durablegroup"), QStringLiteral("durgroupid"),
                    m_groupId, QStringLiteral("กรุณาเลือกลุ่มครุภัณฑ์"));
        m_query
            ->set(QStringLiteral("update durablegroup set durgroupname = ?,durgroupname_key = ?\n"
                                 "where durgroupid = ?"),
                  {name, data::thaiSortKey(name), m_groupId})
            .exec();
        t.commit();
        m_ui->durgr_cbx->setText(name);
        refillGroups();
    });
}

void DurableGroupPanel::deleteGroup()
{
    if (!m_mayChange())
        return;
    if (!m_app->msg().confirm(ui::deleteQuestion(m_ui->durgr_cbx->text())))
        return;
    if (m_groupId.isEmpty()) {
        m_app->msg().info(QStringLiteral("กรุณาเลือกกลุ่มวัสดุ"));
        return;
    }
    const auto whenGone = [this] { groupGone(); };
    const bool done = m_app->handle(whenGone, [&] {
        // The items go first, then the models, the types and the group, all or none.
        data::Transaction t(m_app->db());
        data::holdRow(m_app->db(), QStringLiteral("durablegroup"), QStringLiteral("durgroupid"),
                    m_groupId, QStringLiteral("กรุณาเลือกกลุ่มวัสดุ"));
        for (const char* table : {"durable2", "durable", "durabletype", "durablegroup"}) {
            m_query
                ->set(
                    QStringLiteral("delete from %1 where durgroupid = ?").arg(QLatin1String(table)),
                    {m_groupId})
                .exec();
        }
        t.commit();
        forgetGroup();
    });
    if (done)
        emit groupDeleted();
}

void DurableGroupPanel::forgetGroup()
{
    // No group is chosen now, and no type: nothing is filed under the deleted ones.
    m_groupId.clear();
    m_typeId.clear();
    m_ui->durtype_cbx->clearAll();
    m_ui->durgr_cbx->clearAll();
    refillGroups();
}

void DurableGroupPanel::groupGone()
{
    forgetGroup();
    emit groupDeleted();
}

void DurableGroupPanel::addType()
{
    if (m_groupId.isEmpty()) {
        m_app->msg().info(QStringLiteral("กรุณาเลือกกลุ่มวัสดุ"));
        return;
    }
    // On a group another program deleted, the boxes and the host's list show it gone.
    const auto whenGone = [this] { groupGone(); };
    m_app->handle(whenGone, [&] {
        const QString name = m_app->msg()
                                 .input(QStringLiteral("เพิ่มรายชื่อประเภทครุภัณฑ์"),
                                        QStringLiteral("ประเภทครุภัณฑ์"), QString())
                                 .trimmed();
        // A new type's name is unique over all groups.
        const QString present = QStringLiteral("พบชื่อประเภทครุภัณฑ์นี้ในฐานข้อมูล ไม่สามารถทำรายการได้");
        const QString presentSql =
            QStringLiteral("select * from durabletype where durtypename = ?");
        const QString refused = data::nameRefusal(
            *m_query, name, QStringLiteral("กรุณากรอกชื่อประเภทครุภัณฑ์"),
            QStringLiteral("ชื่อประเภทครุภัณฑ์มีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"), present,
            presentSql, {name});
        if (!refused.isEmpty()) {
            m_app->msg().info(refused);
            return;
        }
        data::Transaction t(m_app->db());
        // Another program may have added the name since it was looked for.
        if (data::addedMeanwhile(*m_query, QStringLiteral("durabletype"), presentSql, {name})) {
            t.rollback();
            m_app->msg().info(present);
            return;
        }
        data::holdRow(m_app->db(), QStringLiteral("durablegroup"), QStringLiteral("durgroupid"),
                    m_groupId, QStringLiteral("กรุณาเลือกกลุ่มวัสดุ"));
        m_query
            ->set(QStringLiteral("insert into durabletype(durtypename,durtypename_key,durgroupid) "
                                 "values(?,?,?)"),
                  {name, data::thaiSortKey(name), m_groupId})
            .exec();
        data::assignId(*m_query, data::numbered::durabletype);
        t.commit();
        // The type box is emptied, and with it the type id; the model list stays.
        m_ui->durtype_cbx->setText(QString());
        m_typeId.clear();
        refillTypes();
    });
}

void DurableGroupPanel::renameType()
{
    if (m_typeId.isEmpty()) {
        m_app->msg().info(QStringLiteral("กรุณาเลือกประเภทวัสดุ"));
        return;
    }
    const auto whenGone = [this] { typeGone(); };
    m_app->handle(whenGone, [&] {
        const QString name = m_app->msg()
                                 .input(QStringLiteral("แก้ไขรายชื่อประเภทวัสดุ"),
                                        QStringLiteral("ประเภทวัสดุ"), m_ui->durtype_cbx->text())
                                 .trimmed();
        // Unique within its own group; the unchanged name is present too.
        const QString refused = data::nameRefusal(
            *m_query, name, QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"),
            QStringLiteral("ชื่อประเภทครุภัณฑ์มีความยาวมากกว่า 30 ตัวอักษร ไม่สามารถทำรายการได้"),
            QStringLiteral("พบประเภทครุภัณฑ์ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้"),
            QStringLiteral("select * from durabletype where durtypename = ? and durgroupid = ?"),
            {name, m_groupId});
        if (!refused.isEmpty()) {
            m_app->msg().info(refused);
            return;
        }
        data::Transaction t(m_app->db());
        data::holdRow(m_app->db(), QStringLiteral("durabletype"), QStringLiteral("durtypeid"),
                    m_typeId, QStringLiteral("กรุณาเลือกประเภทวัสดุ"));
        m_query
            ->set(QStringLiteral("update durabletype set durtypename = ?,durtypename_key = ?\n"
                                 "where durtypeid = ?"),
                  {name, data::thaiSortKey(name), m_typeId})
            .exec();
        t.commit();
        refillTypes();
        m_ui->durtype_cbx->setText(name);
    });
}

void DurableGroupPanel::deleteType()
{
    if (!m_mayChange())
        return;
    if (!m_app->msg().confirm(ui::deleteQuestion(m_ui->durtype_cbx->text())))
        return;
    if (m_typeId.isEmpty()) {
        m_app->msg().info(QStringLiteral("กรุณาเลือกประเภทวัสดุ"));
        return;
    }
    const auto whenGone = [this] { typeGone(); };
    const bool done = m_app->handle(whenGone, [&] {
        // The items go first, then the models and the type, all or none.
        data::Transaction t(m_app->db());
        data::holdRow(m_app->db(), QStringLiteral("durabletype"), QStringLiteral("durtypeid"),
                    m_typeId, QStringLiteral("กรุณาเลือกประเภทวัสดุ"));
        for (const char* table : {"durable2", "durable", "durabletype"}) {
            m_query
                ->set(
                    QStringLiteral("delete from %1 where durtypeid = ?").arg(QLatin1String(table)),
                    {m_typeId})
                .exec();
        }
        t.commit();
        forgetType();
    });
    if (done)
        emit typeDeleted();
}

void DurableGroupPanel::forgetType()
{
    m_typeId.clear();
    m_ui->durtype_cbx->setText(QString());
    refillTypes();
}

void DurableGroupPanel::typeGone()
{
    forgetType();
    emit typeDeleted();
}

} // namespace durables
