#include "reports/officesettings.h"

#include "data/query.h"
#include "reports/paper.h"

#include "ui_officesettings.h"

namespace reports {

OfficeSettings::OfficeSettings(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::office_frm>()), m_query(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &OfficeSettings::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &OfficeSettings::closeWindow);
}

OfficeSettings::~OfficeSettings() = default;

void OfficeSettings::load()
{
    const Office office = readOffice(m_app.db());
    m_ui->office_name->setText(office.name);
    m_ui->office_address->setText(office.address);
}

void OfficeSettings::save()
{
    const QString name = m_ui->office_name->text().trimmed();
    const QString address = m_ui->office_address->text().trimmed();
    if (name.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกชื่อหน่วยงาน"));
        return;
    }
    const bool saved = m_app.handle([&] {
        // One row: whatever another tool left there is replaced by what was typed, and two
        // programs saving at once leave one row, the second's.
        data::Transaction t(m_app.db());
        data::takeTurn(m_query, QStringLiteral("office"));
        m_query.set(QStringLiteral("delete from office")).exec();
        m_query
            .set(QStringLiteral("insert into office(officename,officeaddress) values(?,?)"),
                 {name, address})
            .exec();
        t.commit();
    });
    if (saved)
        closeWindow();
}

} // namespace reports
