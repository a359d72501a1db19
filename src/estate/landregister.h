#pragma once

#include "data/listquery.h"
#include "data/query.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class land_info_frm;
}

namespace estate {

// The register of the agency's land sites: the sites by use with the address and the
// boundaries of the current one, a search by part of the use, and under them the title
// documents of the current site. Sites and documents are added, edited and deleted here.
class LandRegister : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "land_info_frm";

    explicit LandRegister(ui::App& app);
    ~LandRegister() override;

    // Runs the site list's statement again, after a site was added or changed: a search
    // stays shown. The boundaries and documents follow the current site.
    void reload();
    // Lists the current site's documents again, after one was added or changed.
    void reloadDocuments();

protected:
    void load() override;

private slots:
    void search();
    void addSite();
    void editSite();
    void deleteSite();
    void addDocument();
    void editDocument();
    void deleteDocument();

private:
    std::unique_ptr<Ui::land_info_frm> m_ui;
    data::ListQuery m_sites;      // land_query
    data::ListQuery m_boundaries; // land_table1: the boundary row of the current site
    data::ListQuery m_documents;  // doc_query: the documents of the current site
    data::Query m_query;
};

} // namespace estate
