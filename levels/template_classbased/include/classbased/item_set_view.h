#pragma once
// The content of an item view that stands for a set of items found one by one: member child k
// (prefix + k) shows once member k's pick-up flag (flag prefix + k) is true. Once the whole set
// is held the view goes straight to its final frame, which stops and sets the view's clue flag.
#include <string>
#include <vector>

#include "classbased/controls.h"
#include "classbased/role_clip.h"
#include "rt/geom.h"

namespace classbased {

class ItemSetView : public RoleClip {
  public:
    struct Member {
        rt::Point at;
        Art art = nullptr;  // the piece as it lies in the view
    };
    struct Row {
        std::string childPrefix = "i";
        std::string flagPrefix;  // "cluepaper_taken"
        std::vector<Member> members;
        int totalFrames = 2;
        std::string clueFlag;  // set in Data by the final frame
        bool storeClue = false;
        FrameArt art = nullptr;
    };
    explicit ItemSetView(Row row);
    bool complete() const;

  private:
    Row row_;
};

}  // namespace classbased
