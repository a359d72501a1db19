/*
 * Binds Qt boxes to one field of a list query's current row, and lets a detail pane edit that row
 * in place. Once bind() is called, each bound box reloads its text from the query whenever
 * currentChanged fires. InPlacePane gives the list a leave-row check, so the window's post runs as
 * the list leaves a row. After a write it marks the list stale, reopens it under App::handle and
 * makes the written row current again by its key. Navigator builds its five buttons at
 * construction; setList later wires them to the query's moves, finding each button by object name.
 */
#include "ui/bound.h"

#include "data/values.h"
#include "ui/app.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace ui {

namespace {
// Gives empty text when no query is bound, so a box loaded before bind() shows nothing; otherwise
// gives the current row's value, formatted by displayText for that field.
QString shown(const data::ListQuery* q, const QString& field)
{
    return q ? data::displayText(q->value(field), field) : QString();
}
} // namespace

BoundEdit::BoundEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    // textEdited fires only for user typing, not for setText, so load() can clear the flag without
    // it being set again at once.
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
}

void BoundEdit::bind(data::ListQuery* query, const QString& field)
{
    // Binding happens once: a second bind, or a null query, trips the assertion in debug builds.
    Q_ASSERT(!m_query && query);
    m_query = query;
    m_field = field;
    // Connected before the first load, so every later row change refreshes the box.
    connect(query, &data::ListQuery::currentChanged, this, &BoundEdit::load);
    load();
}

void BoundEdit::load()
{
    setText(shown(m_query, m_field));
    // Puts the cursor at the start, so a long value shows its beginning rather than its end.
    setCursorPosition(0);
    // The box now matches the stored value, so Esc finds nothing to discard here.
    m_edited = false;
}

BoundLabel::BoundLabel(QWidget* parent) : QLabel(parent) {}

void BoundLabel::bind(data::ListQuery* query, const QString& field)
{
    Q_ASSERT(!m_query && query);
    m_query = query;
    m_field = field;
    connect(query, &data::ListQuery::currentChanged, this, &BoundLabel::load);
    load();
}

void BoundLabel::load() { setText(shown(m_query, m_field)); }

BoundMemo::BoundMemo(QWidget* parent) : QPlainTextEdit(parent) { setReadOnly(true); }

void BoundMemo::bind(data::ListQuery* query, const QString& field)
{
    Q_ASSERT(!m_query && query);
    m_query = query;
    m_field = field;
    connect(query, &data::ListQuery::currentChanged, this, &BoundMemo::load);
    load();
}

void BoundMemo::load() { setPlainText(shown(m_query, m_field)); }

Navigator::Navigator(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The object names tie each button to its action in setList, so both lists must use the same
    // names.
    const struct {
        const char* name;
        QStyle::StandardPixmap icon;
        QString tip;
    } buttons[] = {
        {"first", QStyle::SP_MediaSkipBackward, QStringLiteral("รายการแรก")},
        {"prior", QStyle::SP_MediaSeekBackward, QStringLiteral("รายการก่อนหน้า")},
        {"next", QStyle::SP_MediaSeekForward, QStringLiteral("รายการถัดไป")},
        {"last", QStyle::SP_MediaSkipForward, QStringLiteral("รายการสุดท้าย")},
        {"refresh", QStyle::SP_BrowserReload, QStringLiteral("ปรับปรุงข้อมูล")},
    };
    for (const auto& s : buttons) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(s.name));
        b->setIcon(style()->standardIcon(s.icon));
        b->setToolTip(s.tip);
        b->setAutoRaise(false);
        row->addWidget(b);
    }
    row->addStretch();
}

void Navigator::setList(data::ListQuery* query, App& app)
{
    // The keys must match the object names given in the constructor, because findChild below looks
    // each button up by that name.
    const QList<std::pair<const char*, std::function<void()>>> steps{
        {"first", [query] { query->first(); }},
        {"prior", [query] { query->prior(); }},
        {"next", [query] { query->next(); }},
        {"last", [query] { query->last(); }},
        {"refresh",
         [query] {
             // Refresh on a closed list does nothing.
             if (query->isOpen())
                 query->reopen();
         }},
    };
    for (const auto& [name, act] : steps) {
        auto* b = findChild<QToolButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        // act is copied into the lambda because steps goes out of scope when setList returns. app
        // is captured by reference, so it must outlive the navigator.
        connect(b, &QToolButton::clicked, this, [&app, act] { app.handle(act); });
    }
}

InPlacePane::InPlacePane(App& app, data::ListQuery& list, QString keyField, QList<BoundEdit*> boxes,
                         Post post, QObject* parent)
    : QObject(parent), m_app(app), m_list(list), m_key(std::move(keyField)),
      m_boxes(std::move(boxes)), m_post(std::move(post))
{
    // Filtering each box lets Esc in any of them reach eventFilter before the box handles it.
    for (BoundEdit* box : m_boxes)
        box->installEventFilter(this);
    // The list gets leaveRow(), which runs the post and reports whether it succeeded.
    m_list.setLeaveRowCheck([this] { return leaveRow(); });
    // Any reopen, including one not started here, shows the stored values. That clears the stale
    // mark, so a pending refreshWritten returns at once.
    connect(&m_list, &data::ListQuery::reopened, this, [this] { m_stale = false; });
}

bool InPlacePane::leaveRow()
{
    bool wrote = false;
    // A failed post has already shown its message; false passes the refusal on to the caller.
    if (!m_post(&wrote))
        return false;
    if (wrote) {
        // The list still holds the row as it was. A re-run of the list that follows shows
        // it as written; after a move to another row it is read again once the move is
        // done.
        m_stale = true;
        // The refresh is deferred to the event loop so it does not run in the middle of the row
        // change. If a reopen comes first, m_stale is cleared and the deferred call does nothing.
        QTimer::singleShot(0, this, &InPlacePane::refreshWritten);
    }
    return true;
}

bool InPlacePane::write()
{
    bool wrote = false;
    if (!m_post(&wrote))
        return false;
    if (wrote) {
        m_stale = true;
        // No row change is under way here, so the refresh runs at once.
        refreshWritten();
    }
    return true;
}

void InPlacePane::discard()
{
    for (BoundEdit* box : m_boxes)
        box->load();
}

void InPlacePane::refreshWritten()
{
    // Skips when a reopen has already run since the write, or when the list is closed.
    if (!m_stale || !m_list.isOpen())
        return;
    // The key is read before the reopen, which can move the written row to another position.
    const QString key = m_list.field(m_key);
    discard(); // written already; the re-run loads the stored values
    m_app.handle([&] {
        m_list.reopen();
        showRow(key);
    });
}

void InPlacePane::showRow(const QString& key)
{
    const int row = m_list.currentRow();
    // Nothing to do when there is no current row or the current row already has the key.
    if (row < 0 || m_list.field(m_key) == key)
        return;
    // A renamed row moves in the name order, which shifts its neighbours by one.
    for (int near : {row - 1, row + 1}) {
        // Example: row 5 is renamed and, after the reopen, sorts one place earlier or later. Rows
        // 4 and 6 are checked before any SQL search.
        if (m_list.value(near, m_key).toString() == key) {
            m_list.setCurrentRow(near);
            return;
        }
    }
    // Found in SQL: the list reads only the page it stands on.
    const int found = m_list.findRow(m_key, key);
    // A key that is not found leaves the current row where the reopen put it.
    if (found >= 0)
        m_list.setCurrentRow(found);
}

bool InPlacePane::eventFilter(QObject* watched, QEvent* event)
{
    // Esc is consumed only when some box holds unsaved typing; otherwise it passes on to the box
    // as usual.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        for (BoundEdit* box : m_boxes) {
            if (box->edited()) {
                discard();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
