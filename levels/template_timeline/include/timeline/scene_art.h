#pragma once
// Placing a level's numbered scenes: the art on each, and the hot spots leading to close-ups.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include <rt/geom.h>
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

// Hot spots 1 .. N-1 (index 0 unused), each at `box[n]` on the page numbered `page[n]`.
template <std::size_t N>
void placeHotspots(LevelTimeline& lt, const int (&page)[N], const rt::Rect (&box)[N]) {
    for (std::size_t n = 1; n < N; ++n)
        lt.placeHotspot(int(n), "page" + std::to_string(page[n]), box[n]);
}

}  // namespace timeline
