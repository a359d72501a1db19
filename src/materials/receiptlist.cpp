/*
 * Shows the saved receipts. m_receipts is the master list, keyed by receiveid, and m_lines and
 * m_company follow its current row through setMaster on receiveid and compid. The header boxes are
 * bound to fields of the current receipt or its company, so moving in the grid or the navigator
 * changes all of them together. New receipts are written in a modal NewReceipt, and the slip of
 * the current one comes from DocumentSlip.
 */
#include "materials/receiptlist.h"

#include "materials/materialstore.h"
#include "materials/newreceipt.h"
#include "materials/texts.h"
#include "reports/documentslip.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_receiptlist.h"

namespace materials {

// Reload::AtCreation runs load() once, when the window is made.
ReceiptList::ReceiptList(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::rec_list_frm>()),
      m_receipts(app.db(), QStringLiteral("rec_query"), this),
      m_lines(app.db(), QStringLiteral("item_query"), this),
      m_company(app.db(), QStringLiteral("table"), this)
{
    m_ui->setupUi(this);
    listen(data::Register::MaterialReceipts);
    m_receipts.setKey(QStringLiteral("receiveid"));
    m_lines.setMaster(&m_receipts, {QStringLiteral("receiveid")});
    m_company.setMaster(&m_receipts, {QStringLiteral("compid")});

    m_ui->rec_list->setList(&m_receipts,
                            {{QStringLiteral("ReceiveID"), 10, text::receiptIdTitle},
                             {QStringLiteral("ReceiveDate"), 18, text::receiptDateTitle},
                             {QStringLiteral("TotalPrice"), 20, text::totalPriceTitle}});
    m_ui->rec_id->bind(&m_receipts, QStringLiteral("ReceiveID"));
    m_ui->order_id->bind(&m_receipts, QStringLiteral("PurchaseNo"));
    m_ui->invoice_id->bind(&m_receipts, QStringLiteral("InvoiceNo"));
    m_ui->rec_date->bind(&m_receipts, QStringLiteral("ReceiveDate"));
    m_ui->comp_name->bind(&m_company, QStringLiteral("CompName"));
    // tot_price shows the NetPrice field, and DBEdit1 shows the TotalPrice field.
    m_ui->tot_price->bind(&m_receipts, QStringLiteral("NetPrice"));
    m_ui->vat->bind(&m_receipts, QStringLiteral("Vat"));
    m_ui->DBEdit1->bind(&m_receipts, QStringLiteral("TotalPrice"));
    m_ui->rec_navi->setList(&m_receipts, app);
    m_ui->item_list->setList(&m_lines, {{QStringLiteral("InvID"), 21, text::materialIdTitle},
                                        {QStringLiteral("InvName"), 30, text::materialTitle},
                                        {QStringLiteral("UnitPrice"), 20, text::unitPriceTitle},
                                        {QStringLiteral("Qty"), 10, text::quantityTitle},
                                        {QStringLiteral("TotalPrice"), 20, text::totalPriceTitle}});

    connect(m_ui->new_order, &QPushButton::clicked, this, &ReceiptList::newReceipt);
    connect(m_ui->print_btn, &QPushButton::clicked, this, &ReceiptList::printSlip);
}

ReceiptList::~ReceiptList() = default;

// The lists open once, at start; a saved receipt re-runs them (a change notice), and the
// lines and the company follow the current receipt.
void ReceiptList::load()
{
    MaterialStore store(m_app.db());
    // The store is a local one, used only to build the three statements. The two detail lists are
    // opened before their master.
    m_lines.openWith(store.receiptLines());
    m_company.openWith(store.receiptCompany());
    m_receipts.openWith(store.receipts());
}

void ReceiptList::newReceipt() { m_app.showModal<NewReceipt>(); }

// The slip of the current document, as it was saved.
void ReceiptList::printSlip()
{
    // A row below zero means no receipt is current, for example when none is stored.
    if (m_receipts.currentRow() < 0) {
        m_app.msg().info(text::chooseToPrint);
        return;
    }
    // The slip is asked for by its kind and by the current receipt's id.
    m_app.get<reports::DocumentSlip>().showFor(reports::DocumentSlip::Kind::MaterialReceipt,
                                               m_receipts.field(QStringLiteral("receiveid")));
}

} // namespace materials
