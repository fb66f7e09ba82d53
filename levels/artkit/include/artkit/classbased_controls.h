#pragma once
// The class-based template's controls under the names its clips know them by: the kit's
// controls centred on (0, 0) unless a rectangle is given.
#include <cstdint>
#include <string>

#include "rt/geom.h"
#include "rt/graphics.h"

namespace artkit::classbased {

void roundButton(rt::Graphics& g, double w, double h, uint32_t color, const std::string& caption);
// dir: 0 left, 1 right, 2 up, 3 down.
void arrowButton(rt::Graphics& g, int dir, double radius);
void closeCross(rt::Graphics& g, double radius);
void speaker(rt::Graphics& g, bool muted);
void pauseIcon(rt::Graphics& g);
void hotspotRing(rt::Graphics& g, const rt::Rect& r);
void hitFill(rt::Graphics& g, const rt::Rect& r);
void dropZone(rt::Graphics& g, const rt::Rect& r, uint32_t color = 0xFFE08A);
void dashedRect(rt::Graphics& g, const rt::Rect& r, double dash, uint32_t color, double width);
// Outlined text centred on cx, its top at y.
void caption(rt::Graphics& g, const std::string& text, double cx, double y, double size,
             uint32_t color = 0xFFFFFF);

}  // namespace artkit::classbased
