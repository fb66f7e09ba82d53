// Hollvar's tables, row for row.
#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace hollvar {

using namespace classbased;

namespace {

// Each close-up's back target, zoom1 first.
constexpr const char* kBack[26] = {"main1", "main2", "main2", "main1", "main2", "main3", "main1",
                                   "main2", "main3", "main1", "main2", "main3", "main2", "main3",
                                   "main2", "main3", "main1", "main1", "main2", "main3", "main2",
                                   "main3", "main4", "main3", "main2", "main3"};

// Each back target equals the room of the matching spot in places.h, and 23 returns to main4,
// where the wardrobe stands. Moving a spot to another room means changing kBack too, or the player
// comes back to the wrong room.
std::vector<CloseUpRow> closeUps() {
    std::vector<CloseUpRow> rows;
    for (int n = 1; n <= 26; ++n)
        rows.push_back(
            {.name = numbered("zoom", n), .frame = frames::zoom(n), .back = kBack[n - 1]});
    return rows;
}

std::vector<ViewRow> views() {
    std::vector<ViewRow> rows;
    // Two views carry a clue: looking at the pencil (2) sets the gate of lock3, and the note (6)
    // that of lock5. The empty string stands for a view without a clue.
    for (int n = 1; n <= 8; ++n)
        rows.push_back({.label = numbered("iner", n),
                        .frame = frames::iner(n),
                        .clueFlag = n == 2   ? "Clue3_Saw"
                                    : n == 6 ? "Clue5_Saw"
                                             : ""});
    return rows;
}

// The flag names used in clips.cpp and in the rules below appear here, and a new one has to be
// added in the same spelling. The pot_hit flags belong to the paints, while pot_taken1 belongs to
// item 15.
std::vector<std::string> flags() {
    std::vector<std::string> f{"cup_presd3"};
    for (const char* family : {"book_taken", "doll_taken", "brushl_taken", "paint_taken"})
        for (int k = 1; k <= 3; ++k) f.push_back(numbered(family, k));
    f.insert(f.end(), {"pencil_taken1", "hammer_taken1",
                       "pot_taken1",    "box_taken1",
                       "bag_taken1",    "clock_taken1",
                       "remote_taken1", "needle_taken1",
                       "card_taken1",   "scissor_taken1",
                       "symblr_taken1", "batry_taken1",
                       "batry_taken2",  "finalremote_taken1",
                       "clock_presd",   "cup_presd",
                       "cup_presd2",    "cup_presd4",
                       "cup_presd5",    "cup_presd6",
                       "cup_presd8",    "cup_presd9",
                       "cup_presd10",   "Book_saw",
                       "i21_Hit",       "i26_Hit",
                       "i20_Hit",       "i14_Hit",
                       "i22_Hit",       "i24_Hit",
                       "i25_Hit"});
    for (const char* family : {"doll_hit", "pot_hit", "brush_hit"})
        for (int k = 1; k <= 3; ++k) f.push_back(numbered(family, k));
    for (int k = 1; k <= 6; ++k) f.push_back(numbered("Clue", k) + "_Saw");
    for (int k = 1; k <= 6; ++k) f.push_back(numbered("clickNum", k) + "_Corrected");
    return f;
}

UseRule dropOn(const char* label, std::vector<std::string> items, std::string useFlag,
               const char* target, Waits waits, Action action) {
    // No gate or socket is set, so these drops depend on the target's own state alone. The drop
    // area is the target's child "f".
    return {.label = label,
            .items = std::move(items),
            .useFlag = std::move(useFlag),
            .target = target,
            .waitsAt = std::move(waits),
            .hitArea = child("f"),
            .action = std::move(action)};
}

// One stage of figure slot `k` on the board `box`: the slot's whole box is the drop area.
UseRule figure(int item, const char* flag, int k, const char* waits, Action start,
               std::vector<std::string> gate = {}) {
    // For figure(5, "doll_hit", 2, ...) the item is i5, the flag doll_hit2 and the socket i2. Two
    // states are tested: the board must still be on frame 1, and the slot must rest on the given
    // label.
    return {.label = "zoom13",
            .items = {numbered("i", item)},
            .gate = std::move(gate),
            .useFlag = numbered(flag, k),
            .target = "box",
            .socket = numbered("i", k),
            .waitsAt = frame(1),
            .socketWaits = stage(waits),
            .hitArea = socketArea(),
            .action = std::move(start)};
}

std::vector<UseRule> useRules() {
    // The clock part stops at label a because the clock still waits for its button to be pressed.
    // The other four play on from frame 2 without another click.
    std::vector<UseRule> rules{
        dropOn("zoom18", {"i21"}, "i21_Hit", "CHit", frame(1), gotoStop("a")),
        dropOn("zoom24", {"i26"}, "i26_Hit", "THit", frame(1), playFrom(2)),
        dropOn("zoom26", {"i20"}, "i20_Hit", "CHit", frame(1), playFrom(2)),
        dropOn("iner4", {"i14"}, "i14_Hit", "Hhit", frame(1), playFrom(2)),
        dropOn("iner5", {"i22"}, "i22_Hit", "Shit", frame(1), playFrom(2)),
    };
    // Either battery fills the first empty place; one drop fills one.
    UseRule first =
        dropOn("iner8", {"i24", "i25"}, "i24_Hit", "Bhit", stage("b"), playFrom(std::string("b1")));
    // Set before the copy below, so that both rules carry the same chain name.
    first.chain = "battery";
    UseRule second = first;
    // The flags count places filled, not which battery was used: dropping i25 first sets i24_Hit,
    // and i24 then sets i25_Hit.
    second.useFlag = "i25_Hit";
    second.waitsAt = stage("c");
    second.action = playFrom(std::string("c1"));
    rules.push_back(first);
    rules.push_back(second);
    // Only the dolls need the Book_saw gate. Paint waits for s3 and brush for s5, labels a slot
    // reaches after its doll has gone in.
    for (int k = 1; k <= 3; ++k)
        rules.push_back(figure(3 + k, "doll_hit", k, "s1", playSocket(), {"Book_saw"}));
    // Frames 12 and 16 are s4 and s6 in slot() in clips.cpp, the first frames after the doll's and
    // the paint's stops.
    Action paint{Action::Kind::PlaySocket, 12, {}, 0};
    Action brush{Action::Kind::PlaySocket, 16, {}, 0};
    // Slot 2 takes doll i5, paint i11 and brush i8, in that order, so its paint and brush share
    // one colour.
    for (int k = 1; k <= 3; ++k) rules.push_back(figure(9 + k, "pot_hit", k, "s3", paint));
    for (int k = 1; k <= 3; ++k) rules.push_back(figure(6 + k, "brush_hit", k, "s5", brush));
    return rules;
}

// The three books lead to the same view. Items not listed, such as the hammer or the card, have
// nothing to open.
std::vector<OpenableItem> openable() {
    return {{"i1", "iner1"},  {"i2", "iner1"},  {"i3", "iner1"},  {"i13", "iner2"},
            {"i15", "iner3"}, {"i16", "iner4"}, {"i17", "iner5"}, {"i23", "iner6"},
            {"i18", "iner7"}, {"i19", "iner8"}};
}

// A container leaves the bag once its content was taken: the box (16) goes after scissor_taken1.
// The clock lists two flags because it holds two batteries. Books, pencil and note are absent
// since the board and the locks use them up.
std::vector<ConsumeRule> consumeOnClose() {
    return {{{"i15"}, {"needle_taken1"}, {15}},
            {{"i16"}, {"scissor_taken1"}, {16}},
            {{"i17"}, {"symblr_taken1"}, {17}},
            {{"i19"}, {"finalremote_taken1"}, {19}},
            {{"i18"}, {"batry_taken1", "batry_taken2"}, {18}}};
}

// itemNames is indexed by item number, so the empty first entry keeps Book at 1 and the last
// Remote at 26; inserting a name would shift the ones after it. The last view is frame 63, just
// below cong at 64, so a ninth view would collide with it.
const LevelRules kRules{
    .variants = {.input = Input::Controller,
                 .closeUps = CloseUps::Generic,
                 .scenes = Scenes::Bare,
                 .restart = Restart::Root2},
    .layout = {.cong = frames::cong, .totalFrames = frames::cong},
    .itemNames = {"",           "Book",    "Book",  "Book",    "Doll",    "Doll",   "Doll",
                  "Brush",      "Brush",   "Brush", "Paint",   "Paint",   "Paint",  "Pencil",
                  "Hammer",     "Pot",     "Box",   "Rice",    "Clock",   "Remote", "Card",
                  "Clock Part", "Scissor", "Clue",  "Battery", "Battery", "Remote"},
    .flags = flags(),
    .mainScenes = {{.label = "main1", .frame = frames::main(1), .record = false},
                   {.label = "main2", .frame = frames::main(2), .record = false},
                   {.label = "main3", .frame = frames::main(3), .record = false},
                   {.label = "main4", .frame = frames::main(4), .record = false}},
    .closeUps = closeUps(),
    .views = views(),
    .openable = openable(),
    .consumeOnClose = consumeOnClose(),
    .useRules = useRules(),
    .itemArt = art::item,
    .scenes = buildScenes,
};

}  // namespace

// The table is built during static initialisation, so this must not be called from another source
// file's static initialiser, which may run earlier. Callers share the one object.
const LevelRules& rules() {
    return kRules;
}

}  // namespace hollvar
