#pragma once

#include "data/listquery.h"
#include "reports/paper.h"
#include "reports/reportstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class inv_card_frm;
}

namespace reports {

// The stock card of one material: the balance brought forward to the period, then every
// line of a saved receipt or issue of the period in date order with the balance after
// it. Lines still staged are no document's and never count. Where the documents do not
// add up to the quantity on hand of the catalogue (stock changed outside documents), the
// difference closes the card as a line of its own.
class StockCard : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "inv_card_frm";

    explicit StockCard(ui::App& app);
    ~StockCard() override;

    // Opens the card of the material for the current budget year (from 1 October).
    void showFor(const QString& invid);
    // The card as it goes on paper, for the period shown.
    Paper paper();

protected:
    void load() override;

private slots:
    void showPeriod();

private:
    void openCard();

    std::unique_ptr<Ui::inv_card_frm> m_ui;
    ReportStore m_store;
    data::ListQuery m_card;
    QString m_invid;
};

} // namespace reports
