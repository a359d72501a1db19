#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace data {

// A list's statement and its values, as a store gives it for a grid to page through.
struct ListStatement {
    QString sql;
    QVariantList values;
};

// The rows of a select, read a page at a time as they are asked for. Each page is read
// by its own run of the statement, which is reset as soon as the page is in, so an idle
// program holds no lock on the file however long the list. A list of one page is counted
// by that page; a longer one shows its first page at once and is counted in SQL only when
// a row past that page is asked for (a grid scrolled to its end, "last", a row looked
// for, the number of rows asked for). Only the pages near those last asked for are kept.
//
// A select of one table (or of one table and the tables it left-joins), plain columns in
// its order, is read in a fixed order: its rows of equal order values by rowid. Such a
// list reads a page nearer its end than its start backwards, in the reversed order, so
// that its last row is read without stepping over the rows before it.
class PagedRows : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int pageSize = 256;

    explicit PagedRows(QObject* parent = nullptr);

    // Reads the first page; throws DbError.
    void setStatement(QSqlDatabase db, const QString& sql, const QVariantList& values);
    void clear();
    // Counts the rows of a list longer than its first page, if that is not done yet; the
    // rows past the first page are then inserted. A count that fails leaves the first
    // page alone.
    void countRows() const;
    // The number of the first row whose field holds value, -1 when none does; found in
    // SQL, without reading the rows before it where the order allows. Throws DbError.
    int findRow(const QString& field, const QVariant& value) const;
    // Pages held now, for a check that a list keeps only those near what is shown.
    int pagesHeld() const { return int(m_pages.size()); }
    // Whether a page near the end is read backwards from the end (the statement has a
    // reversed order), not by stepping over every row before it.
    bool readsEndBackwards() const { return !m_backward.isEmpty(); }

    // The fields of the result, by name.
    QSqlRecord record() const { return m_record; }
    QVariant value(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A grid scrolled to the end of the first page has the rows counted.
    bool canFetchMore(const QModelIndex& parent) const override
    {
        return !parent.isValid() && !m_counted;
    }
    void fetchMore(const QModelIndex& parent) override
    {
        if (!parent.isValid())
            countRows();
    }

private:
    const QList<QVariantList>* page(int number) const;
    // throws DbError; record, when given, takes the fields of the result
    QList<QVariantList> readPage(int number, QSqlRecord* record = nullptr) const;

    QSqlDatabase m_db;
    QString m_sql;       // as given
    QString m_forward;   // in its fixed order, when it has one
    QString m_backward;  // in the reversed order; "" when it cannot be read backwards
    QString m_from;      // a one-table statement: what follows "from", before its where
    QString m_where;     // its condition, "" when none
    QString m_orderTerm; // its one order term (a column, asc or desc), "" for none or several
    bool m_descending = false;
    QVariantList m_values;
    QSqlRecord m_record;
    mutable int m_rows = 0; // the rows known: all of them once counted
    mutable bool m_counted = true;
    mutable QHash<int, QList<QVariantList>> m_pages;
    mutable QList<int> m_recent; // page numbers, the most recently read last
};

// The query behind a list: a grid, bound boxes and a navigator show its rows and share
// its current row. Rows are read a page at a time as they are shown, so a list of a
// large table opens at once. A detail list re-runs with the key of its master's current
// row.
class ListQuery : public QObject {
    Q_OBJECT
public:
    ListQuery(QSqlDatabase db, const QString& name, QObject* parent = nullptr);
    ~ListQuery() override;

    void close();
    void clear();
    ListQuery& add(const QString& line);
    ListQuery& bind(const QVariant& value);
    // close, clear, set the statement and its values, open; the first row becomes current
    void openWith(const QString& sql, const QVariantList& values = {});
    void openWith(const ListStatement& statement) { openWith(statement.sql, statement.values); }
    void open(); // runs the statement it holds; the first row becomes current
    // Runs it again and keeps the current row where it can: the row of the same key when
    // the list has one (setKey), otherwise the row at the same place.
    void reopen();
    // The field that tells a row from the others, for reopen() to find it again.
    void setKey(const QString& field) { m_key = field; }
    bool isOpen() const { return m_open; }
    QString sql() const { return m_lines.join(QLatin1Char('\n')); }
    QVariantList boundValues() const { return m_values; }

    // This list shows the rows of master's current row: the statement's values are the
    // master's fields (in order), taken afresh whenever the master moves or re-opens.
    void setMaster(ListQuery* master, const QStringList& masterFields);
    bool hasMaster() const { return m_master != nullptr; }

    PagedRows* model() { return &m_model; }
    int rowCount() const; // every row of the result, counted now if it is not yet
    bool isEmpty() const { return m_model.rowCount() == 0; }
    int currentRow() const { return m_row; }
    bool setCurrentRow(int row);
    void first();
    void prior();
    void next();
    void last();
    QString field(const QString& name) const; // of the current row, as text
    QVariant value(const QString& name) const;
    QVariant value(int row, const QString& name) const;
    // The number of the first row whose field holds value, -1 when none does or the list
    // is closed; throws DbError.
    int findRow(const QString& field, const QVariant& value) const;

    // Asked before the current row is left (another row, refresh, re-open): a list whose
    // row is edited in place writes it here. False keeps the current row.
    void setLeaveRowCheck(std::function<bool()> check) { m_leaveCheck = std::move(check); }

    // Re-runs every open list of the run, after a failed handler rolled its writes back.
    static void reopenAllOpen();

signals:
    void currentChanged(int row);
    void reopened();

private:
    void run(int keepRow);
    void takeMasterValues();
    bool mayLeave();

    QSqlDatabase m_db;
    PagedRows m_model;
    QStringList m_lines;
    QVariantList m_values;
    bool m_open = false;
    int m_row = -1;
    ListQuery* m_master = nullptr;
    QStringList m_masterFields;
    std::function<bool()> m_leaveCheck;
    bool m_leaving = false;
    QString m_key;
};

} // namespace data
