// Thousands of random clicks and drags on Pellamy: no crash, and the bar stays sound.
#include <gtest/gtest.h>

#include "classbased_random_run.h"
#include "rules.h"

namespace pellamy_test {
namespace {

TEST(PellamyRandomInput, ClicksAndDragsKeepTheInventorySound) {
    classbased_test::randomRuns(pellamy::rules(), "PELLAMY_SEED", {1u, 8u, 20261229u});
}

}  // namespace
}  // namespace pellamy_test
