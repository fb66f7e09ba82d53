// A socket that takes two parts in turn: shown anew it jumps to the furthest section its flags
// reach, and each section switches the controller's input off while it plays.
#include <gtest/gtest.h>

#include "classbased/socket_clip.h"
#include "test_level.h"

namespace classbased_test {
namespace {

// The first section ends on frame 5, labelled one. The second names no stop and runs on to the
// last frame, 10.
const classbased::SocketClip::Row kTwoParts{
    .totalFrames = 10,
    .sections = {{.flag = "sA", .stop = 5, .label = "one"}, {.flag = "sB"}},
};

class SocketClipTest : public ::testing::Test {
  protected:
    void SetUp() override { play.start(); }
    // Makes a fresh socket on each call. Flags must be set before the call, since the frame that
    // passes here is when the socket picks its resting place.
    std::shared_ptr<classbased::SocketClip> shown() {
        auto socket = rt::make<classbased::SocketClip>(kTwoParts);
        play.game().addChild(socket);
        d.frames(1);
        return socket;
    }
    bool inputOn() { return play.game().mouseEnabled(); }
    rt::testing::Driver d;
    classbased::LevelRules rules = testRules();
    Play play{d, showLevel(d, rules)};
};

TEST_F(SocketClipTest, ShownAnewItRestsWhereItsFlagsReach) {
    struct Case {
        bool a, b;
        int frame;
    };
    // The last case shows that sections count in order: sB without sA leaves the socket on frame
    // 1.
    for (Case c : {Case{false, false, 1}, Case{true, false, 5}, Case{true, true, 10},
                   Case{false, true, 1}}) {
        // Clears the flags of the previous case, which would otherwise carry over.
        play.data().resets();
        if (c.a) play.data().setFlag("sA");
        if (c.b) play.data().setFlag("sB");
        EXPECT_EQ(shown()->currentFrame(), c.frame) << c.a << c.b;
    }
}

TEST_F(SocketClipTest, EachSectionPlaysWithInputOffAndRestsOnItsStop) {
    auto socket = shown();
    play.data().setFlag("sA");
    // Frame 1 is the rest, so the first section begins on 2 and stops on 5; the second begins on
    // 6, just after that stop.
    socket->gotoAndPlay(2);
    d.frames(1);
    EXPECT_FALSE(inputOn());
    d.frames(4);
    EXPECT_EQ(socket->currentLabel(), "one");
    EXPECT_FALSE(socket->isPlaying());
    EXPECT_TRUE(inputOn());
    play.data().setFlag("sB");
    socket->gotoAndPlay(6);
    d.frames(1);
    EXPECT_FALSE(inputOn());
    d.frames(5);
    EXPECT_EQ(socket->currentFrame(), 10);
    EXPECT_TRUE(inputOn());
}

}  // namespace
}  // namespace classbased_test
