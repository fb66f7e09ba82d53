// A game's life: the store's clearings, the end and play again, removel, Data by name, the
// music switch and pause, and the variants other levels use.
#include <gtest/gtest.h>

#include "classbased/sound_panel.h"
#include "rt/text_field.h"
#include "test_level.h"

namespace classbased_test {
namespace {

using namespace classbased;

// Members are initialised in declaration order and each initialiser uses the ones above it: rules
// and d go into showLevel, then d and root into Play. Moving one up would hand over an object that
// is not built yet.
class Lifecycle : public ::testing::Test {
  protected:
    // Starts from main1, because main2 is reached by the arrow placed there, and zoom4 holds the
    // ending clip. The wait is bounded at 40 steps of 100, so a level that never reaches cong
    // fails instead of hanging. An ASSERT returns from this helper alone; the calling test still
    // runs on after a failure.
    void finish() {
        p.click("main2");
        d.click("gameMc.zoom4");
        for (int i = 0; i < 40 && p.label() != "cong"; ++i) d.advance(100);
        ASSERT_EQ(p.label(), "cong");
    }
    // Each comparison adds 0 or 1, so the result is a count and the tests would also notice the
    // music playing twice over.
    int musicPlaying() {
        int n = 0;
        for (auto& c : d.runtime().mixer().channels()) n += c->soundName() == "soundBg";
        return n;
    }
    LevelRules rules = testRules();
    rt::testing::Driver d;
    LevelRoot& root = showLevel(d, rules);
    Play p{d, root};
};

TEST_F(Lifecycle, TheStartScreenClearsTheStoreOnlyWhenItHoldsSaved) {
    // langvar stands for any other stored key. With no saved key beside it, it has to survive the
    // trip to the instructions and back.
    p.store()->set("langvar", 1);
    d.click("gameMc.instbtn");
    d.click("gameMc.backbtn");
    EXPECT_TRUE(p.store()->has("langvar"));
    // The same trip with saved present empties the whole store, langvar included.
    p.store()->set("saved", "saved");
    d.click("gameMc.instbtn");
    d.click("gameMc.backbtn");
    EXPECT_TRUE(p.store()->values().empty());
}

TEST_F(Lifecycle, TheEndClearsTheStoreAndPlayAgainStartsAFreshGame) {
    p.start();
    // Taking item 1 sets p1_taken and fills a slot, so the checks after the end have something
    // that must have been cleared.
    p.click("zoom1");
    p.take("take1.ob");
    p.click("downbtn");
    finish();
    EXPECT_TRUE(p.store()->values().empty());
    EXPECT_FALSE(p.data().flag("p1_taken"));
    EXPECT_EQ(p.data().currentlabel, "main1");
    EXPECT_FALSE(p.data().bgsoundon);
    EXPECT_EQ(musicPlaying(), 0);
    // Kept for its address alone; it is compared after the restart and not used to reach the old
    // object.
    GameMc* old = &p.game();
    d.click("gameMc.playagnbtn");
    d.frames(1);
    EXPECT_EQ(p.label(), "start");
    EXPECT_NE(&p.game(), old) << "a new controller";
    EXPECT_TRUE(p.store()->values().empty());
    p.start();
    // Slot 1 is free again although item 1 was held before, and the ring on zoom1 shows because
    // its gate is open while p1_taken is unset. Together they show that neither inventory nor
    // flags leaked into the new game.
    EXPECT_EQ(p.game().checkEmpyplace(), 1);
    EXPECT_TRUE(d.get("gameMc.zoom1.ring").visible());
}

// Covers the Root2 form of restart, where the root must stand on frame 1 both before the game and
// after play again.
TEST(Restart2, PlayAgainAlsoReachesTheStartScreen) {
    LevelRules rules = testRules({.restart = Restart::Root2});
    rt::testing::Driver d;
    LevelRoot& root = showLevel(d, rules);
    Play p{d, root};
    EXPECT_EQ(root.currentFrame(), 1);
    p.start();
    p.click("main2");
    d.click("gameMc.zoom4");
    d.advance(1500);
    ASSERT_EQ(p.label(), "cong");
    d.click("gameMc.playagnbtn");
    d.frames(1);
    EXPECT_EQ(p.label(), "start");
    EXPECT_EQ(root.currentFrame(), 1);
}

TEST_F(Lifecycle, RemovelLeavesExactlyTheListedHandlers) {
    p.start();
    auto& slot = p.slot(1);
    // Checked before removel as well, so the later EXPECT_FALSE cannot pass merely because the
    // handler was never added.
    ASSERT_TRUE(slot.hasListener(rt::ev::mouseDown, "downFun"));
    p.game().removel();
    EXPECT_FALSE(slot.hasListener(rt::ev::mouseDown, "downFun"));
    EXPECT_TRUE(slot.hasListener(rt::ev::mouseOver, "mouseOver")) << "hovers stay";
    EXPECT_TRUE(slot.hasListener(rt::ev::mouseOut, "mouseOut"));
    EXPECT_FALSE(d.get("gameMc.btnMute").hasListener(rt::ev::click, "soundActions"));
    EXPECT_FALSE(d.get("gameMc.pausebut").hasListener(rt::ev::mouseDown, "pauseGame"));
    // With the default input variant these three sit on the stage and not on the controller, so
    // they outlive a scene change unless removel takes them off.
    for (auto [type, name] : {std::pair{rt::ev::mouseUp, "upFun"},
                              {rt::ev::mouseLeave, "upFun1"},
                              {rt::ev::click, "zoomFun"}})
        EXPECT_FALSE(d.stage().hasStageListener(type, name)) << name;
    // The clock counts one tick a second while it runs, so 2500 covers at least two ticks and an
    // unchanged text means it has stopped.
    std::string clock = d.clip("gameMc").child<rt::TextField>("timeText")->text();
    d.advance(2500);
    EXPECT_EQ(d.clip("gameMc").child<rt::TextField>("timeText")->text(), clock);
    // Nothing has been taken, so the gate of zoom1 is open; staying on main1 is therefore due to
    // the missing handler and not to a shut gate.
    d.click("gameMc.zoom1");
    EXPECT_EQ(p.label(), "main1") << "no click handler is left";
}

TEST_F(Lifecycle, FlagsByNameAndTheReset) {
    // Old traces go first, so the one found below must come from this lookup. An unknown name
    // reads as false and leaves a trace.
    d.clearTraces();
    EXPECT_FALSE(p.data().flag("no_such_flag"));
    EXPECT_TRUE(d.traced("unknown flag"));
    // A flag, the count and the label are moved off their defaults so that resets has something to
    // undo.
    p.data().setFlag("u1");
    p.data().timeCount = 12;
    p.data().currentlabel = "zoom3";
    p.data().resets();
    EXPECT_FALSE(p.data().flag("u1"));
    EXPECT_EQ(p.data().timeCount, 0);
    EXPECT_EQ(p.data().currentlabel, "main1");
    EXPECT_EQ(p.data().volumse, 1);
    EXPECT_TRUE(undeclaredFlags(rules).empty());
    // The copy leaves the fixture's rules intact. Its first use rule belongs to zoom3, and u_one
    // is not in the flags list, so the report gives the kind of rule, its label and the bad name.
    LevelRules typo = rules;
    typo.useRules[0].useFlag = "u_one";
    EXPECT_EQ(undeclaredFlags(typo), std::vector<std::string>{"use rule zoom3: u_one"});
}

TEST_F(Lifecycle, MuteAndPauseSilenceAndResumeRestartsTheMusic) {
    p.start();
    auto& mute = d.clip("gameMc.btnMute");
    EXPECT_EQ(musicPlaying(), 1);
    EXPECT_EQ(mute.currentFrame(), 1);
    d.click("gameMc.btnMute");
    EXPECT_EQ(musicPlaying(), 0);
    EXPECT_EQ(mute.currentFrame(), 2);
    p.click("zoom1");
    // A bare click and not take, since take would settle and let at least 200 of time pass before
    // the newest channel is read.
    d.click("gameMc.take1.ob");
    EXPECT_EQ(d.runtime().mixer().channels().back()->soundName(), "itemcollect")
        << "effects play with the music off";
    p.settle();
    d.press("gameMc.pausebut");
    EXPECT_EQ(d.runtime().mixer().playingCount(), 0);
    // The music was already muted before the pause, so hearing it here shows that resuming does
    // not restore the earlier choice; the mute button goes back to frame 1 to match.
    d.click("gameMc.pauseMc.MC");
    EXPECT_EQ(musicPlaying(), 1) << "a resume always switches the music on";
    EXPECT_EQ(mute.currentFrame(), 1);
}

// Runs three variants together. The gates have to be changed before showLevel, as the level is
// built from these rules.
TEST(Variants, GenericCloseUpsBareScenesAndControllerPickUps) {
    LevelRules rules = testRules(
        {.input = Input::Controller, .closeUps = CloseUps::Generic, .scenes = Scenes::Bare});
    rules.closeUps[0].gate = isSet("p12_taken");  // Generic gates open only while set
    rules.closeUps[1].gate = always();
    rt::testing::Driver d;
    Play p{d, showLevel(d, rules)};
    p.start();
    EXPECT_FALSE(p.store()->has("labelname"));
    // Nothing in this test sets p12_taken, so zoom1 stays shut while zoom2, whose gate always
    // holds, opens.
    d.click("gameMc.zoom1");
    EXPECT_EQ(p.label(), "main1") << "its gate flag is false";
    d.click("gameMc.zoom2");
    EXPECT_EQ(p.label(), "zoom2");
    EXPECT_FALSE(p.store()->has("saved")) << "bare scenes record nothing";
    EXPECT_EQ(p.game().backFrame, "main1");
    p.click("downbtn");
    p.click("main2");
    p.click("zoom5");
    ASSERT_EQ(p.label(), "zoom5");
    // pt5 is a plain clip without pick-up code of its own, so the hand cursor must come from the
    // controller acting on the pickUps entry of zoom5.
    EXPECT_TRUE(dynamic_cast<rt::InteractiveObject&>(d.get("gameMc.pt5")).handCursor());
    p.take("pt5");
    EXPECT_TRUE(p.data().flag("p5_taken"));
    EXPECT_FALSE(d.get("gameMc.pt5").visible());
    // Leaving and returning shows the frame afresh, so the item can stay hidden only if its flag
    // is consulted again.
    p.click("downbtn");
    p.click("zoom5");
    EXPECT_FALSE(d.get("gameMc.pt5").visible()) << "taken stays taken";
}

TEST_F(Lifecycle, TheSoundPanelHidesItselfAndFlipsTheSwitches) {
    p.start();
    // The level has no sound panel, so one is added by hand; the name is what makes the
    // gameMc.soundMc paths resolve. A frame must pass before it has hidden itself.
    auto panel = rt::make<SoundPanel>();
    panel->setName("soundMc");
    p.game().addChild(panel);
    d.frames(1);
    EXPECT_FALSE(panel->visible());
    panel->setVisible(true);
    // The old value is read and not assumed, so the check is that the click flips the switch,
    // whatever it was.
    bool effects = p.data().effctsound;
    d.click("gameMc.soundMc.effectsoundBtn");
    EXPECT_NE(p.data().effctsound, effects);
    // Moving the knob directly is enough: by the next frame the volume has followed its x, and 100
    // gives 0.5.
    panel->knob()->setX(100);
    d.frames(1);
    EXPECT_DOUBLE_EQ(p.data().volumse, 0.5);
    d.click("gameMc.soundMc._closeBtn");
    EXPECT_FALSE(panel->visible());
}

}  // namespace
}  // namespace classbased_test
