#pragma once

#include "data/listquery.h"
#include "data/query.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_inform_frm;
}

namespace repairs {

// Writes a repair notice. Its items are staged under "tmp" by the line window, each
// moving from free (1) to damaged (3) at once; saving checks the header, stores it and
// moves the staged lines to the notice.
class NewNotice : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_inform_frm";

    explicit NewNotice(ui::App& app);
    ~NewNotice() override;

    // Lists the staged lines again, after the line window staged one. Throws DbError.
    void relistLines();

protected:
    void load() override;
    void showEvent(QShowEvent* event) override;
    // The close box and Esc do what "ยกเลิก" does; with nothing staged they close at once.
    void reject() override;

private slots:
    void findStaff();
    void addLine();
    void removeLine();
    void save();
    void cancel();

private:
    std::unique_ptr<Ui::add_inform_frm> m_ui;
    data::ListQuery m_lines; // the staged lines
    data::Query m_query;
};

} // namespace repairs
