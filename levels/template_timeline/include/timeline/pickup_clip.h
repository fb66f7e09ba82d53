#pragma once
// PickUpClip, self form: the item's picture standing in a scene, named as the item.
#include <string>
#include <string_view>

#include "timeline/role_clip.h"

namespace timeline {

struct PickUpRow {
    std::string name;
    Drawing draw;
    std::string handler = "takeFun";  // the name of its click handler
};

class PickUpClip : public RoleClip {
  public:
    explicit PickUpClip(PickUpRow row);
    static void placeOn(LevelTimeline& lt, std::string_view label, const PickUpRow& row, double x,
                        double y);

  private:
    void takeFun(rt::Event&);
    PickUpRow row_;
};

}  // namespace timeline
