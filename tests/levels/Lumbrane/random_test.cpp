// Thousands of random clicks and drags on Lumbrane: no crash, no unknown label or flag, and the
// inventory's invariants after every event.
#include <gtest/gtest.h>

#include "classbased_random_run.h"
#include "rules.h"

namespace lumbrane_test {
namespace {

TEST(LumbraneRandomInput, ClicksAndDragsStaySound) {
    classbased_test::randomRuns(lumbrane::rules(), "LUMBRANE_SEED", {3u, 16u, 20261229u});
}

}  // namespace
}  // namespace lumbrane_test
