// Quillar inside the host: icon 2 loads it, and the home button follows its screen label.
#include <gtest/gtest.h>

#include "quillar_support.h"
#include "timeline_host_test.h"

namespace {

TEST(QuillarInTheHost, IconTwoLoadsItAndTheHomeButtonFollowsItsLabel) {
    timeline_test::playInTheHost(
        1, [](rt::testing::Driver& d, const std::function<std::string()>& label) {
            quillar_test::playThrough(d, label);
        });
}

}  // namespace
