/*
 * Runs a square board of picture tiles on which two clicks on neighbouring tiles exchange their
 * pictures. A tile's current frame is its picture, so the tiles' frames hold the state of the
 * puzzle. Frame 1 deals the start pictures and listens for clicks; swapfun keeps the selection in
 * tempArr and cframe, makes the exchange and calls checkans, and swapfun2 ends the pause that
 * follows. Once the frames match the goal, checkans sets the solved flag and plays on from frame 2
 * after a delay.
 */
#include "classbased/tile_swap_puzzle.h"

#include <algorithm>

#include "classbased/game_mc.h"
#include "rt/runtime.h"

namespace classbased {

namespace {
class Tile : public rt::Clip {
  public:
    // A count of 0 still gives a clip of one frame, and without art the frames stay blank.
    Tile(int frames, FrameArt art) : rt::Clip(std::max(1, frames)) {
        for (int f = 1; f <= totalFrames() && art; ++f) {
            rt::Graphics g;
            art(f, g);
            placeArt(f, f, std::move(g));
        }
        setMouseChildren(false);
        for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
        stop();
    }
};
}  // namespace

TileSwapPuzzle::TileSwapPuzzle(const Row& row) : RoleClip(std::max(2, row.totalFrames)), row_(row) {
    placeFrames(row_.art);
    for (int n = 1; n <= tiles(); ++n) {
        const int pictures = row_.pictures;
        FrameArt art = row_.tileArt;
        // The grid fills row by row: with side 3 and cell 50, tile 5 has column 4 % 3 = 1 and row
        // 4 / 3 = 1, so it stands 50 right of the origin and 50 below it.
        place({.name = "a" + std::to_string(n),
               .from = 1,
               .to = 1,
               .x = row_.origin.x + ((n - 1) % row_.side) * row_.cell,
               .y = row_.origin.y + ((n - 1) / row_.side) * row_.cell,
               .make = [pictures, art] { return rt::make<Tile>(pictures, art); }});
    }
    placeRewards(row_.last.rewards, totalFrames());
    addFrameScript(1, [this] {
        stop();
        tempArr.clear();
        dstr.clear();
        if (flag(row_.solvedFlag)) {
            gotoAndStop(totalFrames());
            return;
        }
        for (int n = 1; n <= tiles(); ++n) {
            rt::Clip* t = tile(n);
            if (!t) continue;
            const bool known = n <= static_cast<int>(row_.start.size());
            t->gotoAndStop(known ? row_.start[n - 1] : 1);
            t->setHandCursor(true);
            t->addEventListener(rt::ev::click, "swapfun", [this, n](rt::Event&) { swapfun(n); });
        }
    });
    if (row_.inputOff > 1 && row_.inputOff < totalFrames())
        addFrameScript(row_.inputOff, [this] { inputOff(); });
    if (row_.inputOn > 1 && row_.inputOn < totalFrames())
        addFrameScript(row_.inputOn, [this] { inputOn(); });
    addFrameScript(totalFrames(), [this] { runLastFrame(row_.last); });
}

rt::Clip* TileSwapPuzzle::tile(int n) {
    return child<rt::Clip>("a" + std::to_string(n));
}

// Only tiles that share an edge count: with side 3, tile 3 gives 2 and 6, but not 4, which begins
// the next row.
std::vector<int> TileSwapPuzzle::neighbours(int n) const {
    const int s = row_.side, r = (n - 1) / s, c = (n - 1) % s;
    std::vector<int> out;
    if (n < 1 || n > tiles()) return out;
    if (r > 0) out.push_back(n - s);
    if (c > 0) out.push_back(n - 1);
    if (c + 1 < s) out.push_back(n + 1);
    if (r + 1 < s) out.push_back(n + s);
    return out;
}

void TileSwapPuzzle::swapfun(int n) {
    rt::Clip* t = tile(n);
    if (!t) return;
    if (tempArr.empty()) {
        t->setGlow(row_.glow);
        tempArr = {n};
        dstr = std::to_string(n);
        cframe = t->currentFrame();
        return;
    }
    // Two entries mean an exchange is still being shown, so the click is ignored until swapfun2
    // empties the list.
    if (tempArr.size() != 1) return;
    const std::vector<int> next = neighbours(tempArr.front());
    rt::Clip* s = tile(tempArr.front());
    // Not a neighbour (or the selected tile itself): the selection stands.
    if (!s || std::find(next.begin(), next.end(), n) == next.end()) return;
    t->setGlow(row_.glow);
    tempArr.push_back(n);
    s->gotoAndStop(t->currentFrame());
    // The first tile has already changed, so its former picture comes from cframe: if it showed 7
    // and this one 2, they now show 2 and 7.
    t->gotoAndStop(cframe);
    checkans();
    setMouseEnabled(false);
    setMouseChildren(false);
    rt::setTimeout(this, row_.swapMs, [this] { swapfun2(); });
}

void TileSwapPuzzle::swapfun2() {
    setMouseEnabled(true);
    setMouseChildren(true);
    for (int n = 1; n <= tiles(); ++n)
        if (rt::Clip* t = tile(n)) t->setGlow(std::nullopt);
    tempArr.clear();
    dstr.clear();
}

void TileSwapPuzzle::checkans() {
    int count = 0;
    // A missing tile, or one past the end of the goal list, is not counted and so keeps the board
    // unsolved.
    for (int n = 1; n <= tiles(); ++n)
        if (rt::Clip* t = tile(n);
            t && n <= static_cast<int>(row_.goal.size()) && t->currentFrame() == row_.goal[n - 1])
            ++count;
    if (count != tiles()) return;
    // The gate is read only after an exchange, so opening it later does not by itself solve a
    // board that already matches.
    if (!row_.gateFlag.empty() && !flag(row_.gateFlag)) return;
    for (int n = 1; n <= tiles(); ++n)
        if (rt::Clip* t = tile(n)) {
            t->removeEventListener(rt::ev::click, "swapfun");
            t->setHandCursor(false);
        }
    setFlag(row_.solvedFlag, true);
    // Bound to the board: a board no longer shown opens on its next showing instead.
    rt::setTimeout(this, row_.solveDelayMs, [this] { gotoAndPlay(2); });
}

}  // namespace classbased
