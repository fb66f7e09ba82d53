#pragma once
// ClickOpener: a container opened by a click on itself, with its reward on the final frame.
#include <string>
#include <string_view>
#include <vector>

#include "timeline/reward.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

class ClickOpener;

struct ClickOpenerRow {
    using Role = ClickOpener;
    std::string name;
    std::string openFlag;
    int finalFrame = 2;
    Reward reward;
    std::vector<std::string> setsAtEnd;  // a clue flag set on the final frame
    std::string handler = "openFun";     // the name of its click handler
    bool keepsHand = false;              // the opened clip shows the hand until its scene is left
    bool stopsAtEnd = true;  // false: the final frame plays on and wraps back to frame 1
    Animation draw;
};

class ClickOpener : public RoleClip {
  public:
    explicit ClickOpener(ClickOpenerRow row);

  private:
    void openFun(rt::Event&);
    ClickOpenerRow row_;
};

RoleFacts facts(const ClickOpenerRow& row);

}  // namespace timeline
