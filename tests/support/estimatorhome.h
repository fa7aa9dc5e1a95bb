#pragma once

#include "importer/rideetaestimator.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/accountfixture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

namespace velorin::test {

// A ride-time estimator in a private home, for a rider who has not signed in (so the
// estimates use the default power and weights), its account on a fake service. For the
// tests and benchmarks of what lists routes with their ride times; they link
// velorinox_importer and velorinox_test_support_account.
struct EstimatorHome {
    bool isValid() const { return environment.isValid() && account.isValid(); }

    // Makes the rider one of that FTP, signed in as far as the estimates go, without a word
    // to the estimator: its memo keeps the answers it has until it is emptied.
    void setRiderFtp(int ftp)
    {
        const services::ApiUserProfile api(42, QStringLiteral("Rider"), {}, true, false, {}, 1, ftp, 1, false, 3,
                                           false);
        services::VelorinAccountHandler& handler = account.handler();
        handler.replaceUserProfile(services::FullUserProfile(api, handler.userProfile().savedUserProfile()));
    }

    TempEnvironment environment;
    ManualClock clock;
    AccountFixture account{services::SignInHandlerFactory{}, clock};
    util::RideEtaEstimator estimator{&account.handler()};
};

} // namespace velorin::test
