/*
 * Checks a ride list model on four counts: the data it serves by row and role, the names it
 * normalizes for searching, the signals it sends when its contents change, and the two factory
 * functions that tie it to a ride manager. Most tests drive a bare model and read its signals back
 * as short texts from a recorder. Taking the recorded texts empties the recorder, so a skipped
 * take would push its signals into the next comparison. The last test builds a real manager and
 * feeds it by emitting the signals of its importers and of the live session source, so it needs no
 * import to run.
 */
#include "dadozarev/catalogue/ridelistmodels.h"
#include "dadozarev/catalogue/videolistmodel.h"

#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "importer/reallifevideoimporter.h"
#include "importer/ridemanager.h"
#include "importer/vlrtfileparser.h"
#include "importer/webrideimporter.h"
#include "services/livesessionmanager.h"
#include "tests/support/accountfixture.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/modelsignals.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

using velorin::test::catalogueRoute;
using velorin::test::LogCapture;
using velorin::test::ModelSignals;

namespace {

RealLifeVideo route(int id, const QString& name)
{
    return catalogueRoute(velorin::test::catalogueSpec(id, name));
}

// Both constants spell a dataChanged role list as the recorder prints it between brackets: role
// numbers in decimal, joined by commas. The 0 in the second is Qt::DisplayRole. The comparison is
// of text, so order and separators count.
const QString liveRidersRole = QString::number(VideoListModel::NrOfLiveRidersRole);
const QString flagRoles = QStringLiteral("%1,0").arg(VideoListModel::RlvRole);

} // namespace

// Qt Test runs a slot ending in _data before the slot of the same name, then calls that test once
// per row added.
class VideoListModelTest : public QObject {
    Q_OBJECT

private slots:
    void servesEachRoleAndNothingOutsideTheRows_data();
    void servesEachRoleAndNothingOutsideTheRows();
    void normalizesTheNameForSearching_data();
    void normalizesTheNameForSearching();
    void announcesRowsInsertedAndRemovedNeverAReset();
    void liveRiderCountsSignalOnlyTheirRole();
    void completionSignalsOnlyAFirstChange();
    void factoriesFollowTheRideManager();
};

void VideoListModelTest::servesEachRoleAndNothingOutsideTheRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // Row 1 holds the name with brackets, so the same ride shows that the display role keeps them
    // and the normalized role drops them.
    QTest::newRow("display") << 1 << int(Qt::DisplayRole) << QVariant(QStringLiteral("Col (Nord)"));
    QTest::newRow("normalized name") << 1 << int(VideoListModel::NormalizedNameRole) << QVariant(QStringLiteral("Col Nord"));
    // The session map in the test is {1: 4}: ride 1 sits in row 0 and reads 4, while ride 2 in row
    // 1 has no entry and reads 0, not an invalid value.
    QTest::newRow("live riders counted") << 0 << int(VideoListModel::NrOfLiveRidersRole) << QVariant(4);
    QTest::newRow("live riders never counted") << 1 << int(VideoListModel::NrOfLiveRidersRole) << QVariant(0);
    QTest::newRow("row -1") << -1 << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("row past the end") << 2 << int(Qt::DisplayRole) << QVariant();
    // Row 0 exists, so here it is the role alone that must lead to an invalid QVariant.
    QTest::newRow("role 260") << 0 << 260 << QVariant();
}

void VideoListModelTest::servesEachRoleAndNothingOutsideTheRows()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    VideoListModel model;
    // In Fatal mode the tester aborts the run at the first broken model rule. It follows the
    // model's signals, so it has to be attached before the rows change.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The counts arrive before the rides they belong to. They are kept by ride id, not by row, so
    // the order of these two calls must not matter.
    model.setNrOfSessionsPerRideMap({{1, 4}});
    model.setVideos({route(1, QStringLiteral("Alpe")), route(2, QStringLiteral("Col (Nord)"))});

    // Rows the model has no index for, asked through an index of a larger table.
    QStandardItemModel larger(3, 1);
    // Row -1 becomes an invalid index, rows 0 and 1 the model's own, and row 2 a valid index from
    // the three-row table. For that last one data() has to compare the row with its own count, as
    // the index itself looks fine.
    const QModelIndex index = row < 0 ? QModelIndex() : row < model.rowCount() ? model.index(row) : larger.index(row, 0);
    QCOMPARE(model.data(index, role), expected);
    QCOMPARE(model.data(model.index(0), VideoListModel::RlvRole).value<RealLifeVideo>(), model.videos()[0]);
    const QHash<int, QByteArray> names{{Qt::DisplayRole, "display"},
                                       {VideoListModel::RlvRole, "rlv"},
                                       {VideoListModel::NormalizedNameRole, "normalizedName"},
                                       {VideoListModel::NrOfLiveRidersRole, "nrOfLiveRiders"}};
    // The whole hash is compared, so an additional role fails as well as a missing one, and so
    // would the default names QAbstractItemModel supplies, such as "edit" or "toolTip".
    QCOMPARE(model.roleNames(), names);
}

void VideoListModelTest::normalizesTheNameForSearching_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("plain letters, digits and blanks") << "Passo Stelvio 2" << "Passo Stelvio 2";
    // Colon and slash turn into a hyphen and the blank after the colon stays, hence "Tour- Nice".
    QTest::newRow("colon and slash") << "Tour: Nice/Cannes" << "Tour- Nice-Cannes";
    QTest::newRow("dollar") << "Big $ Climb" << "Big s Climb";
    QTest::newRow("brackets") << "Gavia (Part 2)" << "Gavia Part 2";
    // Accents are dropped, but an umlaut becomes two letters: the three capitals give A, A and Ae.
    // The result can thus be longer than the name.
    QTest::newRow("capital A") << QStringLiteral("\u00C1\u00C0\u00C4") << "AAAe";
    QTest::newRow("capital U and O") << QStringLiteral("\u00DC\u00DB\u00D9\u00D6") << "UUUOe";
    QTest::newRow("small a") << QStringLiteral("\u00E1\u00E0\u00E4") << "aaae";
    QTest::newRow("small c, e, i, n") << QStringLiteral("\u00E7\u00EB\u00EA\u00E9\u00E8\u00EF\u00F1") << "ceeeein";
    QTest::newRow("small o and u") << QStringLiteral("\u00F3\u00F6\u00FB\u00F9\u00FC") << "ooeuuue";
    QTest::newRow("in a name") << QStringLiteral("K\u00F6nigsstra\u00DFe \u00FCber Z\u00FCrich") << QStringLiteral("Koenigsstra\u00DFe ueber Zuerich");
    // The replacements are a fixed set, not a general removal of accents: small e with acute
    // becomes "e" in the row for small letters above, while its capital passes through here
    // unchanged.
    QTest::newRow("letters not replaced") << QStringLiteral("\u00C9\u00ED\u00F2\u00FA\u00F4\u00E2\u00EE\u00DF\u00C7 L'Eroica \u0416")
                                          << QStringLiteral("\u00C9\u00ED\u00F2\u00FA\u00F4\u00E2\u00EE\u00DF\u00C7 L'Eroica \u0416");
    // This "u" is followed by a separate combining mark, U+0308. The name is not composed first,
    // so it does not become "ue" as the single character does.
    QTest::newRow("decomposed u stays") << QStringLiteral("Zu\u0308rich") << QStringLiteral("Zu\u0308rich");
}

void VideoListModelTest::normalizesTheNameForSearching()
{
    QFETCH(QString, name);
    QFETCH(QString, normalized);
    QCOMPARE(VideoListModel::normalizedName(name), normalized);
}

void VideoListModelTest::announcesRowsInsertedAndRemovedNeverAReset()
{
    VideoListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ModelSignals seen(model);

    // With no rows before or after there is nothing to announce. A begin/end pair would need the
    // range 0 to -1, which Qt does not accept.
    model.setVideos({});
    model.clear();
    QCOMPARE(seen.take(), QStringList());

    model.setVideos({route(1, "A"), route(2, "B"), route(3, "C")});
    // The numbers are the first and last row, both included.
    QCOMPARE(seen.take(), QStringList{"inserted 0-2"});
    QCOMPARE(model.normalizedNameAt(2), QStringLiteral("C"));

    // A new list without a clear first still tells the views of the rows they lose.
    model.setVideos({route(4, QStringLiteral("\u00C4")), route(5, "E")});
    // The removal covers the three old rows and the insertion the two new ones. The normalized
    // names have to follow the new list too, which the next check reads.
    QCOMPARE(seen.take(), (QStringList{"removed 0-2", "inserted 0-1"}));
    QCOMPARE(model.normalizedNameAt(0), QStringLiteral("Ae"));
    QCOMPARE(model.rowCount(), 2);

    model.clear();
    QCOMPARE(seen.take(), QStringList{"removed 0-1"});
    QCOMPARE(model.rowCount(), 0);
}

void VideoListModelTest::liveRiderCountsSignalOnlyTheirRole()
{
    VideoListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setVideos({route(1, "Alpe"), route(2, "Gavia")});
    // Created after setVideos, so the insertion of the two rides is not among the recorded
    // signals.
    ModelSignals seen(model);
    LogCapture log;

    // Ride 9 has no row, so no signal may go out, but its count is stored and logged. The end of
    // this test depends on that.
    model.updateNrOfSessionsPerRideMap(9, 3);
    QCOMPARE(seen.take(), QStringList());
    model.updateNrOfSessionsPerRideMap(2, 5);
    QCOMPARE(seen.take(), QStringList{"changed 1-1 [" + liveRidersRole + "]"});
    QCOMPARE(model.index(1).data(VideoListModel::NrOfLiveRidersRole).toInt(), 5);
    // Zero is a count like any other: the row has to be announced again, or a view would go on
    // showing 5.
    model.updateNrOfSessionsPerRideMap(2, 0);
    QCOMPARE(seen.take(), QStringList{"changed 1-1 [" + liveRidersRole + "]"});
    QCOMPARE(model.index(1).data(VideoListModel::NrOfLiveRidersRole).toInt(), 0);
    QCOMPARE(log.messages(QtInfoMsg, QStringLiteral("velorinox.gui")),
             (QStringList{"Live riders: ride 9 -> 3 (not in the loaded catalog)", "Live riders: \"Gavia\" (2) -> 5",
                          "Live riders: \"Gavia\" (2) -> 0"}));

    // The count stored for the unlisted ride shows once the ride arrives.
    model.clear();
    // clear() takes the rows but not the counts, so ride 9 reads 3 in row 0 without another
    // update.
    model.setVideos({route(9, "Zoncolan"), route(1, "Alpe")});
    QCOMPARE(model.index(0).data(VideoListModel::NrOfLiveRidersRole).toInt(), 3);
}

void VideoListModelTest::completionSignalsOnlyAFirstChange()
{
    // These handles share their completed flag with the copies in the model: marking ride 2
    // through the model shows in gavia below.
    const RealLifeVideo alpe = route(1, "Alpe");
    const RealLifeVideo gavia = route(2, "Gavia");
    VideoListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setVideos({alpe, gavia});
    ModelSignals seen(model);

    model.markRideCompleted(2);
    QCOMPARE(seen.take(), QStringList{"changed 1-1 [" + flagRoles + "]"});
    QVERIFY(gavia.alreadyCompleted());
    // Ride 2 is completed already and ride 77 has no row. Neither call may signal, and the one
    // take below covers both.
    model.markRideCompleted(2);
    model.markRideCompleted(77);
    QCOMPARE(seen.take(), QStringList());

    // Completed through another copy of the route: the list's copy already shows it.
    RealLifeVideo(alpe).setAlreadyCompleted(true);
    model.markRideCompleted(1);
    QCOMPARE(seen.take(), QStringList());

    // A flag changed elsewhere is shown by a refresh, whatever its state.
    model.refreshRide(1);
    // An unlisted ride is ignored here too, so the take below holds just the signal for ride 1 in
    // row 0.
    model.refreshRide(77);
    QCOMPARE(seen.take(), QStringList{"changed 0-0 [" + flagRoles + "]"});
}

void VideoListModelTest::factoriesFollowTheRideManager()
{
    using velorin::importer::WebRideImporter;
    // Order of declaration is order of lifetime. The importer is given the account's parts, the
    // network manager and the clock, so they stand before it and are destroyed after it.
    velorin::test::TempEnvironment environment;
    velorin::test::ManualClock clock;
    velorin::test::AccountFixture account(velorin::services::SignInHandlerFactory{}, clock);
    QVERIFY(account.isValid());
    velorin::network::NetworkAccessManager network(nullptr, clock);
    const QString cacheDir = environment.cacheHome() + QStringLiteral("/velorinox");
    WebRideImporter::Options options;
    options.cacheKey = QByteArray(velorin::importer::VlrtFileParser::keyLength, 'k');
    WebRideImporter importer(account.handler(), account.client(), account.settings(), &network, cacheDir, options,
                             nullptr, clock);
    velorin::network::LiveSessionManager live(nullptr, nullptr, clock);
    // Held by pointer so the test can destroy the manager while the importer, the live source and
    // both models go on. The lambda answers every video address with empty information, so no
    // video has to be read.
    auto manager = std::make_unique<velorin::util::RideManager>(cacheDir, &importer, &account.settings(), &live,
                                                                [](const QUrl&) { return VideoInformation(); });
    // Both signals come before a model exists. The manager has to keep the rides and the count,
    // and the factory has to hand them over.
    emit importer.allRlvsImported({route(1, "Alpe"), route(2, "Gavia")});
    emit live.nrOfSessionsForRideChanged(2, 6);

    std::unique_ptr<VideoListModel> web = velorin::dadozarev::createWebRidesModel(*manager, &live);
    std::unique_ptr<VideoListModel> local = velorin::dadozarev::createLocalRidesModel(*manager);
    QAbstractItemModelTester webTester(web.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester localTester(local.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(web->rowCount(), 2);
    QCOMPARE(local->rowCount(), 0);
    // The count the manager kept before the model existed.
    QCOMPARE(web->index(1).data(VideoListModel::NrOfLiveRidersRole).toInt(), 6);
    ModelSignals webSignals(*web);
    ModelSignals localSignals(*local);

    // A new catalogue replaces the rows as a whole, even though two of the three rides were listed
    // before. Gavia moves to row 1 and still reads 6 below.
    emit importer.allRlvsImported({route(3, "Zoncolan"), route(2, "Gavia"), route(1, "Alpe")});
    QCOMPARE(webSignals.take(), (QStringList{"removed 0-1", "inserted 0-2"}));
    QCOMPARE(web->videos()[0].name(), QStringLiteral("Zoncolan"));
    emit live.nrOfSessionsForRideChanged(3, 1);
    QCOMPARE(webSignals.take(), QStringList{"changed 0-0 [" + liveRidersRole + "]"});
    QCOMPARE(web->index(1).data(VideoListModel::NrOfLiveRidersRole).toInt(), 6);

    // The importer for local rides is a child object of the manager, so it is found by type and
    // its finished signal emitted directly. Both rides have id 0, and the web model must stay
    // quiet.
    emit manager->findChild<RealLifeVideoImporter*>()->importFinished(
        {route(0, "My ride"), route(0, "Another ride")});
    QCOMPARE(localSignals.take(), QStringList{"inserted 0-1"});
    QCOMPARE(webSignals.take(), QStringList());
    QCOMPARE(local->videos()[1].name(), QStringLiteral("Another ride"));
    QCOMPARE(local->index(0).data(VideoListModel::NrOfLiveRidersRole).toInt(), 0);

    // The models outlive the manager, empty.
    manager.reset();
    QCOMPARE(web->rowCount(), 0);
    QCOMPARE(local->rowCount(), 0);
    // The live source outlives the manager and still signals. The emptied model has to take this
    // without bringing back a row.
    emit live.nrOfSessionsForRideChanged(3, 2);
    QCOMPARE(web->rowCount(), 0);
}

QTEST_MAIN(VideoListModelTest)
#include "tst_videolistmodel.moc"
