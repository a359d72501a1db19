/*
 * Moves one title document's five boxes to and from a DocumentEntry for the add and edit windows.
 */
#include "estate/documentfields.h"

#include "data/values.h"
#include "ui_documentfields.h"

namespace estate {

DocumentFields::DocumentFields(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DocumentFields>())
{
    m_ui->setupUi(this);
}

DocumentFields::~DocumentFields() = default;

DocumentEntry DocumentFields::entry() const
{
    // Only the number is cleaned; the four amounts stay raw for LoadedAmount::typed to compare and
    // convert.
    return {data::cleanText(m_ui->doc_id->text()), m_ui->rai->text(), m_ui->sub_rai->text(),
            m_ui->tarang->text(), m_ui->price->text()};
}

void DocumentFields::setEntry(const DocumentEntry& e)
{
    m_ui->doc_id->setText(e.number);
    m_ui->rai->setText(e.rai);
    m_ui->sub_rai->setText(e.ngan);
    m_ui->tarang->setText(e.tarangwa);
    m_ui->price->setText(e.price);
}

} // namespace estate
