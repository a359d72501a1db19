#pragma once

#include "ui/window.h"

#include <memory>

namespace Ui {
class about_frm;
}

namespace app {

// The program's name and version and the maker's details.
class AboutBox : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "about_frm";

    explicit AboutBox(ui::App& app);
    ~AboutBox() override;

private:
    std::unique_ptr<Ui::about_frm> m_ui;
};

} // namespace app
