/*
 * Runs a square sliding puzzle on frame 1 and its solved picture on frame 2. The cells M1, M2 and
 * so on never change places for good: the frame a cell shows is the tile it holds, and the highest
 * frame, side times side, marks the hole. A click on a cell beside the hole slides that cell over
 * it, then puts the cells back home and exchanges the two frames. After each slide the board is
 * checked, and a solved one sets the flag and moves on after a delay.
 */
#include "classbased/sliding_tile_puzzle.h"

#include "classbased/game_mc.h"
#include "rt/runtime.h"
#include "rt/tween.h"

namespace classbased {

namespace {
// One square of the board, with a frame for each tile face. Each frame stops, so a face stays
// until gotoAndStop picks another.
class Cell : public rt::Clip {
  public:
    Cell(int frames, FrameArt art) : rt::Clip(frames) {
        for (int f = 1; f <= frames && art; ++f) {
            rt::Graphics g;
            art(f, g);
            placeArt(f, f, std::move(g));
        }
        setMouseChildren(false);
        for (int f = 1; f <= frames; ++f) addFrameScript(f, [this] { stop(); });
        stop();
    }
};
}  // namespace

SlidingTilePuzzle::SlidingTilePuzzle(const Row& row) : RoleClip(2), row_(row) {
    placeFrames(row_.art);
    const int cells = row_.side * row_.side;
    // Index 0 is unused so that home_[n] matches the cell named M followed by n.
    home_.assign(cells + 1, {});
    for (int n = 1; n <= cells; ++n) {
        // Cells fill row by row. With side 3, cell 5 has column 4 % 3 = 1 and row 4 / 3 = 1, so it
        // sits one cell right of and one below the origin.
        double x = row_.origin.x + ((n - 1) % row_.side) * row_.cell;
        double y = row_.origin.y + ((n - 1) / row_.side) * row_.cell;
        home_[n] = {x, y};
        FrameArt art = row_.cellArt;
        place({.name = "M" + std::to_string(n),
               .from = 1,
               .to = 1,
               .x = x,
               .y = y,
               .make = [cells, art] { return rt::make<Cell>(cells, art); }});
    }
    placeHit(row_.hit);
    placeParts(row_.solvedParts, 2, 2);
    addFrameScript(1, [this, cells] {
        stop();
        tempArr.clear();
        // A solved board skips the set-up and goes directly to the solved picture.
        if (flag(row_.solvedFlag)) {
            gotoAndStop(2);
            return;
        }
        for (int n = 1; n <= cells; ++n) {
            rt::Clip* c = cell(n);
            if (!c) continue;
            // A start list shorter than the board is allowed: with four entries, cells 1 to 4 take
            // theirs and cell 5 shows frame 5.
            c->gotoAndStop(n < static_cast<int>(row_.start.size() + 1) ? row_.start[n - 1] : n);
            c->setHandCursor(true);
            c->setPosition(home_[n].x, home_[n].y);
            c->addEventListener(rt::ev::click, "swapfun", [this, n](rt::Event&) { swapfun(n); });
        }
    });
    addFrameScript(2, [this] {
        stop();
        showParts(row_.solvedParts);
        runLastFrame(row_.last);
    });
}

rt::Clip* SlidingTilePuzzle::cell(int n) {
    return child<rt::Clip>("M" + std::to_string(n));
}

// Returns the cells above, left, right and below, leaving out those beyond an edge. With side 3,
// cell 1 gives 2 and 4, and cell 6 gives 3, 5 and 9, so no row wraps into the next.
std::vector<int> SlidingTilePuzzle::neighbours(int n) const {
    const int s = row_.side, r = (n - 1) / s, c = (n - 1) % s;
    std::vector<int> out;
    if (r > 0) out.push_back(n - s);
    if (c > 0) out.push_back(n - 1);
    if (c + 1 < s) out.push_back(n + 1);
    if (r + 1 < s) out.push_back(n + s);
    return out;
}

// Looks for the hole among the neighbours of cell n and slides n into it. If no neighbour is the
// hole, the click does nothing.
void SlidingTilePuzzle::swapfun(int n) {
    if (sliding()) return;
    const int empty = row_.side * row_.side;
    rt::Clip* moving = cell(n);
    if (!moving) return;
    for (int m : neighbours(n)) {
        rt::Clip* hole = cell(m);
        if (!hole || hole->currentFrame() != empty) continue;
        moving->setGlow(row_.glow);
        // Names are kept instead of pointers, so the later timer looks the two cells up again
        // before it clears their glow.
        tempArr = {moving->name(), hole->name()};
        // The face has to be remembered here, since the moving cell is given the hole's frame
        // before the other cell receives this one.
        cframe = moving->currentFrame();
        // Brought to the top so that it passes over the other cells while it slides.
        setChildIndex(moving, numChildren() - 1);
        // Only the puzzle stops listening: the room, the bar and the arrows stay live.
        setMouseEnabled(false);
        setMouseChildren(false);
        rt::Point to = home_[m];
        rt::tweenTo(moving, {.seconds = row_.slideSeconds,
                             .to = {{rt::TweenProp::X, to.x}, {rt::TweenProp::Y, to.y}},
                             .ease = "easeOutQuad",
                             .onComplete = [this, n, m] {
                                 rt::Clip* a = cell(n);
                                 rt::Clip* b = cell(m);
                                 if (!a || !b) return;
                                 // Putting the cells home and exchanging the frames in one go
                                 // looks the same as the slide's end. If cell 5 slid into the hole
                                 // at 6, then 5 now shows the hole and 6 shows the old face of 5.
                                 for (int k = 1; k < static_cast<int>(home_.size()); ++k)
                                     if (rt::Clip* c = cell(k))
                                         c->setPosition(home_[k].x, home_[k].y);
                                 a->gotoAndStop(row_.side * row_.side);
                                 b->gotoAndStop(cframe);
                                 checkans();
                                 rt::setTimeout(this, 10, [this] {
                                     setMouseEnabled(true);
                                     setMouseChildren(true);
                                     for (const auto& name : tempArr)
                                         if (auto* c = getChildByName(name))
                                             c->setGlow(std::nullopt);
                                     tempArr.clear();
                                 });
                             }});
        return;
    }
}

// Solved means that each cell n exists and shows frame n, which puts the hole in the last cell.
// The flag is stored at once and only the change of frame waits for the delay.
void SlidingTilePuzzle::checkans() {
    const int cells = row_.side * row_.side;
    int right = 0;
    for (int n = 1; n <= cells; ++n)
        if (rt::Clip* c = cell(n); c && c->currentFrame() == n) ++right;
    if (right != cells) return;
    setFlag(row_.solvedFlag, true);
    rt::setTimeout(this, row_.solveDelayMs, [this] { gotoAndStop(2); });
}

}  // namespace classbased
