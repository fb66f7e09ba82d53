#pragma once
// The rooms' objects that open a close-up: one row each, placed as the hotspot `zoom<N>` on its
// room's frame. The level's drawings read the same rows to draw what stands there.
#include <string>

#include "classbased/controls.h"
#include "classbased/game_mc.h"
#include "rt/geom.h"

namespace classbased {

struct RoomSpot {
    int zoom;  // the close-up it opens
    int room;  // the MainScene it stands in
    rt::Rect area;
    const char* caption;
};

// The spot of `spots` that opens close-up `zoom`, or null.
template <class Spots>
const RoomSpot* spotFor(const Spots& spots, int zoom) {
    for (const RoomSpot& s : spots)
        if (s.zoom == zoom) return &s;
    return nullptr;
}

// Each spot on the frame `roomFrame(spot.room)`, always with the hand cursor.
template <class Spots, class FrameOf>
void placeRoomSpots(GameMc& game, const Spots& spots, FrameOf roomFrame) {
    for (const RoomSpot& s : spots) {
        rt::Rect area = s.area;
        int frame = roomFrame(s.room);
        game.place(
            {.name = "zoom" + std::to_string(s.zoom), .from = frame, .to = frame, .make = [area] {
                 return rt::make<Hotspot>(Hotspot::Row{.area = area, .always = true});
             }});
    }
}

}  // namespace classbased
