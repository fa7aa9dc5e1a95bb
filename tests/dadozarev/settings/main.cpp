#include "tests/support/pagetest.h"

// The settings page and its panes; every test hands its pages the pane backends' fakes and
// the spy host of the page harness's module itself, with or without them.
VELORINOX_PAGE_TEST_MAIN(dadozarev_settings, [](velorin::test::PageHarness&) {})
