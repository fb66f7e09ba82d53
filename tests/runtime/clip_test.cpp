// Timeline rules of clips: scripts on entry, go-to semantics, spans, entry order, wrap-around.
#include <gtest/gtest.h>

#include "rt/clip.h"
#include "rt/shape.h"
#include "rt/testing/driver.h"

using namespace rt;

namespace {

// A clip that logs what happens on its timeline.
struct LogClip : Clip {
    explicit LogClip(std::vector<std::string>* log, std::string tag, int frames = 1)
        : Clip(frames), log(log), tag(std::move(tag)) {}
    void script(int f) {
        // The bare `this` is enough, as the script belongs to the clip it points to. Entering
        // frame 2 of a clip tagged "c" logs "c:2".
        addFrameScript(f, [this, f] { log->push_back(tag + ":" + std::to_string(f)); });
    }
    // Borrowed, not owned: clips of one test push into the same vector, which is how the order
    // between them becomes visible.
    std::vector<std::string>* log;
    std::string tag;
};

struct ClipTest : ::testing::Test {
    rt::testing::Driver d;
    std::vector<std::string> log;
    std::shared_ptr<LogClip> make(const std::string& tag, int frames) {
        return rt::make<LogClip>(&log, tag, frames);
    }
};

}  // namespace

TEST_F(ClipTest, ScriptRunsOnEveryEntryAndNotOnGotoOfCurrentFrame) {
    auto c = make("c", 3);
    for (int f = 1; f <= 3; ++f) c->script(f);
    // Stopped before it is shown, so that only the go-to calls below move it; showing it still
    // counts as entering frame 1.
    c->stop();
    d.show(c);
    EXPECT_EQ(log, (std::vector<std::string>{"c:1"}));
    c->gotoAndStop(2);
    c->gotoAndStop(2);  // already shown: nothing runs
    c->gotoAndStop(1);
    c->gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<std::string>{"c:1", "c:2", "c:1", "c:2"}));
}

TEST_F(ClipTest, GotoAndPlayOfCurrentFrameOnlyResumes) {
    auto c = make("c", 3);
    c->script(2);
    c->stop();
    d.show(c);
    c->gotoAndStop(2);
    // Drops the entry made on reaching frame 2, so anything logged from here on would be a second
    // run of its script.
    log.clear();
    c->gotoAndPlay(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(c->isPlaying());
    d.frames(1);
    EXPECT_EQ(c->currentFrame(), 3);
}

TEST_F(ClipTest, PlayingClipWrapsToFrameOneAndRunsItsScript) {
    auto c = make("c", 3);
    c->script(1);
    d.show(c);
    d.frames(3);  // 2, 3, 1
    EXPECT_EQ(c->currentFrame(), 1);
    // The first entry comes from showing the clip, the second from the wrap after frame 3.
    EXPECT_EQ(log, (std::vector<std::string>{"c:1", "c:1"}));
}

TEST_F(ClipTest, OneFrameClipNeverReRunsItsScript) {
    auto c = make("c", 1);
    c->script(1);
    d.show(c);
    // If staying on the only frame counted as a wrap, these five ticks would add five more
    // entries.
    d.frames(5);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ClipTest, SpanKeepsInstanceAndReentryCreatesAfresh) {
    auto c = make("c", 4);
    c->stop();
    c->place(1, 2, "kid", [] { return rt::make<Clip>(3); });
    d.show(c);
    DisplayObject* first = c->getChildByName("kid");
    ASSERT_NE(first, nullptr);
    // Moves the child off frame 1 so that a fresh instance can be told from a kept one. Comparing
    // pointers would not do after the span is left, since a new object may reuse a freed address.
    static_cast<Clip*>(first)->gotoAndStop(3);
    c->gotoAndStop(2);
    EXPECT_EQ(c->getChildByName("kid"), first) << "moving within the span keeps the instance";
    c->gotoAndStop(3);
    EXPECT_EQ(c->getChildByName("kid"), nullptr);
    c->gotoAndStop(1);
    auto* again = dynamic_cast<Clip*>(c->getChildByName("kid"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentFrame(), 1) << "re-entering the span creates it afresh at frame 1";
}

TEST_F(ClipTest, ChildrenAddedByCodeStay) {
    auto c = make("c", 3);
    c->stop();
    d.show(c);
    // Added directly rather than through `place`, so it has no span whose end would remove it.
    c->addChild(rt::make<Shape>())->setName("mine");
    c->gotoAndStop(3);
    c->gotoAndStop(1);
    EXPECT_NE(c->getChildByName("mine"), nullptr);
}

TEST_F(ClipTest, EntryOrderLeaveCreateOwnScriptThenNewChildrenScripts) {
    auto parent = make("p", 2);
    parent->stop();
    parent->place(1, 1, "old", [this] {
        auto k = make("old", 1);
        k->addEventListener(ev::removed, "log", [this](Event&) { log.push_back("old:removed"); });
        return k;
    });
    for (const char* n : {"a", "b"}) {
        parent->place(2, 2, n, [this, n] {
            auto k = make(n, 1);
            k->script(1);
            return k;
        });
    }
    // Records what exists when the parent's script runs: "a" is already created and "old" already
    // gone, yet "a:1" is logged only afterwards. `parent` is captured by reference, because a
    // copied shared pointer held by its own script would keep the clip alive for ever.
    parent->addFrameScript(2, [this, &parent] {
        log.push_back(std::string("p:2 sees a=") + (parent->getChildByName("a") ? "yes" : "no") +
                      " old=" + (parent->getChildByName("old") ? "yes" : "no"));
    });
    d.show(parent);
    log.clear();
    parent->gotoAndStop(2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"old:removed", "p:2 sees a=yes old=no", "a:1", "b:1"}));
}

TEST_F(ClipTest, ChildSentElsewhereByParentScriptSkipsItsFrameOneScript) {
    auto parent = make("p", 1);
    parent->place(1, 1, "kid", [this] {
        auto k = make("kid", 3);
        k->script(1);
        k->script(3);
        return k;
    });
    // The parent's script runs before those of its new children, so the child is on frame 3 before
    // its frame 1 script gets a turn, and "kid:1" is never logged.
    parent->addFrameScript(
        1, [&parent] { static_cast<Clip*>(parent->getChildByName("kid"))->gotoAndStop(3); });
    d.show(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"kid:3"}));
}

TEST_F(ClipTest, NestedGotoRunsAtOnceAndRunawayLoopIsStopped) {
    auto c = make("c", 3);
    c->stop();
    c->addFrameScript(2, [&] {
        log.push_back("2");
        // The script of frame 3 runs inside this call, which is why "3" lands between "2" and
        // "after goto".
        c->gotoAndStop(3);
        log.push_back("after goto");
    });
    c->addFrameScript(3, [&] { log.push_back("3"); });
    d.show(c);
    c->gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<std::string>{"2", "3", "after goto"}));

    auto loop = make("loop", 2);
    loop->stop();
    loop->addFrameScript(1, [&] { loop->gotoAndStop(2); });
    loop->addFrameScript(2, [&] { loop->gotoAndStop(1); });
    d.show(loop);  // would ping-pong for ever
    // The nested go-tos are cut off with a trace instead of exhausting the stack. Level tests
    // count "goto depth" among their fault traces, so its wording matters there too.
    EXPECT_TRUE(d.traced("goto depth limit"));
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(ClipTest, CurrentLabelIsTheLabelAtOrBeforeTheFrame) {
    auto c = make("c", 6);
    c->stop();
    c->addLabel(2, "start");
    c->addLabel(5, "game");
    d.show(c);
    struct Case {
        int frame;
        std::string label;
    };
    // Frame 1 lies before the first label and gives an empty string; frame 4 has no label of its
    // own and takes "start" from frame 2.
    for (auto [frame, label] :
         std::vector<Case>{{1, ""}, {2, "start"}, {4, "start"}, {5, "game"}, {6, "game"}}) {
        c->gotoAndStop(frame);
        EXPECT_EQ(c->currentLabel(), label) << "frame " << frame;
    }
    c->gotoAndStop("game");
    EXPECT_EQ(c->currentFrame(), 5);
    // An unknown label leaves the clip on frame 5 and only adds a trace, which the level tests
    // look for by the text "unknown label".
    c->gotoAndStop("nowhere");
    EXPECT_EQ(c->currentFrame(), 5);
    EXPECT_TRUE(d.traced("unknown label \"nowhere\""));
}
