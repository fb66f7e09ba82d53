#pragma once
// A still picture standing in a scene under its name: a drop target, a sign, a view's item.
#include <string>

#include "timeline/drawing.h"
#include "timeline/role_facts.h"

namespace timeline {

struct PictureRow {
    std::string name;
    Drawing draw;
    double scale = 1;
    bool mouseEnabled = true;  // off: clicks pass through to what stands under it
};

rt::DisplayObjectPtr makeRole(const PictureRow& row);
RoleFacts facts(const PictureRow& row);

}  // namespace timeline
