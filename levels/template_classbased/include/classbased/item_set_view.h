#pragma once
// The content of an item view that stands for a set of items found one by one: member child k
// (prefix + k) shows once member k's pick-up flag (flag prefix + k) is true. Once the whole set
// is held the view goes straight to its final frame, which stops and sets the view's clue flag.
// With openers, the whole set held shows frame 2 instead, where each member is a ClickOpener;
// once every opener's flag is set (`checkfun`, called by the openers) the final frame follows.
#include <string>
#include <vector>

#include "classbased/controls.h"
#include "classbased/role_clip.h"
#include "classbased/roles.h"
#include "rt/geom.h"

namespace classbased {

class ItemSetView : public RoleClip {
  public:
    struct Member {
        rt::Point at;
        Art art = nullptr;  // the piece as it lies in the view
    };
    struct Opener {
        std::string name;
        rt::Point at;
        const StagedClip::Row* row = nullptr;  // its flag is its first stage's
    };
    struct Row {
        std::string childPrefix = "i";
        std::string flagPrefix;  // "cluepaper_taken"
        std::vector<Member> members;
        int totalFrames = 2;
        std::string clueFlag;  // set in Data by the final frame
        bool storeClue = false;
        std::vector<Opener> openers;  // on frame 2 and the final frame
        FrameArt art = nullptr;
    };
    explicit ItemSetView(Row row);
    bool complete() const;
    // Every opener open: the final frame.
    void checkfun();

  private:
    Row row_;
};

}  // namespace classbased
