/*
 * Shows a list query in a read-only table with single-row selection, and exports it as CSV.
 * ColumnsModel sits between the query's paged rows and the view: it picks and orders the source
 * columns that each Column names, and passes on resets, inserts, removals and paging. Grid keeps
 * the view's current row and the query's current row in step both ways, and m_syncing stops the
 * echo. The export reruns the query's SQL with its bound values, so it reads every row, not only
 * the pages loaded. setSaveFileAsker can replace the save dialog with a function.
 */
#include "ui/grid.h"

#include "data/values.h"
#include "ui/window.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

#include "data/dialect.h"
#include <QSqlRecord>
#include <QStandardPaths>

namespace ui {

namespace {
SaveFileAsker& saveFileAsker()
{
    // Empty until setSaveFileAsker gives it a function; while it is empty, the file dialog is
    // shown.
    static SaveFileAsker asker;
    return asker;
}
} // namespace

QString askSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName,
                    const QString& filter)
{
    if (saveFileAsker())
        return saveFileAsker()(parent, caption, suggestedName, filter);
    // The suggested name is placed in the user's documents folder. Its suffix becomes the default,
    // so a name typed without one gets .csv.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(parent, caption, QDir(folder).filePath(suggestedName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    // The dialog itself asks before an existing file is replaced.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void setSaveFileAsker(SaveFileAsker asker) { saveFileAsker() = std::move(asker); }

namespace {

// A text that a spreadsheet program would run as a formula: it begins with = + - @ or a
// tab or carriage return, and is not a number (-12.5 and +66 stay numbers).
bool runsAsFormula(const QString& field)
{
    // Example: "=1+2" and "-abc" count as formulas, while "-12.5" parses as a number and is left
    // as it is.
    if (field.isEmpty() || !QStringLiteral("=+-@\t\r").contains(field.front()))
        return false;
    bool number = false;
    field.toDouble(&number);
    return !number;
}

} // namespace

QString csvLine(const QStringList& fields)
{
    QStringList out;
    for (QString f : fields) {
        // Written as text, the way spreadsheets mark it, so opening the file runs nothing.
        if (runsAsFormula(f))
            f.prepend(QLatin1Char('\''));
        // A field holding a comma, a quote or a line break is wrapped in quotes with each of its
        // quotes doubled, so a"b becomes "a""b".
        if (f.contains(QLatin1Char(',')) || f.contains(QLatin1Char('"')) ||
            f.contains(QLatin1Char('\n')) || f.contains(QLatin1Char('\r'))) {
            f.replace(QLatin1Char('"'), QLatin1String("\"\""));
            f = QLatin1Char('"') + f + QLatin1Char('"');
        }
        out << f;
    }
    // Each line ends in CRLF, the last line included.
    return out.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

ColumnsModel::ColumnsModel(data::PagedRows* source, QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_source(source), m_columns(std::move(columns))
{
    mapFields();
    // When the source goes away, the column map is emptied inside a reset, so views drop their
    // rows and data() returns nothing.
    connect(source, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_sourceColumn.clear();
        endResetModel();
    });
    // The source's signals are passed on one for one with the same row numbers, because this model
    // has exactly the source's rows.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &ColumnsModel::beginResetModel);
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        // The map is rebuilt between the begin and the end of the reset, because the new record
        // may order its columns differently.
        mapFields();
        endResetModel();
    });
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
    connect(source, &QAbstractItemModel::rowsInserted, this, &ColumnsModel::endInsertRows);
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
    connect(source, &QAbstractItemModel::rowsRemoved, this, &ColumnsModel::endRemoveRows);
}

void ColumnsModel::mapFields()
{
    m_sourceColumn.clear();
    if (!m_source)
        return;
    const QSqlRecord record = m_source->record();
    for (const Column& c : m_columns)
        m_sourceColumn << record.indexOf(c.field);
}

int ColumnsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_source ? 0 : m_source->rowCount();
}

int ColumnsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ColumnsModel::data(const QModelIndex& index, int role) const
{
    // The tool tip repeats the display text, so a cell cut off by its column width can still be
    // read in full.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const int col = m_sourceColumn.value(index.column(), -1);
    if (col < 0 || !m_source)
        return {};
    const QVariant v = m_source->data(m_source->index(index.row(), col));
    return data::displayText(v, m_columns.at(index.column()).field);
}

QVariant ColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns.at(section).title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ColumnsModel::canFetchMore(const QModelIndex& parent) const
{
    // Paging is left to the source; the view asks for more rows as it scrolls.
    return !parent.isValid() && m_source && m_source->canFetchMore({});
}

void ColumnsModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid() && m_source)
        m_source->fetchMore({});
}

Grid::Grid(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->setMinimumWidth(16);

    m_csvAction = new QAction(QStringLiteral("ส่งออกเป็นแฟ้ม CSV..."), this);
    m_csvAction->setObjectName(QStringLiteral("export_csv"));
    addAction(m_csvAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_csvAction, &QAction::triggered, this, &Grid::exportCsv);
}

void Grid::setList(data::ListQuery* query, QList<Column> columns)
{
    Q_ASSERT(!m_query && query);
    m_query = query;
    m_columnList = columns;
    // The model is parented to the grid, so it is deleted along with the grid.
    m_columns = new ColumnsModel(query->model(), columns, this);
    setModel(m_columns);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // A column is as wide as its characters, and never narrower than its title.
    const int charWidth = fontMetrics().averageCharWidth();
    const QFontMetrics titleMetrics = horizontalHeader()->fontMetrics();
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, qMax(columns.at(i).chars * charWidth + 12,
                               titleMetrics.horizontalAdvance(columns.at(i).title) + 20));

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // m_syncing is set while showCurrent moves the selection, so that move is not sent
                // back to the query.
                if (m_syncing || !current.isValid() || !m_query)
                    return;
                // When the query refuses the row, the selection is moved back to the query's
                // current row.
                if (!m_query->setCurrentRow(current.row()))
                    showCurrent();
            });
    connect(query, &data::ListQuery::currentChanged, this, &Grid::showCurrent);
    connect(query, &data::ListQuery::reopened, this, &Grid::showCurrent);
    showCurrent();
}

void Grid::showCurrent()
{
    if (!m_query || !m_columns)
        return;
    m_syncing = true;
    const int row = m_query->currentRow();
    // With no current row, for example on an empty list, the selection is cleared.
    if (row < 0) {
        selectionModel()->clear();
    } else {
        const QModelIndex idx = m_columns->index(row, 0);
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect |
                                                   QItemSelectionModel::Rows);
        scrollTo(idx);
    }
    m_syncing = false;
}

bool Grid::writeCsv(const QString& path, QString* error, int* rows) const
{
    // The export uses the database of the owner window's App, so the grid must sit inside a
    // Window.
    auto* owner = qobject_cast<Window*>(window());
    if (!m_query || !owner) {
        *error = QStringLiteral("ไม่มีรายการ");
        return false;
    }
    // QSaveFile writes to a temporary file until commit(), so cancelWriting leaves any existing
    // file at path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QStringList titles;
    for (const Column& c : m_columnList)
        titles << c.title;
    file.write("\xEF\xBB\xBF");
    file.write(csvLine(titles).toUtf8());

    int written = 0;
    // A closed query gives a file with the title line only and 0 rows.
    if (m_query->isOpen()) {
        QSqlQuery q(owner->app().db());
        // Forward-only, because the rows are read once in order and the driver need not keep the
        // earlier ones.
        q.setForwardOnly(true);
        bool ok = q.prepare(m_query->sql());
        const QVariantList values = m_query->boundValues();
        // The values are bound by position, in the order boundValues gives them.
        for (int i = 0; ok && i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        if (!ok || !q.exec()) {
            *error = q.lastError().text();
            file.cancelWriting();
            return false;
        }
        const QSqlRecord record = q.record();
        QList<int> at;
        for (const Column& c : m_columnList)
            at << record.indexOf(c.field);
        QStringList fields;
        while (q.next()) {
            fields.clear();
            for (int i = 0; i < at.size(); ++i)
                fields << (at.at(i) < 0
                               ? QString()
                               : data::displayText(q.value(at.at(i)), m_columnList.at(i).field));
            file.write(csvLine(fields).toUtf8());
            ++written;
        }
        // next() returns false both at the end and on a read error; lastError tells the two apart,
        // and it is read before finish().
        const bool failed = q.lastError().isValid();
        const QString reason = q.lastError().text();
        q.finish();
        if (failed) {
            *error = reason;
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    // rows may be null when the caller does not want the count.
    if (rows)
        *rows = written;
    return true;
}

void Grid::exportCsv()
{
    auto* owner = qobject_cast<Window*>(window());
    if (!owner || !m_query)
        return;
    // The suggested file name is the window's title with .csv added.
    const QString path = askSaveFile(this, QStringLiteral("ส่งออกเป็นแฟ้ม CSV"),
                                     owner->windowTitle() + QStringLiteral(".csv"),
                                     QStringLiteral("แฟ้ม CSV (*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    int rows = 0;
    if (!writeCsv(path, &error, &rows)) {
        owner->app().msg().error(QStringLiteral("ไม่สามารถบันทึกแฟ้ม %1 ได้ (%2)")
                                     .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    owner->app().msg().info(QStringLiteral("ส่งออกข้อมูล %1 รายการ ไปยังแฟ้ม %2 เรียบร้อยแล้ว")
                                .arg(rows)
                                .arg(QDir::toNativeSeparators(path)));
}

} // namespace ui
