#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace data {
class Query;
}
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

// Whether a building of the site, other than the one with id *except, has this use.
bool buildingUseTaken(data::Query& query, const QString& use, const QString& locateId,
                      const QString* except = nullptr);

inline const QString buildingFieldsMissingText = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
inline const QString buildingUseTakenText =
    QStringLiteral("มีสิ่งปลูกสร้างนี้อยู่ในพื้นที่นี้แล้ว ไม่สามารถทำรายการได้");

} // namespace estate
