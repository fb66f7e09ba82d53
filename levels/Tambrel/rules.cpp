/*
 * Declares what the level's items, views and flags do to one another, as data for the timeline
 * template to run. Two small builders write the common use rules, whose flags and targets name
 * clips defined in clips.cpp. The rules and the board's pictures share one item list, and
 * content() adds the screens and the function that places the scenes.
 */
#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace tambrel {

using namespace timeline;

namespace {

// Used both as objarr and for the board's pictures, so reordering it moves rule and drawing
// together. Names must be ones art::item can draw.
const std::vector<std::string> kBoardOrder{"teddy", "straps", "driver", "p1",   "p2",
                                           "h1",    "h2",     "h3",     "r1",   "r2",
                                           "r3",    "coin",   "p3",     "gift", "copter"};

// The flags the level's own rows name; the template declares those it glues from names
// (`<item>_taken`, the parts' `<letter><N>_hitted`, the cards' `cluep<N>_seen` and `_apply`).
const std::vector<std::string> kFlags{
    "box_open",      "clue1_seen",    "clue1_apply",   "clue2_seen",
    "clue2_apply",   "driver_hitted", "clue3_seen",    "clue3_apply",
    "book_open",     "ball_open",     "door_open",     "coin_hitted",
    "clues_connect", "gift_open",     "copter_hitted", "copter1_hitted"};

// item is copied, not moved, because the flag is built from it too: "coin" gives coin_hitted,
// which is the boar's doneFlag in clips.cpp and the piggy bank's opened flag in scenes.cpp.
ItemUseRule use(std::string label, std::string item, std::string target) {
    return {.label = std::move(label),
            .items = {item},
            .target = std::move(target),
            .atFrame = 1,
            .sets = {item + "_hitted"},
            .action = PlayFrom{2}};
}

// Letter "r" gives the parts r1, r2 and r3, the names that board() in clips.cpp gives its pieces.
// complete is left to the caller because the clue board stops at frame 2 while the other two play
// on from it.
PartUseRule parts(std::string label, std::string board, std::string letter, Action complete) {
    std::vector<std::string> names;
    for (int k = 1; k <= 3; ++k) names.push_back(letter + std::to_string(k));
    return {.label = std::move(label),
            .board = std::move(board),
            .letter = letter,
            .parts = std::move(names),
            .atFrame = 1,
            .complete = std::move(complete)};
}

// Close-ups count on from closeUpFrame: "z1" is frame 24, so "z5" is 24 + 4 = 28. A flag set here
// is matched by its spelling with gates and done flags in clips.cpp, so rename it in every place,
// kFlags included.
const LevelRules kRules{
    .variants = {.sound = SoundVariant::MutingPause, .board = BoardVariant::Inventory},
    .layout =
        {.pages = 6, .closeUps = 15, .closeUpFrame = 24, .innerViewFrame = 54, .congFrame = 68},
    .flags = kFlags,
    .returnFields = {"currFrame", "preFrame", "preFrame1", "preFrame2"},
    .objarr = kBoardOrder,
    .innerViews =
        {
            itemView("z16", {"teddy"}, "currFrame", ""),
            itemView("z19", {"gift"}, "preFrame2", "4", ConsumeOnClose{"copter_hitted"}),
            itemView("z17", {"straps"}, "preFrame", "1"),
            itemView("z18", {"p1", "p2", "p3"}, "preFrame1", "2", AssemblyClose{.letter = "p"}),
        },
    // Frame 28 is "z5", the chalkboard.
    .frameClues = {{"z5", "clue3_seen"}, {"z16", "clue1_seen"}, {"z17", "clue2_seen"}},
    .useRules =
        {
            use("z4", "driver", "cage"),
            parts("z10", "heli", "h", PlayFrom{2}),
            parts("z13", "liver", "r", PlayFrom{2}),
            use("z14", "coin", "boar"),
            parts("z18", "inbo", "p", StopAt{2}),
            ItemUseRule{
                .label = "page6",
                .items = {"copter"},
                .target = "land",
                .atFrame = anyFrame,
                .sets = {"copter1_hitted"},
                .action = ShowAndPlay{.hide = {"prev"}, .noHand = {"btn14"}, .clip = "copter1"}},
        },
};

// The board: fifteen places along the shelf, in the order of objarr.
std::vector<BoardItemArt> boardItems() {
    return itemsInARow(kBoardOrder, 36, 52, 40,
                       [](const std::string& name) { return art::item(name, 0.8); });
}

}  // namespace

const LevelRules& rules() {
    return kRules;
}

// placeScenes is passed as a function, not called, so nothing is placed until the template runs
// it.
LevelContent content() {
    return {.board = boardItems(),
            .screens = {art::startScreen, art::helpScreen, art::endScreen},
            .placeScenes = placeScenes};
}

}  // namespace tambrel
