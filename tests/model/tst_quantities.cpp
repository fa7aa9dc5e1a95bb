#include "model/quantities.h"

#include <QTest>

class QuantitiesTest : public QObject {
    Q_OBJECT

private slots:
    void difficultyLevelsNamesAndColours_data();
    void difficultyLevelsNamesAndColours();
    void noTextsOutsideTheLevels();
};

void QuantitiesTest::difficultyLevelsNamesAndColours_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("color");
    QTest::newRow("negative") << -5 << 0 << "Easy" << "#2fb344";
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
    for (const int level : {-1, 5}) {
        QCOMPARE(difficultyName(level), QString());
        QCOMPARE(difficultyColor(level), QString());
    }
}

QTEST_GUILESS_MAIN(QuantitiesTest)
#include "tst_quantities.moc"
