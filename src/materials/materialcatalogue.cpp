#include "materials/materialcatalogue.h"

#include "data/dialect.h"
#include "data/numbering.h"
#include "data/sortkey.h"
#include "data/values.h"
#include "materials/editmaterial.h"
#include "materials/newmaterial.h"
#include "materials/texts.h"
#include "reports/stockcard.h"
#include "reports/stockonhand.h"
#include "ui/bound.h"
#include "ui/grid.h"
#include "data/heldrow.h"
#include "ui/namecombo.h"

#include "ui_materialcatalogue.h"

#include <QScopedValueRollback>

namespace materials {

namespace {
const QString groupsSql = QStringLiteral("select * from invgroup order by invgroupname_key");
const QString typesSql =
    QStringLiteral("select * from invtype where invgroupid = ?\norder by invtypename_key");
// What the window says of an item another program deleted since the list showed it.
const QString itemNotFound = QStringLiteral("ไม่พบวัสดุจากเลขที่ที่ระบุ");

// The statement that looks for a typed name among the rows of table.
QString presentSql(const QString& table, const QString& column)
{
    return QStringLiteral("select * from %1 where %2 = ?").arg(table, column);
}
} // namespace

MaterialCatalogue::MaterialCatalogue(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::inv_info_frm>()),
      m_query(app.db()), m_items(app.db(), QStringLiteral("inv_query"), this), m_store(app.db())
{
    m_ui->setupUi(this);
    // Stock on hand changes as receipt and issue lines are staged.
    listen(data::Register::Materials);
    m_items.setKey(QStringLiteral("invid"));
    m_ui->inv_list->setList(&m_items, {{QStringLiteral("InvID"), 15, text::materialIdTitle},
                                       {QStringLiteral("InvName"), 30, text::materialTitle},
                                       {QStringLiteral("NetQty"), 10, text::onHandTitle}});
    m_ui->inv_name->bind(&m_items, QStringLiteral("InvName"));
    m_ui->inv_net->bind(&m_items, QStringLiteral("NetQty"));
    m_ui->DBText1->bind(&m_items, QStringLiteral("UnitName"));
    m_ui->inv_max->bind(&m_items, QStringLiteral("HighPoint"));
    m_ui->DBText2->bind(&m_items, QStringLiteral("UnitName"));
    m_ui->inv_min->bind(&m_items, QStringLiteral("LowPoint"));
    m_ui->DBText3->bind(&m_items, QStringLiteral("UnitName"));
    m_ui->inv_uprice->bind(&m_items, QStringLiteral("UnitPrice"));
    m_ui->inv_uname->bind(&m_items, QStringLiteral("UnitName"));
    m_ui->inv_navi->setList(&m_items, app);

    // Every box of the pane but the quantity on hand edits the current item in place; the
    // quantity changes only through receipts and issues.
    m_pane = new ui::InPlacePane(
        app, m_items, QStringLiteral("invid"), paneBoxes(),
        [this](bool* wrote) { return postPane(wrote); }, this);

    connect(m_ui->invgr_cbx, &ui::NameCombo::changed, this, &MaterialCatalogue::groupChanged);
    connect(m_ui->invtype_cbx, &ui::NameCombo::changed, this, &MaterialCatalogue::typeChanged);
    connect(m_ui->add_invgr, &QPushButton::clicked, this, &MaterialCatalogue::addGroup);
    connect(m_ui->edit_invgr, &QPushButton::clicked, this, &MaterialCatalogue::renameGroup);
    connect(m_ui->del_invgr, &QPushButton::clicked, this, &MaterialCatalogue::deleteGroup);
    connect(m_ui->add_invtype, &QPushButton::clicked, this, &MaterialCatalogue::addType);
    connect(m_ui->edit_invtype, &QPushButton::clicked, this, &MaterialCatalogue::renameType);
    connect(m_ui->del_invtype, &QPushButton::clicked, this, &MaterialCatalogue::deleteType);
    connect(m_ui->find_inv, &QPushButton::clicked, this, &MaterialCatalogue::search);
    connect(m_ui->add_inv, &QPushButton::clicked, this, &MaterialCatalogue::addItem);
    connect(m_ui->edit_inv, &QPushButton::clicked, this, &MaterialCatalogue::editItem);
    connect(m_ui->del_inv, &QPushButton::clicked, this, &MaterialCatalogue::deleteItem);
    connect(m_ui->card_btn, &QPushButton::clicked, this, &MaterialCatalogue::openStockCard);
    connect(m_ui->stock_btn, &QPushButton::clicked, this, &MaterialCatalogue::openStockOnHand);
}

MaterialCatalogue::~MaterialCatalogue() = default;

void MaterialCatalogue::findMaterial() { m_app.showModal(this); }

QList<ui::BoundEdit*> MaterialCatalogue::paneBoxes() const
{
    return {m_ui->inv_name, m_ui->inv_max, m_ui->inv_min, m_ui->inv_uprice, m_ui->inv_uname};
}

void MaterialCatalogue::refillGroups()
{
    m_query.set(groupsSql).open();
    m_ui->invgr_cbx->setNames(ui::columnOf(m_query, QStringLiteral("invgroupname")));
}

void MaterialCatalogue::refillTypes()
{
    m_query.set(typesSql, {m_groupId}).open();
    m_ui->invtype_cbx->setNames(ui::columnOf(m_query, QStringLiteral("invtypename")));
}

void MaterialCatalogue::openItems(const QString& sql, const QVariantList& values)
{
    m_items.openWith(sql, values);
}

void MaterialCatalogue::load()
{
    m_ui->invgr_cbx->clearAll();
    m_ui->invtype_cbx->clearAll();
    m_query.set(groupsSql).open();
    m_groupId = m_query.field(QStringLiteral("invgroupid"));
    m_ui->invgr_cbx->setText(m_query.field(QStringLiteral("invgroupname")));
    m_ui->invgr_cbx->setNames(ui::columnOf(m_query, QStringLiteral("invgroupname")));
    m_query.set(typesSql, {m_groupId}).open();
    m_typeId = m_query.field(QStringLiteral("invtypeid"));
    m_ui->invtype_cbx->setText(m_query.field(QStringLiteral("invtypename")));
    m_ui->invtype_cbx->setNames(ui::columnOf(m_query, QStringLiteral("invtypename")));
    openItems(QStringLiteral("select * from inv where invgroupid = ? and invtypeid = ?\n"
                             "order by invname_key"),
              {m_groupId, m_typeId});
}

void MaterialCatalogue::groupChanged()
{
    if (!m_pane->write()) {
        m_ui->invgr_cbx->revert();
        return;
    }
    m_app.handle([&] {
        m_ui->invtype_cbx->clearAll();
        m_typeId.clear();
        m_query
            .set(QStringLiteral("select * from invgroup where invgroupname = ?"),
                 {m_ui->invgr_cbx->text()})
            .open();
        m_groupId = m_query.field(QStringLiteral("invgroupid"));
        refillTypes();
        openItems(QStringLiteral("select * from inv where invgroupid = ?\norder by invname_key"),
                  {m_groupId});
    });
}

void MaterialCatalogue::typeChanged()
{
    if (!m_pane->write()) {
        m_ui->invtype_cbx->revert();
        return;
    }
    m_app.handle([&] {
        m_query
            .set(QStringLiteral("select * from invtype where invtypename = ? and invgroupid = ?"),
                 {m_ui->invtype_cbx->text(), m_groupId})
            .open();
        m_typeId = m_query.field(QStringLiteral("invtypeid"));
        openItems(QStringLiteral("select * from inv where invtypeid = ? and invgroupid = ?\n"
                                 "order by invname_key"),
                  {m_typeId, m_groupId});
    });
}

QString MaterialCatalogue::nameRefusal(const QString& name, const QString& table,
                                       const QString& column, const QString& empty,
                                       const QString& tooLong, const QString& present)
{
    return data::nameRefusal(m_query, name, empty, tooLong, present, presentSql(table, column),
                             {name});
}

void MaterialCatalogue::addGroup()
{
    if (!m_pane->write())
        return;
    m_app.handle([&] {
        const QString name =
            m_app.msg()
                .input(QStringLiteral("เพิ่มรายชื่อกลุ่มวัสดุ"), QStringLiteral("กลุ่มวัสดุ"), QString())
                .trimmed();
        const QString present = QStringLiteral("พบชื่อกลุ่มวัสดุที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
        const QString refusal = nameRefusal(
            name, QStringLiteral("invgroup"), QStringLiteral("invgroupname"),
            QStringLiteral("กรุณากรอกชื่อกลุ่มวัสดุ"),
            QStringLiteral("ชื่อกลุ่มวัสดุมีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"), present);
        if (!refusal.isEmpty()) {
            m_app.msg().info(refusal);
            return;
        }
        data::Transaction t(m_app.db());
        // Another program may have added the name since it was looked for.
        if (data::addedMeanwhile(
                m_query, QStringLiteral("invgroup"),
                presentSql(QStringLiteral("invgroup"), QStringLiteral("invgroupname")), {name})) {
            t.rollback();
            m_app.msg().info(present);
            return;
        }
        m_query
            .set(QStringLiteral("insert into invgroup(invgroupname,invgroupname_key) values(?,?)"),
                 {name, data::thaiSortKey(name)})
            .exec();
        data::assignId(m_query, data::numbered::invgroup);
        t.commit();

        // Both boxes are emptied, and with them the ids; the list shows every item.
        m_ui->invgr_cbx->clearAll();
        m_ui->invtype_cbx->clearAll();
        m_groupId.clear();
        m_typeId.clear();
        refillGroups();
        openItems(QStringLiteral("select * from inv order by invname_key"));
    });
}

void MaterialCatalogue::renameGroup()
{
    const QString shown = m_ui->invgr_cbx->text();
    if (shown.isEmpty() || m_groupId.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกชื่อกลุ่มวัสดุ"));
        return;
    }
    const auto whenGone = [this] { forgetGroup(); };
    m_app.handle(whenGone, [&] {
        const QString name =
            m_app.msg()
                .input(QStringLiteral("แก้ไขรายชื่อกลุ่มวัสดุ"), QStringLiteral("กลุ่มวัสดุ"), shown)
                .trimmed();
        const QString refusal = nameRefusal(
            name, QStringLiteral("invgroup"), QStringLiteral("invgroupname"),
            QStringLiteral("กรุณากรอกชื่อกลุ่มวัสดุ"), QStringLiteral("ชื่อกลุ่มวัสดุมีความยาวเกิน 30 ตัวอักษร"),
            QStringLiteral("พบรายชื่อกลุ่มวัสดุนี่อยู่ในฐานขอ้มูล ไม่สามารถทำรายการได้"));
        if (!refusal.isEmpty()) {
            m_app.msg().info(refusal);
            return;
        }
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("invgroup"), QStringLiteral("invgroupid"), m_groupId,
                    QStringLiteral("กรุณากรอกชื่อกลุ่มวัสดุ"));
        m_query
            .set(QStringLiteral("update invgroup set invgroupname = ?,invgroupname_key = ?\n"
                                "where invgroupid = ?"),
                 {name, data::thaiSortKey(name), m_groupId})
            .exec();
        t.commit();
        refillGroups();
        m_ui->invgr_cbx->setText(name);
    });
}

void MaterialCatalogue::deleteGroup()
{
    if (!m_pane->write())
        return;
    const QString shown = m_ui->invgr_cbx->text();
    if (!m_app.msg().confirm(ui::deleteQuestion(shown)))
        return;
    if (shown.isEmpty() || m_groupId.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณาเลือกกลุ่มวัสดุที่ต้องการ"));
        return;
    }
    const auto whenGone = [this] { forgetGroup(); };
    m_app.handle(whenGone, [&] {
        // The group goes with every item filed under it, whatever its type, and its types.
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("invgroup"), QStringLiteral("invgroupid"), m_groupId,
                    QStringLiteral("กรุณาเลือกกลุ่มวัสดุที่ต้องการ"));
        m_query.set(QStringLiteral("delete from inv where invgroupid = ?"), {m_groupId}).exec();
        m_query.set(QStringLiteral("delete from invtype where invgroupid = ?"), {m_groupId}).exec();
        m_query.set(QStringLiteral("delete from invgroup where invgroupid = ?"), {m_groupId})
            .exec();
        t.commit();
        forgetGroup();
    });
}

// No group is chosen, and no type; the list shows every item.
void MaterialCatalogue::forgetGroup()
{
    m_groupId.clear();
    m_typeId.clear();
    m_ui->invtype_cbx->clearAll();
    m_ui->invgr_cbx->setText(QString());
    refillGroups();
    openItems(QStringLiteral("select * from inv order by invname_key"));
}

void MaterialCatalogue::addType()
{
    if (m_ui->invgr_cbx->text().isEmpty() || m_groupId.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณาเลือกกลุ่มวัสดุที่ต้องการ"));
        return;
    }
    if (!m_pane->write())
        return;
    // On a group another program deleted, the boxes and the list show it gone.
    const auto whenGone = [this] { forgetGroup(); };
    m_app.handle(whenGone, [&] {
        const QString name =
            m_app.msg()
                .input(QStringLiteral("เพิ่มรายชื่อประเภทวัสดุ"), QStringLiteral("ประเภทวัสดุ"), QString())
                .trimmed();
        // A type name is unique over all groups.
        const QString present = QStringLiteral("พบชื่อประเภทวัสดุที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
        const QString refusal = nameRefusal(
            name, QStringLiteral("invtype"), QStringLiteral("invtypename"),
            QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"),
            QStringLiteral("ชื่อประเภทวัสดุมีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"), present);
        if (!refusal.isEmpty()) {
            m_app.msg().info(refusal);
            return;
        }
        data::Transaction t(m_app.db());
        // Another program may have added the name since it was looked for.
        if (data::addedMeanwhile(
                m_query, QStringLiteral("invtype"),
                presentSql(QStringLiteral("invtype"), QStringLiteral("invtypename")), {name})) {
            t.rollback();
            m_app.msg().info(present);
            return;
        }
        data::holdRow(m_app.db(), QStringLiteral("invgroup"), QStringLiteral("invgroupid"), m_groupId,
                    QStringLiteral("กรุณาเลือกกลุ่มวัสดุที่ต้องการ"));
        m_query
            .set(QStringLiteral("insert into invtype(invtypename,invtypename_key,invgroupid) "
                                "values(?,?,?)"),
                 {name, data::thaiSortKey(name), m_groupId})
            .exec();
        const QString id = data::assignId(m_query, data::numbered::invtype);
        t.commit();

        // The type box is emptied, and with it the type id.
        m_ui->invtype_cbx->setText(QString());
        m_typeId.clear();
        refillTypes();
        openItems(QStringLiteral("select * from inv where invgroupid = ? and invtypeid = ?\n"
                                 "order by invname_key"),
                  {m_groupId, id});
    });
}

void MaterialCatalogue::renameType()
{
    const QString shown = m_ui->invtype_cbx->text();
    if (shown.isEmpty() || m_typeId.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"));
        return;
    }
    const auto whenGone = [this] { forgetType(); };
    m_app.handle(whenGone, [&] {
        const QString name =
            m_app.msg()
                .input(QStringLiteral("แก้ไขรายชื่อประเภทวัสดุ"), QStringLiteral("ประเภทวัสดุ"), shown)
                .trimmed();
        const QString refusal =
            nameRefusal(name, QStringLiteral("invtype"), QStringLiteral("invtypename"),
                        QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"),
                        QStringLiteral("ชื่อประเภทวัสดุมีความยาวเกิน 30 ตัวอักษร"),
                        QStringLiteral("พบชื่อประเภทวัสดุที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้"));
        if (!refusal.isEmpty()) {
            m_app.msg().info(refusal);
            return;
        }
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("invtype"), QStringLiteral("invtypeid"), m_typeId,
                    QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"));
        m_query
            .set(QStringLiteral("update invtype set invtypename = ?,invtypename_key = ?\n"
                                "where invtypeid = ?"),
                 {name, data::thaiSortKey(name), m_typeId})
            .exec();
        t.commit();
        refillTypes();
        m_ui->invtype_cbx->setText(name);
    });
}

void MaterialCatalogue::deleteType()
{
    // With no type chosen there is nothing to delete.
    const QString shown = m_ui->invtype_cbx->text();
    if (shown.isEmpty() || m_typeId.isEmpty())
        return;
    if (!m_pane->write())
        return;
    if (!m_app.msg().confirm(ui::deleteQuestion(shown)))
        return;
    const auto whenGone = [this] { forgetType(); };
    m_app.handle(whenGone, [&] {
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("invtype"), QStringLiteral("invtypeid"), m_typeId,
                    QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"));
        m_query
            .set(QStringLiteral("delete from inv where invtypeid = ? and invgroupid = ?"),
                 {m_typeId, m_groupId})
            .exec();
        m_query.set(QStringLiteral("delete from invtype where invtypeid = ?"), {m_typeId}).exec();
        t.commit();
        forgetType();
    });
}

// No type is chosen; the list shows every item of the group.
void MaterialCatalogue::forgetType()
{
    m_typeId.clear();
    m_ui->invtype_cbx->setText(QString());
    refillTypes();
    openItems(QStringLiteral("select * from inv where invgroupid = ?\norder by invname_key"),
              {m_groupId});
}

void MaterialCatalogue::search()
{
    const QString key = m_ui->inv_key->text();
    if (key.isEmpty()) {
        m_app.msg().info(text::searchKeyMissing);
        return;
    }
    if (!m_pane->write())
        return;
    m_app.handle([&] {
        m_items.openWith(m_store.materialsNamedLike(key));
        // The first item found makes its group and type current, and the boxes show them.
        m_groupId = m_items.field(QStringLiteral("invgroupid"));
        m_typeId = m_items.field(QStringLiteral("invtypeid"));
        m_ui->invgr_cbx->setText(m_store.group(m_groupId).name);
        refillTypes();
        m_ui->invtype_cbx->setText(m_store.typeName(m_typeId));
    });
}

void MaterialCatalogue::addItem()
{
    if (!m_pane->write())
        return;
    m_app.showModal<NewMaterial>();
}

void MaterialCatalogue::editItem()
{
    if (!m_pane->write())
        return;
    m_app.get<EditMaterial>().edit(m_items.field(QStringLiteral("invid")));
}

void MaterialCatalogue::deleteItem()
{
    const bool any = m_items.currentRow() >= 0;
    const QString invid = m_items.field(QStringLiteral("invid"));
    if (!m_app.msg().confirm(ui::deleteQuestion(m_items.field(QStringLiteral("invname")))))
        return;
    if (!any)
        return;        // an empty list: nothing to delete
    m_pane->discard(); // the item goes, and what was typed about it with it
    m_app.handle([&] {
        m_store.deleteMaterial(invid, itemNotFound);
        m_items.open();
    });
}

void MaterialCatalogue::openStockCard()
{
    if (!m_pane->write())
        return;
    if (m_items.currentRow() < 0) {
        m_app.msg().info(text::chooseMaterial);
        return;
    }
    m_app.get<reports::StockCard>().showFor(m_items.field(QStringLiteral("invid")));
}

// The stock on hand of the group the box shows, or of every group when none is chosen.
void MaterialCatalogue::openStockOnHand()
{
    if (!m_pane->write())
        return;
    m_app.get<reports::StockOnHand>().showFor(m_groupId);
}

bool MaterialCatalogue::postPane(bool* wrote)
{
    *wrote = false;
    if (m_items.currentRow() < 0)
        return true;
    QList<ui::BoundEdit*> changed;
    for (ui::BoundEdit* box : paneBoxes()) {
        if (box->edited())
            changed << box;
    }
    if (changed.isEmpty())
        return true;

    const QScopedValueRollback<bool> posting(m_posting, true);
    m_app.handle([&] {
        for (ui::BoundEdit* box : changed) {
            if (box->text().trimmed().isEmpty()) {
                m_app.msg().info(text::checkEntries);
                return;
            }
        }
        MaterialChange change;
        // A box left alone keeps the stored value; an edited one is converted first.
        QVariant high = m_items.value(QStringLiteral("highpoint"));
        QVariant low = m_items.value(QStringLiteral("lowpoint"));
        for (ui::BoundEdit* box : changed) {
            const QString typed = box->text().trimmed();
            if (box == m_ui->inv_name)
                change.name = typed;
            else if (box == m_ui->inv_max) {
                change.high = data::wholeNumber(typed);
                high = *change.high;
            } else if (box == m_ui->inv_min) {
                change.low = data::wholeNumber(typed);
                low = *change.low;
            } else if (box == m_ui->inv_uprice)
                change.price = data::decimalNumber(typed);
            else if (box == m_ui->inv_uname)
                change.unit = typed;
        }
        // New limits obey the rules of the edit window; a quantity that receipts took
        // above the high limit does not stop a change of name, price or unit.
        if (changed.contains(m_ui->inv_max) || changed.contains(m_ui->inv_min)) {
            const QVariant net = m_items.value(QStringLiteral("netqty"));
            const bool netAbove =
                !net.isNull() && !high.isNull() && net.toLongLong() > high.toLongLong();
            const bool lowAbove =
                !low.isNull() && !high.isNull() && low.toLongLong() > high.toLongLong();
            if (netAbove || lowAbove) {
                m_app.msg().info(text::entriesWrong);
                return;
            }
        }
        m_store.changeMaterialInPlace(m_items.field(QStringLiteral("invid")), change, itemNotFound);
        *wrote = true;
    });
    return *wrote;
}

void MaterialCatalogue::refresh()
{
    if (m_posting)
        return;
    Window::refresh();
}

void MaterialCatalogue::done(int result)
{
    if (isVisible() && !m_pane->write())
        return;
    Window::done(result);
}

} // namespace materials
