#pragma once

#include "dadozarev/common/backendservices.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/estimatorhome.h"

#include <QImage>
#include <QString>

namespace velorin::test {

// A private home for the tests of settings panes: the settings store, a real account
// handler on the fake web service, the ride-time estimator and the manual clock, handed to
// a pane as the program hands them. Tests link velorinox_dadozarev, velorinox_importer
// and velorinox_test_support_account.
struct PaneHome : EstimatorHome {
    dadozarev::BackendServices services()
    {
        dadozarev::BackendServices record;
        record.settings = &account.settings();
        record.apiClient = &account.client();
        record.accountHandler = &account.handler();
        record.estimator = &estimator;
        record.clock = &clock;
        return record;
    }

    // An account as the service describes it.
    static services::ApiUserProfile accountOf(int userId, int ftp = 0, bool fixedPower = false,
                                              bool activitySharing = false)
    {
        return services::ApiUserProfile(userId, QStringLiteral("Rider %1").arg(userId), {}, true, false, {}, 1, ftp,
                                        999, fixedPower, 0, activitySharing);
    }

    // The rider's simulation values as a handler made now reads them from the disk: what
    // the program's next start would see.
    config::UserSimulationSettings storedSimulationSettings()
    {
        services::VelorinAccountHandler fresh(account.client(), account.profiles(), account.settings(), {}, nullptr,
                                              clock);
        return fresh.userProfile().savedUserProfile().userSimulationSettings();
    }

    // Makes this rider the current one, as a completed sign-in leaves it (its saved part
    // stored under its e-mail), without the service. An account without an id is nobody
    // signed in.
    void putRider(const services::ApiUserProfile& accountProfile, const QString& email,
                  const config::UserSimulationSettings& simulation = {}, const QImage& picture = {})
    {
        const services::SavedUserProfile saved(email, email.isEmpty() ? QString() : QStringLiteral("subject-") + email,
                                               {}, picture, simulation);
        account.handler().replaceUserProfile(services::FullUserProfile(accountProfile, saved));
    }
};

} // namespace velorin::test
