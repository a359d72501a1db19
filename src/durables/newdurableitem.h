#pragma once

#include "durables/durablestore.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class add_dur_item_frm;
}

namespace durables {

// Registers a numbered item of a durable model by hand, in the status chosen (free when
// none is), under the group and type it shows: at opening those chosen in the durable
// goods window.
class NewDurableItem : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "add_dur_item_frm";

    explicit NewDurableItem(ui::App& app);
    ~NewDurableItem() override;

    // Opens the window for an item of the model of that serial number ("" when no model
    // is chosen: the save is then refused).
    void addFor(const QString& serialno);

protected:
    void load() override;

private slots:
    void groupChanged();
    void typeChanged();
    void save();

private:
    std::unique_ptr<Ui::add_dur_item_frm> m_ui;
    DurableStore m_store;
    QString m_serial;
    QString m_groupId;
    QString m_typeId;
};

} // namespace durables
