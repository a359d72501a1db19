#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class DurableFields;
}

namespace durables {

class DurableStore;

// The boxes of one durable model as typed: serial number, name, unit price, unit.
struct DurableEntry {
    QString serial;
    QString name;
    QString price;
    QString unit;
};

// The boxes of one durable model with its group and type, shared by the add-model and
// the model edit window.
class DurableFields : public QWidget {
    Q_OBJECT
public:
    explicit DurableFields(QWidget* parent = nullptr);
    ~DurableFields() override;

    DurableEntry entry() const;
    // Shows the entry with each box at its start.
    void setEntry(const DurableEntry& entry);

    QString groupName() const;
    QString typeName() const;
    // Lists every group and the types of groupId, and shows the names of the group and of
    // the type, when it is of that group. Gives back the ids shown ("" for one that is not
    // there).
    void showGroupAndType(DurableStore& store, QString& groupId, QString& typeId);
    // Another group: no type of it chosen, its types listed.
    void listTypesOf(DurableStore& store, const QString& groupId);

signals:
    // The user typed or picked a group, or a type.
    void groupChanged();
    void typeChanged();

private:
    std::unique_ptr<Ui::DurableFields> m_ui;
};

} // namespace durables
