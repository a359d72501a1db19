#pragma once

#include "data/listquery.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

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

// First, prior, next, last and refresh over a list query; its window gives it the list.
class Navigator : public QWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);
    void setList(data::ListQuery* query, App& app);
};

} // namespace ui
