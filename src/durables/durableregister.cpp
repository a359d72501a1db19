#include "durables/durableregister.h"

#include "data/values.h"
#include "durables/durablegrouppanel.h"
#include "durables/editdurable.h"
#include "durables/newdurable.h"
#include "durables/newdurableitem.h"
#include "durables/texts.h"
#include "reports/assetcard.h"
#include "reports/assetyear.h"
#include "reports/durablecard.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_durableregister.h"

namespace durables {

DurableRegister::DurableRegister(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::dur_info_frm>()),
      m_store(app.db()), m_models(app.db(), QStringLiteral("dur1_query"), this),
      m_items(app.db(), QStringLiteral("dur2_query"), this)
{
    m_ui->setupUi(this);
    listen(data::Register::Durables);
    m_models.setKey(QStringLiteral("serialno"));
    m_ui->group_panel->attach(app, [this] { return m_pane->write(); });

    m_ui->dur1_list->setList(&m_models, {{QStringLiteral("SerialNo"), 20, text::serialTitle},
                                         {QStringLiteral("DurName"), 30, text::durableTitle}});
    m_ui->sn_num->bind(&m_models, QStringLiteral("SerialNo"));
    m_ui->dur_name->bind(&m_models, QStringLiteral("DurName"));
    m_ui->price->bind(&m_models, QStringLiteral("UnitPrice"));
    m_ui->u_name->bind(&m_models, QStringLiteral("UnitName"));
    m_ui->dur_navi->setList(&m_models, app);

    // The items of the current model, with the names of their statuses.
    m_items.add(m_store.itemsOfModel().sql);
    m_items.setMaster(&m_models, {QStringLiteral("serialno")});
    m_ui->dur2_list->setList(&m_items, {{QStringLiteral("durid"), 30, text::itemNumberTitle},
                                        {QStringLiteral("assetno"), 18, text::assetTitle},
                                        {QStringLiteral("status_name"), 30, text::statusTitle}});
    m_ui->dur_id->bind(&m_items, QStringLiteral("durid"));
    m_ui->st_name->bind(&m_items, QStringLiteral("status_name"));
    m_ui->asset_no->bind(&m_items, QStringLiteral("assetno"));
    m_ui->cost_box->bind(&m_items, QStringLiteral("cost"));
    m_ui->acq_date->bind(&m_items, QStringLiteral("acqdate"));
    connect(&m_items, &data::ListQuery::currentChanged, this, &DurableRegister::itemShown);

    // The name, price and unit of the pane edit the current model in place.
    m_pane = new ui::InPlacePane(
        app, m_models, QStringLiteral("serialno"), paneBoxes(),
        [this](bool* wrote) { return postPane(wrote); }, this);
    // The cost and date of the current item edit its row in place.
    m_itemPane = new ui::InPlacePane(
        app, m_items, QStringLiteral("durid"), {m_ui->cost_box, m_ui->acq_date},
        [this](bool* wrote) { return postItem(wrote); }, this);
    itemShown();

    connect(m_ui->group_panel, &DurableGroupPanel::groupChanged, this,
            &DurableRegister::groupChanged);
    connect(m_ui->group_panel, &DurableGroupPanel::typeChanged, this,
            &DurableRegister::typeChanged);
    connect(m_ui->group_panel, &DurableGroupPanel::groupDeleted, this,
            &DurableRegister::groupDeleted);
    connect(m_ui->group_panel, &DurableGroupPanel::typeDeleted, this,
            &DurableRegister::typeDeleted);
    connect(m_ui->dur_find, &QPushButton::clicked, this, &DurableRegister::search);
    connect(m_ui->add_dur, &QPushButton::clicked, this, &DurableRegister::addModel);
    connect(m_ui->edit_dur, &QPushButton::clicked, this, &DurableRegister::editModel);
    connect(m_ui->del_dur, &QPushButton::clicked, this, &DurableRegister::deleteModel);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &DurableRegister::addItem);
    connect(m_ui->Button1, &QPushButton::clicked, this, &DurableRegister::renumberItem);
    connect(m_ui->card_btn, &QPushButton::clicked, this, &DurableRegister::openItemCard);
    connect(m_ui->asset_card_btn, &QPushButton::clicked, this, &DurableRegister::openAssetCard);
    connect(m_ui->asset_year_btn, &QPushButton::clicked, this, &DurableRegister::openAssetYear);
    // del_btn has no action: the form shows it disabled.
}

DurableRegister::~DurableRegister() = default;

void DurableRegister::findDurable() { m_app.showModal(this); }

const QString& DurableRegister::currentGroupId() const { return m_ui->group_panel->groupId(); }

const QString& DurableRegister::currentTypeId() const { return m_ui->group_panel->typeId(); }

void DurableRegister::showModel(const QString& serialno)
{
    openModels(m_store.modelOfSerial(serialno));
}

QList<ui::BoundEdit*> DurableRegister::paneBoxes() const
{
    return {m_ui->dur_name, m_ui->price, m_ui->u_name};
}

void DurableRegister::openModels(const data::ListStatement& statement)
{
    m_models.openWith(statement);
}

void DurableRegister::load()
{
    m_ui->group_panel->start();
    openModels(m_store.modelsOfType(currentTypeId(), currentGroupId()));
}

void DurableRegister::refresh()
{
    if (m_paneWriting || !m_models.isOpen())
        return;
    m_ui->group_panel->showAssetCodes();
    const QString model = m_models.field(QStringLiteral("serialno"));
    const int item = m_items.currentRow();
    m_models.reopen();
    // The items ran again from their first: on the same model the current item stays where
    // it was.
    if (item > 0 && m_models.currentRow() >= 0 &&
        m_models.field(QStringLiteral("serialno")) == model && m_items.rowCount() > 0)
        m_items.setCurrentRow(qMin(item, m_items.rowCount() - 1));
}

void DurableRegister::groupChanged()
{
    // Every model of the group, whatever its type.
    m_app.handle([&] { openModels(m_store.modelsOfGroup(currentGroupId())); });
}

void DurableRegister::typeChanged()
{
    m_app.handle([&] { openModels(m_store.modelsOfType(currentTypeId(), currentGroupId())); });
}

void DurableRegister::groupDeleted()
{
    m_app.handle([&] { openModels(m_store.allModels()); });
}

void DurableRegister::typeDeleted()
{
    m_app.handle([&] { openModels(m_store.modelsOfGroup(currentGroupId())); });
}

void DurableRegister::search()
{
    if (!m_pane->write())
        return;
    const QString keyword = m_ui->find_key->text();
    m_app.handle([&] {
        // An item's number or asset code shows its model, with that item current.
        const QString called = data::cleanText(keyword);
        if (const auto item = called.isEmpty() ? std::nullopt : m_store.itemCalled(called)) {
            showModel(item->first);
            const int row = m_items.findRow(QStringLiteral("durid"), item->second);
            if (row >= 0)
                m_items.setCurrentRow(row);
            return;
        }
        // An empty keyword finds every model; the group and type stay as they are.
        openModels(m_store.modelsNamedLike(keyword));
    });
}

void DurableRegister::addModel()
{
    if (!m_pane->write())
        return;
    m_app.showModal<NewDurable>();
}

void DurableRegister::editModel()
{
    if (!m_pane->write())
        return;
    m_app.get<EditDurable>().edit(m_models.field(QStringLiteral("serialno")));
}

void DurableRegister::deleteModel()
{
    const bool any = m_models.currentRow() >= 0;
    const QString serialno = m_models.field(QStringLiteral("serialno"));
    if (!m_app.msg().confirm(ui::deleteQuestion(m_models.field(QStringLiteral("durname")))))
        return;
    if (!any)
        return;        // an empty list: nothing to delete
    m_pane->discard(); // the model goes, and what was typed about it with it
    m_app.handle([&] {
        // The model goes with every item of it, whatever its status.
        m_store.deleteModel(serialno, text::modelNotFound);
        m_models.open();
    });
}

void DurableRegister::addItem()
{
    if (!m_pane->write()) // the item's row with it
        return;
    m_app.get<NewDurableItem>().addFor(m_models.field(QStringLiteral("serialno")));
}

void DurableRegister::itemShown()
{
    // What came with a receipt is the receipt's: only an item without one takes a cost.
    const bool entered =
        m_items.currentRow() >= 0 && m_items.field(QStringLiteral("durreceiveid")).isEmpty();
    m_ui->cost_box->setReadOnly(!entered);
    m_ui->acq_date->setReadOnly(!entered);
}

void DurableRegister::openAssetCard()
{
    if (!m_pane->write())
        return;
    if (m_items.currentRow() < 0) {
        m_app.msg().info(text::chooseItem);
        return;
    }
    m_app.get<reports::AssetCard>().showFor(m_items.field(QStringLiteral("durid")));
}

void DurableRegister::openAssetYear()
{
    if (!m_pane->write())
        return;
    m_app.showModal<reports::AssetYear>();
}

void DurableRegister::openItemCard()
{
    if (m_items.currentRow() < 0) {
        m_app.msg().info(text::chooseItem);
        return;
    }
    m_app.get<reports::DurableCard>().showFor(m_items.field(QStringLiteral("durid")));
}

void DurableRegister::renumberItem()
{
    if (!m_itemPane->write() || m_items.currentRow() < 0)
        return; // no item to give another number
    const QString old = m_items.field(QStringLiteral("durid"));
    const QString number =
        data::cleanText(m_app.msg().input(text::renumberCaption, text::renumberPrompt, old));
    if (number.isEmpty() || number == old)
        return; // Cancel, an empty answer or the same number: nothing to change
    m_app.handle([&] {
        // Another item's number is refused; this item's own, in other letters, is not.
        if (m_store.itemNumberTakenByAnother(number, old)) {
            m_app.msg().info(text::itemNumberTaken);
            return;
        }
        // The item and every receipt, loan and repair line that names it take the new
        // number together.
        m_store.renumberItem(old, number, text::itemNotFound);
        m_items.reopen();
    });
}

bool DurableRegister::postItem(bool* wrote)
{
    *wrote = false;
    if (m_items.currentRow() < 0 || !(m_ui->cost_box->edited() || m_ui->acq_date->edited()))
        return true;
    const QString cost = m_ui->cost_box->text().trimmed();
    const QString day = m_ui->acq_date->text().trimmed();
    if (cost.isEmpty() != day.isEmpty()) {
        m_app.msg().info(text::acquisitionIncomplete);
        return false;
    }
    m_paneWriting = true;
    m_app.handle([&] {
        // Both empty take the acquisition back: the item has no cost entered.
        QVariant amount, date;
        if (!cost.isEmpty()) {
            amount = data::amount(cost);
            const QDate acquired = data::fromDateText(day);
            if (!acquired.isValid() || acquired > QDate::currentDate()) {
                m_app.msg().info(text::acquisitionDateRefused);
                return;
            }
            date = data::isoDate(acquired);
        }
        m_store.setAcquisition(m_items.field(QStringLiteral("durid")), amount, date,
                               text::itemNotFound);
        *wrote = true;
    });
    m_paneWriting = false;
    return *wrote;
}

bool DurableRegister::postPane(bool* wrote)
{
    *wrote = false;
    // The item's row is written first: the items run again when the model moves.
    if (!m_itemPane->write())
        return false;
    if (m_models.currentRow() < 0)
        return true;
    QList<ui::BoundEdit*> changed;
    for (ui::BoundEdit* box : paneBoxes()) {
        if (box->edited())
            changed << box;
    }
    if (changed.isEmpty())
        return true;

    m_paneWriting = true;
    m_app.handle([&] {
        ModelChange change;
        for (ui::BoundEdit* box : changed) {
            if (box == m_ui->price) {
                // an empty price is 0.00
                change.price = data::amountOrZero(box->text().trimmed());
                continue;
            }
            const QString typed = data::cleanText(box->text());
            if (typed.isEmpty()) {
                m_app.msg().info(text::fillAll);
                return;
            }
            (box == m_ui->dur_name ? change.name : change.unit) = typed;
        }
        m_store.changeModelInPlace(m_models.field(QStringLiteral("serialno")), change,
                                   text::modelNotFound);
        *wrote = true;
    });
    m_paneWriting = false;
    return *wrote;
}

void DurableRegister::done(int result)
{
    if (isVisible() && !m_pane->write())
        return;
    Window::done(result);
}

} // namespace durables
