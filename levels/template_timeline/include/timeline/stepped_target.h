#pragma once
// SteppedTarget: a target taking its steps in a fixed order, each waiting at its own stop frame.
#include <string>
#include <string_view>
#include <vector>

#include "timeline/reward.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

// A control armed while the clip waits at a stop: its click sets `flag` and plays the clip on.
struct StopControl {
    std::string child;  // empty: the clip itself
    std::string flag;
    std::string handler;  // the name of its click handler
    int playFrom = 0;     // 0: plays on from the stop
    bool keepsHand = false;
};

// A child of the clip shown at a stop only while its flag is set.
struct ShownWhile {
    std::string child;
    std::string flag;
};

struct StopFrame {
    int frame = 1;
    std::string label;                   // empty on frame 1
    std::string leaveFlag;               // when true, the clip goes on to the next stop's label
    std::vector<std::string> leaveAlso;  // further flags that must all be true to go on
    std::vector<ShownWhile> shows;
    StopControl control;  // armed when its flag is named and the clip stays here
};

// A drawn child on a span of the clip's frames: a control or a placed part.
struct StepChild {
    std::string name;
    int from = 1, to = 1;
    double x = 0, y = 0;
    Drawing draw;
};

class SteppedTarget;

struct SteppedTargetRow {
    using Role = SteppedTarget;
    std::string name;
    int totalFrames = 2;
    std::vector<StopFrame> stops;  // the first stands on frame 1, the last is the final one
    std::vector<StepChild> children;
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
    void arm(const StopControl& control);
    SteppedTargetRow row_;
};

RoleFacts facts(const SteppedTargetRow& row);

}  // namespace timeline
