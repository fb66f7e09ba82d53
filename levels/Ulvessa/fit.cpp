/*
 * Turns fractions of a box into canvas coordinates and passes them to the shared drawing helpers.
 * Positions and sizes follow the box, while line widths and corner radii follow `s` alone, so a
 * caller that enlarges the box must choose `s` as well.
 */
#include "fit.h"

#include <artkit/level_drawing.h>

namespace ulvessa::art {

namespace draw = artkit::draw;

// Keeps the points in order, as they form an outline; an empty list gives an empty list.
std::vector<rt::Point> Fit::ps(const std::vector<rt::Point>& fractions) const {
    std::vector<rt::Point> out;
    out.reserve(fractions.size());
    for (const auto& f : fractions) out.push_back(p(f.x, f.y));
    return out;
}

void Fit::rect(rt::Graphics& g, double fx, double fy, double fw, double fh, uint32_t fill,
               uint32_t line, double width, double radius, double alpha) const {
    draw::box(g, x(fx), y(fy), w(fw), h(fh), fill, line, width * s, radius * s, alpha);
}

// The radii scale separately, so 0.5 and 0.5 around the centre fill a box of any proportions.
void Fit::oval(rt::Graphics& g, double fx, double fy, double frx, double fry, uint32_t fill,
               uint32_t line, double width, double alpha) const {
    draw::ellipse(g, x(fx), y(fy), w(frx), h(fry), fill, line, width * s, alpha);
}

void Fit::round(rt::Graphics& g, double fx, double fy, double fr, uint32_t fill, uint32_t line,
                double width, double alpha) const {
    draw::disc(g, x(fx), y(fy), w(fr), fill, line, width * s, alpha);
}

void Fit::shape(rt::Graphics& g, const std::vector<rt::Point>& fractions, uint32_t fill,
                uint32_t line, double width, double alpha) const {
    draw::poly(g, ps(fractions), fill, line, width * s, alpha);
}

void Fit::stroke(rt::Graphics& g, const std::vector<rt::Point>& fractions, uint32_t color,
                 double width, double alpha) const {
    draw::line(g, ps(fractions), color, width * s, alpha);
}

}  // namespace ulvessa::art
