// Region-by-region redraws must equal a full redraw after changes deep in the tree.
#include <gtest/gtest.h>

#include "rt/clip.h"
#include "rt/render.h"
#include "rt/testing/driver.h"

using namespace rt;

namespace {

// Redraws a changing scene with a renderer that has already drawn earlier states, then compares
// all 800x480 pixels with a renderer that starts from nothing. The fixture shows one red clip and
// renders it, so a test begins with an old picture that could go stale. Tests then change the
// tree, rendering in between where an intermediate picture matters, and expect a count of zero
// differing pixels.
std::shared_ptr<Clip> box(const char* n, double x, double y, double w, double h, uint32_t c) {
    auto b = make<Clip>();
    b->setName(n);
    b->graphics().beginFill(c);
    b->graphics().drawRect(0, 0, w, h);
    b->setPosition(x, y);
    return b;
}

// Pixels where the incremental renderer differs from a fresh full one.
int staleAfterRedraw(rt::testing::Driver& d, Renderer& incremental) {
    incremental.render(d.stage());
    // New on each call, so it has no old picture that could repeat the same stale pixels.
    Renderer full;
    full.renderAll(d.stage());
    int diff = 0;
    // Each comparison adds 0 or 1, which makes the result a pixel count.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x) diff += incremental.pixel(x, y) != full.pixel(x, y);
    return diff;
}

struct DirtyRegions : ::testing::Test {
    rt::testing::Driver d;
    Renderer r;
    std::shared_ptr<Clip> p = box("p", 0, 0, 10, 10, 0xFF0000);
    void SetUp() override {
        d.show(p);
        r.render(d.stage());
    }
};

}  // namespace

TEST_F(DirtyRegions, ParentMovedAfterItsChildMoved) {
    auto c = box("c", 0, 0, 20, 20, 0x00FF00);
    p->addChild(c);
    r.render(d.stage());
    // The child is drawn at 300,0 before its parent moves, so that is the spot to clear
    // afterwards, not 0,0 where it was first added.
    c->setX(300);
    r.render(d.stage());
    p->setY(300);
    EXPECT_EQ(staleAfterRedraw(d, r), 0);
}

TEST_F(DirtyRegions, ParentRemovedOrHiddenAfterAChildWasAdded) {
    for (bool remove : {true, false}) {
        // Lies at 400,200, far outside the parent's own 10x10 square, so taking the parent away
        // must also clear pixels there.
        auto late = box("late", 400, 200, 50, 50, 0x0000FF);
        p->addChild(late);
        r.render(d.stage());
        if (remove)
            d.stage().removeChild(p.get());
        else
            p->setVisible(false);
        EXPECT_EQ(staleAfterRedraw(d, r), 0) << (remove ? "removed" : "hidden");
        // Puts the fixture back for the second pass. Only the removing pass leaves p without a
        // parent, so only then is it shown again.
        p->removeChild(late.get());
        p->setVisible(true);
        if (!p->parent()) d.show(p);
        r.render(d.stage());
    }
}

TEST_F(DirtyRegions, ChildMovingInsideAGlowingParent) {
    auto c = box("c", 100, 100, 40, 40, 0x0000FF);
    p->addChild(c);
    p->setGlow(GlowFilter{.color = 0xFFFF00, .blurX = 12, .blurY = 12});
    r.render(d.stage());
    // The glow reaches past the child's own box, so its blurred rim must go at the old place and
    // appear at the new one.
    c->setX(400);
    EXPECT_EQ(staleAfterRedraw(d, r), 0);
}

TEST_F(DirtyRegions, ManyChangesWhileNobodyRendersAreAllDrawn) {
    // More changes than are kept before the list is swept, half of them of objects gone.
    std::vector<std::shared_ptr<Clip>> kept;
    for (int i = 0; i < 10000; ++i) {
        // The remainders keep x below 780 and y below 460, so the 4x4 boxes stay on the stage even
        // after the later shift by 1. Each has its own colour, which makes a wrong order of
        // overlapping boxes visible.
        auto b = box("b", (i * 7) % 780, (i * 13) % 460, 4, 4, 0x00FF00u + uint32_t(i));
        d.show(b);
        if (i % 2)
            d.stage().removeChild(b.get());
        else
            kept.push_back(b);
    }
    for (auto& b : kept) b->setX(b->x() + 1);
    EXPECT_EQ(staleAfterRedraw(d, r), 0);
}
