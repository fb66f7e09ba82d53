// Dorvane from its title screen to its end screen and into a second game, by pointer input only.
#include <gtest/gtest.h>

#include <map>

#include "clue_check.h"
#include "dorvane_support.h"
#include "timeline/level_timeline.h"
#include "timeline_walkthrough.h"

namespace {

using namespace dorvane_test;

class DorvaneWalkthrough : public timeline_test::Walkthrough {
  protected:
    // With DORVANE_SNAPSHOTS set, scenes are written there as PNG files.
    DorvaneWalkthrough()
        : Walkthrough(kModule, "DORVANE_SNAPSHOTS",
                      {"unknown flag", "unknown label", "unknown return field", "missing"}) {}

    // Each scene looked at: its snapshot and the text it draws.
    void look(const std::string& name) {
        snap(name);
        lines[name] = level_test::drawnLine(*d.loader()->content());
    }
    void shows(const std::string& scene, const std::string& code) {
        ASSERT_TRUE(lines.count(scene)) << scene;
        EXPECT_NE(lines[scene].find(code), std::string::npos) << scene << " lacks " << code;
    }
    const timeline::LevelTimeline& level() {
        return dynamic_cast<const timeline::LevelTimeline&>(*d.loader()->content());
    }

    std::map<std::string, std::string> lines;
};

TEST_F(DorvaneWalkthrough, PlaysFromTheTitleToTheEndAndAgain) {
    look("start");
    d.click("help_btn");
    ASSERT_EQ(d.label(), "help");
    look("help");
    d.click("back_btn");
    d.click("play_btn");
    playThrough(
        d, [&] { return d.label(); }, "", [&](const std::string& name) { look(name); });
    look("cong");
    expectClockStopped("00:00");

    // Every clue shows the code its lock takes, in that lock's own words.
    using namespace dorvane::answers;
    const std::string chest = kChest;
    for (int n = 0; n < 4; ++n) {
        std::string one(chest.size(), '?');
        one[size_t(n)] = chest[size_t(n)];
        shows("z" + std::to_string(n + 1) + "-clue", "GREENCHEST" + one);
    }
    shows("z8-clue", std::string("BLUESAFE") + kBlueSafe);
    shows("z26-sheet", std::string("ORANGECRATE") + kCrate);
    shows("z11-clue", std::string("PURPLEBOX") + kBerryBox);
    shows("z13-clue", std::string("REDBOX") + kMelonBox);
    shows("z15-clue", std::string("TEALSAFE") + kShedSafe);
    shows("z17-clue", std::string("YELLOWBOX") + kBarrelBox);

    playAgain();
    for (const auto& [name, value] : level().flags().values())
        EXPECT_FALSE(value) << name << " after play again";
    for (const auto& item : kItems) EXPECT_FALSE(shown(d, "board." + item)) << item;
    playThrough(d, [&] { return d.label(); });
}

}  // namespace
