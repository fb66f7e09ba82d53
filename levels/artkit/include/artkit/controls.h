#pragma once
// The templates' controls: buttons, arrows, switches, hotspots, drop zones, lock wheels.
// Every control is drawn with the top-left corner of its box at (0, 0), in the size given;
// to stand one elsewhere (centred on its clip's origin, say) draw it through `draw::placed`.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/geom.h"
#include "rt/graphics.h"

namespace artkit::controls {

enum class Heading { Left, Right, Up, Down };

// A glossy pill w x h with an ink rim and a pale label.
void textButton(rt::Graphics& g, double w, double h, const std::string& label, uint32_t color);
// A pill w x h fading from `color` to deep teal in a brass rim, with a white label.
void brassRimButton(rt::Graphics& g, double w, double h, const std::string& label, uint32_t color);
// Brass triangles: the page arrows (Left or Right) and the "leave the close-up" arrow.
void pageArrow(rt::Graphics& g, double w, double h, Heading heading);
void downArrow(rt::Graphics& g, double w, double h);
// A brass disc of diameter d with an arrow on it.
void roundArrow(rt::Graphics& g, double d, Heading heading);
// Close buttons of diameter d: a paper cross on red, and a white cross in a white rim.
void closeButton(rt::Graphics& g, double d);
void closeCross(rt::Graphics& g, double d);
// Music switches: a note on a disc of diameter d, and a speaker on a 44 x 32 tile.
void musicFace(rt::Graphics& g, double d, bool muted);
void speaker(rt::Graphics& g, bool muted);
// Pause buttons: bars on a disc of diameter d, and on a 44 x 32 tile.
void pauseButton(rt::Graphics& g, double d);
void pauseIcon(rt::Graphics& g);
// A hotspot w x h: a dashed glowing frame with a magnifier in its corner.
void hotspot(rt::Graphics& g, double w, double h);
// A bright outline around a clickable spot w x h, and a faint fill that makes all of it take
// the pointer.
void hotspotRing(rt::Graphics& g, double w, double h);
void hitFill(rt::Graphics& g, double w, double h);
// A dashed outline w x h where an item can be dropped.
void dropZone(rt::Graphics& g, double w, double h, uint32_t color = 0xFFE08A);
// The board strip w x h with a faint place for every item (places in the strip's coordinates).
void boardStrip(rt::Graphics& g, double w, double h, const std::vector<rt::Point>& places);
// One lock wheel w x h showing `value` in its window and, under an upward arrow, the `next`
// value a click turns up into the window; in the lock's colour.
void wheel(rt::Graphics& g, double w, double h, const std::string& value, const std::string& next,
           uint32_t color);

// The stage 800 x 404 darkened, with a framed panel at (x, y) for an item view's picture.
void viewPanel(rt::Graphics& g, double x, double y, double w, double h);
// A lever switch w x h in a plate of the lock's colour: the lever up or down, and the caption of
// that position under it.
void leverSwitch(rt::Graphics& g, double w, double h, bool up, const std::string& caption,
                 uint32_t color);
// The paused state of the overlay: the whole stage dimmed, a card with "Paused".
void pausedCard(rt::Graphics& g);

}  // namespace artkit::controls
