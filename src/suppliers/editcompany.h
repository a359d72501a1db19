#pragma once

#include "suppliers/companystore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class edit_comp_frm;
}

namespace suppliers {

// Changes a company of the register; loaded at each opening, and left open after a save.
class EditCompany : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "edit_comp_frm";

    explicit EditCompany(ui::App& app);
    ~EditCompany() override;

    // Opens the window on the company.
    void edit(const QString& compid);

protected:
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::edit_comp_frm> m_ui;
    CompanyStore m_store;
    QString m_compid;
};

} // namespace suppliers
