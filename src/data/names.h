#pragma once

#include "data/changes.h"
#include "data/numbering.h"
#include "data/store.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace data {

// The two levels of a register's names: material groups and their types, durable groups
// and their types, divisions and their departments.
enum class NameLevel { Upper, Lower };

// What a typed name is refused for: left empty, longer than 30 characters, already there.
struct NameRefusals {
    QString empty, tooLong, present;
};

// The names of one level in Thai order, with their ids in the same order.
struct NameList {
    QStringList ids, names;
};

// The statements of a register's two levels of names. Each level is a numbered table with
// a name column and its sort key (the name column's name + "_key"); a lower row names its
// upper row by the upper table's id column. Every commit announces the register's change.
// What a delete takes with it differs by register: each register's own class says so.
class NameLevels : public Store {
public:
    struct Level {
        Numbering table;
        const char* nameColumn;
    };

    NameLevels(QSqlDatabase db, Level upper, Level lower, Register changes);

    // Every name of the upper level, or of the lower level under upperId.
    NameList names(NameLevel level, const QString& upperId = {});
    // The id of the row of that name ("" when there is none); a lower name under upperId.
    QString idNamed(NameLevel level, const QString& name, const QString& upperId = {});
    // The first refusal of a typed name ("" when it may be used). A lower name is looked
    // for under withinUpper when given, else over every upper row.
    QString refusal(NameLevel level, const QString& name, const NameRefusals& texts,
                    const std::optional<QString>& withinUpper = std::nullopt);
    // Adds the name and gives back its new id, or nothing when another program added it
    // since it was looked for (looked for as refusal() did). A lower row goes under
    // upperId, which is held first; upperGone is the text when it is no longer there.
    std::optional<QString> add(NameLevel level, const QString& name,
                               const std::optional<QString>& withinUpper = std::nullopt,
                               const QString& upperId = {}, const QString& upperGone = {});
    // Holds the row and gives it the name; notFound is the text when it is gone.
    void rename(NameLevel level, const QString& id, const QString& name, const QString& notFound);
    // Holds the row and deletes it with what the register says it takes with it.
    void remove(NameLevel level, const QString& id, const QString& upperId,
                const QString& notFound);

protected:
    // The statements of a delete, after the row is held and in its transaction: the rows
    // filed under it and the row itself. upperId is the upper row of a lower one.
    virtual void removeRows(NameLevel level, const QString& id, const QString& upperId) = 0;

private:
    const Level& level(NameLevel l) const { return l == NameLevel::Upper ? m_upper : m_lower; }
    QString presentSql(NameLevel l, bool withinUpper) const;

    Level m_upper;
    Level m_lower;
    Register m_changes;
};

} // namespace data
