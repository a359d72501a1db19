#include "suppliers/editcompany.h"

#include "suppliers/companyfields.h"
#include "suppliers/texts.h"

#include "ui_editcompany.h"

namespace suppliers {

EditCompany::EditCompany(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_comp_frm>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &EditCompany::save);
    connect(m_ui->cancle_btn, &QPushButton::clicked, this, &EditCompany::closeWindow);
}

EditCompany::~EditCompany() = default;

void EditCompany::edit(const QString& compid)
{
    m_compid = compid;
    m_app.showModal(this);
}

// A company that is not there shows empty boxes.
void EditCompany::load()
{
    m_ui->fields->setEntry(m_store.company(m_compid).value_or(CompanyEntry{}));
}

void EditCompany::save()
{
    const CompanyEntry company = m_ui->fields->entry();
    if (!companyNameFree(m_app, m_store, company.name, &m_compid))
        return;
    // On a company another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone,
                 [&] { m_store.changeCompany(m_compid, company, text::companyNotFound); });
}

} // namespace suppliers
