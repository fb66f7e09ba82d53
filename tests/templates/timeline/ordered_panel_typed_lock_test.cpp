// The ordered button panel and the typed-answer lock on a level of one page and two close-ups.
#include <gtest/gtest.h>

#include <rt/testing/driver.h>
#include <rt/text_field.h>

#include <timeline/level_timeline.h>
#include <timeline/ordered_button_panel.h>
#include <timeline/placed.h>
#include <timeline/typed_answer_lock.h>
#include <timeline/zoom_hotspot.h>

namespace {

using namespace timeline;

// The panel uses four flags for three buttons: c0_hitted records that it is armed, and c1_hitted
// to c3_hitted record the presses.
LevelRules panelLevel() {
    return {.layout = {.pages = 1,
                       .closeUps = 2,
                       .closeUpFrame = 25,
                       .innerViewFrame = 27,
                       .congFrame = 30},
            .flags = {"gate", "c0_hitted", "c1_hitted", "c2_hitted", "c3_hitted", "solved",
                      "prize_taken", "g1", "g2", "pass", "revealed"},
            .objarr = {"prize"}};
}

void square(rt::Graphics& g) {
    g.beginFill(0x336699);
    g.drawRect(-20, -20, 40, 40);
    g.endFill();
}

// The order of the hotspots matters: the first becomes btn1 and leads to z1 with the panel, the
// second btn2 and z2 with the lock.
void scenes(LevelTimeline& lt) {
    place(lt, numberedHotspots({{"page1", {100, 100, 100, 100}}, {"page1", {300, 100, 100, 100}}}));
    // There must be a place for each of the three buttons, which the tests then click as c1, c2
    // and c3 inside the panel.
    place(lt, Placed<OrderedButtonPanelRow>{
                  .on = "z1",
                  .at = {400, 200},
                  .row = {.name = "panel",
                          .gate = "gate",
                          .buttons = 3,
                          .solved = "solved",
                          .finalFrame = 4,
                          .reward = {.item = "prize", .draw = square, .handler = "prize_fun"},
                          .places = {{-100, 0}, {0, 0}, {100, 0}},
                          .button = [](rt::Graphics& g, int) { square(g); }}});
    // The answer is kept as text, so its leading zero counts.
    place(lt, Placed<TypedAnswerLockRow>{.on = "z2",
                                         .at = {400, 200},
                                         .row = {.name = "lock",
                                                 .answer = "07",
                                                 .gates = {"g1", "g2"},
                                                 .solved = "pass",
                                                 .reveals = "revealed",
                                                 .finalFrame = 3,
                                                 .failure = "Enter Correct Password",
                                                 .field = {-60, -80, 120, 40},
                                                 .ok = {-45, -20, 90, 40},
                                                 .result = {-150, 40, 300, 30}}});
}

class PanelAndLock : public ::testing::Test {
  protected:
    // The reward must also be on the board, since taking it from the panel shows the board's item
    // of the same name.
    void SetUp() override {
        lt =
            makeLevel(panelLevel(), {.board = {{.name = "prize", .x = 40, .y = 40, .draw = square}},
                                     .placeScenes = scenes});
        d.show(lt);
        d.click("play_btn");
        ASSERT_EQ(d.label(), "page1");
    }
    void TearDown() override {
        for (const auto& t : d.traces()) EXPECT_EQ(t.find("unknown"), std::string::npos) << t;
    }
    // From a close-up it goes back to page1 first, so calling it for the view already open makes a
    // new visit. The tests rely on this, as the panel and the lock take up the flags on entry.
    void enter(const std::string& hotspot) {
        if (d.label() != "page1") d.click("down");
        d.click(hotspot);
    }
    // Each character names one button, so "2112" clicks c2, c1, c1 and c2 in turn.
    void press(const std::string& buttons) {
        for (char c : buttons) d.click(std::string("panel.c") + c);
    }
    // The click on the box comes first to give it the focus, without which the typed text would
    // not reach it.
    void typeAndOk(const std::string& typed) {
        d.click("lock.boxone");
        d.type(typed);
        d.click("lock.ok_btn");
    }
    // The cast is unchecked, so call this only while the lock's view is open and resultbox is a
    // text field.
    std::string result() { return static_cast<rt::TextField&>(d.get("lock.resultbox")).text(); }

    rt::testing::Driver d;
    std::shared_ptr<LevelTimeline> lt;
};

// The gate is read on entry and not at each press. Setting it during the visit changes nothing, so
// even the correct order 1, 2, 3 is ignored until the scene is entered again.
TEST_F(PanelAndLock, APanelEnteredBeforeItsClueStaysInertForThatVisit) {
    enter("btn1");
    lt->setFlag("gate", true);  // seen elsewhere, after the panel's scene was entered
    press("123");
    EXPECT_FALSE(lt->flag("c1_hitted"));
    EXPECT_FALSE(lt->flag("c0_hitted"));
    enter("btn1");
    EXPECT_TRUE(lt->flag("c0_hitted")) << "armed once entered with its clue seen";
    press("123");
    EXPECT_TRUE(lt->flag("solved"));
}

// In "2112" the first 2 comes before c1 and is dropped, the first 1 registers, the second 1
// changes nothing and the last 2 registers. A wrong press does not clear earlier ones, so after a
// new visit a single 3 solves the panel.
TEST_F(PanelAndLock, OnlyPressesInTurnRegisterAndTheyOutliveAVisit) {
    lt->setFlag("gate", true);
    enter("btn1");
    press("2112");  // c2 out of turn; c1 twice; then c2
    EXPECT_TRUE(lt->flag("c1_hitted"));
    EXPECT_TRUE(lt->flag("c2_hitted"));
    EXPECT_FALSE(lt->flag("c3_hitted"));
    enter("btn1");
    EXPECT_EQ(d.clip("panel").currentFrame(), 1);
    press("3");
    EXPECT_TRUE(lt->flag("solved"));
    d.advance(200);
    EXPECT_EQ(d.clip("panel").currentLabel(), "end");
    d.click("panel.prize");
    EXPECT_TRUE(d.get("board.prize").visible());
    EXPECT_TRUE(lt->flag("prize_taken"));
    enter("btn1");
    EXPECT_EQ(d.clip("panel").currentLabel(), "end") << "solved: straight to its end";
    EXPECT_FALSE(d.get("panel.prize").visible());
}

// The right text is tried first with g1 and g2 unset and gets the same message as a wrong answer.
// The wrong entries then show that blanks are not trimmed and that "7" does not pass for "07".
TEST_F(PanelAndLock, TheLockTakesOnlyTheExactTextOnceEveryClueIsSeen) {
    enter("btn2");
    typeAndOk("07");
    EXPECT_EQ(result(), "Enter Correct Password") << "clues unseen";
    lt->setFlag("g1", true);
    lt->setFlag("g2", true);
    for (const char* wrong : {" 07", "07 ", "7", ""}) {
        enter("btn2");
        EXPECT_EQ(result(), "") << "a message does not outlive the visit";
        typeAndOk(wrong);
        EXPECT_EQ(result(), "Enter Correct Password") << "'" << wrong << "'";
        EXPECT_EQ(static_cast<rt::TextField&>(d.get("lock.boxone")).text(), wrong);
        EXPECT_FALSE(lt->flag("pass"));
    }
    enter("btn2");
    typeAndOk("07");
    EXPECT_TRUE(lt->flag("pass"));
    d.advance(200);
    EXPECT_TRUE(lt->flag("revealed"));
    // The flag is cleared by hand so that only the new visit can set it again.
    lt->setFlag("revealed", false);
    enter("btn2");
    EXPECT_EQ(d.clip("lock").currentLabel(), "end");
    EXPECT_TRUE(lt->flag("revealed")) << "the final frame reveals its clue on every visit";
    EXPECT_FALSE(d.exists("lock.ok_btn"));
}

}  // namespace
