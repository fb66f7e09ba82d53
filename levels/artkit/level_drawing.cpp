/*
 * Draws the shapes, dashed lines, code boxes and room backdrop that level pictures are built from,
 * straight onto the caller's Graphics. A shape sets its line style, opens its fill, draws, and
 * then puts the style back with a bare lineStyle(), so later drawing does not inherit its outline.
 * codeNote builds on codeBoxes, which builds on box and text. phase and mix draw nothing: they
 * turn a frame number into a value between two ends.
 */
#include "artkit/level_drawing.h"

#include <algorithm>
#include <cmath>

#include "artkit/palette.h"

namespace artkit::draw {

void box(rt::Graphics& g, double x, double y, double w, double h, uint32_t fill, uint32_t line,
         double lineWidth, double radius, double alpha) {
    g.lineStyle(lineWidth, line);
    g.beginFill(fill, alpha);
    if (radius > 0)
        g.drawRoundRect(x, y, w, h, radius);
    else
        g.drawRect(x, y, w, h);
    g.endFill();
    g.lineStyle();
}

void disc(rt::Graphics& g, double cx, double cy, double r, uint32_t fill, uint32_t line,
          double lineWidth, double alpha) {
    g.lineStyle(lineWidth, line);
    g.beginFill(fill, alpha);
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.lineStyle();
}

// drawEllipse takes the bounding box, so the centre and radii are converted: centre (100, 50) with
// radii 30 and 20 becomes a 60 by 40 box at (70, 30).
void ellipse(rt::Graphics& g, double cx, double cy, double rx, double ry, uint32_t fill,
             uint32_t line, double lineWidth, double alpha) {
    g.lineStyle(lineWidth, line);
    g.beginFill(fill, alpha);
    g.drawEllipse(cx - rx, cy - ry, 2 * rx, 2 * ry);
    g.endFill();
    g.lineStyle();
}

void poly(rt::Graphics& g, const std::vector<rt::Point>& pts, uint32_t fill, uint32_t line,
          double lineWidth, double alpha) {
    g.lineStyle(lineWidth, line);
    g.beginFill(fill, alpha);
    g.drawPolygon(pts);
    g.endFill();
    g.lineStyle();
}

void line(rt::Graphics& g, const std::vector<rt::Point>& pts, uint32_t color, double width,
          double alpha) {
    if (pts.size() >= 2) strokes(g, {pts}, color, width, alpha);
}

void strokes(rt::Graphics& g, const std::vector<std::vector<rt::Point>>& lines, uint32_t color,
             double width, double alpha) {
    g.lineStyle(width, color, alpha);
    for (const auto& pts : lines) {
        // One point makes no segment; skipping it here still lets the other polylines of the set
        // be drawn.
        if (pts.size() < 2) continue;
        g.moveTo(pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i) g.lineTo(pts[i].x, pts[i].y);
    }
    g.lineStyle();
}

void dashedLine(rt::Graphics& g, double x0, double y0, double x1, double y1, double dash,
                double gap, uint32_t color, double width, double alpha) {
    double len = std::hypot(x1 - x0, y1 - y0);
    // Equal ends have no direction, and the division below would be by zero.
    if (len <= 0) return;
    double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
    g.lineStyle(width, color, alpha);
    // The last dash is cut at the end point: length 95 with dash 9 and gap 6 starts dashes at 0,
    // 15 and so on to 90, and the last runs only 90 to 95. dash + gap has to be positive, or d
    // never reaches len.
    for (double d = 0; d < len; d += dash + gap) {
        double e = std::min(d + dash, len);
        g.moveTo(x0 + ux * d, y0 + uy * d);
        g.lineTo(x0 + ux * e, y0 + uy * e);
    }
    g.lineStyle();
}

void dashedRect(rt::Graphics& g, const rt::Rect& r, double dash, uint32_t color, double width) {
    g.lineStyle(width, color);
    auto edge = [&](double x0, double y0, double x1, double y1) {
        double len = std::hypot(x1 - x0, y1 - y0);
        // Each edge is split into n equal dash-and-gap pairs, so the dash is stretched to fit
        // instead of being cut. Length 100 with dash 8 gives n = 6 and real dashes of 100 / 12,
        // about 8.3. An edge too short for one pair still gets a single dash over its first half.
        int n = std::max(1, int(len / (2 * dash)));
        for (int i = 0; i < n; ++i) {
            double a = double(2 * i) / (2 * n), b = double(2 * i + 1) / (2 * n);
            g.moveTo(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a);
            g.lineTo(x0 + (x1 - x0) * b, y0 + (y1 - y0) * b);
        }
    };
    // The edges run clockwise, each starting with a dash and ending with a gap, so every corner
    // has one dash leading away from it.
    edge(r.x, r.y, r.right(), r.y);
    edge(r.right(), r.y, r.right(), r.bottom());
    edge(r.right(), r.bottom(), r.x, r.bottom());
    edge(r.x, r.bottom(), r.x, r.y);
    g.lineStyle();
}

void codeBoxes(rt::Graphics& g, double x, double y, const std::string& code, uint32_t color,
               double box, uint32_t unknownInk) {
    const double gap = box * 0.22;
    for (size_t i = 0; i < code.size(); ++i) {
        double bx = x + static_cast<double>(i) * (box + gap);
        // The parameter `box` hides the function of that name here, hence the full qualification.
        artkit::draw::box(g, bx, y, box, box * 1.2, palette::paper, color, 4, 8);
        const std::string digit(1, code[i]);
        text(g, digit, bx + box / 2, textTop(digit, y + box * 0.6, box * 0.66), box * 0.66,
             code[i] == '?' ? unknownInk : palette::ink, true, 1);
    }
}

void codeNote(rt::Graphics& g, double cx, double y, const std::string& caption,
              const std::string& code, uint32_t color) {
    const double bw = 44, w = std::max(240.0, 50.0 * static_cast<double>(code.size()) + 60);
    artkit::draw::box(g, cx - w / 2, y, w, 110, palette::paper, palette::ink, 2, 6);
    middleText(g, caption, cx, y + 22, 16, palette::ink, false);
    // The row is n boxes and n - 1 gaps, the same 0.22 ratio codeBoxes uses; change both together
    // or the row goes off centre. Four characters give 4 * 44 + 3 * 9.68 = 205.04, inside a note
    // 260 wide.
    const double n = static_cast<double>(code.size()), row = n * bw + (n - 1) * bw * 0.22;
    codeBoxes(g, cx - row / 2, y + 40, code, color, bw);
}

// Keeps the characters from `first` on, `count` at most, and masks the rest with '?', which
// codeBoxes paints in its own ink. "1234" with first 1 and count 2 gives "?23?"; a range past the
// end is cut short, so the length never changes.
std::string codePart(const std::string& code, size_t first, size_t count) {
    std::string part(code.size(), '?');
    for (size_t i = first; i < code.size() && i < first + count; ++i) part[i] = code[i];
    return part;
}

void room(rt::Graphics& g, uint32_t wall, uint32_t wallDark, uint32_t floor) {
    g.lineStyle(0);
    g.beginLinearFill({{0, wall}, {1, wallDark}}, 0, 0, 0, 300);
    g.drawRect(0, 0, 800, 300);
    g.endFill();
    // wallpaper stripes
    g.beginFill(palette::white, 0.05);
    for (int x = 0; x < 800; x += 48) g.drawRect(x, 0, 20, 300);
    g.endFill();
    // Drawn after the wall and before the floor: it covers the wall's last 4 pixels and ends at
    // 310, where the floor begins.
    box(g, 0, 296, 800, 14, palette::woodDark);
    g.beginLinearFill({{0, floor}, {1, palette::woodDark}}, 0, 310, 0, 404);
    g.drawRect(0, 310, 800, 94);
    g.endFill();
}

void planks(rt::Graphics& g, double x, double y, double w, double h, uint32_t top, uint32_t bottom,
            double step, double seamAlpha) {
    g.lineStyle(0);
    g.beginLinearFill({{0, top}, {1, bottom}}, 0, y, 0, y + h);
    g.drawRect(x, y, w, h);
    g.endFill();
    g.lineStyle(2, palette::woodDark, seamAlpha);
    // The first seam lies on the left edge and none is drawn on the right one: width 200 with step
    // 60 gives seams at 0, 60, 120 and 180. step has to be positive for the loop to end.
    for (double sx = x; sx < x + w; sx += step) {
        g.moveTo(sx, y);
        g.lineTo(sx, y + h);
    }
    g.lineStyle(0);
}

// Progress through a span of frames, held to 0..1: frame 15 of 10 to 20 gives 0.5. When from
// equals to, the two tests catch every frame, so the division never sees zero.
double phase(int frame, int from, int to) {
    if (frame <= from) return 0;
    if (frame >= to) return 1;
    return double(frame - from) / double(to - from);
}

// t is not clamped, so values outside 0..1 run past a or b; a t from phase stays between them.
double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace artkit::draw
