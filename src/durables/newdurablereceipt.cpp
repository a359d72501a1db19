/*
 * Builds a durable goods receipt on DocumentWindow. Lines are staged through the ReceiptItem
 * window and listed from the store, while the header is typed here; this class supplies the hooks
 * the base class uses for listing, removing, cancelling and saving. Totals always come from the
 * lines staged in the store, never from the grid. write reads the company id and total that
 * partiesFound sets, so partiesFound has to run before it. The options ask for cancelling to give
 * staged lines back without closing the window, and for the close box to ask while lines are
 * staged.
 */
#include "durables/newdurablereceipt.h"

#include "data/values.h"
#include "durables/receiptitem.h"
#include "durables/texts.h"
#include "suppliers/companyregister.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newdurablereceipt.h"

namespace durables {

NewDurableReceipt::NewDurableReceipt(ui::App& app)
    : DocumentWindow(app, {.fillAll = text::fillAll,
                           .idPresent = text::receiptIdPresent,
                           .removeQuestion = text::removeReceiptLineQuestion,
                           .cancelQuestion = text::cancelReceiptQuestion,
                           .cancel = Cancel::GiveBack,
                           .cancelCloses = false,
                           .closeBox = CloseBox::AskWhenStaged}),
      m_ui(std::make_unique<Ui::new_rec_dur_frm>()), m_store(app.db())
{
    m_ui->setupUi(this);
    listen(data::Register::DurableReceipts);
    setLinesGrid(m_ui->iteM_list,
                 {{QStringLiteral("DurID"), 30, text::itemNumberTitle},
                  {QStringLiteral("durname"), 50, text::durableTitle},
                  {QStringLiteral("Price"), 20, text::priceTitle},
                  {QStringLiteral("GExpire"), 18, text::warrantyEndTitle}},
                 m_ui->del_btn);

    connect(m_ui->find_comp, &QPushButton::clicked, this, &NewDurableReceipt::findCompany);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewDurableReceipt::addLines);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewDurableReceipt::removeLine);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &NewDurableReceipt::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewDurableReceipt::cancel);
}

NewDurableReceipt::~NewDurableReceipt() = default;

// A change notice on durable receipts only lists the staged lines again; the header the user has
// typed is kept.
void NewDurableReceipt::refresh() { showStaged(); }

void NewDurableReceipt::clearHeader()
{
    for (QLineEdit* e :
         {m_ui->rec_id, m_ui->prom_id, m_ui->invoice_id, m_ui->comp_id, m_ui->get_by, m_ui->byear})
        e->clear();
    // The receipt date resets to today rather than being cleared.
    m_ui->rec_date->setDate(QDate::currentDate());
}

data::ListStatement NewDurableReceipt::stagedLines() { return m_store.stagedReceiptLines(); }

NewDurableReceipt::Total NewDurableReceipt::stagedTotal()
{
    const StagedSum s = m_store.stagedReceiptSum();
    // any is false when no line is staged, so linesListed shows the zero-amount text instead of
    // formatting a sum; with two lines at 100 and 250.5 the box shows the text for 350.5.
    return {s.sum, s.lines > 0};
}

void NewDurableReceipt::linesListed()
{
    const Total t = stagedTotal();
    m_ui->t_price->setText(t.any ? data::amountText(t.sum) : data::zeroAmountText);
}

bool NewDurableReceipt::anyStaged() { return m_store.anyReceiptLineStaged(); }

void NewDurableReceipt::findCompany() { m_app.get<suppliers::CompanyRegister>().findCompany(); }

void NewDurableReceipt::addLines() { m_app.showModal<ReceiptItem>(); }

// Removes the chosen line and the item it created, only while the line is still staged.
void NewDurableReceipt::unstageCurrent()
{
    // rowid picks the line in the staging table; durid, from the same current row, names the item
    // that line created.
    m_store.unstageReceiptLine(lines().value(QStringLiteral("rowid")).toLongLong(),
                               lines().field(QStringLiteral("durid")));
}

void NewDurableReceipt::giveBackAll() { m_store.giveBackReceiptLines(); }

bool NewDurableReceipt::headerComplete()
{
    // Only the receipt number, the receiver and a valid date are required here; company, contract
    // and invoice are checked in partiesFound, and byear is not checked at all.
    return !m_ui->rec_id->text().isEmpty() && !m_ui->get_by->text().isEmpty() &&
           m_ui->rec_date->date().isValid();
}

QString NewDurableReceipt::documentId() { return m_ui->rec_id->text(); }

bool NewDurableReceipt::idPresent(const QString& id) { return m_store.receiptIdPresent(id); }

// A receipt from a company carries its contract and invoice numbers; one without a
// company stores neither.
bool NewDurableReceipt::partiesFound()
{
    // Cleared first, so a receipt saved without a company after one with a company does not store
    // the earlier id.
    m_companyId.clear();
    if (!m_ui->comp_id->text().isEmpty()) {
        const std::optional<QString> company = m_store.companyId(m_ui->comp_id->text());
        if (!company) {
            m_app.msg().info(text::noCompany);
            return false;
        }
        // A company typed in comp_id must exist, and then both prom_id and invoice_id must be
        // filled; with comp_id empty neither is checked.
        if (m_ui->prom_id->text().isEmpty() || m_ui->invoice_id->text().isEmpty()) {
            m_app.msg().info(text::fillAll);
            return false;
        }
        m_companyId = *company;
    }
    // The total stored is that of the lines staged, whatever the box shows.
    m_total = stagedTotal().sum;
    data::finiteAmount(m_total, data::amountText(m_total));
    return true;
}

bool NewDurableReceipt::write(const QString& id)
{
    // The date is stored in ISO form, and m_companyId is empty when no company was given.
    return m_store.saveReceipt({id, data::isoDate(m_ui->rec_date->date()), m_ui->invoice_id->text(),
                                m_ui->prom_id->text(), m_ui->get_by->text(), m_companyId,
                                m_ui->byear->text(), m_total});
}

} // namespace durables
