/*
 * Holds the SQL of the company register. List statements are only returned, for a ListQuery to
 * run. Lookups and writes run on the shared query m_q, so each call replaces the previous result.
 * Each write runs in a data::Transaction committed with the Companies register; an exception
 * before the commit leaves nothing written. Order follows compname_key, which both insert and
 * update fill from thaiSortKey of the name.
 */
#include "suppliers/companystore.h"

#include "data/heldrow.h"
#include "data/numbering.h"
#include "data/sortkey.h"
#include "data/values.h"

namespace suppliers {

data::ListStatement CompanyStore::allCompanies() const
{
    return {QStringLiteral("select * from company\norder by compname_key"), {}};
}

data::ListStatement CompanyStore::companiesNamedLike(const QString& key) const
{
    // The escape character in SQL is a single backslash, so the pattern from likeContaining can
    // mark a wildcard as literal.
    return {QStringLiteral("select * from company\n"
                           "where compname LIKE ? escape '\\'\n"
                           "order by compname_key"),
            {data::likeContaining(key)}};
}

bool CompanyStore::companyNamed(const QString& name)
{
    m_q.set(QStringLiteral("select * from company where compname = ?"), {name}).open();
    return !m_q.isEmpty();
}

bool CompanyStore::otherCompanyNamed(const QString& name, const QString& exceptId)
{
    m_q.set(QStringLiteral("select * from company where compname = ? and compid <> ?"),
            {name, exceptId})
        .open();
    return !m_q.isEmpty();
}

std::optional<CompanyEntry> CompanyStore::company(const QString& id)
{
    m_q.set(QStringLiteral("select * from company\nwhere compid = ?"), {id}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    // The fields are read straight after the select, before any other call resets m_q.
    return CompanyEntry{
        m_q.field(QStringLiteral("compname")), m_q.field(QStringLiteral("compaddress")),
        m_q.field(QStringLiteral("compphone")), m_q.field(QStringLiteral("compfax"))};
}

// The insert and its numbering are one: when the id cannot be written, no row is left.
QString CompanyStore::addCompany(const CompanyEntry& c)
{
    data::Transaction t(m_db);
    m_q.set(QStringLiteral("insert into company(compname,compname_key,compaddress,compphone,"
                           "compfax)\nvalues(?,?,?,?,?)"),
            {c.name, data::thaiSortKey(c.name), c.address, c.phone, c.fax})
        .exec();
    // The insert leaves compid out; assignId gives the new row its number inside the same
    // transaction.
    const QString id = data::assignId(m_q, data::numbered::company);
    t.commit(data::Register::Companies);
    return id;
}

void CompanyStore::changeCompany(const QString& id, const CompanyEntry& c, const QString& notFound)
{
    data::Transaction t(m_db);
    // Checked first, so a company deleted elsewhere stops the change with RowGone before either
    // update runs.
    data::holdRow(m_db, QStringLiteral("company"), QStringLiteral("compid"), id, notFound);
    m_q.set(QStringLiteral("update company set compname = ?,compname_key = ?,compaddress = ? "
                           "where compid = ?"),
            {c.name, data::thaiSortKey(c.name), c.address, id})
        .exec();
    // Phone and fax go in a second statement of the same transaction, so both updates commit or
    // neither does.
    m_q.set(QStringLiteral("update company set compphone = ?,compfax = ? where compid = ?"),
            {c.phone, c.fax, id})
        .exec();
    t.commit(data::Register::Companies);
}

void CompanyStore::deleteCompany(const QString& id, const QString& notFound)
{
    data::Transaction t(m_db);
    // Without this check, deleting a vanished row would match nothing and pass silently instead of
    // reporting notFound.
    data::holdRow(m_db, QStringLiteral("company"), QStringLiteral("compid"), id, notFound);
    m_q.set(QStringLiteral("delete from company where compid = ?"), {id}).exec();
    t.commit(data::Register::Companies);
}

} // namespace suppliers
