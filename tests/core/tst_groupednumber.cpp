/*
 * Checks groupedNumber() against exact texts, one locale and value per row, with most rows on
 * Spanish, where the number of digits decides whether a number is grouped at all.
 */
#include "core/groupednumber.h"

#include <QTest>

#include <limits>

using velorin::util::groupedNumber;

class GroupedNumberTest : public QObject {
    Q_OBJECT

private slots:
    void groupsAsTheLanguageWrites_data();
    void groupsAsTheLanguageWrites();
};

void GroupedNumberTest::groupsAsTheLanguageWrites_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("English, millions") << "en_US" << qint64(3855058) << "3,855,058";
    QTest::newRow("English, four digits") << "en_US" << qint64(3855) << "3,855";
    QTest::newRow("German, millions") << "de_DE" << qint64(3855058) << "3.855.058";
    // Spanish writes four digits without a separator, where English has 3,855. From five digits
    // on, groups of three apply, as in 38.550.
    QTest::newRow("Spanish, four digits together") << "es_ES" << qint64(3855) << "3855";
    QTest::newRow("Spanish, five digits") << "es_ES" << qint64(38550) << "38.550";
    QTest::newRow("Spanish, a leading group of one") << "es_ES" << qint64(3855058) << "3.855.058";
    QTest::newRow("Spanish, a leading group of two") << "es_ES" << qint64(38550589) << "38.550.589";
    QTest::newRow("Spanish, negative") << "es_ES" << qint64(-3855058) << "-3.855.058";
    // The minus sign does not count as a digit: -3855 has five characters but four digits, so it
    // stays ungrouped.
    QTest::newRow("Spanish, negative four digits") << "es_ES" << qint64(-3855) << "-3855";
    // The largest qint64 has 19 digits and must come through without overflow or rounding.
    QTest::newRow("Spanish, the largest") << "es_ES" << std::numeric_limits<qint64>::max()
                                          << "9.223.372.036.854.775.807";
    QTest::newRow("C, which groups nothing") << "C" << qint64(3855058) << "3855058";
}

void GroupedNumberTest::groupsAsTheLanguageWrites()
{
    QFETCH(QString, language);
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(groupedNumber(value, QLocale(language)), text);
}

QTEST_GUILESS_MAIN(GroupedNumberTest)

#include "tst_groupednumber.moc"
