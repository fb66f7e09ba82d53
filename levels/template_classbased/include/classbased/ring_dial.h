#pragma once
// Rings turned a position at a time by buttons, each button turning its own set of rings; the
// dial is solved when every ring rests on its frame 1. Frame 1 waits (for `waitFlag`; without
// one it passes at once), frame 2 plays, frame 3 is solved.
#include <string>
#include <vector>

#include "classbased/role_clip.h"

namespace classbased {

class RingDial : public RoleClip {
  public:
    using Art = void (*)(rt::Graphics& g);
    struct Ring {
        std::string name;  // "m1"
        rt::Point at;
        int start = 1;  // the rest frame it starts on
    };
    struct Button {
        std::string name;  // "B1"
        rt::Point at;
        std::vector<std::string> rings;
        Art art = nullptr;
    };
    struct Row {
        std::vector<Ring> rings;
        std::vector<Button> buttons;
        int ringFrames = 40;
        int restEvery = 5;  // rests on frame 1 and every restEvery-th frame
        FrameArt ringArt = nullptr;
        // Machine form: waits on frame 1 for this flag, and its answer test needs the dial
        // on frame 2. Plain form: empty.
        std::string waitFlag;
        HitChild hit;
        std::string solvedFlag;
        double solveDelayMs = 400;  // 0: at once
        LastFrameWork last;
        FrameArt art = nullptr;
    };
    explicit RingDial(const Row& row);

    // Each time a ring arrives on its frame 1 by turning.
    void checkansfun();

  private:
    void rotatefun(const Button& b);
    const Row& row_;
};

// One ring of a dial: rests on its frame 1 and on every `restEvery`-th frame; its last frame
// wraps to frame 1. Arriving on frame 1 by a turn asks its dial to test the answer.
class DialRing : public RoleClip {
  public:
    DialRing(int frames, int restEvery, FrameArt art, std::string solvedFlag);
    // Plays on to the next rest frame; a ring still turning only finishes its turn.
    void turn();
    bool turning() const { return isPlaying(); }

  private:
    bool arriving_ = false;
};

}  // namespace classbased
