// Orvessa inside the host: icon 3 loads it, and the home button follows its screen label.
#include <gtest/gtest.h>

#include "orvessa_support.h"
#include "timeline_host_test.h"

namespace {

TEST(OrvessaInTheHost, IconThreeLoadsItAndTheHomeButtonFollowsItsLabel) {
    timeline_test::playInTheHost(
        2, [](rt::testing::Driver& d, const std::function<std::string()>& label) {
            orvessa_test::playThrough(d, label);
        });
}

}  // namespace
