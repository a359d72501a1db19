#pragma once

#include <QFlags>
#include <QObject>
#include <QSqlDatabase>

namespace data {

// The registers a committed write can change. A store names those its transaction
// changed when it commits; a list window names those it shows.
enum class Register : unsigned {
    Materials = 1u << 0,        // materials, their groups and types, the stock on hand
    MaterialReceipts = 1u << 1, // material receipts and their lines
    MaterialIssues = 1u << 2,   // material issues and their lines
    Durables = 1u << 3,         // durable models and items, their groups, types, statuses
    DurableReceipts = 1u << 4,  // durable receipts and their lines
    Loans = 1u << 5,            // loans and their lines
    RepairNotices = 1u << 6,    // repair notices and their lines
    Dispatches = 1u << 7,       // dispatches for repair, their lines and returns
    Staff = 1u << 8,            // staff, divisions and departments
    Users = 1u << 9,            // the program's users
    Companies = 1u << 10,       // supplier companies
    Estate = 1u << 11,          // land sites, title documents, buildings
    Office = 1u << 12,          // the office's particulars
};
Q_DECLARE_FLAGS(Registers, Register)
Q_DECLARE_OPERATORS_FOR_FLAGS(Registers)

// What the committed writes of one connection changed, told to whoever listens. While
// a handler runs the notices are held and told once, when it ends, so that a list hears
// of a change after the handler's own steps, never in the middle of them.
class Changes : public QObject {
    Q_OBJECT
public:
    // The notices of this connection (by its name, so a connection opened again keeps
    // its listeners).
    static Changes& of(const QSqlDatabase& db);

    // Said right after a commit.
    void announce(Registers changed);
    // Holds the notices until the matching release(); holds nest.
    void hold() { ++m_holds; }
    void release();

signals:
    void changed(data::Registers registers);

private:
    int m_holds = 0;
    Registers m_pending;
};

// Holds the notices of a connection for as long as it lives.
class HeldChanges {
public:
    explicit HeldChanges(const QSqlDatabase& db) : m_changes(Changes::of(db)) { m_changes.hold(); }
    ~HeldChanges() { m_changes.release(); }
    HeldChanges(const HeldChanges&) = delete;
    HeldChanges& operator=(const HeldChanges&) = delete;

private:
    Changes& m_changes;
};

} // namespace data
