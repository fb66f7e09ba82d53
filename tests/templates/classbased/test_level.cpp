/*
 * Supplies a small made-up level and the moves with which tests play it. testRules returns the
 * level as data, with buildScenes and itemPicture hooked in; showLevel turns that data into a
 * running root, and Play then acts on it by paths under gameMc. Scenes occupy frames 22 to 29 and
 * the end screen is 30. Instance names, flags and frames are written both in buildScenes and in
 * testRules, and the two must agree. Call Play::start before the other moves; click, take and use
 * wait until input is on again, while start and give advance by a fixed time.
 */
#include "test_level.h"

#include <gtest/gtest.h>

#include "artkit/classbased_controls.h"
#include "classbased/controls.h"
#include "classbased/roles.h"

namespace classbased_test {

using namespace classbased;

namespace {

// Drawn around the origin, so the picture is centred wherever it is placed. The item number is
// printed on it and also shifts the colour: item 12 gives 0xA890C0, still without one colour part
// spilling into the next.
void itemPicture(int n, rt::Graphics& g) {
    g.lineStyle(2, 0x000000);
    g.beginFill(0x3060C0 + n * 0x0A0400);
    g.drawRect(-24, -24, 48, 48);
    g.endFill();
    g.lineStyle();
    rt::TextCmd t;
    t.text = std::to_string(n);
    t.size = 20;
    t.align = 1;
    t.y = -12;
    t.color = 0xFFFFFF;
    g.drawText(t);
}

// The order is the index K of targetArt: 0 for the use target, 1 and 2 for the knife targets, 3
// for the chained clip and 4 for the unchained one. Reordering it moves the art away from the hit
// areas.
constexpr rt::Rect kRects[] = {at::useTarget, at::knife1, at::knife2, at::chained, at::unchained};

// An art callback receives only a frame and a Graphics, so the rectangle is chosen by the template
// argument.
template <int K>
void targetArt(int f, rt::Graphics& g) {
    const rt::Rect& r = kRects[K];
    // Grey gets lighter with each frame so that frames differ: frame 10 is 0xD0D0D0. From frame 16
    // the parts would overflow.
    g.beginFill(0x808080 + f * 0x080808);
    g.drawRect(r.x, r.y, r.width, r.height);
    g.endFill();
}

// The board looks the same on each frame; f is there to fit the callback's signature and is cast
// to void to quiet the unused warning.
void boardArt(int f, rt::Graphics& g) {
    g.beginFill(0x604020);
    g.drawRect(360, 230, 180, 80);
    g.endFill();
    (void)f;
}

// Dark on frame 1, while the socket is empty, and bright on later ones. It is drawn around the
// origin because each part's at gives the position.
void socketArt(int f, rt::Graphics& g) {
    g.beginFill(f == 1 ? 0x202020 : 0xE0C040);
    g.drawRect(-30, -30, 60, 60);
    g.endFill();
}

// The width grows by one a frame, so the frames are not identical.
void endingArt(int f, rt::Graphics& g) {
    g.beginFill(0x202080);
    g.drawRect(0, 0, 100 + f, 100);
    g.endFill();
}

void background(rt::Graphics& g) {
    g.beginFill(0xCCCCCC);
    g.drawRect(0, 0, 706, 440);
    g.endFill();
}

// Frames follow testRules: 22 and 23 are main1 and main2, 24 to 28 are zoom1 to zoom5, and 29 is
// the view iner1. Changing a frame here means changing it there.
void buildScenes(GameMc& game) {
    // Each frame gets a background of its own, from f to f, drawn with a new Graphics.
    for (int f = 22; f <= 29; ++f) {
        rt::Graphics g;
        background(g);
        game.placeArt(f, f, g);
    }
    // The rectangle is captured by value, since make is a stored callback and the parameter is
    // gone once spot returns. The helpers below capture their rows in the same way.
    auto spot = [&](int frame, const char* name, rt::Rect r) {
        game.place({.name = name, .from = frame, .to = frame, .make = [r] {
                        return rt::make<Hotspot>(Hotspot::Row{.area = r});
                    }});
    };
    // The instance name is also the label of the scene the arrow leads to, which is why tests
    // click main2 to go there.
    auto arrow = [&](int frame, const char* to, Dir dir, double x) {
        game.place({.name = to, .from = frame, .to = frame, .x = x, .y = 220, .make = [dir] {
                        return rt::make<ArrowButton>(dir);
                    }});
    };
    spot(22, "zoom1", {100, 100, 80, 80});
    spot(22, "zoom2", {250, 100, 80, 80});
    spot(22, "zoom3", {400, 100, 80, 80});
    arrow(22, "main2", Dir::Right, 672);
    spot(23, "zoom4", {100, 100, 80, 80});
    spot(23, "zoom5", {250, 100, 80, 80});
    arrow(23, "main1", Dir::Left, 34);

    // Instance and flag names are built from the item number: item 10 becomes take10 and
    // p10_taken. The gates and consume rules use the same strings.
    auto pickUp = [&](int frame, int item, double x) {
        PickUpClip::Row row{
            .pictures = {
                {.item = item, .flag = "p" + std::to_string(item) + "_taken", .x = x, .y = 230}}};
        game.place(
            {.name = "take" + std::to_string(item), .from = frame, .to = frame, .make = [row] {
                 return rt::make<PickUpClip>(row);
             }});
    };
    // zoom1 has one item and zoom2 two, which is why the gate of zoom2 needs both flags set before
    // it shuts. Item 10 lies in the view and decides whether item 9 is used up on closing.
    pickUp(24, 1, 353);
    pickUp(25, 2, 250);
    pickUp(25, 3, 450);
    pickUp(29, 10, 353);

    // The use targets share frame 26, that is zoom3, so a test can try them without leaving the
    // close-up.
    auto useTarget = [&](const char* name, UseTarget::Row row) {
        game.place({.name = name, .from = 26, .to = 26, .make = [row] {
                        return rt::make<UseTarget>(row);
                    }});
    };
    // The use rule for item 1 plays this from frame 2; the last frame, 10, offers item 4 as its
    // reward.
    useTarget("T", {.doneFlag = "u1",
                    .totalFrames = 10,
                    .last = {.rewards = {{.item = 4, .flag = "p4_taken", .x = 110, .y = 110}}},
                    .hit = {.area = at::useTarget},
                    .art = targetArt<0>});
    // K1 and K2 share this row because the knife serves both. Their use rules set freesSlot to
    // false, so one use does not give up the slot; the item goes once k1 and k2 are both set.
    MultiUse knife{.item = 2, .flags = {"k1", "k2"}};
    useTarget("K1", {.doneFlag = "k1",
                     .totalFrames = 8,
                     .inputOn = 7,
                     .multiUse = knife,
                     .hit = {.area = at::knife1},
                     .art = targetArt<1>});
    useTarget("K2", {.doneFlag = "k2",
                     .totalFrames = 8,
                     .inputOn = 7,
                     .multiUse = knife,
                     .hit = {.area = at::knife2},
                     .art = targetArt<2>});
    // Frame 1 waits for the first use, frame 2, labelled a, for the second, and frame 3 is the
    // finished state. The hit area covers frames 1 and 2, so nothing more can be dropped on a
    // finished clip.
    auto staged = [&](const char* name, const char* f1, const char* f2, rt::Rect r, FrameArt art) {
        StagedClip::Row row{.totalFrames = 3,
                            .labels = {{2, "a"}},
                            .stages = {{.flag = f1, .rest = "a"}, {.flag = f2}},
                            .hit = {.area = r, .from = 1, .to = 2},
                            .art = art};
        game.place({.name = name, .from = 26, .to = 26, .make = [row] {
                        return rt::make<StagedClip>(row);
                    }});
    };
    // Two clips of one shape, each taking the same item twice. The rules for S name a chain and
    // those for U do not, so tests can compare the two.
    staged("S", "sA", "sB", at::chained, targetArt<3>);
    staged("U", "c1", "d1", at::unchained, targetArt<4>);
    // The flags bp1 and bp2 fit the prefix bp and count 2 in the completion of the use rules; a
    // part under another name would not be counted. Input goes off on frame 2 and on again on 4,
    // before the last frame offers item 8.
    AssemblyBoard::Row board{
        .totalFrames = 5,
        .parts = {{.socket = "s1",
                   .flag = "bp1",
                   .at = {at::socket1X, at::socketY},
                   .frames = 3,
                   .art = socketArt},
                  {.socket = "s2",
                   .flag = "bp2",
                   .at = {at::socket2X, at::socketY},
                   .frames = 3,
                   .art = socketArt}},
        .completeFlag = "bdone",
        .inputOff = 2,
        .inputOn = 4,
        .last = {.rewards = {{.item = 8, .flag = "p8_taken", .x = 450, .y = 200}}},
        .art = boardArt};
    game.place({.name = "B", .from = 26, .to = 26, .make = [board] {
                    return rt::make<AssemblyBoard>(board);
                }});
    // Frame 27 is zoom4, so opening that close-up is what leads a game to its end.
    game.place({.name = "ending", .from = 27, .to = 27, .make = [] {
                    return rt::make<EndingClip>(
                        EndingClip::Row{.totalFrames = 4, .inputOff = 2, .art = endingArt});
                }});
    // A bare picture with no pick-up logic. What a click on it does comes from the pickUps entry
    // of zoom5, which finds it by this instance name.
    game.place({.name = "pt5", .from = 28, .to = 28, .x = 353, .y = 230, .make = [] {
                    auto c = rt::make<rt::Clip>();
                    itemPicture(5, c->graphics());
                    return c;
                }});
}

}  // namespace

// Returns a fresh value, so a test may alter gates or rules before passing it to showLevel without
// affecting other tests.
LevelRules testRules(Variants variants) {
    // Item names start with a blank so that the index is the item number. Where one item serves a
    // target twice, the two rules differ in waitsAt: item 3 on S first meets frame 1 and moves it
    // to a, and then the second rule, waiting at stage a, sends it to frame 3. Each flag used by a
    // gate or rule must also stand in flags, or undeclaredFlags will report it.
    LevelRules r{
        .variants = variants,
        .layout = {.cong = 30, .totalFrames = 30},
        .itemNames = {"", "One", "Knife", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
                      "Ten", "Eleven", "Twelve"},
        .flags = {"p1_taken", "p2_taken", "p3_taken", "p4_taken",  "p5_taken",  "p6_taken",
                  "p7_taken", "p8_taken", "p9_taken", "p10_taken", "p11_taken", "p12_taken",
                  "u1",       "k1",       "k2",       "sA",        "sB",        "c1",
                  "d1",       "bp1",      "bp2",      "bdone"},
        .mainScenes = {{.label = "main1", .frame = 22, .hotspots = {"zoom1", "zoom2", "zoom3"}},
                       {.label = "main2", .frame = 23, .hotspots = {"zoom4", "zoom5"}}},
        .closeUps = {{.name = "zoom1", .frame = 24, .gate = unset("p1_taken"), .back = "main1"},
                     {.name = "zoom2",
                      .frame = 25,
                      .gate = anyUnset("p2_taken", "p3_taken"),
                      .back = "main1"},
                     {.name = "zoom3", .frame = 26, .gate = always(), .back = "main1"},
                     {.name = "zoom4", .frame = 27, .gate = always(), .back = "main2"},
                     {.name = "zoom5",
                      .frame = 28,
                      .gate = always(),
                      .back = "main2",
                      .pickUps = {{.instance = "pt5",
                                   .item = 5,
                                   .flag = "p5_taken",
                                   .handler = "takeFun5"}}}},
        .views = {{.label = "iner1", .frame = 29}},
        .openable = {{"i9", "iner1"}, {"i11", "iner1"}},
        .consumeOnClose = {{.itemIds = {"i9"}, .flags = {"p10_taken"}, .items = {9}}},
        .consumeAtStart = {{.flags = {"k1", "k2"}, .items = {2}}},
        .useRules = {{.label = "zoom3",
                      .items = {"i1"},
                      .useFlag = "u1",
                      .target = "T",
                      .waitsAt = frame(1),
                      .hitArea = child("f"),
                      .action = playFrom(2)},
                     {.label = "zoom3",
                      .items = {"i2"},
                      .useFlag = "k1",
                      .target = "K1",
                      .waitsAt = frame(1),
                      .hitArea = child("f"),
                      .freesSlot = false,
                      .action = playFrom(2)},
                     {.label = "zoom3",
                      .items = {"i2"},
                      .useFlag = "k2",
                      .target = "K2",
                      .waitsAt = frame(1),
                      .hitArea = child("f"),
                      .freesSlot = false,
                      .action = playFrom(2)},
                     {.label = "zoom3",
                      .items = {"i3"},
                      .useFlag = "sA",
                      .target = "S",
                      .waitsAt = frame(1),
                      .hitArea = child("f"),
                      .action = gotoStop("a"),
                      .chain = "S"},
                     {.label = "zoom3",
                      .items = {"i3"},
                      .useFlag = "sB",
                      .target = "S",
                      .waitsAt = stage("a"),
                      .hitArea = child("f"),
                      .action = gotoStop(3),
                      .chain = "S"},
                     {.label = "zoom3",
                      .items = {"i5"},
                      .useFlag = "c1",
                      .target = "U",
                      .waitsAt = frame(1),
                      .hitArea = child("f"),
                      .action = gotoStop("a")},
                     {.label = "zoom3",
                      .items = {"i5"},
                      .useFlag = "d1",
                      .target = "U",
                      .waitsAt = stage("a"),
                      .hitArea = child("f"),
                      .action = gotoStop(3)},
                     {.label = "zoom3",
                      .items = {"i6"},
                      .useFlag = "bp1",
                      .target = "B",
                      .socket = "s1",
                      .waitsAt = frame(1),
                      .hitArea = socketArea(),
                      .action = playSocket(),
                      .completion = Completion{.count = 2, .prefix = "bp", .flag = "bdone"}},
                     {.label = "zoom3",
                      .items = {"i7"},
                      .useFlag = "bp2",
                      .target = "B",
                      .socket = "s2",
                      .waitsAt = frame(1),
                      .hitArea = socketArea(),
                      .action = playSocket(),
                      .completion = Completion{.count = 2, .prefix = "bp", .flag = "bdone"}}},
        .itemArt = itemPicture,
        .scenes = buildScenes,
    };
    return r;
}

// One frame passes so that the level is on show before a test reaches into it. The local pointer
// ends here, so the returned reference is good only as long as the driver keeps the root.
LevelRoot& showLevel(rt::testing::Driver& d, const LevelRules& rules) {
    auto root = makeLevel(rules);
    root->setName("level");
    d.show(root);
    d.frames(1);
    // The cast is unchecked and relies on makeLevel building a LevelRoot.
    return static_cast<LevelRoot&>(*root);
}

// Uses a fixed wait of 300 and does not settle. Tests that count clock ticks have to add this time
// to their own.
void Play::start() {
    d_.click("gameMc.playbtn");
    d_.advance(300);
    ASSERT_EQ(label(), "main1");
}

void Play::settle() {
    // Gives the last action time to switch input off. Polling at once could find it still on and
    // return before the animation has begun.
    d_.advance(100);
    // Waits at most 100 steps of 100, so input that never returns fails the ASSERT below and does
    // not hang the test.
    for (int i = 0; i < 100 && !data().inputOn(); ++i) d_.advance(100);
    ASSERT_TRUE(data().inputOn());
    d_.advance(100);
}

// Adds the gameMc prefix, so paths are relative to the controller. Use the driver's own click
// where the time spent settling, at least 200, would hide what is being tested.
void Play::click(const std::string& path) {
    d_.click("gameMc." + path);
    settle();
}

// Does the same as click; the separate name shows at the call that an item is picked up.
void Play::take(const std::string& path) {
    d_.click("gameMc." + path);
    settle();
}

// Slots count from 1, which leaves 0 free to mean not held. placed is tested first because an
// empty slot's frame says nothing about an item.
int Play::slotOf(int item) {
    for (int n = 1; n <= GameMc::kSlots; ++n)
        if (game().placed[n] && game().slot(n)->currentFrame() == item) return n;
    return 0;
}

void Play::use(int item, const std::string& onto) {
    int n = slotOf(item);
    // Returns before the drag when the item is missing, as 0 is not a slot.
    ASSERT_NE(n, 0) << "item " << item << " not held";
    d_.drag(slotPath(n), "gameMc." + onto);
    settle();
}

// Hands items straight to the controller without visiting their scenes, which also gives tests
// items that lie nowhere in the level, such as 9 and 11. The first refusal ends the helper, so
// later items in the list are not given.
void Play::give(std::initializer_list<int> items) {
    for (int item : items) {
        ASSERT_TRUE(game().clickFunction(item, "p" + std::to_string(item) + "_taken"));
        // Each item gets this time to itself before the next one is handed over.
        d_.advance(800);
    }
}

}  // namespace classbased_test
