#pragma once

#include "data/query.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_inform_item;
}

namespace repairs {

// Stages one line of the repair notice being written: a free item (1) and what is wrong
// with it. The item becomes damaged (3) at once.
class NoticeLine : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_inform_item";

    explicit NoticeLine(ui::App& app);
    ~NoticeLine() override;

protected:
    void load() override;

private slots:
    void findDurable();
    void stageLine();

private:
    std::unique_ptr<Ui::add_inform_item> m_ui;
    data::Query m_query;
};

} // namespace repairs
