#pragma once

#include "data/names.h"
#include "data/store.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace org {

// A division or a department: its id and its name.
struct Unit {
    QString id;
    QString name;
};

// A staff member as stored. kind is the member's u_type_id as text: "0" for staff
// without a login, "1" and "2" for the two kinds of user; "" where none is stored.
struct StaffMember {
    QString id;
    QString name;
    QString phone;
    QString position;
    QString divisionId;
    QString departmentId;
    QString kind;
};

// What the add and edit windows write of a member.
struct StaffDetails {
    QString name;
    QString phone;
    QString position;
    QString divisionId;
    QString departmentId;
};

// The login a new member is given: kind 0 gives none.
struct NewLogin {
    int kind = 0;
    QString userName;
    QString password; // as typed; only its hash is stored
};

// Every statement of divisions, departments, staff and the program's users. Functions
// that write run their own transaction and tell, when they commit, which registers they
// changed (Staff, and Users where a login is written). Errors throw DbError; a row a
// write must find and does not throws RowGone with the window's own text.
class OrgStore : public data::Store {
public:
    explicit OrgStore(QSqlDatabase db) : Store(std::move(db)) {}

    // --- divisions and departments

    // Every division, in Thai order of its name.
    QList<Unit> divisions();
    // The departments of a division, in Thai order of their names.
    QList<Unit> departmentsOf(const QString& divisionId);
    // The id of the division of that name (trimmed); "" when there is none.
    QString divisionIdNamed(const QString& name);
    // The id of the department of that name (trimmed) in the division; "" when none.
    QString departmentIdNamed(const QString& name, const QString& divisionId);
    // The name of a division or a department by its id; "" when none has that id.
    QString divisionName(const QString& divisionId);
    QString departmentName(const QString& departmentId);

    // --- the department finder's lists

    // Every department, in the order they were stored.
    data::ListStatement departmentList() const;
    // The departments whose name holds the key.
    data::ListStatement departmentsNamedList(const QString& key) const;
    // The division of a department: a detail list whose master gives deptgroupid.
    data::ListStatement divisionOfDepartmentList() const;

    // --- staff

    // The staff lists, in Thai order of the names: every member, a division's, a
    // department's, and those whose name holds the keyword.
    data::ListStatement staffList() const;
    data::ListStatement staffOfDivisionList(const QString& divisionId) const;
    data::ListStatement staffOfDepartmentList(const QString& departmentId,
                                              const QString& divisionId) const;
    data::ListStatement staffNamedList(const QString& keyword) const;

    std::optional<StaffMember> staffMember(const QString& empid);
    // Whether a member of exactly that name is registered.
    bool staffNamed(const QString& name);

    // Adds a member, with a login when login.kind is not 0; the staff id is the division
    // id followed by the row's number. The division and the department are held first:
    // RowGone with divisionGone or departmentGone when either is no longer there.
    // Returns the new staff id.
    QString addStaff(const StaffDetails& member, const NewLogin& login, const QString& divisionGone,
                     const QString& departmentGone);
    // Writes a member's name, phone, position, division and department, and, when kind
    // is given, the kind of the member and of the login. RowGone with notFound when the
    // member is no longer there.
    void changeStaff(const QString& empid, const StaffDetails& member, std::optional<qint64> kind,
                     const QString& notFound);
    // Deletes a member and the login, if any.
    void deleteStaff(const QString& empid, const QString& notFound);

    // --- users

    // Whether a login has that user name (letter case aside, as the login compares).
    bool userNameTaken(const QString& userName);
    // Whether the member has a login that someone can log in with: a user name that is
    // not blank and a password that is not empty.
    bool loginComplete(const QString& empid);
    // The login of a member, its password shown only as set or not: a detail list whose
    // master gives the staff id.
    data::ListStatement loginOfStaffList() const;
    // The kind of user: a detail list whose master gives u_type_id.
    data::ListStatement kindList() const;
    // The name of a kind of user by its id; "" when there is none. kindZeroName() is the
    // name that stands for kind 0 (staff without a login).
    QString kindName(const QString& kindId);
    QString kindZeroName();
    // The id of the kind of that name; "" when none has it.
    QString kindNamed(const QString& name);
};

// The names of the units, in their order.
QStringList namesOf(const QList<Unit>& units);

// The divisions and their departments. Staff keep their rows when theirs is deleted:
// both their ids become the orphan id. A division goes with its departments.
class DivisionNames : public data::NameLevels {
public:
    explicit DivisionNames(QSqlDatabase db);

protected:
    void removeRows(data::NameLevel level, const QString& id, const QString& upperId) override;
};

} // namespace org
