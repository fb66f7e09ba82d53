// Zarvelle's tables, row for row.
#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace zarvelle {

using namespace classbased;

namespace {

// One number gives both the name and the frame, so "zoom9" can't end up on another close-up's
// frame.
CloseUpRow closeUp(int n, const char* back) {
    return {.name = numbered("zoom", n), .frame = frames::zoom(n), .back = back};
}

std::vector<CloseUpRow> closeUps() {
    // Indexed by close-up number, with slot 0 as filler: back[9] is "main2", where the pumpkin
    // altar stands. Each entry repeats the room given in kSpots, so moving a spot to another room
    // means changing both.
    const char* back[27] = {"",      "main3", "main1", "main1", "main4", "main1", "main3",
                            "main4", "main4", "main2", "main1", "main4", "main2", "main3",
                            "main1", "main2", "main4", "main4", "main4", "main4", "main4",
                            "main1", "main1", "main4", "main1", "main4", "main3"};
    std::vector<CloseUpRow> rows;
    // Starts at 1 to skip the filler. The bound 26 also appears in buildScenes, and a new close-up
    // needs both raised and a new entry in back.
    for (int n = 1; n <= 26; ++n) rows.push_back(closeUp(n, back[n]));
    return rows;
}

UseRule dropOn(const char* label, std::vector<std::string> items, const char* useFlag,
               const char* target, const char* waits, Action action, const char* chain = "") {
    // The item counts only while the target rests at the label in waits, which is what puts the
    // steps of a staged clip in order. The label picks the scene and target names the clip in it.
    return {.label = label,
            .items = std::move(items),
            .useFlag = useFlag,
            .target = target,
            .waitsAt = stage(waits),
            .hitArea = whole(),
            .action = std::move(action),
            .chain = chain};
}

// A board's part: item -> its own child `c<k>`; the completion is tested after each.
void boardParts(std::vector<UseRule>& rules, const char* label, std::initializer_list<int> items,
                const char* prefix, const char* solved) {
    // Parts are numbered by their place in the list, not by item: for {17, 26, 27}, item 26 is k =
    // 2 and gets "symbol_hit2" and "c2".
    int k = 0;
    const int count = static_cast<int>(items.size());
    for (int item : items) {
        ++k;
        UseRule r = dropOn(label, {numbered("i", item)}, "", "box", "s1", playSocket());
        r.useFlag = numbered(prefix, k);
        r.socket = numbered("c", k);
        // Every part carries the same completion because all of them wait at s1 and can be set in
        // any order, so whichever comes last must open the board. With count = 3 the flags prefix1
        // to prefix3 have to be set; then the solved flag follows and the clip plays from frame 2
        // after 300 ms.
        r.completion = Completion{.count = count,
                                  .prefix = prefix,
                                  .flag = solved,
                                  .delayMs = 300,
                                  .action = playFrom(2)};
        rules.push_back(std::move(r));
    }
}

std::vector<UseRule> useRules() {
    std::vector<UseRule> rules{
        dropOn("zoom2", {"i1"}, "spade_hit1", "ground", "s1", playFrom("s2")),
        dropOn("zoom5", {"i25"}, "mask_hit1", "door", "s1", playFrom("s2")),
    };
    boardParts(rules, "zoom9", {5, 6, 7}, "pumpkin_hit", "pumpkinhitsolved");
    boardParts(rules, "zoom12", {9, 10}, "bone_hit", "bonehitsolved");
    rules.push_back(dropOn("zoom14", {"i12"}, "pot_hit1", "fire", "s1", playFrom("s2")));
    rules.push_back(dropOn("zoom16", {"i14"}, "bulb_hit1", "box", "s1", playFrom("s2")));
    boardParts(rules, "zoom19", {17, 26, 27}, "symbol_hit", "symbolhitsolved");
    // Item 30 is the reward of the last box in iner6. The flag set here is also the start flag of
    // the ending on main3.
    rules.push_back(dropOn("zoom26", {"i30"}, "key_hit1", "door", "s1", playFrom("s2")));
    boardParts(rules, "iner1", {3, 4}, "bat_hit", "bathitsolved");
    rules.push_back(dropOn("iner2", {"i13"}, "key_hit2", "box", "s1", playFrom("s2")));
    rules.push_back(dropOn("iner3", {"i11"}, "eye_hit1", "box", "s1", playFrom("s2")));
    rules.push_back(dropOn("iner4", {"i8"}, "knife_hit1", "pumpkin", "s1", playFrom("s2")));
    rules.push_back(dropOn("iner5", {"i19"}, "cloth_hit1", "stick", "s1", playFrom("s2")));
    // Either stone first: the one that finds the stick at s3 takes stage 2.
    const std::vector<std::string> stones{"i21", "i22"};
    // Both rules accept both stones and differ only in the label they wait for. If i22 comes
    // first, it meets s3, sets stone_hit1 and plays s4 up to the rest at s5; i21 then meets s5,
    // sets stone_hit2 and plays s6 to the reward.
    rules.push_back(dropOn("iner5", stones, "stone_hit1", "stick", "s3", playFrom("s4"), "stones"));
    rules.push_back(dropOn("iner5", stones, "stone_hit2", "stick", "s5", playFrom("s6"), "stones"));
    rules.push_back(dropOn("iner6", {"i24"}, "iron_hit1", "box", "s1", playFrom("s2")));
    // Water waits at s3, which the box reaches only after the iron, and the fire stick waits at
    // s5, after the water. The fire stick is itself the reward of iner5, so that view has to be
    // solved first.
    rules.push_back(dropOn("iner6", {"i20"}, "water_hit1", "box", "s3", playFrom("s4")));
    rules.push_back(dropOn("iner6", {"i29"}, "firestick_hit1", "box", "s5", playFrom("s6")));
    return rules;
}

// In item order: entry n - 1 belongs to item n, so "box_taken1" is item 2 and "key_taken2" is item
// 30. The digit in a name counts things of one kind and is not the item number.
const char* const kPickUpFlags[] = {
    "spade_taken1",   "box_taken1",     "bat_taken1",     "bat_taken2",       "pumpkin_taken1",
    "pumpkin_taken2", "pumpkin_taken3", "knife_taken1",   "bone_taken1",      "bone_taken2",
    "eye_taken1",     "pot_taken1",     "key_taken1",     "bulb_taken1",      "box_taken2",
    "eye_taken2",     "ear_taken1",     "pumpkin_taken4", "cloth_taken1",     "water_taken1",
    "stone_taken1",   "stone_taken2",   "stick_taken1",   "iron_taken1",      "mask_taken1",
    "mouth_taken1",   "eye_taken3",     "box_taken3",     "firestick_taken1", "key_taken2"};

// Gathers 60 names: two for the openers, thirty for the items and twenty-eight for uses and solved
// boards. The same strings are typed again in the clip, rule and picture rows, and the compiler
// won't notice a spelling that differs.
std::vector<std::string> flags() {
    std::vector<std::string> f{"open1", "open2"};
    f.insert(f.end(), std::begin(kPickUpFlags), std::end(kPickUpFlags));
    f.insert(f.end(), {"spade_hit1",    "mask_hit1",        "pumpkin_hit1",    "pumpkin_hit2",
                       "pumpkin_hit3",  "pumpkinhitsolved", "bone_hit1",       "bone_hit2",
                       "bonehitsolved", "pot_hit1",         "bulb_hit1",       "symbol_hit1",
                       "symbol_hit2",   "symbol_hit3",      "symbolhitsolved", "key_hit1",
                       "bat_hit1",      "bat_hit2",         "bathitsolved",    "key_hit2",
                       "eye_hit1",      "knife_hit1",       "cloth_hit1",      "stone_hit1",
                       "stone_hit2",    "iron_hit1",        "water_hit1",      "firestick_hit1"});
    return f;
}

std::vector<ViewRow> views() {
    std::vector<ViewRow> v;
    for (int n = 1; n <= 6; ++n)
        v.push_back({.label = numbered("iner", n), .frame = frames::iner(n)});
    return v;
}

// Uses up a container once its content has been taken. onClose(2, "mask_taken1") belongs to item
// 2, which opens iner1, where the bat board gives the mask. The six items here are the six in
// openable.
ConsumeRule onClose(int item, const char* flag) {
    return {.itemIds = {numbered("i", item)}, .flags = {flag}, .items = {item}};
}

// itemNames is indexed by item number, so its first entry is filler and "Spade" is 1. The end
// screen's frame is also the frame total, which makes it the last frame.
const LevelRules kRules{
    .variants = {.input = Input::Controller,
                 .closeUps = CloseUps::Generic,
                 .scenes = Scenes::Bare,
                 .restart = Restart::Root2},
    .layout = {.cong = frames::cong, .totalFrames = frames::cong},
    .itemNames = {"",        "Spade",      "Box",      "Bat",  "Bat",      "Pumpkin", "Pumpkin",
                  "Pumpkin", "Knife",      "Bone",     "Bone", "Eye part", "Pot",     "Key",
                  "Bulb",    "Box",        "Eye part", "Ear",  "Pumpkin",  "Cloth",   "Water",
                  "Stone",   "Stone",      "Stick",    "Iron", "Mask",     "Mouth",   "Eye",
                  "Box",     "Fire stick", "Key"},
    .flags = flags(),
    .mainScenes = {{.label = "main1", .frame = frames::main(1), .record = false},
                   {.label = "main2", .frame = frames::main(2), .record = false},
                   {.label = "main3", .frame = frames::main(3), .record = false},
                   {.label = "main4", .frame = frames::main(4), .record = false}},
    .closeUps = closeUps(),
    .views = views(),
    .openable = {{"i2", "iner1"},
                 {"i15", "iner2"},
                 {"i16", "iner3"},
                 {"i18", "iner4"},
                 {"i23", "iner5"},
                 {"i28", "iner6"}},
    .consumeOnClose = {onClose(2, "mask_taken1"), onClose(15, "mouth_taken1"),
                       onClose(16, "eye_taken3"), onClose(18, "box_taken3"),
                       onClose(23, "firestick_taken1"), onClose(28, "key_taken2")},
    .useRules = useRules(),
    .itemArt = art::item,
    .scenes = buildScenes,
};

}  // namespace

// Hands out a reference to the one constant table, built during static initialisation, so it must
// not be called from another file's static initialisers.
const LevelRules& rules() {
    return kRules;
}

}  // namespace zarvelle
