// The furniture of Tambrel's pages, each drawn in its hotspot, shut or opened.
#include <cmath>
#include <string>
#include <vector>

#include <artkit/palette.h>

#include "art.h"
#include "places.h"

namespace tambrel::art {

namespace pal = artkit::palette;

namespace {

constexpr uint32_t kToyRed = 0xC0392B, kToyBlue = 0x3A6FD0, kToyYellow = 0xF2C230;
// kDark is the hollow inside of the opened trunk, safes and toy ball; smallDoor lays it behind the
// leaf even when shut.
constexpr uint32_t kDark = 0x1E1410, kMetal = 0xB8B8B8, kMetalDark = 0x6A6A6A;

// A four-legged table top at `top`, legs down to `floor`.
void table(rt::Graphics& g, double x, double w, double top, double floor, uint32_t c) {
    // The legs start 10 below the top's upper edge, and the top is 14 thick and drawn last, so it
    // covers their upper ends. Their length is worked out to end exactly at `floor`.
    box(g, x + 8, top + 10, 10, floor - top - 10, pal::woodDark, pal::ink, 1.5);
    box(g, x + w - 18, top + 10, 10, floor - top - 10, pal::woodDark, pal::ink, 1.5);
    box(g, x, top, w, 14, c, pal::ink, 2, 3);
}

// The body starts 46 below the spot's upper edge, which leaves room for the raised lid: it stands
// 40 high and so stays inside the spot.
void toyBox(rt::Graphics& g, const rt::Rect& r, bool open) {
    const double x = r.x + 12, y = r.y + 46, w = r.width - 24, h = r.height - 56;
    if (open) {
        poly(g, {{x, y}, {x + w, y}, {x + w - 14, y - 40}, {x + 14, y - 40}}, 0xA02E22, pal::ink,
             2);
        box(g, x, y, w, 12, kDark);
    }
    box(g, x, y, w, h, kToyRed, pal::ink, 3, 6);
    const uint32_t blocks[] = {kToyYellow, kToyBlue, pal::leaf};
    const char* letters[] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) {
        // The step between blocks follows the box's width while the blocks stay 38 wide. With w =
        // 164 the step is 40 and the blocks start at 22, 62 and 102; below w = 158 they would
        // overlap.
        const double bx = x + 22 + (w - 44) / 3 * k;
        box(g, bx, y + 20, 38, 38, blocks[k], pal::ink, 2, 4);
        text(g, letters[k], bx + 19, y + 22, 26, pal::white, true, 1);
    }
    // The shut lid is drawn last so that it lies over the front's top edge, overhanging it by 6 on
    // each side.
    if (!open) box(g, x - 6, y - 10, w + 12, 16, 0xA02E22, pal::ink, 2, 4);
}

void trunk(rt::Graphics& g, const rt::Rect& r, bool open) {
    // The table top sits at r.y + 118, exactly the trunk's bottom (30 + 88), so these numbers must
    // change together. The table reaches 10 beyond the spot on either side, and its floor, 306, is
    // a height on the page, not an offset from the spot.
    table(g, r.x - 10, r.width + 20, r.y + 118, 306, pal::wood);
    const double x = r.x + 8, y = r.y + 30, w = r.width - 16, h = 88;
    box(g, x, y, w, h, pal::teal, pal::ink, 3, 4);
    if (open) {
        poly(g, {{x, y}, {x + w, y}, {x + w - 10, y - 30}, {x + 10, y - 30}}, pal::tealDark,
             pal::ink, 2);
        box(g, x + 4, y, w - 8, 10, kDark);
    } else {
        // Centred on the box's upper edge, the ellipse rises 22 above it as a domed lid. The
        // straps, drawn afterwards, begin at y - 20 and so run over the lid and down the front.
        ellipse(g, x + w / 2, y, w / 2, 22, pal::tealLight, pal::ink, 3);
        box(g, x, y - 2, w, 6, pal::teal);
        for (double sx : {x + 26, x + w - 40})
            box(g, sx, y - 20, 14, h + 20, pal::woodDark, pal::ink, 1.5);
        box(g, x + w / 2 - 14, y + 30, 28, 30, pal::brass, pal::ink, 2, 3);
    }
}

void toolChest(rt::Graphics& g, const rt::Rect& r, bool open) {
    const double x = r.x + 14, y = r.y + 30, w = r.width - 28, h = r.height - 40;
    box(g, x, y, w, h, pal::red, pal::ink, 3, 6);
    for (int k = 0; k < 3; ++k) {
        const double dy = y + 14 + 36.0 * k;
        // Only the top drawer opens. It grows 9 to each side and drops by 6 to look nearer, and
        // its handle drops with it. Its bottom then lies at y + 48, still clear of the next drawer
        // at y + 50.
        const double out = open && k == 0 ? 18 : 0;
        box(g, x + 10 - out / 2, dy + out / 3, w - 20 + out, 28, 0xA32E22, pal::ink, 2, 3);
        box(g, x + w / 2 - 22, dy + 10 + out / 3, 44, 8, kMetal, pal::ink, 1.5, 3);
    }
    box(g, x + w / 2 - 24, y - 14, 48, 14, kMetalDark, pal::ink, 2, 4);  // the handle
    for (double wx : {x + 16, x + w - 16}) disc(g, wx, y + h + 4, 8, pal::black);
}

void birdCage(rt::Graphics& g, const rt::Rect& r, bool open) {
    const double cx = r.x + r.width / 2;
    // The chain starts at the page's top edge, above the spot itself.
    line(g, {{cx, 0}, {cx, r.y + 10}}, kMetalDark, 3);  // hung from the ceiling
    disc(g, cx, r.y + 16, 8, kMetal, pal::ink, 2, 1);
    const double x = r.x + 30, y = r.y + 40, w = r.width - 60, h = r.height - 70;
    ellipse(g, cx, y, w / 2, 26, kMetal, pal::ink, 2);
    // Nine bars stand at eighths of the width. Opening leaves out bars 3, 4 and 5, so the gap runs
    // from bar 2 to bar 6, half the cage's width.
    for (int k = 0; k <= 8; ++k) {
        const double bx = x + w / 8 * k;
        if (open && k >= 3 && k <= 5) continue;
        line(g, {{bx, y}, {bx, y + h}}, kMetalDark, 3);
    }
    if (open) {  // the door swung aside
        // The three missing bars reappear beside the cage as the door. The last is 30 to the right
        // of it, exactly on the spot's right edge, because the cage is inset by 30.
        for (int k = 0; k < 3; ++k)
            line(g, {{x + w + 10 + 10.0 * k, y + 40}, {x + w + 10 + 10.0 * k, y + h}}, kMetalDark,
                 3);
    } else {
        for (int k = 0; k < 2; ++k) disc(g, x + w / 8 * (3.5 + k), y + 40, 5, 0xC8C8C8, pal::ink);
    }
    line(g, {{x + 10, y + h * 0.6}, {x + w - 10, y + h * 0.6}}, pal::woodDark, 4);  // the perch
    box(g, x - 8, y + h, w + 16, 14, kMetalDark, pal::ink, 2, 4);
}

// The board has no opened state, so furniture() passes no flag. The scribbles are not readable;
// the safe's numbers are written only in closeUp().
void chalkboard(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.x + 6, r.y + 6, r.width - 12, r.height - 12, 0x2E3B2E, pal::wood, 8, 3);
    // chalk scribbles that draw the eye
    line(g, {{r.x + 30, r.y + 40}, {r.x + 60, r.y + 32}, {r.x + 80, r.y + 44}}, 0xE8E8E0, 3, 0.8);
    line(g, {{r.x + 90, r.y + 70}, {r.x + 130, r.y + 62}}, 0xE8E8E0, 3, 0.8);
    box(g, r.x + 20, r.y + r.height - 14, 60, 6, pal::woodDark);
    box(g, r.x + 30, r.y + r.height - 20, 18, 6, pal::white);  // a stick of chalk
}

// Serves both the puzzle safe and the gift safe, which differ only in the door's colour and their
// spots.
void safe(rt::Graphics& g, const rt::Rect& r, uint32_t color, bool open) {
    const double x = r.x + 16, y = r.y + 20, w = r.width - 32, h = r.height - 34;
    box(g, x, y, w, h, pal::stoneDark, pal::ink, 3, 8);
    if (open) {
        box(g, x + 14, y + 14, w - 28, h - 28, kDark, 0, 0, 4);
        // The open door's outer edge is taller than its hinged edge, h + 4 against h - 28, so it
        // seems to swing towards the player. It ends 10 beyond the spot's right side.
        poly(g,
             {{x + w - 14, y + 14},
              {x + w + 26, y - 2},
              {x + w + 26, y + h + 2},
              {x + w - 14, y + h - 14}},
             color, pal::ink, 2);
        // What follows belongs to the shut safe, whose number wheels and knob sit on the closed
        // door.
        return;
    }
    box(g, x + 14, y + 14, w - 28, h - 28, color, pal::ink, 2, 4);
    // Four blank wheels, 26 apart, spanning from 50 left of the middle to 48 right of it.
    for (int k = 0; k < 4; ++k)
        box(g, x + w / 2 - 50 + 26.0 * k, y + 34, 20, 28, pal::paper, pal::ink, 1.5, 3);
    disc(g, x + w - 34, y + h - 34, 10, pal::brass, pal::ink, 2);
    for (double fx : {x + 10, x + w - 30}) box(g, fx, y + h, 20, 8, pal::black);
}

void bookshelf(rt::Graphics& g, const rt::Rect& r, bool open) {
    box(g, r.x, r.y, r.width, r.height, pal::wood, pal::ink, 3, 3);
    const uint32_t spines[] = {kToyRed, pal::teal, kToyYellow, pal::leaf, 0x8E3FB0, kToyBlue};
    for (int shelf = 0; shelf < 2; ++shelf) {
        // `base` is the top of the shelf board, and books are placed by their feet at base - h, so
        // differing heights still stand level.
        const double base = r.y + 66 + 70.0 * shelf;
        box(g, r.x + 6, base - 60, r.width - 12, 60, pal::woodDark);
        for (int k = 0; k < 6; ++k) {
            if (open && shelf == 1 && k == 2) continue;  // the planes book taken down
            // The heights alternate between 44 and 51, since k * 7 % 14 is 0 for even k and 7 for
            // odd k. Both fit in the 60 high backing.
            const double h = 44 + (k * 7) % 14;
            // Adding shelf * 3 starts the lower shelf three colours further on, so books above one
            // another differ.
            box(g, r.x + 12 + 24.0 * k, base - h, 20, h, spines[(k + shelf * 3) % 6], pal::ink, 1.5,
                2);
        }
        box(g, r.x, base, r.width, 8, pal::woodLight, pal::ink, 1.5);
    }
}

// Here the rug is seen from the side, as thin ellipses at the foot of the spot, while closeUp()
// shows it from above. Its corner is always turned up, whatever the game's state.
void rug(rt::Graphics& g, const rt::Rect& r) {
    const double cx = r.x + r.width / 2, cy = r.y + r.height - 24;
    ellipse(g, cx, cy, r.width / 2 + 10, 22, 0x8E2F3A, 0x5A1A22, 3);
    ellipse(g, cx, cy, r.width / 2 - 14, 12, 0xC9A24A, 0, 0, 0.6);
    ellipse(g, cx, cy, r.width / 2 - 34, 6, 0x8E2F3A);
    poly(g, {{cx + 40, cy - 18}, {cx + 80, cy - 20}, {cx + 62, cy - 44}}, 0x6A1F2A, pal::ink, 2);
}

void toyBall(rt::Graphics& g, const rt::Rect& r, bool open) {
    // The radius is fixed, not taken from the spot, so a smaller spot would let the ball spill
    // over its edges.
    const double cx = r.x + r.width / 2, cy = r.y + r.height / 2 + 10, rad = 66;
    ellipse(g, cx, cy + rad - 4, rad * 0.8, 10, pal::black, 0, 0, 0.25);  // its shadow
    if (open) {
        // Opened, the lower half is a full disc moved down by 10, with a dark ellipse across it
        // for the hollow. The return skips the band and the shine of the closed ball.
        disc(g, cx, cy + 10, rad, kToyBlue, pal::ink, 3);
        ellipse(g, cx, cy + 10, rad - 6, 20, kDark);
        ellipse(g, cx, cy - rad + 10, rad, 26, 0x2E58A8, pal::ink, 3);  // the top half set aside
        return;
    }
    disc(g, cx, cy, rad, kToyBlue, pal::ink, 3);
    // The band's corners are pulled in to stay within the circle: at 20 above the centre the ball
    // is about 63 wide to each side and the band 56.
    poly(g,
         {{cx - rad + 10, cy - 20},
          {cx + rad - 10, cy - 20},
          {cx + rad - 4, cy + 10},
          {cx - rad + 4, cy + 10}},
         kToyYellow);
    line(g, {{cx - rad, cy}, {cx + rad, cy}}, pal::paper, 3);
    disc(g, cx - 26, cy - 34, 12, pal::white, 0, 0, 0.5);
}

void workbench(rt::Graphics& g, const rt::Rect& r, bool built) {
    table(g, r.x, r.width, r.y + 80, r.y + r.height, pal::woodLight);
    // the tools on the wall behind it
    line(g, {{r.x + 30, r.y + 10}, {r.x + 30, r.y + 60}}, pal::woodDark, 5);
    box(g, r.x + 20, r.y + 6, 22, 14, kMetalDark, pal::ink, 1.5);
    line(g, {{r.x + 70, r.y + 14}, {r.x + 70, r.y + 62}}, kMetal, 4);
    // the helicopter kit on the bench: an empty tray, or the helicopter built
    box(g, r.x + 86, r.y + 44, 120, 36, 0x3E4A5A, pal::brass, 2, 4);
    // Each well is 32 by 28, so its middle is 16 right and 14 down from its corner: 92 + 16 = 108
    // and 48 + 14 = 62, where the part is placed. Parts h1 to h3 are drawn at half scale to fit;
    // moving the wells means moving both pairs of numbers.
    for (int k = 0; k < 3; ++k) {
        box(g, r.x + 92 + 38.0 * k, r.y + 48, 32, 28, 0x2A323E, pal::hotspot, 1, 3);
        if (built)
            placed(g, item("h" + std::to_string(k + 1), 0.5), r.x + 108 + 38.0 * k, r.y + 62, 1);
    }
}

// The crate stands open, its lid leaning on its side, as in its close-up.
void crate(rt::Graphics& g, const rt::Rect& r) {
    // The body is 46 narrower than the spot, 10 of it on the left and 36 on the right. The lid
    // leans out 30 to the right and so ends 6 inside the spot.
    const double x = r.x + 10, y = r.y + 30, w = r.width - 46, h = r.height - 36;
    box(g, x, y, w, h, 0xB98A50, 0x6B4A22, 3, 2);
    for (int k = 0; k < 3; ++k) box(g, x, y + 8 + 22.0 * k, w, 8, 0x9A6E38);
    box(g, x + 12, y + 4, w - 24, 28, 0x3A2A1A);
    poly(g, {{x + w, y + h}, {x + w + 30, y + h}, {x + w + 18, y - 10}, {x + w + 4, y - 6}},
         0xC99A60, 0x6B4A22, 2);
}

void smallDoor(rt::Graphics& g, const rt::Rect& r, bool open) {
    const double x = r.x + 14, y = r.y + 10, w = r.width - 28, h = r.height - 20;
    box(g, x - 8, y - 8, w + 16, h + 8, pal::woodLight, pal::ink, 2, 4);  // the frame
    // The dark doorway goes down first; the shut leaf then covers it, while the open one leaves
    // most of it in view.
    box(g, x, y, w, h, kDark);
    if (open) {
        // The leaf keeps its left edge on the frame, so the hinges are on the left, opposite the
        // knob. It is only 26 wide because it is seen nearly edge-on.
        poly(g, {{x, y}, {x + 26, y + 16}, {x + 26, y + h - 10}, {x, y + h}}, 0x6B4220, pal::ink,
             2);
        return;
    }
    box(g, x, y, w, h, 0x6B4220, pal::ink, 3, 4);
    // Both panels are h / 2 - 30 high, so the door must be taller than 60 for them to have any
    // height.
    box(g, x + 14, y + 18, w - 28, h / 2 - 30, 0x7E5230, pal::ink, 1.5, 3);
    box(g, x + 14, y + h / 2 + 6, w - 28, h / 2 - 30, 0x7E5230, pal::ink, 1.5, 3);
    disc(g, x + w - 18, y + h / 2, 8, pal::brass, pal::ink, 1.5);
}

void leverMachine(rt::Graphics& g, const rt::Rect& r, bool built) {
    // The casing starts 50 below the spot's top to leave room for the fitted lever, whose knob is
    // centred 40 above the casing.
    const double x = r.x + 16, y = r.y + 50, w = r.width - 32, h = r.height - 60;
    box(g, x, y, w, h, 0x707078, pal::ink, 3, 8);
    disc(g, x + 50, y + 56, 26, 0x505058, pal::ink, 2);  // the gear's socket
    if (built) {
        // The same gear drawing as the item, at full scale: its teeth reach 23 from the centre, so
        // the socket of radius 26 still shows round it.
        placed(g, item("r1", 1), x + 50, y + 56, 1);
        line(g, {{x + w - 40, y + 10}, {x + w - 10, y - 40}}, pal::ink, 8);  // the lever, fitted
        disc(g, x + w - 10, y - 40, 12, kToyRed, pal::ink, 2);
    }
    box(g, x + w - 60, y + 20, 40, 70, 0x505058, pal::ink, 2, 4);
    box(g, x + 16, y + h - 36, 64, 22, pal::stoneDark, pal::ink, 2, 4);  // the coin tray
    for (int k = 0; k < 3; ++k) disc(g, x + 20 + 14.0 * k, y + 10, 5, kToyYellow, pal::ink, 1);
}

// The broken bank is drawn smaller because its halves spread: 63 for half the body plus a gap of
// 24.5 makes 87.5 to each side, against 81 when whole.
void piggyBank(rt::Graphics& g, const rt::Rect& r, bool broken) {
    // Broken, its halves lie a little apart, still within the spot.
    piggyShape(g, r.x + r.width / 2 - 8, r.y + r.height / 2 + 20, broken ? 0.7 : 0.9,
               broken ? 0.7 : 0);
}

}  // namespace

// Draws the bank round its body's centre (cx, cy) at scale s. A split of 0 gives a whole bank;
// above 0 each half moves outwards by 50 * s * split, and the legs, head and slot move with their
// half.
void piggyShape(rt::Graphics& g, double cx, double cy, double s, double split) {
    const uint32_t pink = 0xE89AB4;
    const double rx = 90 * s, ry = 60 * s, gap = 50 * s * split;
    // The crack down its middle, the same zigzag on both halves so that they fit together.
    std::vector<rt::Point> crack;
    // Seven points run from -ry to ry in steps of ry / 3, swinging 8 * s to either side: k = 0 is
    // (-8 * s, -ry) and k = 3 is (8 * s, 0).
    for (int k = 0; k <= 6; ++k) crack.push_back({(k % 2 ? 8 : -8) * s, -ry + k * ry / 3});
    // Builds one closed outline, shifted sideways by dx. The arc goes from the top (a = pi / 2)
    // round the left or right side to the bottom; at k = 8 it is at the body's far left or right.
    auto half = [&](double dx, bool left) {
        std::vector<rt::Point> pts;
        for (int k = 0; k <= 16; ++k) {
            const double a = M_PI / 2 + (left ? 1 : -1) * M_PI * k / 16;
            pts.push_back({cx + dx + rx * std::cos(a), cy - ry * std::sin(a)});
        }
        // The crack leads from the bottom back up to the top, where the arc began. As k falls, 6 -
        // k rises, and subtracting c.y turns -ry into the lowest point. In the other direction the
        // outline would cross itself.
        for (int k = 6; k >= 0; --k) {
            const auto& c = crack[6 - k];
            pts.push_back({cx + dx + c.x, cy - c.y});
        }
        return pts;
    };
    ellipse(g, cx, cy + ry + 6 * s, rx + gap, 10 * s, pal::black, 0, 0, 0.25);
    // Legs left of the middle move with the left half, the others with the right. They come before
    // the body, which hides their upper ends.
    for (double lx : {-50.0, -20.0, 20.0, 50.0})
        box(g, cx + lx * s + (lx < 0 ? -gap : gap) - 10 * s, cy + ry * 0.6, 20 * s, 26 * s, pink,
            pal::ink, 2, 4);
    // A whole bank is a single ellipse, since two touching halves would show their outlines as a
    // crack.
    if (split <= 0) {
        ellipse(g, cx, cy, rx, ry, pink, pal::ink, 3);
    } else {
        poly(g, half(-gap, true), pink, pal::ink, 3);
        poly(g, half(gap, false), pink, pal::ink, 3);
    }
    const double rxp = cx + gap;  // the head is on the right half
    ellipse(g, rxp + rx - 4 * s, cy + 4 * s, 16 * s, 20 * s, 0xF0B0C4, pal::ink, 2);
    disc(g, rxp + rx - 8 * s, cy, 3 * s, pal::ink);
    disc(g, rxp + rx, cy + 8 * s, 3 * s, pal::ink);
    poly(g, {{rxp + 40 * s, cy - 50 * s}, {rxp + 60 * s, cy - 76 * s}, {rxp + 68 * s, cy - 44 * s}},
         pink, pal::ink, 2);
    disc(g, rxp + 52 * s, cy - 18 * s, 6 * s, pal::black);
    // The slot is on the left half, so it moves by -gap, opposite to the head.
    box(g, cx - gap - 34 * s, cy - ry - 2 * s, 28 * s, 8 * s, pal::ink, 0, 0, 3);  // the coin slot
}

// The numbers match the titles in closeUp(), 1 to 15; others draw nothing, but must still be valid
// indexes because the spot is looked up first. `opened` means built for 10 and 13 and broken for
// 14, while 5, 8 and 11 look the same either way.
void furniture(rt::Graphics& g, int hotspot, bool opened) {
    const rt::Rect& r = places::hotspot[hotspot];
    switch (hotspot) {
        case 1:
            toyBox(g, r, opened);
            break;
        case 2:
            trunk(g, r, opened);
            break;
        case 3:
            toolChest(g, r, opened);
            break;
        case 4:
            birdCage(g, r, opened);
            break;
        case 5:
            chalkboard(g, r);
            break;
        case 6:
            safe(g, r, pal::leafDark, opened);
            break;
        case 7:
            bookshelf(g, r, opened);
            break;
        case 8:
            rug(g, r);
            break;
        case 9:
            toyBall(g, r, opened);
            break;
        case 10:
            workbench(g, r, opened);
            break;
        case 11:
            crate(g, r);
            break;
        case 12:
            smallDoor(g, r, opened);
            break;
        case 13:
            leverMachine(g, r, opened);
            break;
        case 14:
            piggyBank(g, r, opened);
            break;
        case 15:
            safe(g, r, pal::woodDark, opened);
            break;
        default:
            break;
    }
}

}  // namespace tambrel::art
