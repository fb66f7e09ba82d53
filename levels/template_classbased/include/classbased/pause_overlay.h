#pragma once
// `pauseMc`: frame 1 idle (nothing shown), frame 2 paused, covering the stage with the resume
// button `MC`. It reaches the controller as its parent.
#include "rt/clip.h"

namespace classbased {

class PauseOverlay : public rt::Clip {
  public:
    PauseOverlay();
    void resetpause();
};

}  // namespace classbased
