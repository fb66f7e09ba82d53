// The hall's and the attic's objects, each fitted to the box it is given, so a room and its
// close-up draw the same thing at two sizes.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "artkit/palette.h"

namespace zarvelle::art::things {

namespace pal = artkit::palette;

// The back panel, the loose stone and the sill are painted in that order, each over the last.
// roomState::nicheOpen paints its dark hole at the loose stone's own fractions, so the two must be
// changed together.
void niche(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // An arched hollow in the wall, its back laid in stones, one of them loose.
    poly(g,
         {{f.x(0.05), f.y(1)},
          {f.x(0.05), f.y(0.35)},
          {f.x(0.2), f.y(0.08)},
          {f.x(0.5), f.y(0)},
          {f.x(0.8), f.y(0.08)},
          {f.x(0.95), f.y(0.35)},
          {f.x(0.95), f.y(1)}},
         pal::stoneDark, pal::ink, 2);
    // The panel ends at 0.3 + 0.62 = 0.92, just where the sill begins.
    box(g, f.x(0.15), f.y(0.3), f.w(0.7), f.h(0.62), 0x2A2622, pal::ink, 1.5, 3);
    // Each course line runs from 0.15 to 0.85, the full width of the panel (0.15 + 0.7).
    for (double v : {0.5, 0.7}) line(g, {{f.x(0.15), f.y(v)}, {f.x(0.85), f.y(v)}}, 0x4A4640, 1.5);
    // The loose stone fills 0.52 to 0.69 of the height, so it sits between the course lines at 0.5
    // and 0.7.
    box(g, f.x(0.32), f.y(0.52), f.w(0.36), f.h(0.17), pal::stone, pal::ink, 1.5, 2);
    box(g, f.x(0.02), f.y(0.92), f.w(0.96), f.h(0.08), pal::stone, pal::ink, 1.5);
}

// Painted from the back forward: the wooden outline, the dark inside set within it, then the lid
// across the right-hand end. Moving the lid earlier would let the dark inside cover part of it.
void coffin(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // Seen from above at a slant: the lid pushed aside shows the dark inside.
    const std::vector<rt::Point> shape = {{f.x(0), f.y(0.55)},    {f.x(0.22), f.y(0.15)},
                                          {f.x(0.98), f.y(0.3)},  {f.x(1), f.y(0.7)},
                                          {f.x(0.22), f.y(0.95)}, {f.x(0.02), f.y(0.78)}};
    poly(g, shape, 0x4A2E1E, pal::ink, 2);
    poly(g,
         {{f.x(0.06), f.y(0.56)},
          {f.x(0.23), f.y(0.24)},
          {f.x(0.92), f.y(0.36)},
          {f.x(0.93), f.y(0.62)},
          {f.x(0.23), f.y(0.84)}},
         0x140C08, pal::ink, 1.5);
    // The lid's lower edge runs down to 1.0, past the coffin's own lowest point at 0.95, so it
    // reads as slipped off towards the viewer.
    poly(g,
         {{f.x(0.45), f.y(0.95)},
          {f.x(0.62), f.y(0.5)},
          {f.x(0.99), f.y(0.58)},
          {f.x(0.97), f.y(1.0)}},
         0x6A4430, pal::ink, 2);
    // The two brass strokes cross near (0.78, 0.7) to make a cross lying on the lid. The long arm
    // slopes from 0.68 to 0.72 to follow the lid's slant.
    line(g, {{f.x(0.7), f.y(0.68)}, {f.x(0.86), f.y(0.72)}}, pal::brass, 2);
    line(g, {{f.x(0.78), f.y(0.62)}, {f.x(0.78), f.y(0.82)}}, pal::brass, 2);
}

void chair(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // Shared by the back cushion and the seat, so both change colour together.
    const uint32_t seat = 0x2E4A5E;
    box(g, f.x(0.22), f.y(0), f.w(0.56), f.h(0.5), pal::woodDark, pal::ink, 2, 8);
    box(g, f.x(0.3), f.y(0.07), f.w(0.4), f.h(0.38), seat, pal::ink, 1.5, 6);
    // The legs cover 0.2 to 0.26 and 0.74 to 0.8, which mirrors them about the middle of the box.
    for (double u : {0.2, 0.74})
        box(g, f.x(u), f.y(0.62), f.w(0.06), f.h(0.38), pal::woodDark, pal::ink, 1.5);
    // Drawn last because the seat reaches down to 0.64 while the legs start at 0.62; the overlap
    // hides the tops of the legs.
    box(g, f.x(0.14), f.y(0.5), f.w(0.72), f.h(0.14), seat, pal::ink, 2, 4);
}

void ironDoor(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // Its stone surround stays inside the frame; the door fills the rest.
    box(g, f.x(0), f.y(0), f.w(1), f.h(1), pal::stoneDark, pal::ink, 2, 4);
    // The door leaves 0.06 of the width as stone on each side and 0.03 above, and runs to the
    // bottom edge (0.03 + 0.97 = 1).
    box(g, f.x(0.06), f.y(0.03), f.w(0.88), f.h(0.97), 0x4A4E52, pal::ink, 2, 3);
    for (double v : {0.15, 0.5, 0.85}) {
        // The band's place scales with the box but its thickness does not: it is 10 units, 5 above
        // and 5 below v, in a room and in a close-up alike. The rivets keep a fixed radius in the
        // same way.
        box(g, f.x(0.06), f.y(v) - 5, f.w(0.88), 10, 0x34383C, pal::ink, 1);
        for (double u : {0.14, 0.5, 0.86}) disc(g, f.x(u), f.y(v), 2.5, 0x8A9096);
    }
    // The lock plate is centred on 0.8 across (0.74 + 0.06), and the black slot drawn after it
    // shares that centre (0.78 + 0.02).
    box(g, f.x(0.74), f.y(0.56), f.w(0.12), f.h(0.1), 0x2E3236, pal::ink, 1.5, 2);
    box(g, f.x(0.78), f.y(0.59), f.w(0.04), f.h(0.05), pal::black);
}

void broom(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // The stick is stroked twice along the same line, wide in ink and then narrower in wood, which
    // leaves an ink rim. The minimums keep it visible in a small box: at 30 wide the shares would
    // be 3 and 2.1, so 4 and 2.5 are used instead.
    line(g, {{f.x(0.7), f.y(0)}, {f.x(0.4), f.y(0.72)}}, pal::ink, std::max(4.0, f.w(0.1)));
    line(g, {{f.x(0.7), f.y(0)}, {f.x(0.4), f.y(0.72)}}, pal::woodLight, std::max(2.5, f.w(0.07)));
    // The head is drawn over the stick's lower end, which stops at 0.72, between the head's top
    // corners at 0.7 and 0.74.
    poly(g, {{f.x(0.3), f.y(0.7)}, {f.x(0.5), f.y(0.74)}, {f.x(0.72), f.y(1)}, {f.x(0.02), f.y(1)}},
         0xC9A24E, pal::ink, 1.5);
    for (double u : {0.2, 0.32, 0.44, 0.56})
        line(g, {{f.x(u + 0.05), f.y(0.78)}, {f.x(u), f.y(0.99)}}, 0x8E6A26, 1);
}

// With open at 0 the face is shut and at 1 it is fully swung, the value roomState::faceOpen
// passes. Values should stay in that range, since the width factor below would turn negative past
// about 1.18. The parts flag adds the ear, eye and mouth pictures to their hollows.
void faceBoard(rt::Graphics& g, const rt::Rect& r, double open, bool parts) {
    const Frac f{r};
    // A board on the wall with a face's outline: an ear, an eye and a mouth to be set in. The
    // face is a door hung on its left: open, it stands edge-on and shows the hollow behind.
    box(g, f.x(0), f.y(0), f.w(1), f.h(1), pal::woodDark, pal::ink, 2, 6);
    // The hollow has the same centre and radii as the shut face, so the face drawn later uncovers
    // it only as far as it has swung.
    if (open > 0) ellipse(g, f.x(0.5), f.y(0.5), f.w(0.3), f.h(0.42), 0x120C08, pal::ink, 2);
    // Falls from 1 when shut to 0.15 when fully open, so the face keeps a thin visible edge.
    const double narrow = 1 - 0.85 * open;
    // A point of the face at (u, v), where the swing has carried it.
    auto at = [&](double u, double v) { return rt::Point{f.x(0.2 + (u - 0.2) * narrow), f.y(v)}; };
    // The hinge is at u = 0.2, the face's left edge. Fully open, the middle moves to 0.2 + 0.3 *
    // 0.15 = 0.245 and the half-width becomes 0.045, so the left edge still lies at 0.2.
    const rt::Point mid = at(0.5, 0.5);
    ellipse(g, mid.x, mid.y, f.w(0.3) * narrow, f.h(0.42), 0xD9B48A, pal::ink, 2);
    // The centre and radii are fractions of the board, given for the shut face; the loop moves
    // them with the swing.
    struct Hollow {
        double u, v, rx, ry;
        Drawing part;
    };
    // The ear's centre lies on the hinge line at 0.2, so it stays in place while the eye and mouth
    // travel with the face.
    const Hollow hollows[] = {{0.2, 0.48, 0.06, 0.12, itemPicture<17>},
                              {0.5, 0.38, 0.14, 0.07, itemPicture<27>},
                              {0.5, 0.7, 0.12, 0.06, itemPicture<26>}};
    for (const auto& h : hollows) {
        const rt::Point p = at(h.u, h.v);
        // Hollows and parts stop narrowing at half width, although the face itself goes down to
        // 0.15, so they can still be made out when the door stands edge-on.
        ellipse(g, p.x, p.y, f.w(h.rx) * std::max(narrow, 0.5), f.h(h.ry), 0x3A2A1E, pal::ink, 1.5);
        // The part's scale follows the board's width: on a shut board 400 wide it is 1, and on one
        // 100 wide it is 0.25.
        if (parts) placed(g, h.part, p.x, p.y, r.width / 400 * std::max(narrow, 0.5));
    }
}

void lamp(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // A lamp hanging from the rafter on a chain.
    line(g, {{f.x(0.5), f.y(0)}, {f.x(0.5), f.y(0.35)}}, 0x3E3E44, 2);
    poly(g,
         {{f.x(0.2), f.y(0.62)},
          {f.x(0.38), f.y(0.35)},
          {f.x(0.62), f.y(0.35)},
          {f.x(0.8), f.y(0.62)}},
         0x2E5E4E, pal::ink, 2);
    // The ellipse spans 0.2 to 0.8, matching the shade's lower corners, and covers its straight
    // bottom edge to give a round rim. The drawing ends at 0.67, leaving the bottom of the box
    // empty.
    ellipse(g, f.x(0.5), f.y(0.62), f.w(0.3), f.h(0.05), 0x1E3E34, pal::ink, 1.5);
}

void window(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    box(g, f.x(0), f.y(0), f.w(1), f.h(0.9), pal::woodDark, pal::ink, 2, 4);
    // The gradient runs from 0.06 to 0.84, the same span as the pane (0.06 + 0.78), so both end
    // colours are reached exactly at its edges.
    g.beginLinearFill({{0, 0x1C2448}, {1, 0x3A4A7A}}, 0, f.y(0.06), 0, f.y(0.84));
    g.drawRect(f.x(0.06), f.y(0.06), f.w(0.88), f.h(0.78));
    g.endFill();
    // The moon is painted before the glazing bars, so a bar would pass in front of it. It spans
    // 0.16 to 0.4 of the height and clears the cross bar at 0.45.
    disc(g, f.x(0.72), f.y(0.28), f.h(0.12), 0xF2E8B0);
    line(g, {{f.x(0.5), f.y(0.06)}, {f.x(0.5), f.y(0.84)}}, pal::woodDark, 3);
    line(g, {{f.x(0.06), f.y(0.45)}, {f.x(0.94), f.y(0.45)}}, pal::woodDark, 3);
    // The sill starts at 0.86, above the frame's bottom at 0.9, and covers that edge.
    box(g, f.x(0), f.y(0.86), f.w(1), f.h(0.1), pal::woodLight, pal::ink, 1.5);
}

void cupboard(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    box(g, f.x(0), f.y(0.04), f.w(1), f.h(0.96), pal::wood, pal::ink, 2, 4);
    // The top board overhangs by 0.03 of the width on each side, so it is drawn slightly outside
    // the box.
    box(g, f.x(-0.03), f.y(0), f.w(1.06), f.h(0.06), pal::woodDark, pal::ink, 1.5);
    // The doors cover 0.07 to 0.48 and 0.52 to 0.93. roomState::cupboardOpen darkens 0.07 to 0.93
    // at the same height, so its span has to follow any change here.
    for (double u : {0.07, 0.52})
        box(g, f.x(u), f.y(0.12), f.w(0.41), f.h(0.8), pal::woodLight, pal::ink, 1.5, 3);
    for (double u : {0.42, 0.58})
        disc(g, f.x(u), f.y(0.52), std::max(2.0, f.w(0.03)), pal::brass, pal::ink, 1);
}

// Both states share the stool, the chest and the socket; only the lid differs. The tipped lid is
// painted before the chest and the shut lid after it, because one stands behind the chest and the
// other rests on top.
void darkBox(rt::Graphics& g, const rt::Rect& r, bool open) {
    const Frac f{r};
    // A dark chest on a stool with no lock, an empty lamp socket on its lid; open, the lid tips
    // back.
    for (double u : {0.2, 0.74})
        box(g, f.x(u), f.y(0.72), f.w(0.06), f.h(0.28), pal::woodDark, pal::ink, 1.5);
    box(g, f.x(0.1), f.y(0.66), f.w(0.8), f.h(0.08), pal::wood, pal::ink, 1.5);
    if (open)
        poly(g,
             {{f.x(0.12), f.y(0.32)},
              {f.x(0.88), f.y(0.32)},
              {f.x(0.84), f.y(0.06)},
              {f.x(0.16), f.y(0.06)}},
             0x2A3A4E, pal::ink, 2);
    // The chest starts at 0.3 and hides the lower edge of an open lid at 0.32. It ends at 0.66,
    // where the stool's top begins.
    box(g, f.x(0.14), f.y(0.3), f.w(0.72), f.h(0.36), 0x1E2A3A, pal::ink, 2, 3);
    if (open)
        ellipse(g, f.x(0.5), f.y(0.31), f.w(0.34), f.h(0.04), 0x0E0A08, pal::ink, 1.5);
    else
        box(g, f.x(0.12), f.y(0.24), f.w(0.76), f.h(0.1), 0x2A3A4E, pal::ink, 2, 3);
    // The socket spans 0.14 to 0.24, so it stands right on the shut lid, whose top is at 0.24.
    // boxLit puts its bulb just above this place.
    box(g, f.x(0.45), f.y(0.14), f.w(0.1), f.h(0.1), pal::stone, pal::ink, 1.5, 2);
}

void crate(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    box(g, f.x(0.04), f.y(0.35), f.w(0.92), f.h(0.65), pal::woodLight, pal::ink, 2);
    for (double v : {0.55, 0.78}) line(g, {{f.x(0.04), f.y(v)}, {f.x(0.96), f.y(v)}}, pal::wood, 2);
    line(g, {{f.x(0.06), f.y(0.98)}, {f.x(0.94), f.y(0.37)}}, pal::wood, 4);
    // Straw over the top.
    for (int k = 0; k < 9; ++k) {
        // The nine straws start at 0.1 to 0.9 across, and their tips cycle through 0.26, 0.29 and
        // 0.32 so the top looks uneven. They begin at 0.36, just below the crate's upper edge.
        const double u = 0.1 + k * 0.1;
        line(g, {{f.x(u), f.y(0.36)}, {f.x(u + 0.06), f.y(0.26 + 0.03 * (k % 3))}}, 0xE0C060, 2);
    }
}

void basket(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    g.lineStyle(std::max(2.0, f.w(0.04)), 0x8E6A30);
    g.moveTo(f.x(0.2), f.y(0.45));
    // The control point lies above the box, but the curve reaches only halfway to it: the handle's
    // crest is at (0.45 - 0.2) / 2 = 0.125, inside the box.
    g.curveTo(f.x(0.5), f.y(-0.2), f.x(0.8), f.y(0.45));
    g.lineStyle();
    // Drawn over the handle, whose feet at 0.45 are hidden below the basket's rim at 0.42.
    poly(g,
         {{f.x(0.05), f.y(0.42)}, {f.x(0.95), f.y(0.42)}, {f.x(0.82), f.y(1)}, {f.x(0.18), f.y(1)}},
         0xC9A25E, pal::ink, 2);
    // The bands shorten with the tapering sides, which move in 0.13 over a height of 0.58, or
    // about 0.22 for each unit. At v = 0.87 a band starts at 0.05 + 0.45 * 0.22 = 0.149.
    for (double v : {0.57, 0.72, 0.87})
        line(g, {{f.x(0.05 + (v - 0.42) * 0.22), f.y(v)}, {f.x(0.95 - (v - 0.42) * 0.22), f.y(v)}},
             0x8E6A30, 1.5);
}

void rug(rt::Graphics& g, const rt::Rect& r, bool rolled) {
    const Frac f{r};
    // The boards must be painted first: when roomState::rugRolled draws over a finished room, they
    // cover the right half of the flat rug already there.
    if (rolled) {
        // Bare boards where the rug lay, the rug rolled up along its middle.
        poly(g, {{f.x(0.5), f.y(0)}, {f.x(0.92), f.y(0)}, {f.x(1), f.y(1)}, {f.x(0.5), f.y(1)}},
             0x4A3426);
        for (double v : {0.35, 0.7})
            line(g, {{f.x(0.5), f.y(v)}, {f.x(0.96), f.y(v)}}, 0x3A2818, 1.5);
    }
    // The rug's right edge, from which the border and the roll are also placed, so one number
    // moves them together.
    const double right = rolled ? 0.52 : 0.92;
    poly(g,
         {{f.x(0.08), f.y(0)}, {f.x(right), f.y(0)}, {f.x(right + 0.04), f.y(1)}, {f.x(0), f.y(1)}},
         0x8E2E2E, pal::ink, 2);
    // The fill has alpha 0, so only the brass border shows and the rug's colour stays visible
    // inside it.
    poly(g,
         {{f.x(0.16), f.y(0.18)},
          {f.x(right - 0.08), f.y(0.18)},
          {f.x(right - 0.04), f.y(0.82)},
          {f.x(0.12), f.y(0.82)}},
         0, pal::brassLight, 2, 0);
    if (rolled) {
        const double thick = std::max(6.0, f.h(0.3));
        // The roll follows the slant of the rug's right edge. The ink stroke is 3 wider than the
        // red one over it, leaving a rim of 1.5 on each side.
        line(g, {{f.x(right + 0.02), f.y(0)}, {f.x(right + 0.06), f.y(1)}}, pal::ink, thick + 3);
        line(g, {{f.x(right + 0.02), f.y(0)}, {f.x(right + 0.06), f.y(1)}}, 0xA8403A, thick);
        // Leaves before the curled corner is drawn, since that hint belongs to the flat rug.
        return;
    }
    // One corner curled up: something lies under it.
    poly(g, {{f.x(0.78), f.y(1)}, {f.x(1), f.y(1)}, {f.x(0.9), f.y(0.55)}}, 0xB85A3A, pal::ink,
         1.5);
}

void bucket(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    g.lineStyle(2, 0x3E3E44);
    g.moveTo(f.x(0.15), f.y(0.3));
    // The handle's crest comes to (0.3 - 0.1) / 2 = 0.1, inside the box although its control point
    // is not.
    g.curveTo(f.x(0.5), f.y(-0.1), f.x(0.85), f.y(0.3));
    g.lineStyle();
    poly(g, {{f.x(0.1), f.y(0.3)}, {f.x(0.9), f.y(0.3)}, {f.x(0.78), f.y(1)}, {f.x(0.22), f.y(1)}},
         0x7A8088, pal::ink, 2);
    // The water spans 0.1 to 0.9, the full width of the rim, and is painted last over the handle's
    // two ends.
    ellipse(g, f.x(0.5), f.y(0.3), f.w(0.4), f.h(0.07), 0x4F8FC0, pal::ink, 1.5);
    for (double v : {0.5, 0.82}) line(g, {{f.x(0.14), f.y(v)}, {f.x(0.86), f.y(v)}}, 0x4A5058, 1.5);
}

void rocks(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // The three arrays are read by one index, so a new rock needs an entry in each and a higher
    // loop count. The first three form the bottom row, and the last two are painted over them as
    // the upper row.
    const double rx[] = {0.2, 0.45, 0.72, 0.35, 0.6};
    const double ry[] = {0.72, 0.78, 0.74, 0.45, 0.42};
    const uint32_t tone[] = {0x8C8A84, 0x7A7872, 0x9A968E, 0x6E6C66, 0x86827A};
    for (int k = 0; k < 5; ++k)
        ellipse(g, f.x(rx[k]), f.y(ry[k]), f.w(0.16), f.h(0.26), tone[k], pal::ink, 1.5);
}

}  // namespace zarvelle::art::things
