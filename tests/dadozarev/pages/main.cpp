#include "tests/support/pagetest.h"

// The documents of these tests need no fakes yet.
VELORINOX_PAGE_TEST_MAIN(dadozarev_pages, nullptr)
