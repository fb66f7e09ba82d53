// Vostrane inside the host: icon 5 loads it, and the home button follows its screen label.
#include <gtest/gtest.h>

#include "timeline_host_test.h"
#include "vostrane_support.h"

namespace {

TEST(VostraneInTheHost, IconFiveLoadsItAndTheHomeButtonFollowsItsLabel) {
    timeline_test::playInTheHost(
        4, [](rt::testing::Driver& d, const std::function<std::string()>& label) {
            vostrane_test::playThrough(d, label);
        });
}

}  // namespace
