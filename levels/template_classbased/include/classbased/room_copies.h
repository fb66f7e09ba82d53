#pragma once
// Small copies, in the rooms, of pictures that are taken in close-ups: each stands on the room
// spot of the close-up it lies in until it is taken.
#include <span>
#include <string>
#include <vector>

#include "classbased/controls.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "classbased/room_spots.h"

namespace classbased {

struct RoomCopy {
    int item;
    int zoom;  // the close-up it is taken in; the copy stands on that close-up's spot
    const char* flag;
    Art art;
};

// Each copy as `pt<item>` on the frame `roomFrame(spot.room)`, `dy` below its spot's middle, at
// `scale`; a copy whose close-up has no spot in the rooms is left out.
template <class Spots, class FrameOf>
std::vector<Placed<TakenMirrorClip::Row>> roomCopies(const Spots& spots,
                                                     std::span<const RoomCopy> copies,
                                                     FrameOf roomFrame, double dy, double scale) {
    std::vector<Placed<TakenMirrorClip::Row>> out;
    for (const RoomCopy& c : copies)
        if (const RoomSpot* s = spotFor(spots, c.zoom))
            out.push_back({.name = "pt" + std::to_string(c.item),
                           .frame = roomFrame(s->room),
                           .x = s->area.center().x,
                           .y = s->area.center().y + dy,
                           .scale = scale,
                           .row = {.flag = c.flag, .art = c.art}});
    return out;
}

}  // namespace classbased
