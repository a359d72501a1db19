#pragma once

#include "data/store.h"

#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace estate {

// The sides of a site, in the order the boxes and the boundary row list them.
enum Side { North, South, East, West };
inline constexpr int sideCount = 4;

// A land site as stored: its row and its boundary row. The lengths are numbers (null
// where the row holds none or there is no boundary row).
struct Site {
    QString use; // locate_name
    QString getBy;
    QString road;
    QString tambol;
    QString town;
    QString city;
    std::array<QString, sideCount> adjoins; // what adjoins each side
    std::array<QVariant, sideCount> lengths;
};

// A title document as stored: its number and its numbers.
struct Document {
    QString number; // doc_id
    QVariant rai;
    QVariant ngan;
    QVariant tarangwa;
    QVariant price;
};

// A building as stored.
struct Building {
    QString use; // building_name
    QString getBy;
    QVariant price;
    QVariant size;
    QString shape;
    QString columns;
    QString walls;
    QString floor;
    QString roof;
};

// Every statement of the land sites, their title documents and their buildings. A write
// that holds a row takes the window's text for a row that is gone and throws RowGone
// with it.
class EstateStore : public data::Store {
public:
    using Store::Store;

    // The sites by use, in Thai order.
    data::ListStatement allSites() const;
    // The sites whose use holds key anywhere, as typed, in Thai order.
    data::ListStatement sitesUsedLike(const QString& key) const;
    // Details of a site list: their value is the site's locate_id.
    data::ListStatement siteBoundaries() const;
    data::ListStatement siteDocuments() const;
    data::ListStatement siteBuildings() const;

    // Whether a site has this use; whether one other than the site with this id has it.
    bool siteUseTaken(const QString& use);
    bool otherSiteUses(const QString& use, const QString& locateId);
    // Whether a title document has this number; whether one other than the document
    // numbered exceptNumber has it. Numbers are unique over all sites.
    bool documentNumberTaken(const QString& number);
    bool otherDocumentNumbered(const QString& number, const QString& exceptNumber);
    // Whether a building of the site has this use; whether one other than the building
    // with this id has it.
    bool buildingUseTaken(const QString& use, const QString& locateId);
    bool otherBuildingUses(const QString& use, const QString& locateId, const QString& buildingId);

    // The site with its boundaries, none when there is no such site.
    std::optional<Site> site(const QString& locateId);
    std::optional<Document> document(const QString& number);
    std::optional<Building> building(const QString& buildingId);
    // The site a building stands on, as its row has it ("" when there is no such building).
    QString siteOfBuilding(const QString& buildingId);

    // Adds the site under the next id, with its boundary row; returns the id.
    QString addSite(const Site& site);
    // Writes the site and its boundaries; a site without a boundary row gets one.
    void changeSite(const QString& locateId, const Site& site, const QString& notFound);
    // Deletes the site with its title documents, its boundary row and its buildings.
    void deleteSite(const QString& locateId, const QString& notFound);

    // Adds the title document to the site; notFound when the site is gone.
    void addDocument(const QString& locateId, const Document& document, const QString& notFound);
    // Writes the document, its number included, to the one numbered number.
    void changeDocument(const QString& number, const Document& document, const QString& notFound);
    void deleteDocument(const QString& number, const QString& notFound);

    // Adds the building to the site under the next id, which it returns; notFound when
    // the site is gone.
    QString addBuilding(const QString& locateId, const Building& building, const QString& notFound);
    void changeBuilding(const QString& buildingId, const Building& building,
                        const QString& notFound);
    void deleteBuilding(const QString& buildingId, const QString& notFound);
};

} // namespace estate
