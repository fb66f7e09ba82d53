// The nineteen items, centred on their origin, drawn at a scale.
#include <cmath>

#include <artkit/palette.h>

#include "art.h"

namespace orvessa::art {

namespace pal = artkit::palette;

namespace {
constexpr uint32_t kClay = 0x7A4E2D;
constexpr uint32_t kTerracotta = 0xC4683A;

}  // namespace

// The outline is written in the leaf's own axes, u along it and v across it, and `at` turns each
// point by the angle before scaling, so one set of numbers serves any direction and size.
void leaf(rt::Graphics& g, double s, uint32_t color, double angle) {
    // A pointed leaf along the angle, with its midrib and stalk.
    double ca = std::cos(angle), sa = std::sin(angle);
    // With s = 1 and an angle of 90 degrees, the tip (22, 0) comes out at (0, 22), pointing down,
    // since y grows downwards here.
    auto at = [&](double u, double v) {
        return rt::Point{(u * ca - v * sa) * s, (u * sa + v * ca) * s};
    };
    g.lineStyle(1.5 * s, pal::ink);
    g.beginFill(color);
    rt::Point a = at(-22, 0), b = at(22, 0);
    g.moveTo(a.x, a.y);
    rt::Point c1 = at(-8, -17), c2 = at(10, -15);
    // The first curve runs from stalk end to tip along one side and the second comes back along
    // the other, so the outline is already closed at endFill. The control points mirror each other
    // across v = 0.
    g.cubicTo(c1.x, c1.y, c2.x, c2.y, b.x, b.y);
    rt::Point c3 = at(10, 15), c4 = at(-8, 17);
    g.cubicTo(c3.x, c3.y, c4.x, c4.y, a.x, a.y);
    g.endFill();
    // The line starts at -26, four units behind the blade's end at -22, and that overhang is the
    // stalk. It must follow the fill or the blade would cover it.
    rt::Point m0 = at(-26, 0), m1 = at(18, 0);
    line(g, {{m0.x, m0.y}, {m1.x, m1.y}}, pal::ink, 1.5 * s, 0.7);
}

void flower(rt::Graphics& g, double s, uint32_t color) {
    line(g, {{0, 0}, {0, 24 * s}}, pal::leafDark, 3 * s);
    ellipse(g, 7 * s, 16 * s, 7 * s, 3 * s, pal::leaf, pal::ink, 1 * s);
    // Six petals stand 60 degrees apart on a circle of radius 10 round (0, -6): i = 0 at (10, -6),
    // i = 3 at (-10, -6). Neighbouring centres are 10 apart and the petals 16 wide, so they
    // overlap.
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3;
        ellipse(g, std::cos(a) * 10 * s, -6 * s + std::sin(a) * 10 * s, 8 * s, 8 * s, color,
                pal::ink, 1.2 * s);
    }
    // Drawn last, to cover the inner edges of the petals.
    ellipse(g, 0, -6 * s, 6 * s, 6 * s, pal::brassLight, pal::ink, 1.2 * s);
}

void branch(rt::Graphics& g, double s) {
    line(g, {{-4 * s, 24 * s}, {2 * s, -16 * s}}, pal::woodDark, 5 * s);
    line(g, {{0, 0}, {14 * s, -12 * s}}, pal::woodDark, 3 * s);
    line(g, {{1 * s, -8 * s}, {-12 * s, -18 * s}}, pal::woodDark, 3 * s);
    // The list's element type is deduced from the first entry alone, which is why that one spells
    // out std::pair. The leaves come after the wood so that they lie over the twigs.
    for (auto [x, y] : {std::pair{14.0, -16.0}, {-14.0, -21.0}, {3.0, -22.0}, {16.0, -4.0}})
        ellipse(g, x * s, y * s, 8 * s, 6 * s, pal::leaf, pal::ink, 1 * s);
}

void stick(rt::Graphics& g, double s) {
    g.lineStyle(1.5 * s, pal::ink);
    g.beginFill(pal::woodLight);
    g.drawPolygon({{-24 * s, 14 * s}, {20 * s, -18 * s}, {24 * s, -13 * s}, {-20 * s, 19 * s}});
    g.endFill();
    g.lineStyle(0);
    // The cut end sits at the midpoint of the polygon's upper short side, between (20, -18) and
    // (24, -13).
    ellipse(g, 22 * s, -15.5 * s, 3.5 * s, 3.5 * s, pal::woodDark);
}

void brush(rt::Graphics& g, double s) {
    box(g, -6 * s, -24 * s, 12 * s, 26 * s, pal::woodLight, pal::ink, 1.5 * s, 4 * s);
    box(g, -18 * s, 0, 36 * s, 10 * s, pal::wood, pal::ink, 1.5 * s, 3 * s);
    g.lineStyle(2 * s, pal::brassLight);
    // Roots are 2.2 apart and tips 2.4, so the bristles fan out slightly: the outermost goes from
    // 15.4 to 16.8, still inside the head's half width of 18.
    for (int i = -7; i <= 7; ++i) {
        g.moveTo(i * 2.2 * s, 10 * s);
        g.lineTo(i * 2.4 * s, 22 * s);
    }
    g.lineStyle(0);
}

void nut(rt::Graphics& g, double s) {
    ellipse(g, 0, 6 * s, 14 * s, 16 * s, 0xB07A3C, pal::ink, 1.5 * s);
    g.lineStyle(1.5 * s, pal::ink);
    g.beginFill(pal::woodDark);
    // The cap covers y from -14 to 0 and the nut starts at -10, so the cap has to be drawn second
    // to hide the nut's top.
    g.drawRoundRect(-17 * s, -14 * s, 34 * s, 14 * s, 8 * s);
    g.endFill();
    line(g, {{0, -14 * s}, {3 * s, -22 * s}}, pal::woodDark, 3 * s);
}

void hammer(rt::Graphics& g, double s) {
    g.lineStyle(1.5 * s, pal::ink);
    g.beginFill(pal::woodLight);
    g.drawPolygon({{-4 * s, -10 * s}, {4 * s, -10 * s}, {6 * s, 24 * s}, {-6 * s, 24 * s}});
    g.endFill();
    g.lineStyle(0);
    // The head reaches down to -8 and so covers the handle's top edge at -10.
    box(g, -20 * s, -22 * s, 40 * s, 14 * s, kMetal, pal::ink, 1.5 * s, 3 * s);
    box(g, 14 * s, -24 * s, 8 * s, 18 * s, pal::stoneDark, pal::ink, 1.5 * s, 2 * s);
}

void reel(rt::Graphics& g, double s) {
    ellipse(g, 0, 0, 22 * s, 22 * s, 0xD35400, pal::ink, 2 * s);
    ellipse(g, 0, 0, 16 * s, 16 * s, 0x2E8B57, pal::ink, 1 * s);
    g.lineStyle(2 * s, 0x1E6B40);
    // Rings at radii 6, 10 and 14, all between the hub (4) and the rim of the green disc (16). No
    // fill is open, so only the strokes show.
    for (int r = 6; r <= 14; r += 4) g.drawCircle(0, 0, r * s);
    g.lineStyle(0);
    ellipse(g, 0, 0, 4 * s, 4 * s, pal::stoneDark, pal::ink, 1 * s);
    // the hose's loose end with its nozzle
    line(g, {{14 * s, 12 * s}, {24 * s, 22 * s}}, 0x2E8B57, 4 * s);
    box(g, 21 * s, 19 * s, 7 * s, 7 * s, pal::brass, pal::ink, 1 * s);
}

void can(rt::Graphics& g, double s, bool filled) {
    const uint32_t body = filled ? 0x2F7FBF : kMetal;
    // Drawn 7 to the left so the spout and its drops stay on the item's place.
    auto x = [s](double v) { return (v - 7) * s; };
    // spout and rose
    g.lineStyle(1.5 * s, pal::ink);
    g.beginFill(body);
    // Spout and rose are drawn before the body, whose box then hides the spout's inner corner: the
    // body ends at 5 * s and that corner lies at 3 * s.
    g.drawPolygon({{x(10), 2 * s}, {x(26), -16 * s}, {x(29), -13 * s}, {x(14), 8 * s}});
    g.endFill();
    g.beginFill(pal::stoneDark);
    // drawEllipse takes a corner and full sizes, unlike the `ellipse` helper with its centre and
    // radii. The rose is therefore centred on (28.5, -16.5) before the shift, at the spout's tip.
    g.drawEllipse(x(24), -21 * s, 9 * s, 9 * s);
    g.endFill();
    // handle
    g.lineStyle(3 * s, pal::ink);
    g.moveTo(x(-14), -12 * s);
    g.curveTo(x(-6), -28 * s, x(6), -12 * s);
    g.lineStyle(0);
    box(g, x(-20), -12 * s, 32 * s, 32 * s, body, pal::ink, 1.5 * s, 5 * s);
    if (filled) {
        // water brimming at the top and dripping from the rose
        box(g, x(-18), -10 * s, 28 * s, 6 * s, 0x9CD3F2, 0, 0, 2 * s);
        for (auto [dx, y] : {std::pair{30.0, -6.0}, {34.0, 2.0}, {27.0, 6.0}})
            ellipse(g, x(dx), y * s, 2.4 * s, 3.4 * s, kWater);
    } else {
        text(g, "empty", x(-4), 0, 7 * s, pal::ink, true, 1);
    }
}

void clay(rt::Graphics& g, double s) {
    g.lineStyle(1.5 * s, pal::ink);
    g.beginFill(kClay);
    g.moveTo(-24 * s, 16 * s);
    g.curveTo(-20 * s, -10 * s, -4 * s, -12 * s);
    g.curveTo(6 * s, -22 * s, 16 * s, -8 * s);
    g.curveTo(26 * s, 2 * s, 24 * s, 16 * s);
    g.closePath();
    g.endFill();
    g.lineStyle(0);
    for (auto [x, y] : {std::pair{-8.0, 2.0}, {6.0, -4.0}, {12.0, 8.0}})
        ellipse(g, x * s, y * s, 3 * s, 2 * s, 0x5A3820);
}

void tub(rt::Graphics& g, double s) {
    g.lineStyle(1.5 * s, pal::ink);
    g.beginFill(kTerracotta);
    // The rim below is drawn over the top edge and overlaps it by 2, so no gap shows between them.
    g.drawPolygon({{-20 * s, -10 * s}, {20 * s, -10 * s}, {14 * s, 20 * s}, {-14 * s, 20 * s}});
    g.endFill();
    g.lineStyle(0);
    box(g, -24 * s, -18 * s, 48 * s, 10 * s, 0xD9804F, pal::ink, 1.5 * s, 2 * s);
}

void shovel(rt::Graphics& g, double s) {
    // The handle ends at 8 and the blade starts at 6, so the blade, drawn later, covers the joint.
    line(g, {{0, -26 * s}, {0, 8 * s}}, pal::woodLight, 5 * s);
    box(g, -8 * s, -30 * s, 16 * s, 6 * s, pal::woodDark, pal::ink, 1 * s, 2 * s);
    g.lineStyle(1.5 * s, pal::ink);
    g.beginFill(kMetal);
    g.moveTo(-12 * s, 6 * s);
    g.lineTo(12 * s, 6 * s);
    g.lineTo(12 * s, 18 * s);
    g.curveTo(0, 32 * s, -12 * s, 18 * s);
    g.closePath();
    g.endFill();
    g.lineStyle(0);
}

// The item's drawing is made once and captured by value, so the result does not depend on `name`
// staying alive. The glow keeps its radius of 52 whatever kSceneScale is.
timeline::Drawing offeredDrawing(const std::string& name) {
    timeline::Drawing item = itemDrawing(name, kSceneScale);
    return [item](rt::Graphics& g) {
        // a soft light behind it, so it stands out from grass and wood alike
        g.beginRadialFill({{0, 0xFFF8D8, 0.85}, {0.6, 0xFFF8D8, 0.35}, {1, 0xFFF8D8, 0}}, 0, 0, 52);
        // The circle's edge is where the gradient reaches zero opacity, so the light ends without
        // a visible rim.
        g.drawCircle(0, 0, 52);
        g.endFill();
        item(g);
    };
}

timeline::Drawing itemDrawing(const std::string& name, double s) {
    // The length is tested first, so name[1] exists when it is read. "l3" gives '3' - '0' = 3 and
    // leafColor(3), while "l6" falls through to the end.
    if (name.size() == 2 && name[0] == 'l' && name[1] >= '1' && name[1] <= '5') {
        uint32_t c = leafColor(name[1] - '0');
        return [s, c](rt::Graphics& g) { leaf(g, s, c); };
    }
    // The length test also keeps "clay" out of the flowers.
    if (name.size() == 2 && name[0] == 'c' && name[1] >= '1' && name[1] <= '3') {
        uint32_t c = flowerColor(name[1] - '0');
        return [s, c](rt::Graphics& g) { flower(g, s, c); };
    }
    // From here names must match exactly, and some differ from what is drawn: "tree" gives the
    // branch, "fruit" the nut, "wheel" the reel.
    if (name == "tree") return [s](rt::Graphics& g) { branch(g, s); };
    if (name == "stick") return [s](rt::Graphics& g) { stick(g, s); };
    if (name == "brush") return [s](rt::Graphics& g) { brush(g, s); };
    if (name == "fruit") return [s](rt::Graphics& g) { nut(g, s); };
    if (name == "hammer") return [s](rt::Graphics& g) { hammer(g, s); };
    if (name == "wheel") return [s](rt::Graphics& g) { reel(g, s); };
    if (name == "shower") return [s](rt::Graphics& g) { can(g, s, false); };
    if (name == "shower1") return [s](rt::Graphics& g) { can(g, s, true); };
    if (name == "clay") return [s](rt::Graphics& g) { clay(g, s); };
    if (name == "tub") return [s](rt::Graphics& g) { tub(g, s); };
    if (name == "showel") return [s](rt::Graphics& g) { shovel(g, s); };
    // An unknown name is no error: it yields a plain red square, so a misspelt item shows up on
    // screen.
    return [s](rt::Graphics& g) { box(g, -20 * s, -20 * s, 40 * s, 40 * s, pal::red); };
}

}  // namespace orvessa::art
