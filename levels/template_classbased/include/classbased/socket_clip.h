#pragma once
// One place of a board that takes parts: it animates a part's arrival and rests filled. It
// takes no input. A socket that takes several parts in turn has one section per part, each
// ending on its own stop frame; shown anew, it jumps to the furthest section its flags reach.
#include <string>
#include <utility>
#include <vector>

#include "classbased/role_clip.h"

namespace classbased {

class SocketClip : public RoleClip {
  public:
    struct Section {
        std::string flag;   // the part's flag
        int stop = 0;       // the frame the section rests on (0: the last frame)
        std::string label;  // the stop frame's label, if any
    };
    struct Row {
        int totalFrames = 2;
        std::vector<Section> sections;
        // Tested on the last section's last-but-one frame: when all are set, the board (the
        // parent) plays from its frame 2.
        std::vector<std::string> boardFlags;
        // Further labels (where a drop rule starts or finds a section).
        std::vector<std::pair<int, std::string>> labels;
        FrameArt art = nullptr;
    };
    explicit SocketClip(const Row& row);

  private:
    int stopOf(size_t section) const;
    Row row_;
};

}  // namespace classbased
