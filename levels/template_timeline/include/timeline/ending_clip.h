#pragma once
// EndingClip: its last frame ends the level through the controller's removeAllFun.
#include <string>
#include <string_view>

#include "timeline/role_clip.h"

namespace timeline {

struct EndingClipRow {
    std::string name;
    int lastFrame = 2;
    bool waits = true;  // stops on frame 1 until a drop rule starts it
    // Non-empty: frame 1 hides the clip while this flag is false, and once it is true sends the
    // clip to its label `end` on the last frame (a return after the ending has begun).
    std::string shownFlag;
    Animation draw;
};

class EndingClip : public RoleClip {
  public:
    explicit EndingClip(EndingClipRow row);
    static void placeOn(LevelTimeline& lt, std::string_view label, const EndingClipRow& row,
                        double x, double y);

  private:
    EndingClipRow row_;
};

}  // namespace timeline
