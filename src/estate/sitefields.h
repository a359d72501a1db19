#pragma once

#include "estate/estatestore.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class SiteFields;
}

namespace estate {

// The boxes of one site as typed, without blanks before or after.
struct SiteEntry {
    QString use; // locate_name
    QString getBy;
    QString road;
    QString tambol;
    QString town;
    QString city;
    std::array<QString, sideCount> adjoins; // what adjoins each side
    std::array<QString, sideCount> lengths; // its length in metres, as typed
};

// The boxes of one land site, shared by the add and the edit window: its use, how it was
// acquired, its address and its four boundaries with their lengths.
class SiteFields : public QWidget {
    Q_OBJECT
public:
    explicit SiteFields(QWidget* parent = nullptr);
    ~SiteFields() override;

    SiteEntry entry() const;
    void setEntry(const SiteEntry& entry);
    // Empty boxes, the lengths "0.00".
    void clear();

private:
    std::array<QLineEdit*, sideCount> adjoinBoxes() const;
    std::array<QLineEdit*, sideCount> lengthBoxes() const;

    std::unique_ptr<Ui::SiteFields> m_ui;
};

// Whether the use, each side and each length are given.
bool siteComplete(const SiteEntry& site);

} // namespace estate
