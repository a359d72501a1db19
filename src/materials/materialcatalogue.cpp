#include "materials/materialcatalogue.h"

#include "data/heldrow.h"
#include "data/values.h"
#include "materials/editmaterial.h"
#include "materials/materialnames.h"
#include "materials/materialstore.h"
#include "materials/newmaterial.h"
#include "materials/texts.h"
#include "reports/stockcard.h"
#include "reports/stockonhand.h"
#include "ui/bound.h"
#include "ui/grid.h"
#include "ui/namecombo.h"
#include "ui/namepanel.h"

#include "ui_materialcatalogue.h"

#include <QScopedValueRollback>

namespace materials {

MaterialCatalogue::MaterialCatalogue(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::inv_info_frm>()),
      m_items(app.db(), QStringLiteral("inv_query"), this), m_store(app.db())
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

void MaterialCatalogue::findMaterial() { m_app.showModal(this); }

QList<ui::BoundEdit*> MaterialCatalogue::paneBoxes() const
{
    return {m_ui->inv_name, m_ui->inv_max, m_ui->inv_min, m_ui->inv_uprice, m_ui->inv_uname};
}

void MaterialCatalogue::refillTypes() { m_names->refillLower(); }

void MaterialCatalogue::load()
{
    m_names->start();
    m_items.openWith(m_store.materialsOfType(m_groupId, m_typeId));
}

// No group is chosen: every item.
void MaterialCatalogue::listAll()
{
    m_app.handle([&] { m_items.openWith(m_store.allMaterials()); });
}

// No type is chosen: every item of the group.
void MaterialCatalogue::listGroup()
{
    m_app.handle([&] { m_items.openWith(m_store.materialsOfGroup(m_groupId)); });
}

void MaterialCatalogue::listType()
{
    m_app.handle([&] { m_items.openWith(m_store.materialsOfType(m_groupId, m_typeId)); });
}

// The type box is empty after an add, but the list shows the new type's items.
void MaterialCatalogue::listAddedType(const QString& typeId)
{
    m_app.handle([&] { m_items.openWith(m_store.materialsOfType(m_groupId, typeId)); });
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
        m_store.deleteMaterial(invid, text::noMaterial);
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
            if (data::cleanText(box->text()).isEmpty()) {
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
                change.name = data::cleanText(typed);
            else if (box == m_ui->inv_max) {
                change.high = data::wholeNumber(typed);
                high = *change.high;
            } else if (box == m_ui->inv_min) {
                change.low = data::wholeNumber(typed);
                low = *change.low;
            } else if (box == m_ui->inv_uprice)
                change.price = data::amount(typed);
            else if (box == m_ui->inv_uname)
                change.unit = data::cleanText(typed);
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
        m_store.changeMaterialInPlace(m_items.field(QStringLiteral("invid")), change,
                                      text::noMaterial);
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
