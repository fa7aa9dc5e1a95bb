#pragma once

#include "tests/support/pageharness.h"

#include <functional>

namespace velorin::test {

// Runs a folder's QML page tests (Qt Quick Test) on a widget application in the page harness;
// `setUp` adds the folder's named fakes. One CTest test per tst_*.qml file passes it with
// -input (see velorinox_page_tests in cmake/Velorinox.cmake).
int runPageTests(int argc, char** argv, const char* name, const char* sourceDir,
                 const std::function<void(PageHarness&)>& setUp);

} // namespace velorin::test

#define VELORINOX_PAGE_TEST_MAIN(name, setUp)                                                                          \
    int main(int argc, char** argv)                                                                                   \
    {                                                                                                                  \
        return velorin::test::runPageTests(argc, argv, #name, QUICK_TEST_SOURCE_DIR, setUp);                          \
    }
