#include "app/backupwindow.h"

#include "app/copyfailure.h"
#include "app/folderchooser.h"
#include "app/texts.h"
#include "data/database.h"

#include "ui_backupwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {

namespace {
// Pages the copy takes in one step (1 MB with the engine's 4 KB pages), between which it
// shows its progress and takes the user's abort.
constexpr int pagesPerStep = 256;
} // namespace

BackupWindow::BackupWindow(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::backup_frm>())
{
    m_ui->setupUi(this);
    m_folders = new FolderChooser(m_ui->dri_cbx, m_ui->dir_list, this);
    // At start-up the chosen folder is the program's current folder; later openings keep
    // the last folder chosen.
    m_folders->choose(QDir::currentPath());
    showFolder();
    connect(m_folders, &FolderChooser::changed, this, &BackupWindow::showFolder);
    connect(m_folders, &FolderChooser::clicked, this, &BackupWindow::showFolder);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &BackupWindow::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &BackupWindow::closeWindow);
}

BackupWindow::~BackupWindow() = default;

void BackupWindow::showFolder()
{
    m_ui->dir_text->setText(QDir::toNativeSeparators(m_folders->folder()));
}

void BackupWindow::save()
{
    // The copy goes to the folder chosen in the list, whatever was typed into the box.
    showFolder();
    QString error;
    const auto result = backUpInto(m_folders->folder(), &error);
    if (result == ui::FileCopyService::Result::Failed)
        m_app.files().showFailure(error);
    if (result != ui::FileCopyService::Result::Copied)
        m_app.msg().info(QStringLiteral("Cancelled"));
    closeWindow();
}

// The copy is written beside its target under another name and takes the target's name
// only when it is whole, so a copy already there stays as it was until then.
ui::FileCopyService::Result BackupWindow::backUpInto(const QString& folder, QString* error)
{
    using Result = ui::FileCopyService::Result;
    using Step = ui::FileCopyService::Step;
    ui::FileCopyService& files = m_app.files();
    const QFileInfo database(m_app.databasePath());
    if (QFileInfo(folder).canonicalFilePath() == database.canonicalPath()) {
        // A copy there would take the place of the database the program has open.
        *error = QStringLiteral("โฟลเดอร์ %1 เป็นที่เก็บฐานข้อมูลที่ใช้งานอยู่ "
                                "กรุณาเลือกโฟลเดอร์อื่น")
                     .arg(QDir::toNativeSeparators(folder));
        return Result::Failed;
    }
    // A folder that cannot take the copy is said so before anything is written.
    if (const QString problem = folderProblem(folder, database.size(), Folder::Chosen);
        !problem.isEmpty()) {
        *error = failureText(text::backupFailed, problem, {});
        return Result::Failed;
    }
    const QString target = QDir(folder).filePath(database.fileName());
    if (QFileInfo::exists(target) && !files.replace(target))
        return Result::Aborted;

    const QString part = ui::partFileOf(target);
    Result result = Result::Failed;
    if (ui::removeFile(part, error)) {
        data::DatabaseCopy copy(m_app.db(), part);
        result = files.run(
            database.fileName(),
            [&copy](ui::FileCopyService::Progress& progress, QString& why) {
                const data::DatabaseCopy::Step s = copy.step(pagesPerStep);
                progress.done = copy.pagesDone();
                progress.total = copy.pagesTotal();
                if (s == data::DatabaseCopy::Step::Failed) {
                    why = copy.error();
                    return Step::Failed;
                }
                return s == data::DatabaseCopy::Step::Done ? Step::Done : Step::More;
            },
            error);
    } // an unfinished copy is closed here
    if (result == Result::Copied && !ui::moveOver(part, target, error))
        result = Result::Failed;
    if (result == Result::Failed)
        *error = failureText(text::backupFailed,
                             writeFailure(folder, database.size(), Folder::Chosen), *error);
    if (result != Result::Copied) {
        QFile::remove(part);
        QFile::remove(part + QStringLiteral("-journal"));
    }
    return result;
}

} // namespace app
