#include "ui/bound.h"

#include "data/values.h"
#include "ui/app.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

#include <functional>

namespace ui {

namespace {
QString shown(const data::ListQuery* q, const QString& field)
{
    return q ? data::displayText(q->value(field), field) : QString();
}
} // namespace

BoundEdit::BoundEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
}

void BoundEdit::bind(data::ListQuery* query, const QString& field)
{
    Q_ASSERT(!m_query && query);
    m_query = query;
    m_field = field;
    connect(query, &data::ListQuery::currentChanged, this, &BoundEdit::load);
    load();
}

void BoundEdit::load()
{
    setText(shown(m_query, m_field));
    setCursorPosition(0);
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
    const QList<std::pair<const char*, std::function<void()>>> steps{
        {"first", [query] { query->first(); }},
        {"prior", [query] { query->prior(); }},
        {"next", [query] { query->next(); }},
        {"last", [query] { query->last(); }},
        {"refresh",
         [query] {
             if (query->isOpen())
                 query->reopen();
         }},
    };
    for (const auto& [name, act] : steps) {
        auto* b = findChild<QToolButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        connect(b, &QToolButton::clicked, this, [&app, act] { app.handle(act); });
    }
}

} // namespace ui
