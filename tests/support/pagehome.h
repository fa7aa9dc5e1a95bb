#pragma once

#include "core/networkaccessmanager.h"
#include "importer/ridedescriptionimporter.h"
#include "importer/ridemanager.h"
#include "importer/vlrtfileparser.h"
#include "importer/webrideimporter.h"
#include "services/velorinapiclient.h"
#include "tests/support/panehome.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QNetworkReply>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

namespace velorin::test {

// The default locale the pages' texts follow (English of the United States or German of
// Germany) while it lives; the one before comes back afterwards.
struct DefaultLocale {
    explicit DefaultLocale(QLocale::Language language)
    {
        QLocale::setDefault(QLocale(language, language == QLocale::German ? QLocale::Germany : QLocale::UnitedStates));
    }
    ~DefaultLocale() { QLocale::setDefault(m_before); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_before;
};

// A private home for the tests of the shell's web pages (home, challenges): a pane's home
// with the catalogue's ride manager over a real web-ride importer, the web service a fake on
// the loopback, and a browser that only writes down what it was asked to open. The pages'
// texts follow the default locale, which a test sets. Tests link velorinox_dadozarev,
// velorinox_importer and velorinox_test_support_account.
struct PageHome : PaneHome {
    PageHome()
    {
        importer::WebRideImporter::Options options;
        options.cacheKey = QByteArray(importer::VlrtFileParser::keyLength, 'k');
        options.descriptionsArchiveUrl = account.api().url(QStringLiteral("/desc_data.zip"));
        const QString cacheDir = environment.cacheHome() + QStringLiteral("/velorinox");
        webRides = std::make_unique<importer::WebRideImporter>(account.handler(), account.client(), account.settings(),
                                                               &network, cacheDir, options, nullptr, clock);
        rides = std::make_unique<util::RideManager>(cacheDir, webRides.get(), &account.settings(), nullptr,
                                                    [](const QUrl&) { return VideoInformation(); });
    }

    dadozarev::BackendServices services()
    {
        dadozarev::BackendServices record = PaneHome::services();
        record.rideManager = rides.get();
        record.openBrowser = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        return record;
    }

    // The catalogue as an import of the web rides leaves it.
    void setWebRides(const std::vector<RealLifeVideo>& routes) { emit webRides->allRlvsImported(routes); }

    // The clock at noon of that day, local time: the same date in every time zone.
    void standAtNoonOn(const QDate& date) { clock.setNow(util::time::fromDateTime(QDateTime(date, QTime(12, 0)))); }

    // The service answers GETs of the path with the JSON body, held until released when asked.
    void serve(const QString& path, const QByteArray& body, int status = 200, bool held = false)
    {
        HttpReply reply = HttpReply::json(body, status);
        reply.held = held;
        account.api().route("GET", path, reply);
    }
    int getsOf(const QString& path) { return int(account.api().requests("GET", path).size()); }

    // The one transfer in flight goes away under its reply, as when its network layer is torn
    // down; false when not exactly one is in flight.
    bool abandonTransfer()
    {
        QList<QNetworkReply*> transfers = account.client().findChildren<QNetworkReply*>();
        transfers.removeIf([](const QNetworkReply* transfer) { return transfer->isFinished(); });
        if (transfers.size() != 1)
            return false;
        delete transfers.first();
        return true;
    }

    // Waits (real time, bounded) until the catalogue's own start, its fetch of the ride
    // descriptions with the retries, has ended: what the service is asked afterwards is the
    // pages'. The descriptions are not served here, so that is after the last failed attempt.
    bool catalogueStartSettled()
    {
        const auto* descriptions = webRides->findChild<importer::RideDescriptionImporter*>();
        return descriptions
            && QTest::qWaitFor([descriptions] { return descriptions->descriptionsReady(); }, 10000);
    }

    // The service has stored an activity the rider uploaded.
    void saveActivity() { emit account.client().activitySaved(); }

    // A completed sign-in of that account.
    void signIn(int userId, const QString& name = {})
    {
        services::ApiUserProfile profile = accountOf(userId);
        if (!name.isNull())
            profile = services::ApiUserProfile(userId, name, {}, true, false, {}, 1, 0, 999, false, 0, false);
        putRider(profile, QStringLiteral("rider%1@example.org").arg(userId));
        emit account.handler().userLoginCompleted(account.handler().userProfile());
    }

    network::NetworkAccessManager network{nullptr, clock};
    std::unique_ptr<importer::WebRideImporter> webRides;
    std::unique_ptr<util::RideManager> rides;
    QList<QUrl> opened;
};

} // namespace velorin::test
