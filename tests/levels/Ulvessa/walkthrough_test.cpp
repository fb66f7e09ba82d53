// Ulvessa from its title screen to its end screen and into a second game, by pointer input only.
#include <gtest/gtest.h>

#include "clue_check.h"
#include "timeline_walkthrough.h"
#include "ulvessa_support.h"

namespace {

using namespace ulvessa_test;

class UlvessaWalkthrough : public timeline_test::Walkthrough {
  protected:
    // With ULVESSA_SNAPSHOTS set, scenes are written there as PNG files.
    UlvessaWalkthrough()
        : Walkthrough(kModule, "ULVESSA_SNAPSHOTS",
                      {"unknown flag", "unknown label", "unknown return field", "missing", "no "}) {
    }
};

TEST_F(UlvessaWalkthrough, PlaysFromTheTitleToTheEndAndAgain) {
    ASSERT_NO_FATAL_FAILURE(throughHelp());
    d.enableLayoutCheck();
    std::string paper;
    playThrough(
        d, [&] { return d.label(); }, "",
        [&](const std::string& name) {
            snap(name);
            if (name == "z31-clue") paper = level_test::drawnLine(*d.loader()->content());
        });
    snap("cong");
    EXPECT_NE(paper.find(ulvessa::answers::kSafe), std::string::npos) << paper;
    expectClockStopped("00:01");
    playAgainWithNothingHeld(kItems);
    d.click("btn3");
    EXPECT_EQ(d.clip("pit").currentFrame(), 1) << "every target waits again";
    d.click("down");
    playThrough(d, [&] { return d.label(); });
}

}  // namespace
