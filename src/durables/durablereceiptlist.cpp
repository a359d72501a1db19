/*
 * Shows the saved durable receipts as a master list whose current row drives the bound header
 * boxes, the received-item grid and the company name. The item and company queries are details
 * tied to the receipt query by key fields, so they follow the current receipt. A notice on the
 * DurableReceipts register runs the lists again. Two buttons open the new-receipt dialog and print
 * the current receipt's slip.
 */
#include "durables/durablereceiptlist.h"

#include "durables/newdurablereceipt.h"
#include "durables/texts.h"
#include "reports/documentslip.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_durablereceiptlist.h"

namespace durables {

DurableReceiptList::DurableReceiptList(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::rec_dur_frm>()), m_store(app.db()),
      m_receipts(app.db(), QStringLiteral("rec_query"), this),
      m_lines(app.db(), QStringLiteral("table1"), this),
      m_company(app.db(), QStringLiteral("table2"), this)
{
    // setupUi creates the widgets, so it must run before any of m_ui's boxes and grids are bound
    // below.
    m_ui->setupUi(this);
    listen(data::Register::DurableReceipts);
    m_receipts.setKey(QStringLiteral("durreceiveid"));
    // The line statement's durreceiveid placeholder has no value of its own (see receiptLines); it
    // is filled from the current receipt's durreceiveid field.
    m_lines.setMaster(&m_receipts, {QStringLiteral("durreceiveid")});
    // The company row is looked up by the current receipt's compid; saveReceipt leaves compid
    // unwritten for a receipt without a company.
    m_company.setMaster(&m_receipts, {QStringLiteral("compid")});

    m_ui->rec_list->setList(&m_receipts,
                            {{QStringLiteral("DurReceiveID"), 10, text::receiptIdTitle},
                             {QStringLiteral("DurReceiveDate"), 18, text::receiptDateTitle},
                             {QStringLiteral("PromiseNo"), 12, text::contractTitle}});
    m_ui->prom_id->bind(&m_receipts, QStringLiteral("PromiseNo"));
    m_ui->rec_date->bind(&m_receipts, QStringLiteral("DurReceiveDate"));
    m_ui->invoice_id->bind(&m_receipts, QStringLiteral("InvoiceNo"));
    m_ui->get_by->bind(&m_receipts, QStringLiteral("GetType"));
    m_ui->comp_name->bind(&m_company, QStringLiteral("CompName"));
    m_ui->byear->bind(&m_receipts, QStringLiteral("BYear"));
    m_ui->t_price->bind(&m_receipts, QStringLiteral("TotalPrice"));
    m_ui->navi->setList(&m_receipts, app);
    // An item number is a serial number of up to 20 characters and a count of 10 digits.
    m_ui->item_list->setList(&m_lines, {{QStringLiteral("DurID"), 30, text::itemNumberTitle},
                                        {QStringLiteral("durname"), 50, text::durableTitle},
                                        {QStringLiteral("Price"), 20, text::priceTitle},
                                        {QStringLiteral("GExpire"), 18, text::warrantyEndTitle}});

    connect(m_ui->new_rec_btn, &QPushButton::clicked, this, &DurableReceiptList::newReceipt);
    connect(m_ui->print_btn, &QPushButton::clicked, this, &DurableReceiptList::printSlip);
}

DurableReceiptList::~DurableReceiptList() = default;

// The lists open once, at start; a saved receipt runs them again (a change notice), and
// the lines and the company follow the current receipt.
void DurableReceiptList::load()
{
    // The detail statements are opened before the receipt list they follow.
    m_lines.openWith(m_store.receiptLines());
    m_company.openWith(m_store.receiptCompany());
    m_receipts.openWith(m_store.receipts());
}

void DurableReceiptList::newReceipt() { m_app.showModal<NewDurableReceipt>(); }

// The slip of the current document, as it was saved.
void DurableReceiptList::printSlip()
{
    // A row below zero means the list is empty or nothing is current, so there is no receipt id to
    // print.
    if (m_receipts.currentRow() < 0) {
        m_app.msg().info(text::chooseToPrint);
        return;
    }
    m_app.get<reports::DocumentSlip>().showFor(reports::DocumentSlip::Kind::DurableReceipt,
                                               m_receipts.field(QStringLiteral("durreceiveid")));
}

} // namespace durables
