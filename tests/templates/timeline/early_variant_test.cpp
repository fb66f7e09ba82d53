// The early variant's forms: a drop that plays one child of its target, and a stepped target
// whose final stop ends the level.
#include <gtest/gtest.h>

#include <rt/testing/driver.h>
#include <rt/text_field.h>

#include <timeline/level_timeline.h>
#include <timeline/pickup_clip.h>
#include <timeline/placed.h>
#include <timeline/stepped_target.h>
#include <timeline/zoom_hotspot.h>

namespace {

using namespace timeline;

// The square is centred on the clip's origin, so an item's position is also its middle. Colour and
// size are captured by value because the drawing is called long after this function returns.
Drawing square(uint32_t color, double size = 30) {
    return [color, size](rt::Graphics& g) {
        g.beginFill(color);
        g.drawRect(-size / 2, -size / 2, size, size);
        g.endFill();
    };
}

// A clip of `frames` frames that waits on its first and its last frame.
class Waiting : public rt::Clip {
  public:
    // Each frame gets its own filled art, so a drop has something to hit wherever the clip stands.
    // The stop on frame 1 holds the clip until a rule plays it, and the stop on the last frame
    // holds it there once played.
    explicit Waiting(int frames) : rt::Clip(frames) {
        for (int f = 1; f <= frames; ++f) {
            rt::Graphics g;
            g.beginFill(0x40A040 + f);
            g.drawRect(-20, -20, 40, 40);
            g.endFill();
            placeArt(f, f, std::move(g));
        }
        addFrameScript(1, [this] { stop(); });
        addFrameScript(frames, [this] { stop(); });
    }
};

// The pile: two children a and b, each played by its own drop; the pile itself opens later.
class Pile : public Waiting {
  public:
    // Both children span all six frames of the pile, so they are present at frame 1, where the
    // drop rules need them. Their names must equal the item names, because the rules use the item
    // to pick the child.
    Pile() : Waiting(6) {
        place({.name = "a", .from = 1, .to = 6, .x = -30, .make = [] {
                   return rt::make<Waiting>(4);
               }});
        place({.name = "b", .from = 1, .to = 6, .x = 30, .make = [] {
                   return rt::make<Waiting>(4);
               }});
    }
};

LevelRules rules() {
    // One name serves as item, child and flag stem: leaf("a") takes item a on the pile at frame 1,
    // sets a_hitted and plays the pile's child a from frame 2.
    auto leaf = [](const std::string& item) {
        return ItemUseRule{.label = "z1",
                           .items = {item},
                           .target = "pile",
                           .atFrame = 1,
                           .sets = {item + "_hitted"},
                           .action = PlayChild{item, 2}};
    };
    // The completion check stands after the group so that the drop which sets the second flag also
    // opens the pile. Before the group it would still see one flag unset and wait for another
    // drop.
    return {
        .variants = {.sound = SoundVariant::PlainPause, .board = BoardVariant::Hover},
        .layout = {.pages = 1, .closeUps = 1, .closeUpFrame = 20, .congFrame = 24},
        .flags = {"a_taken", "b_taken", "k_taken", "a_hitted", "b_hitted", "k_hitted"},
        .objarr = {"a", "b", "k"},
        .useRules =
            {
                FirstMatch{{leaf("a"), leaf("b")}},
                CompletionCheck{.label = "z1",
                                .flags = {"a_hitted", "b_hitted"},
                                .target = "pile",
                                .action = PlayFrom{2}},
                ItemUseRule{.label = "page1",
                            .items = {"k"},
                            .target = "bed",
                            .atFrame = 1,
                            .sets = {"k_hitted"},
                            .action = PlayFrom{2}},
            },
        .hoverNames = {{"a", "leaf"}, {"b", "leaf"}, {"k", "key"}},
    };
}

// The names in this list must match those in objarr and on the board. The items stand 70 apart, at
// 100, 170 and 240, clear of the hotspot and the bed.
void scenes(LevelTimeline& lt) {
    const char* items[] = {"a", "b", "k"};
    for (int i = 0; i < 3; ++i)
        place(lt, Placed<PickUpRow>{.on = "page1",
                                    .at = {100 + i * 70.0, 100},
                                    .row = {.name = items[i], .draw = square(0x2040C0)}});
    place(lt, numberedHotspots({{"page1", {100, 250, 80, 60}}}));
    lt.placeOn(
        "z1", "pile", [] { return rt::make<Pile>(); }, 400, 200);
    // The bed waits at frame 1 until k_hitted is set, then runs to frame 5, its last stop, which
    // ends the level. The rule for k asks for frame 1, so it applies only while the bed is still
    // waiting.
    place(lt, Placed<SteppedTargetRow>{
                  .on = "page1",
                  .at = {500, 250},
                  .row = {.name = "bed",
                          .totalFrames = 5,
                          .stops = {{.frame = 1, .leaveFlag = "k_hitted"}, {.frame = 5}},
                          .endsLevel = true,
                          .draw = [](rt::Graphics& g, int f) {
                              g.beginFill(0x806040 + f);
                              g.drawRect(-40, -30, 80, 60);
                              g.endFill();
                          }}});
}

// The x position comes from the number of items already added, giving 40, 100 and 160.
std::vector<BoardItemArt> board() {
    std::vector<BoardItemArt> out;
    for (const char* name : {"a", "b", "k"})
        out.push_back(
            {.name = name, .x = 40 + 60.0 * double(out.size()), .y = 38, .draw = square(0xC04020)});
    return out;
}

class EarlyVariant : public ::testing::Test {
  protected:
    // All three items are picked up here, so each test starts on page1 with a full bar.
    void SetUp() override {
        lt = makeLevel(rules(), {.board = board(), .placeScenes = scenes});
        d.show(lt);
        d.click("play_btn");
        ASSERT_EQ(d.label(), "page1");
        for (const char* item : {"a", "b", "k"}) d.click(item);
    }
    // An undeclared flag only leaves a trace and would not fail a test by itself, so the traces
    // are searched after each one.
    void TearDown() override {
        for (const auto& t : d.traces()) EXPECT_EQ(t.find("unknown flag"), std::string::npos) << t;
    }
    rt::testing::Driver d;
    std::shared_ptr<LevelTimeline> lt;
};

// After the first drop the pile must still be at frame 1, or the rule for the second item would
// not apply. The second drop sets b_hitted and passes the check within the same gesture.
TEST_F(EarlyVariant, EachDropPlaysItsOwnChildAndThePileOpensOnceAllAreIn) {
    d.click("btn1");
    ASSERT_EQ(d.label(), "z1");
    d.drag("board.a", "pile");
    EXPECT_FALSE(d.get("board.a").visible());
    EXPECT_GT(d.clip("pile.a").currentFrame(), 1);
    EXPECT_EQ(d.clip("pile.b").currentFrame(), 1) << "only the dropped item's child plays";
    EXPECT_EQ(d.clip("pile").currentFrame(), 1) << "the pile waits for every part";
    d.drag("board.b", "pile");
    EXPECT_GT(d.clip("pile.b").currentFrame(), 1);
    EXPECT_GT(d.clip("pile").currentFrame(), 1) << "the last part opens the pile at once";
    d.advance(300);
    EXPECT_EQ(d.clip("pile").currentFrame(), 6);
    // Both flags remain set, so the completion check holds again on this drop and plays the pile
    // from frame 2, although the key itself goes home.
    d.drag("board.k", "pile");
    EXPECT_TRUE(d.get("board.k").visible()) << "no rule takes the key here";
    EXPECT_LT(d.clip("pile").currentFrame(), 6) << "the check plays the pile on any later drop";
}

// The label is still page1 right after the drop because the end comes from the bed reaching its
// last stop, not from the rule. The time text is then read twice with a long wait between to show
// it no longer changes.
TEST_F(EarlyVariant, ASteppedTargetsFinalStopEndsTheLevel) {
    d.drag("board.k", "bed");
    EXPECT_EQ(d.label(), "page1");
    d.advance(200);
    EXPECT_EQ(d.label(), "cong");
    std::string time = dynamic_cast<rt::TextField&>(d.get("txt")).text();
    d.advance(2000);
    EXPECT_EQ(dynamic_cast<rt::TextField&>(d.get("txt")).text(), time) << "the clock stopped";
}

}  // namespace
