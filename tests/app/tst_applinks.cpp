/*
 * Passes links to handleAppLink and checks three outcomes: the returned bool, the panes asked for
 * on a probe object, and the warnings logged under velorinox.gui. Accepted links return true and
 * open one pane; refused ones return false and log one warning. Two tests are data-driven, and
 * each row gets a fresh probe and log capture, so no state passes between rows.
 */
#include "app/applinks.h"

#include "core/logging.h"
#include "tests/support/logcapture.h"

#include <QObject>
#include <QTest>
#include <QUrl>
#include <QVariant>

using velorin::test::LogCapture;
namespace maingui = velorin::maingui;

namespace {

// Stands in for the shell root: records each pane it was asked to open.
class ShellRootProbe : public QObject {
    Q_OBJECT
public:
    QStringList panes;
    // The class is local to this file, so the handler can reach this method only through the
    // meta-object: its name and QVariant parameter must match what the handler invokes.
    Q_INVOKABLE void openSettings(const QVariant& pane) { panes.append(pane.toString()); }
};

} // namespace

class TestAppLinks : public QObject {
    Q_OBJECT
private slots:
    void linkOpensPane_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("pane");
        QTest::newRow("no pane") << "velorinox:settings"
                                 << "general";
        QTest::newRow("trailing slash") << "velorinox:settings/"
                                        << "general";
        QTest::newRow("pane") << "velorinox:settings/sensors"
                              << "sensors";
        QTest::newRow("doubled slash") << "velorinox:settings//sensors"
                                       << "sensors";
        // %65 is the escape for "e", so the pane must arrive decoded as "general".
        QTest::newRow("escaped pane") << "velorinox:settings/gen%65ral"
                                      << "general";
    }
    void linkOpensPane()
    {
        QFETCH(QString, link);
        QFETCH(QString, pane);
        ShellRootProbe root;
        LogCapture log;
        QVERIFY(maingui::handleAppLink(&root, QUrl(link)));
        // Comparing the whole list also catches a pane opened twice.
        QCOMPARE(root.panes, QStringList { pane });
        QVERIFY(!log.contains(QtWarningMsg, "velorinox.gui", "unhandled in-app link"));
    }

    void otherLinksAreLoggedAndIgnored_data()
    {
        QTest::addColumn<QString>("link");
        // QUrl lowercases a scheme but leaves the path's case alone, so "Settings" stays different
        // from "settings".
        QTest::newRow("capital S") << "velorinox:Settings/sensors";
        QTest::newRow("other page") << "velorinox:rides/12";
        QTest::newRow("empty path") << "velorinox:";
    }
    void otherLinksAreLoggedAndIgnored()
    {
        QFETCH(QString, link);
        ShellRootProbe root;
        LogCapture log;
        QVERIFY(!maingui::handleAppLink(&root, QUrl(link)));
        QVERIFY(root.panes.isEmpty());
        QCOMPARE(log.count(QtWarningMsg, "velorinox.gui", "unhandled in-app link"), 1);
        QVERIFY(log.contains(QtWarningMsg, "velorinox.gui", link));
    }

    void linkWithoutShellIsLogged()
    {
        LogCapture log;
        QVERIFY(!maingui::handleAppLink(nullptr, QUrl("velorinox:settings/sensors")));
        QCOMPARE(log.count(QtWarningMsg, "velorinox.gui", "unhandled in-app link"), 1);
    }

    void aSettingsLinkLeadsBackToItsPane()
    {
        ShellRootProbe root;
        // Checks the round trip only, leaving the link's exact text open.
        QVERIFY(maingui::handleAppLink(&root, QUrl(maingui::settingsLinkUrl("sensors"))));
        QCOMPARE(root.panes, QStringList { "sensors" });
    }
};

QTEST_GUILESS_MAIN(TestAppLinks)
#include "tst_applinks.moc"
