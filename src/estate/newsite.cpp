#include "estate/newsite.h"

#include "data/numbering.h"
#include "data/sortkey.h"
#include "data/values.h"
#include "estate/landregister.h"
#include "estate/sitefields.h"

#include "ui_newsite.h"

#include <array>

namespace estate {

NewSite::NewSite(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_land_frm>()),
      m_query(app.db())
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
    const SiteEntry site = m_ui->fields->entry();
    if (!siteComplete(site)) {
        m_app.msg().info(QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน"));
        return;
    }
    bool saved = false;
    m_app.handle([&] {
        if (siteUseTaken(m_query, site.use)) {
            m_app.msg().info(QStringLiteral("พบชื่อสถานที่ ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้"));
            return;
        }
        std::array<double, sideCount> lengths{};
        for (int s = 0; s < sideCount; ++s)
            lengths[s] = data::decimalNumber(site.lengths[s]);

        data::Transaction t(m_app.db());
        m_query
            .set(QStringLiteral("insert into land_locate(locate_name,locate_name_key,get_by,road,"
                                "tambol,town,city) values(?,?,?,?,?,?,?)"),
                 {site.use, data::thaiSortKey(site.use), site.getBy, site.road, site.tambol,
                  site.town, site.city})
            .exec();
        const QString id = data::assignId(m_query, data::numbered::land_locate);
        m_query
            .set(QStringLiteral("insert into locate_area(locate_id,n_area,n_long,s_area,s_long,"
                                "e_area,e_long,w_area,w_long) values(?,?,?,?,?,?,?,?,?)"),
                 {id, site.adjoins[North], lengths[North], site.adjoins[South], lengths[South],
                  site.adjoins[East], lengths[East], site.adjoins[West], lengths[West]})
            .exec();
        t.commit();
        saved = true;
        m_app.get<LandRegister>().reload();
    });
    if (saved)
        closeWindow();
}

} // namespace estate
