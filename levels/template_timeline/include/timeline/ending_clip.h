#pragma once
// EndingClip: its last frame ends the level through the controller's removeAllFun.
#include <string>
#include <string_view>

#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

class EndingClip;

struct EndingClipRow {
    using Role = EndingClip;
    std::string name;
    int lastFrame = 2;
    bool waits = true;  // stops on frame 1 until a drop rule starts it
    // Non-empty: frame 1 hides the clip while this flag is false, and once it is true sends the
    // clip to its label `end` on the last frame (a return after the ending has begun).
    std::string shownFlag;
    // Non-empty: frame 1 waits, and once this flag is true goes to `end` (the ending began before).
    std::string doneFlag;
    Animation draw;
};

class EndingClip : public RoleClip {
  public:
    explicit EndingClip(EndingClipRow row);

  private:
    EndingClipRow row_;
};

RoleFacts facts(const EndingClipRow& row);

}  // namespace timeline
