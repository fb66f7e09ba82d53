// Thousands of random clicks and drags on Rostavel: no crash, no unknown label or flag, and the
// inventory's invariants after every event.
#include <gtest/gtest.h>

#include "classbased_random_run.h"
#include "rules.h"

namespace rostavel_test {
namespace {

TEST(RostavelRandomInput, ClicksAndDragsStaySound) {
    classbased_test::randomRuns(rostavel::rules(), "ROSTAVEL_SEED", {5u, 15u, 20261229u});
}

}  // namespace
}  // namespace rostavel_test
