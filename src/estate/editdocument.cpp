#include "estate/editdocument.h"

#include "estate/documentfields.h"
#include "estate/landregister.h"
#include "data/heldrow.h"

#include "ui_editdocument.h"

namespace estate {

EditDocument::EditDocument(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_doc_frm>()),
      m_query(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &EditDocument::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &EditDocument::closeWindow);
}

EditDocument::~EditDocument() = default;

void EditDocument::edit(const QString& docId)
{
    m_docId = docId;
    m_app.showModal(this);
}

void EditDocument::load()
{
    m_query.set(QStringLiteral("select * from locate_doc where doc_id = ?"), {m_docId}).open();
    m_ui->fields->setEntry({m_query.field(QStringLiteral("doc_id")),
                            m_rai.load(m_query.value(QStringLiteral("rai"))),
                            m_ngan.load(m_query.value(QStringLiteral("ngan"))),
                            m_tarangwa.load(m_query.value(QStringLiteral("tarangwa"))),
                            m_price.load(m_query.value(QStringLiteral("price")))});
}

void EditDocument::save()
{
    const DocumentEntry doc = m_ui->fields->entry();
    if (doc.number.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกเลขที่หนังสืออ้างอิง"));
        return;
    }
    // On a title document another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        if (documentNumberTaken(m_query, doc.number, &m_docId)) {
            m_app.msg().info(documentNumberTakenText(doc.number));
            return;
        }
        const QVariant rai = m_rai.typed(doc.rai);
        const QVariant ngan = m_ngan.typed(doc.ngan);
        const QVariant tarangwa = m_tarangwa.typed(doc.tarangwa);
        const QVariant price = m_price.typed(doc.price);

        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("locate_doc"), QStringLiteral("doc_id"), m_docId,
                    QStringLiteral("ไม่มีรายการ"));
        m_query
            .set(QStringLiteral("update locate_doc set tarangwa = ?,price = ?\nwhere doc_id = ?"),
                 {tarangwa, price, m_docId})
            .exec();
        m_query
            .set(QStringLiteral("update locate_doc\nset doc_id = ?,rai = ?,ngan = ?\n"
                                "where doc_id = ?"),
                 {doc.number, rai, ngan, m_docId})
            .exec();
        t.commit();
        m_docId = doc.number;
        m_app.get<LandRegister>().reloadDocuments();
        closeWindow();
    });
}

} // namespace estate
