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
// head, and its terms for loans and repairs. Loaded at each opening; a save closes the
// window.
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

    std::unique_ptr<Ui::office_frm> m_ui;
    ReportStore m_store;
};

} // namespace reports
