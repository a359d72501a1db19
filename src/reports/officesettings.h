#pragma once

#include "reports/reportstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class office_frm;
}

namespace reports {

// The office's name and address, which every report and document slip prints at its
// head. Loaded at each opening; a save closes the window.
class OfficeSettings : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "office_frm";

    explicit OfficeSettings(ui::App& app);
    ~OfficeSettings() override;

protected:
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::office_frm> m_ui;
    ReportStore m_store;
};

} // namespace reports
