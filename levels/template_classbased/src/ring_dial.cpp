/*
 * Runs a dial whose buttons turn rings, over three frames: waiting for waitFlag, taking clicks,
 * and solved. A button plays its rings on to their next resting frame. A ring that completes its
 * round returns to frame 1 and calls checkansfun on its parent, which opens the dial once every
 * ring rests on frame 1.
 */
#include "classbased/ring_dial.h"

#include <algorithm>

#include "classbased/game_mc.h"
#include "rt/runtime.h"

namespace classbased {

DialRing::DialRing(int frames, int restEvery, FrameArt art, std::string solvedFlag)
    : RoleClip(std::max(2, frames)) {
    placeFrames(art);
    setMouseEnabled(false);
    setMouseChildren(false);
    // Rests fall on the multiples of restEvery below the last frame: 25 frames with a rest every 8
    // stop at 8, 16 and 24. restEvery must be above zero, or the loop would not advance.
    for (int f = restEvery; f < totalFrames(); f += restEvery)
        addFrameScript(f, [this] { stop(); });
    // The last frame is a passage back to frame 1. arriving_ must be set before the jump, because
    // the script on frame 1 reads it.
    addFrameScript(totalFrames(), [this] {
        arriving_ = true;
        gotoAndStop(1);
    });
    // Only a turn onto frame 1 tests: a ring shown or set up there never opens the dial.
    addFrameScript(1, [this, solvedFlag] {
        stop();
        bool turned = arriving_;
        // Cleared on each visit, so one full turn leads to one test at most.
        arriving_ = false;
        if (!turned || flag(solvedFlag)) return;
        if (auto* dial = dynamic_cast<RingDial*>(parent())) dial->checkansfun();
    });
    stop();
}

// A ring already moving ignores the call, so quick clicks do not add up to extra steps.
void DialRing::turn() {
    if (!isPlaying()) play();
}

RingDial::RingDial(const Row& row) : RoleClip(3), row_(row) {
    placeFrames(row_.art);
    placeHit(row_.hit);
    for (const auto& r : row_.rings) {
        // The rings stand on all three frames and so remain when the dial is solved, while the
        // buttons exist on frame 2 alone.
        place({.name = r.name, .from = 1, .to = 3, .x = r.at.x, .y = r.at.y, .make = [this] {
                   return rt::make<DialRing>(row_.ringFrames, row_.restEvery, row_.ringArt,
                                             row_.solvedFlag);
               }});
    }
    for (const auto& b : row_.buttons) {
        Art art = b.art;
        place({.name = b.name, .from = 2, .to = 2, .x = b.at.x, .y = b.at.y, .make = [art] {
                   auto c = rt::make<rt::Clip>();
                   if (art) art(c->graphics());
                   c->setMouseChildren(false);
                   return c;
               }});
    }
    addFrameScript(1, [this] {
        stop();
        // A dial with no waitFlag starts taking clicks at once.
        if (row_.waitFlag.empty() || flag(row_.waitFlag)) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
        stop();
        if (flag(row_.solvedFlag)) {
            gotoAndStop(3);
            return;
        }
        for (const auto& b : row_.buttons)
            if (auto* btn = getChildByName(b.name))
                btn->addEventListener(rt::ev::click, "rotatefun",
                                      [this, &b](rt::Event&) { rotatefun(b); });
        for (const auto& r : row_.rings)
            if (auto* ring = child<DialRing>(r.name)) ring->gotoAndStop(r.start);
    });
    addFrameScript(3, [this] { runLastFrame(row_.last); });
}

void RingDial::rotatefun(const Button& b) {
    for (const auto& name : b.rings)
        if (auto* ring = child<DialRing>(name)) ring->turn();
}

void RingDial::checkansfun() {
    if (!row_.waitFlag.empty() && currentFrame() != 2) return;
    for (const auto& r : row_.rings) {
        auto* ring = child<DialRing>(r.name);
        // When one button moves two rings home, the first to arrive gives up here while the other
        // still turns; the later arrival tests again.
        if (!ring || ring->currentFrame() != 1 || ring->turning()) return;
    }
    setFlag(row_.solvedFlag, true);
    // The buttons go dead before the optional delay, so no ring can be turned away from the solved
    // position.
    for (const auto& b : row_.buttons)
        if (auto* btn = getChildByName(b.name))
            btn->removeEventListener(rt::ev::click, "rotatefun");
    if (row_.solveDelayMs <= 0) {
        gotoAndStop(3);
        return;
    }
    rt::setTimeout(this, row_.solveDelayMs, [this] { gotoAndStop(3); });
}

}  // namespace classbased
