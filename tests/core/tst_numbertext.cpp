#include "core/numbertext.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using velorin::util::numberFromText;
using velorin::util::wholeNumber;
using velorin::util::wholeNumberFromText;

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<qint64>)

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void readsOnlyFiniteNumbers_data();
    void readsOnlyFiniteNumbers();
    void plainDecimalsAsTheFrameworkReadsThem_data();
    void plainDecimalsAsTheFrameworkReadsThem();
    void negativeZeroReadsAsZero();
    void refusesNumbersOutsideTheRange_data();
    void refusesNumbersOutsideTheRange();
    void wholeNumbersFitTheirType();
    void wholeNumbersWithinBounds();
    void wholeNumberTextHasNoFraction_data();
    void wholeNumberTextHasNoFraction();
};

void NumberTextTest::readsOnlyFiniteNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");

    const std::optional<double> none;
    QTest::newRow("decimal") << "12.5" << std::optional(12.5);
    QTest::newRow("blanks around") << " \t12.5 \n" << std::optional(12.5);
    QTest::newRow("exponent") << "-1.5e3" << std::optional(-1500.0);
    QTest::newRow("largest double") << "1.7976931348623157e308" << std::optional(std::numeric_limits<double>::max());
    QTest::newRow("nan") << "nan" << none;
    QTest::newRow("NaN") << "NaN" << none;
    QTest::newRow("inf") << "inf" << none;
    QTest::newRow("-inf") << "-inf" << none;
    QTest::newRow("beyond a double") << "1e999" << none;
    QTest::newRow("below minus a double") << "-1e999" << none;
    QTest::newRow("too small to tell from 0") << "1e-999" << none;
    QTest::newRow("trailing letters") << "12abc" << none;
    QTest::newRow("comma") << "12,5" << none;
    QTest::newRow("hexadecimal") << "0x10" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("blanks only") << "   " << none;
}

void NumberTextTest::readsOnlyFiniteNumbers()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(numberFromText(text), expected);
}

void NumberTextTest::plainDecimalsAsTheFrameworkReadsThem_data()
{
    QTest::addColumn<QString>("text");
    for (const char* text : {"45.1234567", "0.1", "-0.30000000000000004", "007", "9007199254740993",
                             "123456789012345678901234567890.5", "0.000000000000000000000000000000000001",
                             "6.80000000000000000000000001", "1.", ".5", "-", "--1", "1.2.3", "+1", "1-"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

// Plain decimals are read without the framework; to the last bit as it would read them.
void NumberTextTest::plainDecimalsAsTheFrameworkReadsThem()
{
    QFETCH(QString, text);
    bool ok = false;
    const double framework = text.toDouble(&ok);
    QCOMPARE(numberFromText(text), ok ? std::optional(framework + 0.0) : std::nullopt);
}

void NumberTextTest::negativeZeroReadsAsZero()
{
    const std::optional<double> zero = numberFromText(u"-0");
    QVERIFY(zero.has_value());
    QCOMPARE(*zero, 0.0);
    QVERIFY(!std::signbit(*zero));
    QCOMPARE(QString::number(*zero), QStringLiteral("0"));
}

void NumberTextTest::refusesNumbersOutsideTheRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");

    QTest::newRow("lowest") << "-90" << std::optional(-90.0);
    QTest::newRow("highest") << "90" << std::optional(90.0);
    QTest::newRow("below") << "-90.000001" << std::optional<double>();
    QTest::newRow("above") << "91" << std::optional<double>();
}

void NumberTextTest::refusesNumbersOutsideTheRange()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(numberFromText(text, -90.0, 90.0), expected);
}

void NumberTextTest::wholeNumbersFitTheirType()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    QCOMPARE(wholeNumber<int>(12.9), std::optional(12));
    QCOMPARE(wholeNumber<int>(-12.9), std::optional(-12));
    QCOMPARE(wholeNumber<int>(-0.5), std::optional(0));
    QCOMPARE(wholeNumber<int>(nan), std::optional<int>());
    QCOMPARE(wholeNumber<int>(infinity), std::optional<int>());
    QCOMPARE(wholeNumber<int>(-infinity), std::optional<int>());
    QCOMPARE(wholeNumber<int>(2147483647.9), std::optional(2147483647));
    QCOMPARE(wholeNumber<int>(2147483648.0), std::optional<int>());
    QCOMPARE(wholeNumber<int>(-2147483648.9), std::optional(-2147483647 - 1));
    QCOMPARE(wholeNumber<int>(-2147483649.0), std::optional<int>());
    QCOMPARE(wholeNumber<std::uint32_t>(-1.0), std::optional<std::uint32_t>());
    QCOMPARE(wholeNumber<std::uint32_t>(-0.9), std::optional<std::uint32_t>(0));
    QCOMPARE(wholeNumber<std::uint32_t>(4294967295.5), std::optional<std::uint32_t>(4294967295u));
    QCOMPARE(wholeNumber<std::uint32_t>(4294967296.0), std::optional<std::uint32_t>());
    // 2^63 is the first double a 64-bit integer cannot hold; the double below it can be held.
    QCOMPARE(wholeNumber<std::int64_t>(9223372036854775808.0), std::optional<std::int64_t>());
    QCOMPARE(wholeNumber<std::int64_t>(9223372036854774784.0), std::optional<std::int64_t>(9223372036854774784));
    QCOMPARE(wholeNumber<std::int64_t>(-9223372036854775808.0),
             std::optional(std::numeric_limits<std::int64_t>::min()));
    QCOMPARE(wholeNumber<std::int64_t>(1e300), std::optional<std::int64_t>());
    QCOMPARE(wholeNumber<std::uint64_t>(18446744073709551616.0), std::optional<std::uint64_t>());
}

void NumberTextTest::wholeNumbersWithinBounds()
{
    QCOMPARE(wholeNumber<std::int64_t>(1e9, -1'000'000'000, 1'000'000'000), std::optional<std::int64_t>(1'000'000'000));
    QCOMPARE(wholeNumber<std::int64_t>(1e9 + 1.0, -1'000'000'000, 1'000'000'000), std::optional<std::int64_t>());
    QCOMPARE(wholeNumber<std::int64_t>(-1e9 - 1.0, -1'000'000'000, 1'000'000'000), std::optional<std::int64_t>());
}

void NumberTextTest::wholeNumberTextHasNoFraction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint64>>("expected");

    QTest::newRow("digits") << "85" << std::optional<qint64>(85);
    QTest::newRow("sign and blanks") << " -3 " << std::optional<qint64>(-3);
    QTest::newRow("-0") << "-0" << std::optional<qint64>(0);
    QTest::newRow("fraction") << "85.0" << std::optional<qint64>();
    QTest::newRow("exponent") << "1e2" << std::optional<qint64>();
    QTest::newRow("nan") << "nan" << std::optional<qint64>();
    QTest::newRow("trailing letters") << "12abc" << std::optional<qint64>();
    QTest::newRow("empty") << "" << std::optional<qint64>();
    QTest::newRow("largest int") << "2147483647" << std::optional<qint64>(2147483647);
    QTest::newRow("beyond an int") << "2147483648" << std::optional<qint64>();
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << std::optional<qint64>();
}

void NumberTextTest::wholeNumberTextHasNoFraction()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint64>, expected);
    const std::optional<int> value = wholeNumberFromText<int>(text);
    QCOMPARE(value ? std::optional<qint64>(*value) : std::nullopt, expected);
    QCOMPARE(wholeNumberFromText<int>(text, 0, 100).has_value(), expected && *expected >= 0 && *expected <= 100);
}

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
