// The fifteen items, each centred on its origin: the board shows them, and scenes offer them.
#include <algorithm>
#include <cmath>

#include <artkit/palette.h>

#include "art.h"

namespace quillar::art {

namespace pal = artkit::palette;

namespace {
// A quarter disc with its centre at (cx, cy), from angle a0 to a1 (radians).
void quarterDisc(rt::Graphics& g, double cx, double cy, double r, double a0, double a1) {
    // The centre comes first and the arc points follow, so closing the polygon draws both straight
    // edges of the wedge.
    std::vector<rt::Point> pts{{cx, cy}};
    // Thirteen points make twelve steps, with both end angles included; for a quarter turn each
    // step is 7.5 degrees. The angle difference is a double and is multiplied by i first, so no
    // integer division takes place.
    for (int i = 0; i <= 12; ++i) {
        double a = a0 + (a1 - a0) * i / 12;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    g.drawPolygon(pts);
}

// Indexed by part number minus one, and shared by part() and piece() so the joined inlay keeps its
// tiles' colours. The same four values stand in page4 and in the cupboard rows of clips.cpp, where
// cupboard n holds part n.
constexpr uint32_t kPartColor[4] = {0xC0392B, 0x1F5F6B, 0xD9A441, 0x4E8B3A};
}  // namespace

void milk(rt::Graphics& g) {
    box(g, -8, -27, 16, 6, 0x2E6FB0, pal::ink, 1.5, 2);
    box(g, -7, -22, 14, 10, pal::white, pal::ink, 1.5);
    // The body starts at -14 and the neck ends at -12, so drawing the body later hides the neck's
    // lower outline.
    box(g, -14, -14, 28, 38, pal::white, pal::ink, 2, 6);
    box(g, -14, -4, 28, 13, 0x2E6FB0);
    text(g, "MILK", 0, -3, 8, pal::white, true, 1);
}

void knife(rt::Graphics& g) {
    g.lineStyle(1.5, pal::ink);
    g.beginFill(pal::woodDark);
    g.drawPolygon({{-23, 17}, {-9, 5}, {-4, 11}, {-18, 23}});
    g.endFill();
    g.beginFill(0xDADCE0);
    g.drawPolygon({{-9, 5}, {19, -20}, {24, -20}, {21, -13}, {-4, 11}});
    g.endFill();
    line(g, {{-4, 5}, {18, -15}}, pal::white, 1, 0.8);
}

void paper(rt::Graphics& g) {
    g.lineStyle(1.5, pal::ink);
    g.beginFill(pal::paper);
    g.drawPolygon({{-17, -22}, {9, -22}, {17, -14}, {17, 22}, {-17, 22}});
    g.endFill();
    g.beginFill(0xE0D2B0);
    // The triangle fills the corner cut from the sheet above, point for point, and reads as a
    // fold.
    g.drawPolygon({{9, -22}, {9, -14}, {17, -14}});
    g.endFill();
    // The writing takes the glass lock's colour, tying the sheet to the lock whose letters it
    // carries in view 17.
    g.lineStyle(1.5, kGlassLock);
    for (int i = 0; i < 5; ++i) {
        g.moveTo(-12, -12 + i * 7);
        g.lineTo(11, -12 + i * 7);
    }
    g.lineStyle(0);
}

void glass(rt::Graphics& g) {
    g.lineStyle(2, pal::ink);
    g.beginFill(pal::sky, 0.35);
    g.drawPolygon({{-15, -21}, {15, -21}, {11, 23}, {-11, 23}});
    g.endFill();
    g.lineStyle(1.5, pal::ink);
    g.beginFill(pal::white, 0.5);
    g.drawEllipse(-15, -24, 30, 7);
    g.endFill();
    line(g, {{-9, -14}, {-6, 16}}, pal::white, 2, 0.8);
}

void lens(rt::Graphics& g) {
    g.lineStyle(6, pal::woodDark);
    // The handle starts about 16.3 from the lens centre. The ring drawn next has radius 14 and
    // width 5, so it reaches 16.5 and covers the joint.
    g.moveTo(6, 6);
    g.lineTo(20, 22);
    g.lineStyle(5, pal::brass);
    g.beginFill(pal::sky, 0.45);
    g.drawCircle(-5, -6, 14);
    g.endFill();
    line(g, {{-12, -11}, {-7, -15}}, pal::white, 2, 0.9);
}

void remote(rt::Graphics& g) {
    box(g, -11, -24, 22, 48, 0x2B2B33, pal::ink, 1.5, 6);
    g.beginFill(pal::red);
    g.drawCircle(0, -15, 4);
    g.endFill();
    g.beginFill(pal::stone);
    // Columns start at -7, -1.5 and 4, the last ending at 7.5; rows end at 15.5. The whole grid
    // stays inside the 22 by 48 body.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) g.drawRect(-7 + c * 5.5, -6 + r * 6, 3.5, 3.5);
    g.endFill();
}

// Draws folds, label, string and bow over a box the caller has already painted. Positions derive
// from x, y, w and h, so pass the same rectangle as that box, as page1 does.
void parcelMarks(rt::Graphics& g, double x, double y, double w, double h) {
    const uint32_t fold = 0x8E6A3E, string = 0xEDE3C8;
    // The fold is 16% of the shorter side: 12.8 for the 80 by 118 parcel in the hall.
    const double c = std::min(w, h) * 0.16;
    strokes(g,
            {{{x, y + c}, {x + c, y}},
             {{x + w - c, y}, {x + w, y + c}},
             {{x, y + h - c}, {x + c, y + h}},
             {{x + w - c, y + h}, {x + w, y + h - c}}},
            fold, 2);
    // The label stays left of the vertical string (it ends at 44% of the width, the string is at
    // 50%) and below the horizontal one at 45% of the height.
    const double lx = x + w * 0.1, ly = y + h * 0.62, lw = w * 0.34, lh = h * 0.22;
    box(g, lx, ly, lw, lh, pal::white, pal::ink, 1.5, 2);
    strokes(g,
            {{{lx + 3, ly + lh * 0.35}, {lx + lw - 3, ly + lh * 0.35}},
             {{lx + 3, ly + lh * 0.7}, {lx + lw * 0.7, ly + lh * 0.7}}},
            pal::stoneDark, 1.5);
    // The bow is sized for a width of 124 and scales from there: width 80 gives s of about 0.65.
    // Widths under 40 count as 40, which keeps s at about 0.32 or more so the string does not thin
    // away.
    const double cx = x + w / 2, cy = y + h * 0.45, s = std::max(w, 40.0) / 124;
    strokes(g, {{{x, cy}, {x + w, cy}}, {{cx, y}, {cx, y + h}}}, string, 4 * s);
    ellipse(g, cx - 12 * s, cy - 8 * s, 11 * s, 7 * s, 0, string, 4 * s, 0);  // the bow's loops
    ellipse(g, cx + 12 * s, cy - 8 * s, 11 * s, 7 * s, 0, string, 4 * s, 0);
    strokes(g, {{{cx, cy}, {cx - 10 * s, cy + 16 * s}}, {{cx, cy}, {cx + 10 * s, cy + 16 * s}}},
            string, 3.5 * s);
    // The knot goes last to cover the point where strings and tails cross.
    disc(g, cx, cy, 5 * s, string);
}

void bowl(rt::Graphics& g) {
    // A china bowl on its foot, its lid of the same china set on it: a low dome with a knob
    // over a lip that overhangs the bowl's rim.
    box(g, -9, 15, 18, 6, kChina, pal::ink, 1.5, 2);
    g.lineStyle(2, pal::ink);
    g.beginFill(kChina);
    g.moveTo(-21, 0);
    g.cubicTo(-19, 20, 19, 20, 21, 0);
    g.closePath();
    g.endFill();
    g.lineStyle(0);
    box(g, -16, 5, 32, 3, kChinaBlue);
    g.lineStyle(2, pal::ink);
    g.beginFill(kChina);
    g.moveTo(-18, -2);
    g.cubicTo(-16, -15, 16, -15, 18, -2);
    g.closePath();
    g.endFill();
    g.lineStyle(0);
    box(g, -12, -8, 24, 2.5, kChinaBlue);
    // Drawn over both the dome's base at y -2 and the bowl's rim at y 0, so it hides the gap
    // between them. Its half-width of 22 is one more than the rim's 21.
    ellipse(g, 0, -1, 22, 3.5, kChina, pal::ink, 1.5);  // the lid's lip
    box(g, -2.5, -17, 5, 5, pal::brass, pal::ink, 1);
    disc(g, 0, -18, 4, pal::brass, pal::ink, 1);
}

void part(rt::Graphics& g, int n) {
    // Keeps the index below within the four colours: 0 is drawn as part 1 and 9 as part 4.
    n = std::clamp(n, 1, 4);
    uint32_t color = kPartColor[n - 1];
    box(g, -20, -20, 40, 40, color, pal::ink, 2);
    // The corner that faces the middle of the inlay carries a quarter of its cream disc.
    double cx = (n == 1 || n == 3) ? 20 : -20, cy = (n <= 2) ? 20 : -20;
    // With y growing downwards, angles from pi to 1.5 pi point left and up, which is into part 1
    // from its lower right corner. Each part gets the quarter turn that stays inside its own tile.
    double a0 = n == 1 ? M_PI : n == 2 ? 1.5 * M_PI : n == 3 ? 0.5 * M_PI : 0;
    g.lineStyle(1.5, pal::ink);
    g.beginFill(pal::paper);
    quarterDisc(g, cx, cy, 22, a0, a0 + M_PI / 2);
    g.endFill();
    g.lineStyle(0);
    // The number takes the outer corner, opposite the disc, so the two do not overlap.
    text(g, std::to_string(n), (n == 1 || n == 3) ? -13 : 13, (n <= 2) ? -17 : 2, 12, pal::paper,
         true, 1);
}

void handle(rt::Graphics& g) {
    // an ice pick: wooden grip, steel spike
    g.lineStyle(1.5, pal::ink);
    g.beginFill(pal::wood);
    g.drawRoundRect(-6, -2, 12, 26, 5);
    g.endFill();
    g.beginFill(pal::stone);
    g.drawRect(-8, -6, 16, 5);
    g.endFill();
    g.beginFill(0xDADCE0);
    g.drawPolygon({{-3, -6}, {3, -6}, {0, -26}});
    g.endFill();
    g.lineStyle(0);
}

void piece(rt::Graphics& g) {
    for (int n = 1; n <= 4; ++n) {
        // Tile centres lie 11 either side of the origin in part()'s layout, so the four 22-wide
        // tiles meet without a gap.
        double ox = (n == 1 || n == 3) ? -11 : 11, oy = n <= 2 ? -11 : 11;
        box(g, ox - 11, oy - 11, 22, 22, kPartColor[n - 1], pal::ink, 1);
    }
    g.lineStyle(1.5, pal::ink);
    g.beginFill(pal::paper);
    // The four quarter discs joined up: radius 12 on a 22 tile is close to part()'s 22 on a 40
    // tile.
    g.drawCircle(0, 0, 12);
    g.endFill();
    g.lineStyle(2, pal::brass);
    // A fill with zero alpha leaves just the brass outline, so the frame does not hide the inlay
    // under it.
    g.beginFill(0, 0);
    g.drawRect(-23, -23, 46, 46);
    g.endFill();
    g.lineStyle(0);
}

void ice(rt::Graphics& g) {
    box(g, -21, -21, 42, 42, 0xCFEAF7, 0x6FA9C9, 2, 8);
    g.beginFill(pal::white, 0.6);
    g.drawPolygon({{-16, -16}, {2, -16}, {-16, 2}});
    g.endFill();
    // the key frozen inside, dim
    g.lineStyle(3, pal::brass, 0.55);
    g.moveTo(-6, 4);
    g.lineTo(12, 4);
    g.beginFill(0, 0);
    g.drawCircle(-10, 4, 5);
    g.endFill();
    g.lineStyle(0);
}

void key(rt::Graphics& g) {
    g.lineStyle(5, pal::brass);
    g.beginFill(0, 0);
    g.drawCircle(-12, 0, 8);
    g.endFill();
    g.moveTo(-4, 0);
    g.lineTo(22, 0);
    // Each moveTo lifts the pen, so the two teeth hang from the shaft as separate strokes.
    g.moveTo(14, 0);
    g.lineTo(14, 8);
    g.moveTo(20, 0);
    g.lineTo(20, 9);
    g.lineStyle(1.5, pal::ink);
    g.beginFill(0, 0);
    // The brass bow has radius 8 and width 5, so it ends at 10.5; this thin ink ring at 11
    // outlines it.
    g.drawCircle(-12, 0, 11);
    g.endFill();
    g.lineStyle(0);
}

}  // namespace quillar::art
