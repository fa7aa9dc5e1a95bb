#pragma once

#include "importer/rideetaestimator.h"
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

    TempEnvironment environment;
    ManualClock clock;
    AccountFixture account{services::SignInHandlerFactory{}, clock};
    util::RideEtaEstimator estimator{&account.handler()};
};

} // namespace velorin::test
