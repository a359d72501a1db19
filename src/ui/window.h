#pragma once

#include "data/changes.h"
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
    // The window shows these registers: when a commit changes one of them, it refreshes
    // at once if it is shown, otherwise when it is next shown.
    void listen(data::Registers registers);
    // What a change of a register it shows does: by default its open lists run again,
    // each keeping its current row where that row still exists.
    virtual void refresh();
    void showEvent(QShowEvent* event) override;
    // Hides the window, bypassing reject(), which a document window gives its cancel.
    void closeWindow();

    App& m_app;

private:
    void changed(data::Registers registers);

    Reload m_reload;
    data::Registers m_listened;
    bool m_stale = false; // a register it shows changed while it was hidden
};

} // namespace ui
