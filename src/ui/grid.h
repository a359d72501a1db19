#pragma once

#include "data/listquery.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>

#include <functional>

class QAction;

namespace ui {

class App;

// A grid column: the field it shows, its width in characters and its title.
struct Column {
    QString field;
    int chars;
    QString title;
};

// The chosen fields of a list query's result, amounts and dates in their display forms.
class ColumnsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ColumnsModel(data::PagedRows* source, QList<Column> columns, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void mapFields();

    QPointer<data::PagedRows> m_source; // a list may go before the grids over it
    QList<Column> m_columns;
    QList<int> m_sourceColumn;
};

// Asks the user where a file is to be written: the program's save dialog, suggesting a
// name in the user's documents folder. "" when the user gave no name. Tests put their own
// answer in place with setSaveFileAsker(); an empty asker puts the dialog back.
using SaveFileAsker = std::function<QString(QWidget* parent, const QString& caption,
                                            const QString& suggestedName, const QString& filter)>;
QString askSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName,
                    const QString& filter);
void setSaveFileAsker(SaveFileAsker asker);

// One line of a CSV file, ended by CR LF: a field holding a comma, a double quote or a
// line break is put between double quotes, its quotes doubled; a text that a spreadsheet
// would run as a formula gets an apostrophe in front.
QString csvLine(const QStringList& fields);

// A read-only grid over a list query; its current row is the query's current row. A
// form places it; its window gives it the list and the columns. Its context menu (and a
// button of the window, where the window has room) writes the list to a CSV file.
class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    void setList(data::ListQuery* query, QList<Column> columns);
    data::ListQuery* query() const { return m_query; }

    // Writes every row of the list as CSV for spreadsheet programs: UTF-8 with a byte-order
    // mark, the column titles as the first line, values as the grid shows them. The rows
    // are read afresh by the list's own statement and values, not from what the grid
    // holds. The file is replaced only once it is whole. False with the reason otherwise.
    bool writeCsv(const QString& path, QString* error, int* rows = nullptr) const;

public slots:
    // Asks for a file name and writes the list into it, telling the user how it went.
    void exportCsv();

private:
    void showCurrent();

    QPointer<data::ListQuery> m_query;
    ColumnsModel* m_columns = nullptr;
    QList<Column> m_columnList;
    QAction* m_csvAction = nullptr;
    bool m_syncing = false;
};

} // namespace ui
