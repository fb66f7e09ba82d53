/*
 * Holds the level's rules as one constant table and hands them out together with the level's
 * drawings. Two small helpers build the one-item drop rules and the plain inner views, while
 * entries that take two parts are written out in full. The flags, items, views and drop rules
 * refer to each other by plain strings, so a renamed string has to change in every list that
 * repeats it. The item list does double duty: it is part of the rules, and content() also lays the
 * board out from it, so both come from the same sequence.
 */
#include "rules.h"

#include "art.h"
#include "scenes.h"
#include "shelf.h"

namespace ambrell {

using namespace timeline;

namespace {

// Builds a drop rule for a single item; rules with two parts use PartUseRule instead. The frame
// and the action of two rules can chain: in z13 the screw applies at frame 1 and stops at 2, which
// is the frame the bar's rule asks for before it plays from 3.
ItemUseRule use(std::string label, std::string item, std::string target, int atFrame,
                std::string sets, Action action) {
    return {.label = std::move(label),
            .items = {std::move(item)},
            .target = std::move(target),
            .atFrame = atFrame,
            .sets = {std::move(sets)},
            .action = std::move(action)};
}

// Builds an inner view that shows one item and closes plainly. The suffix n is added to both the
// button's and the function's name: "6" gives close_btn6 and close_fun6, while an empty n gives
// close_btn and close_fun. Suffixes 4 and 5 belong to the two assembly views, so a new view needs
// another one.
InnerView examine(std::string label, std::string item, std::string field, std::string n) {
    return {.label = std::move(label),
            .items = {std::move(item)},
            .returnField = std::move(field),
            .closeButton = "close_btn" + n,
            .closeFun = "close_fun" + n,
            .close = PlainClose{}};
}

// Designated initialisers must follow the order in which LevelRules declares its fields. Several
// names tie the lists together: close_ban4 is a flag, the lock of z20's view and the closeLock of
// z20's part rule, and the bar_taken flag is the result of z21. Each of the seven inner views has
// its own return field, so a further view needs a further field here. The sixteen hover names
// cover the same items as objarr.
const LevelRules kRules{
    .variants = {.sound = SoundVariant::PlainPause,
                 .board = BoardVariant::HoverNoHand,
                 .hoverNamedByItem = true},
    .layout =
        {.pages = 5, .closeUps = 15, .closeUpFrame = 24, .innerViewFrame = 43, .congFrame = 58},
    .flags = {"box1_open",     "box2_open",     "box3_open",    "box4_open",    "box5_open",
              "pink_open",     "s1_open",       "s2_open",      "s3_open",      "s4_open",
              "book_open",     "clock_open",    "button_open",  "butt1_close",  "clo_open",
              "locker_open",   "b1_taken",      "b2_taken",     "clock_taken",  "csm_taken",
              "book_taken",    "bucket_taken",  "handle_taken", "screw_taken",  "coloru_taken",
              "p1_taken",      "p2_taken",      "hammer_taken", "bar_taken",    "gold_taken",
              "key_taken",     "b1_hitted",     "b2_hitted",    "p1_hitted",    "p2_hitted",
              "handle_hitted", "hammer_hitted", "screw_hitted", "bar_hitted",   "bucket_hitted",
              "key_hitted",    "clue1_seen",    "clue3_seen",   "clue4_seen",   "clue5_seen",
              "clue6_seen",    "clues1_seen",   "clues2_seen",  "clues3_seen",  "clues4_seen",
              "clue1_apply",   "clue3_apply",   "clue4_apply",  "clue5_apply",  "clue6_apply",
              "clues1_apply",  "clues2_apply",  "clues3_apply", "clues4_apply", "close_ban4",
              "close_ban5"},
    .returnFields = {"currFrame", "preFrame", "nexFrame", "nex1Frame", "nex2Frame", "nex3Frame",
                     "nex4Frame"},
    .objarr = {"b1", "clock", "b2", "handle", "screw", "csm", "coloru", "p1", "book", "p2", "piece",
               "hammer", "bar", "gold", "bucket", "key"},
    .innerViews =
        {
            {.label = "z20",
             .items = {"p1", "p2"},
             .returnField = "nex2Frame",
             .closeButton = "close_btn4",
             .closeFun = "close_fun4",
             .close = AssemblyClose{.letter = "p", .lock = "close_ban4"}},
            {.label = "z21",
             .items = {"handle", "hammer"},
             .returnField = "nex3Frame",
             .closeButton = "close_btn5",
             .closeFun = "close_fun5",
             .close = AssemblyClose{.letter = "h", .lock = "close_ban5", .result = "bar_taken"}},
            examine("z16", "clock", "currFrame", ""),
            examine("z17", "csm", "preFrame", "1"),
            examine("z18", "coloru", "nexFrame", "2"),
            examine("z19", "book", "nex1Frame", "3"),
            examine("z22", "gold", "nex4Frame", "6"),
        },
    .frameClues = {{"z17", "clue3_seen"}, {"z18", "clue4_seen"}},
    .useRules =
        {
            PartUseRule{.label = "z16",
                        .board = "clock",
                        .letter = "b",
                        .parts = {"b1", "b2"},
                        .atFrame = 11,
                        .complete = PlayFrom{12}},
            PartUseRule{.label = "z20",
                        .board = "inbo",
                        .letter = "p",
                        .parts = {"p1", "p2"},
                        .closeLock = "close_ban4",
                        .complete = StopAt{2}},
            PartUseRule{.label = "z21",
                        .board = "inbo1",
                        .letter = "h",
                        .parts = {"handle", "hammer"},
                        .closeLock = "close_ban5",
                        .complete = StopAt{2}},
            use("z13", "screw", "locker", 1, "screw_hitted", StopAt{2}),
            use("z13", "bar", "locker", 2, "bar_hitted", PlayFrom{3}),
            use("z15", "bucket", "fire", 1, "bucket_hitted", PlayFrom{2}),
            use("z22", "key", "gold", 1, "key_hitted", PlayFrom{2}),
        },
    .hoverNames = {{"b1", "battery 1"},
                   {"clock", "clock"},
                   {"b2", "battery 2"},
                   {"handle", "handle"},
                   {"screw", "screw"},
                   {"csm", "clue 1"},
                   {"coloru", "clue 2"},
                   {"p1", "paper clue"},
                   {"book", "book clue"},
                   {"p2", "paper clue"},
                   {"piece", "paper clue"},
                   {"hammer", "hammer"},
                   {"bar", "hammer"},
                   {"gold", "locker"},
                   {"bucket", "bucket"},
                   {"key", "key"}},
};

}  // namespace

// The reference stays valid until the program ends, since the table is a namespace constant;
// callers need no copy of their own.
const LevelRules& rules() {
    return kRules;
}

// An item's place in objarr decides its place on the board. With a start of 40 and a step of 48,
// clock at index 1 lands at x = 88 and key at index 15 at x = 760, so reordering the list moves
// the items.
LevelContent content() {
    return {.board = itemsInARow(kRules.objarr, kBoardX0, kBoardStep, kBoardY, art::itemDrawing),
            .screens = {art::startScreen, art::helpScreen, art::endScreen},
            .placeScenes = placeScenes};
}

}  // namespace ambrell
