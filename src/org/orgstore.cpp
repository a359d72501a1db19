/*
 * Runs the SQL for divisions, departments, staff, logins and kinds of user, all through the one
 * query m_q, so each look-up reads its result before the next statement replaces it. Readers open
 * a statement and read its columns. List functions only return statement text with its parameters,
 * and detail lists leave their placeholder for the master row. Writers open a data::Transaction,
 * hold the rows they depend on, run their statements and commit with the registers they changed;
 * DivisionNames moves staff to the orphan id before their division or department rows are deleted.
 */
#include "org/orgstore.h"

#include "data/heldrow.h"
#include "data/numbering.h"
#include "data/passwords.h"
#include "data/query.h"
#include "data/sortkey.h"
#include "data/values.h"

namespace org {

using data::Register;

namespace {

const QString divisionPresentSql =
    QStringLiteral("select * from departgroup where deptgroupname = ?");
const QString departmentPresentSql =
    QStringLiteral("select * from department where deptname = ? and deptgroupid = ?");
const QString staffByIdSql = QStringLiteral("select * from employee where empid = ?");

// Walks the opened query from its first row; first() is false on an empty result, so no rows give
// an empty list. Each unit pairs the given id column with the given name column of its row.
QList<Unit> unitsOf(data::Query& q, const QString& idColumn, const QString& nameColumn)
{
    QList<Unit> units;
    for (bool more = q.first(); more; more = q.next())
        units.append({q.field(idColumn), q.field(nameColumn)});
    return units;
}

} // namespace

// Keeps the units' order, so the first name is the first unit's.
QStringList namesOf(const QList<Unit>& units)
{
    QStringList names;
    names.reserve(units.size());
    for (const Unit& u : units)
        names.append(u.name);
    return names;
}

// --- divisions and departments

QList<Unit> OrgStore::divisions()
{
    // Sorted on deptgroupname_key, the key column kept beside the name, not on the name itself.
    m_q.set(QStringLiteral("select * from departgroup order by deptgroupname_key")).open();
    return unitsOf(m_q, QStringLiteral("deptgroupid"), QStringLiteral("deptgroupname"));
}

QList<Unit> OrgStore::departmentsOf(const QString& divisionId)
{
    m_q.set(QStringLiteral("select * from department where deptgroupid = ?\n"
                           "order by deptname_key"),
            {divisionId})
        .open();
    return unitsOf(m_q, QStringLiteral("deptid"), QStringLiteral("deptname"));
}

QString OrgStore::divisionIdNamed(const QString& name)
{
    m_q.set(divisionPresentSql, {data::cleanText(name)}).open();
    return m_q.field(QStringLiteral("deptgroupid"));
}

QString OrgStore::departmentIdNamed(const QString& name, const QString& divisionId)
{
    // Matched within the given division only, so two divisions may each have a department of the
    // same name and each resolves to its own id.
    m_q.set(departmentPresentSql, {data::cleanText(name), divisionId}).open();
    return m_q.field(QStringLiteral("deptid"));
}

QString OrgStore::divisionName(const QString& divisionId)
{
    m_q.set(QStringLiteral("select * from departgroup where deptgroupid = ?"), {divisionId}).open();
    return m_q.field(QStringLiteral("deptgroupname"));
}

QString OrgStore::departmentName(const QString& departmentId)
{
    m_q.set(QStringLiteral("select * from department where deptid = ?"), {departmentId}).open();
    return m_q.field(QStringLiteral("deptname"));
}

// No order by clause: the rows come in whatever order the database returns them.
data::ListStatement OrgStore::departmentList() const
{
    return {QStringLiteral("select * from department"), {}};
}

data::ListStatement OrgStore::departmentsNamedList(const QString& key) const
{
    // The ESCAPE clause makes a backslash in the pattern from likeContaining take the next
    // character literally.
    return {QStringLiteral("select * from department where deptname LIKE ? escape '\\'"),
            {data::likeContaining(key)}};
}

data::ListStatement OrgStore::divisionOfDepartmentList() const
{
    // The parameter list stays empty; the placeholder is filled from the master row's deptgroupid.
    return {QStringLiteral("select * from departgroup where deptgroupid = ?"), {}};
}

// --- staff

data::ListStatement OrgStore::staffList() const
{
    return {QStringLiteral("select * from employee order by empname_key"), {}};
}

data::ListStatement OrgStore::staffOfDivisionList(const QString& divisionId) const
{
    return {QStringLiteral("select * from employee where deptgroupid = ?\n"
                           "order by empname_key"),
            {divisionId}};
}

data::ListStatement OrgStore::staffOfDepartmentList(const QString& departmentId,
                                                    const QString& divisionId) const
{
    // A member is listed only when both the department and the division match.
    return {QStringLiteral("select * from employee where deptid = ? and "
                           "deptgroupid = ?\norder by empname_key"),
            {departmentId, divisionId}};
}

data::ListStatement OrgStore::staffNamedList(const QString& keyword) const
{
    return {QStringLiteral("select * from employee where empname LIKE ? ESCAPE '\\'\n"
                           "order by empname_key"),
            {data::likeContaining(keyword)}};
}

std::optional<StaffMember> OrgStore::staffMember(const QString& empid)
{
    // An unknown id gives nullopt; the fields below are read in StaffMember's member order, id
    // through kind.
    m_q.set(staffByIdSql, {empid}).open();
    if (m_q.isEmpty())
        return std::nullopt;
    return StaffMember{
        m_q.field(QStringLiteral("empid")),       m_q.field(QStringLiteral("empname")),
        m_q.field(QStringLiteral("empphone")),    m_q.field(QStringLiteral("empposition")),
        m_q.field(QStringLiteral("deptgroupid")), m_q.field(QStringLiteral("deptid")),
        m_q.field(QStringLiteral("u_type_id"))};
}

bool OrgStore::staffNamed(const QString& name)
{
    // Exact comparison with no cleaning here; the windows pass the name already cleaned by the
    // staff panel.
    m_q.set(QStringLiteral("select * from employee where empname = ?"), {name}).open();
    return !m_q.isEmpty();
}

QString OrgStore::addStaff(const StaffDetails& m, const NewLogin& login,
                           const QString& divisionGone, const QString& departmentGone)
{
    // Hashing takes a moment by design: it is done before the transaction opens.
    const QString hash = login.kind != 0 ? data::hashPassword(login.password) : QString();

    // Both rows are held inside the transaction, so a division or department deleted by another
    // program after the window read it stops the insert with the caller's text instead of filing
    // staff under a missing id.
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("departgroup"), QStringLiteral("deptgroupid"), m.divisionId,
                  divisionGone);
    data::holdRow(m_db, QStringLiteral("department"), QStringLiteral("deptid"), m.departmentId,
                  departmentGone);
    // The insert leaves empid out; assignId gives it just below from the division id and the row's
    // number, so division 01 and the 7th member give 010007.
    m_q.set(QStringLiteral("insert into employee(empname,empname_key,empphone,empposition,"
                           "deptgroupid,deptid,u_type_id)\nvalues(?,?,?,?,?,?,?)"),
            {m.name, data::thaiSortKey(m.name), m.phone, m.position, m.divisionId, m.departmentId,
             login.kind})
        .exec();
    const QString id = data::assignId(m_q, data::numbered::employee, m.divisionId);
    data::Registers changed = Register::Staff;
    if (login.kind != 0) {
        // Must follow assignId, since the login row is keyed by the new staff id. For kind 0 no
        // login row is written and only the Staff register is reported.
        m_q.set(QStringLiteral("insert into user_login(empid,userid,u_pass,u_type_id) "
                               "values(?,?,?,?)"),
                {id, login.userName, hash, login.kind})
            .exec();
        changed |= Register::Users;
    }
    t.commit(changed);
    return id;
}

void OrgStore::changeStaff(const QString& empid, const StaffDetails& m, std::optional<qint64> kind,
                           const QString& notFound)
{
    data::Transaction t(m_db);
    // Holding the member first ends the change with notFound before any update runs when the
    // member is gone.
    data::holdRow(m_db, QStringLiteral("employee"), QStringLiteral("empid"), empid, notFound);
    m_q.set(QStringLiteral("update employee set empname = ?,empname_key = ? where empid = ?"),
            {m.name, data::thaiSortKey(m.name), empid})
        .exec();
    m_q.set(QStringLiteral("update employee set empphone = ?,empposition = ? where empid = ?"),
            {m.phone, m.position, empid})
        .exec();
    m_q.set(QStringLiteral("update employee set deptgroupid = ?,deptid = ? where empid = ?"),
            {m.divisionId, m.departmentId, empid})
        .exec();
    data::Registers changed = Register::Staff;
    // The kind goes to both tables; on a member without a login the second update matches no row,
    // yet Users is still reported. With nullopt both kinds stay and only Staff is reported.
    if (kind) {
        m_q.set(QStringLiteral("update employee set u_type_id = ? where empid = ?"), {*kind, empid})
            .exec();
        m_q.set(QStringLiteral("update user_login set u_type_id = ? where empid = ?"),
                {*kind, empid})
            .exec();
        changed |= Register::Users;
    }
    t.commit(changed);
}

void OrgStore::deleteStaff(const QString& empid, const QString& notFound)
{
    // The member goes, and the login, if any, with it.
    data::Transaction t(m_db);
    data::holdRow(m_db, QStringLiteral("employee"), QStringLiteral("empid"), empid, notFound);
    m_q.set(QStringLiteral("delete from user_login where empid = ?"), {empid}).exec();
    m_q.set(QStringLiteral("delete from employee where empid = ?"), {empid}).exec();
    // Both registers are reported even when the member had no login.
    t.commit(Register::Staff | Register::Users);
}

// --- users

bool OrgStore::userNameTaken(const QString& userName)
{
    // Any login with that userid counts, whichever member owns it.
    m_q.set(QStringLiteral("select * from user_login where userid = ?"), {userName}).open();
    return !m_q.isEmpty();
}

bool OrgStore::loginComplete(const QString& empid)
{
    m_q.set(QStringLiteral("select * from user_login where empid = ?"), {empid}).open();
    if (m_q.isEmpty())
        return false;
    const QString stored = m_q.field(QStringLiteral("u_pass"));
    // All three must hold: a user name not blank after cleaning, a stored hash not blank, and a
    // hash that does not accept the empty password, so a login saved with an empty password counts
    // as incomplete.
    return !data::cleanText(m_q.field(QStringLiteral("userid"))).isEmpty() &&
           !data::cleanText(stored).isEmpty() && !data::passwordMatches(stored, QString());
}

// The case expression shows '' for a null or empty u_pass and eight asterisks for any other value,
// whatever the password's length.
data::ListStatement OrgStore::loginOfStaffList() const
{
    // Only the hash of a password is stored, and no window shows it: the field tells only
    // that a password is set.
    return {
        QStringLiteral("select userid,\n"
                       "case when coalesce(u_pass,'') = '' then '' else '********' end as u_pass\n"
                       "from user_login where empid = ?"),
        {}};
}

data::ListStatement OrgStore::kindList() const
{
    return {QStringLiteral("select * from user_type where u_type_id = ?"), {}};
}

QString OrgStore::kindName(const QString& kindId)
{
    m_q.set(QStringLiteral("select * from user_type where u_type_id = ?"), {kindId}).open();
    return m_q.field(QStringLiteral("u_type_name"));
}

QString OrgStore::kindZeroName()
{
    m_q.set(QStringLiteral("select * from user_type where u_type_id = 0")).open();
    return m_q.field(QStringLiteral("u_type_name"));
}

// The reverse of kindName: an exact match on u_type_name, with no cleaning of the name.
QString OrgStore::kindNamed(const QString& name)
{
    m_q.set(QStringLiteral("select * from user_type where u_type_name = ?"), {name}).open();
    return m_q.field(QStringLiteral("u_type_id"));
}

// ---- the group and type panel's statements

namespace {
// The id given in both columns to staff whose division or department was deleted.
const QString orphanId = QStringLiteral("9999");
} // namespace

// The upper level is departgroup named by deptgroupname, the lower is department named by
// deptname; changes are reported on the Staff register.
DivisionNames::DivisionNames(QSqlDatabase db)
    : NameLevels(std::move(db), {data::numbered::departgroup, "deptgroupname"},
                 {data::numbered::department, "deptname"}, data::Register::Staff)
{
}

void DivisionNames::removeRows(data::NameLevel level, const QString& id, const QString&)
{
    // Upper level: staff of the division are moved to the orphan id first, then the division's
    // departments, then the division itself are deleted.
    if (level == data::NameLevel::Upper) {
        m_q.set(QStringLiteral("update employee set deptid = ?,deptgroupid = ?\n"
                               "where deptgroupid = ?"),
                {orphanId, orphanId, id})
            .exec();
        m_q.set(QStringLiteral("delete from department where deptgroupid = ?"), {id}).exec();
        m_q.set(QStringLiteral("delete from departgroup where deptgroupid = ?"), {id}).exec();
        return;
    }
    // A department's staff leave the division too.
    m_q.set(QStringLiteral("update employee set deptid = ?,deptgroupid = ?\n"
                           "where deptid = ?"),
            {orphanId, orphanId, id})
        .exec();
    // The department is deleted only after its staff are moved; they are matched on deptid alone,
    // so a member under division 01 and this department ends with 9999 in both columns.
    m_q.set(QStringLiteral("delete from department where deptid = ?"), {id}).exec();
}

} // namespace org
