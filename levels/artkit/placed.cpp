/*
 * Replays a recorded picture into another Graphics, moved and scaled evenly in both directions.
 * Positions go through tx and ty, while lengths such as text size, stroke width and gradient
 * radius are only multiplied by the scale. The overload taking a Drawing first records it into a
 * temporary Graphics, then hands that to the replay.
 */
#include "artkit/placed.h"

#include <variant>

namespace artkit::draw {

void placed(rt::Graphics& g, const rt::Graphics& picture, double x, double y, double scale) {
    auto tx = [&](double v) { return x + v * scale; };
    auto ty = [&](double v) { return y + v * scale; };
    for (const auto& cmd : picture.commands()) {
        if (const auto* t = std::get_if<rt::TextCmd>(&cmd)) {
            // The copy carries over colour, weight, alignment and the other text settings
            // unchanged.
            rt::TextCmd c = *t;
            c.x = tx(t->x);
            c.y = ty(t->y);
            c.size = t->size * scale;
            g.drawText(c);
            continue;
        }
        const auto& p = std::get<rt::PathCmd>(cmd);
        const rt::Fill& f = p.fill;
        // Closes any fill still open on g, so a path recorded without a fill is stroked only.
        g.endFill();
        if (f.kind == rt::Fill::Kind::Solid)
            g.beginFill(f.color, f.alpha);
        else if (f.kind == rt::Fill::Kind::Linear)
            g.beginLinearFill(f.stops, tx(f.x0), ty(f.y0), tx(f.x1), ty(f.y1));
        else if (f.kind == rt::Fill::Kind::Radial)
            g.beginRadialFill(f.stops, tx(f.x0), ty(f.y0), f.r * scale);
        g.lineStyle(p.stroke.width * scale, p.stroke.color, p.stroke.alpha);
        for (const auto& op : p.ops) {
            switch (op.kind) {
                case rt::PathOp::Kind::Move:
                    // At x = 100 and scale 0.5, a recorded x of 40 lands at 120.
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
    }
}

void placed(rt::Graphics& g, const Drawing& draw, double x, double y, double scale) {
    // An empty drawing leaves g untouched.
    if (!draw) return;
    rt::Graphics picture;
    draw(picture);
    placed(g, picture, x, y, scale);
}

}  // namespace artkit::draw
