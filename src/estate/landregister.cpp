#include "estate/landregister.h"

#include "data/values.h"
#include "estate/buildingregister.h"
#include "estate/editdocument.h"
#include "estate/editsite.h"
#include "estate/newdocument.h"
#include "estate/newsite.h"
#include "ui/bound.h"
#include "ui/grid.h"
#include "data/heldrow.h"

#include "ui_landregister.h"

namespace estate {

LandRegister::LandRegister(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::land_info_frm>()),
      m_sites(app.db(), QStringLiteral("land_query"), this),
      m_boundaries(app.db(), QStringLiteral("land_table1"), this),
      m_documents(app.db(), QStringLiteral("doc_query"), this), m_query(app.db())
{
    m_ui->setupUi(this);
    m_boundaries.setMaster(&m_sites, {QStringLiteral("locate_id")});
    m_documents.setMaster(&m_sites, {QStringLiteral("locate_id")});

    m_ui->locate_list->setList(
        &m_sites, {{QStringLiteral("locate_name"), 50, QStringLiteral("การใช้ประโยชน์")}});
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
    m_ui->doc_list->setList(&m_documents,
                            {{QStringLiteral("doc_id"), 10, QStringLiteral("หนังสือสำคัญสำหรับที่ดิน")},
                             {QStringLiteral("rai"), 10, QStringLiteral("จำนวนไร่")},
                             {QStringLiteral("ngan"), 10, QStringLiteral("จำนวนงาน")},
                             {QStringLiteral("tarangwa"), 10, QStringLiteral("จำนวนตารางวา")},
                             {QStringLiteral("price"), 10, QStringLiteral("ราคาประเมิน")}});

    connect(m_ui->find_btn, &QPushButton::clicked, this, &LandRegister::search);
    connect(m_ui->land_key, &QLineEdit::returnPressed, this, &LandRegister::search);
    connect(m_ui->add_locate, &QPushButton::clicked, this, &LandRegister::addSite);
    connect(m_ui->edit_land, &QPushButton::clicked, this, &LandRegister::editSite);
    connect(m_ui->del_land, &QPushButton::clicked, this, &LandRegister::deleteSite);
    connect(m_ui->add_doc, &QPushButton::clicked, this, &LandRegister::addDocument);
    connect(m_ui->edit_doc, &QPushButton::clicked, this, &LandRegister::editDocument);
    connect(m_ui->del_doc, &QPushButton::clicked, this, &LandRegister::deleteDocument);
}

LandRegister::~LandRegister() = default;

// The lists open once, at start; the boundaries and documents follow the current site.
void LandRegister::load()
{
    m_boundaries.openWith(QStringLiteral("select * from locate_area where locate_id = ?"));
    m_documents.openWith(QStringLiteral("select * from locate_doc\nwhere locate_id=?"));
    m_sites.openWith(QStringLiteral("select * from land_locate\norder by locate_name_key"));
}

void LandRegister::reload() { m_sites.open(); }

void LandRegister::reloadDocuments() { m_documents.open(); }

void LandRegister::search()
{
    m_app.handle([&] {
        m_sites.openWith(QStringLiteral("select * from land_locate\n"
                                        "where locate_name LIKE ? escape '\\' "
                                        "order by locate_name_key"),
                         {data::likeContaining(m_ui->land_key->text())});
    });
}

void LandRegister::addSite() { m_app.showModal<NewSite>(); }

// Nothing to edit, and no window, while no site is current.
void LandRegister::editSite()
{
    if (m_sites.currentRow() < 0)
        return;
    m_app.get<EditSite>()
        .edit(m_sites.field(QStringLiteral("locate_id")));
}

// A site goes with its title documents, its boundary row and its buildings, all in one.
void LandRegister::deleteSite()
{
    if (m_sites.currentRow() < 0)
        return;
    const QString id = m_sites.field(QStringLiteral("locate_id"));
    if (!m_app.msg().confirm(QStringLiteral("ต้องการลบรายการนี้ออกจากฐานข้อมูล")))
        return;
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("land_locate"), QStringLiteral("locate_id"), id,
                    QStringLiteral("ไม่มีรายการ"));
        m_query.set(QStringLiteral("delete from locate_doc where locate_id = ?"), {id}).exec();
        m_query.set(QStringLiteral("delete from locate_area where locate_id = ?"), {id}).exec();
        m_query.set(QStringLiteral("delete from building where locate_id = ?"), {id}).exec();
        m_query.set(QStringLiteral("delete from land_locate where locate_id = ?"), {id}).exec();
        t.commit();
        m_sites.open(); // the same statement: a search stays shown
        m_app.get<BuildingRegister>().reloadSites();
    });
}

// A document belongs to a site: none is added while no site is current.
void LandRegister::addDocument()
{
    if (m_sites.currentRow() < 0)
        return;
    m_app.get<NewDocument>()
        .add(m_sites.field(QStringLiteral("locate_id")));
}

void LandRegister::editDocument()
{
    if (m_documents.currentRow() < 0)
        return;
    m_app.get<EditDocument>()
        .edit(m_documents.field(QStringLiteral("doc_id")));
}

void LandRegister::deleteDocument()
{
    if (m_documents.currentRow() < 0)
        return;
    const QString number = m_documents.field(QStringLiteral("doc_id"));
    if (!m_app.msg().confirm(QStringLiteral("ต้องการลบเอกสารหมายเลข ") + number +
                             QStringLiteral(" ออกจากฐานข้อมูล")))
        return;
    m_app.handle([&] {
        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("locate_doc"), QStringLiteral("doc_id"), number,
                    QStringLiteral("ไม่มีรายการ"));
        m_query.set(QStringLiteral("delete from locate_doc where doc_id = ?"), {number}).exec();
        t.commit();
        m_documents.open();
    });
}

} // namespace estate
