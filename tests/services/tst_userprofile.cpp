#include "core/errorreporting.h"
#include "services/userprofile.h"
#include "tests/support/logintokens.h"
#include "tests/support/logcapture.h"

#include <QJsonDocument>
#include <QTest>

using namespace velorin::services;
using velorin::config::UserSimulationSettings;
using velorin::test::LogCapture;
using velorin::test::base64Url;
using velorin::test::loginTokenWithClaims;

namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

FullUserProfile withSettings(int accountFtp, const UserSimulationSettings& settings)
{
    const ApiUserProfile api(7, QStringLiteral("R"), {}, true, false, {}, 1, accountFtp, 0, false, 0, false);
    return FullUserProfile(api, SavedUserProfile(QStringLiteral("a@b.c"), QStringLiteral("s"), {}, {}, settings));
}

} // namespace

class UserProfileTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { velorin::util::detail::resetErrorPipeline(); }
    void emptyProfiles();
    void malformedUserObjectIsReportedAndRead_data();
    void malformedUserObjectIsReportedAndRead();
    void wholeNumberRules_data();
    void wholeNumberRules();
    void ftpNoRiderRidesReadsAsNone_data();
    void ftpNoRiderRidesReadsAsNone();
    void accessLevels_data();
    void accessLevels();
    void flagsAndDates();
    void loginToken_data();
    void loginToken();
    void tokenPayloadThatIsNoJson();
    void defaultTargetPower_data();
    void defaultTargetPower();
    void ridersOwnValuesWinWhenSwitchedOn();
    void savedProfileCopies();
};

void UserProfileTest::emptyProfiles()
{
    const ApiUserProfile api;
    QCOMPARE(api.userId(), -1);
    QCOMPARE(api.accessLevel(), 999);
    QVERIFY(!api.isValid());
    QVERIFY(!api.fixedPowerAllowed());
    QVERIFY(api.loginToken().token.isEmpty());
    QVERIFY(!api.loginToken().expiresAt.isValid());
    QVERIFY(!api.createdDate().isValid());
    QCOMPARE(api.region(), 0);
    QCOMPARE(api.ftp(), 0);

    const FullUserProfile full;
    QVERIFY(!full.isLoggedIn());
    QVERIFY(!full.hasValidSavedProfile());
    QVERIFY(full.savedUserProfile().email().isEmpty());
    QVERIFY(full.savedUserProfile().picture().isNull());
    QCOMPARE(full.savedUserProfile().userSimulationSettings(), UserSimulationSettings());

    // Read from disk: a saved part, but the service has not answered yet.
    const FullUserProfile fromDisk(SavedUserProfile(QStringLiteral("a@b.c"), QStringLiteral("s"), {}, {}, {}));
    QVERIFY(fromDisk.hasValidSavedProfile());
    QVERIFY(!fromDisk.isLoggedIn());
    QVERIFY(!SavedUserProfile(QStringLiteral("a@b.c"), {}, {}, {}, {}).isValid());
}

void UserProfileTest::malformedUserObjectIsReportedAndRead_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("report");   // empty: none
    QTest::addColumn<int>("userId");

    QTest::newRow("well formed") << QByteArray(R"({"userID":5,"userName":"A","jwt_token":"x"})") << QString() << 5;
    QTest::newRow("no userID") << QByteArray(R"({"userName":"A","jwt_token":"x"})")
                               << "missing/invalid keys: [userID] (userID=0 keysPresent=jwt_token,userName)" << 0;
    QTest::newRow("userID 0") << QByteArray(R"({"userID":0,"userName":"A","jwt_token":"x"})")
                              << "missing/invalid keys: [] (userID=0 keysPresent=jwt_token,userID,userName)" << 0;
    QTest::newRow("userID a text") << QByteArray(R"({"userID":"5","userName":"A","jwt_token":"x"})")
                                   << "missing/invalid keys: [] (userID=0 keysPresent=jwt_token,userID,userName)" << 0;
    QTest::newRow("name and token missing")
        << QByteArray(R"({"userID":9,"enabled":true})")
        << "missing/invalid keys: [userName, jwt_token] (userID=9 keysPresent=enabled,userID)" << 9;
    QTest::newRow("key order")
        << QByteArray(R"({"userName":"A","userID":-3,"jwt_token":"x","enabled":true,"FTP":200,"BID":0})")
        << "missing/invalid keys: [] (userID=-3 keysPresent=BID,FTP,enabled,jwt_token,userID,userName)" << -3;
}

void UserProfileTest::malformedUserObjectIsReportedAndRead()
{
    QFETCH(QByteArray, user);
    QFETCH(QString, report);
    QFETCH(int, userId);
    LogCapture logs;
    const ApiUserProfile profile = ApiUserProfile::fromJson(QJsonDocument::fromJson(user).object());
    QCOMPARE(profile.userId(), userId);
    QCOMPARE(profile.isValid(), userId > 0);
    const auto reports = logs.matching(QtCriticalMsg, QStringLiteral("velorinox.util"),
                                       QStringLiteral("ApiUserProfile::fromJson got malformed user object"));
    if (report.isEmpty()) {
        QVERIFY(reports.isEmpty());
        return;
    }
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().message.contains(report), qPrintable(reports.first().message));
    QVERIFY(reports.first().message.contains(QLatin1String("ApiContract")));
}

void UserProfileTest::wholeNumberRules_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("number");   // as "region" and "dl_limit" read it, and "FTP" where a rider rides it
    QTest::newRow("integer") << QByteArray("250") << 250;
    QTest::newRow("integral real") << QByteArray("250.0") << 250;
    QTest::newRow("fraction") << QByteArray("250.5") << 0;
    QTest::newRow("text") << QByteArray("\"250\"") << 0;
    QTest::newRow("boolean") << QByteArray("true") << 0;
    QTest::newRow("null") << QByteArray("null") << 0;
    QTest::newRow("beyond 32 bits") << QByteArray("2147483648") << 0;
    QTest::newRow("lowest 32 bits") << QByteArray("-2147483648") << -2147483647 - 1;
}

void UserProfileTest::wholeNumberRules()
{
    QFETCH(QByteArray, value);
    QFETCH(int, number);
    const QByteArray object = R"({"userID":1,"userName":"A","jwt_token":"","FTP":)" + value + R"(,"region":)" + value
        + R"(,"dl_limit":)" + value + "}";
    const ApiUserProfile profile = ApiUserProfile::fromJson(QJsonDocument::fromJson(object).object());
    QCOMPARE(profile.ftp(), number >= ApiUserProfile::lowestFtp && number <= ApiUserProfile::highestFtp ? number : 0);
    QCOMPARE(profile.region(), number);
    QCOMPARE(profile.downloadLimit(), number);
}

void UserProfileTest::ftpNoRiderRidesReadsAsNone_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("ftp");
    QTest::newRow("none") << QByteArray("0") << 0;
    QTest::newRow("lowest") << QByteArray("25") << 25;
    QTest::newRow("strong") << QByteArray("430") << 430;
    QTest::newRow("highest") << QByteArray("700") << 700;
    QTest::newRow("below the lowest") << QByteArray("24") << 0;
    QTest::newRow("above the highest") << QByteArray("701") << 0;
    QTest::newRow("-1") << QByteArray("-1") << 0;
    QTest::newRow("2^31-1") << QByteArray("2147483647") << 0;
}

void UserProfileTest::ftpNoRiderRidesReadsAsNone()
{
    QFETCH(QByteArray, value);
    QFETCH(int, ftp);
    const QByteArray object = R"({"userID":1,"userName":"A","jwt_token":"","FTP":)" + value + "}";
    const ApiUserProfile profile = ApiUserProfile::fromJson(QJsonDocument::fromJson(object).object());
    QCOMPARE(profile.ftp(), ftp);
}

void UserProfileTest::accessLevels_data()
{
    QTest::addColumn<QByteArray>("member");   // the "accessLevel" member as sent; empty: none
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("fixedPower");
    // Levels below 2 are the maker's administrators and testers: what cannot be read
    // is the empty profile's level, the least privilege.
    QTest::newRow("absent") << QByteArray() << 999 << false;
    QTest::newRow("text") << QByteArray(R"(,"accessLevel":"2")") << 999 << false;
    QTest::newRow("null") << QByteArray(R"(,"accessLevel":null)") << 999 << false;
    QTest::newRow("fraction") << QByteArray(R"(,"accessLevel":0.5)") << 999 << false;
    QTest::newRow("beyond 32 bits") << QByteArray(R"(,"accessLevel":4294967296)") << 999 << false;
    QTest::newRow("rider") << QByteArray(R"(,"accessLevel":2)") << 2 << false;
    QTest::newRow("tester") << QByteArray(R"(,"accessLevel":1)") << 1 << false;
    QTest::newRow("administrator") << QByteArray(R"(,"accessLevel":0)") << 0 << true;
}

void UserProfileTest::accessLevels()
{
    QFETCH(QByteArray, member);
    QFETCH(int, level);
    QFETCH(bool, fixedPower);
    const QByteArray object = R"({"userID":3,"userName":"N","jwt_token":"")" + member + "}";
    const ApiUserProfile profile = ApiUserProfile::fromJson(QJsonDocument::fromJson(object).object());
    QCOMPARE(profile.accessLevel(), level);
    QCOMPARE(profile.fixedPowerAllowed(), fixedPower);
}

void UserProfileTest::flagsAndDates()
{
    const auto parse = [](const char* text) { return ApiUserProfile::fromJson(json(text)); };
    QVERIFY(parse(R"({"enabled":true})").isEnabled());
    QVERIFY(!parse(R"({"enabled":1})").isEnabled());
    QVERIFY(parse(R"({"BID":1})").isLoginFromBadIpAddress());
    QVERIFY(!parse(R"({"BID":2})").isLoginFromBadIpAddress());
    QVERIFY(!parse(R"({"BID":true})").isLoginFromBadIpAddress());
    QVERIFY(parse(R"({"fixed_power":3})").hasFixedPower());
    QVERIFY(!parse(R"({"fixed_power":true})").hasFixedPower());
    QVERIFY(parse(R"({"activity_sharing":1})").activitySharing());
    QVERIFY(!parse(R"({"activity_sharing":true})").activitySharing());

    QVERIFY(!parse(R"({"accessLevel":2})").fixedPowerAllowed());
    QVERIFY(parse(R"({"accessLevel":2,"fixed_power":1})").fixedPowerAllowed());

    QCOMPARE(parse(R"({"CreatedDate":"2024-03-01T10:20:30Z"})").createdDate(),
             QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30), Qt::UTC));
    QVERIFY(!parse(R"({"CreatedDate":"01.03.2024"})").createdDate().isValid());
    QVERIFY(!parse(R"({"CreatedDate":20240301})").createdDate().isValid());

    const ApiUserProfile sharing = parse(R"({"userID":3,"userName":"N","FTP":240})").withActivitySharing(true);
    QVERIFY(sharing.activitySharing());
    QCOMPARE(sharing.withActivitySharing(false), parse(R"({"userID":3,"userName":"N","FTP":240})"));
}

void UserProfileTest::loginToken_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<qint64>("expirySeconds");   // 0: the empty token

    QTest::newRow("good") << loginTokenWithClaims(R"({"exp":1767225600,"sub":"x"})") << qint64(1767225600);
    QTest::newRow("padding left out") << loginTokenWithClaims(R"({"exp":1767225600})") << qint64(1767225600);
    QTest::newRow("two segments") << base64Url("{}") + "." + base64Url(R"({"exp":1767225600})") << qint64(0);
    QTest::newRow("four segments") << loginTokenWithClaims(R"({"exp":1767225600})") + ".more" << qint64(0);
    QTest::newRow("exp 0") << loginTokenWithClaims(R"({"exp":0})") << qint64(0);
    QTest::newRow("exp negative") << loginTokenWithClaims(R"({"exp":-5})") << qint64(0);
    QTest::newRow("exp fraction") << loginTokenWithClaims(R"({"exp":1767225600.5})") << qint64(0);
    QTest::newRow("exp beyond 32 bits") << loginTokenWithClaims(R"({"exp":2147483648})") << qint64(0);
    QTest::newRow("exp a text") << loginTokenWithClaims(R"({"exp":"1767225600"})") << qint64(0);
    QTest::newRow("no exp") << loginTokenWithClaims(R"({"sub":"x"})") << qint64(0);
    QTest::newRow("payload an array") << loginTokenWithClaims(R"([1767225600])") << qint64(0);
    QTest::newRow("empty") << QString() << qint64(0);
}

void UserProfileTest::loginToken()
{
    QFETCH(QString, token);
    QFETCH(qint64, expirySeconds);
    LogCapture logs;
    const LoginToken parsed = parseLoginToken(token);
    if (expirySeconds == 0) {
        QVERIFY(parsed.token.isEmpty());
        QVERIFY(!parsed.expiresAt.isValid());
        QVERIFY(logs.contains(QtWarningMsg, QStringLiteral("velorinox.config"), QStringLiteral("Unable to parse login token")));
        return;
    }
    QCOMPARE(parsed.token, token);
    QCOMPARE(parsed.expiresAt, QDateTime::fromSecsSinceEpoch(expirySeconds, Qt::UTC));
    QCOMPARE(parsed.expiresAt.timeSpec(), Qt::UTC);
    QVERIFY(logs.entries().isEmpty());

    // The user object hands "jwt_token" to the same reader.
    const ApiUserProfile profile
        = ApiUserProfile::fromJson(QJsonObject{{"userID", 4}, {"userName", "A"}, {"jwt_token", token}});
    QCOMPARE(profile.loginToken(), parsed);
}

void UserProfileTest::tokenPayloadThatIsNoJson()
{
    LogCapture logs;
    const LoginToken parsed = parseLoginToken(base64Url("{}") + "." + base64Url("not json") + ".sig");
    QVERIFY(parsed.token.isEmpty());
    const auto lines = logs.entries();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).message.startsWith(QLatin1String("JWT parser error: ")));
    QCOMPARE(lines.at(1).message, QStringLiteral("Unable to parse login token"));
}

void UserProfileTest::defaultTargetPower_data()
{
    QTest::addColumn<int>("ftp");
    QTest::addColumn<int>("power");
    QTest::newRow("220") << 220 << 175;
    QTest::newRow("250") << 250 << 200;
    QTest::newRow("223") << 223 << 180;
    QTest::newRow("0") << 0 << 0;
    // 0.8 x 259.375 is 207.5: a half rounds up.
    QTest::newRow("half way") << 259 << 205;
    QTest::newRow("263") << 263 << 210;
}

void UserProfileTest::defaultTargetPower()
{
    QFETCH(int, ftp);
    QFETCH(int, power);
    const FullUserProfile profile = withSettings(ftp, UserSimulationSettings());
    QCOMPARE(profile.calculatedDefaultTargetPower(), power);
    QCOMPARE(profile.defaultTargetPower(), power);
}

void UserProfileTest::ridersOwnValuesWinWhenSwitchedOn()
{
    const UserSimulationSettings own = UserSimulationSettings().withUserSuppliedFtp(300).withUserSuppliedDefaultTargetPower(
        222);
    const FullUserProfile off = withSettings(250, own);
    QCOMPARE(off.ftp(), 250);
    QCOMPARE(off.defaultTargetPower(), 200);
    QCOMPARE(off.trainingZones(), velorin::config::trainingZoneRanges(250));

    const FullUserProfile on
        = withSettings(250, own.withUseUserSuppliedFtp(true).withUseUserSuppliedTargetPower(true));
    QCOMPARE(on.ftp(), 300);
    QCOMPARE(on.apiUserProfile().ftp(), 250);
    QCOMPARE(on.calculatedDefaultTargetPower(), 240);
    QCOMPARE(on.defaultTargetPower(), 222);
    QCOMPARE(on.trainingZones(), velorin::config::trainingZoneRanges(300));
    QVERIFY(on.isLoggedIn());
    QVERIFY(on.fixedPowerAllowed());
}

void UserProfileTest::savedProfileCopies()
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const SavedUserProfile saved(QStringLiteral("a@b.c"), QStringLiteral("s"), QStringLiteral("strava"), picture, {});
    QVERIFY(saved.hasStravaRefreshToken());
    QVERIFY(!saved.hasTrainingPeaksRefreshToken());
    QVERIFY(!saved.hasIntervalsIcuApiKey());

    const SavedUserProfile changed = saved.withoutStravaRefreshToken()
                                         .withTrainingPeaksRefreshToken(QStringLiteral("tp"))
                                         .withIntervalsIcuApiKey(QStringLiteral("icu"));
    QVERIFY(!changed.hasStravaRefreshToken());
    QCOMPARE(changed.trainingPeaksRefreshToken(), QStringLiteral("tp"));
    QCOMPARE(changed.intervalsIcuApiKey(), QStringLiteral("icu"));
    QCOMPARE(changed.email(), saved.email());
    QCOMPARE(changed.picture(), picture);
    QVERIFY(saved.hasStravaRefreshToken());   // the original stays as it was

    QVERIFY(!changed.withIntervalsIcuApiKey({}).hasIntervalsIcuApiKey());
    QVERIFY(!changed.withoutTrainingPeaksRefreshToken().hasTrainingPeaksRefreshToken());
    QVERIFY(changed.withPicture({}).picture().isNull());
    const UserSimulationSettings heavier = UserSimulationSettings().withUserWeight(90.0);
    QCOMPARE(changed.withUserSimulationSettings(heavier).userSimulationSettings(), heavier);
}

QTEST_GUILESS_MAIN(UserProfileTest)
#include "tst_userprofile.moc"
