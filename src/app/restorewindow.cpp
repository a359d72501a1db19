#include "app/restorewindow.h"

#include "app/copyfailure.h"
#include "app/folderchooser.h"
#include "app/texts.h"
#include "data/database.h"
#include "data/listquery.h"

#include "ui_restorewindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {

namespace {
const QString restartText = QStringLiteral("กรุณาเริ่มโปรแกรมใหม่อีกครั้งเพื่อทำการจัดเตรียมฐานข้อมูล");
} // namespace

RestoreWindow::RestoreWindow(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::rollback_frm>())
{
    m_ui->setupUi(this);
    m_folders = new FolderChooser(m_ui->dri_cbx, m_ui->dir_list, this);
    m_folders->choose(QDir::currentPath());
    connect(m_folders, &FolderChooser::changed, this, &RestoreWindow::listFiles);
    connect(m_ui->file_list, &QListWidget::currentRowChanged, this, &RestoreWindow::showFile);
    connect(m_ui->file_list, &QListWidget::itemDoubleClicked, this, &RestoreWindow::showFile);
    connect(m_ui->sav_btn, &QPushButton::clicked, this, &RestoreWindow::restore);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &RestoreWindow::showChosen);
}

RestoreWindow::~RestoreWindow() = default;

// At each opening the list shows the copies now in the folder; the file chosen before
// stays chosen while it is there.
void RestoreWindow::load()
{
    const QListWidgetItem* current = m_ui->file_list->currentItem();
    const QString chosen = current ? current->text() : QString();
    const QSignalBlocker quiet(m_ui->file_list);
    m_ui->file_list->clear();
    const QString database = QFileInfo(m_app.databasePath()).fileName();
    // Backup copies keep the database's name, in any letter case.
    m_ui->file_list->addItems(
        QDir(m_folders->folder()).entryList({database}, QDir::Files, QDir::Name));
    const QList<QListWidgetItem*> again = m_ui->file_list->findItems(chosen, Qt::MatchExactly);
    if (!chosen.isEmpty() && !again.isEmpty())
        m_ui->file_list->setCurrentItem(again.first());
}

void RestoreWindow::listFiles()
{
    m_ui->file_list->setCurrentRow(-1);
    load();
    showFile();
}

QString RestoreWindow::chosenFile() const
{
    const QListWidgetItem* item = m_ui->file_list->currentItem();
    if (!item || m_ui->file_list->currentRow() < 0)
        return {};
    return QDir::toNativeSeparators(QDir(m_folders->folder()).filePath(item->text()));
}

void RestoreWindow::showFile() { m_ui->file_text->setText(chosenFile()); }

void RestoreWindow::showChosen() { m_app.msg().info(chosenFile()); }

void RestoreWindow::restore()
{
    const QString chosen = m_ui->file_text->text();
    // Said before the copy, and whatever the copy then gives.
    m_app.msg().info(restartText);
    QString error;
    const auto result = replaceDatabase(chosen, &error);
    if (result == ui::FileCopyService::Result::Copied) {
        m_app.endProgram();
        return;
    }
    if (result == ui::FileCopyService::Result::Failed)
        m_app.files().showFailure(error);
    m_app.msg().info(QStringLiteral("Cancelled"));
    // Nothing works without the database; when it could not be opened again, the
    // program ends once the user has been told.
    if (!m_app.db().isOpen())
        m_app.endProgram(1);
}

// The chosen copy is brought beside the database and checked there, so what takes the
// database's place is exactly what was checked; the database is replaced in one step.
// A copy made while a program was writing to it has that write's journal beside it: the
// journal comes along, and the unfinished write is taken back on the program's own copy
// (the chosen file and its journal are only read), so the database put in place is the
// one of the last commit and never half of a write.
ui::FileCopyService::Result RestoreWindow::replaceDatabase(const QString& chosen, QString* error)
{
    using Result = ui::FileCopyService::Result;
    const QString database = m_app.databasePath();
    const QString dataFolder = QFileInfo(database).absolutePath();
    const QFileInfo source(chosen);
    if (chosen.trimmed().isEmpty()) {
        *error = QStringLiteral("ไม่ได้เลือกแฟ้มที่จะเรียกคืน");
        return Result::Failed;
    }
    if (!source.isFile()) {
        *error = text::fileGone.arg(QDir::toNativeSeparators(chosen));
        return Result::Failed;
    }
    if (source.canonicalFilePath() == QFileInfo(database).canonicalFilePath()) {
        *error = QStringLiteral("แฟ้ม %1 คือฐานข้อมูลที่ใช้งานอยู่").arg(QDir::toNativeSeparators(chosen));
        return Result::Failed;
    }
    // The folder takes the copy, its journal and the safety copy of the database while
    // the database is still there; the next start could not open one in a read-only
    // folder.
    const QString journal = chosen + QStringLiteral("-journal");
    const qint64 room = source.size() + QFileInfo(journal).size() + QFileInfo(database).size();
    if (const QString problem = folderProblem(dataFolder, room, Folder::OfDatabase);
        !problem.isEmpty()) {
        *error = failureText(text::restoreFailed, problem, {});
        return Result::Failed;
    }
    if (!m_app.files().replace(database))
        return Result::Aborted;

    const QString incoming = ui::partFileOf(database);
    const QString incomingJournal = incoming + QStringLiteral("-journal");
    // A journal left from an earlier attempt would be played back into the new copy.
    Result result = Result::Failed;
    if (!ui::removeFile(incomingJournal, error)) {
        *error = failureText(text::restoreFailed, writeFailure(dataFolder, 0, Folder::OfDatabase),
                             *error);
    } else {
        result = m_app.files().copyFile(chosen, incoming, error);
        if (result == Result::Failed)
            *error = failureText(text::restoreFailed,
                                 copyFailure(chosen, dataFolder, Folder::OfDatabase), *error);
    }
    if (result == Result::Copied && QFileInfo::exists(journal)) {
        result = m_app.files().copyFile(journal, incomingJournal, error);
        if (result == Result::Failed)
            *error = failureText(text::restoreFailed,
                                 copyFailure(journal, dataFolder, Folder::OfDatabase), *error);
    }
    if (result == Result::Copied) {
        *error = data::takeBackUnfinishedWrite(incoming, chosen);
        if (error->isEmpty())
            *error = data::databaseFileProblem(incoming, true, chosen);
        if (!error->isEmpty())
            result = Result::Failed;
    }
    if (result == Result::Copied)
        result = putInPlace(incoming, error);
    if (result != Result::Copied) {
        QFile::remove(incoming);
        QFile::remove(incomingJournal);
    }
    return result;
}

// Closes the connection, keeps the database as it stands as the safety copy, and moves
// the checked copy over it. Whatever fails, the database is opened again as it was.
ui::FileCopyService::Result RestoreWindow::putInPlace(const QString& incoming, QString* error)
{
    using Result = ui::FileCopyService::Result;
    const QString database = m_app.databasePath();
    if (!m_app.closeDatabase()) {
        *error = m_app.databaseError();
        return Result::Failed;
    }
    const QString dataFolder = QFileInfo(database).absolutePath();
    const QString safety = database + QStringLiteral(".old");
    const QString safetyPart = ui::partFileOf(safety);
    Result result = m_app.files().copyFile(database, safetyPart, error);
    if (result == Result::Failed)
        *error = failureText(text::restoreFailed,
                             copyFailure(database, dataFolder, Folder::OfDatabase), *error);
    if (result == Result::Copied &&
        (!ui::moveOver(safetyPart, safety, error) || !ui::moveOver(incoming, database, error))) {
        *error = failureText(text::restoreFailed, writeFailure(dataFolder, 0, Folder::OfDatabase),
                             *error);
        result = Result::Failed;
    }
    if (result == Result::Copied)
        return result;

    QFile::remove(safetyPart);
    if (m_app.reopenDatabase())
        data::ListQuery::reopenAllOpen();
    else
        *error += QLatin1Char('\n') + m_app.databaseError();
    return result;
}

} // namespace app
