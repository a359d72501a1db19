/*
 * Reads and fills the four company boxes, and decides whether a typed name may be saved. entry()
 * trims each box, and setEntry() writes a CompanyEntry back unchanged. companyNameFree() refuses
 * an empty name, then asks the CompanyStore whether another company holds it, and tells the user
 * why when it refuses.
 */
#include "suppliers/companyfields.h"

#include "data/values.h"
#include "suppliers/texts.h"
#include "ui/app.h"

#include "ui_companyfields.h"

namespace suppliers {

CompanyFields::CompanyFields(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CompanyFields>())
{
    m_ui->setupUi(this);
}

CompanyFields::~CompanyFields() = default;

// As typed, without blanks before or after: "  ABC" and "ABC" are one company.
CompanyEntry CompanyFields::entry() const
{
    return {data::cleanText(m_ui->comp_name->text()), data::cleanText(m_ui->comp_addr->text()),
            data::cleanText(m_ui->comp_phone->text()), data::cleanText(m_ui->comp_fax->text())};
}

void CompanyFields::setEntry(const CompanyEntry& e)
{
    m_ui->comp_name->setText(e.name);
    m_ui->comp_addr->setText(e.address);
    m_ui->comp_phone->setText(e.phone);
    m_ui->comp_fax->setText(e.fax);
}

void CompanyFields::clear()
{
    for (QLineEdit* e : {m_ui->comp_name, m_ui->comp_addr, m_ui->comp_phone, m_ui->comp_fax})
        e->clear();
}

bool companyNameFree(ui::App& app, CompanyStore& store, const QString& name, const QString* except)
{
    // A name of blanks only counts as missing, since it trims to empty.
    if (data::cleanText(name).isEmpty()) {
        app.msg().info(text::companyNameMissing);
        return false;
    }
    bool taken = false;
    if (!app.handle([&] {
            // With except, the edited company's own row is left out, so saving it under its
            // unchanged name is not refused.
            taken = except ? store.otherCompanyNamed(name, *except) : store.companyNamed(name);
        }))
        return false; // the error box has been shown; nothing is written
    if (taken)
        app.msg().info(text::companyNameTaken);
    return !taken;
}

} // namespace suppliers
