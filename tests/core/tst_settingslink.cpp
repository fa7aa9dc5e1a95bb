/*
 * Checks that a settings link is the pane name appended to "velorinox:settings/", and that the
 * HTML form escapes its visible text. Each data row is compared with the complete anchor, so a
 * change in address, quoting or markup fails as well.
 */
#include "core/settingslink.h"

#include <QTest>

using velorin::util::settingsLinkHtml;
using velorin::util::settingsLinkUrl;

class SettingsLinkTest : public QObject {
    Q_OBJECT

private slots:
    void linksToThePane();
    void anchorTextIsEscaped_data();
    void anchorTextIsEscaped();
};

void SettingsLinkTest::linksToThePane()
{
    QCOMPARE(settingsLinkUrl(QStringLiteral("sensors")), QStringLiteral("velorinox:settings/sensors"));
    QCOMPARE(settingsLinkUrl(QStringLiteral("integrations")), QStringLiteral("velorinox:settings/integrations"));
}

void SettingsLinkTest::anchorTextIsEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("plain") << QStringLiteral("Settings → Sensors")
                           << QStringLiteral("<a href=\"velorinox:settings/sensors\">Settings → Sensors</a>");
    // Escaping happens once: "A & B" must give "A &amp; B", so a second pass over the text would
    // fail here.
    QTest::newRow("markup") << QStringLiteral("<b>A & B</b>")
                            << QStringLiteral("<a href=\"velorinox:settings/sensors\">&lt;b&gt;A &amp; B&lt;/b&gt;</a>");
}

void SettingsLinkTest::anchorTextIsEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(settingsLinkHtml(QStringLiteral("sensors"), text), html);
}

// No application object is created, so both functions have to work without one.
QTEST_APPLESS_MAIN(SettingsLinkTest)
#include "tst_settingslink.moc"
