// The program: reads its command line, opens the database (the default file or the one
// given) and shows the login over the main window.

#include "app/mainwindow.h"
#include "app/startup.h"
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
    QString databasePath; // Run: the file to open
    QString text;         // Help, Version, Error: what to print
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
                       "Without options it opens its default database file,\n  %1")
            .arg(QDir::toNativeSeparators(data::defaultDatabasePath())));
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
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(database);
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
    if (files.size() > 1)
        return usageError(QStringLiteral("--database is given more than once."));
    if (files.isEmpty()) {
        command.databasePath = data::defaultDatabasePath();
    } else if (files.constFirst().isEmpty()) {
        return usageError(QStringLiteral("--database needs a file name."));
    } else {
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
    if (!app.openDatabase()) {
        // Also on the error stream, for a start from a terminal and for the session's log.
        print(stderr, QStringLiteral("%1: %2\n")
                          .arg(QCoreApplication::applicationName(), app.databaseError()));
        messages.error(app.databaseError());
        return 1;
    }
    app::MainWindow* main = app::createWindows(app);
    main->show();
    if (QWidget* login = app.window(QStringLiteral("login_frm"))) {
        login->raise();
        login->activateWindow();
    }
    return application.exec();
}
