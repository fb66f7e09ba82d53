// Jorrant's tables, row for row.
#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace jorrant {

using namespace classbased;

namespace {

// The label joins the word and the number, so n = 7 gives "zoom7", the form in which useRules()
// and the boards name a close-up.
CloseUpRow closeUp(int n, const char* back) {
    return {.name = numbered("zoom", n), .frame = frames::zoom(n), .back = back};
}

std::vector<CloseUpRow> closeUps() {
    std::vector<CloseUpRow> rows;
    for (int n = 1; n <= 21; ++n) {
        // The garden is the default and the tests below override it for the other rooms. The
        // result has to agree with the room column of kSpots, or closing a close-up would lead to
        // a different room from the one it was opened in: spot 18 stands in room 2 and goes back
        // to main2.
        const char* back = "main1";
        if (n == 10 || n == 11 || n == 18) back = "main2";
        if (n == 12 || n == 15 || n == 21) back = "main3";
        if (n == 14 || n == 17 || n == 19 || n == 20) back = "main4";
        rows.push_back(closeUp(n, back));
    }
    return rows;
}

// The first 24 flags follow the item numbers: the 19th, "seed_taken2", belongs to item 19. The
// clips refer to flags by the same strings, so a new flag in clips.cpp needs an entry here with
// identical spelling.
const std::vector<std::string> kFlags{
    // pick-ups
    "diamond_taken1", "knife_taken1", "apple_taken1", "stone_taken1", "seed_taken1", "apple_taken2",
    "key_taken1", "photo_taken1", "hammer_taken1", "doll_taken1", "light_taken1", "flower_taken1",
    "bug_taken1", "pot_taken1", "eye_taken1", "skull_taken1", "bag_taken1", "broom_taken1",
    "seed_taken2", "seed_taken3", "key_taken2", "eye_taken2", "key_taken3", "broom_taken2",
    // uses and boards
    "stone_hit1", "seed_hit1", "seed_hit2", "seed_hit3", "seedhitsolved", "apple_hit1", "key_hit1",
    "key_hit2", "key_hit3", "light_hit1", "flower_hit1", "diamond_hit1", "diamond_hit2",
    "diamondhitsolved", "knife_hit1", "hammer_hit1", "knife_hit2", "eye_hit1", "eye_hit2",
    "bag_hit1", "broom_hit1",
    // the clips' own
    "open1", "open2", "Clue1_Saw", "clickNum1_Corrected"};

UseRule dropOn(const char* label, std::vector<std::string> items, const char* useFlag,
               const char* target, Waits waits, Action action) {
    // Fields not set here keep their defaults; part(), cut() and eye() start from this rule and
    // then change what differs. Several items mean that any one of them will do, as with the two
    // eyes.
    return {.label = label,
            .items = std::move(items),
            .useFlag = useFlag,
            .target = target,
            .waitsAt = std::move(waits),
            .hitArea = whole(),
            .action = std::move(action)};
}

// A part of a board: it shows in its own socket, then the board's completion test runs.
struct Board {
    const char* label;
    // The clip's name in kBoards; "door" is also used on zoom9 and zoom13, so the label is needed
    // to tell them apart.
    const char* target;
    const char* prefix;  // the part flags, prefix + 1 .. prefix + count
    // Has to equal the number of sockets the board has in kBoards.
    int count;
    const char* done;
};
constexpr Board kSeedDoor{"zoom7", "door", "seed_hit", 3, "seedhitsolved"};
constexpr Board kDiamondBox{"zoom18", "box", "diamond_hit", 2, "diamondhitsolved"};

// Turns one board, one item and a socket number into a rule. part(kSeedDoor, "i19", 2) gives the
// flag "seed_hit2" and the socket "s2", with a completion test over three "seed_hit" flags that
// leads to "seedhitsolved". The item is tied to its socket, so i19 cannot fill socket 1.
UseRule part(const Board& b, const char* item, int k) {
    UseRule r = dropOn(b.label, {item}, "", b.target, frame(1), playSocket());
    r.useFlag = numbered(b.prefix, k);
    r.socket = numbered("s", k);
    r.completion = Completion{.count = b.count, .prefix = b.prefix, .flag = b.done};
    return r;
}

// The knife is used twice: its slot stays taken until the second cut.
UseRule cut(const char* label, const char* useFlag, const char* target) {
    // Both cuts keep the slot, whichever is made first; the knife's final departure is handled by
    // kKnife in clips.cpp, which lists the two flags.
    UseRule r = dropOn(label, {"i2"}, useFlag, target, frame(1), playFrom(2));
    r.freesSlot = false;
    return r;
}

// Either eye for either step; the second step is only tried when the first did not apply.
UseRule eye(const char* useFlag, const char* waits, const char* from) {
    // The labels are those of kSkull: the first rule waits at s1, frame 1, and plays from s2,
    // frame 2, to the rest at s3, frame 10. The second waits there and plays from s4, frame 11, to
    // the end. The shared chain name joins the two rules.
    UseRule r = dropOn("iner5", {"i15", "i22"}, useFlag, "skull", stage(waits), playFrom(from));
    r.chain = "skull";
    return r;
}

// Order matters for the eyes: the s1 rule has to stand before the s3 rule. Items are ids made of
// "i" and the item number.
std::vector<UseRule> useRules() {
    return {
        dropOn("zoom1", {"i24"}, "broom_hit1", "boy", frame(1), playFrom(2)),
        dropOn("zoom6", {"i4"}, "stone_hit1", "ant", frame(1), playFrom(2)),
        part(kSeedDoor, "i5", 1),
        part(kSeedDoor, "i19", 2),
        part(kSeedDoor, "i20", 3),
        dropOn("zoom8", {"i6"}, "apple_hit1", "bird", frame(1), playFrom(2)),
        dropOn("zoom9", {"i7"}, "key_hit1", "door", frame(1), playFrom(2)),
        dropOn("zoom13", {"i21"}, "key_hit2", "door", frame(1), playFrom(2)),
        dropOn("zoom15", {"i11"}, "light_hit1", "plant", frame(1), playFrom(2)),
        dropOn("zoom16", {"i12"}, "flower_hit1", "flower", frame(1), playFrom(2)),
        part(kDiamondBox, "i1", 1),
        part(kDiamondBox, "i13", 2),
        dropOn("zoom20", {"i23"}, "key_hit3", "box", frame(1), playFrom(2)),
        cut("iner1", "knife_hit1", "apple"),
        dropOn("iner2", {"i9"}, "hammer_hit1", "photo", frame(1), playFrom(2)),
        cut("iner3", "knife_hit2", "doll"),
        eye("eye_hit1", "s1", "s2"),
        eye("eye_hit2", "s3", "s4"),
        dropOn("iner6", {"i17"}, "bag_hit1", "broom", frame(1), playFrom(2)),
    };
}

// Item names repeat, as there are three keys, so everything refers to items by number; the blank
// name at 0 keeps index and number equal. The apple's consumeOnClose row lists two flags because
// it holds two seeds, the other rows one each. kFlags is copied in, so it has to be defined above
// this object.
const LevelRules kRules{
    .variants = {.input = Input::Stage,
                 .closeUps = CloseUps::Generic,
                 .scenes = Scenes::Recorded,
                 .restart = Restart::Root2},
    .layout = {.cong = frames::cong, .totalFrames = frames::cong},
    .itemNames = {"",    "Diamond", "Knife",  "Apple",      "Stone",       "Seed",   "Apple",
                  "Key", "Photo",   "Hammer", "Doll",       "Magic light", "Flower", "Bug",
                  "Pot", "Eye",     "Skull",  "Bag",        "Broom stick", "Seed",   "Seed",
                  "Key", "Eye",     "Key",    "Broom stick"},
    .flags = kFlags,
    .mainScenes = {{.label = "main1", .frame = frames::main(1)},
                   {.label = "main2", .frame = frames::main(2)},
                   {.label = "main3", .frame = frames::main(3)},
                   {.label = "main4", .frame = frames::main(4)}},
    .closeUps = closeUps(),
    .views = {{.label = "iner1", .frame = frames::iner(1)},
              {.label = "iner2", .frame = frames::iner(2)},
              {.label = "iner3", .frame = frames::iner(3)},
              {.label = "iner4", .frame = frames::iner(4)},
              {.label = "iner5", .frame = frames::iner(5)},
              {.label = "iner6", .frame = frames::iner(6)}},
    .openable = {{"i3", "iner1"},
                 {"i8", "iner2"},
                 {"i10", "iner3"},
                 {"i14", "iner4"},
                 {"i16", "iner5"},
                 {"i18", "iner6"}},
    .consumeOnClose = {{.itemIds = {"i3"}, .flags = {"seed_taken2", "seed_taken3"}, .items = {3}},
                       {.itemIds = {"i10"}, .flags = {"key_taken2"}, .items = {10}},
                       {.itemIds = {"i14"}, .flags = {"eye_taken2"}, .items = {14}},
                       {.itemIds = {"i16"}, .flags = {"key_taken3"}, .items = {16}},
                       {.itemIds = {"i18"}, .flags = {"broom_taken2"}, .items = {18}}},
    .useRules = useRules(),
    .itemArt = art::item,
    .scenes = buildScenes,
};

}  // namespace

// Callers share one object, built during static initialisation. Another file's static initialiser
// should not call this, since the order between files is not fixed.
const LevelRules& rules() {
    return kRules;
}

}  // namespace jorrant
