// Tambrel inside the host: icon 4 loads it, and the home button follows its screen label.
#include <gtest/gtest.h>

#include "tambrel_support.h"
#include "timeline_host_test.h"

namespace {

TEST(TambrelInTheHost, IconFourLoadsItAndTheHomeButtonFollowsItsLabel) {
    timeline_test::playInTheHost(
        3, [](rt::testing::Driver& d, const std::function<std::string()>& label) {
            tambrel_test::playThrough(d, label);
        });
}

}  // namespace
