// Dorvane inside the host: icon 9 loads it, the home button follows its screen label, and home
// leaves no sound behind.
#include <gtest/gtest.h>

#include "dorvane_support.h"
#include "timeline_host_test.h"

namespace {

TEST(DorvaneHost, IconNineLoadsItAndTheHomeButtonFollowsItsLabel) {
    timeline_test::playInTheHost(
        8, [](rt::testing::Driver& d, const std::function<std::string()>& label) {
            dorvane_test::playThrough(d, label);
        });
}

}  // namespace
