// Objects joining and leaving the tree while handlers, scripts and drags are running.
#include <gtest/gtest.h>

#include "rt/clip.h"
#include "rt/testing/driver.h"

using namespace rt;

namespace {

// The rectangle starts at the clip's own origin, so the clip's position is also the top left
// corner of what is drawn.
std::shared_ptr<Clip> box(const char* n, double x, double y, double w, double h) {
    auto b = make<Clip>();
    b->setName(n);
    b->graphics().beginFill(0x884422);
    b->graphics().drawRect(0, 0, w, h);
    b->setPosition(x, y);
    return b;
}

// A clip whose placed child hears addedToStage; nested one level deeper too.
struct Nest : Clip {
    int* heard;
    // Depth counts down to zero: a start value of 2 makes clips of depth 2, 1 and 0 that share one
    // counter, hence three events. The factory captures by copy, so it does not depend on the
    // constructor's parameters still existing.
    explicit Nest(int* heard, int depth) : heard(heard) {
        if (depth > 0)
            place({.name = "kid", .make = [heard, depth] { return make<Nest>(heard, depth - 1); }});
        addEventListener(ev::addedToStage, "count", [heard](Event&) { ++*heard; });
    }
};

}  // namespace

TEST(Lifecycle, EachObjectHearsAddedToStageOnce) {
    rt::testing::Driver d;
    int heard = 0;
    d.show(make<Nest>(&heard, 2));
    EXPECT_EQ(heard, 3) << "one event for the clip, its child and its grandchild";
}

TEST(Lifecycle, RemovingItselfAgainInARemovalHandlerRemovesOnce) {
    rt::testing::Driver d;
    auto g = box("g", 0, 0, 50, 50);
    auto k = box("k", 0, 0, 10, 10);
    g->addChild(k);
    d.show(g);
    int gHeard = 0, kHeard = 0;
    g->addEventListener(ev::removedFromStage, "cleanup", [&](Event&) {
        // The count is capped so that a removal which fires the event again ends at 10 and fails
        // the checks instead of recursing without end.
        if (++gHeard < 10 && g->parent()) g->parent()->removeChild(g.get());
    });
    k->addEventListener(ev::removedFromStage, "cleanup", [&](Event&) {
        if (++kHeard < 10 && k->parent()) k->parent()->removeChild(k.get());
    });
    // Only g is taken off directly. k leaves with it, and k's own handler then detaches it from g,
    // which is why both parents are null afterwards.
    d.stage().removeChild(g.get());
    EXPECT_EQ(gHeard, 1);
    EXPECT_EQ(kHeard, 1);
    EXPECT_EQ(g->parent(), nullptr);
    EXPECT_EQ(k->parent(), nullptr);
}

TEST(Lifecycle, StopDragWhileOffTheStageEndsTheDrag) {
    rt::testing::Driver d;
    auto a = box("a", 0, 0, 50, 50);
    auto bar = box("bar", 600, 0, 100, 100);
    d.show(bar);
    d.show(a);
    a->addEventListener(ev::mouseDown, "downFun", [&](Event&) { a->startDrag(); });
    // The order matters: a is off the stage when stopDrag runs, and is then placed at 0 under bar.
    // A drag still active would pull it away at the later pointer move.
    a->addEventListener(ev::mouseUp, "upFun", [&](Event&) {
        d.stage().removeChild(a.get());
        a->stopDrag();
        bar->addChild(a);
        a->setPosition(0, 0);
    });
    d.dragPoints({25, 25}, {300, 300}, 2);
    EXPECT_EQ(d.stage().dragged(), nullptr);
    d.moveTo(100, 400);
    EXPECT_EQ(a->x(), 0);
}

TEST(Lifecycle, PlacedChildMovedByItsParentsScriptStillEnters) {
    rt::testing::Driver d;
    int kidScripts = 0;
    auto p = make<Clip>(2);
    p->place({.name = "kid", .from = 1, .to = 2, .make = [&] {
                  auto k = make<Clip>(3);
                  k->addFrameScript(1, [&] { ++kidScripts; });
                  return k;
              }});
    // Frame 1 of the parent moves the freshly placed kid under a holder. The kid's own frame 1
    // script must still run exactly once, and the kid must play on although p itself is stopped.
    p->addFrameScript(1, [&] {
        p->stop();
        auto holder = make<Clip>();
        holder->setName("holder");
        p->addChild(holder);
        holder->addChild(p->sharedChild(p->getChildByName("kid")));
    });
    d.show(p);
    d.frames(1);
    EXPECT_EQ(kidScripts, 1);
    EXPECT_GT(d.clip("holder.kid").currentFrame(), 1) << "it plays like any entered clip";
}

TEST(Lifecycle, GotoFromAChildsAddedHandlerDuringABuildWins) {
    rt::testing::Driver d;
    auto n = make<Clip>(2);
    std::vector<std::string> log;
    n->place({.name = "a", .from = 1, .to = 1, .make = [&] {
                  auto k = make<Clip>();
                  // This runs while frame 1 is still being built. The jump to frame 2 has to win,
                  // so b must be gone, z alone may remain and script 1 must not run.
                  k->addEventListener(ev::addedToStage, "init", [&](Event&) { n->gotoAndStop(2); });
                  return k;
              }});
    n->place(1, 1, "b", [] { return make<Clip>(); });
    n->place(2, 2, "z", [] { return make<Clip>(); });
    n->addFrameScript(1, [&] { log.push_back("1"); });
    n->addFrameScript(2, [&] { log.push_back("2"); });
    d.show(n);
    std::string kids;
    for (auto& c : n->children()) kids += c->name() + " ";
    EXPECT_EQ(n->currentFrame(), 2);
    EXPECT_EQ(kids, "z ");
    EXPECT_EQ(log, (std::vector<std::string>{"2"}));
}
