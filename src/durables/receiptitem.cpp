#include "durables/receiptitem.h"

#include "data/values.h"
#include "durables/durableregister.h"
#include "durables/texts.h"
#include "ui/datepicker.h"

#include "ui_receiptitem.h"

namespace durables {

ReceiptItem::ReceiptItem(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_item_frm>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->find_btn, &QPushButton::clicked, this, &ReceiptItem::findDurable);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &ReceiptItem::stage);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &ReceiptItem::reject);
}

ReceiptItem::~ReceiptItem() = default;

void ReceiptItem::load()
{
    m_ui->sn_num->clear();
    m_ui->val->clear();
    m_ui->exp_date->setDate(QDate::currentDate());
}

void ReceiptItem::findDurable() { m_app.get<DurableRegister>().findDurable(); }

// The n pieces are staged together or not at all: a number already carried by another
// item refuses the whole staging.
void ReceiptItem::stage()
{
    if (m_ui->sn_num->text().isEmpty() || m_ui->val->text().isEmpty()) {
        m_app.msg().info(text::fillAll);
        return;
    }
    m_app.handle([&] {
        const qint64 pieces = data::wholeNumber(m_ui->val->text());
        const std::optional<Model> model = m_store.model(m_ui->sn_num->text());
        if (!model) {
            m_app.msg().info(text::modelNotFound);
            return;
        }
        // A refused staging is rolled back before the box is shown.
        if (!m_store.stageReceiptPieces(*model, pieces, data::isoDate(m_ui->exp_date->date()))) {
            m_app.msg().info(text::itemNumberTaken);
            return;
        }
        closeWindow();
    });
}

} // namespace durables
