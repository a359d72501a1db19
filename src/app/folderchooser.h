#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace app {

// A drive list and a folder tree working together, as the backup and restore windows
// choose a folder: the drive list holds the mounted volumes (the root first), the tree
// the folders of the drive picked there. The folder chosen is the tree's current one,
// or the drive's root until a folder of it is chosen.
class FolderChooser : public QObject {
    Q_OBJECT
public:
    FolderChooser(QComboBox* drives, QTreeView* folders, QObject* parent);

    // The folder chosen, its full path with '/' between names.
    QString folder() const { return m_folder; }
    // Chooses the folder, and its drive in the drive list.
    void choose(const QString& folder);

signals:
    // The user chose another folder, or clicked the one chosen.
    void changed();
    void clicked();

private:
    void fillDrives();
    void showDrive(const QString& root);
    void pickDrive();
    void folderChanged();

    QComboBox* m_drives;
    QTreeView* m_folders;
    QFileSystemModel* m_model;
    QString m_folder;
};

} // namespace app
