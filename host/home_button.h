#pragma once
// `HomeButtonClip`, the button over a running level: its first click leaves the level 1 ms later.
#include "rt/clip.h"

namespace host {

class HomeButtonClip : public rt::Clip {
  public:
    static constexpr double kDiameter = 44;
    HomeButtonClip();
    void menuBtn(rt::Event& e);
};

}  // namespace host
