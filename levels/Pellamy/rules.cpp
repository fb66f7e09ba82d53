// Pellamy's tables, row for row.
#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace pellamy {

using namespace classbased;

namespace {

// zoom1 .. zoom25 by the room they return to.
constexpr int kBack[] = {0, 1, 1, 1, 1, 1, 1, 1, 4, 4, 3, 3, 3,
                         4, 1, 4, 2, 4, 3, 2, 4, 2, 5, 3, 1, 5};

// Builds the rows zoom1 to zoom25. Row zoom16, for instance, gets frame 26 + 16 = 42 and, as
// kBack[16] is 2, the way back "main2". zoom26 is not among them: it is listed with the views in
// kRules and has no entry in kBack.
std::vector<CloseUpRow> closeUps() {
    std::vector<CloseUpRow> out;
    // Counting starts at 1 because kBack[0] is only filler, and ends at 25, the table's last
    // index. One more close-up would need its own kBack entry, and its frame, 52, is already taken
    // by zoom26.
    for (int n = 1; n <= 25; ++n)
        out.push_back({.name = "zoom" + std::to_string(n),
                       .frame = frames::zoom(n),
                       .back = "main" + std::to_string(kBack[n])});
    return out;
}

// The rooms take frames 22 to 26, right below zoom1 at 27, so raising kRooms to 6 would put a room
// on the first close-up's frame. The labels must stay equal to the strings closeUps() writes into
// back and the arrows in buildScenes() lead to.
std::vector<MainSceneRow> mainScenes() {
    std::vector<MainSceneRow> out;
    for (int n = 1; n <= kRooms; ++n)
        out.push_back(
            {.label = "main" + std::to_string(n), .frame = frames::main(n), .record = false});
    return out;
}

// A rule for one item dropped on one clip while that clip waits at a given stage. Rules that share
// a target are told apart by item and stage: on "glass" in iner3, i14 waits at s1 and plays from
// s2, i9 waits at s3 and plays from s4, and so on up to i13 at s9. The stage names therefore carry
// the order of the steps.
UseRule dropOn(const char* label, const char* item, const char* useFlag, const char* target,
               const char* waits, Action action) {
    return {.label = label,
            .items = {item},
            .useFlag = useFlag,
            .target = target,
            .waitsAt = stage(waits),
            .hitArea = whole(),
            .action = std::move(action)};
}

// A part of a board: its child shown, then the board's completion test.
UseRule part(const char* label, const char* item, const char* prefix, int k, int count,
             const char* solved) {
    // The flag is passed empty because its name is only put together on the next line. All parts
    // wait at s1, so the rules set no order among them.
    UseRule r = dropOn(label, item, "", "box", "s1", showChild("c" + std::to_string(k)));
    r.useFlag = prefix + std::to_string(k);
    // Each part of a board carries the same completion, so any of them can be the last one placed.
    // For k = 2 on the symbol board, the rule shows c2, uses symbolpaper_hit2 and names 4 parts
    // with the flag symbolpaperhitsolved.
    r.completion = Completion{.count = count, .prefix = prefix, .flag = solved};
    return r;
}

// itemNames is indexed by item number, so the empty strings at 0 and 23 hold places: without the
// second, "Blue acid" would no longer line up with i24. Flag names are plain strings repeated
// elsewhere; buleacid_hit1 must be spelled alike here, in its use rule and in the room change for
// close-up 15.
const LevelRules kRules{
    .variants = {.input = Input::Controller,
                 .closeUps = CloseUps::Generic,
                 .scenes = Scenes::Bare,
                 .restart = Restart::Root2},
    .layout = {.cong = frames::cong, .totalFrames = frames::cong},
    .itemNames = {"",
                  "Symbol paper",
                  "Symbol paper",
                  "Symbol paper",
                  "Symbol paper",
                  "Chalk piece",
                  "Blackboard",
                  "Small key",
                  "Paper",
                  "Glass of water",
                  "Glass beaker",
                  "Yellow acid",
                  "Green acid",
                  "Salt",
                  "Glass tube",
                  "Box",
                  "Pencil box",
                  "Pen",
                  "Box paper",
                  "Box paper",
                  "Box paper",
                  "Pencil",
                  "Small box",
                  "",
                  "Blue acid",
                  "Paper",
                  "Pencil",
                  "Door key"},
    .flags =
        {// pick-ups
         "symbolpaper_taken1", "symbolpaper_taken2", "symbolpaper_taken3", "symbolpaper_taken4",
         "chalkpiece_taken1", "blackboard_taken1", "key_taken1", "paper_taken1", "glass_taken1",
         "glass_taken2", "acid_taken1", "acid_taken2", "salt_taken1", "glasstube_taken1",
         "box_taken1", "pencilbox_taken1", "pen_taken1", "boxpaper_taken1", "boxpaper_taken2",
         "boxpaper_taken3", "pencil_taken1", "box_taken2", "blueacid_taken1", "paper_taken2",
         "pencil_taken2", "key_taken2",
         // uses, parts and boards
         "symbolpaper_hit1", "symbolpaper_hit2", "symbolpaper_hit3", "symbolpaper_hit4",
         "symbolpaperhitsolved", "boxpaper_hit1", "boxpaper_hit2", "boxpaper_hit3",
         "boxpaperhitsolved", "pencil_hit1", "pencil_hit2", "pencil_hit3", "pencilhitsolved",
         "buleacid_hit1", "chalkpiece_hit1", "glasstube_hit1", "glass_hit1", "acid_hit1",
         "acid_hit2", "salt_hit1", "key_hit2", "key_hit1",
         // clues, locks, openers
         "Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw", "clickNum1_Corrected",
         "clickNum2_Corrected", "clickNum3_Corrected", "clickNum4_Corrected", "open1", "open2"},
    .mainScenes = mainScenes(),
    .closeUps = closeUps(),
    .views = {{.label = "zoom26", .frame = frames::zoom26},
              {.label = "iner1", .frame = frames::iner(1)},
              {.label = "iner2", .frame = frames::iner(2), .clueFlag = "Clue2_Saw"},
              {.label = "iner3", .frame = frames::iner(3)},
              {.label = "iner4", .frame = frames::iner(4)},
              {.label = "iner5", .frame = frames::iner(5), .clueFlag = "Clue3_Saw"},
              {.label = "iner6", .frame = frames::iner(6)},
              {.label = "iner7", .frame = frames::iner(7)}},
    .openable = {{"i6", "iner1"},
                 {"i8", "iner2"},
                 {"i10", "iner3"},
                 {"i15", "iner4"},
                 {"i25", "iner5"},
                 {"i16", "iner6"},
                 {"i22", "iner7"}},
    .consumeOnClose = {{.itemIds = {"i10"}, .flags = {"blueacid_taken1"}, .items = {10}},
                       {.itemIds = {"i15"}, .flags = {"paper_taken2"}, .items = {15}},
                       {.itemIds = {"i16"}, .flags = {"pencil_taken2"}, .items = {16}},
                       {.itemIds = {"i22"}, .flags = {"key_taken2"}, .items = {22}}},
    .useRules = {part("zoom5", "i1", "symbolpaper_hit", 1, 4, "symbolpaperhitsolved"),
                 part("zoom5", "i2", "symbolpaper_hit", 2, 4, "symbolpaperhitsolved"),
                 part("zoom5", "i3", "symbolpaper_hit", 3, 4, "symbolpaperhitsolved"),
                 part("zoom5", "i4", "symbolpaper_hit", 4, 4, "symbolpaperhitsolved"),
                 dropOn("zoom15", "i24", "buleacid_hit1", "water", "s1", playFrom("s2")),
                 part("zoom22", "i18", "boxpaper_hit", 1, 3, "boxpaperhitsolved"),
                 part("zoom22", "i19", "boxpaper_hit", 2, 3, "boxpaperhitsolved"),
                 part("zoom22", "i20", "boxpaper_hit", 3, 3, "boxpaperhitsolved"),
                 part("zoom23", "i17", "pencil_hit", 1, 3, "pencilhitsolved"),
                 part("zoom23", "i21", "pencil_hit", 2, 3, "pencilhitsolved"),
                 part("zoom23", "i26", "pencil_hit", 3, 3, "pencilhitsolved"),
                 dropOn("zoom25", "i27", "key_hit1", "door", "s1", playFrom("s2")),
                 dropOn("iner1", "i5", "chalkpiece_hit1", "board", "s1", playFrom("s2")),
                 // The vessel takes its five ingredients in the recipe's order.
                 dropOn("iner3", "i14", "glasstube_hit1", "glass", "s1", playFrom("s2")),
                 dropOn("iner3", "i9", "glass_hit1", "glass", "s3", playFrom("s4")),
                 dropOn("iner3", "i11", "acid_hit1", "glass", "s5", playFrom("s6")),
                 dropOn("iner3", "i12", "acid_hit2", "glass", "s7", playFrom("s8")),
                 dropOn("iner3", "i13", "salt_hit1", "glass", "s9", playFrom("s10")),
                 // Key 1 opens box 2; its flag is key_hit2.
                 dropOn("iner7", "i7", "key_hit2", "box", "s1", playFrom("s2"))},
    .itemArt = art::item,
    .scenes = buildScenes,
};

}  // namespace

// Numbers outside 1 to 25 give room 1, which keeps the index inside kBack and off its filler
// entry; zoom26 therefore counts as room 1 too.
int roomOf(int zoom) {
    return zoom >= 1 && zoom <= 25 ? kBack[zoom] : 1;
}

// The table is filled during static initialisation, so another file's static initialiser must not
// rely on it.
const LevelRules& rules() {
    return kRules;
}

}  // namespace pellamy
