// Ambrell from its title screen to its end screen and into a second game, by pointer input only.
#include <gtest/gtest.h>

#include <map>

#include "ambrell_support.h"
#include "clue_check.h"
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

    // What a scene drew: its text runs, and all of them as one line without spaces.
    struct Seen {
        std::vector<std::string> runs;
        std::string line;
    };
    // Every clue shows its lock's answer: the codes, each piece's digit in its own wheel's box,
    // and the switches' positions in order.
    void expectClues(const std::map<std::string, Seen>& seen) {
        using namespace ambrell::answers;
        auto shows = [&](const std::string& scene, const std::string& code) {
            ASSERT_TRUE(seen.count(scene)) << scene;
            EXPECT_NE(seen.at(scene).line.find(code), std::string::npos) << scene << " " << code;
        };
        shows("z17-clue", kClue3);
        shows("z18-clue", kClue4);
        shows("z19-open", kClue5);
        shows("z20-joined", kClue6);
        const char* pieces[] = {"z5-piece", "z8-piece", "z11-piece", "z14-piece"};
        for (int n = 0; n < 4; ++n) {
            std::string boxes = "----";
            boxes[size_t(n)] = kPieces[n];
            shows(pieces[n], boxes + "1234");
        }
        std::vector<std::string> words;
        for (int f : kSwitches) words.push_back(kSwitchFaces[size_t(f - 1)]);
        ASSERT_TRUE(seen.count("z16-clue"));
        EXPECT_TRUE(level_test::inOrder(seen.at("z16-clue").runs, words));
    }
};

TEST_F(AmbrellWalkthrough, PlaysFromTheTitleToTheEndAndAgain) {
    ASSERT_NO_FATAL_FAILURE(throughHelp());
    // What each scene shows as the walk passes it, to hold the clues against the answers.
    std::map<std::string, Seen> seen;
    d.enableLayoutCheck();
    playThrough(
        d, [&] { return d.label(); }, "",
        [&](const std::string& name) {
            snap(name);
            auto& root = *d.loader()->content();
            seen[name] = {level_test::drawnText(root), level_test::drawnLine(root)};
        });
    snap("cong");
    expectClues(seen);
    expectClockStopped("00:01");
    playAgainWithNothingHeld(kItems);
    d.click("btn2");
    EXPECT_EQ(d.clip("box2").currentFrame(), 1) << "every opener shut again";
    d.click("down");
    playThrough(d, [&] { return d.label(); });
}

}  // namespace
