#pragma once
// A picture laid over a scene that never catches the pointer: clicks, presses and releases go
// to whatever lies beneath it. Its children keep their own input. It loops its frames.
#include "classbased/role_clip.h"
#include "classbased/role_facts.h"

namespace classbased {

class ClickThroughOverlay : public RoleClip {
  public:
    struct Row {
        int totalFrames = 1;
        FrameArt art = nullptr;
    };
    explicit ClickThroughOverlay(const Row& row);
};

// It names nothing of the level.
inline RoleFacts factsOf(const ClickThroughOverlay::Row&) {
    return {};
}

}  // namespace classbased
