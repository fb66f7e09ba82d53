#pragma once
// OrderedButtonPanel: buttons c1..cN that register only in their order, once the panel's gate
// was set when its scene was entered; the last one opens the panel to its reward.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <rt/geom.h>

#include "timeline/reward.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

class OrderedButtonPanel;

struct OrderedButtonPanelRow {
    using Role = OrderedButtonPanel;
    std::string name;
    std::string gate;
    int buttons = 2;
    std::string armedFlag = "c0_hitted";  // buttons' flags follow: c1_hitted .. cN_hitted
    std::string solved;
    int finalFrame = 2;
    Reward reward;
    std::vector<rt::Point> places;                   // where c1 .. cN stand
    std::function<void(rt::Graphics&, int)> button;  // the face of button n
    Animation draw;
};

class OrderedButtonPanel : public RoleClip {
  public:
    explicit OrderedButtonPanel(OrderedButtonPanelRow row);

  private:
    void press(int n);
    std::string registered(int n) const;
    OrderedButtonPanelRow row_;
};

RoleFacts facts(const OrderedButtonPanelRow& row);

}  // namespace timeline
