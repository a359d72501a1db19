#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class MaterialFields;
}

namespace materials {

class MaterialStore;

// The boxes of one material item as typed: name, limits, quantity on hand, unit, unit
// price.
struct MaterialEntry {
    QString name;
    QString high;
    QString low;
    QString onHand;
    QString unit;
    QString price;
};

// The boxes of one material item, shared by the new-material and the edit window, with
// the item's group and type. For an existing item (existingItem, set in the window's
// form) the group and type are only shown and the quantity on hand is read-only: it
// changes only through receipts and issues.
class MaterialFields : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool existingItem READ existingItem WRITE setExistingItem)
public:
    explicit MaterialFields(QWidget* parent = nullptr);
    ~MaterialFields() override;

    bool existingItem() const { return m_existingItem; }
    void setExistingItem(bool existing);

    MaterialEntry entry() const;
    // Shows the entry with each box at its start.
    void setEntry(const MaterialEntry& entry);
    void clear();
    // Whether a box is empty or blanks only.
    bool anyBlank() const;

    QString groupName() const;
    QString typeName() const;
    // Fills the group list and the type list of groupId, and shows the names of the group
    // and of the type, when it is of that group. Gives back the ids shown: the group's and
    // the type's id, or "" for one that is not there.
    void showGroupAndType(MaterialStore& store, QString& groupId, QString& typeId);
    // Another group: no type of it chosen, its types listed.
    void listTypesOf(MaterialStore& store, const QString& groupId);

signals:
    // The user typed or picked a group, or a type.
    void groupChanged();
    void typeChanged();

private:
    std::unique_ptr<Ui::MaterialFields> m_ui;
    bool m_existingItem = false;
};

} // namespace materials
