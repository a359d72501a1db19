#include "estate/landregister.h"

#include "estate/buildingregister.h"
#include "estate/editdocument.h"
#include "estate/editsite.h"
#include "estate/newdocument.h"
#include "estate/newsite.h"
#include "estate/texts.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_landregister.h"

namespace estate {

LandRegister::LandRegister(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::land_info_frm>()),
      m_store(app.db()), m_sites(app.db(), QStringLiteral("land_query"), this),
      m_boundaries(app.db(), QStringLiteral("land_table1"), this),
      m_documents(app.db(), QStringLiteral("doc_query"), this)
{
    m_ui->setupUi(this);
    m_boundaries.setMaster(&m_sites, {QStringLiteral("locate_id")});
    m_documents.setMaster(&m_sites, {QStringLiteral("locate_id")});
    // A change to the sites or their documents keeps the site shown current.
    m_sites.setKey(QStringLiteral("locate_id"));

    m_ui->locate_list->setList(&m_sites, {{QStringLiteral("locate_name"), 50, text::useTitle}});
    m_ui->get_by->bind(&m_sites, QStringLiteral("get_by"));
    m_ui->rd_name->bind(&m_sites, QStringLiteral("road"));
    m_ui->tambol_name->bind(&m_sites, QStringLiteral("tambol"));
    m_ui->amp_name->bind(&m_sites, QStringLiteral("town"));
    m_ui->prov_name->bind(&m_sites, QStringLiteral("city"));
    m_ui->n_land->bind(&m_boundaries, QStringLiteral("n_area"));
    m_ui->s_land->bind(&m_boundaries, QStringLiteral("s_area"));
    m_ui->e_land->bind(&m_boundaries, QStringLiteral("e_area"));
    m_ui->w_land->bind(&m_boundaries, QStringLiteral("w_area"));
    m_ui->n_long->bind(&m_boundaries, QStringLiteral("n_long"));
    m_ui->s_long->bind(&m_boundaries, QStringLiteral("s_long"));
    m_ui->e_long->bind(&m_boundaries, QStringLiteral("e_long"));
    m_ui->w_long->bind(&m_boundaries, QStringLiteral("w_long"));
    m_ui->doc_list->setList(&m_documents, {{QStringLiteral("doc_id"), 10, text::documentTitle},
                                           {QStringLiteral("rai"), 10, text::raiTitle},
                                           {QStringLiteral("ngan"), 10, text::nganTitle},
                                           {QStringLiteral("tarangwa"), 10, text::tarangwaTitle},
                                           {QStringLiteral("price"), 10, text::priceTitle}});

    connect(m_ui->find_btn, &QPushButton::clicked, this, &LandRegister::search);
    connect(m_ui->land_key, &QLineEdit::returnPressed, this, &LandRegister::search);
    connect(m_ui->add_locate, &QPushButton::clicked, this, &LandRegister::addSite);
    connect(m_ui->edit_land, &QPushButton::clicked, this, &LandRegister::editSite);
    connect(m_ui->del_land, &QPushButton::clicked, this, &LandRegister::deleteSite);
    connect(m_ui->add_doc, &QPushButton::clicked, this, &LandRegister::addDocument);
    connect(m_ui->edit_doc, &QPushButton::clicked, this, &LandRegister::editDocument);
    connect(m_ui->del_doc, &QPushButton::clicked, this, &LandRegister::deleteDocument);
    listen(data::Register::Estate);
}

LandRegister::~LandRegister() = default;

// The lists open once, at start; the boundaries and documents follow the current site.
void LandRegister::load()
{
    m_boundaries.openWith(m_store.siteBoundaries());
    m_documents.openWith(m_store.siteDocuments());
    m_sites.openWith(m_store.allSites());
}

void LandRegister::search()
{
    m_app.handle([&] { m_sites.openWith(m_store.sitesUsedLike(m_ui->land_key->text())); });
}

void LandRegister::addSite() { m_app.showModal<NewSite>(); }

// Nothing to edit, and no window, while no site is current.
void LandRegister::editSite()
{
    if (m_sites.currentRow() < 0)
        return;
    m_app.get<EditSite>().edit(m_sites.field(QStringLiteral("locate_id")));
}

// A site goes with its title documents, its boundary row and its buildings, all in one.
void LandRegister::deleteSite()
{
    if (m_sites.currentRow() < 0)
        return;
    const QString id = m_sites.field(QStringLiteral("locate_id"));
    if (!m_app.msg().confirm(text::deleteSiteQuestion))
        return;
    m_app.handle([&] {
        m_store.deleteSite(id, text::noEntry);
        m_sites.open(); // the same statement: a search stays shown
        // The buildings window's site list drops the site at once, shown or not; a change
        // notice cannot do that, since that list takes no other change of the sites.
        m_app.get<BuildingRegister>().reloadSites();
    });
}

// A document belongs to a site: none is added while no site is current.
void LandRegister::addDocument()
{
    if (m_sites.currentRow() < 0)
        return;
    m_app.get<NewDocument>().add(m_sites.field(QStringLiteral("locate_id")));
}

void LandRegister::editDocument()
{
    if (m_documents.currentRow() < 0)
        return;
    m_app.get<EditDocument>().edit(m_documents.field(QStringLiteral("doc_id")));
}

void LandRegister::deleteDocument()
{
    if (m_documents.currentRow() < 0)
        return;
    const QString number = m_documents.field(QStringLiteral("doc_id"));
    if (!m_app.msg().confirm(text::deleteDocumentQuestion(number)))
        return;
    m_app.handle([&] {
        m_store.deleteDocument(number, text::noEntry);
        m_documents.open();
    });
}

} // namespace estate
