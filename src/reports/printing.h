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

// Gives a report window's preview, print and PDF buttons their paper, made when one is
// pressed; each runs as a handler.
void connectPaperButtons(ui::App& app, QWidget* owner, const std::function<Paper()>& paper,
                         QAbstractButton* preview, QAbstractButton* print, QAbstractButton* pdf);

} // namespace reports
