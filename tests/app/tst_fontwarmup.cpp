/*
 * Checks that the warm-up's list holds the fonts QML texts really ask for, and that loading
 * spreads over turns of the event loop. The first test builds a Text from each row's font lines,
 * reads back the font it resolved to and looks for its match in FontWarmup::fonts(). The second
 * turns the event loop by hand and counts the fontsLoaded signals after start() and stop().
 */
#include "app/fontwarmup.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::maingui::FontWarmup;

// The warm-up is worth its time only if the fonts it loads are the ones the pages' texts are
// drawn with; and it must leave the event loop its turns.
class FontWarmupTest : public QObject {
    Q_OBJECT

private slots:
    void coversThePagesTexts_data();
    void coversThePagesTexts();
    void loadsATurnAtATimeAndStopsWhenAsked();
};

void FontWarmupTest::coversThePagesTexts_data()
{
    QTest::addColumn<QByteArray>("fontLines");
    // As the pages write them: sizes relative to the application's font, the family named or not.
    QTest::newRow("the application's font") << QByteArray("");
    QTest::newRow("a smaller caption") << QByteArray("font.pointSize: appFont.font.pointSize - 2");
    QTest::newRow("half a point smaller") << QByteArray("font.pointSize: appFont.font.pointSize - 0.5");
    QTest::newRow("a bold title") << QByteArray("font.pointSize: appFont.font.pointSize + 3; font.bold: true");
    QTest::newRow("a card's name") << QByteArray("font.family: \"Inter\"; font.pixelSize: 15; font.weight: Font.DemiBold");
    QTest::newRow("a light figure") << QByteArray("font.family: \"Inter\"; font.pixelSize: 22; font.weight: Font.Light");
    QTest::newRow("a medium label") << QByteArray("font.family: \"Inter\"; font.pointSize: appFont.font.pointSize - 1; font.weight: Font.Medium");
}

void FontWarmupTest::coversThePagesTexts()
{
    QFETCH(QByteArray, fontLines);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { FontMetrics { id: appFont }\n text: \"Route\"; " + fontLines + " }\n", QUrl());
    std::unique_ptr<QObject> text(component.create());
    // create() returns null when the QML does not compile, so this check must come before the
    // property is read.
    QVERIFY2(text, qPrintable(component.errorString()));
    const QFont asked = text->property("font").value<QFont>();
    // A size in points is drawn at the nearest whole pixel size.
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // A font set in points reports a pixel size of -1 and is converted at 72 points to the inch:
    // 12 pt at 96 dpi gives 12 * 96 / 72 = 16 px.
    const int pixelSize = asked.pixelSize() > 0 ? asked.pixelSize() : qRound(asked.pointSizeF() * dpi / 72.0);

    const QList<QFont> loaded = FontWarmup::fonts();
    const bool found = std::any_of(loaded.cbegin(), loaded.cend(), [&](const QFont& font) {
        return font.families() == asked.families() && font.pixelSize() == pixelSize && font.weight() == asked.weight()
            && font.style() == asked.style() && font.styleStrategy() == asked.styleStrategy()
            && font.hintingPreference() == asked.hintingPreference() && font.stretch() == asked.stretch();
    });
    QVERIFY2(found, qPrintable(QStringLiteral("not loaded: %1 at %2 px").arg(asked.toString()).arg(pixelSize)));
}

void FontWarmupTest::loadsATurnAtATimeAndStopsWhenAsked()
{
    FontWarmup stopped;
    QSignalSpy stoppedLoaded(&stopped, &FontWarmup::fontsLoaded);
    stopped.start();
    QCoreApplication::processEvents();
    stopped.stop();
    // As many turns as the running warm-up below gets to finish in, so silence here comes from
    // stop() and not from too few turns.
    for (int turn = 0; turn < 200; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(stoppedLoaded.count(), 0);

    FontWarmup running;
    QSignalSpy loaded(&running, &FontWarmup::fontsLoaded);
    running.start();
    running.start();
    // After two calls of start() and a single turn the signal must still be out: the loading takes
    // more than one turn.
    QCoreApplication::processEvents();
    QCOMPARE(loaded.count(), 0);
    for (int turn = 0; turn < 200 && loaded.isEmpty(); ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(loaded.count(), 1);
}

QTEST_MAIN(FontWarmupTest)
#include "tst_fontwarmup.moc"
