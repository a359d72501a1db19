#include "suppliers/newcompany.h"

#include "suppliers/companyfields.h"
#include "suppliers/companyregister.h"

#include "ui_newcompany.h"

namespace suppliers {

NewCompany::NewCompany(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_comp_frm>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewCompany::save);
    connect(m_ui->cancle_btn, &QPushButton::clicked, this, &NewCompany::closeWindow);
}

NewCompany::~NewCompany() = default;

// Each opening starts from empty boxes; a refused save keeps what was typed.
void NewCompany::load() { m_ui->fields->clear(); }

void NewCompany::save()
{
    const CompanyEntry company = m_ui->fields->entry();
    if (!companyNameFree(m_app, m_store, company.name))
        return;
    const bool saved = m_app.handle([&] {
        m_store.addCompany(company);
        // A search shown in the register could hide the new company: the register shows
        // every company again. This is no reload (the change notice does that) but the
        // register's showing of what was just added.
        m_app.get<CompanyRegister>().showAll();
    });
    if (saved)
        closeWindow();
}

} // namespace suppliers
