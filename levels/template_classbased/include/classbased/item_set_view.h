#pragma once
// The content of an item view that stands for a set of items found one by one: member child k
// (prefix + k) shows once member k's pick-up flag (flag prefix + k) is true. Once the whole set
// is held the view goes straight to its final frame, which stops and sets the view's clue flag.
// With openers, the whole set held shows frame 2 instead, where each member is a ClickOpener;
// once every opener's flag is set (`checkfun`, called by the openers) the final frame follows.
// With an open flag (the click form), the view waits on frame 1 with its button armed until a
// click while the whole set is held: "click", the open flag set and stored, the opening played
// (input off on frame 2, on at the last-but-one frame). Once open, frame 1 goes straight to the
// final frame.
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
        // The click form: its button on frame 1 and its click handler.
        std::string openFlag;
        ButtonChild button{.name = "mc"};
        std::string handler = "movefun5";
        FrameArt art = nullptr;
    };
    explicit ItemSetView(Row row);
    bool complete() const;
    // Every opener open: the final frame.
    void checkfun();

  private:
    void clickForm();
    Row row_;
};

}  // namespace classbased
