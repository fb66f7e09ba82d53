#pragma once
// A board whose placed parts are plain pictures (no sockets of their own): it waits on frame 1
// showing each part while its flag is set, and stands on its last frame once it is complete.
// It carries the level's own children (an ending, hotspots, animations) on its frames.
#include <string>
#include <vector>

#include "classbased/controls.h"
#include "classbased/role_clip.h"
#include "rt/clip.h"

namespace classbased {

class PartsBoard : public RoleClip {
  public:
    struct Row {
        int totalFrames = 2;
        std::string doneFlag;
        std::vector<PartPicture> parts;  // on every frame
        HitChild hit;
        std::vector<rt::Clip::Placement> children;
        FrameArt art = nullptr;
    };
    explicit PartsBoard(const Row& row);
};

// A one-frame board that only holds the hotspot `name` over `area`, drawn by `art`: a way into
// a close-up or a room that stands inside a clip of its scene.
PartsBoard::Row hotspotHolder(const std::string& name, rt::Rect area, Art art);

}  // namespace classbased
