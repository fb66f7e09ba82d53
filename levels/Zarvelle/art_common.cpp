// Drawing helpers and the items' pictures.
#include <cmath>
#include <utility>
#include <vector>

#include "art.h"
#include "artkit/palette.h"

namespace zarvelle::art {

namespace pal = artkit::palette;

void label(rt::Graphics& g, const std::string& s, double cx, double y, double size) {
    outlinedLabel(g, s, cx, y, size);
}

// The y given is the chest's foot and x its left side, so the drawing grows upward from the floor
// it stands on. t runs from shut towards open: at 0.05 or less the lid is drawn flat and shut,
// above that tipped back, and a larger t raises it further without a limit here.
void chest(rt::Graphics& g, double x, double y, double w, double h, uint32_t body, double t,
           bool keyhole) {
    // The lid takes the upper 30% of h and the body the rest. With y = 100 and h = 100, lid is 30
    // and top is 30, so the body fills 30 to 100 and a shut lid 0 to 30.
    const double lid = h * 0.3, top = y - h + lid;
    if (t > 0.05) {
        // The lid tips back behind the body: its inside faces us, darker, and the chest's
        // dark inside shows along the top.
        const double rise = t * lid * 2.2;
        // Drawn before the body, so that the body's box covers the hinge edge. The far edge draws
        // in by 8 * t on each side to look further off; with a lid of 30 and t = 1 it stands 66
        // above the hinge.
        poly(g, {{x, top}, {x + w, top}, {x + w - 8 * t, top - rise}, {x + 8 * t, top - rise}},
             body, pal::ink, 2);
        poly(g,
             {{x + 8, top - 4},
              {x + w - 8, top - 4},
              {x + w - 8 - 8 * t, top - rise + 8},
              {x + 8 + 8 * t, top - rise + 8}},
             pal::black, 0, 0, 0.35);
    }
    box(g, x, top, w, h - lid, body, pal::ink, 2, 4);
    // The bands are 10 wide and centred at 15% and 85% of the width, hence the 5 taken off. They
    // are thin black over the body colour, so they suit whatever colour is passed.
    for (double u : {0.15, 0.85}) box(g, x + w * u - 5, top, 10, h - lid, pal::black, 0, 0, 0, 0.2);
    if (t > 0.05) {
        // Comes after the body because it overlaps the body's upper edge, reaching 12 below top.
        ellipse(g, x + w / 2, top + 2, w / 2 - 6, 10, 0x0E0A08, pal::ink, 1.5);
    } else {
        poly(g, {{x, top}, {x + w, top}, {x + w, y - h}, {x, y - h}}, body, pal::ink, 2);
        line(g, {{x + 4, y - h + 6}, {x + w - 4, y - h + 6}}, pal::white, 1.5, 0.25);
    }
    // Everything below belongs to the lock, so new parts that all chests need must go above this
    // return. The lock keeps a fixed size and ends 30 below top, so a body shorter than that would
    // let it stick out.
    if (!keyhole) return;
    // The lock, with its keyhole.
    box(g, x + w / 2 - 11, top + 4, 22, 26, pal::brass, pal::ink, 1.5, 3);
    disc(g, x + w / 2, top + 13, 3.5, pal::ink);
    poly(g,
         {{x + w / 2 - 2, top + 14},
          {x + w / 2 + 2, top + 14},
          {x + w / 2 + 3, top + 25},
          {x + w / 2 - 3, top + 25}},
         pal::ink);
}

void filledPlace(rt::Graphics& g) {
    disc(g, 0, 0, 34, 0x6A4A2A, pal::brassLight, 3);
}

namespace {

// Outline width of the items. Shapes made of strokes can't use it directly: they lay a wide ink
// line under a narrower coloured one, such as 9 under 6, which leaves 1.5 on each side. Change
// this value and those widths must change too.
constexpr double kLine = 1.5;

void boxItem(rt::Graphics& g, uint32_t body, const char* mark) {
    box(g, -26, -16, 52, 36, body, pal::ink, kLine, 4);
    box(g, -28, -22, 56, 10, body, pal::ink, kLine, 3);
    box(g, -5, -16, 10, 12, pal::brass, pal::ink, kLine, 2);
    text(g, mark, 0, 1, 14, pal::paper, true, 1);
}

void pumpkinItem(rt::Graphics& g, uint32_t body) {
    ellipse(g, -12, 4, 14, 20, body, pal::ink, kLine);
    ellipse(g, 12, 4, 14, 20, body, pal::ink, kLine);
    // The middle lobe goes last and is slightly taller, so it overlaps both side lobes and reads
    // as the front.
    ellipse(g, 0, 4, 14, 22, body, pal::ink, kLine);
    box(g, -3, -24, 6, 10, pal::leafDark, pal::ink, kLine, 2);
}

void batItem(rt::Graphics& g, uint32_t body) {
    // One outline for both wings: it starts at the neck, goes round the left wing and comes back
    // along the mirrored right one. The head drawn next hides the starting notch.
    poly(g,
         {{0, -4},
          {-14, -14},
          {-30, -8},
          {-24, 2},
          {-14, 0},
          {-8, 10},
          {0, 4},
          {8, 10},
          {14, 0},
          {24, 2},
          {30, -8},
          {14, -14}},
         body, pal::ink, kLine);
    disc(g, 0, -4, 8, body, pal::ink, kLine);
    disc(g, -3, -6, 1.6, pal::red);
    disc(g, 3, -6, 1.6, pal::red);
}

void boneItem(rt::Graphics& g, double turn, uint32_t color) {
    const double c = std::cos(turn), s = std::sin(turn);
    // Turns a point about the origin by turn, in radians. As y grows downward, a positive angle
    // dips the right end: with 0.4, (20, 0) lands near (18.4, 7.8).
    auto at = [&](double x, double y) { return rt::Point{x * c - y * s, x * s + y * c}; };
    line(g, {at(-20, 0), at(20, 0)}, pal::ink, 11);
    line(g, {at(-20, 0), at(20, 0)}, color, 8);
    // Only the centres of the four knobs need turning, since a disc looks the same at any angle.
    // They follow the shaft to cover its ends.
    for (double ex : {-22.0, 22.0})
        for (double ey : {-5.0, 5.0}) {
            rt::Point p = at(ex, ey);
            disc(g, p.x, p.y, 6, color, pal::ink, kLine);
        }
}

void keyItem(rt::Graphics& g, uint32_t color) {
    disc(g, -16, 0, 12, color, pal::ink, kLine);
    // The ring's hole is painted white, not cut out, so it stays white on any background.
    disc(g, -16, 0, 5, pal::white, pal::ink, kLine);
    box(g, -5, -4, 36, 8, color, pal::ink, kLine);
    box(g, 20, 4, 5, 9, color, pal::ink, kLine);
    box(g, 27, 4, 4, 7, color, pal::ink, kLine);
}

// Half of an eye, the cut along x = 0: the left half (k = -1) or the right (k = 1), each with
// its half of the iris, so that two halves side by side make one eye.
void eyeHalfItem(rt::Graphics& g, bool left) {
    const double k = left ? -1 : 1;
    poly(g, {{0, -17}, {k * 15, -14}, {k * 30, 0}, {k * 15, 14}, {0, 17}}, pal::white, pal::ink,
         kLine);
    // The larger iris comes first so the pupil lands on top. The first entry spells out std::pair
    // to give the list its type; the bare second one follows it.
    for (auto [r, color] : {std::pair{11.0, 0x3A7BD5u}, {5.0, 0x000000u}}) {
        std::vector<rt::Point> half;
        // Thirteen points from straight up to straight down, bulging to the side k picks. Both
        // ends have x at practically 0, which keeps the cut straight.
        for (int a = -90; a <= 90; a += 15)
            half.push_back({k * r * std::cos(a * M_PI / 180), r * std::sin(a * M_PI / 180)});
        // A radius above 6 means the iris, which gets an ink outline; the pupil gets none.
        poly(g, half, color, r > 6 ? pal::ink : color, r > 6 ? 1 : 0);
    }
}

void stoneItem(rt::Graphics& g, uint32_t color) {
    poly(g, {{-20, 8}, {-14, -12}, {4, -16}, {20, -6}, {18, 12}, {-4, 16}}, color, pal::ink, kLine);
    line(g, {{-6, -6}, {6, -2}}, pal::white, 2);
}

}  // namespace

// Pictures are drawn around (0, 0), so placing them is left to the caller. A number without a case
// gets a plain stone disc instead of nothing.
void item(int n, rt::Graphics& g) {
    switch (n) {
        case 1:  // spade
            box(g, -3, -30, 6, 34, pal::wood, pal::ink, kLine);
            box(g, -10, -32, 20, 6, pal::woodDark, pal::ink, kLine, 2);
            poly(g, {{-14, 2}, {14, 2}, {12, 22}, {0, 30}, {-12, 22}}, pal::stone, pal::ink, kLine);
            break;
        case 2:
            // The helpers return void, so returning their call ends the case without a break.
            return boxItem(g, 0x7A4E2A, "1");
        case 15:
            return boxItem(g, 0x2E5E8E, "2");
        case 28:
            return boxItem(g, 0x6E2E6E, "3");
        case 3:
            return batItem(g, 0x3A3046);
        case 4:
            return batItem(g, 0x7A4A2E);  // a brown bat
        case 5:
            return pumpkinItem(g, 0xE67E22);
        case 6:
            return pumpkinItem(g, 0xF7DC6F);  // pale yellow
        case 7:
            return pumpkinItem(g, 0xC0392B);  // red
        case 18:                              // the fourth pumpkin, with a face
            pumpkinItem(g, 0xF39C12);
            // The face relies on pumpkinItem being centred on the origin and must follow it, or
            // the lobes would cover it.
            poly(g, {{-12, -2}, {-6, -10}, {-2, -2}}, pal::black);
            poly(g, {{2, -2}, {6, -10}, {12, -2}}, pal::black);
            poly(g, {{-12, 8}, {12, 8}, {6, 16}, {-6, 16}}, pal::black);
            break;
        case 8:  // knife
            box(g, -28, -5, 22, 10, pal::woodDark, pal::ink, kLine, 3);
            poly(g, {{-6, -6}, {26, -6}, {30, 0}, {-6, 6}}, 0xD7DCE4, pal::ink, kLine);
            break;
        case 9:
            return boneItem(g, 0.4, 0xEFE8D6);
        case 10:
            return boneItem(g, -0.4, 0xD2B270);  // an old, yellowed bone
        case 11:
            return eyeHalfItem(g, true);
        case 16:
            return eyeHalfItem(g, false);
        case 12:  // pot
            ellipse(g, 0, 6, 26, 20, 0x34383C, pal::ink, kLine);
            box(g, -22, -16, 44, 8, 0x4A4E52, pal::ink, kLine, 3);
            line(g, {{-20, -16}, {0, -30}, {20, -16}}, pal::ink, 2);
            break;
        case 13:
            return keyItem(g, pal::brass);
        case 30:
            return keyItem(g, 0xC9CED6);
        case 14:  // bulb
            disc(g, 0, -8, 18, 0xFFF2A8, pal::ink, kLine);
            box(g, -9, 8, 18, 16, pal::stone, pal::ink, kLine, 2);
            line(g, {{-6, -8}, {0, 0}, {6, -8}}, pal::brass, 2);
            break;
        case 17:  // ear
            poly(g,
                 {{-6, -26}, {10, -24}, {18, -8}, {14, 10}, {4, 26}, {-8, 22}, {-2, 8}, {-10, -4}},
                 0xE8B896, pal::ink, kLine);
            line(g, {{2, -14}, {8, -4}, {4, 8}}, 0xB07A5A, 2.5);
            break;
        case 19: {  // cloth: a checked rag, frayed at one end
            const std::vector<rt::Point> rag = {{-26, -16}, {-10, -20}, {8, -15}, {24, -19},
                                                {26, 14},   {10, 18},   {-8, 14}, {-24, 18}};
            poly(g, rag, 0xD8574A, pal::ink, kLine);
            // The stripes lean by 2 across and 1 up, to match the rag's uneven edges, and are
            // slightly see-through so the red tints them.
            for (double x : {-14.0, -2.0, 10.0})
                line(g, {{x, -18}, {x + 2, 16}}, pal::paper, 2.5, 0.8);
            for (double y : {-6.0, 6.0}) line(g, {{-25, y}, {25, y - 1}}, pal::paper, 2.5, 0.8);
            // Six threads, at y = -14, -9, -4, 1, 6 and 11.
            for (double y = -14; y <= 14; y += 5) line(g, {{26, y}, {31, y + 1}}, 0xD8574A, 1.5);
            break;
        }
        case 20:  // water
            box(g, -12, -28, 24, 8, pal::woodLight, pal::ink, kLine, 2);
            poly(g, {{-10, -20}, {10, -20}, {20, 0}, {20, 26}, {-20, 26}, {-20, 0}}, 0x7FC8F0,
                 pal::ink, kLine);
            text(g, "H2O", 0, 0, 12, pal::tealDark, true, 1);
            break;
        case 21:
            return stoneItem(g, pal::stone);
        case 22:
            return stoneItem(g, 0x9E8E7A);
        case 23:  // stick
            line(g, {{-26, 20}, {26, -20}}, pal::ink, 9);
            line(g, {{-26, 20}, {26, -20}}, pal::wood, 6);
            break;
        case 24:  // a flat iron: a pointed sole and an arched handle
            line(g, {{-16, -6}, {-12, -22}, {12, -22}, {16, -6}}, pal::ink, 7);
            line(g, {{-16, -6}, {-12, -22}, {12, -22}, {16, -6}}, 0x4A4E52, 4);
            box(g, -10, -26, 20, 8, pal::woodDark, pal::ink, kLine, 3);
            poly(g, {{-26, 14}, {30, 14}, {22, 2}, {6, -8}, {-24, -8}, {-28, 4}}, 0x5A5E62,
                 pal::ink, kLine);
            line(g, {{-24, 10}, {26, 10}}, 0xB8BEC6, 2);
            break;
        case 25:  // mask
            ellipse(g, 0, 0, 28, 22, 0xF3E9D2, pal::ink, kLine);
            ellipse(g, -10, -4, 7, 5, pal::black);
            ellipse(g, 10, -4, 7, 5, pal::black);
            line(g, {{-8, 10}, {0, 14}, {8, 10}}, pal::ink, 2);
            break;
        case 26:  // mouth
            ellipse(g, 0, 0, 26, 14, 0xC0392B, pal::ink, kLine);
            line(g, {{-22, 0}, {22, 0}}, 0x6E1A12, 3);
            break;
        case 27:  // eye, whole
            eyeHalfItem(g, true);
            eyeHalfItem(g, false);
            // The glint lies on the right half, so it has to come after both halves.
            disc(g, 3, -4, 2.5, pal::white);
            break;
        case 29:  // fire stick
            line(g, {{-26, 22}, {18, -12}}, pal::ink, 9);
            line(g, {{-26, 22}, {18, -12}}, pal::wood, 6);
            // Drawn over the stick, so the flame hides its upper tip at (18, -12).
            poly(g, {{14, -6}, {20, -30}, {26, -14}, {30, -24}, {30, -4}, {20, 2}}, 0xF39C12,
                 pal::red, kLine);
            break;
        default:
            disc(g, 0, 0, 20, pal::stone, pal::ink, kLine);
            break;
    }
}

}  // namespace zarvelle::art
