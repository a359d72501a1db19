#include "ui/window.h"

#include "data/listquery.h"
#include "ui/charlimit.h"

#include <QShowEvent>

#include <utility>

namespace ui {

Window::Window(App& app, Reload reload) : QDialog(app.mainWindow()), m_app(app), m_reload(reload) {}

void Window::created()
{
    // The form's length limits count characters, never half of one.
    applyCharacterLimits(this);
    // A window that fills itself at each showing computes nothing until it is shown: the
    // start-up reads no list or report that nobody opened.
    if (m_reload == Reload::AtCreation)
        m_app.handle([this] { load(); });
}

void Window::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    const bool stale = std::exchange(m_stale, false);
    if (m_reload == Reload::EachShowing)
        m_app.handle([this] { load(); });
    else if (stale)
        m_app.handle([this] { refresh(); });
}

void Window::listen(data::Registers registers)
{
    if (!m_listened)
        connect(&data::Changes::of(m_app.db()), &data::Changes::changed, this, &Window::changed);
    m_listened |= registers;
}

void Window::changed(data::Registers registers)
{
    if (!(registers & m_listened))
        return;
    if (isVisible())
        m_app.handle([this] { refresh(); });
    else
        m_stale = true;
}

void Window::refresh()
{
    // A detail list runs again with its master.
    for (data::ListQuery* list : findChildren<data::ListQuery*>()) {
        if (list->isOpen() && !list->hasMaster())
            list->reopen();
    }
}

void Window::closeWindow() { QDialog::done(QDialog::Rejected); }

} // namespace ui
