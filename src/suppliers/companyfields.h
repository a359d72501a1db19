#pragma once

#include "suppliers/companystore.h"

#include <QWidget>

#include <memory>

namespace ui {
class App;
}
namespace Ui {
class CompanyFields;
}

namespace suppliers {

// The boxes of one company, shared by the add and the edit window: name, address,
// telephone and fax.
class CompanyFields : public QWidget {
    Q_OBJECT
public:
    explicit CompanyFields(QWidget* parent = nullptr);
    ~CompanyFields() override;

    CompanyEntry entry() const;
    void setEntry(const CompanyEntry& entry);
    void clear();

private:
    std::unique_ptr<Ui::CompanyFields> m_ui;
};

// Whether a company may be saved under the typed name: one is given, and no company
// (other than the one with id *except) has it already. Says why not when it may not.
bool companyNameFree(ui::App& app, CompanyStore& store, const QString& name,
                     const QString* except = nullptr);

} // namespace suppliers
