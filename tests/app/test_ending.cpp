// How the program ends from its login: Cancel, the close box and the fourth failed
// attempt each stop the real event loop at once, in every order of events.

#include "app/startup.h"
#include "fakes.h"
#include "ui/app.h"
#include "ui/window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

enum class Step { Fail, Cancel, CloseBox, CloseMain };

// Builds the program on a temporary file, runs the steps in its event loop, and gives
// the exit status of the loop; -1 when the loop was still running after the steps.
int runSteps(const QList<Step>& steps, testing::FakeMessages& msg)
{
    QTemporaryDir dir;
    testing::FakeModal modal;
    testing::FakeFiles files;
    ui::App app(dir.filePath("tavu2004.mdb"), msg, modal, files);
    if (!app.openDatabase())
        qFatal("%s", qPrintable(app.databaseError()));
    app::createWindows(app);
    QWidget* main = app.mainWindow();
    main->show();
    QWidget* login = app.window("login_frm");
    auto child = [login](const char* name) { return login->findChild<QWidget*>(name); };

    QTimer stillRunning; // lives only as long as this run
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    QTimer::singleShot(0, &stillRunning, [&] {
        for (Step s : steps) {
            switch (s) {
            case Step::Fail:
                static_cast<QLineEdit*>(child("u_name"))->setText("admin");
                static_cast<QLineEdit*>(child("u_pass"))->setText("wrong");
                static_cast<QPushButton*>(child("ok_btn"))->click();
                break;
            case Step::Cancel:
                static_cast<QPushButton*>(child("can_btn"))->click();
                break;
            case Step::CloseBox:
                login->close();
                break;
            case Step::CloseMain:
                main->close();
                break;
            }
        }
        // Whatever the steps did, the loop must have been told to stop by now; this
        // only runs if it was not.
        stillRunning.start(200);
    });
    return QCoreApplication::exec();
}

} // namespace

class TestEnding : public QObject {
    Q_OBJECT
private slots:
    void endsAtOnce_data();
    void endsAtOnce();
};

void TestEnding::endsAtOnce_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("status");
    QTest::newRow("cancel") << QList<Step>{Step::Cancel} << 0 << 0;
    QTest::newRow("close box") << QList<Step>{Step::CloseBox} << 0 << 0;
    QTest::newRow("one failure, cancel") << QList<Step>{Step::Fail, Step::Cancel} << 1 << 0;
    QTest::newRow("two failures, close box")
        << QList<Step>{Step::Fail, Step::Fail, Step::CloseBox} << 2 << 0;
    QTest::newRow("three failures, cancel")
        << QList<Step>{Step::Fail, Step::Fail, Step::Fail, Step::Cancel} << 3 << 0;
    QTest::newRow("fourth failure")
        << QList<Step>{Step::Fail, Step::Fail, Step::Fail, Step::Fail} << 3 << 1;
    QTest::newRow("main window closed under the login")
        << QList<Step>{Step::Fail, Step::CloseMain} << 1 << 0;
}

void TestEnding::endsAtOnce()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, failures);
    QFETCH(int, status);
    testing::FakeMessages msg;
    QCOMPARE(runSteps(steps, msg), status);
    for (int i = 0; i < failures; ++i)
        QCOMPARE(msg.takeInfo(), QString("Username หรือ Password ไม่ถูกต้อง"));
    const QStringList left = msg.leftOver();
    QVERIFY2(left.isEmpty(), qPrintable(left.join("; ")));
}

QTEST_MAIN(TestEnding)
#include "test_ending.moc"
