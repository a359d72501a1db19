#include "suppliers/companyregister.h"

#include "data/values.h"
#include "suppliers/editcompany.h"
#include "suppliers/newcompany.h"
#include "ui/bound.h"
#include "ui/grid.h"
#include "data/heldrow.h"

#include "ui_companyregister.h"

namespace suppliers {

CompanyRegister::CompanyRegister(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::comp_info_frm>()),
      m_companies(app.db(), QStringLiteral("comp_query"), this), m_query(app.db())
{
    m_ui->setupUi(this);
    m_ui->comp_list->setList(&m_companies,
                             {{QStringLiteral("CompID"), 4, QStringLiteral("เลขที่บริษัท")},
                              {QStringLiteral("CompName"), 30, QStringLiteral("บริษัท")},
                              {QStringLiteral("CompPhone"), 10, QStringLiteral("โทรศัพท์")}});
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
}

CompanyRegister::~CompanyRegister() = default;

void CompanyRegister::load() { showAll(); }

void CompanyRegister::findCompany() { m_app.showModal(this); }

void CompanyRegister::showAll()
{
    m_companies.openWith(QStringLiteral("select * from company\norder by compname_key"));
}

void CompanyRegister::reload() { m_companies.open(); }

void CompanyRegister::addCompany() { m_app.showModal<NewCompany>(); }

void CompanyRegister::editCompany()
{
    m_app.get<EditCompany>()
        .edit(m_companies.field(QStringLiteral("compid")));
}

void CompanyRegister::deleteCompany()
{
    const QString name = m_companies.field(QStringLiteral("compname"));
    if (!m_app.msg().confirm(ui::deleteQuestion(name)))
        return;
    const bool any = m_companies.currentRow() >= 0;
    const QString id = m_companies.field(QStringLiteral("compid"));
    m_app.handle([&] {
        if (any) {
            data::Transaction t(m_app.db());
            data::holdRow(m_app.db(), QStringLiteral("company"), QStringLiteral("compid"), id,
                        QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ"));
            m_query.set(QStringLiteral("delete from company where compid = ?"), {id}).exec();
            t.commit();
        }
        m_companies.open(); // the same statement: a search stays shown
    });
}

void CompanyRegister::search()
{
    m_app.handle([&] {
        m_companies.openWith(QStringLiteral("select * from company\n"
                                            "where compname LIKE ? escape '\\'\n"
                                            "order by compname_key"),
                             {data::likeContaining(m_ui->key_find->text())});
    });
}

} // namespace suppliers
