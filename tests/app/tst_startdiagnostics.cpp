/*
 * Checks the lines that describe the screens, graphics adapters and processor in the log. The
 * formatting functions get made-up facts from data tables, and the adapter lines are read from a
 * folder tree that the test writes itself. The display lines need a GUI application with chosen
 * screens, so this same program is started again as a child: main() sees the mode, the child
 * prints what was logged, and the parent compares that output. Only the processor test looks at
 * the real machine, so it builds its expectation from the same system queries instead of fixed
 * text.
 */
#include "app/startdiagnostics.h"

#include "tests/support/childprocess.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QGuiApplication>
#include <QTest>

#include <cstdio>

using velorin::test::ChildProcess;
using velorin::test::LogCapture;
using velorin::test::TempEnvironment;
namespace maingui = velorin::maingui;

// Lets the struct travel in a QVariant, which is how QTest stores the cells of a data table. It
// has to stand at global scope, ahead of the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(maingui::ScreenFacts)

namespace {

// The tail shared by the expected scale lines. It is the same at 100%, 125% and 200%, so it states
// the policy and not the result for the current scale.
const QString scalePolicy = QStringLiteral(
    " -- Floor policy: fractional scales render at native px (DPR 1), integer scales (>=200%) honoured at full DPR");

// The child: writes the display lines it logs to standard output, one a line.
int runDisplayChild(int argc, char** argv)
{
    // The application comes first because the screens exist only through it. The capture starts
    // afterwards, so messages logged while the application is constructed are not printed as
    // display lines.
    QGuiApplication app(argc, argv);
    const LogCapture capture;
    maingui::logDisplayDiagnostics();
    for (const LogCapture::Entry& entry : capture.entries())
        std::printf("%s\n", entry.message.toUtf8().constData());
    return 0;
}

} // namespace

class StartDiagnosticsTest : public QObject {
    Q_OBJECT

private slots:
    void screenLine_data();
    void screenLine();
    void systemScaleLine_data();
    void systemScaleLine();
    void displayLinesOfTheScreens_data();
    void displayLinesOfTheScreens();
    void graphicsAdapterLines();
    void graphicsAdapterFallbacks();
    void cpuModelName_data();
    void cpuModelName();
    void processorLine();
};

void StartDiagnosticsTest::screenLine_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<maingui::ScreenFacts>("screen");
    QTest::addColumn<QString>("line");
    QTest::newRow("primary, whole ratio")
        << 0 << maingui::ScreenFacts{QStringLiteral("DP-1"), true, 1920, 1080, 1.0, 96.0, 93.4, 60.0}
        << "  [0] PRIMARY \"DP-1\": 1920x1080 logical px, DPR 1 -> 1920x1080 native px, 96 logical DPI / 93 physical "
           "DPI, 60 Hz";
    // 1707 x 1.5 is 2560.5 and becomes 2561, while 960 x 1.5 is exactly 1440. The physical DPI
    // 157.5 becomes 158 and the rate 143.856 becomes 144.
    QTest::newRow("fractional ratio rounds the native size")
        << 1 << maingui::ScreenFacts{QStringLiteral("HDMI-1"), false, 1707, 960, 1.5, 144.0, 157.5, 143.856}
        << "  [1] \"HDMI-1\": 1707x960 logical px, DPR 1.5 -> 2561x1440 native px, 144 logical DPI / 158 physical "
           "DPI, 144 Hz";
    // The ratio 1.2499 is printed as 1.25. The native size is rounded to the nearest pixel: 1229 x
    // 1.2499 is about 1536.1 and gives 1536, 768 x 1.2499 is about 959.9 and gives 960. A physical
    // DPI of 0.4 is shown as 0.
    QTest::newRow("three significant digits")
        << 2 << maingui::ScreenFacts{QStringLiteral("eDP-1"), false, 1229, 768, 1.2499, 120.0, 0.4, 59.94}
        << "  [2] \"eDP-1\": 1229x768 logical px, DPR 1.25 -> 1536x960 native px, 120 logical DPI / 0 physical "
           "DPI, 60 Hz";
    // A screen name is outside text and may hold percent signs. If it were inserted by one of
    // several chained arg() calls, a later call would fill in its %4 or %11.
    QTest::newRow("placeholders in the name stay")
        << 0 << maingui::ScreenFacts{QStringLiteral("TV %4 %11"), true, 800, 600, 1.0, 96.0, 96.0, 50.0}
        << "  [0] PRIMARY \"TV %4 %11\": 800x600 logical px, DPR 1 -> 800x600 native px, 96 logical DPI / 96 physical "
           "DPI, 50 Hz";
}

void StartDiagnosticsTest::screenLine()
{
    QFETCH(int, index);
    QFETCH(maingui::ScreenFacts, screen);
    QFETCH(QString, line);
    QCOMPARE(maingui::screenLine(index, screen), line);
}

void StartDiagnosticsTest::systemScaleLine_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("line");
    QTest::newRow("96 DPI") << 96.0 << "  Display scale: 100% (96 DPI)" + scalePolicy;
    QTest::newRow("120 DPI") << 120.0 << "  Display scale: 125% (120 DPI)" + scalePolicy;
    // 100 / 96 is 1.0417, shown as 104%. The percentage is relative to 96 DPI and is not snapped
    // to the usual steps.
    QTest::newRow("rounded") << 100.0 << "  Display scale: 104% (100 DPI)" + scalePolicy;
    QTest::newRow("192 DPI") << 192.0 << "  Display scale: 200% (192 DPI)" + scalePolicy;
}

void StartDiagnosticsTest::systemScaleLine()
{
    QFETCH(double, dpi);
    QFETCH(QString, line);
    QCOMPARE(maingui::systemScaleLine(dpi), line);
}

void StartDiagnosticsTest::displayLinesOfTheScreens_data()
{
    QTest::addColumn<QByteArray>("screenConfiguration");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one screen")
        << QByteArray()
        << QStringList{QStringLiteral("Display: 1 screen"),
                       QStringLiteral("  [0] PRIMARY \"\": 800x800 logical px, DPR 1 -> 800x800 native px, 96 logical "
                                      "DPI / 100 physical DPI, 60 Hz"),
                       "  Display scale: 100% (96 DPI)" + scalePolicy};
    // The ratios scale only the native sizes: 1920 x 1.25 is 2400 and 1280 x 2 is 2560. The
    // display scale stays at 100% because it follows the logical DPI, which is 96 on both screens.
    QTest::newRow("two screens")
        << QByteArray(R"({"screens": [
               {"name": "Left", "x": 0, "y": 0, "width": 1920, "height": 1080,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.25},
               {"name": "Right", "x": 1920, "y": 0, "width": 1280, "height": 720,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})")
        << QStringList{QStringLiteral("Display: 2 screens"),
                       QStringLiteral("  [0] PRIMARY \"Left\": 1920x1080 logical px, DPR 1.25 -> 2400x1350 native px, "
                                      "96 logical DPI / 100 physical DPI, 60 Hz"),
                       QStringLiteral("  [1] \"Right\": 1280x720 logical px, DPR 2 -> 2560x1440 native px, 96 logical "
                                      "DPI / 100 physical DPI, 60 Hz"),
                       "  Display scale: 100% (96 DPI)" + scalePolicy};
}

void StartDiagnosticsTest::displayLinesOfTheScreens()
{
    QFETCH(QByteArray, screenConfiguration);
    QFETCH(QStringList, lines);
    const TempEnvironment environment;
    ChildProcess child(QStringLiteral("display"));
    QString platform = QStringLiteral("offscreen");
    // Qt's offscreen platform reads its screens from a file named after the colon. Without one it
    // offers a single unnamed screen of 800x800, which the first row expects.
    if (!screenConfiguration.isEmpty())
        platform += QStringLiteral(":configfile=")
            + environment.writeFile(QStringLiteral("screens.json"), screenConfiguration);
    // Set on the child before it starts, since Qt picks its platform while the application object
    // is constructed.
    child.setEnvironmentVariable(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QVERIFY2(child.run(), qPrintable(child.description()));
    QVERIFY2(!child.crashed() && child.exitCode() == 0, qPrintable(child.description()));
    // Skipping empty parts drops the piece after the last newline. The whole list is compared, so
    // an additional message logged by the child fails the row too.
    QCOMPARE(QString::fromUtf8(child.standardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
}

void StartDiagnosticsTest::graphicsAdapterLines()
{
    const TempEnvironment environment;
    const auto card = [&](const QString& path, const QByteArray& content) {
        environment.writeFile(QStringLiteral("drm/") + path, content);
    };
    // No memory file goes with this card, so its line reports 0 MB.
    card(QStringLiteral("card0/device/uevent"), "DRIVER=i915\nPCI_CLASS=30000\nPCI_ID=8086:46A6\n");
    // A connector's folder also begins with "card0" but is no adapter, and it must not produce a
    // line.
    card(QStringLiteral("card0-eDP-1/status"), "connected\n");
    // PCI_SUBSYS_ID also ends in an ID with the same vendor, and only PCI_ID may reach the line.
    card(QStringLiteral("card1/device/uevent"), "DRIVER=amdgpu\nPCI_ID=1002:73BF\nPCI_SUBSYS_ID=1002:0E3A\n");
    // 17163091968 bytes divided by 1048576 is exactly 16368 MB.
    card(QStringLiteral("card1/device/mem_info_vram_total"), "17163091968\n");
    card(QStringLiteral("card2/dev"), "226:2\n"); // no device facts to read
    // Without a PCI_ID the bracket with the address is left out, and this driver is marked as
    // software.
    card(QStringLiteral("card3/device/uevent"), "DRIVER=vkms\n");
    card(QStringLiteral("card10/device/uevent"), "DRIVER=nouveau\nPCI_ID=10DE:1C82\n");
    // 1572864 bytes are 1.5 MB, shown as 2 MB, so the size is rounded and not cut off.
    card(QStringLiteral("card10/device/mem_info_vram_total"), "1572864\n");
    card(QStringLiteral("renderD128/device/uevent"), "DRIVER=i915\n");

    // The index is the card's position, not its number: card10 is GPU[4]. Cards are ordered by
    // number, as sorting by text would put card10 ahead of card2. The unreadable card2 gets no
    // line but still uses up index 2, so the list jumps from 1 to 3.
    QCOMPARE(maingui::graphicsAdapterLines(environment.filePath(QStringLiteral("drm"))),
             (QStringList{QStringLiteral("GPU[0]: i915 (PCI 8086:46A6) [0 MB dedicated VRAM]"),
                          QStringLiteral("GPU[1]: amdgpu (PCI 1002:73BF) [16368 MB dedicated VRAM]"),
                          QStringLiteral("GPU[3]: vkms [0 MB dedicated VRAM, software]"),
                          QStringLiteral("GPU[4]: nouveau (PCI 10DE:1C82) [2 MB dedicated VRAM]")}));
}

// Two different reasons for having no adapters keep different texts: a folder that holds only a
// connector, and a folder that does not exist. Either way one line comes back, never an empty
// list.
void StartDiagnosticsTest::graphicsAdapterFallbacks()
{
    const TempEnvironment environment;
    environment.writeFile(QStringLiteral("drm/card0-HDMI-A-1/status"), "disconnected\n");
    QCOMPARE(maingui::graphicsAdapterLines(environment.filePath(QStringLiteral("drm"))),
             QStringList{QStringLiteral("GPU: (no DRM adapters enumerated)")});
    QCOMPARE(maingui::graphicsAdapterLines(environment.filePath(QStringLiteral("no-drm"))),
             QStringList{QStringLiteral("GPU: (no DRM device folder, no adapters listed)")});
}

void StartDiagnosticsTest::cpuModelName_data()
{
    QTest::addColumn<QByteArray>("cpuInfo");
    QTest::addColumn<QString>("name");
    // The first "model name" wins over the later "other", and the blanks around the value are
    // trimmed.
    QTest::newRow("first processor") << QByteArray("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t:  Intel(R) "
                                                   "Core(TM) i7-1265U  \nprocessor\t: 1\nmodel name\t: other\n")
                                     << "Intel(R) Core(TM) i7-1265U";
    QTest::newRow("none") << QByteArray("processor\t: 0\nBogoMIPS\t: 108.00\n") << QString();
}

void StartDiagnosticsTest::cpuModelName()
{
    QFETCH(QByteArray, cpuInfo);
    QFETCH(QString, name);
    QCOMPARE(maingui::cpuModelName(cpuInfo), name);
}

void StartDiagnosticsTest::processorLine()
{
    const LogCapture capture;
    maingui::logCpuGpuDiagnostics();
    const QList<LogCapture::Entry> lines = capture.entries();
    // Guards the first() and at(1) below. One processor line and at least one GPU line are
    // expected on any machine, since the adapter list has its fallback texts.
    QVERIFY(lines.size() >= 2);
    const QString brand = maingui::cpuBrandName();
    QCOMPARE(brand, brand.trimmed());
    QCOMPARE(lines.first().message, QStringLiteral("CPU: %1 [%2, %3 logical cores]")
                                        .arg(brand.isEmpty() ? QStringLiteral("(unknown)") : brand,
                                             QSysInfo::currentCpuArchitecture(),
                                             QString::number(QThread::idealThreadCount())));
    // The prefix stops before the bracket or colon, so it fits both a listed adapter and a
    // fallback line.
    QVERIFY(lines.at(1).message.startsWith(QStringLiteral("GPU")));
}

int main(int argc, char** argv)
{
    // The mode is checked before any application object is made, because a process may have only
    // one and the child needs a QGuiApplication of its own.
    if (ChildProcess::currentMode() == QLatin1String("display"))
        return runDisplayChild(argc, argv);
    QCoreApplication app(argc, argv);
    StartDiagnosticsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startdiagnostics.moc"
