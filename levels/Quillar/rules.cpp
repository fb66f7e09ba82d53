/*
 * Describes the level as data rather than logic: one constant rules table, and a content bundle
 * holding the board pictures, the screens and the function that places the scenes. module.cpp
 * passes both to timeline::makeLevel. The rows refer to frames, items, flags and clips by string,
 * so the compiler does not catch a misspelt name. A rename has to be carried through the rows here
 * and through whatever else uses that name.
 */
#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace quillar {

using namespace timeline;

namespace {

// Rows that share a label are told apart by frame: in z18 the glass works on "milk" at frame 1 and
// plays from 2, while the lens works on the same target at frame 63 and plays from 64. For z20,
// the view's lock and the part rule's closeLock must both be "close_ban4", and the parts p1 to p4
// are listed in both rows. The key's row has no flags to set and uses anyFrame; its jump goes to
// "last", the label that exitScene also names. Designated initializers must follow the order in
// which the struct declares its members, so fields cannot be rearranged freely.
const LevelRules kRules{
    .variants = {.sound = SoundVariant::MutingPause, .board = BoardVariant::Inventory},
    .layout = {.pages = 5,
               .exitScene = ExitScene{"last", 22},
               .closeUps = 16,
               .closeUpFrame = 25,
               .innerViewFrame = 49,
               .congFrame = 59},
    // The template declares the flags it glues from item names: `<item>_taken`, `p<N>_hitted`.
    .flags = {"box_open",    "box1_open",     "o1_open",        "o2_open",       "o3_open",
              "o4_open",     "bowl_open",     "knife_hitted",   "remote_hitted", "glass_hitted",
              "lens_hitted", "handle_hitted", "handle1_hitted", "key1_hitted",   "clue1_seen",
              "clue2_seen",  "clue3_seen",    "clue4_seen",     "clue5_seen",    "clue6_seen",
              "clue1_apply", "clue2_apply",   "clue3_apply",    "clue4_apply",   "clue5_apply",
              "clue6_apply", "close_ban4"},
    .returnFields = {"currFrame", "preFrame", "preFrame1", "preFrame3", "preFrame4", "preFrame5"},
    .objarr = {"milk", "knife", "paper", "glass", "lens", "remote", "bowl", "p1", "p2", "p3", "p4",
               "handle", "piece", "ice", "key"},
    .innerViews =
        {
            itemView("z20", {"p1", "p2", "p3", "p4"}, "preFrame3", "4",
                     AssemblyClose{.letter = "p", .lock = "close_ban4", .result = "piece_taken"}),
            itemView("z17", {"paper"}, "currFrame", ""),
            itemView("z18", {"milk"}, "preFrame", "1"),
            itemView("z19", {"bowl"}, "preFrame1", "3", ConsumeOnClose{"handle1_hitted"}),
            itemView("z21", {"piece"}, "preFrame4", "5"),
            itemView("z22", {"ice"}, "preFrame5", "6", ConsumeOnClose{"key1_hitted"}),
        },
    .frameClues = {{"z5", "clue2_seen"},
                   {"z14", "clue6_seen"},
                   {"z17", "clue1_seen"},
                   {"z21", "clue5_seen"}},
    .useRules =
        {
            ItemUseRule{.label = "z3",
                        .items = {"knife"},
                        .target = "wb",
                        .atFrame = 1,
                        .sets = {"knife_hitted"},
                        .action = PlayFrom{2}},
            ItemUseRule{.label = "z8",
                        .items = {"remote"},
                        .target = "tv",
                        .atFrame = 1,
                        .sets = {"remote_hitted"},
                        .action = PlayFrom{2}},
            ItemUseRule{.label = "z18",
                        .items = {"glass"},
                        .target = "milk",
                        .atFrame = 1,
                        .sets = {"glass_hitted"},
                        .action = PlayFrom{2}},
            ItemUseRule{.label = "z18",
                        .items = {"lens"},
                        .target = "milk",
                        .atFrame = 63,
                        .sets = {"lens_hitted"},
                        .action = PlayFrom{64}},
            PartUseRule{.label = "z20",
                        .board = "inbo",
                        .letter = "p",
                        .parts = {"p1", "p2", "p3", "p4"},
                        .atFrame = 1,
                        .closeLock = "close_ban4",
                        .complete = StopAt{2}},
            ItemUseRule{.label = "z22",
                        .items = {"handle"},
                        .target = "ice",
                        .atFrame = 1,
                        .sets = {"handle_hitted"},
                        .action = PlayOn{}},
            ItemUseRule{.label = "z16",
                        .items = {"key"},
                        .target = "final_exit",
                        .atFrame = anyFrame,
                        .action = GoToLabel{"last", "exit1"}},
        },
};

// The board: fifteen places along the shelf, in the order of objarr.
std::vector<BoardItemArt> boardItems() {
    // The names repeat objarr entry for entry, so an item added, removed or moved there needs the
    // same change here; p3, for example, is tenth in both lists. The four parts share one drawing
    // function that takes a number, so small lambdas fix that number for each.
    const std::vector<std::pair<std::string, Drawing>> items{
        {"milk", art::milk},
        {"knife", art::knife},
        {"paper", art::paper},
        {"glass", art::glass},
        {"lens", art::lens},
        {"remote", art::remote},
        {"bowl", art::bowl},
        {"p1", [](rt::Graphics& g) { art::part(g, 1); }},
        {"p2", [](rt::Graphics& g) { art::part(g, 2); }},
        {"p3", [](rt::Graphics& g) { art::part(g, 3); }},
        {"p4", [](rt::Graphics& g) { art::part(g, 4); }},
        {"handle", art::handle},
        {"piece", art::piece},
        {"ice", art::ice},
        {"key", art::key},
    };
    return itemsInARow(items, 36, 52, 40);
}

}  // namespace

// Returns a reference to the file's constant, which lives as long as the program, so no copy is
// made here.
const LevelRules& rules() {
    return kRules;
}

// Builds a new bundle, board list included, on every call. placeScenes is only handed over here,
// not run: it needs a LevelTimeline to fill.
LevelContent content() {
    return {.board = boardItems(),
            .screens = {art::startScreen, art::helpScreen, art::endScreen},
            .placeScenes = placeScenes};
}

}  // namespace quillar
