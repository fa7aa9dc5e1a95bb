/*
 * Checks how a difficulty score maps to a level with its name and colour, and how a Range
 * compares, grows and prints. The score rows sit on both sides of each limit, where a wrong
 * comparison would show. Range bounds are compared with a relative tolerance, so the rows pair
 * differences just inside it with others outside.
 */
#include "model/quantities.h"

#include <QDebug>
#include <QTest>

class QuantitiesTest : public QObject {
    Q_OBJECT

private slots:
    void difficultyLevelsNamesAndColours_data();
    void difficultyLevelsNamesAndColours();
    void noTextsOutsideTheLevels();

    void defaultRangeIsInvalid();
    void rangeEquality_data();
    void rangeEquality();
    void rangeExtensionsAndDebugText();
};

void QuantitiesTest::difficultyLevelsNamesAndColours_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("color");
    QTest::newRow("negative") << -5 << 0 << "Easy" << "#2fb344";
    // Levels 1 to 3 are 360 points wide, and a limit belongs to the level below it: 360 is still
    // level 0, 361 is level 1. A negative score gives level 0 too.
    QTest::newRow("360") << 360 << 0 << "Easy" << "#2fb344";
    QTest::newRow("361") << 361 << 1 << "Moderate" << "#f6ad00";
    QTest::newRow("720") << 720 << 1 << "Moderate" << "#f6ad00";
    QTest::newRow("721") << 721 << 2 << "Hard" << "#f76707";
    QTest::newRow("1080") << 1080 << 2 << "Hard" << "#f76707";
    QTest::newRow("1081") << 1081 << 3 << "Very Hard" << "#e63f3f";
    QTest::newRow("1440") << 1440 << 3 << "Very Hard" << "#e63f3f";
    QTest::newRow("1441") << 1441 << 4 << "Extreme" << "#7c3aed";
}

void QuantitiesTest::difficultyLevelsNamesAndColours()
{
    QFETCH(int, score);
    QFETCH(int, level);
    QCOMPARE(difficultyLevelForScore(score), level);
    QTEST(difficultyName(level), "name");
    QTEST(difficultyColor(level), "color");
}

void QuantitiesTest::noTextsOutsideTheLevels()
{
    // The values just outside 0 to 4 give an empty text, not that of the nearest level.
    for (const int level : {-1, 5}) {
        QCOMPARE(difficultyName(level), QString());
        QCOMPARE(difficultyColor(level), QString());
    }
}

void QuantitiesTest::defaultRangeIsInvalid()
{
    const Range range;
    QCOMPARE(range.minimum(), -1.0);
    QCOMPARE(range.maximum(), -1.0);
    // A length of 0 does not tell the default range from an empty one elsewhere, such as 0 to 0;
    // the bounds of -1 do.
    QCOMPARE(range.length(), 0.0);
    QCOMPARE(range, Range(-1.0, -1.0));
    QVERIFY(range != Range(0.0, 0.0));
}

void QuantitiesTest::rangeEquality_data()
{
    QTest::addColumn<Range>("a");
    QTest::addColumn<Range>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same bounds") << Range(0.0, 10.0) << Range(0.0, 10.0) << true;
    QTest::newRow("0 equals only 0") << Range(0.0, 10.0) << Range(1e-13, 10.0) << false;
    // The minimum is off by 1e-13 of its value and the maximum by less. In the next row the
    // maximum is off by about 8e-12 of its value, which is too much.
    QTest::newRow("within twelve digits") << Range(100.0, 1200.0) << Range(100.0 + 1e-11, 1200.0 - 1e-10) << true;
    QTest::newRow("beyond twelve digits") << Range(100.0, 1200.0) << Range(100.0, 1200.0 + 1e-8) << false;
    // As doubles, 0.1 + 0.2 is slightly more than 0.3, so an exact comparison would fail here.
    QTest::newRow("sum computed another way") << Range(0.1 + 0.2, 1.0) << Range(0.3, 1.0) << true;
    QTest::newRow("minimum differs") << Range(5.0, 10.0) << Range(6.0, 10.0) << false;
}

void QuantitiesTest::rangeEquality()
{
    QFETCH(Range, a);
    QFETCH(Range, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
}

void QuantitiesTest::rangeExtensionsAndDebugText()
{
    const Range range(100.0, 430.0);
    QCOMPARE(range.extendedBelow(1.0), Range(99.0, 430.0));
    QCOMPARE(range.extendedAbove(20.5), Range(100.0, 450.5));
    // 430 - 99 = 331. The extensions return new ranges; range itself is const and keeps its 100.
    QCOMPARE(range.extendedBelow(1.0).length(), 331.0);

    // No blanks of the stream's inside the range, and the stream's own spacing after it.
    QString text;
    // The QDebug object ends with this statement, so its output is complete in text before the
    // comparison.
    QDebug(&text) << Range(0.0, 1200.0) << "after";
    QCOMPARE(text, QStringLiteral("[0, 1200) after "));
}

QTEST_GUILESS_MAIN(QuantitiesTest)
#include "tst_quantities.moc"
