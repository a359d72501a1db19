#include "floor.h"

#include <QElapsedTimer>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace bench {

StatementLog::StatementLog(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        m_db = *static_cast<sqlite3* const*>(v.constData());
    if (m_db)
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementLog::traced, this);
}

StatementLog::~StatementLog()
{
    if (m_db)
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

void StatementLog::start()
{
    m_statements.clear();
    m_on = true;
}

QStringList StatementLog::stop()
{
    m_on = false;
    return std::exchange(m_statements, {});
}

int StatementLog::traced(unsigned kind, void* self, void* statement, void* text)
{
    auto* log = static_cast<StatementLog*>(self);
    if (kind != SQLITE_TRACE_STMT || !log->m_on)
        return 0;
    // A trigger's statements come as comments of the statement that fired them.
    if (static_cast<const char*>(text)[0] == '-' && static_cast<const char*>(text)[1] == '-')
        return 0;
    char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    if (expanded) {
        log->m_statements << QString::fromUtf8(expanded);
        sqlite3_free(expanded);
    }
    return 0;
}

BareRunner::BareRunner(const QString& path, bool withStatements) : m_withStatements(withStatements)
{
    sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(m_db, 5000);
    // the page cache the program's connection has
    sqlite3_exec(m_db, withStatements ? "pragma cache_size = -32768" : "pragma cache_size = 16",
                 nullptr, nullptr, nullptr);
}

BareRunner::~BareRunner() { sqlite3_close(m_db); }

double BareRunner::run(const QStringList& statements, bool* ok)
{
    *ok = true;
    if (!m_withStatements)
        return 0;
    QList<QByteArray> texts;
    for (const QString& s : statements)
        texts << s.toUtf8();
    QElapsedTimer clock;
    clock.start();
    for (const QByteArray& text : texts) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &s, nullptr) !=
            SQLITE_OK) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            *ok = false;
            continue;
        }
        int rc;
        qint64 sink = 0;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const int columns = sqlite3_column_count(s);
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER:
                    sink += sqlite3_column_int64(s, c);
                    break;
                case SQLITE_FLOAT:
                    sink += qint64(sqlite3_column_double(s, c));
                    break;
                case SQLITE_TEXT:
                    sink += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c) != nullptr);
                    break;
                case SQLITE_BLOB:
                    sink += sqlite3_column_bytes(s, c) + (sqlite3_column_blob(s, c) != nullptr);
                    break;
                default:
                    break;
                }
            }
        }
        Q_UNUSED(sink);
        if (rc != SQLITE_DONE) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            *ok = false;
        }
        sqlite3_finalize(s);
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

qint64 BareRunner::count(const QString& sql)
{
    sqlite3_stmt* s = nullptr;
    const QByteArray text = sql.toUtf8();
    qint64 value = -1;
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        value = sqlite3_column_int64(s, 0);
    else
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(s);
    return value;
}

} // namespace bench
