#pragma once
// The backdrop a close-up or an item view stands on: the wall seen near, and the floor or the
// table top in front of it.
#include <cstdint>

#include "rt/graphics.h"

namespace artkit::draw {

struct Backdrop {
    uint32_t wall = 0;      // behind the middle of the view
    uint32_t wallEdge = 0;  // toward the corners; the same as `wall` for a flat wall
    bool stripes = false;   // faint upright stripes on the wall
    // The floor or table from `floorY` down, shading from `floorTop` to `floorBottom`, with a
    // dark edge `rim` thick centred on its top; no floor where `floorY` is 0.
    double floorY = 0;
    uint32_t floorTop = 0, floorBottom = 0;
    double rim = 0;
    double width = 800, height = 404;
};

void closeUpBackdrop(rt::Graphics& g, const Backdrop& b);

}  // namespace artkit::draw
