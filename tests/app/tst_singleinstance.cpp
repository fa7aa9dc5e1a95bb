#include "app/frameworksetup.h"
#include "app/logfile.h"
#include "app/singleinstance.h"
#include "app/uiregistrations.h"

#include "core/applicationthemes.h"
#include "core/messagedialogs.h"
#include "tests/app/runlog.h"
#include "tests/support/childprocess.h"
#include "tests/support/tempenvironment.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickView>
#include <QSettings>
#include <QTest>
#include <QTranslator>

#include <csignal>
#include <cstdio>

using velorin::test::ChildProcess;
using velorin::test::TempEnvironment;
namespace maingui = velorin::maingui;

Q_LOGGING_CATEGORY(lcInstanceTest, "velorinox.test")

namespace {

// The colour the box's window is filled with.
QString boxColour(const MessageDialogs::OpenBox& box)
{
    const auto* view = qobject_cast<QQuickView*>(box.window);
    return view && view->rootObject() ? view->rootObject()->property("color").value<QColor>().name() : QString();
}

// Answers every box with OK and writes what it showed, one line, for the parent.
std::optional<int> answerAndReport(const MessageDialogs::OpenBox& box)
{
    std::printf("box icon=%d title=%s text=%s buttons=%d colour=%s\n", int(box.icon), qPrintable(box.title),
                qPrintable(box.text), int(box.buttons.size()), qPrintable(boxColour(box)));
    std::fflush(stdout);
    return int(QMessageBox::Ok);
}

QString windowColourOf(const QByteArray& theme)
{
    return velorin::ui::findTheme(theme)->buildPalette().window().color().name();
}

// "holder": the first instance. It claims the lock, opens its log, says so and runs
// until it is killed.
// "second": a later start, in the program's order: the framework and the pages' types first,
// then the claim before the log, so a refused start leaves without writing one.
int runChild(const QString& mode, int argc, char** argv)
{
    maingui::prepareFramework();
    maingui::registerQuantitiesQmlType();
    maingui::registerUiSingletons();
    maingui::registerRideViewTypes();
    QApplication app(argc, argv);
    MessageDialogs::setResponder(answerAndReport);
    const std::unique_ptr<maingui::SingleInstanceGuard> guard = maingui::claimSingleInstance();
    if (!guard) {
        std::printf("refused\n");
        return 0;
    }
    maingui::setUpLogging();
    qCInfo(lcInstanceTest).noquote() << mode << "instance runs";
    if (mode == QLatin1String("second")) {
        maingui::closeLog();
        return 7;
    }
    std::printf("holding %s\n", qPrintable(guard->lockFilePath()));
    std::fflush(stdout);
    return app.exec();
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void liveInstanceRefusesAndKilledOneDoesNotBlock();
    void refusalSpeaksTheRidersLanguageInTheirTheme_data();
    void refusalSpeaksTheRidersLanguageInTheirTheme();
    void claimIsReleasedWithTheGuard();
    void folderWithoutLockStillStarts();

private:
    QStringList m_boxes;
    std::unique_ptr<TempEnvironment> m_environment;
};

void SingleInstanceTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    m_boxes.clear();
    MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        m_boxes << box.title + QLatin1Char('|') + box.text;
        return int(QMessageBox::Ok);
    });
}

void SingleInstanceTest::cleanup()
{
    MessageDialogs::setResponder({});
    m_environment.reset();
}

void SingleInstanceTest::liveInstanceRefusesAndKilledOneDoesNotBlock()
{
    ChildProcess first(QStringLiteral("holder"));
    QVERIFY2(first.start(), qPrintable(first.description()));
    const QByteArray holding = first.readLine();
    QVERIFY2(holding.startsWith("holding "), qPrintable(first.description()));
    const QString lockPath = QString::fromUtf8(holding.mid(8));
    QCOMPARE(QFileInfo(lockPath).fileName(), QStringLiteral("Velorinox-instance"));
    QCOMPARE(QFileInfo(lockPath).absolutePath(), QDir(m_environment->runtimeDir()).absolutePath());

    const QString logPath = velorin::test::logFolder(*m_environment) + QStringLiteral("/velorinox.log");
    const QByteArray logBefore = velorin::test::readFile(logPath);
    QVERIFY(logBefore.contains("holder instance runs"));
    const QStringList filesBefore = QDir(velorin::test::logFolder(*m_environment)).entryList(QDir::Files);

    // The first may have run for days: an old lock of a live holder still counts.
    QFile lockFile(lockPath);
    QVERIFY(lockFile.open(QIODevice::ReadOnly));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTimeUtc().addDays(-3), QFileDevice::FileModificationTime));
    lockFile.close();

    // A second start while the first lives: the warning, exit code 0, the first's log as it was.
    ChildProcess second(QStringLiteral("second"));
    QVERIFY2(second.run(), qPrintable(second.description()));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.standardOutput(),
             QByteArray("box icon=2 title=Already started text=Another instance of Velorinox is already running! "
                        "buttons=1 colour=")
                 + windowColourOf(velorin::ui::defaultThemeKey()).toLatin1() + "\nrefused\n");
    QCOMPARE(velorin::test::readFile(logPath), logBefore);
    QCOMPARE(QDir(velorin::test::logFolder(*m_environment)).entryList(QDir::Files), filesBefore);

    // The same in this process.
    QVERIFY(!maingui::claimSingleInstance(m_environment->runtimeDir()));
    QCOMPARE(m_boxes, QStringList{QStringLiteral("Already started|Another instance of Velorinox is already running!")});

    // Killed without a chance to clean up: its lock file stays, and still blocks nobody.
    QVERIFY(first.kill(SIGKILL));
    QVERIFY(first.crashed());
    QVERIFY(QFile::exists(lockPath));
    const std::unique_ptr<maingui::SingleInstanceGuard> guard = maingui::claimSingleInstance(m_environment->runtimeDir());
    QVERIFY(guard);
    QVERIFY(guard->isHeld());
    QCOMPARE(m_boxes.size(), 1);

    // Now this process is the live one.
    ChildProcess third(QStringLiteral("second"));
    QVERIFY2(third.run(), qPrintable(third.description()));
    QCOMPARE(third.exitCode(), 0);
    QVERIFY(third.standardOutput().endsWith("refused\n"));
}

// The box comes before anything of the start is set up, and still reads as the program the
// rider knows: the language and theme of the settings, or the system's language on a first
// start; the settings stay as they were.
void SingleInstanceTest::refusalSpeaksTheRidersLanguageInTheirTheme_data()
{
    QTest::addColumn<QString>("storedLanguage");
    QTest::addColumn<QByteArray>("storedTheme");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("theme");
    QTest::newRow("German and light stored") << "de" << QByteArray("light") << "C" << "de" << QByteArray("light");
    QTest::newRow("nothing stored on a French system") << "" << QByteArray() << "fr_FR.UTF-8" << "fr"
                                                       << velorin::ui::defaultThemeKey();
    QTest::newRow("English stored on a German system")
        << "en" << QByteArray("midnight_blue") << "de_DE.UTF-8" << "en" << QByteArray("midnight_blue");
}

void SingleInstanceTest::refusalSpeaksTheRidersLanguageInTheirTheme()
{
    QFETCH(QString, storedLanguage);
    QFETCH(QByteArray, storedTheme);
    QFETCH(QString, systemLocale);
    QFETCH(QString, language);
    QFETCH(QByteArray, theme);
    ChildProcess first(QStringLiteral("holder"));
    QVERIFY2(first.start(), qPrintable(first.description()));
    QVERIFY2(first.readLine().startsWith("holding "), qPrintable(first.description()));
    {
        QSettings store;
        store.setValue(QStringLiteral("somethingOfTheFirst"), 1);
        if (!storedLanguage.isEmpty())
            store.setValue(QStringLiteral("ui/language"), storedLanguage);
        if (!storedTheme.isEmpty())
            store.setValue(QStringLiteral("ui/theme"), QString::fromLatin1(storedTheme));
    }
    const QString settingsFile = QSettings().fileName();
    const QByteArray settingsBefore = velorin::test::readFile(settingsFile);
    QVERIFY(!settingsBefore.isEmpty());

    ChildProcess second(QStringLiteral("second"));
    second.setEnvironmentVariable(QStringLiteral("LC_ALL"), systemLocale);
    second.setEnvironmentVariable(QStringLiteral("LANGUAGE"), QString());
    QVERIFY2(second.run(), qPrintable(second.description()));
    QCOMPARE(second.exitCode(), 0);

    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral("velorinox_") + language, QStringLiteral(":/i18n")));
    const auto shown = [&catalogue](const char* source) {
        const QString translated = catalogue.translate("main", source);
        return translated.isEmpty() ? QString::fromLatin1(source) : translated;
    };
    QCOMPARE(QString::fromUtf8(second.standardOutput()),
             QStringLiteral("box icon=2 title=%1 text=%2 buttons=1 colour=%3\nrefused\n")
                 .arg(shown("Already started"), shown("Another instance of Velorinox is already running!"),
                      windowColourOf(theme)));
    QCOMPARE(velorin::test::readFile(settingsFile), settingsBefore);
    QVERIFY(first.kill(SIGKILL));
}

void SingleInstanceTest::claimIsReleasedWithTheGuard()
{
    const QString folder = m_environment->runtimeDir();
    auto guard = maingui::claimSingleInstance(folder);
    QVERIFY(guard);
    QVERIFY(guard->isHeld());
    QVERIFY(!maingui::claimSingleInstance(folder));
    QCOMPARE(m_boxes.size(), 1);

    guard.reset();
    QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("Velorinox-instance"))));
    ChildProcess next(QStringLiteral("second"));
    QVERIFY2(next.run(), qPrintable(next.description()));
    QCOMPARE(next.exitCode(), 7);
    QVERIFY(velorin::test::readFile(velorin::test::logFolder(*m_environment) + QStringLiteral("/velorinox.log"))
                .contains("second instance runs"));
}

// A runtime "folder" that is a plain file can hold no lock: the rider still gets in.
void SingleInstanceTest::folderWithoutLockStillStarts()
{
    const QString notAFolder = m_environment->writeFile(QStringLiteral("plain"), "x");
    const auto guard = maingui::claimSingleInstance(notAFolder);
    QVERIFY(guard);
    QVERIFY(!guard->isHeld());
    QVERIFY(m_boxes.isEmpty());
}

int main(int argc, char** argv)
{
    if (const QString mode = ChildProcess::currentMode(); !mode.isEmpty())
        return runChild(mode, argc, argv);
    QApplication app(argc, argv);
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
