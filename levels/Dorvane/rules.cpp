/*
 * Holds the level's rules as one constant table and supplies the pictures and scenes that go with
 * it. Progress runs through flags: frames that show a clue raise the clueN_seen flags that gate
 * the locks in clips.cpp, and drops raise the _hitted flags. When the three box flags are set, the
 * completion check goes to page4. Labels, targets and boxes are matched by name with the rows in
 * clips.cpp.
 */
#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace dorvane {

using namespace timeline;

namespace {

// Applies while the target stands on frame 1, its untouched picture; the drop sets the flag and
// plays on from frame 2.
ItemUseRule use(std::string label, std::string item, std::string target, std::string sets) {
    return {.label = std::move(label),
            .items = {std::move(item)},
            .target = std::move(target),
            .atFrame = 1,
            .sets = {std::move(sets)},
            .action = PlayFrom{2}};
}

// A fruit box takes its own kind only; the last fruit marks it full, and the box itself moves
// on to its full picture the next time "z24" shows it.
PartUseRule fruitBox(std::string box, std::string letter, std::vector<std::string> fruits) {
    // Has to be built before box is moved into .board below; afterwards the string's contents
    // could no longer be relied on.
    std::string full = box + "_hitted";
    return {.label = "z24",
            .board = std::move(box),
            .letter = std::move(letter),
            .parts = std::move(fruits),
            .atFrame = 1,
            .complete = SetFlag{std::move(full)}};
}

// The 25 close-ups match the 25 hotspots in places.h, and z26 is the sheet's own view, where clue
// 6 is seen. A new item needs an entry in objarr and in hoverNames, and a fruit also one in its
// box's rule.
const LevelRules kRules{
    .variants = {.sound = SoundVariant::MutingPause, .board = BoardVariant::Hover},
    .layout = {.pages = 3,
               .exitScene = ExitScene{"page4", 20},
               .closeUps = 25,
               .closeUpFrame = 24,
               .innerViewFrame = 54,
               .congFrame = 68},
    // The template declares the flags it glues from names: `<item>_taken` and the fruits'
    // `<letter><N>_hitted`.
    .flags = {"tong_hitted", "key_hitted",  "box1_hitted", "box2_hitted", "box3_hitted",
              "clue1_seen",  "clue2_seen",  "clue3_seen",  "clue4_seen",  "clue5_seen",
              "clue6_seen",  "clue7_seen",  "clue8_seen",  "clue9_seen",  "clue10_seen",
              "clue1_apply", "clue2_apply", "clue3_apply", "clue4_apply", "clue5_apply",
              "clue6_apply", "clue7_apply", "clue8_apply", "clue9_apply", "clue10_apply"},
    .returnFields = {"currFrame"},
    .objarr = {"s1", "s2", "s3", "tong", "key", "s4", "sheet", "m1", "b1", "m2", "s5", "b2", "m3",
               "b3"},
    .innerViews = {itemView("z26", {"sheet"}, "currFrame", "")},
    .frameClues = {{"z1", "clue1_seen"},
                   {"z2", "clue2_seen"},
                   {"z3", "clue3_seen"},
                   {"z4", "clue4_seen"},
                   {"z8", "clue5_seen"},
                   {"z11", "clue7_seen"},
                   {"z13", "clue8_seen"},
                   {"z15", "clue9_seen"},
                   {"z17", "clue10_seen"},
                   {"z26", "clue6_seen"}},
    .useRules =
        {
            use("z6", "tong", "pond", "tong_hitted"),
            use("z7", "key", "door", "key_hitted"),
            fruitBox("box1", "s", {"s1", "s2", "s3", "s4", "s5"}),
            fruitBox("box2", "m", {"m1", "m2", "m3"}),
            fruitBox("box3", "b", {"b1", "b2", "b3"}),
            CompletionCheck{.label = "z24",
                            .flags = {"box1_hitted", "box2_hitted", "box3_hitted"},
                            .action = GoToLabel{"page4", ""}},
        },
    .hoverNames = {{"s1", "strawberry"},
                   {"s2", "strawberry"},
                   {"s3", "strawberry"},
                   {"tong", "stick"},
                   {"key", "key"},
                   {"s4", "strawberry"},
                   {"sheet", "sheet"},
                   {"m1", "watermelon"},
                   {"b1", "berry"},
                   {"m2", "watermelon"},
                   {"s5", "strawberry"},
                   {"b2", "berry"},
                   {"m3", "watermelon"},
                   {"b3", "berry"}},
};

}  // namespace

// Refers to a constant of this file, so the reference stays valid while the program runs, but it
// must not be read before static initialisation is done.
const LevelRules& rules() {
    return kRules;
}

// The board takes its order from objarr, so reordering that list also moves the items in the row.
LevelContent content() {
    return {.board = itemsInARow(kRules.objarr, 49, 54, 40, art::item),
            .screens = {art::startScreen, art::helpScreen, art::endScreen},
            .placeScenes = placeScenes};
}

}  // namespace dorvane
