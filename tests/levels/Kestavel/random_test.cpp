// Thousands of random clicks and drags on Kestavel: no crash, no unknown label or flag.
#include <gtest/gtest.h>

#include "classbased_random_run.h"
#include "rules.h"

namespace kestavel_test {
namespace {

TEST(KestavelRandomInput, ClicksAndDragsStaySound) {
    classbased_test::randomRuns(kestavel::rules(), "KESTAVEL_SEED", {1u, 7u, 20261226u});
}

}  // namespace
}  // namespace kestavel_test
