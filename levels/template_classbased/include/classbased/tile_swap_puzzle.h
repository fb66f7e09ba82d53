#pragma once
// A square of tiles, each showing one of a few pictures. A click selects a tile (it glows); a
// click on one of its neighbours exchanges the two tiles' pictures. The board is solved once every
// tile shows its goal picture while its gate flag holds; it then opens to its last frame, which
// offers its reward. Only the board stops listening for a moment after a swap.
#include <string>
#include <vector>

#include "classbased/role_clip.h"
#include "rt/clip.h"
#include "rt/filters.h"

namespace classbased {

class TileSwapPuzzle : public RoleClip {
  public:
    struct Row {
        int side = 4;                // tiles a1 .. a(side*side), row by row
        int pictures = 4;            // a tile's frames: frame k shows picture k
        std::vector<int> start;      // the picture of each tile at the start (ranArr)
        std::vector<int> goal;       // the picture each tile must show (ansArr)
        double cell = 60;            // the tiles' pitch
        rt::Point origin;            // top-left of tile a1
        FrameArt tileArt = nullptr;  // frame k: picture k
        std::string gateFlag;        // must be set for the goal to count
        std::string solvedFlag;
        double swapMs = 10;  // the board's input is off this long after a swap
        double solveDelayMs = 400;
        rt::GlowFilter glow{.color = 0xFFFFFF, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 5};
        int totalFrames = 25, inputOff = 2, inputOn = 24;
        LastFrameWork last;
        FrameArt art = nullptr;
    };
    explicit TileSwapPuzzle(const Row& row);

    // The tiles directly above, left, right and below tile n (1-based), inside the grid.
    std::vector<int> neighbours(int n) const;
    // The tile numbers selected: none, one, or the two of a swap in progress.
    const std::vector<int>& selection() const { return tempArr; }

  private:
    void swapfun(int n);
    void swapfun2();
    void checkans();
    rt::Clip* tile(int n);
    int tiles() const { return row_.side * row_.side; }

    const Row& row_;
    std::vector<int> tempArr;
    std::string dstr;  // the selected tile's number
    int cframe = 0;    // the picture the selected tile showed when selected
};

}  // namespace classbased
