#pragma once
// Stamps of a few sizes, each picked up from its source and dropped on outline areas of its own
// size: a drop fills the first empty area whose drawn pixels the stamp's drawn pixels touch.
// Frame 1 waits for its start flag, frame 2 plays, frame 3 is solved.
#include <string>
#include <vector>

#include "classbased/role_clip.h"

namespace classbased {

class StampPuzzle : public RoleClip {
  public:
    static constexpr bool kParksOffScene = true;  // its stamps wait beside the scene
    using Art = void (*)(rt::Graphics& g);
    struct Size {
        std::string source, stamp;           // "smc1", "smc"
        std::string areaPrefix, fillPrefix;  // "shit" + k, "s" + k
        std::string handler;                 // "hitfun1"
        rt::Point sourceAt;
        std::vector<rt::Point> areas;  // one area and its fill at each point
        Art sourceArt = nullptr, stampArt = nullptr, areaArt = nullptr, fillArt = nullptr;
    };
    struct Row {
        std::vector<Size> sizes;
        rt::Point park;  // where the stamps wait, out of sight
        int solveCount = 0;
        std::string startFlag, solvedFlag;
        HitChild hit;  // on frame 1: where the start item is dropped
        double solveDelayMs = 400;
        LastFrameWork last;
        FrameArt art = nullptr;
    };
    explicit StampPuzzle(const Row& row);

    int hitcount = 0;

  private:
    void arm();
    void pick(const Size& size);
    void releasefun();
    void successfun();
    void disarm();

    const Row& row_;
    const Size* current_ = nullptr;
};

}  // namespace classbased
