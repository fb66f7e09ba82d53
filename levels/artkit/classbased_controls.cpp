/*
 * Adapts controls that draw from their top-left corner to callers that place them by centre or by
 * rectangle. Most functions hand a lambda to one helper, which passes it to draw::placed with the
 * position of the box's corner; the last two call draw helpers that take a position themselves.
 * Some arguments change on the way: radii become diameters, and colour and label swap places.
 */
#include "artkit/classbased_controls.h"

#include "artkit/controls.h"
#include "artkit/level_drawing.h"

namespace artkit::classbased {

namespace {
using controls::Heading;

// A kit control w x h drawn about (x, y), its box's top-left corner.
template <class F>
void at(rt::Graphics& g, double x, double y, F draw) {
    // The parameter `draw` does not hide the namespace here, since lookup of a name before `::`
    // ignores variables.
    draw::placed(g, draw::Drawing(draw), x, y);
}
}  // namespace

void roundButton(rt::Graphics& g, double w, double h, uint32_t color, const std::string& text) {
    at(g, -w / 2, -h / 2, [&](rt::Graphics& c) { controls::brassRimButton(c, w, h, text, color); });
}

void arrowButton(rt::Graphics& g, int dir, double r) {
    // Any value other than 0, 1 or 2 gives Down.
    const Heading heading = dir == 0   ? Heading::Left
                            : dir == 1 ? Heading::Right
                            : dir == 2 ? Heading::Up
                                       : Heading::Down;
    at(g, -r, -r, [&](rt::Graphics& c) { controls::roundArrow(c, 2 * r, heading); });
}

void closeCross(rt::Graphics& g, double r) {
    at(g, -r, -r, [&](rt::Graphics& c) { controls::closeCross(c, 2 * r); });
}

void speaker(rt::Graphics& g, bool muted) {
    // Half of the 44 x 32 tile; this offset must follow kTileX and kTileY, or the icon is no
    // longer centred on the origin.
    at(g, -22, -16, [&](rt::Graphics& c) { controls::speaker(c, muted); });
}

void pauseIcon(rt::Graphics& g) {
    at(g, -22, -16, [](rt::Graphics& c) { controls::pauseIcon(c); });
}

void hotspotRing(rt::Graphics& g, const rt::Rect& r) {
    at(g, r.x, r.y, [&](rt::Graphics& c) { controls::hotspotRing(c, r.width, r.height); });
}

void hitFill(rt::Graphics& g, const rt::Rect& r) {
    at(g, r.x, r.y, [&](rt::Graphics& c) { controls::hitFill(c, r.width, r.height); });
}

void dropZone(rt::Graphics& g, const rt::Rect& r, uint32_t color) {
    at(g, r.x, r.y, [&](rt::Graphics& c) { controls::dropZone(c, r.width, r.height, color); });
}

void dashedRect(rt::Graphics& g, const rt::Rect& r, double dash, uint32_t color, double width) {
    draw::dashedRect(g, r, dash, color, width);
}

void caption(rt::Graphics& g, const std::string& text, double cx, double y, double size,
             uint32_t color) {
    draw::outlinedText(g, text, cx, y, size, color);
}

}  // namespace artkit::classbased
