#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class BuildingFields;
}

namespace estate {

// The boxes of one building as typed; texts without blanks before or after.
struct BuildingEntry {
    QString use; // building_name
    QString getBy;
    QString price;
    QString size;
    QString shape;
    QString columns;
    QString walls;
    QString floor;
    QString roof;
};

// The boxes of one building, shared by the add and the edit window.
class BuildingFields : public QWidget {
    Q_OBJECT
public:
    explicit BuildingFields(QWidget* parent = nullptr);
    ~BuildingFields() override;

    BuildingEntry entry() const;
    void setEntry(const BuildingEntry& entry);

private:
    std::unique_ptr<Ui::BuildingFields> m_ui;
};

} // namespace estate
