/*
 * Moves one land site between its boxes and a SiteEntry, and tells whether the site is complete.
 * entry() passes the text boxes through data::cleanText but only trims the lengths; setEntry()
 * writes an entry back unchanged. clear() shows an entry whose lengths are data::zeroAmountText.
 * adjoinBoxes() and lengthBoxes() list their boxes in the same n, s, e, w order, so index s means
 * the same side in both arrays and in SiteEntry.
 */
#include "estate/sitefields.h"

#include "data/values.h"

#include "ui_sitefields.h"

namespace estate {

SiteFields::SiteFields(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::SiteFields>())
{
    m_ui->setupUi(this);
}

SiteFields::~SiteFields() = default;

std::array<QLineEdit*, sideCount> SiteFields::adjoinBoxes() const
{
    return {m_ui->n_area, m_ui->s_area, m_ui->e_area, m_ui->w_area};
}

std::array<QLineEdit*, sideCount> SiteFields::lengthBoxes() const
{
    return {m_ui->n_long, m_ui->s_long, m_ui->e_long, m_ui->w_long};
}

SiteEntry SiteFields::entry() const
{
    SiteEntry e{data::cleanText(m_ui->land_name->text()),
                data::cleanText(m_ui->get_by->text()),
                data::cleanText(m_ui->rd_name->text()),
                data::cleanText(m_ui->tam_name->text()),
                data::cleanText(m_ui->amp_name->text()),
                data::cleanText(m_ui->prov_name->text()),
                {},
                {}};
    for (int s = 0; s < sideCount; ++s) {
        e.adjoins[s] = data::cleanText(adjoinBoxes()[s]->text());
        // Lengths are only trimmed, so a length keeps its typed form, for example " 12.5 " becomes
        // "12.5".
        e.lengths[s] = lengthBoxes()[s]->text().trimmed();
    }
    return e;
}

void SiteFields::setEntry(const SiteEntry& e)
{
    m_ui->land_name->setText(e.use);
    m_ui->get_by->setText(e.getBy);
    m_ui->rd_name->setText(e.road);
    m_ui->tam_name->setText(e.tambol);
    m_ui->amp_name->setText(e.town);
    m_ui->prov_name->setText(e.city);
    for (int s = 0; s < sideCount; ++s) {
        adjoinBoxes()[s]->setText(e.adjoins[s]);
        lengthBoxes()[s]->setText(e.lengths[s]);
    }
}

void SiteFields::clear()
{
    SiteEntry empty;
    // A default SiteEntry holds only empty strings, so every box empties except the four length
    // boxes.
    empty.lengths.fill(data::zeroAmountText);
    setEntry(empty);
}

bool siteComplete(const SiteEntry& site)
{
    if (site.use.isEmpty())
        return false;
    for (int s = 0; s < sideCount; ++s) {
        // Only the use, the four sides and the four lengths are checked. Road, tambol, town and
        // city may stay empty, while one blank side fails the whole site.
        if (site.adjoins[s].isEmpty() || site.lengths[s].isEmpty())
            return false;
    }
    return true;
}

} // namespace estate
