// One frame of the run-time: its order of work, its clock, and the seeded random player.
#include <gtest/gtest.h>

#include "rt/clip.h"
#include "rt/testing/driver.h"
#include "rt/text_field.h"

using namespace rt;

// Steps the run-time through a Driver and checks the order of work in a frame, when added or
// removed clips and listeners take effect, the frame clock, and the replay of random input.
// Listeners, timers and scripts write to vectors or counters, which the tests read once the driver
// call returns. Frames run at thirty a second, and times are in milliseconds.
TEST(Frame, OrderIsTimersThenEnterFrameAndTweensThenClips) {
    rt::testing::Driver d;
    std::vector<std::string> log;
    auto c = make<Clip>(3);
    c->setName("c");
    c->graphics().beginFill(0);
    c->graphics().drawRect(0, 0, 10, 10);
    // Runs when the playhead moves from frame 1 to 2, which marks the moment clips advance.
    c->addFrameScript(2, [&] { log.push_back("clip advances"); });
    d.show(c);
    c->addEventListener(ev::enterFrame, "tick", [&](Event&) {
        log.push_back("enterFrame x=" + std::to_string(int(c->x())));
    });
    // One millisecond is well inside the first frame of about 33, so the timer is due in it.
    setTimeout(c.get(), 1, [&] { log.push_back("timer"); });
    // Lasts exactly one frame, so it also completes in the first step. The listener logs x=0 and
    // not 30, which shows that it ran before the tween moved the clip.
    tweenTo(c.get(),
            {.seconds = 1.0 / 30, .to = {{TweenProp::X, 30}}, .ease = "linear", .onComplete = [&] {
                 log.push_back("tween done");
             }});
    d.frames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"timer", "enterFrame x=0", "tween done", "clip advances"}));
}

TEST(Frame, FramesFollowClipsAndListenersThatChangeBetweenThem) {
    rt::testing::Driver d;
    auto c = make<Clip>(5);
    c->stop();
    d.show(c);
    d.frames(2);
    EXPECT_EQ(c->currentFrame(), 1) << "stopped";
    c->play();
    d.frames(1);
    EXPECT_EQ(c->currentFrame(), 2);
    c->stop();
    d.frames(1);
    EXPECT_EQ(c->currentFrame(), 2);

    // A one-frame clip that gains frames while playing, added by a listener mid-frame.
    int ticks = 0;
    auto late = make<Clip>();
    auto host = make<Clip>();
    d.show(host);
    host->addEventListener(ev::enterFrame, "addLate", [&](Event&) {
        // Removes itself first, so the clip is added only once.
        host->removeEventListener(ev::enterFrame, "addLate");
        host->addChild(late);
        late->addEventListener(ev::enterFrame, "tick", [&](Event&) { ++ticks; });
    });
    d.frames(1);
    EXPECT_EQ(ticks, 0) << "added during the frame: heard from the next";
    // A script on frame 3 makes the one-frame clip three frames long. It is already playing, so
    // two steps take it from 1 to 3 with one tick each.
    late->addFrameScript(3, [] {});
    d.frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(late->currentFrame(), 3);
    late->removeEventListener(ev::enterFrame, "tick");
    host->removeChild(late.get());
    d.frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(late->currentFrame(), 3) << "off the stage nothing advances it";
}

TEST(Frame, FrameTimesAccumulateWithoutRounding) {
    rt::testing::Driver d;
    int fired = 0;
    auto owner = make<Clip>();
    d.show(owner);
    // Catches rounding of the frame time: at 33 ms a frame, thirty frames would reach only 990 and
    // the interval would not have fired.
    setInterval(owner.get(), 1000, [&] { ++fired; });
    d.frames(30);
    EXPECT_DOUBLE_EQ(d.runtime().frameTime(), 1000.0);
    EXPECT_EQ(fired, 1) << "thirty frames are exactly one second";
    // 9000 ms are 270 more frames, which makes 300 in all and ten firings.
    d.advance(9000);
    EXPECT_EQ(d.runtime().frameCount(), 300u);
    EXPECT_EQ(fired, 10);
}

TEST(Frame, RandomInputReplaysExactlyFromItsSeed) {
    // Each run builds its own driver and scene, so nothing but the seed can make two runs differ.
    auto run = [](unsigned seed) {
        rt::testing::Driver d;
        std::vector<std::string> seen;
        for (int i = 0; i < 6; ++i) {
            auto b = make<Clip>();
            b->setName("b" + std::to_string(i));
            b->setPosition(i * 120.0, 100);
            b->graphics().beginFill(0x888888);
            b->graphics().drawRect(0, 0, 100, 100);
            b->addEventListener(ev::click, "log",
                                [&seen, i](Event&) { seen.push_back(std::to_string(i)); });
            d.show(b);
        }
        int sent = d.randomInput(seed, 200);
        EXPECT_EQ(sent, 200);
        return seen;
    };
    auto a = run(7), b = run(7), c = run(8);
    // Two empty logs would be equal too, so the comparison below means something only if clicks
    // landed.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Frame, RandomInputTypesIntoAFocusedFieldWithTheKeys) {
    // A lock's form: an answer box of six characters and an OK button that reads it.
    auto run = [](unsigned seed) {
        rt::testing::Driver d;
        auto field = make<TextField>(300, 40);
        field->setType(TextField::Type::Input);
        field->setMaxChars(6);
        field->setPosition(100, 100);
        d.show(field);
        auto ok = make<Clip>();
        ok->graphics().beginFill(0x888888);
        ok->graphics().drawRect(0, 0, 100, 40);
        ok->setPosition(450, 100);
        std::vector<std::string> tried;
        ok->addEventListener(ev::click, "fun_ok", [&](Event&) { tried.push_back(field->text()); });
        d.show(ok);
        std::vector<std::string> seen;  // the answer after every event
        // The callback records the text after every event, which lets the loop below compare
        // neighbouring entries.
        EXPECT_EQ(d.randomInput(seed, 400, [&] { seen.push_back(field->text()); }), 400);
        EXPECT_EQ(seen.size(), 400u);
        EXPECT_FALSE(tried.empty());
        return seen;
    };
    const std::vector<std::string> a = run(11);
    EXPECT_EQ(a, run(11)) << "typing replays from the seed too";
    int grew = 0, shrank = 0;
    for (size_t i = 1; i < a.size(); ++i) {
        // The field holds at most six characters, so twenty growths are possible only if text is
        // also taken away in between.
        grew += a[i].size() > a[i - 1].size();
        shrank += a[i].size() < a[i - 1].size();
        // Controls and stray bytes never reach the answer.
        for (unsigned char c : a[i]) EXPECT_TRUE(c >= 0x20 && c != 0x7F && c != 0xFF) << a[i];
    }
    EXPECT_GE(grew, 20);
    EXPECT_GE(shrank, 5) << "Backspace is sent";
}

TEST(Frame, DriverFailsTheNextStepAfterAGotoToAMissingLabel) {
    rt::testing::Driver d;
    auto c = make<Clip>(2);
    // The script runs as the first step reaches frame 2. That same step must throw, and the next
    // one starts with the fault already handed out.
    c->addFrameScript(2, [&] { c->gotoAndStop("nowhere"); });
    d.show(c);
    EXPECT_THROW(d.frames(1), rt::testing::DriverError);
    EXPECT_NO_THROW(d.frames(1)) << "reported once";
}
