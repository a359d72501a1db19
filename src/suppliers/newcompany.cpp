#include "suppliers/newcompany.h"

#include "data/numbering.h"
#include "data/sortkey.h"
#include "suppliers/companyfields.h"
#include "suppliers/companyregister.h"

#include "ui_newcompany.h"

namespace suppliers {

NewCompany::NewCompany(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_comp_frm>()),
      m_query(app.db())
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
    if (!companyNameFree(m_app, m_query, company.name))
        return;
    const bool saved = m_app.handle([&] {
        data::Transaction t(m_app.db());
        m_query
            .set(QStringLiteral("insert into company(compname,compname_key,compaddress,compphone,"
                                "compfax)\nvalues(?,?,?,?,?)"),
                 {company.name, data::thaiSortKey(company.name), company.address, company.phone,
                  company.fax})
            .exec();
        data::assignId(m_query, data::numbered::company);
        t.commit();
        // the whole register, so the new company can be seen
        m_app.get<CompanyRegister>().showAll();
    });
    if (saved)
        closeWindow();
}

} // namespace suppliers
