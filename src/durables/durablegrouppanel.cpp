/*
 * Shows and edits durable groups and types through a NamePanel, and shows and saves their asset
 * codes. Nothing works until attach() gives it the App, a DurableStore and a NamePanel over the
 * combos and buttons. After that, start() lists the names and fills the code boxes. The
 * NamePanel's signals are relayed as the panel's own. Each signal that changes the group or type
 * shown also reloads the code boxes through App::handle. saveAssetCodes checks the typed codes and
 * life before the store writes them.
 */
#include "durables/durablegrouppanel.h"

#include "data/values.h"
#include "durables/durablenames.h"
#include "durables/durablestore.h"
#include "durables/texts.h"
#include "ui/app.h"
#include "ui/namepanel.h"

#include "ui_durablegrouppanel.h"

#include <algorithm>

namespace durables {

DurableGroupPanel::DurableGroupPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DurableGroupPanel>())
{
    m_ui->setupUi(this);
}

DurableGroupPanel::~DurableGroupPanel() = default;

void DurableGroupPanel::attach(ui::App& app, std::function<bool()> mayChange)
{
    // attach runs once; a second call trips this assertion in debug builds.
    Q_ASSERT(!m_names);
    m_app = &app;
    // The store and the names both work on the application's connection.
    m_store = std::make_unique<DurableStore>(app.db());
    m_names = new ui::NamePanel(app, std::make_unique<DurableNames>(app.db()),
                                {m_ui->durgr_cbx, m_ui->durtype_cbx, m_ui->add_durgr,
                                 m_ui->edit_durgr, m_ui->del_durgr, m_ui->add_durtype,
                                 m_ui->edit_durtype, m_ui->del_durtype},
                                durablePanelSetup(std::move(mayChange)), m_groupId, m_typeId, this);
    connect(m_names, &ui::NamePanel::upperChosen, this, &DurableGroupPanel::groupChanged);
    connect(m_names, &ui::NamePanel::lowerChosen, this, &DurableGroupPanel::typeChanged);
    connect(m_names, &ui::NamePanel::upperRemoved, this, &DurableGroupPanel::groupDeleted);
    connect(m_names, &ui::NamePanel::lowerRemoved, this, &DurableGroupPanel::typeDeleted);
    // Whatever changes the group or type shown shows its codes.
    for (auto signal :
         {&ui::NamePanel::upperChosen, &ui::NamePanel::lowerChosen, &ui::NamePanel::upperRemoved,
          &ui::NamePanel::lowerRemoved, &ui::NamePanel::upperAdded})
        connect(m_names, signal, this, [this] { m_app->handle([this] { showAssetCodes(); }); });
    connect(m_names, &ui::NamePanel::lowerAdded, this,
            [this] { m_app->handle([this] { showAssetCodes(); }); });
    connect(m_ui->asset_sav_btn, &QPushButton::clicked, this, &DurableGroupPanel::saveAssetCodes);
}

void DurableGroupPanel::start()
{
    m_names->start();
    // The codes are read after the names are listed, so they belong to the group and type start()
    // shows.
    showAssetCodes();
}

void DurableGroupPanel::showAssetCodes()
{
    const AssetCodes codes = m_store->assetCodes(m_groupId, m_typeId);
    const bool group = !m_groupId.isEmpty();
    // A type counts only under a group, so a type id left without a group shows nothing.
    const bool type = group && !m_typeId.isEmpty();
    m_ui->grcode_box->setText(group ? codes.groupCode : QString());
    m_ui->typecode_box->setText(type ? codes.typeCode : QString());
    // A life of 0 or less shows as an empty box.
    m_ui->life_box->setText(type && codes.life > 0 ? QString::number(codes.life) : QString());
    m_ui->grcode_box->setEnabled(group);
    m_ui->asset_sav_btn->setEnabled(group);
    m_ui->typecode_box->setEnabled(type);
    m_ui->life_box->setEnabled(type);
}

void DurableGroupPanel::saveAssetCodes()
{
    // Nothing is checked or written without a group.
    if (m_groupId.isEmpty()) {
        m_app->msg().info(text::chooseDurableGroup);
        return;
    }
    AssetCodes codes{data::cleanText(m_ui->grcode_box->text()),
                     data::cleanText(m_ui->typecode_box->text())};
    // A code stands between the dashes of an asset code: letters and digits only.
    for (const QString& code : {codes.groupCode, codes.typeCode}) {
        // An empty code passes all_of, so a code may be saved empty.
        if (!std::all_of(code.cbegin(), code.cend(),
                         [](QChar c) { return c.isLetterOrNumber(); })) {
            m_app->msg().info(text::assetCodeRefused);
            return;
        }
    }
    const QString life = m_ui->life_box->text().trimmed();
    m_app->handle([&] {
        // qBound clamps a huge typed value before the int cast: "99999999999" becomes 1000 and
        // fails the check below. A text that is no whole number throws out of the lambda into
        // handle.
        codes.life =
            life.isEmpty() ? 0 : int(qBound(qint64(-1), data::wholeNumber(life), qint64(1000)));
        if (!life.isEmpty() && (codes.life < 1 || codes.life > 100)) {
            m_app->msg().info(text::lifeRefused);
            return;
        }
        // The two texts are passed for the cases where the group or the type is gone.
        m_store->setAssetCodes(m_groupId, m_typeId, codes, text::durableGroupGone,
                               text::durableTypeGone);
        // Reloads the boxes with what the store now holds.
        showAssetCodes();
    });
}

} // namespace durables
