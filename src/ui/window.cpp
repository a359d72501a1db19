#include "ui/window.h"

#include "ui/charlimit.h"

#include <QShowEvent>

namespace ui {

Window::Window(App& app, Reload reload) : QDialog(app.mainWindow()), m_app(app), m_reload(reload) {}

void Window::created()
{
    // The form's length limits count characters, never half of one.
    applyCharacterLimits(this);
    m_app.handle([this] { load(); });
}

void Window::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_reload == Reload::EachShowing && !event->spontaneous())
        m_app.handle([this] { load(); });
}

void Window::closeWindow() { QDialog::done(QDialog::Rejected); }

} // namespace ui
