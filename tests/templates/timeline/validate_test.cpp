// validate: the fixture level is sound, and each kind of misspelt name in it is reported once.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <rt/testing/driver.h>

#include <timeline/level_timeline.h>
#include <timeline/placed.h>
#include <timeline/use_target.h>

#include "timeline_fixture.h"

namespace {

using namespace timeline;

// Each call has its own driver, so the traces searched belong to this level alone. The list is
// returned by value because the driver and the local level pointer end with this function.
std::vector<std::string> faultsOf(const LevelRules& rules, const LevelContent& content) {
    rt::testing::Driver d;
    auto lt = makeLevel(rules, content);
    d.show(lt);
    // Each fault is traced as well, as it is found.
    for (const auto& f : lt->faults()) {
        bool traced = false;
        for (const auto& t : d.traces()) traced = traced || t == f;
        EXPECT_TRUE(traced) << f;
    }
    return lt->faults();
}

// std::get throws if the first rule is of another kind. The fixture's first rule is b on t1 in z1,
// which is why the messages of the cases that use this helper name z1.
ItemUseRule& firstItemRule(LevelRules& r) {
    return std::get<ItemUseRule>(r.useRules.front());
}

// The cases below expect exactly one fault, which works only while the unspoilt level has none.
TEST(TimelineValidate, TheFixtureLevelHasNoFault) {
    EXPECT_EQ(faultsOf(timeline_test::fixtureRules(), timeline_test::fixtureContent()),
              std::vector<std::string>{});
}

struct Case {
    const char* what;
    // Damages one name in the rules or in the content; fault is the full message expected for it.
    std::function<void(LevelRules&, LevelContent&)> spoil;
    std::string fault;
};

TEST(TimelineValidate, EachMisspeltNameIsReported) {
    const Case cases[] = {
        {"a drop rule's gate",
         [](LevelRules& r, LevelContent&) { firstItemRule(r).gates = {"clue_sen"}; },
         "validate: flag clue_sen (drop rule on z1) is not declared"},
        {"a drop rule's target",
         [](LevelRules& r, LevelContent&) { firstItemRule(r).target = "t9"; },
         "validate: drop target t9 not found on z1"},
        {"a drop rule's item",
         [](LevelRules& r, LevelContent&) { firstItemRule(r).items = {"bb"}; },
         "validate: board item bb (drop rule on z1) not found"},
        {"the label a drop rule leads to",
         [](LevelRules& r, LevelContent&) {
             std::get<ItemUseRule>(r.useRules.back()).action = GoToLabel{"lsat", "ending"};
         },
         "validate: label lsat (drop rule on z3) not found"},
        {"a clue's flag", [](LevelRules& r, LevelContent&) { r.frameClues[0].flag = "view_clu"; },
         "validate: flag view_clu (clue on z5) is not declared"},
        {"an item view's close lock",
         [](LevelRules& r, LevelContent&) {
             std::get<AssemblyClose>(r.innerViews[0].close).lock = "close_ban9";
         },
         "validate: flag close_ban9 (item view z6) is not declared"},
        {"a role row's flag",
         [](LevelRules&, LevelContent& c) {
             // The capture copies the old callback before the new one replaces it, so the wrapper
             // runs the original scenes and then adds its row instead of calling itself.
             c.placeScenes = [scenes = c.placeScenes](LevelTimeline& lt) {
                 scenes(lt);
                 place(lt, Placed<UseTargetRow>{
                               .on = "z4", .row = {.name = "extra", .doneFlag = "extra_hited"}});
             };
         },
         "validate: flag extra_hited (extra on z4) is not declared"},
    };
    for (const Case& c : cases) {
        // Fresh copies for each case, so one case's damage cannot show up in the next.
        LevelRules rules = timeline_test::fixtureRules();
        LevelContent content = timeline_test::fixtureContent();
        c.spoil(rules, content);
        // Compares the whole list, so a repeated report or a follow-on fault from the same wrong
        // name fails the case too.
        EXPECT_EQ(faultsOf(rules, content), std::vector<std::string>{c.fault}) << c.what;
    }
}

}  // namespace
