#pragma once
// `LoadingClip`, the loading screen's animation: waits on frame 1, plays frames 2 to 119 once the
// product list is read, and on frame 120 tells the host that loading is over.
#include "rt/clip.h"

namespace host {

class LoadingClip : public rt::Clip {
  public:
    static constexpr int kFrames = 120;
    LoadingClip();
};

}  // namespace host
