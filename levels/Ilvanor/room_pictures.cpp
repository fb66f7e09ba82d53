// The rooms' pictures of what their close-ups change: a planted pot, a cut-free stick, a rope
// on the ground. Each is drawn on entering the room from the flags, and takes no input.
#include <string>
#include <vector>

#include "art.h"
#include "classbased/controls.h"
#include "classbased/role_clip.h"
#include "rules.h"
#include "scenes.h"

namespace ilvanor {

using namespace classbased;

namespace {

class RoomPicture : public RoleClip {
  public:
    struct Row {
        const char* name;
        int frame;
        std::vector<std::string> when;    // all set
        std::vector<std::string> unless;  // none set
        Art art;
    };
    explicit RoomPicture(const Row& row) : RoleClip(1) {
        row.art(graphics());
        setMouseEnabled(false);
        setMouseChildren(false);
        addFrameScript(1, [this, &row] {
            bool shown = true;
            for (const auto& f : row.when) shown = shown && flag(f);
            for (const auto& f : row.unless) shown = shown && !flag(f);
            setVisible(shown);
        });
    }
};

namespace state = art::roomState;
const RoomPicture::Row kPictures[] = {
    // the garden
    {"postVines", frames::main(2), {}, {"i23_hit"}, state::postVines},
    {"forkAtPost", frames::main(2), {"i23_hit"}, {"slin_taken1"}, state::postForkFallen},
    {"beetleInPond", frames::main(2), {}, {"i22_hit"}, state::pondBeetle},
    {"bowlByPond", frames::main(2), {"i22_hit"}, {}, state::pondBowl},
    {"beetleOnBowl", frames::main(2), {"i22_hit"}, {"insect_taken2"}, state::pondBowlBeetle},
    {"plantOnBench", frames::main(2), {}, {"plant_taken1"}, state::benchPlant},
    {"chestOpen", frames::main(2), {"num1_Corrected"}, {}, state::chestOpen},
    // the orchard
    {"ropeOnBranch", frames::main(3), {}, {"i1_hit"}, state::ropeOnBranch},
    {"ropeOnGround", frames::main(3), {"i1_hit"}, {"mask_taken1"}, state::ropeOnGround},
    {"appleOnTree", frames::main(3), {}, {"apple_taken1"}, state::apple},
    {"boxOpen", frames::main(3), {"symbolhitsolved"}, {}, state::symbolBoxOpen},
    // the gate
    {"beetleOnLeaf", frames::main(4), {}, {"insect_taken1"}, state::leafBeetle},
    {"plantInBed", frames::main(4), {"i7_hit"}, {}, state::bedPlant},
    {"beetleOnPlant", frames::main(4), {"i7_hit"}, {"insect_taken3"}, state::bedBeetle},
    {"slingOnStand", frames::main(4), {"i20_hit"}, {}, state::slingOnStand},
};

}  // namespace

void placeRoomPictures(GameMc& game) {
    for (const auto& p : kPictures) {
        const RoomPicture::Row* row = &p;
        game.place({.name = p.name, .from = p.frame, .to = p.frame, .make = [row] {
                        return rt::make<RoomPicture>(*row);
                    }});
    }
}

}  // namespace ilvanor
