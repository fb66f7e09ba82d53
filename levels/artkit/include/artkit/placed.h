#pragma once
// A picture moved and scaled. Drawings are recorded, not transformed, so the one way to draw a
// picture made about its own origin somewhere else, or larger, is to draw it again through
// `placed`.
#include <functional>

#include "rt/graphics.h"

namespace artkit::draw {

using Drawing = std::function<void(rt::Graphics&)>;

// What `picture` holds, drawn into `g` with its origin at (x, y) and every length times `scale`:
// coordinates, line widths, gradients and text sizes alike.
void placed(rt::Graphics& g, const rt::Graphics& picture, double x, double y, double scale = 1);
void placed(rt::Graphics& g, const Drawing& draw, double x, double y, double scale = 1);

}  // namespace artkit::draw
