// The state mirror's jump and play forms, on a level of their own.
#include <gtest/gtest.h>

#include "classbased/controls.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "test_level.h"

namespace classbased_test {
namespace {

using namespace classbased;

// Each frame gets its own shade, from 0x446484 on frame 1 to 0x7090B0 on frame 12, the longest
// clip here. The blue part would overflow into green from frame 32.
void frameArt(int f, rt::Graphics& g) {
    g.beginFill(0x406080 + f * 0x040404);
    g.drawRect(300, 100, 120, 120);
    g.endFill();
}
void linkArt(rt::Graphics& g) {
    g.beginFill(0xE0C040);
    g.drawRect(320, 240, 80, 40);
    g.endFill();
}

// Shares frame 22 with kOnce and watches the same flag, so one visit to main1 exercises both
// forms.
const Placed<StateMirrorClip::Row> kJump{.name = "J",
                                         .frame = 22,
                                         .row = {.when = {"used"},
                                                 .form = StateMirrorClip::Form::Jump,
                                                 .totalFrames = 8,
                                                 .frames = frameArt}};
// Plays once, then shows a way into zoom1.
const Placed<StateMirrorClip::Row> kOnce{
    .name = "P",
    .frame = 22,
    .row = {
        .when = {"used"},
        .form = StateMirrorClip::Form::Play,
        .totalFrames = 12,
        .frames = frameArt,
        .doneFlag = "played",
        .links = {
            {.name = "zoom1", .area = {320, 240, 80, 40}, .from = 12, .to = 12, .art = linkArt}}}};
// Plays each time it is shown, and leads the controller back to main1.
const Placed<StateMirrorClip::Row> kLeads{.name = "G",
                                          .frame = 24,
                                          .row = {.when = {"used"},
                                                  .form = StateMirrorClip::Form::Play,
                                                  .totalFrames = 5,
                                                  .frames = frameArt,
                                                  .goTo = "main1"}};

// The spots are always open, so the tests need no gate flags to move about. x is captured by value
// because make runs after this function's argument is gone. Areas from 40 and 160, each 100 wide,
// end at 260 and stay clear of the mirrors' art, which begins at 300.
void spot(GameMc& game, const char* name, double x) {
    game.place(
        {.name = name, .from = 22, .to = 22, .make = [x] {
             return rt::make<Hotspot>(Hotspot::Row{.area = {x, 300, 100, 80}, .always = true});
         }});
}

// There is no spot for zoom1 on purpose of the tests below: the link inside kOnce is its one way
// in. kLeads sits on frame 24, which is zoom2.
void scenes(GameMc& game) {
    spot(game, "zoom2", 40);
    spot(game, "zoom3", 160);
    place<StateMirrorClip>(game, kJump);
    place<StateMirrorClip>(game, kOnce);
    place<StateMirrorClip>(game, kLeads);
}

// Frames 22 to 25 hold main1 and the three close-ups, and 26 is the end screen. The frame numbers
// in the placed rows above must agree with these. There are no items, so itemNames has just its
// blank entry 0.
const LevelRules kRules{
    .variants = {.input = Input::Controller,
                 .closeUps = CloseUps::Generic,
                 .scenes = Scenes::Bare,
                 .restart = Restart::Root2},
    .layout = {.cong = 26, .totalFrames = 26},
    .itemNames = {""},
    .flags = {"used", "played"},
    .mainScenes = {{.label = "main1", .frame = 22, .record = false}},
    .closeUps = {{.name = "zoom1", .frame = 23, .back = "main1"},
                 {.name = "zoom2", .frame = 24, .back = "main1"},
                 {.name = "zoom3", .frame = 25, .back = "main1"}},
    .scenes = scenes,
};

class StateMirror : public ::testing::Test {
  protected:
    void SetUp() override { p.start(); }
    // Leaves main1 and comes back, so the mirrors are shown afresh.
    void again() {
        // zoom3 holds no mirror, which makes it a neutral place to go. Both clicks settle, so a
        // mirror that plays on the return has finished by the time the label is checked.
        p.click("zoom3");
        p.click("downbtn");
        ASSERT_EQ(p.label(), "main1");
    }
    rt::testing::Driver d;
    LevelRoot& root = showLevel(d, kRules);
    Play p{d, root};
};

TEST_F(StateMirror, JumpFormRestsUntilItsStateThenShowsItsLastFrameAtOnce) {
    EXPECT_EQ(d.clip("gameMc.J").currentFrame(), 1);
    // Setting the flag alone is not what the test relies on; the mirror reads its state when it is
    // shown, hence the trip away and back.
    p.data().setFlag("used", true);
    again();
    EXPECT_EQ(d.clip("gameMc.J").currentFrame(), 8);
    EXPECT_FALSE(d.clip("gameMc.J").isPlaying());
}

TEST_F(StateMirror, PlayFormPlaysOnceWithInputOffAndLeadsOnByItsLink) {
    p.data().setFlag("used", true);
    p.click("zoom3");
    // A bare click, because p.click would wait until input is on again and miss the very stretch
    // being checked.
    d.click("gameMc.downbtn");
    d.frames(2);
    EXPECT_FALSE(p.data().inputOn()) << "input is off while it plays";
    p.settle();
    EXPECT_EQ(d.clip("gameMc.P").currentFrame(), 12);
    // The done flag reaches the store under its own name, even though bare scenes do not record
    // the player's place.
    EXPECT_TRUE(p.store()->get("played").asBool());
    ASSERT_EQ(p.label(), "main1");
    again();
    EXPECT_EQ(d.clip("gameMc.P").currentFrame(), 12) << "played once: it shows its end at once";
    EXPECT_TRUE(p.data().inputOn());
    // The link exists on frame 12 only, so this path resolves only when the clip stands at its
    // end.
    p.click("P.zoom1");
    EXPECT_EQ(p.label(), "zoom1");
}

TEST_F(StateMirror, PlayFormWithAGoToSendsTheControllerOnAtItsEnd) {
    p.click("zoom2");
    EXPECT_EQ(d.clip("gameMc.G").currentFrame(), 1) << "rests while its state does not hold";
    p.click("downbtn");
    p.data().setFlag("used", true);
    // A bare click again, followed by single frames. The clip has 5 frames, so 20 steps leave
    // room, and the loop still ends if the controller is never sent on.
    d.click("gameMc.zoom2");
    for (int i = 0; i < 20 && p.label() == "zoom2"; ++i) d.frames(1);
    EXPECT_EQ(p.label(), "main1");
}

}  // namespace
}  // namespace classbased_test
