#pragma once

#include "estate/estatestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_doc_frm;
}

namespace estate {

// Adds a title document to a site; a number that any document has is refused, and an
// empty number box is 0.00.
class NewDocument : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_doc_frm";

    explicit NewDocument(ui::App& app);
    ~NewDocument() override;

    // Opens the window for a document of the site.
    void add(const QString& locateId);

protected:
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::add_doc_frm> m_ui;
    EstateStore m_store;
    QString m_locateId;
};

} // namespace estate
