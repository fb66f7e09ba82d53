/*
 * Builds the menu pictures as self-contained values: each function records its shapes into a local
 * Graphics and returns it, so calls share no state. Shapes go down back to front, shadow first,
 * then the face, then the text or icon. Both round buttons start from one common disc and add an
 * icon whose offsets derive from the diameter, so it scales with the button.
 */
#include "artkit/buttons.h"

#include "artkit/palette.h"

namespace artkit {

namespace p = palette;

rt::Graphics captionButton(const std::string& text, double w, double h) {
    rt::Graphics g;
    const double r = h / 2;
    g.beginFill(p::woodDark);  // drop shadow
    g.drawRoundRect(0, 4, w, h, r);
    g.endFill();
    g.lineStyle(2, p::woodDark);
    g.beginLinearFill({{0, p::brassLight}, {1, p::brass}}, 0, 0, 0, h);
    g.drawRoundRect(0, 0, w, h, r);
    g.endFill();
    g.lineStyle();
    // The line box is taken as 1.3 times the text size: for h = 50 the size is 21, the box 27.3
    // and its top (50 - 27.3) / 2 = 11.35.
    const double size = h * 0.42;
    g.drawText(caption(text, w / 2, (h - size * 1.3) / 2, size, p::ink, true));
    return g;
}

namespace {
// A brass disc of diameter d with a soft shadow below: the face of every round button.
rt::Graphics roundButtonBase(double d) {
    rt::Graphics g;
    const double r = d / 2;
    g.beginFill(p::tealDark, 0.6);
    g.drawCircle(r, r + 3, r);
    g.endFill();
    g.lineStyle(3, p::woodDark);
    g.beginFill(p::brass);
    // Half of the 3 px stroke falls outside the path, so the radius shrinks by 1.5 to keep the rim
    // within d.
    g.drawCircle(r, r, r - 1.5);
    g.endFill();
    g.lineStyle();
    return g;
}
}  // namespace

rt::Graphics arrowButton(Pointing pointing, double d) {
    rt::Graphics g = roundButtonBase(d);
    const double r = d / 2;
    const double s = d * 0.22;
    // Mirrors the x offsets, so one polygon serves both ways: for d = 100 the tip is at x = 76.4
    // or 23.6.
    const double dir = pointing == Pointing::Right ? 1 : -1;
    g.beginFill(p::ink);
    g.drawPolygon({{r + dir * s * 1.2, r},
                   {r - dir * s * 0.8, r - s * 1.3},
                   {r - dir * s * 0.8, r + s * 1.3}});
    g.endFill();
    return g;
}

rt::Graphics homeButton(double d) {
    rt::Graphics g = roundButtonBase(d);
    const double r = d / 2;
    // roof, walls and door
    const double u = d / 20;
    g.beginFill(p::ink);
    g.drawPolygon({{r, r - 6 * u}, {r + 6.5 * u, r}, {r - 6.5 * u, r}});
    g.drawRect(r - 4.5 * u, r - 0.5 * u, 9 * u, 6 * u);
    g.endFill();
    g.beginFill(p::brass);
    // The door's foot, 1.8 + 3.7 = 5.5 units below the centre, matches that of the walls, -0.5 +
    // 6.
    g.drawRect(r - 1.3 * u, r + 1.8 * u, 2.6 * u, 3.7 * u);
    g.endFill();
    return g;
}

rt::Graphics board(double w, double h) {
    rt::Graphics g;
    g.beginFill(p::black, 0.25);
    g.drawRoundRect(4, 6, w, h, 16);
    g.endFill();
    g.lineStyle(4, p::woodDark);
    g.beginLinearFill({{0, p::woodLight}, {1, p::wood}}, 0, 0, 0, h);
    g.drawRoundRect(0, 0, w, h, 16);
    g.endFill();
    g.lineStyle(2, p::woodDark, 0.5);
    g.beginFill(p::woodDark, 0.18);
    g.drawRoundRect(10, 10, w - 20, h - 20, 10);
    g.endFill();
    return g;
}

}  // namespace artkit
