#include "suppliers/editcompany.h"

#include "data/sortkey.h"
#include "suppliers/companyfields.h"
#include "suppliers/companyregister.h"
#include "data/heldrow.h"

#include "ui_editcompany.h"

namespace suppliers {

EditCompany::EditCompany(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_comp_frm>()),
      m_query(app.db())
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

void EditCompany::load()
{
    m_query.set(QStringLiteral("select * from company\nwhere compid = ?"), {m_compid}).open();
    m_ui->fields->setEntry(
        {m_query.field(QStringLiteral("compname")), m_query.field(QStringLiteral("compaddress")),
         m_query.field(QStringLiteral("compphone")), m_query.field(QStringLiteral("compfax"))});
}

void EditCompany::save()
{
    const CompanyEntry company = m_ui->fields->entry();
    if (!companyNameFree(m_app, m_query, company.name, &m_compid))
        return;
    // On a company another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("company"), QStringLiteral("compid"), m_compid,
                    QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ"));
        m_query
            .set(QStringLiteral("update company set compname = ?,compname_key = ?,compaddress = ? "
                                "where compid = ?"),
                 {company.name, data::thaiSortKey(company.name), company.address, m_compid})
            .exec();
        m_query
            .set(QStringLiteral("update company set compphone = ?,compfax = ? where compid = ?"),
                 {company.phone, company.fax, m_compid})
            .exec();
        t.commit();
        // the same statement: a search stays shown
        m_app.get<CompanyRegister>().reload();
    });
}

} // namespace suppliers
