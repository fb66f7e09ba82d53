/*
 * Runs a puzzle in which stamps are dragged from their sources onto areas. Frame 1 waits for the
 * start flag, frame 2 is the puzzle and frame 3 the solved state. A press on a source puts that
 * size's stamp under the pointer, and the release reveals the fill of an area it touches and sends
 * the stamp back to its parking place. Enough hits set the solved flag, take the listeners off and
 * lead to frame 3.
 */
#include "classbased/stamp_puzzle.h"

#include "classbased/game_mc.h"
#include "rt/runtime.h"
#include "rt/stage.h"

namespace classbased {

namespace {
// Only the sources are made to take the pointer. Areas, fills and stamps ignore it, so a stamp on
// top does not block the press on what lies below.
rt::DisplayObjectPtr picture(StampPuzzle::Art art, bool takesPointer) {
    auto c = rt::make<rt::Clip>();
    if (art) art(c->graphics());
    c->setMouseChildren(false);
    c->setMouseEnabled(takesPointer);
    return c;
}
// Turns a zero-based index into a name counted from 1: the prefix "a" with k = 0 gives a1.
std::string nth(const std::string& prefix, size_t k) {
    return prefix + std::to_string(k + 1);
}
}  // namespace

StampPuzzle::StampPuzzle(const Row& row) : RoleClip(3), row_(row) {
    placeFrames(row_.art);
    placeHit(row_.hit);
    // The make functions hold references to these entries of row_, so the list of sizes must not
    // be changed while the clip exists.
    for (const auto& s : row_.sizes) {
        for (size_t k = 0; k < s.areas.size(); ++k) {
            rt::Point at = s.areas[k];
            place({.name = nth(s.areaPrefix, k),
                   .from = 2,
                   .to = 2,
                   .x = at.x,
                   .y = at.y,
                   .make = [&s] { return picture(s.areaArt, false); }});
            place({.name = nth(s.fillPrefix, k),
                   .from = 2,
                   .to = 2,
                   .x = at.x,
                   .y = at.y,
                   .make = [&s] { return picture(s.fillArt, false); }});
        }
        place({.name = s.source,
               .from = 2,
               .to = 2,
               .x = s.sourceAt.x,
               .y = s.sourceAt.y,
               .make = [&s] { return picture(s.sourceArt, true); }});
    }
    // The stamps on top of everything, so the one being dragged is seen over the areas.
    for (const auto& s : row_.sizes)
        place(
            {.name = s.stamp, .from = 2, .to = 2, .x = row_.park.x, .y = row_.park.y, .make = [&s] {
                 return picture(s.stampArt, false);
             }});

    addFrameScript(1, [this] {
        stop();
        if (flag(row_.startFlag)) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
        stop();
        // Each entry to frame 2 starts afresh, with no stamp in hand and no hits counted.
        current_ = nullptr;
        hitcount = 0;
        if (flag(row_.solvedFlag))
            gotoAndStop(3);
        else
            arm();
        // Only the fills that stand here: after the solve this clip has moved on to frame 3.
        for (const auto& s : row_.sizes)
            for (size_t k = 0; k < s.areas.size(); ++k)
                if (auto* fill = getChildByName(nth(s.fillPrefix, k))) fill->setVisible(false);
    });
    addFrameScript(3, [this] { runLastFrame(row_.last); });
}

// The release is heard on the stage because the pointer can be let go anywhere. The names used
// here must match those in disarm(), which removes the listeners by name.
void StampPuzzle::arm() {
    for (const auto& s : row_.sizes)
        if (auto* src = dynamic_cast<rt::InteractiveObject*>(getChildByName(s.source))) {
            src->setHandCursor(true);
            src->addEventListener(rt::ev::mouseDown, s.handler,
                                  [this, &s](rt::Event&) { pick(s); });
        }
    if (rt::Stage* st = stage())
        st->addStageListener(rt::ev::mouseUp, "releasefun", this,
                             [this](rt::Event&) { releasefun(); });
}

void StampPuzzle::disarm() {
    for (const auto& s : row_.sizes)
        if (auto* src = dynamic_cast<rt::InteractiveObject*>(getChildByName(s.source))) {
            src->removeEventListener(rt::ev::mouseDown, s.handler);
            src->setHandCursor(false);
        }
    if (rt::Stage* st = stage()) st->removeStageListener(rt::ev::mouseUp, "releasefun");
}

void StampPuzzle::pick(const Size& size) {
    auto* stamp = child<rt::Clip>(size.stamp);
    if (!stamp) return;
    // Points into row_.sizes and tells releasefun which stamp and which areas belong together.
    current_ = &size;
    stamp->startDrag(true);  // its origin under the pointer
}

void StampPuzzle::releasefun() {
    if (!current_) return;
    const Size& s = *current_;
    auto* stamp = child<rt::Clip>(s.stamp);
    if (!stamp) return;
    // Takes the first free area of this size that the stamp touches by pixels. An area whose fill
    // is visible is already used and is passed over, so it cannot be counted twice.
    for (size_t k = 0; k < s.areas.size(); ++k) {
        auto* area = getChildByName(nth(s.areaPrefix, k));
        auto* fill = getChildByName(nth(s.fillPrefix, k));
        if (!area || !fill || fill->visible()) continue;
        if (!stamp->hitTestPixels(*area)) continue;
        ++hitcount;
        fill->setVisible(true);
        // One release fills one area at most, even when the stamp lies across two.
        break;
    }
    // The stamp goes back to its parking place whether it hit or missed, ready for the next press.
    stamp->stopDrag();
    stamp->setPosition(row_.park.x, row_.park.y);
    successfun();
}

// Hits are counted across all sizes together. With a solveCount of 3, the first two return here
// and the third solves the puzzle. The listeners go before the delay starts, so no more stamps can
// be picked up while it runs.
void StampPuzzle::successfun() {
    if (hitcount < row_.solveCount) return;
    setFlag(row_.solvedFlag, true);
    disarm();
    rt::setTimeout(this, row_.solveDelayMs, [this] { gotoAndStop(3); });
}

}  // namespace classbased
