#pragma once

#include "data/listquery.h"
#include "estate/estatestore.h"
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
    EstateStore m_store;
    data::ListQuery m_sites;      // land_query
    data::ListQuery m_boundaries; // land_table1: the boundary row of the current site
    data::ListQuery m_documents;  // doc_query: the documents of the current site
};

} // namespace estate
