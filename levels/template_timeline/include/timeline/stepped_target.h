#pragma once
// SteppedTarget: a target taking its steps in a fixed order, each waiting at its own stop frame.
#include <string>
#include <string_view>
#include <vector>

#include "timeline/reward.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

struct StopFrame {
    int frame = 1;
    std::string label;      // empty on frame 1
    std::string leaveFlag;  // when true, the clip goes on to the next stop's label
};

class SteppedTarget;

struct SteppedTargetRow {
    using Role = SteppedTarget;
    std::string name;
    int totalFrames = 2;
    std::vector<StopFrame> stops;  // the first stands on frame 1, the last is the final one
    std::vector<std::string> setsAtEnd;
    Reward reward;
    // The level's EndingClip as well: its final stop calls the controller's removeAllFun.
    bool endsLevel = false;
    Animation draw;
};

class SteppedTarget : public RoleClip {
  public:
    explicit SteppedTarget(SteppedTargetRow row);

  private:
    void onStop(size_t index);
    SteppedTargetRow row_;
};

RoleFacts facts(const SteppedTargetRow& row);

}  // namespace timeline
