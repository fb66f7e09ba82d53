#include "artkit/classbased_controls.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "artkit/palette.h"

namespace artkit::classbased {

namespace pal = artkit::palette;

void roundButton(rt::Graphics& g, double w, double h, uint32_t color, const std::string& text) {
    g.lineStyle();
    g.beginFill(pal::black, 0.35);
    g.drawRoundRect(-w / 2 + 3, -h / 2 + 4, w, h, h / 2);
    g.endFill();
    g.lineStyle(3, pal::brassLight);
    g.beginLinearFill({{0, color}, {1, pal::tealDark}}, 0, -h / 2, 0, h / 2);
    g.drawRoundRect(-w / 2, -h / 2, w, h, h / 2);
    g.endFill();
    g.lineStyle();
    rt::TextCmd t;
    t.text = text;
    t.size = h * 0.42;
    t.bold = true;
    t.color = pal::white;
    t.align = 1;
    t.x = 0;
    t.y = -h * 0.3;
    g.drawText(t);
}

void arrowButton(rt::Graphics& g, int dir, double r) {
    g.lineStyle();
    g.beginFill(pal::black, 0.35);
    g.drawCircle(2, 3, r);
    g.endFill();
    g.lineStyle(3, pal::white);
    g.beginRadialFill({{0, pal::brassLight}, {1, pal::brass}}, -r * 0.3, -r * 0.3, r * 1.4);
    g.drawCircle(0, 0, r);
    g.endFill();
    // The arrow pointing right, turned to dir.
    double angle = dir == 0 ? M_PI : dir == 1 ? 0 : dir == 2 ? -M_PI / 2 : M_PI / 2;
    auto at = [&](double x, double y) {
        return rt::Point{x * std::cos(angle) - y * std::sin(angle),
                         x * std::sin(angle) + y * std::cos(angle)};
    };
    std::vector<rt::Point> pts{at(r * 0.55, 0),         at(-r * 0.05, -r * 0.5),
                               at(-r * 0.05, -r * 0.2), at(-r * 0.5, -r * 0.2),
                               at(-r * 0.5, r * 0.2),   at(-r * 0.05, r * 0.2),
                               at(-r * 0.05, r * 0.5)};
    g.lineStyle(2, pal::woodDark);
    g.beginFill(pal::ink);
    g.drawPolygon(pts);
    g.endFill();
    g.lineStyle();
}

void closeCross(rt::Graphics& g, double r) {
    g.lineStyle();
    g.beginFill(pal::black, 0.35);
    g.drawCircle(2, 3, r);
    g.endFill();
    g.lineStyle(3, pal::white);
    g.beginFill(pal::red);
    g.drawCircle(0, 0, r);
    g.endFill();
    g.lineStyle(r * 0.28, pal::white);
    double k = r * 0.45;
    g.moveTo(-k, -k);
    g.lineTo(k, k);
    g.moveTo(k, -k);
    g.lineTo(-k, k);
    g.lineStyle();
}

void speaker(rt::Graphics& g, bool muted) {
    g.lineStyle(2, pal::white);
    g.beginFill(pal::teal);
    g.drawRoundRect(-22, -16, 44, 32, 8);
    g.endFill();
    g.lineStyle();
    g.beginFill(pal::white);
    g.drawPolygon({{-12, -5}, {-6, -5}, {2, -11}, {2, 11}, {-6, 5}, {-12, 5}});
    g.endFill();
    if (muted) {
        g.lineStyle(3, pal::red);
        g.moveTo(6, -7);
        g.lineTo(16, 7);
        g.moveTo(16, -7);
        g.lineTo(6, 7);
    } else {
        g.lineStyle(2, pal::white);
        g.moveTo(6, -6);
        g.curveTo(11, 0, 6, 6);
        g.moveTo(10, -10);
        g.curveTo(18, 0, 10, 10);
    }
    g.lineStyle();
}

void pauseIcon(rt::Graphics& g) {
    g.lineStyle(2, pal::white);
    g.beginFill(pal::teal);
    g.drawRoundRect(-22, -16, 44, 32, 8);
    g.endFill();
    g.lineStyle();
    g.beginFill(pal::white);
    g.drawRect(-8, -9, 6, 18);
    g.drawRect(3, -9, 6, 18);
    g.endFill();
}

void hotspotRing(rt::Graphics& g, const rt::Rect& r) {
    g.lineStyle(6, pal::hotspot, 0.35);
    g.drawRoundRect(r.x - 2, r.y - 2, r.width + 4, r.height + 4, 12);
    g.lineStyle(2.5, pal::hotspot, 0.95);
    g.drawRoundRect(r.x, r.y, r.width, r.height, 10);
    g.lineStyle();
}

void hitFill(rt::Graphics& g, const rt::Rect& r) {
    g.lineStyle();
    g.beginFill(pal::hotspot, 0.06);
    g.drawRoundRect(r.x, r.y, r.width, r.height, 10);
    g.endFill();
}

void dashedRect(rt::Graphics& g, const rt::Rect& r, double dash, uint32_t color, double width) {
    g.lineStyle(width, color);
    auto edge = [&](double x0, double y0, double x1, double y1) {
        double len = std::hypot(x1 - x0, y1 - y0);
        int n = std::max(1, int(len / (2 * dash)));
        for (int i = 0; i < n; ++i) {
            double a = double(2 * i) / (2 * n), b = double(2 * i + 1) / (2 * n);
            g.moveTo(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a);
            g.lineTo(x0 + (x1 - x0) * b, y0 + (y1 - y0) * b);
        }
    };
    edge(r.x, r.y, r.right(), r.y);
    edge(r.right(), r.y, r.right(), r.bottom());
    edge(r.right(), r.bottom(), r.x, r.bottom());
    edge(r.x, r.bottom(), r.x, r.y);
    g.lineStyle();
}

void dropZone(rt::Graphics& g, const rt::Rect& r, uint32_t color) {
    g.lineStyle();
    g.beginFill(color, 0.14);
    g.drawRoundRect(r.x, r.y, r.width, r.height, 8);
    g.endFill();
    // Dark under bright, so the outline reads on pale and on dark ground alike.
    g.lineStyle(5, 0x2B2118, 0.45);
    g.drawRoundRect(r.x, r.y, r.width, r.height, 8);
    g.lineStyle();
    dashedRect(g, r, 8, color, 3);
}

void caption(rt::Graphics& g, const std::string& text, double cx, double y, double size,
             uint32_t color) {
    rt::TextCmd t;
    t.text = text;
    t.size = size;
    t.bold = true;
    t.align = 1;
    t.color = pal::ink;
    t.alpha = 0.8;
    for (auto [dx, dy] : {std::pair{-1.5, 0.0}, {1.5, 0.0}, {0.0, -1.5}, {0.0, 1.5}}) {
        t.x = cx + dx;
        t.y = y + dy;
        g.drawText(t);
    }
    t.x = cx;
    t.y = y;
    t.color = color;
    t.alpha = 1;
    g.drawText(t);
}

}  // namespace artkit::classbased
