/*
 * Draws captions through the kit and replays an item's recorded commands at another place and
 * size. The commands are issued again in their recorded order, so shapes that covered others still
 * do. Neither function keeps anything between calls; both only add to the Graphics they are given.
 * A number for which item draws nothing adds nothing.
 */
#include <algorithm>
#include <cmath>

#include "art.h"
#include "artkit/buttons.h"

namespace ilvanor::art {

void text(rt::Graphics& g, const std::string& s, double x, double y, double size, uint32_t color,
          bool bold, int align) {
    g.drawText(artkit::caption(s, x, y, size, color, bold, align));
}

// Replays an item's drawing moved and scaled: the drawings are built from these primitives,
// so the item is drawn again into a scratch Graphics and its commands transformed.
void itemAt(rt::Graphics& g, int n, double x, double y, double scale) {
    rt::Graphics src;
    item(n, src);
    // An item's own (0, 0) lands on (x, y): with x = 353 and scale 4, a point at -26 goes to 353 -
    // 104 = 249.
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
            // The stroke is scaled with the shape, so a 2 pixel outline becomes 1 at half size.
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
                        // Control points go through the same mapping as end points, which keeps
                        // the curve's shape.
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
            // The copy keeps the text, colour and alignment; only place and size change.
            rt::TextCmd c = *t;
            c.x = tx(t->x);
            c.y = ty(t->y);
            c.size = t->size * scale;
            g.drawText(c);
        }
    }
}

}  // namespace ilvanor::art
