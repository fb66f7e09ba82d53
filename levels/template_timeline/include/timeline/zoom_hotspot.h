#pragma once
// ZoomHotspot: one clip class for every `btnN`; a click opens the close-up "zN".
#include "timeline/role_clip.h"

namespace timeline {

class ZoomHotspot : public RoleClip {
  public:
    ZoomHotspot(double width, double height);
};

}  // namespace timeline
