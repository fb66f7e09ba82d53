// Thousands of random clicks and drags on Zarvelle: no crash, no unknown label or flag.
#include <gtest/gtest.h>

#include "classbased_random_run.h"
#include "rules.h"

namespace zarvelle_test {
namespace {

TEST(ZarvelleRandomInput, ClicksAndDragsStaySound) {
    classbased_test::randomRuns(zarvelle::rules(), "ZARVELLE_SEED", {1u, 7u, 20261226u});
}

}  // namespace
}  // namespace zarvelle_test
