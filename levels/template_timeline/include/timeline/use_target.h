#pragma once
// UseTarget: a container played by its drop rule; done once the rule's use flag is set.
#include <string>
#include <string_view>
#include <vector>

#include "timeline/reward.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

class UseTarget;

struct UseTargetRow {
    using Role = UseTarget;
    std::string name;
    std::string doneFlag;
    int finalFrame = 2;
    Reward reward;
    std::vector<std::string> setsAtEnd;  // a clue flag set on the final frame
    Animation draw;
};

class UseTarget : public RoleClip {
  public:
    explicit UseTarget(UseTargetRow row);

  private:
    UseTargetRow row_;
};

RoleFacts facts(const UseTargetRow& row);

}  // namespace timeline
