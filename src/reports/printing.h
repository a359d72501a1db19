#pragma once

#include "reports/paper.h"

#include <functional>

class QAbstractButton;
class QWidget;

namespace ui {
class App;
}

namespace reports {

// What the buttons of a report do with its paper. The preview is Qt's print preview,
// from which the user can print as well.
void previewPaper(ui::App& app, QWidget* owner, const Paper& paper);
// Asks for a printer and prints the paper on it.
void printPaper(ui::App& app, QWidget* owner, const Paper& paper);
// Asks for a file name and writes the paper there as PDF, telling the user how it went.
void savePaperPdf(ui::App& app, QWidget* owner, const Paper& paper);

// The buttons of a report window that act on its paper.
struct PaperButtons {
    QAbstractButton* preview; // none where the window shows its pages itself
    QAbstractButton* print;
    QAbstractButton* pdf;
    QAbstractButton* office; // opens the office's particulars printed at the head
};
// Gives the buttons what they do, with the paper made at each click; each runs as a
// handler of the application, which shows a statement that fails.
void connectPaperButtons(ui::App& app, QWidget* owner, const PaperButtons& buttons,
                         const std::function<Paper()>& paper);

} // namespace reports
