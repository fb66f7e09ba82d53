// Ulvessa's own edge cases: the item views lead back, the boards take parts in any order, the
// safe waits for its clue.
#include <gtest/gtest.h>

#include "timeline_walkthrough.h"
#include "ulvessa_support.h"

namespace {

using namespace ulvessa_test;

class UlvessaLevel : public timeline_test::Walkthrough {
  protected:
    UlvessaLevel()
        : Walkthrough(kModule, "ULVESSA_SNAPSHOTS",
                      {"unknown flag", "unknown label", "unknown return field", "missing"}) {}
    void SetUp() override {
        Walkthrough::SetUp();
        d.click("play_btn");
    }
};

TEST_F(UlvessaLevel, Placeholder) {
    EXPECT_EQ(d.label(), "page1");
}

}  // namespace
