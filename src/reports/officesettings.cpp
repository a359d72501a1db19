/*
 * Edits the office's name and address, its loan and repair terms, and its asset-register settings.
 * load fills the boxes from the store and shows the threshold in baht with two decimals. save
 * checks the name, then the terms, then the asset settings, and stops at the first refusal, each
 * check having shown its own message. It writes all three in a single saveOffice call and closes
 * only when that call succeeds.
 */
#include "reports/officesettings.h"

#include "data/values.h"
#include "reports/paper.h"
#include "reports/texts.h"

#include "ui_officesettings.h"

#include <cmath>

namespace reports {

OfficeSettings::OfficeSettings(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::office_frm>()), m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &OfficeSettings::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &OfficeSettings::closeWindow);
}

OfficeSettings::~OfficeSettings() = default;

// Each call reads the store again.
OfficeTerms OfficeSettings::terms() { return m_store.officeTerms(); }

void OfficeSettings::load()
{
    const Office office = m_store.office();
    m_ui->office_name->setText(office.name);
    m_ui->office_address->setText(office.address);
    const OfficeTerms terms = m_store.officeTerms();
    m_ui->loan_days->setText(QString::number(terms.loanDays));
    m_ui->max_loan_days->setText(QString::number(terms.longestLoanDays));
    m_ui->repair_days->setText(QString::number(terms.repairDays));
    const AssetSettings assets = m_store.assetSettings();
    // The threshold is held in hundredths of a baht; 500000 shows as 5000.00.
    m_ui->threshold_box->setText(QString::number(double(assets.rules.threshold) / 100, 'f', 2));
    m_ui->at_threshold_chk->setChecked(assets.rules.thresholdIncluded);
    // The combo's item order has to match FirstPeriod's order, because typedAssetSettings casts
    // the index back the same way.
    m_ui->first_cbx->setCurrentIndex(int(assets.rules.firstPeriod));
    // Index 1 stands for codes that carry the year; any other index means they do not.
    m_ui->code_cbx->setCurrentIndex(assets.codeWithYear ? 1 : 0);
}

// The checks run in order and only the first failure is reported. Loan days 14 with longest 7
// gives the longest-loan refusal, even if the repair days are also 0.
std::optional<OfficeTerms> OfficeSettings::typedTerms()
{
    OfficeTerms terms;
    // a whole number of up to four digits (the boxes' limit), or the invalid-number box
    if (!m_app.handle([&] {
            terms.loanDays = int(data::wholeNumber(m_ui->loan_days->text().trimmed()));
            terms.longestLoanDays = int(data::wholeNumber(m_ui->max_loan_days->text().trimmed()));
            terms.repairDays = int(data::wholeNumber(m_ui->repair_days->text().trimmed()));
        }))
        return std::nullopt;
    // An empty refusal means every check passed.
    QString refusal;
    if (terms.loanDays < 1)
        refusal = text::loanDaysRefused;
    else if (terms.longestLoanDays < terms.loanDays)
        refusal = text::longestLoanRefused;
    else if (terms.repairDays < 1)
        refusal = text::repairDaysRefused;
    if (!refusal.isEmpty()) {
        m_app.msg().info(refusal);
        return std::nullopt;
    }
    return terms;
}

// An empty box is refused before parsing. A refusal inside the lambda returns from the lambda
// only, leaving typed empty so that nullopt is returned.
std::optional<AssetSettings> OfficeSettings::typedAssetSettings()
{
    const QString threshold = m_ui->threshold_box->text().trimmed();
    if (threshold.isEmpty()) {
        m_app.msg().info(text::thresholdMissing);
        return std::nullopt;
    }
    std::optional<AssetSettings> typed;
    m_app.handle([&] {
        // a threshold is an amount in baht and satang, no finer
        const double baht = data::amount(threshold);
        // 1234.5 gives 123450 and passes; 1234.567 gives 123456.7, which is 0.3 from its rounding,
        // and is refused. The 1e-6 margin absorbs binary floating-point error in amounts that are
        // exact to the satang.
        if (std::abs(baht * 100 - std::round(baht * 100)) > 1e-6) {
            m_app.msg().info(text::thresholdInSatang);
            return;
        }
        AssetSettings assets;
        assets.rules.threshold = satangOf(baht);
        assets.rules.thresholdIncluded = m_ui->at_threshold_chk->isChecked();
        // qMax turns the index -1, meaning nothing is chosen, into the first period.
        assets.rules.firstPeriod = FirstPeriod(qMax(0, m_ui->first_cbx->currentIndex()));
        assets.codeWithYear = m_ui->code_cbx->currentIndex() == 1;
        typed = assets;
    });
    return typed;
}

// The name is checked first, so an empty name is refused before any number is parsed.
void OfficeSettings::save()
{
    const QString name = data::cleanText(m_ui->office_name->text());
    const QString address = data::cleanText(m_ui->office_address->text());
    if (name.isEmpty()) {
        m_app.msg().info(text::officeNameMissing);
        return;
    }
    const std::optional<OfficeTerms> terms = typedTerms();
    if (!terms)
        return;
    const std::optional<AssetSettings> assets = typedAssetSettings();
    if (!assets)
        return;
    // saveOffice receives the name, address, terms and settings together; a failure keeps the
    // window open with what was typed.
    const bool saved = m_app.handle([&] { m_store.saveOffice({name, address}, *terms, *assets); });
    if (saved)
        closeWindow();
}

} // namespace reports
