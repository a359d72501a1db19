#include "data/listquery.h"

#include "data/errors.h"
#include "data/query.h"

#include <QSet>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>

namespace data {

PagedRows::PagedRows(QObject* parent) : QAbstractTableModel(parent) {}

namespace {
QSqlQuery prepared(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    for (int i = 0; ok && i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!ok || !q.exec())
        throw DbError{q.lastError().text()};
    return q;
}
// The statement that counts the rows of a select. Its closing order by (outside any
// brackets and quotes) is left out: the order changes no count, and without it the
// engine counts through an index instead of reading every row in order.
QString countSql(const QString& sql)
{
    QString body = sql;
    const int at = int(sql.lastIndexOf(QLatin1String("order by"), -1, Qt::CaseInsensitive));
    if (at > 0) {
        const QString tail = sql.mid(at);
        if (!tail.contains(QLatin1Char(')')) && !tail.contains(QLatin1Char('\'')) &&
            !tail.contains(QLatin1Char('"')) && !tail.contains(QLatin1Char('?')))
            body = sql.left(at);
    }
    return QStringLiteral("select count(*) from (%1)").arg(body);
}

} // namespace

void PagedRows::setStatement(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    beginResetModel();
    m_db = std::move(db);
    m_sql = sql;
    m_values = values;
    m_pages.clear();
    m_recent.clear();
    m_rows = 0;
    m_record.clear();
    try {
        // A short list is counted by its first page; only a longer one needs a count.
        QList<QVariantList> first = readPage(0, &m_record);
        qint64 n = first.size();
        if (n == pageSize) {
            QSqlQuery count = prepared(m_db, countSql(sql), values);
            n = count.next() ? count.value(0).toLongLong() : n;
            count.finish();
        }
        m_rows = int(qMin<qint64>(n, std::numeric_limits<int>::max()));
        m_pages.insert(0, std::move(first));
        m_recent << 0;
    } catch (const DbError&) {
        m_rows = 0;
        m_record.clear();
        m_pages.clear();
        m_recent.clear();
        endResetModel();
        throw;
    }
    endResetModel();
}

void PagedRows::clear()
{
    beginResetModel();
    m_sql.clear();
    m_values.clear();
    m_record.clear();
    m_pages.clear();
    m_recent.clear();
    m_rows = 0;
    endResetModel();
}

QList<QVariantList> PagedRows::readPage(int number, QSqlRecord* record) const
{
    QVariantList values = m_values;
    values << pageSize << qint64(number) * pageSize;
    QSqlQuery q = prepared(m_db, m_sql + QStringLiteral("\nlimit ? offset ?"), values);
    if (record)
        *record = q.record();
    return takeRows(q);
}

const QList<QVariantList>* PagedRows::page(int number) const
{
    auto it = m_pages.constFind(number);
    if (it != m_pages.constEnd())
        return &it.value();
    QList<QVariantList> rows;
    try {
        rows = readPage(number);
    } catch (const DbError& e) {
        // A page that cannot be read now shows empty; the next handler's re-run of the
        // list reports the engine's error.
        qWarning("list page not read: %s", qPrintable(e.text));
        return nullptr;
    }
    constexpr int keptPages = 64;
    if (m_recent.size() >= keptPages)
        m_pages.remove(m_recent.takeFirst());
    m_recent << number;
    return &*m_pages.insert(number, std::move(rows));
}

QVariant PagedRows::value(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_record.count())
        return {};
    const QList<QVariantList>* rows = page(row / pageSize);
    if (!rows)
        return {};
    const int at = row % pageSize;
    return at < rows->size() ? rows->at(at).value(column) : QVariant();
}

int PagedRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int PagedRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_record.count();
}

QVariant PagedRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return value(index.row(), index.column());
}

namespace {
QSet<ListQuery*>& allLists()
{
    static QSet<ListQuery*> lists;
    return lists;
}
} // namespace

ListQuery::ListQuery(QSqlDatabase db, const QString& name, QObject* parent)
    : QObject(parent), m_db(std::move(db))
{
    setObjectName(name);
    allLists().insert(this);
}

ListQuery::~ListQuery() { allLists().remove(this); }

void ListQuery::close()
{
    m_model.clear();
    m_open = false;
    if (m_row != -1) {
        m_row = -1;
        emit currentChanged(m_row);
    }
}

void ListQuery::clear()
{
    m_lines.clear();
    m_values.clear();
}

ListQuery& ListQuery::add(const QString& line)
{
    m_lines << line;
    return *this;
}

ListQuery& ListQuery::bind(const QVariant& value)
{
    m_values << value;
    return *this;
}

void ListQuery::openWith(const QString& sql, const QVariantList& values)
{
    if (!mayLeave())
        return;
    m_lines = QStringList{sql};
    m_values = values;
    run(0);
}

void ListQuery::open()
{
    if (!mayLeave())
        return;
    run(0);
}

void ListQuery::reopen()
{
    if (!mayLeave())
        return;
    run(m_row < 0 ? 0 : m_row);
}

void ListQuery::run(int keepRow)
{
    if (m_master)
        takeMasterValues();
    try {
        m_model.setStatement(m_db, sql(), m_values);
    } catch (const DbError&) {
        close();
        throw;
    }
    m_open = true;
    const int rows = m_model.rowCount();
    m_row = rows == 0 ? -1 : qMin(keepRow, rows - 1);
    emit reopened();
    emit currentChanged(m_row);
}

void ListQuery::takeMasterValues()
{
    m_values.clear();
    for (const QString& f : m_masterFields)
        m_values << m_master->field(f);
}

void ListQuery::setMaster(ListQuery* master, const QStringList& masterFields)
{
    m_master = master;
    m_masterFields = masterFields;
    connect(master, &ListQuery::currentChanged, this, [this] {
        if (m_lines.isEmpty())
            return;
        try {
            run(0);
        } catch (const DbError&) {
            // run() has closed the list; the detail shows nothing for this row
        }
    });
}

bool ListQuery::mayLeave()
{
    if (!m_leaveCheck || m_leaving || m_row < 0)
        return true;
    m_leaving = true;
    const bool ok = m_leaveCheck();
    m_leaving = false;
    return ok;
}

bool ListQuery::setCurrentRow(int row)
{
    if (row == m_row)
        return true;
    if (row < 0 || row >= m_model.rowCount())
        return false;
    if (!mayLeave())
        return false;
    m_row = row;
    emit currentChanged(m_row);
    return true;
}

void ListQuery::first() { setCurrentRow(0); }

void ListQuery::prior()
{
    if (m_row > 0)
        setCurrentRow(m_row - 1);
}

void ListQuery::next() { setCurrentRow(m_row + 1); }

void ListQuery::last()
{
    const int rows = rowCount();
    if (rows > 0)
        setCurrentRow(rows - 1);
}

QVariant ListQuery::value(int row, const QString& name) const
{
    const int col = m_model.record().indexOf(name);
    return col < 0 ? QVariant() : m_model.value(row, col);
}

QVariant ListQuery::value(const QString& name) const { return value(m_row, name); }

QString ListQuery::field(const QString& name) const { return value(name).toString(); }

void ListQuery::reopenAllOpen()
{
    const QSet<ListQuery*> lists = allLists();
    for (ListQuery* l : lists) {
        if (!l->isOpen() || l->m_master)
            continue;
        try {
            l->m_leaving = true; // a rolled-back handler leaves nothing to write
            l->run(qMax(l->m_row, 0));
            l->m_leaving = false;
        } catch (const DbError&) {
            l->m_leaving = false;
        }
    }
}

} // namespace data
