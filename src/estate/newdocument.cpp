/*
 * Adds a title document to a site in a modal window. add records the locate_id and shows the
 * window, load resets the fields, and save checks the number and stores the document through
 * EstateStore.
 */
#include "estate/newdocument.h"

#include "data/values.h"
#include "estate/documentfields.h"
#include "estate/texts.h"

#include "ui_newdocument.h"

namespace estate {

NewDocument::NewDocument(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_doc_frm>()), m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &NewDocument::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewDocument::closeWindow);
}

NewDocument::~NewDocument() = default;

void NewDocument::add(const QString& locateId)
{
    m_locateId = locateId;
    m_app.showModal(this);
}

// Each opening starts from an empty number and zero amounts.
void NewDocument::load()
{
    const QString zero = data::zeroAmountText;
    m_ui->fields->setEntry({QString(), zero, zero, zero, zero});
}

void NewDocument::save()
{
    const DocumentEntry doc = m_ui->fields->entry();
    // Only the number is required; amounts left empty become zero when saved.
    if (doc.number.isEmpty()) {
        m_app.msg().info(text::documentNumberMissing);
        return;
    }
    // On a site another program deleted, the window closes; the lists show it gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        // The number is checked against every site's documents, not just this site's, since
        // numbers are unique over all sites.
        if (m_store.documentNumberTaken(doc.number)) {
            m_app.msg().info(text::documentNumberTaken(doc.number));
            return;
        }
        // Each amount is trimmed first, so a box holding only spaces is stored as zero, the same
        // as an empty one.
        const Document stored{doc.number, data::amountOrZero(doc.rai.trimmed()),
                              data::amountOrZero(doc.ngan.trimmed()),
                              data::amountOrZero(doc.tarangwa.trimmed()),
                              data::amountOrZero(doc.price.trimmed())};
        m_store.addDocument(m_locateId, stored, text::noEntry);
        closeWindow();
    });
}

} // namespace estate
