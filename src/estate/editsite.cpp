/*
 * Edits one land site in a modal window. edit records the locate_id and shows the window, load
 * fills the shared site fields from the stored row and its boundary row, and save checks the entry
 * and writes it back through EstateStore. The per-side m_lengths slots carry each length from load
 * to save.
 */
#include "estate/editsite.h"

#include "estate/sitefields.h"
#include "estate/texts.h"

#include "ui_editsite.h"

namespace estate {

EditSite::EditSite(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_land_frm>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &EditSite::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &EditSite::closeWindow);
}

EditSite::~EditSite() = default;

void EditSite::edit(const QString& locateId)
{
    m_locateId = locateId;
    m_app.showModal(this);
}

// A site that is not there shows empty boxes and zero lengths.
void EditSite::load()
{
    const Site stored = m_store.site(m_locateId).value_or(Site{});
    SiteEntry site{stored.use,  stored.getBy, stored.road,    stored.tambol,
                   stored.town, stored.city,  stored.adjoins, {}};
    // Each side's slot takes the stored length here and gives the box its text; save asks the same
    // slot for the value to write, so both loops must use the same side index.
    for (int s = 0; s < sideCount; ++s)
        site.lengths[s] = m_lengths[s].load(stored.lengths[s]);
    m_ui->fields->setEntry(site);
}

void EditSite::save()
{
    const SiteEntry entry = m_ui->fields->entry();
    if (!siteComplete(entry)) {
        m_app.msg().info(text::siteUseMissing);
        return;
    }
    // On a site another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        // The site's own id is left out, so a save that keeps the site's use unchanged is not
        // refused.
        if (m_store.otherSiteUses(entry.use, m_locateId)) {
            m_app.msg().info(text::siteUseTaken);
            return;
        }
        Site site{entry.use,  entry.getBy, entry.road,    entry.tambol,
                  entry.town, entry.city,  entry.adjoins, {}};
        for (int s = 0; s < sideCount; ++s)
            site.lengths[s] = m_lengths[s].typed(entry.lengths[s]);
        m_store.changeSite(m_locateId, site, text::noEntry);
        closeWindow();
    });
}

} // namespace estate
