#pragma once

#include "data/listquery.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <functional>

namespace ui {

class App;

// Boxes showing one field of a list query's current row. A form places them (read-only
// unless it says otherwise); their window binds each to its list and field. A box a
// window edits the row in place through tells, by edited(), whether the user changed it
// since it was last loaded.
class BoundEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit BoundEdit(QWidget* parent = nullptr);
    void bind(data::ListQuery* query, const QString& field);
    bool edited() const { return m_edited; }
    void load();
    const QString& field() const { return m_field; }

private:
    data::ListQuery* m_query = nullptr;
    QString m_field;
    bool m_edited = false;
};

class BoundLabel : public QLabel {
    Q_OBJECT
public:
    explicit BoundLabel(QWidget* parent = nullptr);
    void bind(data::ListQuery* query, const QString& field);
    void load();

private:
    data::ListQuery* m_query = nullptr;
    QString m_field;
};

class BoundMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit BoundMemo(QWidget* parent = nullptr);
    void bind(data::ListQuery* query, const QString& field);
    void load();

private:
    data::ListQuery* m_query = nullptr;
    QString m_field;
};

// The boxes of a window's detail pane that edit the current row of a list in place. What
// the user typed is written by the window's post when another row becomes current, on
// refresh, and wherever the window calls write() (before its other handlers and on
// closing); Esc in a box gives it up. After a write the list is read again and the
// written row, found by its key, stays current even when a new name moved it.
class InPlacePane : public QObject {
    Q_OBJECT
public:
    // Checks and writes the changed boxes; *wrote tells whether a row was written. False,
    // with the message shown, when the change was refused, the row was found deleted by
    // another program (the list then shows it gone, and what was typed goes with it) or
    // the write failed.
    using Post = std::function<bool(bool* wrote)>;
    InPlacePane(App& app, data::ListQuery& list, QString keyField, QList<BoundEdit*> boxes,
                Post post, QObject* parent);

    const QList<BoundEdit*>& boxes() const { return m_boxes; }
    // True when there was nothing to write or it was written.
    bool write();
    // Gives up what was typed: the boxes show the current row again.
    void discard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool leaveRow();
    void refreshWritten();
    // Makes the row of this key current; throws DbError.
    void showRow(const QString& key);

    App& m_app;
    data::ListQuery& m_list;
    QString m_key;
    QList<BoundEdit*> m_boxes;
    Post m_post;
    bool m_stale = false; // the list shows the row as it was before the pane wrote it
};

// First, prior, next, last and refresh over a list query; its window gives it the list.
class Navigator : public QWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);
    void setList(data::ListQuery* query, App& app);
};

} // namespace ui
