#include "durables/newdurableitem.h"

#include "data/values.h"
#include "durables/durablelookups.h"
#include "durables/durableregister.h"
#include "durables/itemstatus.h"
#include "durables/texts.h"
#include "ui/namecombo.h"

#include "ui_newdurableitem.h"

namespace durables {

NewDurableItem::NewDurableItem(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_dur_item_frm>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    // The status is picked from its four names; an empty box means free.
    m_ui->status_cbx->addItems(text::statusNames);
    m_ui->status_cbx->setCurrentIndex(-1);
    connect(m_ui->gr_cbx, &ui::NameCombo::changed, this, &NewDurableItem::groupChanged);
    connect(m_ui->type_cbx, &ui::NameCombo::changed, this, &NewDurableItem::typeChanged);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &NewDurableItem::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewDurableItem::closeWindow);
}

NewDurableItem::~NewDurableItem() = default;

void NewDurableItem::addFor(const QString& serialno)
{
    m_serial = serialno;
    m_app.showModal(this);
}

void NewDurableItem::load()
{
    m_ui->sn_num->setText(m_serial); // the model the item is registered for
    m_ui->status_cbx->setCurrentIndex(-1);
    m_ui->dur_id->clear();
    const auto& durables = m_app.get<DurableRegister>();
    m_groupId = durables.currentGroupId();
    m_typeId = durables.currentTypeId();
    showGroupAndType(m_store, m_ui->gr_cbx, m_ui->type_cbx, m_groupId, m_typeId);
}

void NewDurableItem::groupChanged()
{
    m_app.handle([&] {
        // Another group: no type of it is chosen yet.
        m_typeId.clear();
        m_groupId = m_store.groupIdNamed(m_ui->gr_cbx->text());
        m_ui->type_cbx->clearAll();
        m_ui->type_cbx->setNames(m_store.typeNames(m_groupId));
    });
}

void NewDurableItem::typeChanged()
{
    // Only a type of the group shown: another group may have a type of the same name.
    m_app.handle([&] { m_typeId = m_store.typeIdNamed(m_ui->type_cbx->text(), m_groupId); });
}

void NewDurableItem::save()
{
    const int chosen = m_ui->status_cbx->currentIndex();
    const int status = chosen < 0 ? int(Free) : chosen + 1;
    const QString number = data::cleanText(m_ui->dur_id->text());
    if (number.isEmpty() || m_groupId.isEmpty() || m_typeId.isEmpty() || m_serial.isEmpty()) {
        m_app.msg().info(text::fillAll);
        return;
    }
    // On a model another program deleted, the window closes; the lists show it gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        if (m_store.itemNumberTaken(number)) {
            m_app.msg().info(text::itemNumberTaken);
            return;
        }
        m_store.addItem(number, status, m_serial, m_typeId, m_groupId, text::modelNotFound);
        // The durable goods window shows only this model, with the new item.
        m_app.get<DurableRegister>().showModel(m_serial);
        closeWindow();
    });
}

} // namespace durables
