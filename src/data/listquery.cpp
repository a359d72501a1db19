#include "data/listquery.h"

#include "data/dialect.h"
#include "data/errors.h"
#include "data/query.h"

#include <QRegularExpression>
#include <QSet>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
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
// The statement with what is inside brackets and quotes blanked out, each character by a
// space, so that what is found in it stands at the same place in the statement: the words
// of its own level, not those of its sub-selects, functions and texts.
QString topLevel(const QString& sql)
{
    QString out = sql;
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('(')) {
            ++depth;
            out[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char(')')) {
            depth = qMax(0, depth - 1);
            out[i] = QLatin1Char(' ');
        } else if (depth > 0) {
            out[i] = QLatin1Char(' ');
        }
    }
    return out;
}

// Where the closing order by of a select starts (at its own level), -1 when it has none
// or one that is more than plain columns.
int orderByAt(const QString& sql)
{
    const QString top = topLevel(sql);
    const int at = int(top.lastIndexOf(QLatin1String("order by"), -1, Qt::CaseInsensitive));
    if (at <= 0 || top.mid(at) != sql.mid(at) || sql.mid(at).contains(QLatin1Char('?')))
        return -1;
    return at;
}

// The statement that counts the rows of a select. Its closing order by is left out: the
// order changes no count, and without it the engine counts through an index instead of
// reading every row in order.
QString countSql(const QString& sql)
{
    const int at = orderByAt(sql);
    return QStringLiteral("select count(*) from (%1) as listed").arg(at > 0 ? sql.left(at) : sql);
}

bool isIdentifier(const QString& word)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return name.match(word).hasMatch();
}

// How a select can be read in a fixed order and backwards: "select <columns> from <table>
// [left join <table> on <condition>]... [where <condition>] [order by <column> [asc|desc],
// ...]", with no brackets (no functions, no sub-selects) and nothing else. Rows of equal
// order values are put in the order of the rowids of the tables, as the engine gives them
// when it walks an index, so that the reversed order is exactly the order backwards.
struct Shape {
    QString forward, backward;
    QString from, where; // of a one-table select
    QString orderTerm;   // its only order column, "" for none
    bool descending = false;
    bool oneTable = false;
};

Shape shapeOf(const QString& sql)
{
    Shape shape;
    shape.forward = sql;
    const int at = orderByAt(sql);
    const QString body = at > 0 ? sql.left(at) : sql;
    // Found in the statement's own level; its sub-selects, functions and texts are taken
    // as they stand.
    const QString top = topLevel(body);
    static const QRegularExpression otherWords(
        QStringLiteral("\\b(group|having|limit|offset|union|intersect|except|distinct|window|"
                       "natural|inner|cross|right|full|using)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (otherWords.match(top).hasMatch())
        return shape;
    static const QRegularExpression select(
        QStringLiteral("^\\s*select\\s+.+?\\s+from\\s+([A-Za-z_][A-Za-z0-9_]*)(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = select.match(top);
    if (!m.hasMatch())
        return shape;
    QStringList tables{m.captured(1)};
    // A value in the columns would come before those of the condition: such a select is
    // not counted or searched by its condition alone.
    const bool valuesInColumns = body.left(m.capturedStart(1)).contains(QLatin1Char('?'));
    const qsizetype joinsAt = m.capturedStart(2);
    QString joins = m.captured(2);
    QString where;
    static const QRegularExpression whereWord(QStringLiteral("\\bwhere\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch w = whereWord.match(joins);
    if (w.hasMatch()) {
        where = body.mid(joinsAt + w.capturedEnd()).trimmed();
        joins = joins.left(w.capturedStart());
    }
    if (joins.contains(QLatin1Char(',')) ||
        body.mid(joinsAt, joins.size()).contains(QLatin1Char('(')))
        return shape;
    static const QRegularExpression leftJoin(QStringLiteral("\\s+left\\s+(?:outer\\s+)?join\\s+"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QStringList parts = joins.split(leftJoin);
    if (!parts.first().trimmed().isEmpty())
        return shape;
    static const QRegularExpression joined(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\s+on\\s+(.+)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression joinWord(QStringLiteral("\\bjoin\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QRegularExpressionMatch j = joined.match(parts.at(i).trimmed());
        if (!j.hasMatch() || joinWord.match(j.captured(2)).hasMatch())
            return shape;
        tables << j.captured(1);
    }

    QStringList forward, backward;
    if (at > 0) {
        static const QRegularExpression term(
            QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_.]*)(?:\\s+(asc|desc))?\\s*$"),
            QRegularExpression::CaseInsensitiveOption);
        for (const QString& t : sql.mid(at + 8).split(QLatin1Char(','))) {
            const QRegularExpressionMatch tm = term.match(t);
            if (!tm.hasMatch())
                return shape;
            const bool desc =
                tm.captured(2).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
            forward << tm.captured(1) + (desc ? QStringLiteral(" desc") : QString());
            backward << tm.captured(1) + (desc ? QString() : QStringLiteral(" desc"));
            if (forward.size() == 1) {
                shape.orderTerm = tm.captured(1);
                shape.descending = desc;
            }
        }
        if (forward.size() > 1)
            shape.orderTerm.clear();
    }
    for (const QString& t : tables) {
        const QString rowid =
            tables.size() == 1 ? QStringLiteral("rowid") : t + QStringLiteral(".rowid");
        forward << rowid;
        backward << rowid + QStringLiteral(" desc");
    }
    shape.forward = body + QStringLiteral("\norder by ") + forward.join(QStringLiteral(", "));
    shape.backward = body + QStringLiteral("\norder by ") + backward.join(QStringLiteral(", "));
    shape.oneTable =
        tables.size() == 1 && !valuesInColumns && (at < 0 || !shape.orderTerm.isEmpty());
    if (shape.oneTable) {
        shape.from = tables.first();
        shape.where = where;
    }
    return shape;
}

qint64 countOf(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = prepared(db, sql, values);
    const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return n;
}

} // namespace

void PagedRows::setStatement(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    beginResetModel();
    m_db = std::move(db);
    m_sql = sql;
    const Shape shape = shapeOf(sql);
    m_forward = shape.forward;
    m_backward = shape.backward;
    m_from = shape.oneTable ? shape.from : QString();
    m_where = shape.where;
    m_orderTerm = shape.orderTerm;
    m_descending = shape.descending;
    m_values = values;
    m_pages.clear();
    m_recent.clear();
    m_rows = 0;
    m_counted = true;
    m_record.clear();
    try {
        // A short list is counted by its first page; a longer one is shown by it, and
        // counted when a row past it is asked for.
        QList<QVariantList> first = readPage(0, &m_record);
        m_rows = int(first.size());
        m_counted = m_rows < pageSize;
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

void PagedRows::countRows() const
{
    if (m_counted)
        return;
    m_counted = true;
    qint64 n = 0;
    try {
        n = countOf(m_db, countSql(m_sql), m_values);
    } catch (const DbError& e) {
        qWarning("list not counted: %s", qPrintable(e.text));
        return;
    }
    // The first page was read in the same run of the program; another program may have
    // removed rows since.
    const int rows = int(qBound<qint64>(0, n, qint64(std::numeric_limits<int>::max())));
    auto* self = const_cast<PagedRows*>(this);
    if (rows > m_rows) {
        self->beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        self->endInsertRows();
    } else if (rows < m_rows) {
        self->beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        self->endRemoveRows();
    }
}

void PagedRows::clear()
{
    beginResetModel();
    m_counted = true;
    m_sql.clear();
    m_forward.clear();
    m_backward.clear();
    m_from.clear();
    m_values.clear();
    m_record.clear();
    m_pages.clear();
    m_recent.clear();
    m_rows = 0;
    endResetModel();
}

QList<QVariantList> PagedRows::readPage(int number, QSqlRecord* record) const
{
    const qint64 start = qint64(number) * pageSize;
    const qint64 end = qMin<qint64>(start + pageSize, m_rows);
    // A page nearer the end is read backwards, from the end: the engine steps over the
    // rows after it only.
    const bool backwards = !record && m_counted && !m_backward.isEmpty() && m_rows - end < start;
    QVariantList values = m_values;
    if (backwards)
        values << end - start << m_rows - end;
    else
        values << pageSize << start;
    QSqlQuery q = prepared(
        m_db, (backwards ? m_backward : m_forward) + QStringLiteral("\nlimit ? offset ?"), values);
    if (record)
        *record = q.record();
    QList<QVariantList> rows = takeRows(q);
    if (backwards)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

int PagedRows::findRow(const QString& field, const QVariant& value) const
{
    if (m_sql.isEmpty() || m_rows == 0 || !isIdentifier(field))
        return -1;
    countRows();
    const QString where = m_where.isEmpty() ? QString() : QStringLiteral("(%1) and ").arg(m_where);
    auto select = [&](const QString& what, const QString& condition) {
        return QStringLiteral("select %1 from %2 where %3%4").arg(what, m_from, where, condition);
    };
    qint64 row = -1;
    if (!m_from.isEmpty()) {
        // Counted through the indexes of the order: the rows before the first that holds it.
        const QString key = m_orderTerm.isEmpty() ? QStringLiteral("null") : m_orderTerm;
        QSqlQuery q =
            prepared(m_db,
                     select(key + QStringLiteral(", rowid"), field + QStringLiteral(" = ?")) +
                         QStringLiteral(" order by %1%2rowid limit 1")
                             .arg(m_orderTerm.isEmpty() ? QString() : m_orderTerm,
                                  m_orderTerm.isEmpty() ? QString()
                                                        : (m_descending ? QStringLiteral(" desc, ")
                                                                        : QStringLiteral(", "))),
                     m_values + QVariantList{value});
        if (!q.next())
            return -1;
        const QVariant k = q.value(0);
        const qint64 rowid = q.value(1).toLongLong();
        q.finish();
        const QString K = m_orderTerm;
        if (K.isEmpty())
            row = countOf(m_db, select(QStringLiteral("count(*)"), QStringLiteral("rowid < ?")),
                          m_values + QVariantList{rowid});
        else if (k.isNull() && !m_descending)
            row = countOf(m_db,
                          select(QStringLiteral("count(*)"),
                                 QStringLiteral("%1 is null and rowid < ?").arg(K)),
                          m_values + QVariantList{rowid});
        else if (k.isNull())
            row = countOf(m_db,
                          select(QStringLiteral("count(*)"),
                                 QStringLiteral("(%1 is not null or rowid < ?)").arg(K)),
                          m_values + QVariantList{rowid});
        else if (!m_descending)
            row = countOf(m_db, select(QStringLiteral("count(*)"), K + QStringLiteral(" is null")),
                          m_values) +
                  countOf(m_db,
                          select(QStringLiteral("count(*)"),
                                 QStringLiteral("%1 <= ? and (%1 < ? or rowid < ?)").arg(K)),
                          m_values + QVariantList{k, k, rowid});
        else
            row = countOf(m_db,
                          select(QStringLiteral("count(*)"),
                                 QStringLiteral("%1 >= ? and (%1 > ? or rowid < ?)").arg(K)),
                          m_values + QVariantList{k, k, rowid});
    } else {
        // Numbered in SQL, in the order the pages are read in.
        QSqlQuery q =
            prepared(m_db,
                     QStringLiteral("select n from (select row_number() over () - 1 as n, %1 as f "
                                    "from (%2) as listed) as numbered where f = ? limit 1")
                         .arg(field, m_forward),
                     m_values + QVariantList{value});
        if (!q.next())
            return -1;
        row = q.value(0).toLongLong();
        q.finish();
    }
    return row < m_rows ? int(row) : -1;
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
    // the pages about what is shown: a grid's view and a step or two either way
    constexpr int keptPages = 8;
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
    // Counted after its first page, the list may have fewer rows than that page showed.
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_row >= m_model.rowCount()) {
            m_row = m_model.rowCount() - 1;
            emit currentChanged(m_row);
        }
    });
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
    const QVariant key = m_key.isEmpty() || m_row < 0 ? QVariant() : value(m_key);
    run(m_row < 0 ? 0 : m_row);
    // Where the row is still at its place (the usual case) it is not looked for.
    if (key.isNull() || (m_row >= 0 && value(m_key) == key))
        return;
    const int at = findRow(m_key, key);
    if (at >= 0 && at != m_row) {
        m_row = at;
        emit currentChanged(m_row);
    }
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
    // A row past the first page is found by the count of them all.
    const int rows = keepRow < m_model.rowCount() ? m_model.rowCount() : rowCount();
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

int ListQuery::rowCount() const
{
    m_model.countRows();
    return m_model.rowCount();
}

bool ListQuery::setCurrentRow(int row)
{
    if (row == m_row)
        return true;
    if (row >= m_model.rowCount())
        m_model.countRows();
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

int ListQuery::findRow(const QString& field, const QVariant& value) const
{
    return m_open ? m_model.findRow(field, value) : -1;
}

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
