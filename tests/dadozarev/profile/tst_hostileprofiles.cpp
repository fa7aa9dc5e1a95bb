#include "dadozarev/profile/profilepainter.h"
#include "dadozarev/profile/profilerulers.h"
#include "dadozarev/profile/scenegraphprofileitem.h"
#include "dadozarev/ridescreen/combinedprofileitem.h"
#include "importer/reallifevideoimporter.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/unithome.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using velorin::dadozarev::ProfilePainter;
using velorin::dadozarev::ProfileRulersItem;
using velorin::dadozarev::SceneGraphProfileItem;

namespace {

// A step of the pages answers within this on the GUI thread.
constexpr qint64 stepBoundMs = 2000;

VideoInformation readableVideo(const QUrl& url)
{
    return VideoInformation::fromUrlAndDetails(url, 30.0, QStringLiteral("h264"), 1800, 1000);
}

} // namespace

// The pictures of the routes that hostile route files give, as the pages before the ride
// and the ride itself draw them: quickly, with the few markers a picture can show.
class HostileProfilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void routesAreDrawnAsAnyOther_data();
    void routesAreDrawnAsAnyOther();

private:
    QTemporaryDir m_dir;
    RealLifeVideoList m_routes;
};

void HostileProfilesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString folder = m_dir.filePath(QStringLiteral("routes"));
    velorin::test::hostile::writeRouteFiles(folder, quint32(qEnvironmentVariableIntValue("VELORINOX_HOSTILE_SEED")));
    const velorin::importer::LocalRouteFiles found = velorin::importer::findFilesInFolders({folder});
    for (const QUrl& file : found.routeFiles) {
        const RealLifeVideo route = velorin::importer::parseRealLiveVideoFile(
            file, found.videoFiles, found.pgmfFiles, m_dir.filePath(QStringLiteral("cache")), readableVideo);
        if (route.isValid() && route.profile().entries().size() >= 2)
            m_routes.push_back(route);
    }
    QVERIFY(m_routes.size() > 5);
}

void HostileProfilesTest::routesAreDrawnAsAnyOther_data()
{
    QTest::addColumn<RealLifeVideo>("route");
    for (const RealLifeVideo& route : std::as_const(m_routes))
        QTest::newRow(qPrintable(route.sourceFile().left(60))) << route;
}

void HostileProfilesTest::routesAreDrawnAsAnyOther()
{
    QFETCH(RealLifeVideo, route);
    const velorin::test::UnitHome home(false);
    const Profile& profile = route.profile();

    // The picture of the catalogue card and the route's details, markers and all.
    QElapsedTimer timer;
    timer.start();
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    ProfilePainter().paintFullProfile(&painter, profile, QRectF(0, 0, 400, 200));
    const QList<ProfilePainter::MarkerLabel> labels = ProfilePainter::markerLabels(
        painter.font(), &image, QRectF(0, 0, 400, 200), Range(0.0, profile.totalDistance()), 0.0,
        profile.altitudeRange());
    painter.end();
    QVERIFY2(timer.elapsed() < stepBoundMs, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(labels.size() <= 4 + 2 * 5, qPrintable(QString::number(labels.size())));

    // The ride's own silhouette: within 16-bit vertex numbers, every vertex a number, the
    // floor under the road.
    timer.restart();
    SceneGraphProfileItem item;
    item.setProfile(profile);
    QVERIFY2(timer.elapsed() < stepBoundMs, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(item.vertices().size() <= 65535);
    const Range altitudes = profile.altitudeRange();
    for (std::size_t i = 0; i < item.vertices().size(); i += 6) {
        const auto& floor = item.vertices()[i];
        QVERIFY(std::isfinite(floor.x) && std::isfinite(floor.y));
        QVERIFY2(floor.y < altitudes.minimum() - 1.0, qPrintable(QStringLiteral("%1 m").arg(floor.y)));
    }

    // And its rulers over the whole ride.
    ProfileRulersItem rulers(velorin::dadozarev::profileDistanceToX, velorin::dadozarev::profileAltitudeToY);
    rulers.setTotalSize(QSizeF(1000.0, 200.0));
    rulers.setProfileHeight(150.0);
    rulers.setDistanceRange(Range(0.0, profile.totalDistance()));
    rulers.setAltitudeRange(altitudes.extendedBelow(1.0));
    QVERIFY2(rulers.distanceTextModel()->rowCount() <= 7, qPrintable(QString::number(rulers.distanceTextModel()->rowCount())));
    QVERIFY2(rulers.altitudeTextModel()->rowCount() <= 5, qPrintable(QString::number(rulers.altitudeTextModel()->rowCount())));
}

QTEST_MAIN(HostileProfilesTest)
#include "tst_hostileprofiles.moc"
