#include "estate/newdocument.h"

#include "data/values.h"
#include "estate/documentfields.h"
#include "estate/landregister.h"
#include "data/heldrow.h"

#include "ui_newdocument.h"

namespace estate {

NewDocument::NewDocument(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_doc_frm>()), m_query(app.db())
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
    if (doc.number.isEmpty()) {
        m_app.msg().info(QStringLiteral("กรุณากรอกเลขที่หนังสืออ้างอิง"));
        return;
    }
    // On a site another program deleted, the window closes; the lists show it gone.
    const auto whenGone = [this] { closeWindow(); };
    m_app.handle(whenGone, [&] {
        if (documentNumberTaken(m_query, doc.number)) {
            m_app.msg().info(documentNumberTakenText(doc.number));
            return;
        }
        const double rai = data::amountOrZero(doc.rai.trimmed());
        const double ngan = data::amountOrZero(doc.ngan.trimmed());
        const double tarangwa = data::amountOrZero(doc.tarangwa.trimmed());
        const double price = data::amountOrZero(doc.price.trimmed());

        data::Transaction t(m_app.db());
        data::holdRow(m_app.db(), QStringLiteral("land_locate"), QStringLiteral("locate_id"),
                    m_locateId, QStringLiteral("ไม่มีรายการ"));
        m_query
            .set(QStringLiteral("insert into locate_doc(locate_id,doc_id,rai,ngan,tarangwa,price)\n"
                                "values(?,?,?,?,?,?)"),
                 {m_locateId, doc.number, rai, ngan, tarangwa, price})
            .exec();
        t.commit();
        m_app.get<LandRegister>().reloadDocuments();
        closeWindow();
    });
}

} // namespace estate
