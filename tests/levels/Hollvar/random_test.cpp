// Thousands of random clicks and drags on Hollvar: no crash, no unknown label or flag, and the
// inventory's invariants after every event.
#include <gtest/gtest.h>

#include "classbased_random_run.h"
#include "rules.h"

namespace hollvar_test {
namespace {

TEST(HollvarRandomInput, ClicksAndDragsStaySound) {
    classbased_test::randomRuns(hollvar::rules(), "HOLLVAR_SEED", {3u, 14u, 20261229u});
}

}  // namespace
}  // namespace hollvar_test
