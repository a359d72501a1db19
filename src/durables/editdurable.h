#pragma once

#include "durables/durablestore.h"
#include "ui/window.h"

#include <QVariant>
#include <memory>

namespace Ui {
class edit_dur_frm;
}

namespace durables {

// Changes a durable model: its serial number (its items follow), name, price, unit,
// group and type.
class EditDurable : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "edit_dur_frm";

    explicit EditDurable(ui::App& app);
    ~EditDurable() override;

    // Opens the window on the model of that serial number.
    void edit(const QString& serialno);

protected:
    void load() override;

private slots:
    void groupChanged();
    void typeChanged();
    void save();

private:
    std::unique_ptr<Ui::edit_dur_frm> m_ui;
    DurableStore m_store;
    QString m_serial; // the model being changed, as stored
    bool m_found = false;
    QString m_groupId;
    QString m_typeId;
    QVariant m_storedPrice;
    QString m_shownPrice;
};

} // namespace durables
