/*
 * Builds the level's rule table once at program start and supplies it, with the board pictures and
 * the scene builder, to the level template. The small row builders feed makeRules, whose result is
 * a constant shared by rules() and boardItems(). Rows work together through flag names and target
 * frames: one row sets a flag or moves a clip, and a later row tests for it, so a spelling or
 * frame number changed in one place must be changed in its partners.
 */
#include "rules.h"

#include "answers.h"
#include "art.h"
#include "scenes.h"

namespace orvessa {

using namespace timeline;

namespace {

// The flags the level's own rows name; the template declares those it glues from item names
// (`<item>_taken`, the leaves' `_hit` and `_hitted`, the flowers' `c<N>_hitted`).
const std::vector<std::string> kFlags{
    "brush_hitted",  "stick_hitted",   "wheel_hitted",  "fruit_hitted", "fruit_hit1",
    "hammer_hitted", "clue1_apply",    "shower_hitted", "tub_hitted",   "showel_hitted",
    "clay_hitted",   "shower1_hitted", "tree_hitted"};

// Rule 1: each leaf lands in its own place of the pile; the first that applies is taken.
FirstMatch leafRules() {
    // The five rows differ only in their leaf, so the leaves can land in any order while the pile
    // stands at frame 1. For k = 3 the row takes l3, sets l3_hitted and l3_hit, and plays the
    // child l3 from frame 2. The completion row in makeRules tests the five _hitted names.
    FirstMatch group;
    for (int k = 1; k <= 5; ++k) {
        std::string l = "l" + std::to_string(k);
        group.rules.push_back({.label = "z7",
                               .items = {l},
                               .target = "leaves",
                               .atFrame = 1,
                               .sets = {l + "_hitted", l + "_hit"},
                               .action = PlayChild{l, 2}});
    }
    return group;
}

// Makes the common kind of row: one item on one target, with the done flag derived from the item's
// name. Brush on mud sets brush_hitted, so an item used here needs its matching name in kFlags.
// Gates are flags the row also depends on, and default to none.
ItemUseRule use(std::string label, std::string item, std::string target, int atFrame, Action action,
                std::vector<std::string> gates = {}) {
    // The item is copied, not moved, because its name is read again below to form the flag.
    return {.label = std::move(label),
            .items = {item},
            .target = std::move(target),
            .atFrame = atFrame,
            .gates = std::move(gates),
            .sets = {item + "_hitted"},
            .action = std::move(action)};
}

// Step `step` of the planting: its item on the bed, waiting at `atFrame`.
ItemUseRule planting(size_t step, int atFrame, Action action) {
    // Steps count from 0 and must stay inside kPlantingOrder. The bed's current frame keeps the
    // order: step 2 waits at 158 and stops the clip at 159, which is exactly where step 3 waits.
    return use("page2", answers::kPlantingOrder[step], "dig", atFrame, std::move(action));
}

// On the hose, the stick is taken at frame 1 and the wheel at frame 30, so the wheel has to wait
// until the stick's clip has got there.
LevelRules makeRules() {
    return {
        .variants = {.sound = SoundVariant::PlainPause, .board = BoardVariant::Hover},
        .layout = {.pages = 4, .closeUps = 20, .closeUpFrame = 24, .congFrame = 58},
        .flags = kFlags,
        .objarr = {"tree", "l1", "l2", "l3", "l4", "l5", "stick", "brush", "fruit", "c1", "c2",
                   "c3", "hammer", "wheel", "shower", "shower1", "clay", "tub", "showel"},
        .useRules =
            {
                leafRules(),
                CompletionCheck{
                    .label = "z7",
                    .flags = {"l1_hitted", "l2_hitted", "l3_hitted", "l4_hitted", "l5_hitted"},
                    .target = "leaves",
                    .action = PlayFrom{2}},
                use("z9", "brush", "mud", 1, PlayFrom{2}),
                use("z15", "stick", "hose", 1, PlayFrom{2}),
                use("z15", "wheel", "hose", 30, PlayFrom{31}),
                use("z10", "fruit", "squirrel", 1, StopAt{2}),
                PartUseRule{.label = "z13",
                            .board = "flower",
                            .letter = "c",
                            .parts = {"c1", "c2", "c3"},
                            .atFrame = 1,
                            .complete = PlayFrom{2}},
                use("z14", "hammer", "pot", 1, PlayFrom{2}),
                use("z17", "shower", "tap", 1, PlayFrom{2}, {"clue1_apply"}),
                planting(0, 1, PlayFrom{2}),
                planting(1, 34, PlayFrom{35}),
                planting(2, 158, StopAt{159}),
                planting(3, 159, PlayFrom{160}),
                planting(4, 192, PlayFrom{193}),
            },
        .hoverNames = {{"tree", "tree branch"},
                       {"l1", "leaf"},
                       {"l2", "leaf"},
                       {"l3", "leaf"},
                       {"l4", "leaf"},
                       {"l5", "leaf"},
                       {"stick", "handle stick"},
                       {"brush", "brush"},
                       {"showel", "shovel"},
                       {"c1", "flower"},
                       {"c2", "flower"},
                       {"c3", "flower"},
                       {"hammer", "hammer"},
                       {"fruit", "Nut Fruit"},
                       {"tub", "tub"},
                       {"shower", "Water Sprayer"},
                       {"shower1", "Water Sprayer"},
                       {"clay", "mud"},
                       {"wheel", "Water Hose"}},
    };
}

// Must stay below kFlags: globals in one file are initialised in order of definition, and
// makeRules copies that list.
const LevelRules kRules = makeRules();

// The board: nineteen places along the bar, in the order of objarr.
std::vector<BoardItemArt> boardItems() {
    // The spacing is derived from boardX, so it has one source: 30 for the first item, a step of
    // 41, and 768 for the nineteenth.
    return itemsInARow(
        kRules.objarr, boardX(0), boardX(1) - boardX(0), kBoardY,
        [](const std::string& name) { return art::itemDrawing(name, art::kBoardScale); });
}

}  // namespace

const LevelRules& rules() {
    return kRules;
}

LevelContent content() {
    return {.board = boardItems(),
            .screens = {art::startScreen, art::helpScreen, art::endScreen},
            .placeScenes = placeScenes};
}

}  // namespace orvessa
