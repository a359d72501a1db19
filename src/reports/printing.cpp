#include "reports/printing.h"

#include "ui/app.h"
#include "ui/grid.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace reports {

void previewPaper(ui::App& app, QWidget* owner, const Paper& paper)
{
    auto* dialog = new QPrintPreviewDialog(owner);
    dialog->setObjectName(QStringLiteral("preview_frm"));
    dialog->setWindowTitle(QStringLiteral("ตัวอย่างก่อนพิมพ์ - ") + paper.title);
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
    dialog.setWindowTitle(QStringLiteral("พิมพ์") + paper.title);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (paintPaper(paper, &printer) == 0)
        app.msg().error(QStringLiteral("ไม่สามารถพิมพ์%1ได้").arg(paper.title));
}

void savePaperPdf(ui::App& app, QWidget* owner, const Paper& paper)
{
    // A document id such as R2569/001 cannot stand in a file name as it is.
    static const QRegularExpression unfit(QStringLiteral("[/\\\\:*?\"<>|]"));
    QString name = paper.fileName.isEmpty() ? paper.title : paper.fileName;
    name.replace(unfit, QStringLiteral("-"));
    const QString path =
        ui::askSaveFile(owner, QStringLiteral("บันทึกเป็นแฟ้ม PDF"), name + QStringLiteral(".pdf"),
                        QStringLiteral("แฟ้ม PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!writePdf(paper, path, &error)) {
        app.msg().error(QStringLiteral("ไม่สามารถบันทึกแฟ้ม %1 ได้ (%2)")
                            .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    app.msg().info(QStringLiteral("บันทึกแฟ้ม %1 เรียบร้อยแล้ว").arg(QDir::toNativeSeparators(path)));
}

} // namespace reports
