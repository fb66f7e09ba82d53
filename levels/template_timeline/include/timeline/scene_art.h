#pragma once
// Placing the art of a level's numbered scenes.
#include <string>
#include <string_view>
#include <utility>

#include <rt/graphics.h>

#include "timeline/level_timeline.h"

namespace timeline {

// On each of the frames `prefix`from .. `prefix`to, what `draw(g, n)` draws for its number n.
template <class Draw>
void placeArtOnEach(LevelTimeline& lt, std::string_view prefix, int from, int to, Draw draw) {
    for (int n = from; n <= to; ++n) {
        rt::Graphics g;
        draw(g, n);
        lt.placeArtOn(std::string(prefix) + std::to_string(n), std::move(g));
    }
}
// The art of the pages "page1" .. "pageN", the close-ups "z1" .. "zN" and the item views that
// follow them, numbered as the level's layout has them.
template <class Draw>
void placePageArt(LevelTimeline& lt, Draw draw) {
    placeArtOnEach(lt, "page", 1, lt.rules().layout.pages, draw);
}
template <class Draw>
void placeCloseUpArt(LevelTimeline& lt, Draw draw) {
    placeArtOnEach(lt, "z", 1, lt.rules().layout.closeUps, draw);
}
template <class Draw>
void placeViewArt(LevelTimeline& lt, Draw draw) {
    const int first = lt.rules().layout.closeUps + 1;
    placeArtOnEach(lt, "z", first, first + int(lt.rules().innerViews.size()) - 1, draw);
}

}  // namespace timeline
