// Thousands of random clicks and drags on Wendrel: no crash, no unknown label or flag, and the
// inventory's invariants after every event.
#include <gtest/gtest.h>

#include "classbased_random_run.h"
#include "rules.h"

namespace wendrel_test {
namespace {

TEST(WendrelRandomInput, ClicksAndDragsStaySound) {
    classbased_test::randomRuns(wendrel::rules(), "WENDREL_SEED", {3u, 13u, 20261229u});
}

}  // namespace
}  // namespace wendrel_test
