// Lumbrane's tables, row for row.
#include "rules.h"

#include "art.h"
#include "clip_rows.h"
#include "scenes.h"

namespace lumbrane {

using namespace classbased;

namespace {

// The close-ups: back target and the controller's pick-up (item, flag) where there is one.
struct CloseUp {
    // Agrees with the room number that kSpots in places.h gives the same close-up. The doors,
    // zoom5 and zoom19, have no entry there.
    const char* back;
    // 0 means that the close-up has no pick-up of its own; `flag` is then null.
    int item;
    const char* flag;
};
// Entry n - 1 describes zoom n, so the order is fixed and a row cannot be dropped without
// renumbering the rest. The items missing here are the rewards that the clips offer on their last
// frames.
constexpr CloseUp kCloseUps[30] = {
    {"main1", 1, "flower_taken1"}, {"main4", 2, "flower_taken2"}, {"main1", 3, "flower_taken3"},
    {"main1", 0, nullptr},         {"main1", 0, nullptr},         {"main2", 5, "symbol_taken1"},
    {"main3", 6, "symbol_taken2"}, {"main4", 7, "symbol_taken3"}, {"main3", 0, nullptr},
    {"main2", 9, "locker_taken"},  {"main2", 10, "ball_taken1"},  {"main3", 11, "bucket_taken"},
    {"main3", 12, "ball_taken2"},  {"main3", 0, nullptr},         {"main2", 0, nullptr},
    {"main4", 0, nullptr},         {"main4", 15, "key_taken2"},   {"main1", 0, nullptr},
    {"main4", 0, nullptr},         {"main5", 18, "plank_taken1"}, {"main4", 19, "plank_taken2"},
    {"main1", 20, "plank_taken3"}, {"main5", 21, "plank_taken4"}, {"main2", 22, "coin_taken1"},
    {"main3", 23, "doll_taken"},   {"main5", 24, "hammer_taken"}, {"main5", 25, "book_taken2"},
    {"main1", 0, nullptr},         {"main5", 0, nullptr},         {"main5", 0, nullptr},
};

std::vector<CloseUpRow> closeUps() {
    std::vector<CloseUpRow> rows;
    for (int n = 1; n <= 30; ++n) {
        // For n = 11 this reads entry 10 and yields "zoom11" with the way back to main2 and item
        // 10, offered as "pt10" through "takeFun10" with flag ball_taken1.
        const CloseUp& c = kCloseUps[n - 1];
        CloseUpRow row{.name = numbered("zoom", n), .frame = frames::zoom(n), .back = c.back};
        // Skips the entries whose flag is null and leaves their pick-up list empty.
        if (c.item)
            row.pickUps = {{.instance = numbered("pt", c.item),
                            .item = c.item,
                            .flag = c.flag,
                            .handler = numbered("takeFun", c.item)}};
        // Looking at zoom28 is itself progress: clue_seen3 is one of the two gates of the chest
        // lock, and it is stored so that a later visit to the lock still finds it.
        if (n == 28) {
            row.clueFlag = "clue_seen3";
            row.storeClue = true;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ViewRow> views() {
    std::vector<ViewRow> rows;
    for (int n = 1; n <= 9; ++n) {
        ViewRow row{.label = numbered("iner", n), .frame = frames::iner(n)};
        // The clue numbers do not follow the view numbers: iner2 sets clue_seen4, the gate of the
        // box lock, and iner5 sets clue_seen2, the gate of the star lock.
        if (n == 2 || n == 5) {
            row.clueFlag = n == 2 ? "clue_seen4" : "clue_seen2";
            row.storeClue = true;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Appends numbered names counting from 1, so ("key_hitted", 2) adds key_hitted1 and then
// key_hitted2.
void family(std::vector<std::string>& f, const char* prefix, int count) {
    for (int k = 1; k <= count; ++k) f.push_back(numbered(prefix, k));
}

// The 81 flags in the order of the record.
std::vector<std::string> flags() {
    // Position counts here: puzzlesolved1 to 5 come first, then the three clue flags, so open1 is
    // the ninth. Inserting or removing a name shifts all the later ones against the record. The
    // clue flags are written out because they start at 2, which family() cannot do.
    std::vector<std::string> f;
    family(f, "puzzlesolved", 5);
    f.insert(f.end(), {"clue_seen2", "clue_seen3", "clue_seen4"});
    family(f, "open", 8);
    family(f, "flower_hitted", 3);
    f.push_back("allflower_hitted");
    family(f, "symbol_hitted", 3);
    f.push_back("allsymbol_hitted");
    family(f, "key_hitted", 2);
    family(f, "star_hitted", 3);
    f.insert(f.end(), {"allstar_hitted", "hammer_hitted"});
    family(f, "ball_hitted", 6);
    f.push_back("allball_hitted");
    family(f, "coin_hitted", 5);
    f.push_back("allcoin_hitted");
    family(f, "anim_over", 2);
    family(f, "flower_taken", 3);
    family(f, "key_taken", 2);
    family(f, "symbol_taken", 3);
    family(f, "book_taken", 2);
    f.push_back("locker_taken");
    family(f, "ball_taken", 6);
    f.push_back("bucket_taken");
    family(f, "clue_taken", 2);
    family(f, "star_taken", 3);
    family(f, "plank_taken", 4);
    family(f, "coin_taken", 5);
    f.insert(f.end(), {"doll_taken", "hammer_taken", "chest_taken"});
    return f;
}

UseRule single(const char* label, const char* item, const char* useFlag, const char* target) {
    // The clip waits at frame 1 and plays from frame 2 when the item is used. The target is
    // compared through std::string because comparing two char pointers would compare addresses,
    // not text. dollMc is the one target here with "hhit"; a new target with another hit name
    // needs its own case.
    return {.label = label,
            .items = {item},
            .useFlag = useFlag,
            .target = target,
            .waitsAt = frame(1),
            .hitArea = child(target == std::string("dollMc") ? "hhit" : "khit"),
            .action = playFrom(2)};
}

// A socket board: `items[k-1]` is the item that fits socket k (fixed), or every item fits the
// lowest free socket (next free, one chain).
struct Board {
    const char* label;
    const char* target;
    const char* hit;
    const char* socketPrefix;
    const char* flagPrefix;
    const char* completeFlag;
    // Its length is also the number of sockets, so it has to equal the count given to boardRow for
    // the same board.
    std::vector<int> items;
    bool nextFree;
};

// Adds one rule per socket. On a fixed board, rule k accepts one item: in zoom14, k = 3 takes
// "i27" into socket "b3" and sets ball_hitted3. On a next-free board each rule accepts all the
// items, and the shared chain name joins the rules so that the lowest free socket is filled. Each
// rule carries the same completion, since any socket may be the last one filled; when all n flags
// are set, the complete flag follows and the board plays from frame 2 after 300 ms.
void board(std::vector<UseRule>& rules, const Board& b) {
    const int n = static_cast<int>(b.items.size());
    std::vector<std::string> all;
    for (int item : b.items) all.push_back(numbered("i", item));
    for (int k = 1; k <= n; ++k)
        rules.push_back({.label = b.label,
                         .items = b.nextFree ? all : std::vector<std::string>{all[k - 1]},
                         .useFlag = numbered(b.flagPrefix, k),
                         .target = b.target,
                         .socket = numbered(b.socketPrefix, k),
                         .waitsAt = frame(1),
                         .hitArea = child(b.hit),
                         .action = playSocket(),
                         .completion = Completion{.count = n,
                                                  .prefix = b.flagPrefix,
                                                  .flag = b.completeFlag,
                                                  .delayMs = 300,
                                                  .action = playFrom(2)},
                         .chain = b.nextFree ? b.flagPrefix : ""});
}

std::vector<UseRule> useRules() {
    // Labels name the view in which an item can be used, and targets are clip names from the two
    // clip tables. A target name alone is not unique: "smc" is the star door in zoom19 and the
    // symbol board in zoom9.
    std::vector<UseRule> rules{single("zoom5", "i4", "key_hitted1", "dmc1"),
                               single("iner7", "i24", "hammer_hitted", "dollMc"),
                               single("zoom18", "i15", "key_hitted2", "kmc")};
    // Coins are interchangeable, and so are the stars below. Balls, flowers and symbols each have
    // their own socket, so the order of their item lists decides which one fits where.
    board(
        rules,
        {"iner9", "bmc", "chit", "c", "coin_hitted", "allcoin_hitted", {22, 32, 33, 34, 35}, true});
    board(rules, {"zoom14",
                  "ballMc",
                  "bhit",
                  "b",
                  "ball_hitted",
                  "allball_hitted",
                  {10, 12, 27, 28, 29, 30},
                  false});
    board(rules,
          {"zoom19", "smc", "shit", "s", "star_hitted", "allstar_hitted", {14, 16, 17}, true});
    board(rules,
          {"zoom4", "fmc", "fhit", "f", "flower_hitted", "allflower_hitted", {1, 2, 3}, false});
    board(rules,
          {"zoom9", "smc", "shit", "s", "symbol_hitted", "allsymbol_hitted", {5, 6, 7}, false});
    return rules;
}

std::vector<OpenableItem> openable() {
    // The four planks lead to the same view, iner6, so any one of them opens it, even before the
    // others are found.
    return {{"i8", "iner1"},  {"i26", "iner2"}, {"i9", "iner3"},  {"i11", "iner4"},
            {"i13", "iner5"}, {"i18", "iner6"}, {"i19", "iner6"}, {"i20", "iner6"},
            {"i21", "iner6"}, {"i23", "iner7"}, {"i25", "iner8"}, {"i31", "iner9"}};
}

// The planks stay until the chest is taken: leaving the view before that keeps the way back to
// the chest open.
const std::vector<std::string> kPlankFlags{"puzzlesolved5", "chest_taken"};

// Each rule lists item names, the flags it waits for and the matching item numbers. An item that
// opens a view stays until that view has given up what it holds: "i9" waits for both ball_taken3
// and ball_taken4, so closing the box with one ball left inside keeps it.
std::vector<ConsumeRule> consumeOnClose() {
    return {{{"i9"}, {"ball_taken3", "ball_taken4"}, {9}},
            {{"i11"}, {"ball_taken5", "ball_taken6"}, {11}},
            {{"i13"}, {"puzzlesolved2"}, {13}},
            {{"i23"}, {"coin_taken2", "coin_taken3"}, {23}},
            {{"i25"}, {"coin_taken4", "coin_taken5"}, {25}},
            {{"i31"}, {"puzzlesolved3"}, {31}},
            {{"i8"}, {"clue_taken2"}, {8}},
            {{"i26"}, {"puzzlesolved4"}, {26}},
            {{"i18", "i19", "i20", "i21"}, kPlankFlags, {18, 19, 20, 21}}};
}

std::vector<ConsumeRule> consumeAtStart() {
    // Derived from the closing rules, so a rule added there applies at the start as well. Just the
    // item numbers are dropped; names and flags stay.
    std::vector<ConsumeRule> rules = consumeOnClose();
    for (auto& r : rules) r.itemIds.clear();
    return rules;
}

// Built at static initialisation by calling the functions above, so kPlankFlags, which
// consumeOnClose() copies, has to be defined before it. Item names are indexed by item number:
// entry 0 is a filler and entries 1 to 35 are the items, so inserting a name in the middle would
// rename all the items after it. The layout ends on the cong frame, which is also the total frame
// count.
const LevelRules kRules{
    .variants = {.input = Input::Controller,
                 .closeUps = CloseUps::Generic,
                 .scenes = Scenes::Recorded,
                 .restart = Restart::Root2},
    .layout = {.cong = frames::cong, .totalFrames = frames::cong},
    .itemNames = {"",       "Flower",    "Flower",    "Flower", "Key",  "Symbol",
                  "Symbol", "Symbol",    "Book",      "Box",    "Ball", "Bucket",
                  "Ball",   "Cluepaper", "Star",      "Key",    "Star", "Star",
                  "Plank",  "Plank",     "Plank",     "Plank",  "Coin", "Toy",
                  "Hammer", "Book",      "Cluepaper", "Ball",   "Ball", "Ball",
                  "Ball",   "Chest",     "Coin",      "Coin",   "Coin", "Coin"},
    .flags = flags(),
    .mainScenes = {{.label = "main1", .frame = frames::main(1)},
                   {.label = "main2", .frame = frames::main(2)},
                   {.label = "main3", .frame = frames::main(3), .record = false},
                   {.label = "main4", .frame = frames::main(4), .record = false},
                   {.label = "main5", .frame = frames::main(5), .record = false}},
    .closeUps = closeUps(),
    .views = views(),
    .openable = openable(),
    .consumeOnClose = consumeOnClose(),
    .consumeAtStart = consumeAtStart(),
    .useRules = useRules(),
    .itemArt = art::item,
    .scenes = buildScenes,
};

}  // namespace

// Hands out a reference to the one shared table, so callers need no copy and cannot change it.
const LevelRules& rules() {
    return kRules;
}

}  // namespace lumbrane
