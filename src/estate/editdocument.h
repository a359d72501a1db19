#pragma once

#include "estate/amountbox.h"
#include "estate/estatestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class edit_doc_frm;
}

namespace estate {

// Changes a title document, its number included; loaded at each opening. A number that
// another document has is refused.
class EditDocument : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "edit_doc_frm";

    explicit EditDocument(ui::App& app);
    ~EditDocument() override;

    // Opens the window on the document with this number.
    void edit(const QString& docId);

protected:
    void load() override;

private slots:
    void save();

private:
    std::unique_ptr<Ui::edit_doc_frm> m_ui;
    EstateStore m_store;
    QString m_docId;
    LoadedAmount m_rai, m_ngan, m_tarangwa, m_price;
};

} // namespace estate
