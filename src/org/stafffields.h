#pragma once

#include "org/orgstore.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class StaffFields;
}
namespace ui {
class App;
}

namespace org {

// The boxes of one staff member as typed, trimmed.
struct StaffEntry {
    QString name;
    QString phone;
    QString position;
};

// The boxes of one staff member, shared by the add and the edit window: name, phone,
// position, and the division and department the member belongs to. Choosing a division
// lists its departments and chooses none of them, so a member is never saved with a
// department of another division.
class StaffFields : public QWidget {
    Q_OBJECT
public:
    explicit StaffFields(QWidget* parent = nullptr);
    ~StaffFields() override;

    // Gives the boxes the application's connection; the window's constructor calls it.
    void attach(ui::App& app);

    StaffEntry entry() const;
    // Shows the entry with each box at its start.
    void setEntry(const StaffEntry& entry);

    // Lists the divisions and chooses the first by name, and its first department
    // (throws DbError).
    void showFirstDivision();
    // Lists the divisions and the departments of divisionId, and shows the names of the
    // two ids, each box empty where its id names nothing (the orphan id); the ids are
    // kept as given (throws DbError).
    void showDivision(const QString& divisionId, const QString& departmentId);

    // The division and the department a save writes ("" when none is chosen).
    const QString& divisionId() const { return m_divisionId; }
    const QString& departmentId() const { return m_departmentId; }

private slots:
    void chooseDivision();
    void chooseDepartment();

private:
    std::unique_ptr<Ui::StaffFields> m_ui;
    ui::App* m_app = nullptr;
    std::optional<OrgStore> m_store;
    QString m_divisionId;
    QString m_departmentId;
};

} // namespace org
