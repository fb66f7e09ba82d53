#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace tambrel {

using namespace timeline;

namespace {

const std::vector<std::string> kBoardOrder{"teddy", "straps", "driver", "p1",   "p2",
                                           "h1",    "h2",     "h3",     "r1",   "r2",
                                           "r3",    "coin",   "p3",     "gift", "copter"};

std::vector<std::string> flagList() {
    std::vector<std::string> f{"box_open",      "teddy_taken",   "clue1_seen",    "clue1_apply",
                               "straps_taken",  "clue2_seen",    "clue2_apply",   "driver_taken",
                               "driver_hitted", "p1_taken",      "clue3_seen",    "clue3_apply",
                               "p2_taken",      "book_open",     "h1_taken",      "h2_taken",
                               "ball_open",     "h3_taken",      "r1_taken",      "r2_taken",
                               "door_open",     "r3_taken",      "coin_taken",    "coin_hitted",
                               "p3_taken",      "clues_connect", "gift_taken",    "gift_open",
                               "copter_taken",  "copter_hitted", "copter1_hitted"};
    for (const char* letter : {"h", "r", "p"})
        for (int k = 1; k <= 3; ++k) f.push_back(letter + std::to_string(k) + "_hitted");
    for (int k = 1; k <= 3; ++k) {
        f.push_back("cluep" + std::to_string(k) + "_seen");
        f.push_back("cluep" + std::to_string(k) + "_apply");
    }
    return f;
}

ItemUseRule use(std::string label, std::string item, std::string target) {
    return {.label = std::move(label),
            .items = {item},
            .target = std::move(target),
            .atFrame = 1,
            .sets = {item + "_hitted"},
            .action = PlayFrom{2}};
}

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

const LevelRules kRules{
    .variants = {.sound = SoundVariant::MutingPause, .board = BoardVariant::Inventory},
    .layout =
        {.pages = 6, .closeUps = 15, .closeUpFrame = 24, .innerViewFrame = 54, .congFrame = 68},
    .flags = flagList(),
    .returnFields = {"currFrame", "preFrame", "preFrame1", "preFrame2"},
    .objarr = kBoardOrder,
    .innerViews =
        {
            {.label = "z16",
             .items = {"teddy"},
             .returnField = "currFrame",
             .closeButton = "close_btn",
             .closeFun = "close_fun",
             .close = PlainClose{}},
            {.label = "z19",
             .items = {"gift"},
             .returnField = "preFrame2",
             .closeButton = "close_btn4",
             .closeFun = "close_fun4",
             .close = ConsumeOnClose{"copter_hitted"}},
            {.label = "z17",
             .items = {"straps"},
             .returnField = "preFrame",
             .closeButton = "close_btn1",
             .closeFun = "close_fun1",
             .close = PlainClose{}},
            {.label = "z18",
             .items = {"p1", "p2", "p3"},
             .returnField = "preFrame1",
             .closeButton = "close_btn2",
             .closeFun = "close_fun2",
             .close = AssemblyClose{.letter = "p"}},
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

LevelContent content() {
    return {.board = boardItems(), .placeScenes = placeScenes};
}

}  // namespace tambrel
