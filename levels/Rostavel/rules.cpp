// Rostavel's tables, row for row.
#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace rostavel {

using namespace classbased;

namespace {

// Assembles the level's LevelRules: scenes, views, flags, item names and the rules for dropping
// items on targets. Small builders generate the numbered rows and fill in what the use rules have
// in common, and kRules gathers their results once, when the program loads. The rows refer to the
// clips of clips.cpp by target name, flag and label, so the two files have to change together.
// Callers get the finished table through rules().
std::string num(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// Each close-up's back target, zoom1 first; zoom24 lies inside the car of zoom2.
constexpr const char* kBack[24] = {"main2", "main1", "main1", "main1", "main5", "main5",
                                   "main5", "main4", "main1", "main5", "main1", "main5",
                                   "main2", "main3", "main3", "main3", "main2", "main3",
                                   "main3", "main3", "main3", "main3", "main4", "zoom2"};

// Rows run from zoom1 on frame 28 to zoom24 on frame 51. The bound has to match the size of kBack,
// which is read at n - 1: zoom24 takes entry 23 and so goes back to zoom2, not to a room.
std::vector<CloseUpRow> closeUps() {
    std::vector<CloseUpRow> rows;
    for (int n = 1; n <= 24; ++n)
        rows.push_back({.name = num("zoom", n), .frame = frames::zoom(n), .back = kBack[n - 1]});
    return rows;
}

// The rooms take frames 22 to 26. The flag storesSaved is true for main5 alone.
std::vector<MainSceneRow> mainScenes() {
    std::vector<MainSceneRow> rows;
    for (int n = 1; n <= 5; ++n)
        rows.push_back({.label = num("main", n), .frame = frames::main(n), .storesSaved = n == 5});
    return rows;
}

// The exit scene is a view and not a close-up, so it has no back target, although its label
// continues the zoom numbers and its frame, 52, follows zoom24's. The first row has no label to go
// to. The loop adds iner1 to iner5 on frames 53 to 57 and leaves their script at its default.
std::vector<ViewRow> views() {
    std::vector<ViewRow> rows{
        {.frame = frames::unnamed, .script = ViewRow::Script::Recorded},
        {.label = "zoom25", .frame = frames::exitScene, .script = ViewRow::Script::Recorded}};
    for (int n = 1; n <= 5; ++n)
        rows.push_back({.label = num("iner", n), .frame = frames::iner(n)});
    return rows;
}

// With "open1" at index 0, the "taken" flag of item n stands at index n: "knife_taken1" is entry 4
// and "key_taken2" entry 25. An insertion among them breaks that match. The list has to stay above
// kRules, which copies it while being initialised.
const std::vector<std::string> kFlags{
    "open1",
    // pick-ups and rewards, item 1 to item 25
    "stick_taken1", "magnet_taken1", "diamond_taken1", "knife_taken1", "rope_taken1",
    "apple_taken1", "cage_taken1", "key_taken1", "doorpiece_taken1", "doorpiece_taken2",
    "book_taken1", "symbol_taken1", "symbol_taken2", "symbol_taken3", "cluepaper_taken1",
    "lighter_taken1", "gift_taken1", "stick_taken2", "petrol_taken1", "cloth_taken1",
    "blade_taken1", "magnet_taken2", "cluepaper_taken2", "firestick_taken1", "key_taken2",
    // uses and boards
    "key_hit1", "diamond_hit1", "knife_hit1", "knife_hit2", "parrot_hit1", "key_hit2",
    "magnet_hit1", "doorpiece_hit1", "doorpiece_hit2", "doorpiecehitsolved", "symbol_hit1",
    "symbol_hit2", "symbol_hit3", "symbolhitsolved", "key_hit3", "rope_hit1", "magnet_hit2",
    "cluepaper_hit1", "cloth_hit1", "petrol_hit1", "lighter_hit1", "blade_hit1", "apple_hit1",
    "firestick_hit1",
    // the clue and the lock
    "Clue1_Saw", "clickNum1_Corrected"};

// Every rule of this level takes the whole target's box as its hit area.
UseRule dropOn(const char* label, const char* item, const char* useFlag, const char* target,
               Waits waits, Action action) {
    // The target is the name of a clip placed on the frame that the label stands for. That is how
    // "stick" can mean one craft on iner1 and another on iner4.
    return {.label = label,
            .items = {item},
            .useFlag = useFlag,
            .target = target,
            .waitsAt = std::move(waits),
            .hitArea = whole(),
            .action = std::move(action)};
}

// The knife and the car key are used twice: their slot stays taken, hidden, while the target
// plays, and the target gives it back or takes it out.
UseRule twice(UseRule r) {
    // The target's row in clips.cpp has to carry the matching MultiUse, as car, rope and chair do,
    // because with this setting the drop itself no longer frees the slot. The rule comes in by
    // value, so the change touches just this copy.
    r.freesSlot = false;
    return r;
}

// A part of a door board: its picture shows, then the board's completion test runs.
UseRule part(const char* label, const char* item, const char* prefix, int k, int count,
             const char* target, const char* part, const char* solved) {
    // The flag is left empty here and filled in below, since it is put together from the prefix
    // and k. Every part waits on frame 1 and none asks for another, so the parts can go in in any
    // order.
    UseRule r = dropOn(label, item, "", target, frame(1), showChild(part));
    r.useFlag = num(prefix, k);
    // The prefix comes without a number and count says how far the numbers run: "symbol_hit" with
    // 3 stands for symbol_hit1 to symbol_hit3, which together lead to symbolhitsolved.
    r.completion = Completion{.count = count, .prefix = prefix, .flag = solved};
    return r;
}

// What a rule waits for is what keeps multi-step targets in order. On the cage the parrot needs
// frame 1 and jumps to frame 2, where the clip rests; the key is accepted on frame 2 and plays
// from 3. On iner4 the cloth plays from 2 to s3, the petrol waits at s3 and plays from s4, and the
// lighter waits at s5 and plays from s6.
std::vector<UseRule> useRules() {
    return {
        twice(dropOn("zoom2", "i25", "key_hit1", "car", frame(1), playFrom(2))),
        dropOn("zoom5", "i3", "diamond_hit1", "crow", frame(1), playFrom(2)),
        twice(dropOn("zoom7", "i4", "knife_hit1", "rope", frame(1), playFrom(2))),
        dropOn("zoom8", "i7", "parrot_hit1", "snake", frame(1), gotoStop(2)),
        dropOn("zoom8", "i8", "key_hit2", "snake", frame(2), playFrom(3)),
        dropOn("zoom11", "i6", "apple_hit1", "rabbit", frame(1), playFrom(2)),
        dropOn("zoom12", "i22", "magnet_hit1", "water", frame(1), playFrom(2)),
        part("zoom13", "i9", "doorpiece_hit", 1, 2, "home", "s1", "doorpiecehitsolved"),
        part("zoom13", "i10", "doorpiece_hit", 2, 2, "home", "s2", "doorpiecehitsolved"),
        twice(dropOn("zoom15", "i4", "knife_hit2", "chair", frame(1), playFrom(2))),
        part("zoom18", "i12", "symbol_hit", 1, 3, "door", "i1", "symbolhitsolved"),
        part("zoom18", "i13", "symbol_hit", 2, 3, "door", "i2", "symbolhitsolved"),
        part("zoom18", "i14", "symbol_hit", 3, 3, "door", "i3", "symbolhitsolved"),
        dropOn("zoom23", "i24", "firestick_hit1", "honey", frame(1), playFrom(2)),
        twice(dropOn("zoom24", "i25", "key_hit3", "car", frame(1), playFrom(2))),
        dropOn("iner1", "i5", "rope_hit1", "stick", frame(1), playFrom(2)),
        dropOn("iner1", "i2", "magnet_hit2", "stick", stage("s3"), playFrom(std::string("s4"))),
        dropOn("iner3", "i15", "cluepaper_hit1", "paper", frame(1), playFrom(2)),
        dropOn("iner4", "i20", "cloth_hit1", "stick", frame(1), playFrom(2)),
        dropOn("iner4", "i19", "petrol_hit1", "stick", stage("s3"), playFrom(std::string("s4"))),
        dropOn("iner4", "i16", "lighter_hit1", "stick", stage("s5"), playFrom(std::string("s6"))),
        dropOn("iner5", "i21", "blade_hit1", "gift", frame(1), playFrom(2)),
    };
}

// Item names start with an empty entry so that index n is item n, matching ids such as "i4". An
// opened item is listed for consumption with the flag of the reward found in its view: i1 goes
// with magnet_taken2. The paper i23 opens iner3 but has no such row, as the strongbox consumes it.
// The builders and kFlags stand above this object because its initialiser uses them.
const LevelRules kRules{
    .variants = {.input = Input::Controller,
                 .closeUps = CloseUps::Generic,
                 .scenes = Scenes::Recorded,
                 .restart = Restart::Root2},
    .layout = {.cong = frames::cong, .totalFrames = frames::cong},
    .itemNames = {"",          "stick",  "Magnet", "Diamond",      "Knife",        "Rope",
                  "Apple",     "parrot", "Key",    "symbol piece", "symbol piece", "Book",
                  "Symbol",    "Symbol", "Symbol", "Paper",        "Lighter",      "Bag",
                  "Steel rod", "Petrol", "Cloth",  "Blade",        "Magnet",       "Paper",
                  "Fire",      "Key"},
    .flags = kFlags,
    .mainScenes = mainScenes(),
    .closeUps = closeUps(),
    .views = views(),
    .openable =
        {{"i1", "iner1"}, {"i11", "iner2"}, {"i23", "iner3"}, {"i18", "iner4"}, {"i17", "iner5"}},
    .consumeOnClose = {{.itemIds = {"i1"}, .flags = {"magnet_taken2"}, .items = {1}},
                       {.itemIds = {"i11"}, .flags = {"cluepaper_taken2"}, .items = {11}},
                       {.itemIds = {"i18"}, .flags = {"firestick_taken1"}, .items = {18}},
                       {.itemIds = {"i17"}, .flags = {"key_taken2"}, .items = {17}}},
    .useRules = useRules(),
    .itemArt = art::item,
    .scenes = buildScenes,
};

}  // namespace

const LevelRules& rules() {
    return kRules;
}

}  // namespace rostavel
