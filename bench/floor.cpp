/*
 * Captures the statements the program's connection runs and replays them on a separate connection,
 * to time the database alone. StatementLog hooks the Qt driver's handle: SQLite through
 * sqlite3_trace_v2, and PostgreSQL through PQtrace into an in-memory stream that stop parses.
 * BareRunner (file) and ServerBare (server) drop transaction control, run the rest between begin
 * and rollback, and read every result value so fetching is timed too. Each capture needs start
 * before stop, and stop hands back and clears what was gathered.
 */
#include "floor.h"

#include <QElapsedTimer>
#include <QSqlDriver>
#include <QVariant>

#include <QRegularExpression>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace bench {

StatementLog::StatementLog(const QSqlDatabase& db)
{
    // The type name inside the QVariant tells which C library lies under the driver; a name
    // matching neither leaves both pointers null, and nothing is recorded.
    const QVariant v = db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        m_db = *static_cast<sqlite3* const*>(v.constData());
    if (v.isValid() &&
        (qstrcmp(v.typeName(), "PGconn*") == 0 || qstrcmp(v.typeName(), "pg_conn*") == 0))
        m_server = *static_cast<pg_conn* const*>(v.constData());
    if (m_db)
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementLog::traced, this);
    if (m_server) {
        // open_memstream grows m_traced as libpq writes; m_traced and m_tracedSize are current
        // only after a flush, which is why start and stop flush before using them.
        m_trace = open_memstream(&m_traced, &m_tracedSize);
        PQtrace(m_server, m_trace);
        PQsetTraceFlags(m_server, PQTRACE_SUPPRESS_TIMESTAMPS);
    }
}

StatementLog::~StatementLog()
{
    if (m_db)
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    if (m_server) {
        PQuntrace(m_server);
        std::fclose(m_trace);
        std::free(m_traced);
    }
}

void StatementLog::start()
{
    m_statements.clear();
    if (m_trace) {
        std::fflush(m_trace);
        // Rewinding puts the write position back at the buffer's start, so what is parsed at stop
        // is only what was traced since this start.
        std::rewind(m_trace);
        std::fflush(m_trace);
    }
    // traced appends SQLite statements only while m_on is set; the libpq trace writes all the
    // time.
    m_on = true;
}

QStringList StatementLog::stop()
{
    m_on = false;
    if (m_trace) {
        // One message a line, "F <length> Query "<text>"", its text as sent, line ends
        // and all; what the server answered ("B" lines) is left out.
        std::fflush(m_trace);
        const QString traced = QString::fromUtf8(m_traced, qsizetype(m_tracedSize));
        static const QRegularExpression message(QStringLiteral("^[FB]\\t\\d+\\t"),
                                                QRegularExpression::MultilineOption);
        const QStringList lines = traced.split(QLatin1Char('\n'));
        QString current;
        auto take = [&] {
            static const QString query = QStringLiteral("F\t");
            // at is the tab before Query, and at + 9 skips tab, Query, tab, space and quote; size
            // - at - 10 also drops the closing quote.
            const qsizetype at = current.indexOf(QLatin1String("\tQuery\t \""));
            if (current.startsWith(query) && at > 0 && current.endsWith(QLatin1Char('"')))
                m_statements << current.mid(at + 9, current.size() - at - 10);
            current.clear();
        };
        for (const QString& line : lines) {
            // A line that starts a message ends the one being gathered; other lines continue its
            // text, such as line breaks inside a query, and lines before the first message are
            // dropped.
            if (message.match(line).hasMatch()) {
                take();
                current = line;
            } else if (!current.isEmpty()) {
                current += QLatin1Char('\n') + line;
            }
        }
        take();
        std::rewind(m_trace);
        std::fflush(m_trace);
    }
    return std::exchange(m_statements, {});
}

bool isTransactionControl(const QString& statement)
{
    static const QRegularExpression control(
        QStringLiteral("^\\s*(begin|commit|end|rollback|savepoint|release)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return control.match(statement).hasMatch();
}

ServerBare::ServerBare(const QString& address)
{
    m_conn = PQconnectdb(address.toUtf8().constData());
    if (PQstatus(m_conn) != CONNECTION_OK)
        m_error = QString::fromUtf8(PQerrorMessage(m_conn));
}

ServerBare::~ServerBare() { PQfinish(m_conn); }

double ServerBare::run(const QStringList& statements, bool* ok)
{
    *ok = m_error.isEmpty();
    if (!*ok)
        return 0;
    auto plain = [&](const char* sql) { PQclear(PQexec(m_conn, sql)); };
    // The names the program's statements were prepared under are free again.
    plain("deallocate all");
    // The replay runs in one transaction that is rolled back, so statements that write leave the
    // server's data as it was.
    plain("begin");
    QList<QByteArray> texts;
    for (const QString& s : statements)
        if (!isTransactionControl(s))
            texts << s.toUtf8();
    QElapsedTimer clock;
    clock.start();
    qint64 sink = 0;
    for (const QByteArray& text : texts) {
        PGresult* r = PQexec(m_conn, text.constData());
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_TUPLES_OK) {
            for (int row = 0; row < PQntuples(r); ++row)
                for (int c = 0; c < PQnfields(r); ++c)
                    sink += PQgetlength(r, row, c) + (PQgetvalue(r, row, c) != nullptr);
        } else if (status != PGRES_COMMAND_OK && *ok) {
            m_error = QString::fromUtf8(PQresultErrorMessage(r)) + QStringLiteral(" in: ") +
                      QString::fromUtf8(text.left(200));
            *ok = false;
        }
        PQclear(r);
    }
    Q_UNUSED(sink);
    const double took = double(clock.nsecsElapsed()) / 1e9;
    plain("rollback");
    return took;
}

int StatementLog::traced(unsigned kind, void* self, void* statement, void* text)
{
    auto* log = static_cast<StatementLog*>(self);
    if (kind != SQLITE_TRACE_STMT || !log->m_on)
        return 0;
    // A trigger's statements come as comments of the statement that fired them.
    if (static_cast<const char*>(text)[0] == '-' && static_cast<const char*>(text)[1] == '-')
        return 0;
    // The bound values are written into the text, so the log replays as plain SQL; a null result
    // drops that statement.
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
        if (!isTransactionControl(s))
            texts << s.toUtf8();
    sqlite3_exec(m_db, "begin", nullptr, nullptr, nullptr);
    QElapsedTimer clock;
    clock.start();
    for (const QByteArray& text : texts) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &s, nullptr) !=
            SQLITE_OK) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            *ok = false;
            // A statement that fails to prepare is skipped, and the rest still run; m_error holds
            // the last failure's text.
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
        // A step ending in anything but SQLITE_DONE marks the run as failed, but its time still
        // counts.
        if (rc != SQLITE_DONE) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            *ok = false;
        }
        sqlite3_finalize(s);
    }
    const double took = double(clock.nsecsElapsed()) / 1e9;
    sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
    return took;
}

qint64 BareRunner::count(const QString& sql)
{
    sqlite3_stmt* s = nullptr;
    const QByteArray text = sql.toUtf8();
    // -1 also stands for a statement that returns no row.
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
