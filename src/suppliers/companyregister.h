#pragma once

#include "data/listquery.h"
#include "suppliers/companystore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class comp_info_frm;
}

namespace suppliers {

// The register of supplier and repair companies: the list by name, a search by part of
// the name, and the add, edit and delete buttons. Receipt and repair windows open it to
// look a company id up.
class CompanyRegister : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "comp_info_frm";

    explicit CompanyRegister(ui::App& app);
    ~CompanyRegister() override;

    // Opens the register for the user to look a company id up.
    void findCompany();
    // Lists every company by name again, dropping a search that was shown, so that a
    // company just added can be seen.
    void showAll();

protected:
    void load() override;
    void refresh() override;

private slots:
    void addCompany();
    void editCompany();
    void deleteCompany();
    void search();

private:
    std::unique_ptr<Ui::comp_info_frm> m_ui;
    CompanyStore m_store;
    data::ListQuery m_companies;
};

} // namespace suppliers
