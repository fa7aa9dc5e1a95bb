// Every settings pane after its rider signs out, however the sign-out came: nothing of the
// rider stays in the pane, and each value that changed with the sign-out is announced, so the
// page bound to it shows it.
#include "dadozarev/settings/accountpanebackend.h"
#include "dadozarev/settings/generalpanebackend.h"
#include "dadozarev/settings/integrationspanebackend.h"
#include "dadozarev/settings/rideexperiencepanebackend.h"
#include "dadozarev/settings/riderprofilepanebackend.h"
#include "dadozarev/settings/sensorspanebackend.h"
#include "dadozarev/settings/trainerpanebackend.h"
#include "dadozarev/settings/videospanebackend.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/heldtexts.h"
#include "tests/support/panehome.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using velorin::dadozarev::BackendServices;
using velorin::test::PaneHome;

namespace {

using PaneMaker = std::function<std::unique_ptr<QObject>(const BackendServices&)>;

// Wraps the constructor of one pane class, so panes of different classes fit the one column type
// of the test table. The new object converts to a QObject pointer, so Pane must derive publicly
// from QObject and be constructible from BackendServices.
template <typename Pane>
PaneMaker maker()
{
    return [](const BackendServices& services) { return std::make_unique<Pane>(services); };
}

// The rider who leaves: every text of theirs holds "Annika", and her weights are her own.
velorin::services::FullUserProfile annika()
{
    // The weight has a fraction so that its text is unlike the other numbers here. The last check
    // compares with exactly "73.25", so a new weight must be changed there too.
    const velorin::config::UserSimulationSettings simulation = velorin::config::UserSimulationSettings()
                                                                   .withUserWeight(73.25)
                                                                   .withUseUserSuppliedFtp(true)
                                                                   .withUserSuppliedFtp(287);
    // Name, email, subject, key and token each contain "annika", in upper or lower case, and the
    // search after the sign-out ignores case. A text added here without that word would go
    // unnoticed if it stayed behind.
    return velorin::services::FullUserProfile(
        velorin::services::ApiUserProfile(4711, QStringLiteral("Annika Leaver"), {}, true, false, {}, 1, 287, 1, true,
                                          5, true),
        velorin::services::SavedUserProfile(QStringLiteral("annika@example.org"), QStringLiteral("subject-annika"), {},
                                            {}, simulation)
            .withIntervalsIcuApiKey(QStringLiteral("annika-intervals-key"))
            .withStravaRefreshToken(QStringLiteral("annika-strava-token")));
}

} // namespace

class SettingsPanesSignOutTest : public QObject {
    Q_OBJECT

private slots:
    void aSignOutLeavesNothingOfTheRiderAndAnnouncesWhatChanged_data();
    void aSignOutLeavesNothingOfTheRiderAndAnnouncesWhatChanged();
};

void SettingsPanesSignOutTest::aSignOutLeavesNothingOfTheRiderAndAnnouncesWhatChanged_data()
{
    QTest::addColumn<PaneMaker>("make");
    QTest::newRow("rider profile") << maker<velorin::dadozarev::RiderProfilePaneBackend>();
    QTest::newRow("general") << maker<velorin::dadozarev::GeneralPaneBackend>();
    QTest::newRow("account") << maker<velorin::dadozarev::AccountPaneBackend>();
    QTest::newRow("videos") << maker<velorin::dadozarev::VideosPaneBackend>();
    QTest::newRow("trainer") << maker<velorin::dadozarev::TrainerPaneBackend>();
    QTest::newRow("ride experience") << maker<velorin::dadozarev::RideExperiencePaneBackend>();
    QTest::newRow("integrations") << maker<velorin::dadozarev::IntegrationsPaneBackend>();
    QTest::newRow("sensors") << maker<velorin::dadozarev::SensorsPaneBackend>();
}

// Runs once for each pane of the table. It signs the rider in, builds the pane, records its
// properties, signs out at the account handler, and then asks two things: did a value change in
// silence, and does a text of the rider remain?
void SettingsPanesSignOutTest::aSignOutLeavesNothingOfTheRiderAndAnnouncesWhatChanged()
{
    QFETCH(PaneMaker, make);
    PaneHome home;
    QVERIFY(home.isValid());
    velorin::services::VelorinAccountHandler& account = home.account.handler();
    // The rider is in place before the pane is built, so the values recorded below are the
    // rider's. With a pane built for nobody, the sign-out would have little to change.
    account.replaceUserProfile(annika());
    emit account.userLoginCompleted(account.userProfile());
    const std::unique_ptr<QObject> pane = make(home.services());

    // Each announced value as it stands, and a watch on its announcement.
    struct Watched {
        QMetaProperty property;
        QVariant before;
        std::unique_ptr<QSignalSpy> announced;
    };
    std::vector<Watched> watched;
    const QMetaObject* type = pane->metaObject();
    // Starting at QObject's own property count skips objectName. Since metaObject() is virtual,
    // the properties are those of the real pane class, although the pointer is a plain QObject.
    for (int index = QObject::staticMetaObject.propertyCount(); index < type->propertyCount(); ++index) {
        const QMetaProperty property = type->property(index);
        if (property.hasNotifySignal())
            watched.push_back({property, property.read(pane.get()),
                               std::make_unique<QSignalSpy>(pane.get(), property.notifySignal())});
    }
    // With nothing watched, the loop over announcements would pass without having tested anything.
    QVERIFY(!watched.empty());

    // Not through the settings host, which tells its panes itself.
    account.logout();
    // Lets calls queued by the sign-out run before the values are compared.
    QCoreApplication::processEvents();

    QStringList unannounced;
    for (const Watched& value : watched) {
        // A property fails when its value differs and its spy is empty. An announcement without a
        // change is accepted, and two properties sharing one signal are both served by it, as each
        // has its own spy.
        if (value.property.read(pane.get()) != value.before && value.announced->isEmpty())
            unannounced.append(QString::fromLatin1(value.property.name()));
    }
    QVERIFY2(unannounced.isEmpty(), qPrintable(unannounced.join(QStringLiteral(", "))));
    // The remains are collected first, so a failure names them together and not just the first.
    QStringList left;
    for (const QString& text : velorin::test::heldTexts(*pane)) {
        if (text.contains(QStringLiteral("annika"), Qt::CaseInsensitive) || text == QStringLiteral("73.25"))
            left.append(text);
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
}

QTEST_MAIN(SettingsPanesSignOutTest)
#include "tst_settingspanessignout.moc"
