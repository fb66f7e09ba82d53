#include <algorithm>
#include <cmath>

#include "art.h"
#include "artkit/buttons.h"

namespace ilvanor::art {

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

void oval(rt::Graphics& g, double cx, double cy, double rx, double ry, uint32_t fill, uint32_t line,
          double lineWidth, double alpha) {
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
    g.drawText(artkit::caption(s, x, y, size, color, bold, align));
}

double phase(int frame, int from, int to) {
    if (frame <= from) return 0;
    if (frame >= to) return 1;
    return double(frame - from) / double(to - from);
}

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

// Replays an item's drawing moved and scaled: the drawings are built from these primitives,
// so the item is drawn again into a scratch Graphics and its commands transformed.
void itemAt(rt::Graphics& g, int n, double x, double y, double scale) {
    rt::Graphics src;
    item(n, src);
    auto tx = [&](double v) { return x + v * scale; };
    auto ty = [&](double v) { return y + v * scale; };
    for (const auto& cmd : src.commands()) {
        if (const auto* p = std::get_if<rt::PathCmd>(&cmd)) {
            const rt::Fill& f = p->fill;
            if (f.kind == rt::Fill::Kind::Solid)
                g.beginFill(f.color, f.alpha);
            else if (f.kind == rt::Fill::Kind::Linear)
                g.beginLinearFill(f.stops, tx(f.x0), ty(f.y0), tx(f.x1), ty(f.y1));
            else if (f.kind == rt::Fill::Kind::Radial)
                g.beginRadialFill(f.stops, tx(f.x0), ty(f.y0), f.r * scale);
            g.lineStyle(p->stroke.width * scale, p->stroke.color, p->stroke.alpha);
            for (const auto& op : p->ops) {
                switch (op.kind) {
                    case rt::PathOp::Kind::Move:
                        g.moveTo(tx(op.x1), ty(op.y1));
                        break;
                    case rt::PathOp::Kind::Line:
                        g.lineTo(tx(op.x1), ty(op.y1));
                        break;
                    case rt::PathOp::Kind::Curve:
                        g.cubicTo(tx(op.x1), ty(op.y1), tx(op.x2), ty(op.y2), tx(op.x3), ty(op.y3));
                        break;
                    case rt::PathOp::Kind::Close:
                        g.closePath();
                        break;
                }
            }
            g.endFill();
            g.lineStyle();
        } else if (const auto* t = std::get_if<rt::TextCmd>(&cmd)) {
            rt::TextCmd c = *t;
            c.x = tx(t->x);
            c.y = ty(t->y);
            c.size = t->size * scale;
            g.drawText(c);
        }
    }
}

}  // namespace ilvanor::art
