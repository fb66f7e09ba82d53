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

}  // namespace timeline
