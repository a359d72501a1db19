#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;

namespace data {
class Query;
}
namespace Ui {
class SiteFields;
}

namespace estate {

// The sides of a site, in the order the boxes and the boundary row list them.
enum Side { North, South, East, West };
inline constexpr int sideCount = 4;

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

// Whether a site other than the one with id *except already has this use.
bool siteUseTaken(data::Query& query, const QString& use, const QString* except = nullptr);

// The column names of the boundary row, by side.
QString adjoinColumn(Side side);
QString lengthColumn(Side side);

} // namespace estate
