#pragma once

#include "durables/durablestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_dur_frm;
}

namespace durables {

// A new durable model, filed under the group and type it shows: at opening those chosen
// in the durable goods window, or those the user picks here.
class NewDurable : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_dur_frm";

    explicit NewDurable(ui::App& app);
    ~NewDurable() override;

protected:
    void load() override;

private slots:
    void groupChanged();
    void typeChanged();
    void save();

private:
    std::unique_ptr<Ui::add_dur_frm> m_ui;
    DurableStore m_store;
    QString m_groupId;
    QString m_typeId;
};

} // namespace durables
