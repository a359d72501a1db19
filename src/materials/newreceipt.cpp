/*
 * Writes a receipt through the DocumentWindow base, which calls these overrides. stageLine puts a
 * line into the store's staging and showStaged lists it again, and linesListed then fills the net,
 * tax and total boxes. unstageCurrent takes the current line out. The save uses headerComplete,
 * documentId, idPresent, partiesFound and write. partiesFound keeps the company id and the checked
 * totals in members that write then stores, so write only carries meaningful values after
 * partiesFound has returned true.
 */
#include "materials/newreceipt.h"

#include "data/errors.h"
#include "data/values.h"
#include "materials/materialcatalogue.h"
#include "materials/texts.h"
#include "suppliers/companyregister.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newreceipt.h"

namespace materials {

// These are the texts the base shows for an incomplete header, an id already stored, a line
// removal, a cancel, and a cancel while lines are still staged.
NewReceipt::NewReceipt(ui::App& app)
    : DocumentWindow(app, {.fillAll = text::fillAll,
                           .idPresent = text::receiptIdPresent,
                           .removeQuestion = text::removeLineQuestion,
                           .cancelQuestion = text::cancelReceiptQuestion,
                           .removeLinesFirst = text::removeLinesFirst}),
      m_ui(std::make_unique<Ui::new_rec_frm>()), m_store(app.db())
{
    m_ui->setupUi(this);
    // Each column pairs a field of the staged-lines statement with a width and a title. The delete
    // button is handed over with the grid and is also connected to removeLine below.
    setLinesGrid(m_ui->item_list,
                 {{QStringLiteral("InvName"), 30, text::materialTitle},
                  {QStringLiteral("Qty"), 10, text::quantityTitle},
                  {QStringLiteral("UnitPrice"), 20, text::unitPriceTitle},
                  {QStringLiteral("TotalPrice"), 20, text::totalPriceTitle}},
                 m_ui->del_btn);

    connect(m_ui->find_comp, &QPushButton::clicked, this, &NewReceipt::findCompany);
    connect(m_ui->find_inv, &QPushButton::clicked, this, &NewReceipt::findMaterial);
    connect(m_ui->add_item, &QPushButton::clicked, this, &NewReceipt::stageLine);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewReceipt::removeLine);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewReceipt::save);
    connect(m_ui->con_btn, &QPushButton::clicked, this, &NewReceipt::cancel);
}

NewReceipt::~NewReceipt() = default;

// The item box and the quantity keep their text.
void NewReceipt::clearHeader()
{
    for (QLineEdit* e : {m_ui->rec_id, m_ui->invoice_id, m_ui->order_id, m_ui->comp_id})
        e->clear();
    // The date starts at today, not at the last receipt's date.
    m_ui->rec_date->setDate(QDate::currentDate());
}

data::ListStatement NewReceipt::stagedLines() { return m_store.stagedReceiptLines(); }

NewReceipt::Totals NewReceipt::stagedTotals()
{
    const StagedSum s = m_store.stagedReceiptSum();
    Totals t;
    t.any = s.lines > 0;
    t.net = s.sum;
    // Tax is a plain fraction of the net: a net of 200.00 gives tax 14.00 and a total of 214.00.
    // No rounding is done here.
    t.tax = t.net * taxRate;
    t.total = t.net + t.tax;
    return t;
}

void NewReceipt::linesListed()
{
    const Totals t = stagedTotals();
    // With no line staged, the boxes show the zero text rather than a formatted sum.
    m_ui->net_price->setText(t.any ? data::amountText(t.net) : data::zeroAmountText);
    m_ui->vat_price->setText(t.any ? data::amountText(t.tax) : data::zeroAmountText);
    m_ui->tot_price->setText(t.any ? data::amountText(t.total) : data::zeroAmountText);
}

bool NewReceipt::anyStaged() { return m_store.anyReceiptLineStaged(); }

void NewReceipt::findCompany() { m_app.get<suppliers::CompanyRegister>().findCompany(); }

void NewReceipt::findMaterial() { m_app.get<MaterialCatalogue>().findMaterial(); }

void NewReceipt::stageLine()
{
    // Empty boxes are caught before the database is asked.
    if (m_ui->inv_id->text().isEmpty() || m_ui->val->text().isEmpty()) {
        m_app.msg().info(text::fillAll);
        return;
    }
    m_app.handle([&] {
        const std::optional<Material> material = m_store.material(m_ui->inv_id->text());
        if (!material) {
            m_app.msg().info(text::noMaterial);
            return;
        }
        // The line total is quantity times unit price, so 3 at 12.50 gives 37.50. finiteAmount
        // checks that product and is also given the unit price as text.
        const qint64 qty = data::wholeNumber(m_ui->val->text());
        m_store.stageReceiptLine(*material, qty,
                                 data::finiteAmount(double(qty) * material->unitPrice,
                                                    data::amountText(material->unitPrice)));
        showStaged();
    });
}

void NewReceipt::unstageCurrent()
{
    const QString qtyText = lines().field(QStringLiteral("qty"));
    const qint64 qty = data::wholeNumber(qtyText);
    // the line's quantity comes off the stock on hand
    qint64 change = 0;
    // Only a quantity whose negation does not fit in qint64, that is the lowest value, fails here;
    // its text is thrown as InvalidNumber.
    if (__builtin_mul_overflow(qty, qint64(-1), &change))
        throw data::InvalidNumber{qtyText};
    // The staged line is named by its rowid, and its item id and quantity go with it.
    m_store.unstageReceiptLine(lines().value(QStringLiteral("rowid")).toLongLong(),
                               lines().field(QStringLiteral("invid")), qty);
}

bool NewReceipt::headerComplete()
{
    // The date must be valid as well as the four boxes filled. Whether the company id names a
    // stored company is checked later, in partiesFound.
    return !m_ui->rec_id->text().isEmpty() && !m_ui->invoice_id->text().isEmpty() &&
           !m_ui->order_id->text().isEmpty() && m_ui->rec_date->date().isValid() &&
           !m_ui->comp_id->text().isEmpty();
}

QString NewReceipt::documentId() { return m_ui->rec_id->text(); }

bool NewReceipt::idPresent(const QString& id) { return m_store.receiptIdPresent(id); }

bool NewReceipt::partiesFound()
{
    // The box must hold an id that names a stored company; the id the store returns is kept for
    // write.
    const std::optional<QString> company = m_store.companyId(m_ui->comp_id->text());
    if (!company) {
        m_app.msg().info(text::noCompany);
        return false;
    }
    m_companyId = *company;
    // Staged lines are checked after the company, so a missing company is reported first.
    if (!m_store.anyReceiptLineStaged()) {
        m_app.msg().info(text::addMaterials);
        return false;
    }
    // Every line is finite, but their sum and its tax may still overflow.
    m_totals = stagedTotals();
    for (double amount : {m_totals.net, m_totals.tax, m_totals.total})
        data::finiteAmount(amount, data::amountText(amount));
    return true;
}

bool NewReceipt::write(const QString& id)
{
    // The date is stored in ISO form. The totals are the ones partiesFound checked, not computed
    // again.
    return m_store.saveReceipt({id, data::isoDate(m_ui->rec_date->date()), m_companyId,
                                m_ui->invoice_id->text(), m_ui->order_id->text(), m_totals.total,
                                m_totals.net, m_totals.tax});
}

} // namespace materials
