#pragma once
// PauseOverlay `pauseMc`: frame 1 idle, frame 2 paused with its resume button `MC`.
#include "timeline/rules.h"

#include <rt/clip.h>

namespace timeline {

class PauseOverlay : public rt::Clip {
  public:
    explicit PauseOverlay(SoundVariant variant);
    void resetpause(rt::Event&);

  private:
    SoundVariant variant_;
};

}  // namespace timeline
