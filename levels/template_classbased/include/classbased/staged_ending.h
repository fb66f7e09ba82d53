#pragma once
// An ending played in phases: each phase plays once its trigger flag holds, rests on its own
// stop frame and sets its done flag there. Shown anew, it passes at once through every phase
// already played and goes on with the next one whose trigger holds. The last phase ends the
// level.
#include <string>
#include <vector>

#include "classbased/role_clip.h"

namespace classbased {

class StagedEnding : public RoleClip {
  public:
    struct Phase {
        std::string trigger;  // tested at the stop before the phase
        int stop = 0;         // the phase's rest frame (the last phase: the last frame)
        std::string label;    // the rest frame's label, if any
        std::string done;     // set and stored on the first arrival at `stop`
        std::string starts;   // a sibling played from its frame 2 as the phase begins
    };
    struct Row {
        int totalFrames = 2;
        std::vector<Phase> phases;
        double endDelayMs = 500;
        FrameArt art = nullptr;
    };
    explicit StagedEnding(const Row& row);

  private:
    int firstOf(size_t phase) const;
    void rest(size_t phase);  // arrived at the stop after `phase`
    Row row_;
};

}  // namespace classbased
