#pragma once
// InnerClipTarget: a drop target waiting on frame 1; once done it stands on frame 2 (`end`),
// where its inner clip plays its own frames and offers the reward on its last. Shown again
// after the inner clip has finished, the inner clip stands on its last frame at once.
#include <string>

#include "timeline/reward.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

class InnerClipTarget;

struct InnerClipTargetRow {
    using Role = InnerClipTarget;
    std::string name;          // the target of its drop rule, waiting on frame 1
    std::string doneFlag;      // set by the drop rule
    std::string inner;         // the inner clip's name on frame 2 (`end`)
    std::string finishedFlag;  // set on the inner clip's last frame
    int innerFrames = 30;
    Reward reward;  // offered by the inner clip's last frame
    Animation draw;
    Animation innerDraw;
};

class InnerClipTarget : public RoleClip {
  public:
    explicit InnerClipTarget(InnerClipTargetRow row);

  private:
    InnerClipTargetRow row_;
};

// The inner clip: stopped on frame 1 until its target starts it.
class InnerClip : public RoleClip {
  public:
    explicit InnerClip(InnerClipTargetRow row);

  private:
    InnerClipTargetRow row_;
};

RoleFacts facts(const InnerClipTargetRow& row);

}  // namespace timeline
