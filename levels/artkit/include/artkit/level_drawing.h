#pragma once
// Plain shapes and text the levels' drawings are built from: each draws one filled, outlined
// shape and leaves the line style off, so the next shape starts clean.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/geom.h"
#include "rt/graphics.h"

namespace artkit::draw {

// A rectangle, with rounded corners when `radius` > 0.
void box(rt::Graphics& g, double x, double y, double w, double h, uint32_t fill, uint32_t line = 0,
         double lineWidth = 0, double radius = 0, double alpha = 1);
void disc(rt::Graphics& g, double cx, double cy, double r, uint32_t fill, uint32_t line = 0,
          double lineWidth = 0, double alpha = 1);
void ellipse(rt::Graphics& g, double cx, double cy, double rx, double ry, uint32_t fill,
             uint32_t line = 0, double lineWidth = 0, double alpha = 1);
void poly(rt::Graphics& g, const std::vector<rt::Point>& pts, uint32_t fill, uint32_t line = 0,
          double lineWidth = 0, double alpha = 1);
// An open stroke through `pts`; nothing for fewer than two points.
void line(rt::Graphics& g, const std::vector<rt::Point>& pts, uint32_t color, double width,
          double alpha = 1);
// A text run with its top left (or centre or right, by `align`) at (x, y).
void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold = false, int align = 0);

// A row of code boxes on paper, one character in each, framed in the colour of the lock they
// open; a '?' (a digit still to be found) is drawn in `unknownInk`.
void codeBoxes(rt::Graphics& g, double x, double y, const std::string& code, uint32_t color,
               double box, uint32_t unknownInk);

// A room, 800 x 404: a striped wall from `wall` down to `wallDark`, a skirting board and a
// floor shading from `floor` to dark wood.
void room(rt::Graphics& g, uint32_t wall, uint32_t wallDark, uint32_t floor);

// What `fn` draws, as a Graphics of its own.
template <class F>
rt::Graphics drawn(F fn) {
    rt::Graphics g;
    fn(g);
    return g;
}

// 0 before frame `from`, 1 from frame `to` on, linear in between.
double phase(int frame, int from, int to);
double mix(double a, double b, double t);

}  // namespace artkit::draw
