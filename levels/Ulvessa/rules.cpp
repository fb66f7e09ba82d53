/*
 * Builds the rule table and the load-time content that a timeline level template works from. The
 * tables are tied together by plain strings: an item name from kBoardOrder turns up again in
 * kPlaces, in the item views, in the drop rules and in the hover names, and a flag name set by one
 * row can be read by another. rules() hands out the one constant table, while content() builds the
 * board pictures anew at each call and passes the drawing functions along with them. Renaming an
 * item or a flag therefore means changing every table that spells it.
 */
#include "rules.h"

#include "art.h"
#include "bar.h"
#include "scenes.h"

namespace ulvessa {

using namespace timeline;

namespace {

// The flags the level's own rows name; the template declares those it glues from names
// (`<item>_taken`, the parts' `_hitted`).
const std::vector<std::string> kFlags{
    "ladder_hitted", "torch_hitted", "hammer_hitted", "key_hitted", "oil2_hitted", "oil_hitted",
    "bag1_open",     "key1_hitted",  "oil1_hitted",   "clue1_seen", "clue1_apply", "close_ban1"};

// This order goes to the template as .objarr and is also the order in which boardItems lists its
// pictures. It is separate from the places on the bar: "p3" comes second here and has the second
// place, but "ladder" comes third and shares its place with "p2", which is sixteenth.
const std::vector<std::string> kBoardOrder{
    "p1", "p3", "ladder", "torch", "hammer", "gum", "bag", "stick", "cloth", "s2",
    "s3", "h2", "h3",     "b2",    "b3",     "p2",  "b1",  "f1",    "f2",    "key",
    "f3", "a1", "oil",    "oil1",  "paper",  "h1",  "s1",  "a2",    "a3"};

// Home places on the bar: things that are never held together share one, so the 29 items fit
// in sixteen places (the stick gives the oil, the oil the second oil, that the paper, the paper
// the hat).
const std::vector<std::vector<std::string>> kPlaces{{"p1", "b1", "a2"},
                                                    {"p3"},
                                                    {"ladder", "p2"},
                                                    {"torch", "f1", "a1"},
                                                    {"hammer", "f2"},
                                                    {"gum"},
                                                    {"bag"},
                                                    {"key", "f3"},
                                                    {"stick", "oil", "oil1", "paper", "h1"},
                                                    {"cloth"},
                                                    {"s2", "a3"},
                                                    {"s3"},
                                                    {"h2", "s1"},
                                                    {"h3"},
                                                    {"b2"},
                                                    {"b3"}};

// Makes the row for one item dropped on one target: at frame 1 the drop sets one flag and play
// goes on from frame 2. The flag is passed in because it can't be derived from the item: "oil1"
// sets "oil2_hitted", and "oil" sets "oil_hitted".
ItemUseRule use(std::string label, std::string item, std::string target, std::string sets) {
    return {.label = std::move(label),
            .items = {std::move(item)},
            .target = std::move(target),
            .atFrame = 1,
            .sets = {std::move(sets)},
            .action = PlayFrom{2}};
}

// Makes the row for a board that takes three numbered parts, building their names from the letter:
// "p" gives "p1", "p2" and "p3". Those names must match the spelling in kBoardOrder. Play goes on
// from frame 2 once the set is complete.
PartUseRule three(std::string label, std::string board, const std::string& letter) {
    std::vector<std::string> names;
    for (int k = 1; k <= 3; ++k) names.push_back(letter + std::to_string(k));
    return {.label = std::move(label),
            .board = std::move(board),
            .letter = letter,
            .parts = std::move(names),
            .complete = PlayFrom{2}};
}

// Must stay below kFlags and kBoardOrder: objects in one source file are initialised in the order
// they are defined, so a table placed above them would read empty vectors. The name "close_ban1"
// has to agree in three places: kFlags, the close rule of view "z29" and that view's part rule.
const LevelRules kRules{
    .variants = {.sound = SoundVariant::MutingPause, .board = BoardVariant::Hover},
    .layout =
        {.pages = 4, .closeUps = 27, .closeUpFrame = 24, .innerViewFrame = 54, .congFrame = 68},
    .flags = kFlags,
    .returnFields = {"currFrame", "preFrame", "preFrame2", "preFrame3"},
    .objarr = kBoardOrder,
    .innerViews =
        {
            itemView("z28", {"bag"}, "currFrame", "", ConsumeOnClose{"key1_hitted"}),
            itemView("z29", {"stick", "cloth"}, "preFrame", "1",
                     AssemblyClose{.letter = "", .lock = "close_ban1", .result = "oil_taken"}),
            itemView("z30", {"gum"}, "preFrame2", "2", ConsumeOnClose{"oil1_hitted"}),
            itemView("z31", {"paper"}, "preFrame3", "4"),
        },
    .frameClues = {{"z31", "clue1_seen"}},
    .useRules =
        {
            use("z3", "ladder", "pit", "ladder_hitted"),
            three("z5", "box1", "p"),
            use("z7", "torch", "box2", "torch_hitted"),
            use("z9", "hammer", "pot", "hammer_hitted"),
            use("z11", "key", "table", "key_hitted"),
            three("z12", "coffin", "f"),
            PartUseRule{.label = "z29",
                        .board = "inbo1",
                        .letter = "",
                        .parts = {"stick", "cloth"},
                        .closeLock = "close_ban1",
                        .complete = PlayFrom{2}},
            use("z16", "oil1", "hole", "oil2_hitted"),
            use("z30", "oil", "gum", "oil_hitted"),
            three("z20", "hat", "h"),
            three("z23", "bat", "b"),
            three("z26", "skull", "s"),
            three("z27", "final1", "a"),
        },
    // Numbered fun_over1 .. fun_over27 in this order; the two oils have no name and no hand.
    .hoverNames = {{"s1", "skull"},       {"s2", "skull"},       {"s3", "skull"},
                   {"hammer", "hammer"},  {"key", "key"},        {"stick", "stick"},
                   {"cloth", "cloth"},    {"h1", "hat"},         {"h2", "hat"},
                   {"h3", "hat"},         {"b1", "bat"},         {"b2", "bat"},
                   {"b3", "bat"},         {"gum", "gum"},        {"paper", "paper clue"},
                   {"f1", "hand"},        {"f2", "hand"},        {"f3", "hand"},
                   {"ladder", "ladder"},  {"torch", "torch"},    {"bag", "bag"},
                   {"a1", "magic water"}, {"a2", "magic water"}, {"a3", "magic water"},
                   {"p1", "pot"},         {"p2", "pot"},         {"p3", "pot"}},
};

// Pairs each name with its place by searching kPlaces, and the index of the group gives the x.
// "p2" is in the third group, so k is 2 and x is kBoardX0 + 2 * kBoardStep.
std::vector<BoardItemArt> boardItems() {
    std::vector<BoardItemArt> out;
    // A name found in no group gets no picture, and one found in two groups gets two, so each name
    // must stand in kPlaces exactly once.
    for (const auto& name : kBoardOrder)
        for (size_t k = 0; k < kPlaces.size(); ++k)
            for (const auto& n : kPlaces[k])
                if (n == name)
                    out.push_back({.name = name,
                                   .x = kBoardX0 + kBoardStep * double(k),
                                   .y = kBoardY,
                                   .draw = art::item(name, art::kBoardScale)});
    return out;
}

}  // namespace

const LevelRules& rules() {
    return kRules;
}

LevelContent content() {
    // The screens and placeScenes are handed over as functions and are not called here; boardItems
    // does run now.
    return {.board = boardItems(),
            .screens = {art::startScreen, art::helpScreen, art::endScreen},
            .placeScenes = placeScenes};
}

}  // namespace ulvessa
