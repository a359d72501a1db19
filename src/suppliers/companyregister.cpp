/*
 * Runs the company register window: a grid over one ListQuery, detail boxes bound to its current
 * row, and buttons that open the add and edit windows or delete the current company. The list
 * changes in one of two ways. openWith gives it a new statement, either all companies or a search.
 * open runs the statement it already holds again, which keeps a search in place.
 */
#include "suppliers/companyregister.h"

#include "suppliers/editcompany.h"
#include "suppliers/newcompany.h"
#include "suppliers/texts.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_companyregister.h"

namespace suppliers {

CompanyRegister::CompanyRegister(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::comp_info_frm>()),
      m_store(app.db()), m_companies(app.db(), QStringLiteral("comp_query"), this)
{
    m_ui->setupUi(this);
    m_ui->comp_list->setList(&m_companies, {{QStringLiteral("CompID"), 4, text::companyIdTitle},
                                            {QStringLiteral("CompName"), 30, text::companyTitle},
                                            {QStringLiteral("CompPhone"), 10, text::phoneTitle}});
    m_ui->comp_name->bind(&m_companies, QStringLiteral("CompName"));
    m_ui->comp_addr->bind(&m_companies, QStringLiteral("CompAddress"));
    m_ui->comp_phone->bind(&m_companies, QStringLiteral("CompPhone"));
    m_ui->comp_fax->bind(&m_companies, QStringLiteral("CompFax"));
    m_ui->comp_navi->setList(&m_companies, app);

    connect(m_ui->add_comp, &QPushButton::clicked, this, &CompanyRegister::addCompany);
    connect(m_ui->edit_comp, &QPushButton::clicked, this, &CompanyRegister::editCompany);
    connect(m_ui->del_comp, &QPushButton::clicked, this, &CompanyRegister::deleteCompany);
    connect(m_ui->find_btn, &QPushButton::clicked, this, &CompanyRegister::search);
    connect(m_ui->key_find, &QLineEdit::returnPressed, this, &CompanyRegister::search);
    // Follows commits that name the Companies register, which each CompanyStore write makes.
    listen(data::Register::Companies);
}

CompanyRegister::~CompanyRegister() = default;

void CompanyRegister::load() { showAll(); }

// A changed company: the list runs its statement again, so a search stays shown, and
// starts again from its first row, as the register always has after a change.
void CompanyRegister::refresh() { m_companies.open(); }

// The register shows itself modally, so a caller can have the user pick a company id.
void CompanyRegister::findCompany() { m_app.showModal(this); }

void CompanyRegister::showAll() { m_companies.openWith(m_store.allCompanies()); }

void CompanyRegister::addCompany() { m_app.showModal<NewCompany>(); }

void CompanyRegister::editCompany()
{
    m_app.get<EditCompany>().edit(m_companies.field(QStringLiteral("compid")));
}

void CompanyRegister::deleteCompany()
{
    const QString name = m_companies.field(QStringLiteral("compname"));
    if (!m_app.msg().confirm(ui::deleteQuestion(name)))
        return;
    // An empty list has no current row (-1): then nothing is deleted, but the list is still run
    // again.
    const bool any = m_companies.currentRow() >= 0;
    const QString id = m_companies.field(QStringLiteral("compid"));
    // Inside handle(), a company already deleted elsewhere raises RowGone, which rolls back and
    // re-runs the open lists.
    m_app.handle([&] {
        if (any)
            m_store.deleteCompany(id, text::companyNotFound);
        m_companies.open(); // the same statement: a search stays shown
    });
}

void CompanyRegister::search()
{
    // Errors from the search statement are shown by handle() rather than leaving the slot.
    m_app.handle([&] { m_companies.openWith(m_store.companiesNamedLike(m_ui->key_find->text())); });
}

} // namespace suppliers
