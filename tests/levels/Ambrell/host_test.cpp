// Ambrell inside the host: icon 7 loads it, and the home button follows its screen label.
#include <gtest/gtest.h>

#include "ambrell_support.h"
#include "timeline_host_test.h"

namespace {

TEST(AmbrellHost, IconSevenLoadsItAndTheHomeButtonFollowsItsLabel) {
    timeline_test::playInTheHost(
        6, [](rt::testing::Driver& d, const std::function<std::string()>& label) {
            ambrell_test::playThrough(d, label);
        });
}

}  // namespace
