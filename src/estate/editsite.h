#pragma once

#include "estate/amountbox.h"
#include "estate/estatestore.h"
#include "ui/window.h"

#include <array>
#include <memory>

namespace Ui {
class edit_land_frm;
}

namespace estate {

// Changes a land site and its boundaries; loaded at each opening. A site without a
// boundary row gets one with the save.
class EditSite : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "edit_land_frm";

    explicit EditSite(ui::App& app);
    ~EditSite() override;

    // Opens the window on the site.
    void edit(const QString& locateId);

protected:
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::edit_land_frm> m_ui;
    EstateStore m_store;
    QString m_locateId;
    std::array<LoadedAmount, sideCount> m_lengths;
};

} // namespace estate
