#pragma once
// A thing drawn to fill a box: points are given as fractions of the box, so one drawing serves
// the room (the hot spot's box) and the close-up (a box several times larger).
#include <cstdint>
#include <vector>

#include <rt/geom.h>
#include <rt/graphics.h>

#include <artkit/palette.h>

namespace ulvessa::art {

struct Fit {
    rt::Rect r;
    double s = 1;  // line widths and corners: 1 in the room
    double x(double f) const { return r.x + f * r.width; }
    double y(double f) const { return r.y + f * r.height; }
    double w(double f) const { return f * r.width; }
    double h(double f) const { return f * r.height; }
    rt::Point p(double fx, double fy) const { return {x(fx), y(fy)}; }
    std::vector<rt::Point> ps(const std::vector<rt::Point>& fractions) const;

    void rect(rt::Graphics& g, double fx, double fy, double fw, double fh, uint32_t fill,
              uint32_t line = artkit::palette::ink, double width = 2, double radius = 0,
              double alpha = 1) const;
    void oval(rt::Graphics& g, double fx, double fy, double frx, double fry, uint32_t fill,
              uint32_t line = artkit::palette::ink, double width = 2, double alpha = 1) const;
    // A circle of radius `fr` times the box's width.
    void round(rt::Graphics& g, double fx, double fy, double fr, uint32_t fill,
               uint32_t line = artkit::palette::ink, double width = 2, double alpha = 1) const;
    void shape(rt::Graphics& g, const std::vector<rt::Point>& fractions, uint32_t fill,
               uint32_t line = artkit::palette::ink, double width = 2, double alpha = 1) const;
    void stroke(rt::Graphics& g, const std::vector<rt::Point>& fractions, uint32_t color,
                double width, double alpha = 1) const;
};

}  // namespace ulvessa::art
