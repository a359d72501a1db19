/*
 * Adds a land site with its boundaries in a modal window. load clears the fields, and save checks
 * the entry, refuses a use that any site already has, and stores the site and its boundary row
 * through EstateStore.
 */
#include "estate/newsite.h"

#include "data/values.h"
#include "estate/sitefields.h"
#include "estate/texts.h"

#include "ui_newsite.h"

namespace estate {

NewSite::NewSite(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_land_frm>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &NewSite::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewSite::closeWindow);
}

NewSite::~NewSite() = default;

// Each opening starts from empty boxes; a refused save keeps what was typed.
void NewSite::load() { m_ui->fields->clear(); }

void NewSite::save()
{
    const SiteEntry entry = m_ui->fields->entry();
    if (!siteComplete(entry)) {
        m_app.msg().info(text::fieldsMissing);
        return;
    }
    // The window closes after handle returns, and only once addSite has finished. A taken use
    // leaves saved false and keeps what was typed.
    bool saved = false;
    m_app.handle([&] {
        if (m_store.siteUseTaken(entry.use)) {
            m_app.msg().info(text::siteUseTaken);
            return;
        }
        Site site{entry.use,  entry.getBy, entry.road,    entry.tambol,
                  entry.town, entry.city,  entry.adjoins, {}};
        for (int s = 0; s < sideCount; ++s)
            site.lengths[s] = data::amount(entry.lengths[s]);
        m_store.addSite(site);
        saved = true;
    });
    if (saved)
        closeWindow();
}

} // namespace estate
