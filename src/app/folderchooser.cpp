/*
 * Ties a drive list and a folder tree over one read-only file system model that shows folders
 * only, and keeps the chosen folder's path in m_folder. fillDrives puts the system root first and
 * then the other ready volumes, sorted, each item holding its root path as data. showDrive selects
 * a drive, refilling or extending the list when the drive is missing, and roots the tree just
 * above that drive. choose and pickDrive both go through showDrive and then set the tree's current
 * folder; any change of the current folder updates m_folder and emits changed.
 */
#include "app/folderchooser.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStorageInfo>
#include <QTreeView>

namespace app {

FolderChooser::FolderChooser(QComboBox* drives, QTreeView* folders, QObject* parent)
    : QObject(parent), m_drives(drives), m_folders(folders), m_model(new QFileSystemModel(this))
{
    // Files never appear. Drives lets drive entries show where the system has them.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setReadOnly(true);
    m_folders->setModel(m_model);
    // Only column 0, the name, stays visible.
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_folders->hideColumn(c);
    m_folders->header()->hide();
    fillDrives();

    connect(m_drives, &QComboBox::textActivated, this, &FolderChooser::pickDrive);
    connect(m_folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderChooser::folderChanged);
    connect(m_folders, &QTreeView::clicked, this, &FolderChooser::clicked);
}

void FolderChooser::fillDrives()
{
    const QString root = QStorageInfo::root().rootPath();
    QStringList others;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // A root path mounted more than once is listed once, and the system root is never repeated
        // after the first item.
        if (v.isValid() && v.isReady() && v.rootPath() != root && !others.contains(v.rootPath()))
            others << v.rootPath();
    }
    others.sort();
    m_drives->clear();
    // The text shows native separators, while the data keeps the '/' path that findData searches
    // by.
    for (const QString& path : QStringList{root} + others)
        m_drives->addItem(QDir::toNativeSeparators(path), path);
}

void FolderChooser::showDrive(const QString& root)
{
    int at = m_drives->findData(root);
    if (at < 0) { // mounted since the list was filled
        fillDrives();
        at = m_drives->findData(root);
    }
    if (at < 0) { // a volume the system does not list among its own
        m_drives->addItem(QDir::toNativeSeparators(root), root);
        at = m_drives->count() - 1;
    }
    m_drives->setCurrentIndex(at);
    m_model->setRootPath(root);
    // The drive's root is the tree's top folder, so that it can be chosen too.
    m_folders->setRootIndex(m_model->index(root).parent());
}

void FolderChooser::choose(const QString& folder)
{
    const QString path = QDir(folder).absolutePath();
    // The drive is the mount point of the volume that holds the path.
    showDrive(QStorageInfo(path).rootPath());
    const QModelIndex index = m_model->index(path);
    m_folders->setCurrentIndex(index);
    m_folders->scrollTo(index);
    // Set after the tree is moved, so the absolute path given stands even when the model has no
    // index for it.
    m_folder = path;
}

void FolderChooser::pickDrive()
{
    const QString root = m_drives->currentData().toString();
    showDrive(root);
    const QModelIndex index = m_model->index(root);
    m_folders->setCurrentIndex(index);
    m_folders->expand(index);
    // The root becomes the folder even when the tree's current index did not change.
    m_folder = root;
    emit changed();
}

void FolderChooser::folderChanged()
{
    const QModelIndex current = m_folders->currentIndex();
    // With no current folder, m_folder keeps its last value and no signal goes out.
    if (!current.isValid())
        return;
    m_folder = m_model->filePath(current);
    emit changed();
}

} // namespace app
