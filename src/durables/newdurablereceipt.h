#pragma once

#include "durables/durablestore.h"
#include "ui/documentwindow.h"

#include <memory>

namespace Ui {
class new_rec_dur_frm;
}

namespace durables {

// Writes a durable receipt. The receipt line window stages the pieces of one model at a
// time, each piece a new free item; saving checks the header, stores it with the total of
// the staged lines and moves the lines to the receipt. The cancel removes every staged
// line with its item and keeps the window open; the close box asks the same only when
// lines are staged, and closes.
class NewDurableReceipt : public ui::DocumentWindow {
    Q_OBJECT
public:
    static constexpr char formName[] = "new_rec_dur_frm";

    explicit NewDurableReceipt(ui::App& app);
    ~NewDurableReceipt() override;

protected:
    // Lines staged by the receipt line window are listed, with their total, as soon as
    // they are staged.
    void refresh() override;
    void clearHeader() override;
    data::ListStatement stagedLines() override;
    void linesListed() override;
    bool anyStaged() override;
    void unstageCurrent() override;
    void giveBackAll() override;
    bool headerComplete() override;
    QString documentId() override;
    bool idPresent(const QString& id) override;
    bool partiesFound() override;
    bool write(const QString& id) override;

private slots:
    void findCompany();
    void addLines();

private:
    struct Total {
        double sum = 0;
        bool any = false;
    };
    // The total of the lines now staged.
    Total stagedTotal();

    std::unique_ptr<Ui::new_rec_dur_frm> m_ui;
    DurableStore m_store;
    // what the save found: the company ("" for none), the total
    QString m_companyId;
    double m_total = 0;
};

} // namespace durables
