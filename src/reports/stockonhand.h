#pragma once

#include "data/listquery.h"
#include "reports/paper.h"
#include "reports/reportstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class inv_stock_frm;
}

namespace reports {

// The stock on hand of every material of a group (or of all groups), or of those at or
// under their low limit only: the quantity on hand, its limits and its value at the
// catalogue's unit price, items at or under their low limit marked, and totals for each
// type, each group and all.
class StockOnHand : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "inv_stock_frm";

    explicit StockOnHand(ui::App& app);
    ~StockOnHand() override;

    // Opens the report on the group ("" for every group).
    void showFor(const QString& groupId);
    // Opens the report on the materials of every group at or under their low limit.
    void showLow();
    // The report as it goes on paper.
    Paper paper();

protected:
    void load() override;

private slots:
    void showGroup();

private:
    void openList();
    void showTotals();

    std::unique_ptr<Ui::inv_stock_frm> m_ui;
    ReportStore m_store;
    data::ListQuery m_stock;
    QString m_groupId;
    bool m_lowOnly = false;
};

} // namespace reports
