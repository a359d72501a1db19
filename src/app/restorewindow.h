#pragma once

#include "ui/services.h"
#include "ui/window.h"

#include <memory>

namespace Ui {
class rollback_frm;
}

namespace app {

class FolderChooser;

// Puts a backup copy in the place of the database and ends the program, whose next start
// opens the copy. Opened only from the menu.
class RestoreWindow : public ui::Window {
    Q_OBJECT
public:
    static constexpr char formName[] = "rollback_frm";

    explicit RestoreWindow(ui::App& app);
    ~RestoreWindow() override;

protected:
    void load() override;

private slots:
    void listFiles();
    void showFile();
    void restore();
    void showChosen();

private:
    QString chosenFile() const;
    ui::FileCopyService::Result replaceDatabase(const QString& chosen, QString* error);
    ui::FileCopyService::Result putInPlace(const QString& incoming, QString* error);

    std::unique_ptr<Ui::rollback_frm> m_ui;
    FolderChooser* m_folders;
};

} // namespace app
