// Kestavel's tables, row for row.
#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace kestavel {

using namespace classbased;

namespace {

// The back label has to name the room whose hotspot in places::kSpots opens this close-up, or the
// way back would lead into another room: spot 11 stands in room 4, so zoom11 returns to main4.
// zoom21 is the one row that passes a clue flag.
CloseUpRow closeUp(int n, const char* back, const char* clue = "") {
    // Label and frame come from the same n, so they can't drift apart: n = 21 gives "zoom21" and
    // frame 47. The scheme holds up to 24. n = 25 would give frame 51, which is iner1, so zoom25
    // has its own frame constant, 26, and is listed under .views.
    return {.name = "zoom" + std::to_string(n),
            .frame = frames::zoom(n),
            .back = back,
            .clueFlag = clue};
}

// One rule joins a scene, the items it accepts and a clip row in clips.cpp. The target must equal
// that row's .name, useFlag the flag of the stage being played, and the stage labels must be among
// the row's labels. On the tv the wire is taken at s1 (frame 1) and plays from s2 to the rest at
// s3 (frame 15); the remote is taken there and plays on from s4.
UseRule dropOn(const char* label, std::vector<std::string> items, const char* useFlag,
               const char* target, Waits waits, Action action, const char* chain = "") {
    // whole() makes the entire target accept the drop, so no rule carries a hit rectangle of its
    // own. Chain stays at its default except for the four coin rules, which share the name "pig".
    return {.label = label,
            .items = std::move(items),
            .useFlag = useFlag,
            .target = target,
            .waitsAt = std::move(waits),
            .hitArea = whole(),
            .action = std::move(action),
            .chain = chain};
}

// All four coin rules accept the same four ids, so the coins can be dropped in any order; the
// stage the pig waits at, not the coin, decides which coin_hit flag applies. It has to stand above
// kRules, which copies it while being initialised.
const std::vector<std::string> kCoins{"i13", "i14", "i15", "i16"};

// An id such as "i8" and a bare 8 mean the same item, the index into itemNames, so inserting a
// name in the middle shifts ids here and item numbers in clips.cpp. Some items are opened, worked
// on and then replaced: i8 opens iner3, the cutter dropped there leads to wire_taken2, and
// consumeOnClose lists item 8 against that flag. A flag used by a clip row or a use rule is also
// listed under .flags.
const LevelRules kRules{
    .variants = {.input = Input::Controller,
                 .closeUps = CloseUps::Generic,
                 .scenes = Scenes::Bare,
                 .restart = Restart::Root2},
    .layout = {.cong = frames::cong, .totalFrames = frames::cong},
    .itemNames = {"",       "Cluepaper", "Key",  "Cluepaper", "Cluepaper",  "Cluepaper",
                  "Book",   "Remote",    "Wire", "Cutter",    "Harddisk",   "Screwdriver",
                  "Phone",  "Coin",      "Coin", "Coin",      "Coin",       "Big",
                  "Laptop", "Cycle key", "Wire", "Harddisk",  "Access card"},
    .flags = {"puzzlesolved1",
              "puzzlesolved2",
              "open1",
              "open2",
              "cluepaper_taken1",
              "key_taken1",
              "cluepaper_taken2",
              "cluepaper_taken3",
              "cluepaper_taken4",
              "book_taken1",
              "remote_taken1",
              "wire_taken1",
              "cutter_taken1",
              "harddisk_taken1",
              "screwdriver_taken1",
              "cellphone_taken1",
              "coin_taken1",
              "coin_taken2",
              "coin_taken3",
              "coin_taken4",
              "pig_taken1",
              "laptop_taken1",
              "cyclekey_taken1",
              "wire_taken2",
              "harddisk_taken2",
              "card_taken1",
              "wire_hit1",
              "remote_hit1",
              "card_hit1",
              "cyclekey_hit1",
              "screwdriver_hit1",
              "coin_hit1",
              "coin_hit2",
              "coin_hit3",
              "coin_hit4",
              "key_hit1",
              "cutter_hit1",
              "Clue1_Saw",
              "Clue2_Saw",
              "Clue3_Saw",
              "Clue4_Saw",
              "Clue5_Saw",
              "Clue6_Saw",
              "Clue7_Saw",
              "clickNum1_Corrected",
              "clickNum2_Corrected",
              "clickNum3_Corrected",
              "clickNum4_Corrected"},
    .mainScenes = {{.label = "main1", .frame = frames::main(1), .record = false},
                   {.label = "main2", .frame = frames::main(2), .record = false},
                   {.label = "main3", .frame = frames::main(3), .record = false},
                   {.label = "main4", .frame = frames::main(4), .record = false}},
    .closeUps = {closeUp(1, "main1"),  closeUp(2, "main2"),  closeUp(3, "main2"),
                 closeUp(4, "main1"),  closeUp(5, "main1"),  closeUp(6, "main2"),
                 closeUp(7, "main2"),  closeUp(8, "main2"),  closeUp(9, "main2"),
                 closeUp(10, "main3"), closeUp(11, "main4"), closeUp(12, "main2"),
                 closeUp(13, "main3"), closeUp(14, "main3"), closeUp(15, "main3"),
                 closeUp(16, "main2"), closeUp(17, "main4"), closeUp(18, "main1"),
                 closeUp(19, "main3"), closeUp(20, "main3"), closeUp(21, "main3", "Clue6_Saw"),
                 closeUp(22, "main4"), closeUp(23, "main4"), closeUp(24, "main1")},
    .views = {{.label = "zoom25", .frame = frames::zoom25},
              {.label = "iner1", .frame = frames::iner(1)},
              {.label = "iner3", .frame = frames::iner(3)},
              {.label = "iner4", .frame = frames::iner(4)},
              {.label = "iner2", .frame = frames::iner(2), .clueFlag = "Clue3_Saw"},
              {.label = "iner5", .frame = frames::iner(5)},
              {.label = "iner6", .frame = frames::iner(6)},
              {.label = "iner7", .frame = frames::iner(7)},
              {.label = "iner8", .frame = frames::iner(8)}},
    .openable = {{"i1", "iner1"},
                 {"i3", "iner1"},
                 {"i4", "iner1"},
                 {"i5", "iner1"},
                 {"i6", "iner2"},
                 {"i8", "iner3"},
                 {"i10", "iner4"},
                 {"i21", "iner5"},
                 {"i12", "iner6"},
                 {"i17", "iner7"},
                 {"i18", "iner8"}},
    .consumeOnClose = {{.itemIds = {"i8"}, .flags = {"wire_taken2"}, .items = {8}},
                       {.itemIds = {"i10"}, .flags = {"harddisk_taken2"}, .items = {10}},
                       {.itemIds = {"i17"}, .flags = {"card_taken1"}, .items = {17}}},
    .useRules = {dropOn("zoom3", {"i2"}, "key_hit1", "box", stage("s1"), playFrom("s2")),
                 dropOn("zoom11", {"i20"}, "wire_hit1", "tv", stage("s1"), playFrom("s2")),
                 dropOn("zoom11", {"i7"}, "remote_hit1", "tv", stage("s3"), playFrom("s4")),
                 dropOn("zoom20", {"i22"}, "card_hit1", "door", stage("s1"), playFrom("s2")),
                 dropOn("zoom24", {"i19"}, "cyclekey_hit1", "cycle", stage("s1"), playFrom("s2")),
                 // The wire already stands on s1: it plays on from there.
                 dropOn("iner3", {"i9"}, "cutter_hit1", "wire", stage("s1"), playFrom("s1")),
                 dropOn("iner4", {"i11"}, "screwdriver_hit1", "harddisk", frame(1), playFrom(2)),
                 // The coins fill the bank's steps in order, one step per drop.
                 dropOn("iner7", kCoins, "coin_hit1", "pig", stage("s1"), playFrom("s2"), "pig"),
                 dropOn("iner7", kCoins, "coin_hit2", "pig", stage("s3"), playFrom("s4"), "pig"),
                 dropOn("iner7", kCoins, "coin_hit3", "pig", stage("s5"), playFrom("s6"), "pig"),
                 dropOn("iner7", kCoins, "coin_hit4", "pig", stage("s7"), playFrom("s8"), "pig")},
    .itemArt = art::item,
    .scenes = buildScenes,
};

}  // namespace

// Returns a reference to the one table, which lives as long as the program, so callers may keep
// it. The table is filled during static initialisation; call this from a function, as
// createKestavel does, and not from another file's static initialiser, whose order against this
// one is not fixed.
const LevelRules& rules() {
    return kRules;
}

}  // namespace kestavel
