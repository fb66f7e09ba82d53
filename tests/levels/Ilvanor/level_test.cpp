// Ilvanor's tables and puzzles, with the level built in the test's process.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "art.h"
#include "classbased_level_fixture.h"
#include "player.h"
#include "rt/testing/driver.h"
#include "rules.h"

namespace ilvanor_test {
namespace {

// Checks Ilvanor's tables and single puzzles by putting the level straight into the state a test
// needs, then making its moves as clicks and drags. Items and flags are planted first and the
// scene is entered afterwards, because what a scene shows is checked as it stands on entry. That
// is why tests go by way of another scene before they look again. The table tests walk the rows of
// the rules, so a new row is covered without a new test. The art test at the end starts no level
// and draws straight into bare Graphics objects.
class IlvanorLevel : public classbased_test::LevelFixture<Player> {
  protected:
    void SetUp() override { start(ilvanor::rules()); }
};

TEST_F(IlvanorLevel, TablesNameOnlyDeclaredFlagsAndEveryItemHasAName) {
    const auto& rules = ilvanor::rules();
    EXPECT_TRUE(classbased::undeclaredFlags(rules).empty());
    // Items are numbered from 1, so 25 entries mean items 1 to 24, and entry 0 is left out of the
    // loop.
    ASSERT_EQ(rules.itemNames.size(), 25u);
    for (size_t n = 1; n < rules.itemNames.size(); ++n) EXPECT_FALSE(rules.itemNames[n].empty());
    EXPECT_EQ(rules.closeUps.size(), 17u);
    // The first check reads the tables directly; this one looks at what the level traced while it
    // started.
    EXPECT_FALSE(d.traced("undeclared"));
}

// Every scene: its arrows, hotspots, pick-ups and targets are drawn, and the way back is there.
TEST_F(IlvanorLevel, EveryClickableThingOfEverySceneIsDrawn) {
    const auto& rules = ilvanor::rules();
    // A fatal assertion in a lambda leaves only the lambda, so a missing child is reported with
    // its scene and the loops carry on with the next name.
    auto drawn = [&](const std::string& where, const char* name) {
        auto* o = game().getChildByName(name);
        ASSERT_NE(o, nullptr) << name << " on " << where;
        EXPECT_FALSE(o->getBounds().empty()) << name << " on " << where;
    };
    for (const auto& row : rules.mainScenes) {
        game().gotoAndStop(row.label);
        for (const auto& spot : row.hotspots) drawn(row.label, spot.c_str());
        int arrows = 0;
        // An arrow is named after the room it leads to, and a room has just two of the four names.
        // An absent one is therefore skipped, and the count is what must hold.
        for (int n = 1; n <= 4; ++n) {
            auto* a = game().getChildByName("main" + std::to_string(n));
            if (!a) continue;
            ++arrows;
            EXPECT_FALSE(a->getBounds().empty());
        }
        EXPECT_EQ(arrows, 2) << "a way on each side of " << row.label;
    }
    for (const auto& row : rules.closeUps) {
        game().gotoAndStop(row.name);
        drawn(row.name, "downbtn");
        bool something = false;
        // rfind from position 0 can match only at the start, so take6 passes as a prefix. "hit"
        // may stand anywhere, as in Chit or Hhit, while box and lock must be the whole name.
        for (const auto& c : game().children())
            something |= c->name().rfind("take", 0) == 0 ||
                         c->name().find("hit") != std::string::npos || c->name() == "box" ||
                         c->name() == "lock";
        EXPECT_TRUE(something) << row.name << " holds nothing to take or use";
    }
    // Item views are left by closeBtn, where the close-ups above have downbtn.
    for (int n = 1; n <= 8; ++n) {
        std::string view = "iner" + std::to_string(n);
        game().gotoAndStop(view);
        drawn(view, "closeBtn");
    }
}

TEST_F(IlvanorLevel, TheLockTakesItsAnswerOnlyOnceTheClueHasBeenSeen) {
    give(19, "pap_taken2");
    p.walkTo(2);
    p.go("zoom15", "zoom15");
    // These are clicks, not digits. Each wheel starts at 1, so 8, 6, 0 and 9 clicks turn the four
    // to 9, 7, 1 and, past 9, to 0.
    const int clicks[4] = {8, 6, 0, 9};
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < clicks[w]; ++k) d.click("gameMc.lock.N" + std::to_string(w + 1));
    EXPECT_FALSE(data().flag("num1_Corrected")) << "no clue seen yet";
    EXPECT_NE(p.slotOf(19), 0);
    data().setFlag("Clue1_Saw");
    // The wheels go back to frame 1 on a new visit. Without leaving, the second round would turn
    // on from where the first one stopped and the same clicks would give another number.
    p.go("downbtn", "main2");
    p.go("zoom15", "zoom15");
    for (int w = 1; w <= 4; ++w)
        EXPECT_EQ(d.clip("gameMc.lock.N" + std::to_string(w)).currentFrame(), 1) << "anew";
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < clicks[w]; ++k) d.click("gameMc.lock.N" + std::to_string(w + 1));
    EXPECT_TRUE(data().flag("num1_Corrected"));
    EXPECT_EQ(p.slotOf(19), 0) << "the clue paper goes when the answer is taken";
    EXPECT_EQ(d.clip("gameMc.lock").currentFrame(), 1) << "the opening waits 400 ms";
    // The flag and the bar have changed with the last click, but the clip starts later. 450 ms
    // goes just past the 400 ms wait, so the check asks for some frame after 1 and not for the
    // last.
    d.advance(450);
    EXPECT_GT(d.clip("gameMc.lock").currentFrame(), 1);
}

TEST_F(IlvanorLevel, TheSecondRopeFirstDoesNothing) {
    give(16, "slin_taken1");
    give(4, "mask_taken1");
    give(21, "wire_taken");
    p.examine(16, "iner7");
    // The wrong rope must cost nothing: no flag is set and it keeps its slot, so it can be used
    // again once item 4 is on.
    p.use(21, "Rhit.f");
    EXPECT_FALSE(data().flag("i21_hit"));
    EXPECT_NE(p.slotOf(21), 0);
    p.use(4, "Rhit.f");
    EXPECT_EQ(d.clip("gameMc.Rhit").currentLabel(), "a");
    p.use(21, "Rhit.f");
    // Here 21 is a frame of the clip, not the item dropped just above.
    EXPECT_EQ(d.clip("gameMc.Rhit").currentFrame(), 21);
}

TEST_F(IlvanorLevel, TheTableOpensUntilBothItsThingsAreTakenAndTheGateAlways) {
    p.go("zoom6", "zoom6");
    p.take("take6.ob");
    p.go("downbtn", "main1");
    // The hand cursor tells whether the hotspot still opens. The close-up holds items 6 and 22, so
    // with one taken it must still be there.
    EXPECT_TRUE(dynamic_cast<rt::InteractiveObject&>(d.get("gameMc.zoom6")).handCursor());
    p.go("zoom6", "zoom6");
    p.take("take22.ob");
    p.go("downbtn", "main1");
    EXPECT_FALSE(dynamic_cast<rt::InteractiveObject&>(d.get("gameMc.zoom6")).handCursor());
    // The gate: the sling shot stays on its stand from one visit to the next.
    give(20, "slingshot_taken2");
    p.walkTo(4);
    p.go("zoom17", "zoom17");
    p.use(20, "Hhit.f");
    p.go("downbtn", "main4");
    p.go("zoom17", "zoom17");
    // Frame 2 and not 1 shows that the drop outlived the visit.
    EXPECT_EQ(d.clip("gameMc.Hhit").currentFrame(), 2);
}

// Thin pictures (a coil, a fork, a stick) take a click anywhere in their box, not only on
// their strokes, and none of them covers the way back.
TEST_F(IlvanorLevel, PicturesOnOfferTakeAClickAnywhereInTheirBox) {
    struct Offer {
        const char* label;
        const char* path;
        const char* doneFlag;  // a reward: the target is past its use
    };
    const Offer offers[] = {
        {"zoom1", "take1.ob", ""},
        {"zoom2", "take2.ob", ""},
        {"zoom5", "take5.ob", ""},
        {"zoom6", "take6.ob", ""},
        {"zoom6", "take22.ob", ""},
        {"zoom7", "take7.ob", ""},
        {"zoom8", "take8.ob", ""},
        {"zoom13", "take14.ob", ""},
        {"iner8", "take21.ob", ""},
        {"zoom4", "Shit.ob", "i1_hit"},
        {"zoom16", "Shit.ob", "i23_hit"},
        {"iner7", "Rhit.ob", "i21_hit"},
        {"zoom15", "lock.ob", "num1_Corrected"},
    };
    for (const auto& o : offers) {
        // An empty string has the terminator as its first character, so such a row sets no flag.
        // Flags set by a row stay set for the rows after it.
        if (*o.doneFlag) data().setFlag(o.doneFlag);
        // The reward in iner7 lies behind two drops, so the first rope's flag is needed besides
        // the row's own.
        if (std::string(o.label) == "iner7") data().setFlag("i4_hit");
        // Two neighbouring rows name zoom6. Going through main1 makes each row enter its scene
        // anew, with its flags already set.
        game().gotoAndStop("main1");
        game().gotoAndStop(o.label);
        d.frames(1);
        auto& picture = d.get(std::string("gameMc.") + o.path);
        rt::Rect b = picture.getBounds();
        for (int gy = 1; gy < 6; ++gy)
            for (int gx = 1; gx < 6; ++gx) {
                // The 25 points lie at sixths of the box and so keep off its edges: a box 60 wide
                // from x = 0 is tried at 10, 20, 30, 40 and 50.
                double x = b.x + b.width * gx / 6, y = b.y + b.height * gy / 6;
                // Comparing pointers demands the picture itself, so another object lying over it
                // fails too.
                EXPECT_EQ(d.stage().targetAt(x, y), &picture)
                    << o.path << " in " << o.label << " misses (" << x << ", " << y << ")";
            }
        // A scene without a downbtn is passed over here.
        if (auto* down = game().getChildByName("downbtn")) {
            rt::Point c = down->getBounds().center();
            EXPECT_EQ(d.stage().targetAt(c.x, c.y), down) << "the way back in " << o.label;
        }
    }
}

// The rooms show what their close-ups have changed.
TEST_F(IlvanorLevel, RoomsShowWhatTheirCloseUpsChanged) {
    struct Step {
        const char* flag;  // set before the visit; "" for none
        const char* room;
        std::vector<std::pair<const char*, bool>> shown;
    };
    // The order matters, because flags add up and none is cleared. In the third row the vines stay
    // hidden through i23_hit from the second, and slin_taken1 then hides the fork as well. A row
    // with an empty flag must come before those that change its room.
    const Step steps[] = {
        {"", "main2", {{"postVines", true}, {"forkAtPost", false}, {"plantOnBench", true}}},
        {"i23_hit", "main2", {{"postVines", false}, {"forkAtPost", true}}},
        {"slin_taken1", "main2", {{"postVines", false}, {"forkAtPost", false}}},
        {"plant_taken1", "main2", {{"plantOnBench", false}}},
        {"", "main3", {{"ropeOnBranch", true}, {"ropeOnGround", false}}},
        {"i1_hit", "main3", {{"ropeOnBranch", false}, {"ropeOnGround", true}}},
        {"mask_taken1", "main3", {{"ropeOnGround", false}}},
        {"", "main4", {{"plantInBed", false}, {"beetleOnPlant", false}}},
        {"i7_hit", "main4", {{"plantInBed", true}, {"beetleOnPlant", true}}},
        {"insect_taken3", "main4", {{"plantInBed", true}, {"beetleOnPlant", false}}},
    };
    for (const auto& s : steps) {
        if (*s.flag) data().setFlag(s.flag);
        // Leaving for main1 makes the room be entered again when two rows in turn name the same
        // one.
        game().gotoAndStop("main1");
        game().gotoAndStop(s.room);
        for (const auto& [name, shown] : s.shown) {
            // The cast gives null for a missing child as well as for one of another type, so the
            // assertion below catches both.
            auto* picture = dynamic_cast<rt::InteractiveObject*>(game().getChildByName(name));
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_EQ(picture->visible(), shown) << name << " after " << s.flag;
            EXPECT_FALSE(picture->mouseEnabled()) << name << " takes no input";
        }
    }
}

// What the item views animate stays on the view's cloth, and the chest's lid below the title.
TEST(IlvanorArt, ViewAnimationsStayOnTheirClothAndTheLidUnderTheTitle) {
    // Position, then width and height: the cloth reaches from 110 to 596 across and from 50 to 380
    // down.
    const rt::Rect cloth{110, 50, 486, 330};
    struct Anim {
        const char* name;
        void (*art)(int, rt::Graphics&);
        int frames;
    };
    const Anim views[] = {{"appleCut", ilvanor::art::appleCut, 34},
                          {"lemonCut", ilvanor::art::lemonCut, 27},
                          {"coconutCrack", ilvanor::art::coconutCrack, 45},
                          {"coconutJuice", ilvanor::art::coconutJuice, 70},
                          {"clueReveal", ilvanor::art::clueReveal, 49},
                          {"slingMaking", ilvanor::art::slingMaking, 21},
                          {"book", ilvanor::art::book, 31}};
    for (const auto& v : views)
        for (int f = 1; f <= v.frames; ++f) {
            // A new Graphics for each frame keeps the bounds to that frame alone; a shared one
            // would gather the earlier drawings too.
            rt::Graphics g;
            v.art(f, g);
            rt::Rect b = g.bounds();
            // A frame that draws nothing has no extent to compare with the cloth.
            if (b.empty()) continue;
            EXPECT_TRUE(b.x >= cloth.x && b.y >= cloth.y && b.right() <= cloth.right() &&
                        b.bottom() <= cloth.bottom())
                << v.name << " frame " << f << " spans " << b.x << ".." << b.right() << " x " << b.y
                << ".." << b.bottom();
        }
    rt::Graphics clasp;
    ilvanor::art::bookClasp(clasp);
    rt::Rect c = clasp.bounds();
    EXPECT_TRUE(c.x >= cloth.x && c.right() <= cloth.right()) << "the clasp's label";
    for (int f = 1; f <= 17; ++f) {
        rt::Graphics g;
        ilvanor::art::lockChest(f, g);
        // Only the top edge counts here, as the lid must not rise above y = 50.
        EXPECT_GE(g.bounds().y, 50) << "lock frame " << f;
    }
}

}  // namespace
}  // namespace ilvanor_test
