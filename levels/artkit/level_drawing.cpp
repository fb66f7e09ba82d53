#include "artkit/level_drawing.h"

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
    if (pts.size() < 2) return;
    g.lineStyle(width, color, alpha);
    g.moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) g.lineTo(pts[i].x, pts[i].y);
    g.lineStyle();
}

void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold, int align) {
    g.drawText(
        {.text = s, .x = x, .y = y, .size = size, .color = color, .bold = bold, .align = align});
}

void codeBoxes(rt::Graphics& g, double x, double y, const std::string& code, uint32_t color,
               double box, uint32_t unknownInk) {
    const double gap = box * 0.22;
    for (size_t i = 0; i < code.size(); ++i) {
        double bx = x + static_cast<double>(i) * (box + gap);
        artkit::draw::box(g, bx, y, box, box * 1.2, palette::paper, color, 4, 8);
        rt::TextCmd t{.text = std::string(1, code[i]),
                      .x = bx + box / 2,
                      .y = 0,
                      .size = box * 0.66,
                      .color = code[i] == '?' ? unknownInk : palette::ink,
                      .bold = true,
                      .align = 1};
        t.y = y + (box * 1.2 - rt::measureText(t).height) / 2;
        g.drawText(t);
    }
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
    box(g, 0, 296, 800, 14, palette::woodDark);
    g.beginLinearFill({{0, floor}, {1, palette::woodDark}}, 0, 310, 0, 404);
    g.drawRect(0, 310, 800, 94);
    g.endFill();
}

double phase(int frame, int from, int to) {
    if (frame <= from) return 0;
    if (frame >= to) return 1;
    return double(frame - from) / double(to - from);
}

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace artkit::draw
