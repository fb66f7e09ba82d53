#pragma once
// Face-down cards in pairs `a`k / `b`k: two turned cards stay up when they are partners and turn
// back otherwise; enough matches open the puzzle, which then offers its reward. The whole
// controller takes no input while a comparison shows.
#include <string>
#include <vector>

#include "classbased/role_clip.h"

namespace classbased {

class MemoryPairsPuzzle : public RoleClip {
  public:
    // Card `number`'s drawing on its frame `frame` (1 face down, the last face up).
    using CardArt = void (*)(int number, int frame, rt::Graphics& g);
    struct Row {
        std::vector<rt::Point> a, b;  // where a1.., b1.. stand
        int cardFrames = 6;
        CardArt cardArt = nullptr;
        int matchesToSolve = 5;
        std::string solvedFlag;
        double showMs = 500, openMs = 800;
        int totalFrames = 30, inputOff = 2, inputOn = 29;
        LastFrameWork last;
        FrameArt art = nullptr;
    };
    explicit MemoryPairsPuzzle(const Row& row);

    int mcount = 0;

  private:
    void turnCard(const std::string& name);
    void checkmatch();
    std::vector<std::string> cards() const;

    const Row& row_;
    std::vector<std::string> tempArr;  // entry 0 empty, then the turned cards
};

}  // namespace classbased
