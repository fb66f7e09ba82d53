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

namespace timeline {

struct OrderedButtonPanelRow {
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
    static void placeOn(LevelTimeline& lt, std::string_view label, const OrderedButtonPanelRow& row,
                        double x, double y);

  private:
    void press(int n);
    std::string registered(int n) const;
    OrderedButtonPanelRow row_;
};

}  // namespace timeline
