#include "materials/materialcatalogue.h"

#include "data/dialect.h"
#include "data/numbering.h"
#include "data/sortkey.h"
#include "data/values.h"
#include "materials/editmaterial.h"
#include "materials/materialnames.h"
#include "materials/newmaterial.h"
#include "reports/stockcard.h"
#include "reports/stockonhand.h"
#include "ui/bound.h"
#include "ui/grid.h"
#include "data/heldrow.h"
#include "ui/namecombo.h"
#include "ui/namepanel.h"

#include "ui_materialcatalogue.h"

namespace materials {

namespace {
// What the window says of an item another program deleted since the list showed it.
const QString itemNotFound = QStringLiteral("ไม่พบวัสดุจากเลขที่ที่ระบุ");
} // namespace

MaterialCatalogue::MaterialCatalogue(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::inv_info_frm>()),
      m_query(app.db()), m_items(app.db(), QStringLiteral("inv_query"), this)
{
    m_ui->setupUi(this);
    m_ui->inv_list->setList(&m_items,
                            {{QStringLiteral("InvID"), 15, QStringLiteral("เลขที่วัสดุ")},
                             {QStringLiteral("InvName"), 30, QStringLiteral("วัสดุ")},
                             {QStringLiteral("NetQty"), 10, QStringLiteral("จำนวนคงเหลือ")}});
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

    // Choosing, adding or deleting a group or type writes the pane's changes first.
    m_names = new ui::NamePanel(
        app, std::make_unique<MaterialNames>(app.db()),
        {m_ui->invgr_cbx, m_ui->invtype_cbx, m_ui->add_invgr, m_ui->edit_invgr, m_ui->del_invgr,
         m_ui->add_invtype, m_ui->edit_invtype, m_ui->del_invtype},
        materialPanelSetup([this] { return m_pane->write(); }), m_groupId, m_typeId, this);
    connect(m_names, &ui::NamePanel::upperChosen, this, &MaterialCatalogue::listGroup);
    connect(m_names, &ui::NamePanel::lowerChosen, this, &MaterialCatalogue::listType);
    connect(m_names, &ui::NamePanel::upperAdded, this, &MaterialCatalogue::listAll);
    connect(m_names, &ui::NamePanel::lowerAdded, this, &MaterialCatalogue::listAddedType);
    connect(m_names, &ui::NamePanel::upperRemoved, this, &MaterialCatalogue::listAll);
    connect(m_names, &ui::NamePanel::lowerRemoved, this, &MaterialCatalogue::listGroup);
    connect(m_ui->find_inv, &QPushButton::clicked, this, &MaterialCatalogue::search);
    connect(m_ui->add_inv, &QPushButton::clicked, this, &MaterialCatalogue::addItem);
    connect(m_ui->edit_inv, &QPushButton::clicked, this, &MaterialCatalogue::editItem);
    connect(m_ui->del_inv, &QPushButton::clicked, this, &MaterialCatalogue::deleteItem);
    connect(m_ui->card_btn, &QPushButton::clicked, this, &MaterialCatalogue::openStockCard);
    connect(m_ui->stock_btn, &QPushButton::clicked, this, &MaterialCatalogue::openStockOnHand);
}

MaterialCatalogue::~MaterialCatalogue() = default;

void MaterialCatalogue::reloadItems() { m_items.open(); }

void MaterialCatalogue::findMaterial() { m_app.showModal(this); }

QList<ui::BoundEdit*> MaterialCatalogue::paneBoxes() const
{
    return {m_ui->inv_name, m_ui->inv_max, m_ui->inv_min, m_ui->inv_uprice, m_ui->inv_uname};
}

void MaterialCatalogue::refillTypes() { m_names->refillLower(); }

void MaterialCatalogue::openItems(const QString& sql, const QVariantList& values)
{
    m_items.openWith(sql, values);
}

void MaterialCatalogue::load()
{
    m_names->start();
    openItems(QStringLiteral("select * from inv where invgroupid = ? and invtypeid = ?\n"
                             "order by invname_key"),
              {m_groupId, m_typeId});
}

// No group is chosen: every item.
void MaterialCatalogue::listAll()
{
    m_app.handle([&] { openItems(QStringLiteral("select * from inv order by invname_key")); });
}

// No type is chosen: every item of the group.
void MaterialCatalogue::listGroup()
{
    m_app.handle([&] {
        openItems(QStringLiteral("select * from inv where invgroupid = ?\norder by invname_key"),
                  {m_groupId});
    });
}

void MaterialCatalogue::listType()
{
    m_app.handle([&] {
        openItems(QStringLiteral("select * from inv where invtypeid = ? and invgroupid = ?\n"
                                 "order by invname_key"),
                  {m_typeId, m_groupId});
    });
}

// The type box is empty after an add, but the list shows the new type's items.
void MaterialCatalogue::listAddedType(const QString& typeId)
{
    m_app.handle([&] {
        openItems(QStringLiteral("select * from inv where invgroupid = ? and invtypeid = ?\n"
                                 "order by invname_key"),
                  {m_groupId, typeId});
    });
}

void MaterialCatalogue::search()
{
    const QString key = m_ui->inv_key->text();
    if (key.isEmpty()) {
        m_app.msg().info(QStringLiteral("ไม่สามารถสืบค้นได้ กรุณาระบุคำสำคัญที่ต้องการค้นหา"));
        return;
    }
    if (!m_pane->write())
        return;
    m_app.handle([&] {
        // A key of three characters or more is looked up in the index of the names; a
        // shorter key has no trigram to look up and reads every name.
        if (key.toUcs4().size() >= data::nameSearchMinimum) {
            const auto [holds, values] = data::Dialect::of(m_app.db()).nameHolds(key);
            openItems(QStringLiteral("select * from inv where %1\norder by invname_key").arg(holds),
                      values);
        } else
            openItems(QStringLiteral("select * from inv where invname LIKE ? ESCAPE '\\'\n"
                                     "order by invname_key"),
                      {data::likeContaining(key)});
        // The first item found makes its group and type current, and the boxes show them.
        m_groupId = m_items.field(QStringLiteral("invgroupid"));
        m_typeId = m_items.field(QStringLiteral("invtypeid"));
        m_query.set(QStringLiteral("select * from invgroup where invgroupid = ?"), {m_groupId})
            .open();
        m_ui->invgr_cbx->setText(m_query.field(QStringLiteral("invgroupname")));
        refillTypes();
        m_query.set(QStringLiteral("select * from invtype where invtypeid = ?"), {m_typeId}).open();
        m_ui->invtype_cbx->setText(m_query.field(QStringLiteral("invtypename")));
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
    m_app.get<EditMaterial>()
        .edit(m_items.field(QStringLiteral("invid")));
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
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("inv"), QStringLiteral("invid"), invid,
                    itemNotFound);
        m_query.set(QStringLiteral("delete from inv where invid = ?"), {invid}).exec();
        t.commit();
        m_items.open();
    });
}

void MaterialCatalogue::openStockCard()
{
    if (!m_pane->write())
        return;
    if (m_items.currentRow() < 0) {
        m_app.msg().info(QStringLiteral("กรุณาเลือกวัสดุที่ต้องการ"));
        return;
    }
    m_app.get<reports::StockCard>()
        .showFor(m_items.field(QStringLiteral("invid")));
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

    m_app.handle([&] {
        for (ui::BoundEdit* box : changed) {
            if (box->text().trimmed().isEmpty()) {
                m_app.msg().info(QStringLiteral("กรุณาตรวจสอบข้อมูลให้ถูกต้อง"));
                return;
            }
        }
        QStringList sets;
        QVariantList values;
        // A box left alone keeps the stored value; an edited one is converted first.
        QVariant high = m_items.value(QStringLiteral("highpoint"));
        QVariant low = m_items.value(QStringLiteral("lowpoint"));
        for (ui::BoundEdit* box : changed) {
            const QString text = box->text();
            QVariant value = text.trimmed();
            if (box == m_ui->inv_name) { // a new name takes its place in the Thai order
                sets << QStringLiteral("invname_key = ?");
                values << data::thaiSortKey(text.trimmed());
            }
            if (box == m_ui->inv_max)
                value = high = data::wholeNumber(text.trimmed());
            else if (box == m_ui->inv_min)
                value = low = data::wholeNumber(text.trimmed());
            else if (box == m_ui->inv_uprice)
                value = data::decimalNumber(text.trimmed());
            sets << box->field().toLower() + QStringLiteral(" = ?");
            values << value;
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
                m_app.msg().info(QStringLiteral("ข้อมูลไม่ถูกต้อง กรุณาตรวจสอบ"));
                return;
            }
        }
        const QString invid = m_items.field(QStringLiteral("invid"));
        values << invid;
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("inv"), QStringLiteral("invid"), invid,
                    itemNotFound);
        m_query
            .set(QStringLiteral("update inv set ") + sets.join(QLatin1Char(',')) +
                     QStringLiteral("\nwhere invid = ?"),
                 values)
            .exec();
        t.commit();
        *wrote = true;
    });
    return *wrote;
}

void MaterialCatalogue::done(int result)
{
    if (isVisible() && !m_pane->write())
        return;
    Window::done(result);
}

} // namespace materials
