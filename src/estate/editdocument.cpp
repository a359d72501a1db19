/*
 * Edits one title document: edit records the id and shows the window modally, load fills the boxes
 * through four LoadedAmount members, and save refuses an empty or duplicate number before writing.
 */
#include "estate/editdocument.h"

#include "estate/documentfields.h"
#include "estate/texts.h"

#include "ui_editdocument.h"

namespace estate {

EditDocument::EditDocument(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::edit_doc_frm>()),
      m_store(app.db())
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

// A document that is not there shows an empty number and zero amounts.
void EditDocument::load()
{
    const Document stored = m_store.document(m_docId).value_or(Document{});
    m_ui->fields->setEntry({stored.number, m_rai.load(stored.rai), m_ngan.load(stored.ngan),
                            m_tarangwa.load(stored.tarangwa), m_price.load(stored.price)});
}

void EditDocument::save()
{
    const DocumentEntry doc = m_ui->fields->entry();
    if (doc.number.isEmpty()) {
        m_app.msg().info(text::documentNumberMissing);
        return;
    }
    // On a title document another program deleted, the window closes; the list drops it.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        // Another document's number blocks the save; the edited document's own id is excluded.
        if (m_store.otherDocumentNumbered(doc.number, m_docId)) {
            m_app.msg().info(text::documentNumberTaken(doc.number));
            return;
        }
        // Any of the four typed calls may throw on non-numeric text, before changeDocument runs.
        const Document stored{doc.number, m_rai.typed(doc.rai), m_ngan.typed(doc.ngan),
                              m_tarangwa.typed(doc.tarangwa), m_price.typed(doc.price)};
        m_store.changeDocument(m_docId, stored, text::noEntry);
        // m_docId takes the saved number, so the id kept matches the number just written.
        m_docId = doc.number;
        closeWindow();
    });
}

} // namespace estate
