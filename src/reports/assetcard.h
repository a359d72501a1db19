#pragma once

#include "data/listquery.h"
#include "reports/paper.h"
#include "reports/reportstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class asset_card_frm;
}

namespace reports {

// The asset register's card of one numbered item: its asset code, number, name, model,
// group and type, how and when it was acquired (the receipt's, or what was entered for
// it), its cost, useful life and rate, and one row per fiscal year from its acquisition to
// the current year (or the year it left): the year's depreciation, the accumulated sum and
// the net value. An item under the threshold, without a cost or without a life shows what
// it lacks and is not depreciated.
class AssetCard : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "asset_card_frm";

    explicit AssetCard(ui::App& app);
    ~AssetCard() override;

    // Opens the card of the item.
    void showFor(const QString& durid);
    // The card as it goes on paper.
    Paper paper();

protected:
    void load() override;

private:
    // The card's facts (caption, value, in the order of the form's boxes) and its rows.
    struct Card {
        QList<std::pair<QString, QString>> facts;
        QList<QStringList> rows;
    };
    Card card();

    std::unique_ptr<Ui::asset_card_frm> m_ui;
    ReportStore m_store;
    data::ListQuery m_years;
    QString m_durid;
};

} // namespace reports
