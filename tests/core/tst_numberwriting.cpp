#include "core/numberwriting.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using velorin::util::NumberText;

// Documents built as bytes must carry the very numbers the framework's strings would, or a
// written file changes under its readers and its stored checks.
class NumberWritingTest : public QObject {
    Q_OBJECT

private slots:
    void writesAsTheFrameworkDoes_data();
    void writesAsTheFrameworkDoes();
    void manyValuesAsTheFrameworkDoes_data();
    void manyValuesAsTheFrameworkDoes();
    void wholeNumbers();
};

namespace {

QByteArray written(double value, char format, int precision)
{
    return NumberText(value, format, precision).view().toByteArray();
}

QByteArray framework(double value, char format, int precision)
{
    return QString::number(value, format, precision).toLatin1();
}

double fromBits(quint64 bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

} // namespace

void NumberWritingTest::writesAsTheFrameworkDoes_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected6g");
    QTest::addColumn<QByteArray>("expected6f");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << 0.0 << QByteArray("0") << QByteArray("0.000000");
    QTest::newRow("negative zero") << -0.0 << QByteArray("0") << QByteArray("0.000000");
    QTest::newRow("halfway rounds up") << 122390.5 << QByteArray("122391") << QByteArray("122390.500000");
    QTest::newRow("halfway, odd below") << 122391.5 << QByteArray("122392") << QByteArray("122391.500000");
    QTest::newRow("quarter halfway") << 12345.25 << QByteArray("12345.3") << QByteArray("12345.250000");
    QTest::newRow("halfway at six decimals") << 45.0078125 << QByteArray("45.0078") << QByteArray("45.007813");
    QTest::newRow("negative halfway") << -45.0078125 << QByteArray("-45.0078") << QByteArray("-45.007813");
    QTest::newRow("rounds to the next power") << 999999.5 << QByteArray("1e+06") << QByteArray("999999.500000");
    QTest::newRow("million") << 1e6 << QByteArray("1e+06") << QByteArray("1000000.000000");
    QTest::newRow("six digits whole") << 123456.0 << QByteArray("123456") << QByteArray("123456.000000");
    QTest::newRow("seven digits halfway") << 1234565.0 << QByteArray("1.23457e+06") << QByteArray("1234565.000000");
    QTest::newRow("smallest decimal form") << 0.0001 << QByteArray("0.0001") << QByteArray("0.000100");
    QTest::newRow("exponent form below") << 0.00001234 << QByteArray("1.234e-05") << QByteArray("0.000012");
    QTest::newRow("tiny negative") << -1e-9 << QByteArray("-1e-09") << QByteArray("-0.000000");
    QTest::newRow("three-digit exponent") << 1e-300 << QByteArray("1e-300") << QByteArray("0.000000");
    QTest::newRow("subnormal") << 5e-324 << QByteArray("4.94066e-324") << QByteArray("0.000000");
    QTest::newRow("largest") << std::numeric_limits<double>::max() << QByteArray("1.79769e+308")
                             << framework(std::numeric_limits<double>::max(), 'f', 6);
    QTest::newRow("nan") << nan << QByteArray("nan") << QByteArray("nan");
    QTest::newRow("infinity") << infinity << QByteArray("inf") << QByteArray("inf");
    QTest::newRow("minus infinity") << -infinity << QByteArray("-inf") << QByteArray("-inf");
}

void NumberWritingTest::writesAsTheFrameworkDoes()
{
    QFETCH(double, value);
    QFETCH(QByteArray, expected6g);
    QFETCH(QByteArray, expected6f);
    // The expectations are the framework's own texts; a change of the framework shows here.
    QCOMPARE(framework(value, 'g', 6), expected6g);
    QCOMPARE(framework(value, 'f', 6), expected6f);
    QCOMPARE(written(value, 'g', 6), expected6g);
    QCOMPARE(written(value, 'f', 6), expected6f);
}

void NumberWritingTest::manyValuesAsTheFrameworkDoes_data()
{
    QTest::addColumn<char>("format");
    QTest::addColumn<int>("precision");

    QTest::newRow("g6") << 'g' << 6;
    QTest::newRow("g1") << 'g' << 1;
    QTest::newRow("g3") << 'g' << 3;
    QTest::newRow("g10") << 'g' << 10;
    QTest::newRow("g15") << 'g' << 15;
    QTest::newRow("g17") << 'g' << 17;
    QTest::newRow("f6") << 'f' << 6;
    QTest::newRow("f0") << 'f' << 0;
    QTest::newRow("f2") << 'f' << 2;
}

// Values as rides give them (distances in steps of a half or a quarter metre, positions,
// speeds, halfway cases of every kind) and arbitrary doubles of every magnitude.
void NumberWritingTest::manyValuesAsTheFrameworkDoes()
{
    QFETCH(char, format);
    QFETCH(int, precision);
    std::vector<double> values;
    for (int i = -2000; i < 60'000; ++i) {
        values.push_back(i * 8.5);
        values.push_back(i * 0.25);
        values.push_back(i / 128.0);
        values.push_back(i * 1e-4 + 47.5);
        values.push_back(i * 0.1);
    }
    QRandomGenerator random(20261217);
    for (int i = 0; i < 40'000; ++i) {
        values.push_back(random.bounded(180.0) - 90.0);
        values.push_back(random.bounded(200'000.0));
        values.push_back(std::ldexp(double(random.bounded(1 << 24)) + 0.5, random.bounded(-40, 40)));
        values.push_back(fromBits(random.generate64()));
        values.push_back(std::round(random.bounded(1e7)) / 1e6 + 0.0000005);
    }
    int mismatches = 0;
    for (const double value : values) {
        const QByteArray expected = framework(value, format, precision);
        const QByteArray actual = written(value, format, precision);
        if (actual != expected && ++mismatches <= 10)
            qWarning("%.17g: %s, the framework writes %s", value, actual.constData(), expected.constData());
    }
    QCOMPARE(mismatches, 0);
}

void NumberWritingTest::wholeNumbers()
{
    for (const std::int64_t value : {std::int64_t(0), std::int64_t(-5), std::int64_t(142), std::int64_t(65535),
                                     std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max()}) {
        QCOMPARE(NumberText(value).view().toByteArray(), QString::number(value).toLatin1());
    }
}

QTEST_GUILESS_MAIN(NumberWritingTest)
#include "tst_numberwriting.moc"
