#pragma once
// PickUpClip, self form: the item's picture standing in a scene, named as the item.
#include <string>
#include <string_view>

#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

class PickUpClip;

struct PickUpRow {
    using Role = PickUpClip;
    std::string name;
    Drawing draw;
    std::string handler = "takeFun";  // the name of its click handler
};

class PickUpClip : public RoleClip {
  public:
    explicit PickUpClip(PickUpRow row);

  private:
    void takeFun(rt::Event&);
    PickUpRow row_;
};

RoleFacts facts(const PickUpRow& row);

}  // namespace timeline
