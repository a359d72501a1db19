#pragma once

#include "ui/services.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class backup_frm;
}

namespace app {

class FolderChooser;

// Writes a copy of the database, as it stands while the program runs, into a folder
// the user chooses. Opened only from the menu.
class BackupWindow : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "backup_frm";

    explicit BackupWindow(ui::App& app);
    ~BackupWindow() override;

private slots:
    void showFolder();
    void save();

private:
    ui::FileCopyService::Result backUpInto(const QString& folder, QString* error);

    std::unique_ptr<Ui::backup_frm> m_ui;
    FolderChooser* m_folders;
};

} // namespace app
