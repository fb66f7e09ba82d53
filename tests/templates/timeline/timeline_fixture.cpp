/*
 * Builds a small playable level and drives it with simulated clicks and drags. fixtureRules()
 * holds the logic and fixtureContent() the art and scene contents, and start() joins them into a
 * level and shows it. The two halves meet by name, so a flag, label, item or target used in a rule
 * must match what scenes() and boardArt() set up. The driving methods read the current label to
 * find their way: start() comes first, then play(), and pickUp() and finish() need a game in
 * progress. TearDown() then searches the collected traces for names the level did not know.
 */
#include "timeline_fixture.h"

#include <rt/text_field.h>

#include <timeline/assembly_board.h>
#include <timeline/click_opener.h>
#include <timeline/ending_clip.h>
#include <timeline/pickup_clip.h>
#include <timeline/placed.h>
#include <timeline/state_picture.h>
#include <timeline/stepped_target.h>
#include <timeline/use_target.h>
#include <timeline/wheel_lock.h>
#include <timeline/zoom_hotspot.h>

namespace timeline_test {

using namespace timeline;

namespace {

// The shape is centred on its origin, so a position given in a row is the middle of the square.
// With the default size it reaches 15 units each way.
Drawing square(uint32_t color, double size = 30) {
    return [color, size](rt::Graphics& g) {
        g.beginFill(color);
        g.drawRect(-size / 2, -size / 2, size, size);
        g.endFill();
    };
}

// Adding the frame number to the colour gives each frame its own shade, for example 0x10A015 on
// frame 5 of t1, while the size stays the same.
Animation frames(uint32_t color, double w, double h) {
    return [color, w, h](rt::Graphics& g, int f) {
        g.beginFill(color + f);
        g.drawRect(-w / 2, -h / 2, w, h);
        g.endFill();
    };
}

void backdrop(LevelTimeline& lt, const std::string& label) {
    rt::Graphics g;
    g.beginFill(0x808080);
    g.drawRect(0, 0, 800, 404);
    g.endFill();
    lt.placeArtOn(label, std::move(g));
}

// The order is used by index: it sets the board slots and the pick-up positions, and page1 goes
// through the first nine entries. The loop bounds 9 and 11 are written out, so a new entry needs
// them adjusted, along with objarr in fixtureRules().
const char* kItems[] = {"a", "b", "c", "p1", "p2", "p3", "p4", "piece", "key", "gem", "coin"};

void scenes(LevelTimeline& lt) {
    for (const char* l : {"start", "help", "page1", "page2", "page3", "last", "z1", "z2", "z3",
                          "z4", "z5", "z6", "z7", "cong"})
        backdrop(lt, l);
    // pick-ups of every item except the piece, on page1
    for (int i = 0; i < 9; ++i) {  // gem and coin come from page3's clips
        // piece comes from the board in z6 instead. Skipping it leaves a gap in the row, so key,
        // at index 8, stands at x = 100 + 8 * 70 = 660.
        if (std::string(kItems[i]) == "piece") continue;
        place(lt, Placed<PickUpRow>{.on = "page1",
                                    .at = {100 + i * 70.0, 100},
                                    .row = {.name = kItems[i], .draw = square(0x2040C0)}});
    }
    // The position in this list gives the number: the second entry is btn2 on page2 and opens z2,
    // the third is btn3 on z2 and opens z3. Reordering the entries would change names and
    // destinations, and finish() depends on btn2 and btn3.
    place(lt, numberedHotspots({{"page1", {100, 250, 80, 60}},
                                {"page2", {100, 250, 80, 60}},
                                {"z2", {300, 250, 80, 60}},  // a close-up leading deeper
                                {"page3", {100, 250, 80, 60}}}));
    // z1: two overlapping targets
    place(lt, Placed<UseTargetRow>{.on = "z1",
                                   .at = {400, 200},
                                   .row = {.name = "t1",
                                           .doneFlag = "a_hitted",
                                           .finalFrame = 5,
                                           .draw = frames(0x10A010, 120, 100)}});
    // t1 spans x 340 to 460 and y 150 to 250, t2 spans x 370 to 470 and y 170 to 250. The centre
    // of each lies inside the other, so one drop can meet the rules of both.
    place(lt, Placed<UseTargetRow>{.on = "z1",
                                   .at = {420, 210},
                                   .row = {.name = "t2",
                                           .doneFlag = "t2_hitted",
                                           .finalFrame = 4,
                                           .draw = frames(0x10A050, 100, 80)}});
    // z4: two overlapping targets of a first-match group, and a stepped target
    place(lt, Placed<UseTargetRow>{.on = "z4",
                                   .at = {400, 200},
                                   .row = {.name = "u1",
                                           .doneFlag = "u1_hitted",
                                           .finalFrame = 3,
                                           .draw = frames(0xA01010, 120, 100)}});
    // Same overlap as t1 and t2, but the rules for u1 and u2 sit in a FirstMatch group with u1
    // first, so a drop on the shared area goes to u1 alone while u1 still takes it.
    place(lt, Placed<UseTargetRow>{.on = "z4",
                                   .at = {420, 210},
                                   .row = {.name = "u2",
                                           .doneFlag = "u2_hitted",
                                           .finalFrame = 3,
                                           .draw = frames(0xA05010, 100, 80)}});
    // The drop rule for this clip asks for frame 4 and plays from 5, so it answers at the second
    // stop, and the next stop on the way is 7. Moving a stop means changing that rule as well.
    place(lt, Placed<SteppedTargetRow>{
                  .on = "z4",
                  .at = {650, 200},
                  .row = {.name = "s",
                          .totalFrames = 9,
                          .stops = {{.frame = 1, .leaveFlag = "s1_hitted"},
                                    {.frame = 4, .label = "end", .leaveFlag = "s2_hitted"},
                                    {.frame = 7, .label = "end1", .leaveFlag = "s3_hitted"},
                                    {.frame = 9, .label = "end2"}},
                          .setsAtEnd = {"clue_seen"},
                          .draw = frames(0x303030, 80, 60)}});
    // z2: a target hidden until its rule shows and plays it
    lt.placeOn(
        "z2", "hid",
        [] {
            // Made in a factory function so that the clip can be hidden before it joins the scene.
            // The drop rule on z2 finds it by the name hid, and its ShowAndPlay action also hides
            // btn3.
            auto c = rt::make<UseTarget>(UseTargetRow{.name = "hid",
                                                      .doneFlag = "hid_hitted",
                                                      .finalFrame = 4,
                                                      .draw = frames(0x904090, 100, 80)});
            c->setVisible(false);
            return c;
        },
        600, 200);
    // z3: the door the key opens
    lt.placeOn(
        "z3", "door", [] { return makePicture(square(0x604020, 120)); }, 600, 200);
    // z6: the four-part board; its result is the piece
    place(lt, Placed<AssemblyBoardRow>{.on = "z6",
                                       .at = {400, 200},
                                       .row = {.name = "bo",
                                               .letter = "p",
                                               .parts = {{"p1", -30, -30, 1, square(0xC00000)},
                                                         {"p2", 30, -30, 1, square(0x00C000)},
                                                         {"p3", -30, 30, 1, square(0x0000C0)},
                                                         {"p4", 30, 30, 1, square(0xC0C000)}},
                                               .finalFrame = 2,
                                               .reward = {.item = "piece",
                                                          .x = 150,
                                                          .y = 0,
                                                          .draw = square(0xFFFFFF),
                                                          .clearsLock = "close_ban6"},
                                               .draw = frames(0x402000, 140, 140)}});
    // z7: the content of c's view
    place(lt, Placed<UseTargetRow>{.on = "z7",
                                   .at = {400, 200},
                                   .row = {.name = "box",
                                           .doneFlag = "b_hitted",
                                           .finalFrame = 3,
                                           .reward = {.item = "key",
                                                      .x = 0,
                                                      .y = 0,
                                                      .draw = square(0xFFD700),
                                                      .alsoSets = {"c1_hitted"}},
                                           .draw = frames(0x205020, 120, 100)}});
    // page3: an opener and a two-wheel lock gated by the clue of a's view
    place(lt, Placed<ClickOpenerRow>{.on = "page3",
                                     .at = {400, 120},
                                     .row = {.name = "op",
                                             .openFlag = "op_open",
                                             .finalFrame = 6,
                                             .reward = {.item = "gem", .draw = square(0x00FFFF)},
                                             .draw = frames(0x605030, 100, 80)}});
    // The gate view_clue is raised by the frameClues entry for z5, so this lock depends on a
    // having been examined. The answer has one digit for each wheel: 3, then 1.
    place(lt, Placed<WheelLockRow>{.on = "page3",
                                   .at = {600, 160},
                                   .row = {.name = "wl",
                                           .gates = {"view_clue"},
                                           .answer = {3, 1},
                                           .solved = {"wl_solved"},
                                           .finalFrame = 5,
                                           .reward = {.item = "coin", .draw = square(0xFFAA00)},
                                           .faces = digitFaces(),
                                           .color = 0x3366CC,
                                           .wheelX = -44,
                                           .wheelY = -28,
                                           .wheelW = 40,
                                           .wheelH = 56,
                                           .draw = frames(0x203040, 120, 80)}});
    // page3: whether both the opener and the lock are open, drawn over the opener's spot
    place(lt, Placed<StatePictureRow>{.on = "page3",
                                      .at = {400, 120},
                                      .row = {.name = "progress",
                                              .flags = {"op_open", "wl_solved"},
                                              .before = square(0x808080),
                                              .after = square(0xC0C0C0)}});
    // The key's rule on z3 names both this label and this clip in its GoToLabel action, so the
    // names must stay in step. finish() allows 400 ms for the ten frames.
    place(lt, Placed<EndingClipRow>{.on = "last",
                                    .at = {400, 200},
                                    .row = {.name = "ending",
                                            .lastFrame = 10,
                                            .waits = true,
                                            .draw = frames(0x101010, 200, 200)}});
}

// Slots are 52 units apart, from x = 40 for a to x = 40 + 10 * 52 = 560 for coin. The names also
// form the paths by which tests reach the items, as in board.a.
std::vector<BoardItemArt> boardArt() {
    std::vector<BoardItemArt> out;
    for (int i = 0; i < 11; ++i)
        out.push_back({.name = kItems[i], .x = 40 + i * 52.0, .y = 38, .draw = square(0xE0E000)});
    return out;
}

}  // namespace

// Drop rules run from top to bottom, so their order matters. Dropping b where t1 and t2 overlap
// sets a_hitted, then t2_hitted; the repeated t1 row fails and late_hitted stays false; the
// CompletionCheck comes after them and sets both_hit in the same drop. validate_test.cpp also
// picks entries by position: the first use rule must be an ItemUseRule, the last one the GoToLabel
// rule on z3, and innerViews[0] the one with AssemblyClose.
LevelRules fixtureRules(SoundVariant sound, BoardVariant board) {
    // The frame ranges in the layout must not collide. Four close-ups from 21 fill 21 to 24, and
    // three inner views from 25 fill 25 to 27, below cong at 30. A fifth close-up would run into
    // innerViewFrame, so that number would have to move. Each inner view has its own return field,
    // which lets one open from another without losing the first way back.
    return {
        .variants = {.sound = sound, .board = board},
        .layout = {.pages = 3,
                   .exitScene = {"last", 20},
                   .closeUps = 4,
                   .closeUpFrame = 21,
                   .innerViewFrame = 25,
                   .congFrame = 30},
        .flags = {"a_taken",   "b_taken",     "c_taken",   "p1_taken",  "p2_taken",   "p3_taken",
                  "p4_taken",  "piece_taken", "key_taken", "a_hitted",  "t2_hitted",  "late_hitted",
                  "u1_hitted", "u2_hitted",   "s1_hitted", "s2_hitted", "s3_hitted",  "both_hit",
                  "b_hitted",  "c1_hitted",   "p1_hitted", "p2_hitted", "p3_hitted",  "p4_hitted",
                  "clue_seen", "close_ban6",  "view_clue", "gem_taken", "coin_taken", "op_open",
                  "wl_solved", "hid_hitted"},
        .returnFields = {"currFrame", "preFrame", "preFrame1"},
        .objarr = {"a", "b", "c", "p1", "p2", "p3", "p4", "piece", "key", "gem", "coin"},
        .innerViews =
            {
                {.label = "z6",
                 .items = {"p1", "p2", "p3", "p4"},
                 .returnField = "preFrame",
                 .closeButton = "close_btn6",
                 .closeFun = "close_fun6",
                 .close =
                     AssemblyClose{.letter = "p", .lock = "close_ban6", .result = "piece_taken"}},
                {.label = "z5",
                 .items = {"a"},
                 .returnField = "currFrame",
                 .closeButton = "close_btn",
                 .closeFun = "close_fun",
                 .close = PlainClose{}},
                {.label = "z7",
                 .items = {"c"},
                 .returnField = "preFrame1",
                 .closeButton = "close_btn1",
                 .closeFun = "close_fun1",
                 .close = ConsumeOnClose{"c1_hitted"}},
            },
        .frameClues = {{"z5", "view_clue"}},
        .useRules =
            {
                ItemUseRule{.label = "z1",
                            .items = {"b"},
                            .target = "t1",
                            .sets = {"a_hitted"},
                            .action = PlayFrom{2}},
                ItemUseRule{.label = "z1",
                            .items = {"b"},
                            .target = "t2",
                            .sets = {"t2_hitted"},
                            .action = StopAt{3}},
                // t1 left frame 1 on the row above: this row no longer holds
                ItemUseRule{.label = "z1",
                            .items = {"b"},
                            .target = "t1",
                            .sets = {"late_hitted"},
                            .action = PlayFrom{2}},
                CompletionCheck{.label = "z1",
                                .flags = {"a_hitted", "t2_hitted"},
                                .action = SetFlag{"both_hit"}},
                FirstMatch{{
                    ItemUseRule{
                        .label = "z4", .items = {"b"}, .target = "u1", .sets = {"u1_hitted"}},
                    ItemUseRule{
                        .label = "z4", .items = {"b"}, .target = "u2", .sets = {"u2_hitted"}},
                }},
                ItemUseRule{.label = "z4",
                            .items = {"b"},
                            .target = "s",
                            .atFrame = 4,
                            .sets = {"s2_hitted"},
                            .action = PlayFrom{5}},
                PartUseRule{.label = "z6",
                            .board = "bo",
                            .letter = "p",
                            .parts = {"p1", "p2", "p3", "p4"},
                            .closeLock = "close_ban6",
                            .complete = StopAt{2}},
                ItemUseRule{.label = "z2",
                            .items = {"b"},
                            .target = "hid",
                            .sets = {"hid_hitted"},
                            .action = ShowAndPlay{.hide = {"btn3"}}},
                ItemUseRule{.label = "z7",
                            .items = {"b"},
                            .target = "box",
                            .sets = {"b_hitted"},
                            .action = PlayOn{}},
                ItemUseRule{.label = "z3",
                            .items = {"key"},
                            .target = "door",
                            .atFrame = anyFrame,
                            .action = GoToLabel{"last", "ending"}},
            },
        .hoverNames = {{"a", "leaf"}, {"b", "leaf"}, {"key", "key"}},
    };
}

// scenes is handed over as a function, so nothing is placed here. This also lets a test wrap the
// callback to add more clips.
LevelContent fixtureContent() {
    return {.board = boardArt(), .placeScenes = scenes};
}

// An ASSERT inside a helper ends just that helper, not the calling test, so a test goes on after a
// failed start(). The same holds for play(), pickUp() and finish().
void Level::start(SoundVariant sound, BoardVariant board) {
    // The level keeps a copy of its rules.
    lt = makeLevel(fixtureRules(sound, board), fixtureContent());
    d.show(lt);
    ASSERT_EQ(d.label(), "start");
}

// The level answers an unknown flag with a trace and carries on, so a typo in a test would
// otherwise go unnoticed. A test that uses an unknown name on purpose must clear the traces before
// it ends.
void Level::TearDown() {
    for (const auto& t : d.traces()) {
        EXPECT_EQ(t.find("unknown flag"), std::string::npos) << t;
        EXPECT_EQ(t.find("unknown label"), std::string::npos) << t;
        EXPECT_EQ(t.find("unknown return field"), std::string::npos) << t;
    }
}

void Level::play() {
    click("play_btn");
    ASSERT_EQ(label(), "page1");
}

// Walks back with prev, clicks the item, and returns with as many nex steps: two each way from
// page3. It has to start on a page, because prev is hidden in close-ups. If the item does not
// reach the board, the method ends early and stays on page1.
void Level::pickUp(const std::string& item) {
    int back = lt->currentFrame();
    if (label() != "page1") {
        ASSERT_TRUE(label().rfind("page", 0) == 0) << "pick-ups stand on page1";
        while (label() != "page1") click("prev");
    }
    click(item);
    ASSERT_TRUE(shown("board." + item));
    while (lt->currentFrame() != back) click("nex");
}

void Level::click(const std::string& path) {
    d.click(path);
}

// False covers both a path that leads to nothing and an object that is there but hidden.
bool Level::shown(const std::string& path) {
    auto* o = d.find(path);
    return o && o->visible();
}

// The cast yields null for a missing object and for one that is not a text field. Both give the
// same placeholder text, so a comparison fails with a readable value.
std::string Level::text(const std::string& path) {
    auto* t = dynamic_cast<rt::TextField*>(d.find(path));
    return t ? t->text() : "<none>";
}

// One entry for each playing loop, so both the size and the values matter: {1} is one audible
// loop, {0} is one that plays muted, an empty list means none is playing, and {1, 1} would be two
// loops at once.
std::vector<double> Level::music() {
    std::vector<double> v;
    for (auto& c : d.runtime().mixer().channels())
        if (c->soundName() == "soundBg" && c->playing()) v.push_back(c->volume());
    return v;
}

// Works from a page or a close-up, which it leaves with down. It cannot start from an item view
// such as z5, where down is hidden, nor after b was used on hid in z2, since that rule hides the
// btn3 needed on the way.
void Level::finish() {
    if (label().rfind("page", 0) != 0) click("down");
    while (label() != "page1") click("prev");
    // The key may already be on the board, picked up earlier or taken from the box in z7.
    if (!shown("board.key")) pickUp("key");
    click("nex");
    click("btn2");
    click("btn3");
    ASSERT_EQ(label(), "z3");
    d.drag("board.key", "door");
    ASSERT_EQ(label(), "last");
    d.advance(400);
    ASSERT_EQ(label(), "cong");
}

}  // namespace timeline_test
