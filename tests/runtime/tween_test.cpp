/*
 * Samples the named easing functions directly, then starts property tweens on shapes and drives
 * them by advancing a runtime step by step. Durations and delays are given in seconds but the
 * runtime is advanced in milliseconds, so an expected value follows from the start, the target,
 * the ease and the time advanced. Completion callbacks write into locals of the test, and trace
 * lines are collected through a temporary sink. The later tests cover how a tween ends: by
 * finishing, by replacement, by losing its object or by having its domain dropped.
 */
#include "rt/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/runtime.h"
#include "rt/shape.h"
#include "rt/trace.h"

namespace {

using rt::TweenProp;

// The two samples lie on either side of the midpoint, so an in-out curve is checked in both
// halves. For easeInOutQuad, 0.25 gives 2 * 0.25² = 0.125 and 0.7 gives 1 - 2 * 0.3² = 0.82.
struct EaseCase {
    const char* name;
    double at25, at70;  // reference values of the standard curves
};

// Back and elastic curves leave the range 0 to 1 on purpose: easeInBack is below 0 at 0.25 and
// easeOutBack above 1 at 0.7. Clamping an ease's result would break these rows.
const EaseCase kEases[] = {
    {"linear", 0.25, 0.7},
    {"easeInQuad", 0.0625, 0.49},
    {"easeOutQuad", 0.4375, 0.91},
    {"easeInOutQuad", 0.125, 0.82},
    {"easeInCubic", 0.015625, 0.343},
    {"easeOutCubic", 0.578125, 0.973},
    {"easeInOutCubic", 0.0625, 0.892},
    {"easeInExpo", 0.00552427172802, 0.125},
    {"easeOutExpo", 0.823223304703, 0.9921875},
    {"easeInOutExpo", 0.015625, 0.96875},
    {"easeInBack", -0.0641365625, 0.09286774},
    {"easeOutBack", 0.8174096875, 1.08019954},
    {"easeInOutBack", -0.09968184375, 1.078833484},
    {"easeInElastic", -0.00552427172802, 0.125},
    {"easeOutElastic", 0.911611652352, 1.00390625},
    {"easeInOutElastic", 0.0119694444237, 0.976061111153},
    {"easeInBounce", 0.02734375, 0.319375},
    {"easeOutBounce", 0.47265625, 0.930625},
    {"easeInOutBounce", 0.1171875, 0.955},
};

TEST(Ease, EveryNamedCurveMatchesTheStandardOne) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        rt::EaseFn f = rt::easeByName(c.name);
        // Stops here on null, because the next lines call through the pointer.
        ASSERT_NE(f, nullptr);
        // The ends are held to a tighter tolerance than the samples. The plain easeInExpo formula
        // 2^(10(t - 1)) gives about 0.001 at t = 0, so such a curve has to treat its end point
        // separately.
        EXPECT_DOUBLE_EQ(f(0), 0);
        EXPECT_DOUBLE_EQ(f(1), 1);
        EXPECT_NEAR(f(0.25), c.at25, 1e-9);
        EXPECT_NEAR(f(0.7), c.at70, 1e-9);
    }
}

// Collects trace lines while it lives and puts the former sink back afterwards. The installed
// lambda holds this object's address, so the object must stay where it was built, and nested
// captures must end in reverse order, as scoped locals do.
class TraceCapture {
  public:
    TraceCapture() {
        previous_ = rt::setTraceSink([this](const std::string& l) { lines.push_back(l); });
    }
    ~TraceCapture() { rt::setTraceSink(previous_); }
    std::vector<std::string> lines;

  private:
    rt::TraceSink previous_;
};

TEST(Ease, UnknownNameIsAnErrorNotADefault) {
    TraceCapture traces;
    // Near misses of real names: a letter too many, the wrong case, a name cut short, a family
    // without its direction. Lookup has to match exactly, and each failed lookup leaves one trace
    // line, hence five.
    for (const char* name : {"easeOutExpoo", "", "EaseOutQuad", "easeOut", "quad"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rt::easeByName(name), nullptr);
    }
    EXPECT_EQ(traces.lines.size(), 5u);
    EXPECT_NE(traces.lines[0].find("easeOutExpoo"), std::string::npos);
}

class TweenTest : public ::testing::Test {
  protected:
    rt::Runtime runtime{rt::Settings{}};
    // Declared after the runtime because its initialiser calls onStage(), which already uses the
    // runtime's stage.
    std::shared_ptr<rt::Shape> obj = onStage();

    std::shared_ptr<rt::Shape> onStage() {
        auto s = rt::make<rt::Shape>();
        s->graphics().beginFill(0xFF0000);
        s->graphics().drawRect(0, 0, 10, 10);
        runtime.stage().addChild(s);
        return s;
    }
};

TEST_F(TweenTest, MovesEachPropertyAlongItsEase) {
    ASSERT_TRUE(rt::tweenTo(obj.get(), {.seconds = 1,
                                        .to = {{TweenProp::X, 100},
                                               {TweenProp::Y, -40},
                                               {TweenProp::ScaleX, 3},
                                               {TweenProp::ScaleY, 0},
                                               {TweenProp::Alpha, 0}},
                                        .ease = "linear"}));
    // Half of a linear second puts each property midway between its start and its target: scaleX
    // goes from 1 to 3 and reads 2, scaleY goes from 1 to 0 and reads 0.5.
    runtime.advance(500);
    EXPECT_NEAR(obj->x(), 50, 1e-6);
    EXPECT_NEAR(obj->y(), -20, 1e-6);
    EXPECT_NEAR(obj->scaleX(), 2, 1e-6);
    EXPECT_NEAR(obj->scaleY(), 0.5, 1e-6);
    EXPECT_NEAR(obj->alpha(), 0.5, 1e-6);
    // Runs 100 ms past the end. The exact comparisons below require the last step to land on the
    // target itself, with no interpolation residue.
    runtime.advance(600);
    EXPECT_EQ(obj->x(), 100);
    EXPECT_EQ(obj->alpha(), 0);
    EXPECT_EQ(runtime.tweens().active(), 0u);
}

TEST_F(TweenTest, CompletionRunsOnceAfterFinalValuesInTheTweensDomain) {
    struct Call {
        int slot, item;
        double x;
        int domain;
    };
    std::vector<Call> calls;
    {
        // The scope closes before any time passes, so the callback sees domain 6 only if the tween
        // remembers the domain it was started in.
        rt::DomainScope scope(6);
        // Captured by value, since both locals are gone by the time the callback runs.
        int slot = 3, item = 7;
        rt::tweenTo(obj.get(), {.seconds = 0.5,
                                .to = {{TweenProp::X, 70}},
                                .ease = "easeOutExpo",
                                .onComplete = [&calls, this, slot, item] {
                                    calls.push_back({slot, item, obj->x(), rt::currentDomain()});
                                }});
    }
    runtime.advance(2000);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].slot, 3);
    EXPECT_EQ(calls[0].item, 7);
    EXPECT_EQ(calls[0].x, 70);
    EXPECT_EQ(calls[0].domain, 6);
}

TEST_F(TweenTest, NewTweenOfAPropertyReplacesTheRunningOneWithoutCompletingIt) {
    bool firstDone = false, secondDone = false;
    rt::tweenTo(obj.get(),
                {.seconds = 1, .to = {{TweenProp::X, 100}}, .ease = "linear", .onComplete = [&] {
                     firstDone = true;
                 }});
    runtime.advance(500);
    rt::tweenTo(obj.get(),
                {.seconds = 0.5, .to = {{TweenProp::X, -10}}, .ease = "linear", .onComplete = [&] {
                     secondDone = true;
                 }});
    // Long enough for both tweens to have ended, so a first tween that was still running would
    // have set firstDone and pulled x to 100.
    runtime.advance(2000);
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(obj->x(), -10);
}

TEST_F(TweenTest, ReplacementIsPerPropertyTheRestRunsOn) {
    bool firstDone = false;
    rt::tweenTo(obj.get(), {.seconds = 1,
                            .to = {{TweenProp::X, 100}, {TweenProp::Alpha, 0}},
                            .ease = "linear",
                            .onComplete = [&] { firstDone = true; }});
    runtime.advance(300);
    // Takes X away at 300 ms while the first tween keeps Alpha. The first still reaches its end at
    // 1000 ms and reports completion, because one of its properties was left to it.
    rt::tweenTo(obj.get(), {.seconds = 0.2, .to = {{TweenProp::X, 5}}, .ease = "linear"});
    runtime.advance(1000);
    EXPECT_EQ(obj->x(), 5);
    EXPECT_EQ(obj->alpha(), 0);
    EXPECT_TRUE(firstDone);
}

TEST_F(TweenTest, ObjectTakenOffTheStageDropsItsTweenSilently) {
    bool done = false;
    rt::tweenTo(obj.get(),
                {.seconds = 1, .to = {{TweenProp::X, 100}}, .ease = "linear", .onComplete = [&] {
                     done = true;
                 }});
    runtime.advance(500);
    runtime.stage().removeChild(obj.get());
    // Read after the removal and before more time passes, so any later write by the tween would
    // show as a difference.
    const double leftAt = obj->x();
    runtime.advance(1000);
    EXPECT_FALSE(done);
    EXPECT_EQ(obj->x(), leftAt);
    EXPECT_EQ(runtime.tweens().active(), 0u);
}

TEST_F(TweenTest, DestroyedObjectDropsItsTweenSilently) {
    bool done = false;
    rt::tweenTo(obj.get(),
                {.seconds = 1, .to = {{TweenProp::Y, 100}}, .onComplete = [&] { done = true; }});
    runtime.advance(100);
    runtime.stage().removeChild(obj.get());
    // Releases the test's own handle once the stage has let go of the shape. The tween was given a
    // plain pointer, so the engine has to notice the loss before its next write.
    obj.reset();
    runtime.advance(2000);
    EXPECT_FALSE(done);
    EXPECT_EQ(runtime.tweens().active(), 0u);
}

TEST_F(TweenTest, OffStageObjectStillTweens) {
    // Never added to a stage. Leaving the stage ends a tween, but merely not being on one does
    // not.
    auto loose = rt::make<rt::Shape>();
    rt::tweenTo(loose.get(), {.seconds = 0.5, .to = {{TweenProp::X, 40}}});
    runtime.advance(1000);
    EXPECT_EQ(loose->x(), 40);
}

TEST_F(TweenTest, CurvedPathPassesThroughItsPoint) {
    rt::tweenTo(obj.get(), {.seconds = 1,
                            .to = {{TweenProp::X, 200}, {TweenProp::Y, 0}},
                            .ease = "linear",
                            .path = {{100, 200}}});
    // Straight legs through the point would put y at exactly 100 after a quarter of the time. A
    // quadratic curve through (100, 200) at half time gives 150, so the bounds tell the two apart.
    runtime.advance(250);
    // A curve, not the straight line from start to end, nor a corner at the point.
    EXPECT_GT(obj->y(), 100);
    EXPECT_LT(obj->y(), 200);
    runtime.advance(250);
    EXPECT_NEAR(obj->x(), 100, 1e-6);
    EXPECT_NEAR(obj->y(), 200, 1e-6);
    runtime.advance(600);
    EXPECT_EQ(obj->x(), 200);
    EXPECT_EQ(obj->y(), 0);
}

TEST_F(TweenTest, SinglePointPathGoesStraightToIt) {
    // With no target list, the single path point is the destination. From (0, 50) to (-800, 0) the
    // halfway position is (-400, 25).
    obj->setPosition(0, 50);
    bool done = false;
    rt::tweenTo(obj.get(),
                {.seconds = 0.8, .ease = "linear", .path = {{-800, 0}}, .onComplete = [&] {
                     done = true;
                 }});
    runtime.advance(400);
    EXPECT_NEAR(obj->x(), -400, 1e-6);
    EXPECT_NEAR(obj->y(), 25, 1e-6);
    runtime.advance(500);
    EXPECT_EQ(obj->x(), -800);
    EXPECT_EQ(obj->y(), 0);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, DelayHoldsTheStart) {
    rt::tweenTo(obj.get(),
                {.seconds = 0.5, .to = {{TweenProp::X, 100}}, .ease = "linear", .delay = 0.5});
    runtime.advance(400);
    EXPECT_EQ(obj->x(), 0);
    // This step crosses the end of the delay at 500 ms. The part beyond it must count towards the
    // tween: 300 of 500 ms gives 60.
    runtime.advance(400);  // 300 ms into its half second
    EXPECT_NEAR(obj->x(), 60, 1e-6);
}

TEST_F(TweenTest, UnknownEaseStartsNothing) {
    TraceCapture traces;
    EXPECT_FALSE(rt::tweenTo(obj.get(), {.to = {{TweenProp::X, 100}}, .ease = "easeOutQuint"}));
    EXPECT_EQ(runtime.tweens().active(), 0u);
    EXPECT_EQ(traces.lines.size(), 1u);
}

TEST_F(TweenTest, DropDomainEndsTheModulesTweensWithoutCompletion) {
    bool done = false;
    auto other = onStage();
    {
        rt::DomainScope scope(4);
        rt::tweenTo(obj.get(), {.to = {{TweenProp::X, 100}}, .onComplete = [&] { done = true; }});
    }
    // Started outside the scope, so it does not belong to domain 4 and must survive the drop.
    rt::tweenTo(other.get(), {.to = {{TweenProp::X, 100}}});
    EXPECT_EQ(runtime.tweens().activeForDomain(4), 1u);
    runtime.tweens().dropDomain(4);
    EXPECT_FALSE(runtime.tweens().isTweening(obj.get()));
    EXPECT_TRUE(runtime.tweens().isTweening(other.get()));
    runtime.advance(1000);
    EXPECT_FALSE(done);
    EXPECT_EQ(other->x(), 100);
}

TEST_F(TweenTest, CompletionCanChainANewTween) {
    std::vector<double> ends;
    rt::tweenTo(obj.get(), {.seconds = 0.2, .to = {{TweenProp::ScaleX, 0.5}}, .onComplete = [&] {
                                ends.push_back(obj->scaleX());
                                // Starts a tween on the same property from inside the completion
                                // of the last one, so the engine must allow its set of tweens to
                                // change during that call. Both runs, 400 ms together, fit into
                                // the single advance below.
                                rt::tweenTo(obj.get(),
                                            {.seconds = 0.2,
                                             .to = {{TweenProp::ScaleX, 1}},
                                             .onComplete = [&] { ends.push_back(obj->scaleX()); }});
                            }});
    runtime.advance(1000);
    EXPECT_EQ(ends, (std::vector<double>{0.5, 1}));
}

}  // namespace
