#pragma once

#include "reports/reportstore.h"
#include "ui/window.h"

#include <memory>
#include <optional>

namespace Ui {
class office_frm;
}

namespace reports {

// The office's name and address, which every report and document slip prints at its
// head, its terms for loans and repairs, and the settings of its asset register (the
// threshold of an asset and whether an item of exactly the threshold is one, how the first
// year is depreciated, the form of the asset codes). Loaded at each opening; a save writes
// them together and closes the window.
class OfficeSettings : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "office_frm";

    explicit OfficeSettings(ui::App& app);
    ~OfficeSettings() override;

    // The office's terms for loans and repairs as saved (the defaults before a save).
    // Throws data::DbError.
    OfficeTerms terms();

protected:
    void load() override;

private slots:
    void save();

private:
    // The terms as typed, or nothing once the window has said why they are refused.
    std::optional<OfficeTerms> typedTerms();
    // The asset register's settings as typed, or nothing once the window has said why they
    // are refused.
    std::optional<AssetSettings> typedAssetSettings();

    std::unique_ptr<Ui::office_frm> m_ui;
    ReportStore m_store;
};

} // namespace reports
