#pragma once

#include "ui/app.h"

#include <QDialog>

namespace ui {

// A window of the system: a dialog created once and kept for the run; closing only
// hides it. Its form (a Designer .ui file) gives its name, caption, size and controls;
// the class gives its behaviour. load() fills the window at creation, and again at each
// showing where the window reloads when opened (never on activation: a message box
// closing over it must not wipe what the user typed).
class Window : public QDialog {
    Q_OBJECT
public:
    enum class Reload { AtCreation, EachShowing };

    Window(App& app, Reload reload);

    // Run by App::add once the window is registered.
    void created();
    // The application the window belongs to, for the kit's widgets inside it.
    App& app() const { return m_app; }

protected:
    virtual void load() {}
    void showEvent(QShowEvent* event) override;
    // Hides the window, bypassing reject(), which a document window gives its cancel.
    void closeWindow();

    App& m_app;

private:
    Reload m_reload;
};

} // namespace ui
