// The program: reads its command line, opens the database (the file or the server given,
// or else the store chosen in the database window: the default file unless a server was
// chosen) and shows the login over the main window.

#include "app/loginwindow.h"
#include "app/mainwindow.h"
#include "app/serverpassword.h"
#include "app/startup.h"
#include "app/storechoice.h"
#include "data/database.h"
#include "ui/look.h"
#include "ui/window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

namespace {

// What the command line asks for.
struct Command {
    enum Kind { Run, Help, Version, Error };
    Kind kind = Run;
    QString databasePath;    // Run: the file to open
    QString serverAddress;   // Run: the server to open in place of the file, when given
    bool storeGiven = false; // Run: --database or --server named the store
    QString text;            // Help, Version, Error: what to print
};

// The options Qt's own application object reads itself (-platform, -style, -session ...).
// They are accepted here, left out of the help, and passed on to QApplication.
void acceptQtOptions(QCommandLineParser& parser)
{
    const auto hidden = [&parser](const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
                             "geometry", "style", "stylesheet", "qmljsdebugger"})
        hidden(name, QStringLiteral("value"));
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        hidden(name, QString());
}

Command readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words; a program of one-letter options has no use
    // for bundling them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("ระบบบริหารงานพัสดุสำหรับหน่วยราชการ\n"
                       "The supplies and property register of a government agency.\n"
                       "Without options it opens the database chosen at its login (ฐานข้อมูล...):\n"
                       "its default database file,\n  %1\n"
                       "unless a PostgreSQL server was chosen there.\n"
                       "\n"
                       "Environment:\n"
                       "  %2  the password of the server's user, for a start\n"
                       "      nobody attends: when it is set (even empty), the password\n"
                       "      is not asked for.")
            .arg(QDir::toNativeSeparators(data::defaultDatabasePath()),
                 QLatin1String(app::serverPasswordVariable)));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version and ends."));
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("Opens <file> in place of the default database file. A missing file "
                       "is created as a new database; a file that is not one of this "
                       "program's is refused and left as it is."),
        QStringLiteral("file"));
    const QCommandLineOption server(
        QStringLiteral("server"),
        QStringLiteral("Opens the registers kept on a PostgreSQL server at <address>, "
                       "postgresql://user@host[:port]/database, in place of a database file. "
                       "The password is asked for, or taken from TAVU_SERVER_PASSWORD. An "
                       "empty database is given the tables; one of another program's is "
                       "refused."),
        QStringLiteral("address"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(database);
    parser.addOption(server);
    acceptQtOptions(parser);

    Command command;
    const auto usageError = [&parser, &command](const QString& error) {
        command.kind = Command::Error;
        command.text = QStringLiteral("%1: %2\n\n%3")
                           .arg(QCoreApplication::applicationName(), error, parser.helpText());
        return command;
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        command.kind = Command::Help;
        command.text = parser.helpText();
        return command;
    }
    if (parser.isSet(version)) {
        command.kind = Command::Version;
        command.text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                     QCoreApplication::applicationVersion());
        return command;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("Unexpected argument '%1'.")
                              .arg(parser.positionalArguments().constFirst()));
    const QStringList files = parser.values(database);
    const QStringList servers = parser.values(server);
    if (files.size() > 1)
        return usageError(QStringLiteral("--database is given more than once."));
    if (servers.size() > 1)
        return usageError(QStringLiteral("--server is given more than once."));
    if (!files.isEmpty() && !servers.isEmpty())
        return usageError(QStringLiteral("--database and --server cannot be given together."));
    command.storeGiven = !files.isEmpty() || !servers.isEmpty();
    command.databasePath = data::defaultDatabasePath();
    if (!servers.isEmpty()) {
        command.serverAddress = servers.constFirst();
        if (command.serverAddress.isEmpty())
            return usageError(QStringLiteral("--server needs an address."));
        if (!data::ServerAddress::parse(command.serverAddress).valid())
            return usageError(
                QStringLiteral("--server needs an address postgresql://user@host[:port]/database, "
                               "not '%1'.")
                    .arg(command.serverAddress));
    } else if (!files.isEmpty()) {
        if (files.constFirst().isEmpty())
            return usageError(QStringLiteral("--database needs a file name."));
        // A relative name is taken from the folder the program was started in, and the
        // messages name the file in full.
        command.databasePath = QDir::cleanPath(QFileInfo(files.constFirst()).absoluteFilePath());
    }
    return command;
}

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The icon drawn for the program, in every size rendered from it.
QIcon programIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString& size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        icon.addFile(sizes.filePath(size + QStringLiteral("/tavu.png")));
    return icon;
}

} // namespace

int main(int argc, char* argv[])
{
    // TAVU_VERSION is project(VERSION) and TAVU_APP_ID the desktop entry's name, both given
    // by cmake/install.cmake.
    QCoreApplication::setApplicationName(QStringLiteral("tavu"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVU_VERSION));

    // The command line is read before any window system is asked for, so that --help,
    // --version and a mistyped option work on a console without a display.
    Command command;
    {
        QCoreApplication console(argc, argv);
        command = readCommandLine(console.arguments());
    }
    switch (command.kind) {
    case Command::Help:
    case Command::Version:
        print(stdout, command.text);
        return 0;
    case Command::Error:
        print(stderr, command.text);
        return 2;
    case Command::Run:
        break;
    }

    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVU_APP_ID));
    QApplication::setWindowIcon(programIcon());
    ui::applyOfficeLook();

    ui::QtMessageService messages;
    ui::QtModalService modal;
    ui::QtFileCopyService files;
    ui::App app(command.databasePath, messages, modal, files);
    // Also on the error stream, for a start from a terminal and for the session's log.
    const auto fail = [&messages](const QString& error) {
        print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), error));
        messages.error(error);
        return 1;
    };

    // A server named on the command line, or else the store chosen at the login. A server
    // that cannot be used ends the program: the registers are never silently taken from
    // the file instead.
    QString server = command.serverAddress;
    bool chosenAtLogin = false;
    if (!command.storeGiven) {
        const app::StoreChoice choice = app::savedStoreChoice();
        chosenAtLogin = choice.onServer;
        if (choice.onServer)
            server = choice.serverAddress;
    }
    // How to reach the file again when the server chosen at the login cannot be used.
    QString fileAgain;
    if (chosenAtLogin)
        fileAgain = QStringLiteral("\n\nเริ่มโปรแกรมด้วย tavu --database %1 "
                                   "เพื่อใช้แฟ้มในเครื่องนี้ "
                                   "แล้วเลือกฐานข้อมูลใหม่ที่ปุ่ม \"ฐานข้อมูล...\" ของหน้าต่าง Login")
                        .arg(QDir::toNativeSeparators(data::defaultDatabasePath()));
    if (chosenAtLogin && !data::ServerAddress::parse(server).valid())
        return fail(QStringLiteral("ที่อยู่ฐานข้อมูลที่เลือกไว้ \"%1\" ไม่ถูกต้อง").arg(server) + fileAgain);
    if (!server.isEmpty()) {
        const std::optional<QString> password = app::askServerPassword(server);
        if (!password)
            return 1; // nothing opened
        app.useServer(server, *password);
    }
    if (!app.openDatabase())
        return fail(app.databaseError() + fileAgain);
    app::MainWindow* main = app::createWindows(app);
    main->show();
    auto& login = app.get<app::LoginWindow>();
    login.raise();
    login.activateWindow();
    return application.exec();
}
