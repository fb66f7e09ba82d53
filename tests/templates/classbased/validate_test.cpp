// validate: a sound level has no fault, and each kind of misspelt name is reported once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classbased/level_root.h"
#include "classbased/placing.h"
#include "rt/testing/driver.h"
#include "test_level.h"

namespace classbased_test {
namespace {

using namespace classbased;

// Frame 23 is where small() puts the close-up zoom1, and u_hit, a_taken and item 1 all exist
// there, so this row is the one that passes validation.
const Placed<UseTarget::Row> kTarget{.name = "T",
                                     .frame = 23,
                                     .row = {.doneFlag = "u_hit",
                                             .totalFrames = 3,
                                             .last = {.rewards = {{.item = 1, .flag = "a_taken"}}},
                                             .hit = {.area = {0, 0, 40, 40}}}};
// It names no reward, so the undeclared done flag is the row's single bad name and the expected
// list holds one fault.
const Placed<UseTarget::Row> kTargetMisspelt{
    .name = "T", .frame = 23, .row = {.doneFlag = "u_hiit", .hit = {.area = {0, 0, 40, 40}}}};
// small() has names for items up to 1, so item 7 cannot be found, while both flags in the row are
// declared.
const Placed<UseTarget::Row> kTargetOfNoItem{
    .name = "T",
    .frame = 23,
    .row = {.doneFlag = "u_hit",
            .last = {.rewards = {{.item = 7, .flag = "a_taken"}}},
            .hit = {.area = {0, 0, 40, 40}}}};
// The clip has one label, "a" on frame 2, so a rest at "b" leads nowhere. It keeps the name T
// because the drop rule in small() still looks for a target of that name.
const Placed<StagedClip::Row> kStagedRestingNowhere{
    .name = "T",
    .frame = 23,
    .row = {.labels = {{2, "a"}},
            .stages = {{.flag = "u_hit", .rest = "b"}},
            .hit = {.area = {0, 0, 40, 40}}}};

// The name and frame must match small(): main1 stands at frame 22 and lists zoom1 as its hotspot.
// Each replacement scenes function calls this too, or the missing hotspot would be reported as a
// second fault.
void spot(GameMc& game) {
    game.place({.name = "zoom1", .from = 22, .to = 22, .make = [] {
                    return rt::make<Hotspot>(Hotspot::Row{.area = {0, 0, 40, 40}});
                }});
}

// The baseline the cases spoil: every name used here resolves, across flags, items, rooms,
// close-ups and the drop rule. A new name must be declared here as well, or each case gains a
// fault of its own.
LevelRules small() {
    return {
        .layout = {.cong = 30, .totalFrames = 30},
        .itemNames = {"", "A"},
        .flags = {"a_taken", "u_hit"},
        .mainScenes = {{.label = "main1", .frame = 22, .hotspots = {"zoom1"}}},
        .closeUps = {{.name = "zoom1", .frame = 23, .back = "main1"}},
        .useRules = {{.label = "zoom1",
                      .items = {"i1"},
                      .useFlag = "u_hit",
                      .target = "T",
                      .waitsAt = frame(1),
                      .hitArea = child("f"),
                      .action = playFrom(2)}},
        .itemArt = [](int, rt::Graphics& g) { g.drawRect(-5, -5, 10, 10); },
        .scenes =
            [](GameMc& game) {
                spot(game);
                place<UseTarget>(game, kTarget);
            },
    };
}

// Builds and shows the level and runs one frame before reading the faults, and also checks that
// each fault was traced. The list goes back by value, since the driver and the level end with this
// call.
std::vector<std::string> faultsOf(const LevelRules& rules) {
    rt::testing::Driver d;
    auto level = makeLevel(rules);
    auto& root = static_cast<LevelRoot&>(*level);
    d.show(level);
    d.frames(1);
    for (const auto& f : root.faults()) EXPECT_TRUE(d.traced(f)) << "traced as well: " << f;
    return root.faults();
}

TEST(ClassbasedValidate, SoundLevelsHaveNoFault) {
    EXPECT_EQ(faultsOf(small()), std::vector<std::string>{});
    const LevelRules rules = testRules();
    EXPECT_EQ(faultsOf(rules), std::vector<std::string>{});
}

// The text in `what` only labels a failure. `spoil` edits one name in a fresh small(), and `fault`
// is the exact message that edit must give.
struct Case {
    const char* what;
    std::function<void(LevelRules&)> spoil;
    std::string fault;
};

TEST(ClassbasedValidate, EachMisspeltNameIsReportedOnce) {
    const Case cases[] = {
        {"a drop rule's gate", [](LevelRules& r) { r.useRules[0].gate = {"u_hitt"}; },
         "validate: flag u_hitt (drop rule on zoom1) is not declared"},
        {"a drop target", [](LevelRules& r) { r.useRules[0].target = "X"; },
         "validate: drop target X not found on zoom1"},
        {"a drop rule's hit child", [](LevelRules& r) { r.useRules[0].hitArea = child("g"); },
         "validate: child g not found in T on zoom1"},
        {"a drop rule's item", [](LevelRules& r) { r.useRules[0].items = {"i2"}; },
         "validate: item 2 (drop rule on zoom1) not found"},
        {"a target's wait label", [](LevelRules& r) { r.useRules[0].waitsAt = stage("s1"); },
         "validate: label s1 not found in T on zoom1"},
        {"a close-up's way back", [](LevelRules& r) { r.closeUps[0].back = "main9"; },
         "validate: label main9 (close-up zoom1) not found"},
        {"a room's hotspot", [](LevelRules& r) { r.mainScenes[0].hotspots = {"zoom2"}; },
         "validate: hotspot zoom2 not found on main1"},
        {"a role's done flag",
         [](LevelRules& r) {
             // This swaps the whole scenes function, so the hotspot has to be placed again beside
             // the spoilt row.
             r.scenes = [](GameMc& game) {
                 spot(game);
                 place<UseTarget>(game, kTargetMisspelt);
             };
         },
         "validate: flag u_hiit (T on zoom1) is not declared"},
        {"a role's reward item",
         [](LevelRules& r) {
             r.scenes = [](GameMc& game) {
                 spot(game);
                 place<UseTarget>(game, kTargetOfNoItem);
             };
         },
         "validate: item 7 (T on zoom1) not found"},
        {"a stage's rest label",
         [](LevelRules& r) {
             r.scenes = [](GameMc& game) {
                 spot(game);
                 place<StagedClip>(game, kStagedRestingNowhere);
             };
         },
         "validate: label b (T on zoom1) not found in its clip"},
    };
    // Rules are rebuilt on each pass so that one edit does not leak into the next. Comparing the
    // whole list catches a missing fault, a fault reported twice and a knock-on fault alike.
    for (const auto& c : cases) {
        LevelRules rules = small();
        c.spoil(rules);
        EXPECT_EQ(faultsOf(rules), std::vector<std::string>{c.fault}) << c.what;
    }
}

}  // namespace
}  // namespace classbased_test
