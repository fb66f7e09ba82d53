// Ambrell from its title screen to its end screen and into a second game, by pointer input only.
#include <gtest/gtest.h>

#include "ambrell_support.h"
#include "timeline_walkthrough.h"

namespace {

using namespace ambrell_test;

class AmbrellWalkthrough : public timeline_test::Walkthrough {
  protected:
    // With AMBRELL_SNAPSHOTS set, scenes are written there as PNG files.
    AmbrellWalkthrough()
        : Walkthrough(kModule, "AMBRELL_SNAPSHOTS",
                      {"unknown flag", "unknown label", "unknown return field", "missing", "no "}) {
    }
};

TEST_F(AmbrellWalkthrough, PlaysFromTheTitleToTheEndAndAgain) {
    snap("start");
    d.click("help_btn");
    ASSERT_EQ(d.label(), "help");
    snap("help");
    d.click("back_btn");
    d.click("play_btn");
    playThrough(
        d, [&] { return d.label(); }, "", [&](const std::string& name) { snap(name); });
    snap("cong");
    expectClockStopped("00:01");
    playAgain();
    for (const auto& item : kItems) EXPECT_FALSE(shown(d, "board." + item)) << item;
    EXPECT_EQ(timeline_test::musicVolumes(d), std::vector<double>{1.0}) << "one loop, audible";
    d.click("btn2");
    EXPECT_EQ(d.clip("box2").currentFrame(), 1) << "every opener shut again";
    d.click("down");
    playThrough(d, [&] { return d.label(); });
}

}  // namespace
