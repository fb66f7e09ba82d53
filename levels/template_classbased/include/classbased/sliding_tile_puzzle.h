#pragma once
// A square picture of pieces and one empty square: a piece next to the empty square slides
// there. Frame 1 plays, the last frame shows the solved picture (where it may take a piece of
// its own and, in a machine form, send the controller on).
#include <string>
#include <vector>

#include "classbased/role_clip.h"
#include "rt/clip.h"
#include "rt/filters.h"

namespace classbased {

class SlidingTilePuzzle : public RoleClip {
  public:
    struct Row {
        int side = 3;                // cells M1 .. M(side*side), row by row
        std::vector<int> start;      // the frame each cell shows at the start
        double cell = 80;            // the cells' pitch
        rt::Point origin;            // top-left of cell M1
        FrameArt cellArt = nullptr;  // frame k: piece k; the last frame: the empty square
        std::string solvedFlag;
        double slideSeconds = 0.5;
        double solveDelayMs = 400;
        rt::GlowFilter glow{.color = 0xFFFFFF, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 1};
        // The solved frame.
        HitChild hit;
        std::vector<PartPicture> solvedParts;
        LastFrameWork last;
        FrameArt art = nullptr;
    };
    explicit SlidingTilePuzzle(const Row& row);

    // The cells next to cell n (1-based), in grid order.
    std::vector<int> neighbours(int n) const;
    bool sliding() const { return !tempArr.empty(); }

  private:
    void swapfun(int n);
    void checkans();
    rt::Clip* cell(int n);

    const Row& row_;
    std::vector<std::string> tempArr;  // the moving cell and the empty cell while sliding
    int cframe = 0;
    std::vector<rt::Point> home_;  // index n: cell n's home position
};

}  // namespace classbased
