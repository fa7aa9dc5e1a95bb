/*
 * Checks ProductInformation, which joins a manufacturer id and a model number with a name, and the
 * vendor table that name is looked up in. displayNames() is the test's own list of ids with a
 * friendly name: one test expects those names in the table, another uses the list to leave them
 * out when it compares the table with the FIT profile. The table reader also runs on small files
 * written to a temporary folder, with the log captured to count its warnings.
 */
#include "sensors/productinformation.h"

#include "tests/support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using velorin::ant::ProductInformation;
using velorin::test::LogCapture;

namespace {

// The manufacturers that carry a display name instead of the profile's identifier.
const QMap<int, QString>& displayNames()
{
    // Built once, on the first call, and returned by reference. Callers take cbegin() and cend()
    // from separate calls, which works only while both come from the same map.
    static const QMap<int, QString> names{
        {1, "Garmin"},          {6, "SRM"},           {7, "Quarq"},
        {9, "Saris"},           {23, "Suunto"},       {29, "Power2Max"},
        {30, "Lemond Fitness"}, {32, "Wahoo Fitness"}, {48, "Pioneer"},
        {60, "Rotor"},          {61, "Geonaute"},     {63, "Specialized"},
        {67, "BKool"},          {68, "Cateye"},       {69, "Stages Cycling"},
        {70, "Sigma Sport"},    {73, "Wattbike"},     {77, "Ciclosport"},
        {81, "Bontrager"},      {82, "Wellgo"},       {83, "Scosche"},
        {84, "Magura"},         {86, "Elite"},        {89, "Tacx"},
        {93, "Inside Ride"},    {95, "Stryd"},        {97, "MiPulse"},
        {98, "BSX Athletics"},  {99, "Look"},         {102, "Praxis Works"},
        {103, "Limits Technology"}, {108, "Giant"},   {258, "Lezyne"},
        {260, "Zwift"},         {261, "Watteam"},     {262, "Recon"},
        {265, "Strava"},        {267, "Bryton"},      {268, "Sram"},
        {274, "Zwatt"},
    };
    return names;
}

} // namespace

class ProductInformationTest : public QObject {
    Q_OBJECT

private slots:
    void productInformation_data();
    void productInformation();
    void nameIsLookedUpAtConstruction();
    void vendorTableHoldsTheManufacturers_data();
    void vendorTableHoldsTheManufacturers();
    void vendorTableFollowsTheFitProfile();
    void unreadableTableIsEmptyWithWarning_data();
    void unreadableTableIsEmptyWithWarning();
    void tableReaderSkipsOddElements();

private:
    // One folder serves the whole run, so file names must not clash: the warning rows are named
    // after their tags and the last test uses odd.json.
    QTemporaryDir m_dir;
};

void ProductInformationTest::productInformation_data()
{
    QTest::addColumn<int>("manufacturer");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("Tacx") << 89 << 2875 << true << "Tacx" << "Tacx (89), product number 2875";
    // An id missing from the table is still valid. Its name is empty, so the text begins with the
    // space that would follow the name.
    QTest::newRow("not in the table") << 150 << 7 << true << "" << " (150), product number 7";
    // Manufacturer 0 alone makes the information invalid; the model number is kept and printed all
    // the same.
    QTest::newRow("no manufacturer") << 0 << 2875 << false << "" << " (0), product number 2875";
    QTest::newRow("last id") << 5759 << 1 << true << "actigraphcorp" << "actigraphcorp (5759), product number 1";
    QTest::newRow("development") << 255 << 0 << true << "development" << "development (255), product number 0";
    // Only 0 means no manufacturer, so a negative id counts as valid.
    QTest::newRow("negative id") << -1 << -5 << true << "" << " (-1), product number -5";
}

void ProductInformationTest::productInformation()
{
    QFETCH(int, manufacturer);
    QFETCH(int, model);
    QFETCH(bool, valid);
    QFETCH(QString, name);
    QFETCH(QString, text);

    const ProductInformation information(manufacturer, model);
    QCOMPARE(information.manufacturerId(), manufacturer);
    QCOMPARE(information.modelNumber(), model);
    QCOMPARE(information.isValid(), valid);
    QCOMPARE(information.manufacturerName(), name);
    QCOMPARE(information.toString(), text);
}

void ProductInformationTest::nameIsLookedUpAtConstruction()
{
    const ProductInformation empty;
    QVERIFY(!empty.isValid());
    QCOMPARE(empty.manufacturerName(), QString());
    // A default object equals one built from two zeros, so neither form needs special handling in
    // a comparison.
    QCOMPARE(empty, ProductInformation(0, 0));

    // The name has to travel with the copy, since the temporary it is made from is gone after this
    // line.
    const ProductInformation copy = ProductInformation(32, 9);
    QCOMPARE(copy.manufacturerName(), QStringLiteral("Wahoo Fitness"));
    QVERIFY(copy != ProductInformation(32, 10));
}

void ProductInformationTest::vendorTableHoldsTheManufacturers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");

    for (auto it = displayNames().cbegin(); it != displayNames().cend(); ++it)
        QTest::addRow("%d", it.key()) << it.key() << it.value();
    QTest::newRow("2") << 2 << "garmin_fr405_antfs";
    QTest::newRow("3") << 3 << "zephyr";
    QTest::newRow("4") << 4 << "dayton";
    QTest::newRow("21") << 21 << "a_and_d";
    QTest::newRow("110") << 110 << "salutron";
    QTest::newRow("255") << 255 << "development";
    QTest::newRow("277") << 277 << "falco_e_motors";
    QTest::newRow("5759") << 5759 << "actigraphcorp";
    // Several of these lie right beside a real entry (254 and 256 around 255, 278 after 277, 5758
    // before 5759), which would expose a lookup that takes a neighbour. QString() equals an empty
    // string here, so null and empty are not told apart.
    for (const int absent : {0, 41, 74, 75, 111, 150, 254, 256, 278, 5758})
        QTest::addRow("%d absent", absent) << absent << QString();
}

void ProductInformationTest::vendorTableHoldsTheManufacturers()
{
    QFETCH(int, id);
    QFETCH(QString, name);

    // The size check catches an entry added or lost that none of the rows name. A change to the
    // table has to change this count as well.
    QCOMPARE(velorin::ant::antVendors().size(), 130);
    QCOMPARE(velorin::ant::antVendorName(id), name);
}

// Every name that is not a display name is the FIT profile's identifier for its id.
// The profile comes from the FIT SDK that the test command installs with npm.
void ProductInformationTest::vendorTableFollowsTheFitProfile()
{
    // Some systems install the program as nodejs, so both names are tried before giving up.
    QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        node = QStandardPaths::findExecutable(QStringLiteral("nodejs"));
    // A missing Node.js skips the test, whereas a missing source path or SDK further down fails
    // it.
    if (node.isEmpty())
        QSKIP("Node.js is not installed, so the FIT profile cannot be read "
              "(scripts/install-deps installs nodejs and npm)");
    const QString source = qEnvironmentVariable("VELORINOX_SOURCE_DIR");
    QVERIFY2(!source.isEmpty(), "VELORINOX_SOURCE_DIR is not set; run the test through ctest");
    const QDir tools(source + QStringLiteral("/tests/tools"));
    QVERIFY2(QFile::exists(tools.filePath(QStringLiteral("node_modules/@garmin/fitsdk/package.json"))),
             "The FIT SDK is not installed in tests/tools/node_modules; scripts/test installs it with npm");

    QProcess process;
    process.start(node, {tools.filePath(QStringLiteral("manufacturers.mjs"))});
    // waitForFinished() returns false when the script could not start or runs past a minute; the
    // exit code is looked at only after it succeeds.
    QVERIFY2(process.waitForFinished(60'000) && process.exitCode() == 0, process.readAllStandardError().constData());
    const QJsonObject profile = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // Output that is not a JSON object becomes an empty one, which stops here instead of failing
    // later on some vendor key.
    QVERIFY(profile.size() > 130);

    int displayed = 0;
    const auto& vendors = velorin::ant::antVendors();
    for (auto it = vendors.cbegin(); it != vendors.cend(); ++it) {
        // JSON object keys are strings, so the numeric id must be turned into text before the
        // lookup.
        const QString key = QString::number(it.key());
        QVERIFY2(profile.contains(key), qPrintable(key));
        // The id must exist in the profile even for a display name; only the comparison of the
        // names is left out.
        if (displayNames().contains(it.key())) {
            ++displayed;
            continue;
        }
        QCOMPARE(it.value(), profile.value(key).toString());
    }
    // Keys are unique, so equal counts prove that each id in displayNames() is present in the
    // vendor table.
    QCOMPARE(displayed, displayNames().size());
}

void ProductInformationTest::unreadableTableIsEmptyWithWarning_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");

    // The content of this row is never used. The test recognises the tag "missing" and creates no
    // file, so renaming the tag would turn it into a second empty-file case.
    QTest::newRow("missing") << QByteArray() << "Unable to open vendor file";
    QTest::newRow("object") << QByteArray(R"({"name": "Tacx", "vendorNumber": 89})") << "no JSON array";
    QTest::newRow("truncated") << QByteArray(R"([{"name": "Tacx", "vendorNumber": 89})") << "no JSON array";
    QTest::newRow("empty file") << QByteArray("") << "no JSON array";
}

void ProductInformationTest::unreadableTableIsEmptyWithWarning()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);

    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".json"));
    if (QLatin1String(QTest::currentDataTag()) != QLatin1String("missing")) {
        // The QFile ends with this block, which flushes and closes it before the reader opens the
        // same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    LogCapture log;
    QVERIFY(velorin::ant::readAntVendors(path).isEmpty());
    // Exactly one warning: a reader that logged both an open failure and a parse failure would not
    // pass.
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ant", warning), 1);
}

void ProductInformationTest::tableReaderSkipsOddElements()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("odd.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"([
        {"name": "first", "vendorNumber": 5, "comment": "replaced below"},
        42, "text", null, [1, 2],
        {"name": "second", "vendorNumber": 5},
        {"name": "no number"},
        {"vendorNumber": 7},
        {"name": "quoted number", "vendorNumber": "8"}
    ])");
    // Written data may still sit in the buffer while the file is open, and here the object lives
    // on past the read, so it must be closed by hand.
    file.close();

    LogCapture log;
    const QMap<int, QString> vendors = velorin::ant::readAntVendors(path);
    // The second entry for 5 replaces the first. A missing number and the quoted "8" both read as
    // 0, so "quoted number" overwrites "no number" there. The entry without a name keeps id 7 with
    // an empty one, and the elements that are not objects leave no trace.
    const QMap<int, QString> expected{{5, "second"}, {0, "quoted number"}, {7, ""}};
    QCOMPARE(vendors, expected);
    // Odd elements are passed over silently; warnings are for a file that cannot be read as an
    // array at all.
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ant", ""), 0);
}

QTEST_GUILESS_MAIN(ProductInformationTest)
#include "tst_productinformation.moc"
