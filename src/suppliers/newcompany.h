#pragma once

#include "suppliers/companystore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_comp_frm;
}

namespace suppliers {

// Adds a company under the next id ("0001" upward); a name already registered is refused.
class NewCompany : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_comp_frm";

    explicit NewCompany(ui::App& app);
    ~NewCompany() override;

protected:
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::add_comp_frm> m_ui;
    CompanyStore m_store;
};

} // namespace suppliers
