/*
 * Carries out what a report's preview, print and PDF buttons do with its Paper, each ending in
 * paintPaper or writePdf, and tells the user through the application's messages when printing or
 * saving fails and when a PDF is saved. connectPaperButtons ties a window's three buttons to these
 * functions, building a fresh Paper from the window at every click.
 */
#include "reports/printing.h"

#include "reports/texts.h"
#include "ui/app.h"
#include "ui/grid.h"

#include <QAbstractButton>
#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace reports {

void previewPaper(ui::App& app, QWidget* owner, const Paper& paper)
{
    // The dialog is made on the heap and deleted when it is closed, since it outlives this call.
    auto* dialog = new QPrintPreviewDialog(owner);
    dialog->setObjectName(QStringLiteral("preview_frm"));
    dialog->setWindowTitle(text::previewCaption + paper.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->resize(820, 900);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [paper](QPrinter* printer) { paintPaper(paper, printer); });
    app.showModal(dialog);
}

void printPaper(ui::App& app, QWidget* owner, const Paper& paper)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(paper.title);
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(text::printCaption + paper.title);
    // A cancelled print dialog prints nothing and shows no message.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (paintPaper(paper, &printer) == 0)
        app.msg().error(text::printFailed.arg(paper.title));
}

void savePaperPdf(ui::App& app, QWidget* owner, const Paper& paper)
{
    // A document id such as R2569/001 cannot stand in a file name as it is.
    static const QRegularExpression unfit(QStringLiteral("[/\\\\:*?\"<>|]"));
    QString name = paper.fileName.isEmpty() ? paper.title : paper.fileName;
    name.replace(unfit, QStringLiteral("-"));
    const QString path =
        ui::askSaveFile(owner, text::pdfCaption, name + QStringLiteral(".pdf"), text::pdfFilter);
    // An empty path means the user cancelled the save dialog.
    if (path.isEmpty())
        return;
    QString error;
    if (!writePdf(paper, path, &error)) {
        app.msg().error(text::pdfFailed.arg(QDir::toNativeSeparators(path), error));
        return;
    }
    app.msg().info(text::pdfSaved.arg(QDir::toNativeSeparators(path)));
}

void connectPaperButtons(ui::App& app, QWidget* owner, const std::function<Paper()>& paper,
                         QAbstractButton* preview, QAbstractButton* print, QAbstractButton* pdf)
{
    // The function that makes the paper is copied into each connection and called only on a click,
    // so every press reflects the window as it is then; with owner as context, the connections end
    // when the owner is destroyed, and app is held by reference, so it must outlive the owner.
    QObject::connect(preview, &QAbstractButton::clicked, owner, [&app, owner, paper] {
        app.handle([&] { previewPaper(app, owner, paper()); });
    });
    QObject::connect(print, &QAbstractButton::clicked, owner, [&app, owner, paper] {
        app.handle([&] { printPaper(app, owner, paper()); });
    });
    QObject::connect(pdf, &QAbstractButton::clicked, owner, [&app, owner, paper] {
        app.handle([&] { savePaperPdf(app, owner, paper()); });
    });
}

} // namespace reports
