#pragma once
// Plain shapes and text the levels' drawings are built from: each draws one filled, outlined
// shape and leaves the line style off, so the next shape starts clean.
#include <cstdint>
#include <string>
#include <vector>

#include "artkit/palette.h"
#include "rt/geom.h"
#include "rt/graphics.h"

// Text, placed pictures and backdrops come with the shapes, so one include serves a level.
#include "artkit/backdrop.h"
#include "artkit/placed.h"
#include "artkit/screens.h"
#include "artkit/text.h"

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
// Several open strokes in one line style, each through its points.
void strokes(rt::Graphics& g, const std::vector<std::vector<rt::Point>>& lines, uint32_t color,
             double width, double alpha = 1);
// A dashed line from (x0, y0) to (x1, y1): dashes `dash` long with `gap` between them.
void dashedLine(rt::Graphics& g, double x0, double y0, double x1, double y1, double dash,
                double gap, uint32_t color, double width, double alpha = 1);
// A rectangle's outline, each side split evenly into dashes about `dash` long.
void dashedRect(rt::Graphics& g, const rt::Rect& r, double dash, uint32_t color, double width);

// A row of code boxes on paper, one character in each, framed in the colour of the lock they
// open, each `box` wide; a '?' (a digit still to be found) is drawn in `unknownInk`.
void codeBoxes(rt::Graphics& g, double x, double y, const std::string& code, uint32_t color,
               double box = 44, uint32_t unknownInk = palette::stone);
// A paper note centred on cx with its top at y: a caption over the code in boxes.
void codeNote(rt::Graphics& g, double cx, double y, const std::string& caption,
              const std::string& code, uint32_t color = palette::teal);
// The part of `code` a clue gives away: `count` characters from `first`, a '?' for each other.
std::string codePart(const std::string& code, size_t first, size_t count);

// A room, 800 x 404: a striped wall from `wall` down to `wallDark`, a skirting board and a
// floor shading from `floor` to dark wood.
void room(rt::Graphics& g, uint32_t wall, uint32_t wallDark, uint32_t floor);

// Upright boards over the rectangle, shading from `top` down to `bottom`, with a dark seam
// every `step` pixels from its left edge.
void planks(rt::Graphics& g, double x, double y, double w, double h, uint32_t top, uint32_t bottom,
            double step, double seamAlpha = 0.6);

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
