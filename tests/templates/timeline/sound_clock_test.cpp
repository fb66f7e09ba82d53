// The clock, the music switch, the click sound, both pause variants and the end of a game.
#include <rt/clip.h>

#include "timeline_fixture.h"

namespace timeline_test {
namespace {

using timeline::SoundVariant;
using SoundClock = Level;

// Counts voices with sample data that play once and last under a second, which leaves out the
// looped music. During a game the tests take differences, so voices from earlier clicks do not
// distort a step.
int clicks(rt::testing::Driver& d) {
    int n = 0;
    for (const auto& v : d.audio().voices())
        if (v.pcm && v.loops == 1 && v.pcm->seconds() < 1) ++n;
    return n;
}

TEST_F(SoundClock, ClockShowsMinutesWithAsManyDigitsAsTheyNeed) {
    start();
    play();
    EXPECT_EQ(text("txt"), "00:00");
    d.advance(1000);
    EXPECT_EQ(text("txt"), "00:01");
    click("pausebut");  // the clock runs on under the pause
    // One second is already counted, so 1 + 3598 gives 3599, shown as 59:59. One more makes 3600,
    // and 2400 more make 6000, where the minutes grow to three digits instead of turning into
    // hours.
    d.advance(3598 * 1000.0);
    EXPECT_EQ(text("txt"), "59:59");
    d.advance(1000);
    EXPECT_EQ(text("txt"), "60:00");
    d.advance(2400 * 1000.0);
    EXPECT_EQ(text("txt"), "100:00");
    EXPECT_EQ(lt->timerCount, 6000);
}

TEST_F(SoundClock, MutingPauseMutePauseResume) {
    start(SoundVariant::MutingPause);
    play();
    EXPECT_EQ(music(), std::vector<double>{1});
    click("btnMute");
    EXPECT_EQ(music(), std::vector<double>{0});
    EXPECT_EQ(d.clip("btnMute").currentFrame(), 2);
    click("pausebut");
    EXPECT_EQ(d.clip("pauseMc").currentFrame(), 2);
    EXPECT_TRUE(d.traced("pause"));
    click("pauseMc.MC");
    EXPECT_EQ(d.clip("pauseMc").currentFrame(), 1);
    EXPECT_EQ(music(), std::vector<double>{1}) << "resumed: audible again";
    EXPECT_EQ(d.clip("btnMute").currentFrame(), 2) << "the face keeps its muted look";
    // Sound and button face disagree at this point: volume 1 with the face on frame 2. This click
    // therefore mutes and leaves the face as it is, and the next one brings both back in step at
    // volume 1 and frame 1.
    click("btnMute");
    EXPECT_EQ(music(), std::vector<double>{0});
    EXPECT_EQ(d.clip("btnMute").currentFrame(), 2);
    click("btnMute");
    EXPECT_EQ(music(), std::vector<double>{1});
    EXPECT_EQ(d.clip("btnMute").currentFrame(), 1);
    // Pause while unmuted: silent while paused, audible again after, face unchanged.
    click("pausebut");
    EXPECT_EQ(music(), std::vector<double>{0});
    EXPECT_EQ(d.clip("btnMute").currentFrame(), 1);
    click("pauseMc.MC");
    EXPECT_EQ(music(), std::vector<double>{1});
}

TEST_F(SoundClock, PlainPauseLeavesTheMusicPlaying) {
    start(SoundVariant::PlainPause);
    play();
    click("pausebut");
    EXPECT_EQ(music(), std::vector<double>{1});
    click("pauseMc.MC");
    finish();
    EXPECT_EQ(music(), std::vector<double>{1}) << "on over the EndScreen";
}

// start() takes the variant as an argument, so each test body has to hand the parameter over
// through GetParam().
class PlayAgainMusic : public Level, public ::testing::WithParamInterface<SoundVariant> {};

TEST_P(PlayAgainMusic, ANewGameHasOneMusicLoop) {
    start(GetParam());
    play();
    finish();
    click("playagnbtn");
    play();
    EXPECT_EQ(music(), std::vector<double>{1}) << "the last game's loop was stopped";
    click("btnMute");
    // Two outcomes count as silence: no loop playing, or a single loop at volume 0. A second loop
    // left over from the last game would fail both comparisons.
    EXPECT_TRUE(music().empty() || music() == std::vector<double>{0}) << "nothing left audible";
}

INSTANTIATE_TEST_SUITE_P(Variants, PlayAgainMusic,
                         ::testing::Values(SoundVariant::MutingPause, SoundVariant::PlainPause));

TEST_F(SoundClock, EveryClickSoundsOnceAndTheArrowsTwice) {
    start();
    click("help_btn");
    click("back_btn");
    EXPECT_EQ(clicks(d), 0) << "nothing sounds before the first game";
    play();
    // nex adds two voices, while the hotspot, the down arrow and bare scenery add one each, so
    // every step takes a fresh baseline.
    int before = clicks(d);
    click("nex");
    EXPECT_EQ(clicks(d) - before, 2);
    before = clicks(d);
    click("btn2");
    EXPECT_EQ(clicks(d) - before, 1);
    before = clicks(d);
    click("down");
    EXPECT_EQ(clicks(d) - before, 1);
    before = clicks(d);
    d.clickAt(600, 300);  // empty scenery
    EXPECT_EQ(clicks(d) - before, 1);
}

TEST_F(SoundClock, TheEndStopsTheClockMutesAndTakesNoDrop) {
    start();
    play();
    pickUp("b");
    d.advance(2000);
    finish();
    EXPECT_EQ(music(), std::vector<double>{0});
    // finish() advances time too, by 400 ms, which is too short for a third second. The 5000 ms
    // that follow would change the text if the clock still ran.
    EXPECT_EQ(text("txt"), "00:02") << "the final time stands on the EndScreen";
    d.advance(5000);
    EXPECT_EQ(text("txt"), "00:02");
    EXPECT_FALSE(lt->hasListener(rt::ev::mouseUp, "fun_drop"));
    EXPECT_TRUE(lt->hasListener(rt::ev::click, "playSound")) << "the click sound stays";
}

// The ending is walked through by hand because finish() goes straight from the drop on the door to
// the end of the ending, and this drag has to begin in between.
TEST_F(SoundClock, ADragHeldThroughTheEndIsOverInTheNextGame) {
    start();
    play();
    pickUp("b");
    auto cover = rt::make<rt::Clip>();  // a control above the level, as the host's home button
    cover->graphics().beginFill(0xFF0000);
    cover->graphics().drawRect(700, 300, 60, 60);
    cover->graphics().endFill();
    if (!shown("board.key")) pickUp("key");
    click("nex");
    click("btn2");
    click("btn3");
    d.drag("board.key", "door");
    ASSERT_EQ(label(), "last");
    d.show(cover);
    d.press("board.b");  // during the ending; released where the level does not hear it
    // The point lies inside the cover's rectangle, x 700 to 760 and y 300 to 360, so the cover
    // takes the release and objmc stays set until the new game clears it.
    d.releaseAt(730, 330);
    EXPECT_TRUE(lt->objmc);
    d.advance(400);
    ASSERT_EQ(label(), "cong");
    d.clickAt(400, 100);
    click("playagnbtn");
    play();
    EXPECT_FALSE(lt->objmc);
    EXPECT_EQ(d.stage().dragged(), nullptr);
    pickUp("b");
    click("btn1");
    d.drag("board.b", "t1");
    EXPECT_TRUE(lt->flag("a_hitted")) << "drags work again";
}

}  // namespace
}  // namespace timeline_test
