#pragma once
// The level loader's progress clip `loader_mc`: frame p shows p percent, p from 1 to 100.
#include "rt/clip.h"

namespace host {

class ProgressClip : public rt::Clip {
  public:
    static constexpr int kFrames = 100;
    ProgressClip();
};

}  // namespace host
