#include "tests/support/pagetest.h"

VELORINOX_PAGE_TEST_MAIN(dadozarev_ridestart_pages, [](velorin::test::PageHarness&) {})
