/*
 * Holds the SQL for land sites (land_locate), their boundary rows (locate_area, keyed by
 * locate_id), their title documents (locate_doc) and their buildings. Every check and read runs on
 * the one member query m_q, so each call replaces the last result, and a caller must read its
 * fields before the next call. Each write opens a data::Transaction, holds the row it changes or
 * the site it adds to, runs its statements, and commits under data::Register::Estate, the register
 * LandRegister listens to.
 */
#include "estate/estatestore.h"

#include "data/heldrow.h"
#include "data/numbering.h"
#include "data/sortkey.h"
#include "data/values.h"

namespace estate {

namespace {

// These are the prefixes of the boundary row's columns, indexed by Side. East is 2, which gives
// "e", so adjoinColumn(East) is "e_area"; West is 3, so lengthColumn(West) is "w_long".
const char* const sidePrefix[sideCount] = {"n", "s", "e", "w"};

// The columns of the boundary row, by side.
QString adjoinColumn(int side) { return QLatin1String(sidePrefix[side]) + QStringLiteral("_area"); }
QString lengthColumn(int side) { return QLatin1String(sidePrefix[side]) + QStringLiteral("_long"); }

// Every write that needs the site itself starts with this. It holds the land_locate row with this
// locate_id and passes notFound on for the case where the row is gone.
void holdSite(const QSqlDatabase& db, const QString& locateId, const QString& notFound)
{
    data::holdRow(db, QStringLiteral("land_locate"), QStringLiteral("locate_id"), locateId,
                  notFound);
}

} // namespace

data::ListStatement EstateStore::allSites() const
{
    // The order is by locate_name_key, the sort key each write stores beside locate_name, not by
    // the name itself.
    return {QStringLiteral("select * from land_locate\norder by locate_name_key"), {}};
}

data::ListStatement EstateStore::sitesUsedLike(const QString& key) const
{
    // The pattern that data::likeContaining builds from key is bound, not spliced in, and
    // backslash is declared as its escape character.
    return {QStringLiteral("select * from land_locate\n"
                           "where locate_name LIKE ? escape '\\'\n"
                           "order by locate_name_key"),
            {data::likeContaining(key)}};
}

data::ListStatement EstateStore::siteBoundaries() const
{
    // The placeholder gets no value here. LandRegister ties this list to its site list by
    // locate_id, and the current site fills it.
    return {QStringLiteral("select * from locate_area where locate_id = ?"), {}};
}

data::ListStatement EstateStore::siteDocuments() const
{
    return {QStringLiteral("select * from locate_doc\nwhere locate_id=?"), {}};
}

data::ListStatement EstateStore::siteBuildings() const
{
    return {
        QStringLiteral("select * from building where locate_id = ?\norder by building_name_key"),
        {}};
}

bool EstateStore::siteUseTaken(const QString& use)
{
    m_q.set(QStringLiteral("select * from land_locate where locate_name = ?"), {use}).open();
    return !m_q.isEmpty();
}

// The site's own row is left out. A site renamed to the use it already has finds nothing and
// passes, while a second site holding that use makes it taken.
bool EstateStore::otherSiteUses(const QString& use, const QString& locateId)
{
    m_q.set(QStringLiteral("select * from land_locate where locate_name = ? and locate_id <> ?"),
            {use, locateId})
        .open();
    return !m_q.isEmpty();
}

bool EstateStore::documentNumberTaken(const QString& number)
{
    m_q.set(QStringLiteral("select * from locate_doc where doc_id = ?"), {number}).open();
    return !m_q.isEmpty();
}

// The check runs across all sites. Leaving out exceptNumber lets an edited document keep its own
// number.
bool EstateStore::otherDocumentNumbered(const QString& number, const QString& exceptNumber)
{
    m_q.set(QStringLiteral("select * from locate_doc where doc_id = ? and doc_id <> ?"),
            {number, exceptNumber})
        .open();
    return !m_q.isEmpty();
}

// The check covers one site only, so the same use on a building of another site is not taken.
bool EstateStore::buildingUseTaken(const QString& use, const QString& locateId)
{
    m_q.set(QStringLiteral("select * from building where building_name = ? and locate_id = ?"),
            {use, locateId})
        .open();
    return !m_q.isEmpty();
}

bool EstateStore::otherBuildingUses(const QString& use, const QString& locateId,
                                    const QString& buildingId)
{
    m_q.set(QStringLiteral("select * from building where building_name = ? and "
                           "locate_id = ? and building_id <> ?"),
            {use, locateId, buildingId})
        .open();
    return !m_q.isEmpty();
}

std::optional<Site> EstateStore::site(const QString& locateId)
{
    // Every land_locate column is read before m_q is set to the boundary query, which replaces
    // this result.
    m_q.set(QStringLiteral("select * from land_locate where locate_id = ?"), {locateId}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    Site site;
    site.use = m_q.field(QStringLiteral("locate_name"));
    site.getBy = m_q.field(QStringLiteral("get_by"));
    site.road = m_q.field(QStringLiteral("road"));
    site.tambol = m_q.field(QStringLiteral("tambol"));
    site.town = m_q.field(QStringLiteral("town"));
    site.city = m_q.field(QStringLiteral("city"));
    // a site without a boundary row (written by another tool) has empty sides
    m_q.set(QStringLiteral("select *  from locate_area where locate_id = ?"), {locateId}).open();
    for (int s = 0; s < sideCount; ++s) {
        site.adjoins[s] = m_q.field(adjoinColumn(s));
        // Lengths are taken with value, which keeps their stored type or null. Adjoins are taken
        // as text with field.
        site.lengths[s] = m_q.value(lengthColumn(s));
    }
    return site;
}

std::optional<Document> EstateStore::document(const QString& number)
{
    m_q.set(QStringLiteral("select * from locate_doc where doc_id = ?"), {number}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return Document{m_q.field(QStringLiteral("doc_id")), m_q.value(QStringLiteral("rai")),
                    m_q.value(QStringLiteral("ngan")), m_q.value(QStringLiteral("tarangwa")),
                    m_q.value(QStringLiteral("price"))};
}

std::optional<Building> EstateStore::building(const QString& buildingId)
{
    m_q.set(QStringLiteral("select * from building where building_id = ?"), {buildingId}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    // The building columns do not match the member names: columns is column_shape, walls is fall
    // and roof is b_back. addBuilding and changeBuilding write the same mapping, so a change here
    // must be made in all three.
    auto text = [&](const char* column) { return m_q.field(QLatin1String(column)); };
    return Building{text("building_name"),
                    text("get_by"),
                    m_q.value(QStringLiteral("price")),
                    m_q.value(QStringLiteral("b_size")),
                    text("shape"),
                    text("column_shape"),
                    text("fall"),
                    text("floor"),
                    text("b_back")};
}

QString EstateStore::siteOfBuilding(const QString& buildingId)
{
    m_q.set(QStringLiteral("select locate_id from building where building_id = ?"), {buildingId})
        .open();
    return m_q.field(QStringLiteral("locate_id"));
}

// The site, its numbering and its boundary row are one: when any fails, nothing is left.
QString EstateStore::addSite(const Site& site)
{
    data::Transaction t(m_db);
    m_q.set(QStringLiteral("insert into land_locate(locate_name,locate_name_key,get_by,road,"
                           "tambol,town,city) values(?,?,?,?,?,?,?)"),
            {site.use, data::thaiSortKey(site.use), site.getBy, site.road, site.tambol, site.town,
             site.city})
        .exec();
    // The id is taken on the same query right after the site row is inserted, and before the
    // boundary row, which needs it as its locate_id.
    const QString id = data::assignId(m_q, data::numbered::land_locate);
    m_q.set(QStringLiteral("insert into locate_area(locate_id,n_area,n_long,s_area,s_long,"
                           "e_area,e_long,w_area,w_long) values(?,?,?,?,?,?,?,?,?)"),
            {id, site.adjoins[North], site.lengths[North], site.adjoins[South], site.lengths[South],
             site.adjoins[East], site.lengths[East], site.adjoins[West], site.lengths[West]})
        .exec();
    t.commit(data::Register::Estate);
    return id;
}

void EstateStore::changeSite(const QString& locateId, const Site& site, const QString& notFound)
{
    data::Transaction t(m_db);
    // The hold comes before the updates, so a site deleted elsewhere stops the write with notFound
    // before any column changes.
    holdSite(m_db, locateId, notFound);
    // The use and its sort key are written in the same statement, so the Thai order of the site
    // lists follows a renamed site.
    m_q.set(QStringLiteral("update land_locate set locate_name = ?,locate_name_key = ?,"
                           "get_by = ?\nwhere locate_id = ?"),
            {site.use, data::thaiSortKey(site.use), site.getBy, locateId})
        .exec();
    m_q.set(QStringLiteral("update land_locate set road = ?,tambol = ?\nwhere locate_id = ?"),
            {site.road, site.tambol, locateId})
        .exec();
    m_q.set(QStringLiteral("update land_locate set town = ?,city = ?\nwhere locate_id = ?"),
            {site.town, site.city, locateId})
        .exec();
    // A site may have no boundary row. Whether it has one decides between a single insert of all
    // four sides and four updates, one per side.
    m_q.set(QStringLiteral("select * from locate_area where locate_id = ?"), {locateId}).open();
    if (m_q.isEmpty()) {
        m_q.set(QStringLiteral("insert into locate_area(locate_id,n_area,n_long,s_area,"
                               "s_long,e_area,e_long,w_area,w_long) "
                               "values(?,?,?,?,?,?,?,?,?)"),
                {locateId, site.adjoins[North], site.lengths[North], site.adjoins[South],
                 site.lengths[South], site.adjoins[East], site.lengths[East], site.adjoins[West],
                 site.lengths[West]})
            .exec();
    } else {
        for (int s = 0; s < sideCount; ++s) {
            // Only the column names are spliced in, and they come from the fixed prefixes. For s =
            // 1 (South) the statement sets s_area and s_long; the values themselves are bound.
            m_q.set(QStringLiteral("update locate_area set %1 = ?,%2 = ?\nwhere locate_id = ?")
                        .arg(adjoinColumn(s), lengthColumn(s)),
                    {site.adjoins[s], site.lengths[s], locateId})
                .exec();
        }
    }
    t.commit(data::Register::Estate);
}

void EstateStore::deleteSite(const QString& locateId, const QString& notFound)
{
    data::Transaction t(m_db);
    holdSite(m_db, locateId, notFound);
    // The title documents, the boundary row and the buildings go before the land_locate row, all
    // in the one transaction, so no child row is left pointing at a deleted site.
    m_q.set(QStringLiteral("delete from locate_doc where locate_id = ?"), {locateId}).exec();
    m_q.set(QStringLiteral("delete from locate_area where locate_id = ?"), {locateId}).exec();
    m_q.set(QStringLiteral("delete from building where locate_id = ?"), {locateId}).exec();
    m_q.set(QStringLiteral("delete from land_locate where locate_id = ?"), {locateId}).exec();
    t.commit(data::Register::Estate);
}

void EstateStore::addDocument(const QString& locateId, const Document& doc, const QString& notFound)
{
    data::Transaction t(m_db);
    // The site is held here, not the document, so adding to a site that is gone stops with
    // notFound.
    holdSite(m_db, locateId, notFound);
    m_q.set(QStringLiteral("insert into locate_doc(locate_id,doc_id,rai,ngan,tarangwa,price)\n"
                           "values(?,?,?,?,?,?)"),
            {locateId, doc.number, doc.rai, doc.ngan, doc.tarangwa, doc.price})
        .exec();
    t.commit(data::Register::Estate);
}

void EstateStore::changeDocument(const QString& number, const Document& doc,
                                 const QString& notFound)
{
    data::Transaction t(m_db);
    // The document is held by its current number, the one the edit started from.
    data::holdRow(m_db, QStringLiteral("locate_doc"), QStringLiteral("doc_id"), number, notFound);
    // The amounts are written while doc_id still holds the old number, and the next statement then
    // changes doc_id. Swapping the two would leave this update matching nothing once the number
    // had changed.
    m_q.set(QStringLiteral("update locate_doc set tarangwa = ?,price = ?\nwhere doc_id = ?"),
            {doc.tarangwa, doc.price, number})
        .exec();
    m_q.set(QStringLiteral("update locate_doc\nset doc_id = ?,rai = ?,ngan = ?\nwhere doc_id = ?"),
            {doc.number, doc.rai, doc.ngan, number})
        .exec();
    t.commit(data::Register::Estate);
}

void EstateStore::deleteDocument(const QString& number, const QString& notFound)
{
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("locate_doc"), QStringLiteral("doc_id"), number, notFound);
    m_q.set(QStringLiteral("delete from locate_doc where doc_id = ?"), {number}).exec();
    t.commit(data::Register::Estate);
}

QString EstateStore::addBuilding(const QString& locateId, const Building& b,
                                 const QString& notFound)
{
    data::Transaction t(m_db);
    holdSite(m_db, locateId, notFound);
    m_q.set(QStringLiteral("insert into building(building_name,building_name_key,get_by,"
                           "price,b_size,column_shape,fall,b_back,floor,shape,locate_id)\n"
                           "values(?,?,?,?,?,?,?,?,?,?,?)"),
            {b.use, data::thaiSortKey(b.use), b.getBy, b.price, b.size, b.columns, b.walls, b.roof,
             b.floor, b.shape, locateId})
        .exec();
    // The id is assigned from the building row just inserted, inside the transaction, and returned
    // to the caller.
    const QString id = data::assignId(m_q, data::numbered::building);
    t.commit(data::Register::Estate);
    return id;
}

void EstateStore::changeBuilding(const QString& buildingId, const Building& b,
                                 const QString& notFound)
{
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("building"), QStringLiteral("building_id"), buildingId,
                  notFound);
    // The name and its sort key are written together here too, which keeps the building lists in
    // order after a rename.
    m_q.set(QStringLiteral("update building set building_name = ?,building_name_key = ?,"
                           "get_by = ?,price = ?\nwhere building_id = ?"),
            {b.use, data::thaiSortKey(b.use), b.getBy, b.price, buildingId})
        .exec();
    m_q.set(QStringLiteral("update building set b_size = ?,shape = ?,column_shape = ?\n"
                           "where building_id = ?"),
            {b.size, b.shape, b.columns, buildingId})
        .exec();
    m_q.set(QStringLiteral("update building set fall = ?,floor = ?,b_back = ?\n"
                           "where building_id = ?"),
            {b.walls, b.floor, b.roof, buildingId})
        .exec();
    t.commit(data::Register::Estate);
}

void EstateStore::deleteBuilding(const QString& buildingId, const QString& notFound)
{
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("building"), QStringLiteral("building_id"), buildingId,
                  notFound);
    m_q.set(QStringLiteral("delete from building where building_id = ?"), {buildingId}).exec();
    t.commit(data::Register::Estate);
}

} // namespace estate
