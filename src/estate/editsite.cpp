#include "estate/editsite.h"

#include "data/sortkey.h"
#include "estate/landregister.h"
#include "data/heldrow.h"

#include "ui_editsite.h"

namespace estate {

EditSite::EditSite(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_land_frm>()),
      m_query(app.db())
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

void EditSite::load()
{
    SiteEntry site;
    m_query.set(QStringLiteral("select * from land_locate where locate_id = ?"), {m_locateId})
        .open();
    site.use = m_query.field(QStringLiteral("locate_name"));
    site.getBy = m_query.field(QStringLiteral("get_by"));
    site.road = m_query.field(QStringLiteral("road"));
    site.tambol = m_query.field(QStringLiteral("tambol"));
    site.town = m_query.field(QStringLiteral("town"));
    site.city = m_query.field(QStringLiteral("city"));
    m_query.set(QStringLiteral("select *  from locate_area where locate_id = ?"), {m_locateId})
        .open();
    for (int s = 0; s < sideCount; ++s) {
        site.adjoins[s] = m_query.field(adjoinColumn(Side(s)));
        site.lengths[s] = m_lengths[s].load(m_query.value(lengthColumn(Side(s))));
    }
    m_ui->fields->setEntry(site);
}

void EditSite::save()
{
    const SiteEntry site = m_ui->fields->entry();
    if (!siteComplete(site)) {
        m_app.msg().info(QStringLiteral("กรุณากรอกชื่อสถานที่"));
        return;
    }
    // On a site another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        if (siteUseTaken(m_query, site.use, &m_locateId)) {
            m_app.msg().info(QStringLiteral("พบชื่อสถานที่ ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }
        std::array<QVariant, sideCount> lengths;
        for (int s = 0; s < sideCount; ++s)
            lengths[s] = m_lengths[s].typed(site.lengths[s]);

        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("land_locate"), QStringLiteral("locate_id"),
                    m_locateId, QStringLiteral("ไม่มีรายการ"));
        m_query
            .set(QStringLiteral("update land_locate set locate_name = ?,locate_name_key = ?,"
                                "get_by = ?\nwhere locate_id = ?"),
                 {site.use, data::thaiSortKey(site.use), site.getBy, m_locateId})
            .exec();
        m_query
            .set(QStringLiteral("update land_locate set road = ?,tambol = ?\nwhere locate_id = ?"),
                 {site.road, site.tambol, m_locateId})
            .exec();
        m_query
            .set(QStringLiteral("update land_locate set town = ?,city = ?\nwhere locate_id = ?"),
                 {site.town, site.city, m_locateId})
            .exec();
        m_query.set(QStringLiteral("select * from locate_area where locate_id = ?"), {m_locateId})
            .open();
        if (m_query.isEmpty()) {
            m_query
                .set(QStringLiteral("insert into locate_area(locate_id,n_area,n_long,s_area,"
                                    "s_long,e_area,e_long,w_area,w_long) "
                                    "values(?,?,?,?,?,?,?,?,?)"),
                     {m_locateId, site.adjoins[North], lengths[North], site.adjoins[South],
                      lengths[South], site.adjoins[East], lengths[East], site.adjoins[West],
                      lengths[West]})
                .exec();
        } else {
            for (int s = 0; s < sideCount; ++s) {
                m_query
                    .set(QStringLiteral("update locate_area set %1 = ?,%2 = ?\nwhere locate_id = ?")
                             .arg(adjoinColumn(Side(s)), lengthColumn(Side(s))),
                         {site.adjoins[s], lengths[s], m_locateId})
                    .exec();
            }
        }
        t.commit();
        m_app.get<LandRegister>().reload();
        closeWindow();
    });
}

} // namespace estate
