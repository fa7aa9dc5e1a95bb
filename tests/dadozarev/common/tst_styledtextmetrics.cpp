/*
 * Compares StyledTextMetrics with a real QML Text: the advance width it gives for a styled line
 * has to agree with the width the Text lays that line out in. It also checks the plain text left
 * once tags and surplus blanks are gone, and that the change signal follows the width and not the
 * text.
 */
#include "dadozarev/common/styledtextmetrics.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::dadozarev::StyledTextMetrics;

class StyledTextMetricsTest : public QObject {
    Q_OBJECT

private slots:
    void asWideAsTheLaidOutLine_data();
    void asWideAsTheLaidOutLine();
    void announcesOnlyANewWidth();
};

void StyledTextMetricsTest::asWideAsTheLaidOutLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "12.3 km" << "12.3 km";
    QTest::newRow("a coloured star") << "12.3 km  \u00b7  <font color=\"#f5c542\">\u2605</font> 4.3"
                                     << "12.3 km \u00b7 \u2605 4.3";
    // Two blanks, one inside the tag and two more: five in a row once the tag is gone, shown as
    // one.
    QTest::newRow("blanks around a tag") << "a  <font color=\"red\"> </font>  b" << "a b";
    QTest::newRow("only a tag") << "<font color=\"red\"></font>" << "";
    QTest::newRow("empty") << "" << "";
}

// What the card places its pill by: the width a Text lays the styled line out in.
void StyledTextMetricsTest::asWideAsTheLaidOutLine()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QCOMPARE(StyledTextMetrics::shownText(line), shown);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "Text { font.family: \"Inter\"; font.pointSize: 11; font.preferShaping: false;"
                      " textFormat: Text.StyledText }",
                      QUrl(QStringLiteral("qrc:/line.qml")));
    std::unique_ptr<QObject> text(component.create());
    QVERIFY2(text, qPrintable(component.errorString()));
    text->setProperty("text", line);

    StyledTextMetrics metrics;
    // The font is taken from the Text itself, so both sides measure with the same family, size and
    // shaping.
    metrics.setFont(text->property("font").value<QFont>());
    metrics.setText(line);
    QVERIFY(qAbs(metrics.advanceWidth() - text->property("implicitWidth").toReal()) < 1.0);
    QCOMPARE(metrics.advanceWidth() > 0.0, !shown.isEmpty());
}

void StyledTextMetricsTest::announcesOnlyANewWidth()
{
    StyledTextMetrics metrics;
    QFont font;
    font.setPointSize(11);
    // Set before the spy exists, so the first signal counted comes from setText.
    metrics.setFont(font);
    QSignalSpy width(&metrics, &StyledTextMetrics::advanceWidthChanged);
    metrics.setText(QStringLiteral("12 km"));
    QCOMPARE(width.count(), 1);
    const qreal narrow = metrics.advanceWidth();
    // Only the colour is new. The shown text is still "12 km", so the width stays and nothing is
    // announced.
    metrics.setText(QStringLiteral("<font color=\"red\">12</font> km"));
    QCOMPARE(width.count(), 1);
    QCOMPARE(metrics.advanceWidth(), narrow);
    font.setPointSize(22);
    metrics.setFont(font);
    QCOMPARE(width.count(), 2);
    QVERIFY(metrics.advanceWidth() > narrow);
    // An empty text has width 0, which is a new width too: the third signal.
    metrics.setText(QString());
    QCOMPARE(width.count(), 3);
    QCOMPARE(metrics.advanceWidth(), 0.0);
}

QTEST_MAIN(StyledTextMetricsTest)
#include "tst_styledtextmetrics.moc"
