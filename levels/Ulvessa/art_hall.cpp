// The witch's hall: the niche, the bat perch, the window, the wardrobe, the altar and the
// cauldron.
#include <artkit/palette.h>

#include "art.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

void niche(rt::Graphics& g, const Fit& f) {
    f.rect(g, 0.04, 0.3, 0.92, 0.68, pal::stone, pal::stoneDark, 3, 3);
    f.oval(g, 0.5, 0.32, 0.46, 0.3, pal::stone, pal::stoneDark, 3);
    // The unoutlined strip covers the block's top line, which would otherwise cut across under the
    // arch.
    f.rect(g, 0.07, 0.3, 0.86, 0.05, pal::stone, 0, 0);
    f.rect(g, 0.16, 0.32, 0.68, 0.56, 0x1A1426, 0, 0);
    // Block and oval share the span 0.16 to 0.84 and the same colour, so together they make one
    // arched hollow. The ledge comes after them and closes its foot.
    f.oval(g, 0.5, 0.34, 0.34, 0.22, 0x1A1426, 0, 0);
    f.rect(g, 0.1, 0.86, 0.8, 0.08, pal::stoneDark, pal::ink, 2);
    // a candle at the side of the hollow
    f.rect(g, 0.2, 0.64, 0.08, 0.22, pal::paper, pal::ink, 1.2);
    f.shape(g, {{0.24, 0.52}, {0.27, 0.6}, {0.24, 0.64}, {0.21, 0.6}}, 0xF39C12, 0, 0);
}

void perch(rt::Graphics& g, const Fit& f) {
    for (double x : {0.08, 0.86}) f.rect(g, x, 0.1, 0.06, 0.3, pal::woodDark, pal::ink, 1.5);
    // Dark at width 9, then wood at width 5 along the same points, gives the branch a dark edge 2
    // wide above and below.
    f.stroke(g, {{0.02, 0.2}, {0.3, 0.16}, {0.6, 0.22}, {0.98, 0.18}}, pal::woodDark, 9);
    f.stroke(g, {{0.02, 0.2}, {0.3, 0.16}, {0.6, 0.22}, {0.98, 0.18}}, pal::wood, 5);
    // three empty places, each marked with a claw scratch
    for (double x : {0.27, 0.5, 0.73})
        f.stroke(g, {{x - 0.04, 0.3}, {x, 0.36}, {x + 0.04, 0.3}}, pal::paper, 1.5, 0.6);
}

// k of 1, 2 and 3 gives x 0.27, 0.5 and 0.73, the places scratched in perch. The cord runs from
// the branch to 0.36 and is drawn first, so the bat lies over its end.
void bats(rt::Graphics& g, const Fit& f) {
    for (int k = 1; k <= 3; ++k) {
        const double x = 0.27 + 0.23 * (k - 1);
        f.stroke(g, {{x, 0.2}, {x, 0.36}}, pal::ink, 1.5);
        placed(g, item("b" + std::to_string(k), 1), f.x(x), f.y(0.56), 0.9 * f.s);
    }
}

void window(rt::Graphics& g, const Fit& f) {
    f.rect(g, 0.06, 0.3, 0.88, 0.62, pal::woodDark, pal::ink, 3);
    f.oval(g, 0.5, 0.3, 0.44, 0.26, pal::woodDark, pal::ink, 3);
    f.rect(g, 0.09, 0.29, 0.82, 0.05, pal::woodDark, 0, 0);
    f.rect(g, 0.12, 0.32, 0.76, 0.56, 0x1B2A4A, 0, 0);
    f.oval(g, 0.5, 0.32, 0.38, 0.2, 0x1B2A4A, 0, 0);
    f.round(g, 0.66, 0.3, 0.09, 0xF7F1C8, 0, 0);
    // A disc in the sky's colour, shifted right and up, bites into the moon and leaves a crescent.
    // It has to keep the same colour as the glass.
    f.round(g, 0.7, 0.28, 0.08, 0x1B2A4A, 0, 0);
    // k % 3 repeats the heights 0.5, 0.56 and 0.62 while x moves on from 0.2 to 0.75, so the stars
    // fall in two slanting rows of three.
    for (int k = 0; k < 6; ++k) f.round(g, 0.2 + 0.11 * k, 0.5 + 0.06 * (k % 3), 0.008, pal::white);
    // The bars come after the sky, or the glass would paint them out.
    f.stroke(g, {{0.5, 0.12}, {0.5, 0.88}}, pal::woodDark, 3);
    f.stroke(g, {{0.12, 0.56}, {0.88, 0.56}}, pal::woodDark, 3);
    f.rect(g, 0.02, 0.88, 0.96, 0.08, pal::stone, pal::ink, 2, 2);
}

// The wardrobe stands open, in its room as in its close-up; seen near, its doors swing out
// past its sides, in the room they stay inside its box.
void wardrobe(rt::Graphics& g, const Fit& f, bool near) {
    f.shape(g, {{0.02, 0.08}, {0.5, 0.0}, {0.98, 0.08}}, 0x3A2030, pal::ink, 2);
    f.rect(g, 0.04, 0.08, 0.92, 0.86, 0x4A2A3C, pal::ink, 2.5, 3);
    f.rect(g, 0.08, 0.94, 0.12, 0.06, pal::ink);
    f.rect(g, 0.8, 0.94, 0.12, 0.06, pal::ink);
    f.rect(g, 0.08, 0.11, 0.84, 0.8, 0x1A0F16, pal::ink, 2);
    f.rect(g, 0.08, 0.5, 0.84, 0.03, pal::woodLight, pal::ink, 1);
    f.stroke(g, {{0.1, 0.18}, {0.9, 0.18}}, pal::stone, 3);
    // The garment hangs from the rail at 0.18 and ends at 0.48, just short of the shelf at 0.5. It
    // keeps to the right, clear of the middle where hallChanges lays h2.
    f.shape(g, {{0.7, 0.18}, {0.78, 0.18}, {0.84, 0.48}, {0.64, 0.48}}, 0x1F618D, pal::ink, 1.5);
    // Near puts the outer door edges at x -0.14 and 1.14, so a close-up needs spare room at both
    // sides.
    const double reach = near ? 0.14 : 0;
    f.shape(g, {{0.08, 0.11}, {-reach, 0.04}, {-reach, 0.98}, {0.08, 0.91}}, 0x623A50, pal::ink, 2);
    f.shape(g, {{0.92, 0.11}, {1 + reach, 0.04}, {1 + reach, 0.98}, {0.92, 0.91}}, 0x623A50,
            pal::ink, 2);
}

void altar(rt::Graphics& g, const Fit& f) {
    f.rect(g, 0.0, 0.26, 1, 0.16, 0x8C8A94, pal::ink, 2.5, 2);
    f.rect(g, 0.08, 0.42, 0.84, 0.56, 0x6E6B78, pal::ink, 2.5);
    // A round and a box in one colour make a skull-shaped mark. The marks stand at 0.25, 0.5 and
    // 0.75, the same columns that skullsOnAltar gets from 0.25 * k.
    for (double x : {0.25, 0.5, 0.75}) {
        f.round(g, x, 0.64, 0.065, 0x3A3646, pal::ink, 1.5);
        f.rect(g, x - 0.04, 0.68, 0.08, 0.08, 0x3A3646, pal::ink, 1.5);
    }
}

// The skulls sit at y 0.1, over the slab that starts at 0.26, not in the marks on the front. The
// violet haze is drawn before them so it stays behind.
void skullsOnAltar(rt::Graphics& g, const Fit& f) {
    f.oval(g, 0.5, 0.12, 0.46, 0.2, 0x9B59B6, 0, 0, 0.35);
    for (int k = 1; k <= 3; ++k)
        placed(g, item("s" + std::to_string(k), 1), f.x(0.25 * k), f.y(0.1), 0.8 * f.s);
}

// Painted from back to front: flames, belly, rim, brew, bubbles, legs. The belly hides the flames'
// tips, and the brew is smaller than the rim, which leaves a dark ring around it.
void cauldron(rt::Graphics& g, const Fit& f) {
    // the fire under it
    for (double x : {0.3, 0.5, 0.7})
        f.shape(g, {{x - 0.08, 0.98}, {x, 0.6}, {x + 0.08, 0.98}}, 0xE67E22, 0xC0392B, 1.5);
    f.oval(g, 0.5, 0.56, 0.4, 0.36, 0x22222C, pal::ink, 3);
    f.oval(g, 0.5, 0.26, 0.44, 0.08, 0x33333F, pal::ink, 3);
    f.oval(g, 0.5, 0.26, 0.38, 0.05, 0x2ECC71, 0, 0);
    // The comparison counts as 0 or 1, so the bubble at 0.36 stays at y 0.16 and the two to the
    // right rise to 0.12.
    for (double x : {0.36, 0.54, 0.66})
        f.round(g, x, 0.16 - 0.04 * (x > 0.5), 0.02, 0x7DCEA0, 0, 0, 0.8);
    for (double x : {0.2, 0.8}) f.rect(g, x - 0.02, 0.86, 0.04, 0.12, pal::ink);
}

}  // namespace

// Bats and skulls are a single entry each, with three flags and no drawing before. The taken
// things are the reverse: a drawing before and none after.
std::vector<RoomChange> hallChanges() {
    return {
        {4, "s3", {"s3_taken"}, itemIn(22, "s3", 0.5, 0.62, 1.1), {}},
        {4,
         "bats",
         {"b1_hitted", "b2_hitted", "b3_hitted"},
         {},
         [](rt::Graphics& g) { bats(g, spotFit(23)); }},
        {4, "b3", {"b3_taken"}, itemIn(24, "b3", 0.3, 0.78, 0.9), {}},
        {4, "h2", {"h2_taken"}, itemIn(25, "h2", 0.5, 0.43, 1.0), {}},
        {4,
         "skulls",
         {"s1_hitted", "s2_hitted", "s3_hitted"},
         {},
         [](rt::Graphics& g) { skullsOnAltar(g, spotFit(26)); }},
    };
}

// Both changes only add something, so with after false nothing is drawn and the bare perch or
// altar remains.
void hallChange(rt::Graphics& g, int n, const Fit& f, bool after) {
    if (n == 23 && after) bats(g, f);
    if (n == 26 && after) skullsOnAltar(g, f);
}

// Draws the fixed part of spots 22 to 27 and nothing for other numbers. The wardrobe is the one
// that uses near.
void hallThing(rt::Graphics& g, int n, const Fit& f, bool near) {
    switch (n) {
        case 22:
            return niche(g, f);
        case 23:
            return perch(g, f);
        case 24:
            return window(g, f);
        case 25:
            return wardrobe(g, f, near);
        case 26:
            return altar(g, f);
        case 27:
            return cauldron(g, f);
        default:
            return;
    }
}

}  // namespace ulvessa::art
