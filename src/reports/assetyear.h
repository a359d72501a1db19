#pragma once

#include "data/listquery.h"
#include "reports/paper.h"
#include "reports/reportstore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class asset_year_frm;
}

namespace reports {

// The asset register of a fiscal year, in three lists: the summary by type within each
// group (the number of assets, their cost, the depreciation of the year, the accumulated
// sum and the net value at 30 September, with the totals of each group and of all); the
// items under the threshold with their cost; the items that lack a cost or a useful life.
// The buttons print, save as PDF and write as CSV the list shown. The summary reads every
// item once and shows its progress while it does; a list of items is read when its tab is
// first shown for the year.
class AssetYear : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "asset_year_frm";

    explicit AssetYear(ui::App& app);
    ~AssetYear() override;

    // The list shown, as it goes on paper.
    Paper paper();

protected:
    void load() override;

private slots:
    void showYear();
    void exportCsv();

private:
    // Computes the year's summary and opens the list shown (throws DbError).
    void compute();
    void openShownList();

    std::unique_ptr<Ui::asset_year_frm> m_ui;
    ReportStore m_store;
    data::ListQuery m_summary;
    data::ListQuery m_under;
    data::ListQuery m_missing;
    QList<AssetYearLine> m_lines; // the summary computed
    AssetSettings m_settings;     // as they were when it was
    int m_year = 0;               // the fiscal year shown, 0 before the first
};

} // namespace reports
