#pragma once

#include "data/store.h"

#include <QString>

#include <optional>

namespace suppliers {

// One company as stored, and as typed in its boxes.
struct CompanyEntry {
    QString name;
    QString address;
    QString phone;
    QString fax;
};

// Every statement of the company register.
class CompanyStore : public data::Store {
public:
    using Store::Store;

    // The whole register by name, in Thai order.
    data::ListStatement allCompanies() const;
    // The companies whose name holds key anywhere, as typed, in Thai order.
    data::ListStatement companiesNamedLike(const QString& key) const;

    // Whether a company has this name.
    bool companyNamed(const QString& name);
    // Whether a company other than the one with this id has this name.
    bool otherCompanyNamed(const QString& name, const QString& exceptId);
    // The company with this id, none when there is no such company.
    std::optional<CompanyEntry> company(const QString& id);

    // Adds the company under the next id, which it returns.
    QString addCompany(const CompanyEntry& company);
    // Writes the boxes to the company; throws RowGone with notFound when it is gone.
    void changeCompany(const QString& id, const CompanyEntry& company, const QString& notFound);
    // Deletes the company; throws RowGone with notFound when it is gone already.
    void deleteCompany(const QString& id, const QString& notFound);
};

} // namespace suppliers
