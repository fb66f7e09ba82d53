#pragma once
// StatePicture: a still picture in a scene that shows one drawing until its flags are all set
// and another after them (an opened chest in its room, a ladder gone from its corner). It is drawn
// anew on every visit, and clicks pass through it to the hot spot underneath.
#include <string>
#include <vector>

#include "timeline/drawing.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

class StatePicture;

struct StatePictureRow {
    using Role = StatePicture;
    std::string name;
    std::vector<std::string> flags;  // all set: the `after` drawing
    Drawing before, after;           // either may be empty: nothing drawn then
};

class StatePicture : public RoleClip {
  public:
    explicit StatePicture(StatePictureRow row);

  private:
    StatePictureRow row_;
};

RoleFacts facts(const StatePictureRow& row);

}  // namespace timeline
