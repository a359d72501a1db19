#include "reports/officesettings.h"

#include "data/values.h"
#include "reports/paper.h"
#include "reports/texts.h"

#include "ui_officesettings.h"

namespace reports {

OfficeSettings::OfficeSettings(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::office_frm>()), m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &OfficeSettings::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &OfficeSettings::closeWindow);
}

OfficeSettings::~OfficeSettings() = default;

void OfficeSettings::load()
{
    const Office office = m_store.office();
    m_ui->office_name->setText(office.name);
    m_ui->office_address->setText(office.address);
}

void OfficeSettings::save()
{
    const QString name = data::cleanText(m_ui->office_name->text());
    const QString address = data::cleanText(m_ui->office_address->text());
    if (name.isEmpty()) {
        m_app.msg().info(text::officeNameMissing);
        return;
    }
    const bool saved = m_app.handle([&] { m_store.saveOffice({name, address}); });
    if (saved)
        closeWindow();
}

} // namespace reports
