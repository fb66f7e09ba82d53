// Thousands of random clicks and drags on Jorrant: no crash, no unknown label or flag.
#include <gtest/gtest.h>

#include "classbased_random_run.h"
#include "rules.h"

namespace jorrant_test {
namespace {

TEST(JorrantRandomInput, ClicksAndDragsStaySound) {
    classbased_test::randomRuns(jorrant::rules(), "JORRANT_SEED", {1u, 12u, 20261229u});
}

}  // namespace
}  // namespace jorrant_test
