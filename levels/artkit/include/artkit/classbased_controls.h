#pragma once
// Drawings of the class-based levels' controls: buttons, arrows, the close cross, the music
// and pause switches, hotspot outlines and drop zones. All centred on (0, 0) unless a
// rectangle is given.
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
// A bright outline around a clickable spot.
void hotspotRing(rt::Graphics& g, const rt::Rect& r);
// A faint, clickable fill over a spot (so the spot takes the pointer everywhere inside).
void hitFill(rt::Graphics& g, const rt::Rect& r);
// A dashed outline where an item can be dropped.
void dropZone(rt::Graphics& g, const rt::Rect& r, uint32_t color = 0xFFE08A);
// A dashed rectangle outline.
void dashedRect(rt::Graphics& g, const rt::Rect& r, double dash, uint32_t color, double width);
// A caption: centred text with a dark outline so it reads on any background.
void caption(rt::Graphics& g, const std::string& text, double cx, double y, double size,
             uint32_t color = 0xFFFFFF);

}  // namespace artkit::classbased
