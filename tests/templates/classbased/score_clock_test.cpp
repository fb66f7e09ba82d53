// The score and the clock: rounding, the clock's text, paused ticks, a game of no second.
#include <gtest/gtest.h>

#include "rt/text_field.h"
#include "test_level.h"

namespace classbased_test {
namespace {

// 128 is the case that pins the rounding: 1000000 / 128 is 7812.5, which must go up to 7813. 60
// gives 16666.67 and so 16667, while 3 gives 333333.33 and rounds down.
TEST(Score, IsAMillionOverTheSecondsRoundedHalfUp) {
    struct Case {
        int seconds;
        const char* score;
    } cases[] = {{1, "1000000"},
                 {3, "333333"},
                 {60, "16667"},
                 {128, "7813"},
                 {0, "1000000"}};  // no second counted scores as one
    for (const auto& c : cases) EXPECT_EQ(classbased::scoreText(c.seconds), c.score) << c.seconds;
}

// Minutes never carry into hours: 3600 seconds read 60:00, and 6000 give 100 minutes, so the field
// grows to three digits.
TEST(Clock, ShowsMinutesAndSecondsInTwoDigitsAtLeast) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{1, "00:01"},    {59, "00:59"},   {60, "01:00"},
                 {3599, "59:59"}, {3600, "60:00"}, {6000, "100:00"}};
    for (const auto& c : cases) EXPECT_EQ(classbased::clockText(c.seconds), c.text) << c.seconds;
}

class ClockGame : public ::testing::Test {
  protected:
    std::string clock() { return d.clip("gameMc").child<rt::TextField>("timeText")->text(); }
    classbased::LevelRules rules = testRules();
    rt::testing::Driver d;
    classbased::LevelRoot& root = showLevel(d, rules);
    Play p{d, root};
};

TEST_F(ClockGame, StartsOnZeroAndCountsOnlyUnpausedTicks) {
    p.start();
    // Until the first counted tick the field holds this short form and not the two-digit one,
    // which lets a test tell an untouched clock from a counted second.
    EXPECT_EQ(clock(), "0:0");
    d.advance(3000);
    EXPECT_EQ(p.data().timeCount, 3);
    EXPECT_EQ(clock(), "00:03");
    EXPECT_EQ(p.store()->get("timeCount"), rt::StoreValue(3));
    d.press("gameMc.pausebut");
    d.release("gameMc.pausebut");
    EXPECT_EQ(d.clip("gameMc.pauseMc").currentFrame(), 2);
    EXPECT_TRUE(d.traced("pause"));
    d.advance(5000);
    EXPECT_EQ(p.data().timeCount, 3);
    d.click("gameMc.pauseMc.MC");
    EXPECT_EQ(d.clip("gameMc.pauseMc").currentFrame(), 1);
    d.advance(2000);
    // The margin of one allows for where the ticks fall in relation to the resume: three seconds
    // before it and about two after.
    EXPECT_NEAR(p.data().timeCount, 5, 1);
}

TEST_F(ClockGame, AGamePlayedPausedScoresAsOneSecond) {
    p.start();
    d.press("gameMc.pausebut");
    d.release("gameMc.pausebut");
    // start has already advanced 300, so this brings the total to 2100, just past the second tick.
    d.advance(1800);  // two ticks fall while paused
    // Resume just after a tick and reach the exit before the next one.
    d.click("gameMc.pauseMc.MC");
    // Bare clicks, because Play's click settles for at least 200 each time and would use up the
    // gap before the next tick.
    d.click("gameMc.main2");
    d.click("gameMc.zoom4");
    std::string last = clock();
    for (int i = 0; i < 40 && p.label() != "cong"; ++i) {
        // Read before each step, so it keeps the clock's text from just before the end screen
        // appeared.
        last = clock();
        d.advance(50);
    }
    ASSERT_EQ(p.label(), "cong");
    EXPECT_EQ(last, "0:0") << "the clock counted a second";
    EXPECT_EQ(d.clip("gameMc").child<rt::TextField>("score")->text(), "1000000");
}

}  // namespace
}  // namespace classbased_test
