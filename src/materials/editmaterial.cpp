/*
 * Edits one catalogue item in a modal window. edit() stores the id and shows the window; because
 * it is built with Reload::EachShowing, load() reads the item again at each showing and fills the
 * shared MaterialFields. save() checks the boxes, converts the limits and the price, and writes
 * the item through MaterialStore::changeMaterial. When the item has gone, handle() runs the first
 * callback, which closes the window.
 */
#include "materials/editmaterial.h"

#include "data/values.h"
#include "materials/materialfields.h"
#include "materials/texts.h"

#include "ui_editmaterial.h"

namespace materials {

EditMaterial::EditMaterial(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_inv_frm>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &EditMaterial::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &EditMaterial::closeWindow);
}

EditMaterial::~EditMaterial() = default;

void EditMaterial::edit(const QString& invid)
{
    m_invid = invid;
    m_app.showModal(this);
}

void EditMaterial::load()
{
    // An item another program deleted shows empty boxes.
    const StoredMaterial item = m_store.storedMaterial(m_invid).value_or(StoredMaterial{});
    auto shown = [](const QVariant& value, const char* column) {
        return data::displayText(value, QLatin1String(column));
    };
    m_ui->fields->setEntry({shown(item.name, "invname"), shown(item.high, "highpoint"),
                            shown(item.low, "lowpoint"), shown(item.onHand, "netqty"),
                            shown(item.unit, "unitname"), shown(item.price, "unitprice")});
    // A price shows at most 15 digits; left as shown, it keeps every digit it has.
    m_storedPrice = item.price;
    m_shownPrice = shown(item.price, "unitprice");
    QString group = item.groupId;
    QString type = item.typeId;
    m_ui->fields->showGroupAndType(m_store, group, type);
}

void EditMaterial::save()
{
    // The quantity on hand is read-only for an existing item, but it is still part of this blank
    // check.
    if (m_ui->fields->anyBlank()) {
        m_app.msg().info(text::checkEntries);
        return;
    }
    // an item another program deleted is not edited on
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        MaterialEntry item = m_ui->fields->entry();
        item.name = data::cleanText(item.name);
        item.unit = data::cleanText(item.unit);
        const qint64 low = data::wholeNumber(item.low.trimmed());
        const qint64 high = data::wholeNumber(item.high.trimmed());
        const qint64 net = data::wholeNumber(item.onHand.trimmed());
        // The quantity on hand and the low limit may each equal the high limit but not exceed it.
        // With high 10, low 2 and net 12 the save is refused; with high 10, low 10 and net 10 it
        // goes on.
        if (net > high || low > high) {
            m_app.msg().info(text::entriesWrong);
            return;
        }
        // The stored price is reused only when the box text still matches what load() showed and a
        // price was stored. A null stored price, or any edit, parses the typed text with
        // data::amount.
        const QVariant price = item.price == m_shownPrice && !m_storedPrice.isNull()
                                   ? m_storedPrice
                                   : QVariant(data::amount(item.price.trimmed()));
        m_store.changeMaterial(m_invid, item.name, price, item.unit, high, low, text::noMaterial);
    });
}

} // namespace materials
