/*
 * Moves one building's nine boxes to and from a BuildingEntry, in the struct's field order, for
 * the add and edit windows.
 */
#include "estate/buildingfields.h"

#include "data/values.h"
#include "ui_buildingfields.h"

namespace estate {

BuildingFields::BuildingFields(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::BuildingFields>())
{
    m_ui->setupUi(this);
}

BuildingFields::~BuildingFields() = default;

BuildingEntry BuildingFields::entry() const
{
    // Price and size are passed raw; EditBuilding converts them through LoadedAmount::typed, which
    // trims only when converting.
    return {data::cleanText(m_ui->b_name->text()),
            data::cleanText(m_ui->b_get->text()),
            m_ui->price->text(),
            m_ui->b_size->text(),
            data::cleanText(m_ui->b_shape->text()),
            data::cleanText(m_ui->b_col->text()),
            data::cleanText(m_ui->b_wall->text()),
            data::cleanText(m_ui->b_floor->text()),
            data::cleanText(m_ui->b_back->text())};
}

// The texts are set as given, with no cleaning.
void BuildingFields::setEntry(const BuildingEntry& e)
{
    m_ui->b_name->setText(e.use);
    m_ui->b_get->setText(e.getBy);
    m_ui->price->setText(e.price);
    m_ui->b_size->setText(e.size);
    m_ui->b_shape->setText(e.shape);
    m_ui->b_col->setText(e.columns);
    m_ui->b_wall->setText(e.walls);
    m_ui->b_floor->setText(e.floor);
    m_ui->b_back->setText(e.roof);
}

} // namespace estate
