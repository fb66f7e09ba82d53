/*
 * Describes the level as data for the timeline template: page layout, flags, item views, which
 * item works on which target, and the art of the item board. The rules are one constant shared by
 * reference, while the content is built anew on each call and carries placeScenes as a callback.
 * Targets and flags are plain strings that must match the rows in clips.cpp.
 */
#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace vostrane {

using namespace timeline;

namespace {

// Covers the common case of one item, one target and one flag, at frame 1; the caller picks only
// what happens next.
ItemUseRule use(std::string label, std::string item, std::string target, std::string sets,
                Action action) {
    return {.label = std::move(label),
            .items = {std::move(item)},
            .target = std::move(target),
            .atFrame = 1,
            .sets = {std::move(sets)},
            .action = std::move(action)};
}

// The 15 close-ups match the 15 hotspots in places.h, and the item views continue the numbering as
// z16 to z19. A new flag used in clips.cpp belongs in the flags list too, unless its name is one
// the template glues together. The last links of the chain run from magnet on bait, to bait1 on
// the pond, to key1 on the door, which leads to page7.
const LevelRules kRules{
    .variants = {.sound = SoundVariant::MutingPause, .board = BoardVariant::Hover},
    .layout = {.pages = 6,
               .exitScene = ExitScene{"page7", 23},
               .closeUps = 15,
               .closeUpFrame = 25,
               .innerViewFrame = 55,
               .congFrame = 69},
    // The template declares the flags it glues from names: `<item>_taken`, the panel's
    // `c<N>_hitted`.
    .flags = {"bait1_hitted", "scissor_hitted", "blade_hitted", "key_hitted",  "bait2_hitted",
              "key1_hitted",  "magnet_hitted",  "book_open",    "paper_open",  "clue1_seen",
              "clue2_seen",   "clue3_seen",     "clue4_seen",   "clue5_seen",  "clue6_seen",
              "clue7_seen",   "clue8_seen",     "clue1_apply",  "clue2_apply", "clue3_apply",
              "clue6_apply",  "clue7_apply",    "clue8_apply",  "pass_entered"},
    .returnFields = {"currFrame", "preFrame", "preFrame2", "preFrame3"},
    .objarr = {"scissor", "wood", "book", "magnet", "blade", "key", "paper", "bait", "key1",
               "bait1"},
    .innerViews =
        {
            itemView("z16", {"wood"}, "currFrame", ""),
            itemView("z17", {"book"}, "preFrame", "1"),
            itemView("z18", {"paper"}, "preFrame2", "2"),
            itemView("z19", {"bait"}, "preFrame3", "4", ConsumeOnClose{"bait1_hitted"}),
        },
    .frameClues = {{"z1", "clue1_seen"},
                   {"z6", "clue4_seen"},
                   {"z7", "clue5_seen"},
                   {"z16", "clue2_seen"}},
    .useRules =
        {
            use("z3", "scissor", "leaf", "scissor_hitted", PlayFrom{2}),
            use("z10", "blade", "bush", "blade_hitted", PlayFrom{2}),
            use("z12", "key", "box7", "key_hitted", PlayFrom{2}),
            use("z14", "bait1", "pond", "bait2_hitted", PlayFrom{2}),
            use("z15", "key1", "door", "key1_hitted", GoToLabel{"page7", ""}),
            use("z19", "magnet", "bait", "magnet_hitted", StopAt{2}),
        },
    .hoverNames = {{"scissor", "scissor"},
                   {"wood", "wood piece"},
                   {"book", "book"},
                   {"magnet", "magnet"},
                   {"blade", "blade"},
                   {"key", "key"},
                   {"paper", "clue paper"},
                   {"bait", "fish bait"},
                   {"key1", "key"},
                   {"bait1", "bait"}},
};

// The board: ten places along the shelf, in the order of objarr.
std::vector<BoardItemArt> boardItems() {
    // Keep this order equal to objarr when adding an item. The names cross over for the bait: item
    // "bait" is drawn by art::fishBait, and item "bait1" by art::bait.
    const std::vector<std::pair<std::string, Drawing>> items{
        {"scissor", art::scissor}, {"wood", art::wood},     {"book", art::book},
        {"magnet", art::magnet},   {"blade", art::blade},   {"key", art::key},
        {"paper", art::paper},     {"bait", art::fishBait}, {"key1", art::key1},
        {"bait1", art::bait},
    };
    return itemsInARow(items, 58, 76, 40);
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

}  // namespace vostrane
