#pragma once

#include "estate/estatestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_land_frm;
}

namespace estate {

// Adds a land site under the next id ("000001" upward) with its boundary row; a use that
// another site has is refused.
class NewSite : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_land_frm";

    explicit NewSite(ui::App& app);
    ~NewSite() override;

protected:
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::add_land_frm> m_ui;
    EstateStore m_store;
};

} // namespace estate
