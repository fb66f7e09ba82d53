// The attic's things: the jar shelf, the hole in the wall, the hat stand, the rafters, the
// safe, the hat box and the bone shelf.
#include <artkit/palette.h>

#include "art.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

// Draws a board from y down to y + 0.1, with two brackets ending at y + 0.3. Coordinates are
// fractions of the fit's box, so jarShelf's 0.72 puts the bracket tips at 1.02, just past the
// lower edge, and boneShelf's 0.66 puts them at 0.96.
void plank(rt::Graphics& g, const Fit& f, double y) {
    f.rect(g, 0.02, y, 0.96, 0.1, pal::wood, pal::ink, 2, 2);
    for (double x : {0.1, 0.84})
        f.shape(g, {{x, y + 0.1}, {x + 0.06, y + 0.1}, {x + 0.06, y + 0.3}}, pal::woodDark);
}

// The jars stand towards the two ends, which leaves the middle free for the gum that atticChanges
// lays at 0.5, 0.56.
void jarShelf(rt::Graphics& g, const Fit& f) {
    plank(g, f, 0.72);
    const uint32_t jars[] = {0x76B041, 0xC0392B, 0x5DADE2, 0xAF7AC5};
    const double xs[] = {0.1, 0.22, 0.78, 0.9};
    for (int k = 0; k < 4; ++k) {
        // Tops run 0.36, 0.44, 0.36, 0.44. The height 0.72 - top then keeps the jars' feet on the
        // board, so 0.72 has to match the value given to plank.
        const double x = xs[k], top = 0.36 + 0.08 * (k % 2);
        f.rect(g, x - 0.05, top, 0.1, 0.72 - top, 0xD6EAF8, pal::ink, 1.5, 2, 0.9);
        // The filling ends at 0.7 whatever the top is: for top 0.36 it starts at 0.48 and is 0.22
        // high.
        f.rect(g, x - 0.04, top + 0.12, 0.08, 0.58 - top, jars[k], 0, 0, 1);
        f.rect(g, x - 0.055, top - 0.06, 0.11, 0.07, pal::woodLight, pal::ink, 1, 1);
    }
}

void plaster(rt::Graphics& g, const Fit& f) {
    f.shape(g, {{0.05, 0.2}, {0.4, 0.02}, {0.9, 0.1}, {0.98, 0.6}, {0.7, 0.98}, {0.15, 0.9}},
            0xB8B0A0, 0x6E6658, 2);
    f.stroke(g, {{0.1, 0.3}, {0.3, 0.4}, {0.35, 0.6}}, 0x6E6658, 1.5);
    f.stroke(g, {{0.9, 0.3}, {0.7, 0.42}, {0.72, 0.7}}, 0x6E6658, 1.5);
}

// Goes over plaster, which paints the patch but no hole. The wide radius covers the lower ends of
// both cracks, the narrow one leaves them in sight.
void hole(rt::Graphics& g, const Fit& f, bool wide) {
    const double r = wide ? 0.3 : 0.12;
    f.oval(g, 0.52, 0.52, r, r * 1.05, 0x120E0A, 0x3A3228, 2);
    // the corner of a paper stuck fast in the narrow hole
    if (!wide) f.shape(g, {{0.46, 0.5}, {0.58, 0.44}, {0.6, 0.58}}, pal::paper, pal::ink, 1);
}

void hatStand(rt::Graphics& g, const Fit& f) {
    f.oval(g, 0.5, 0.95, 0.4, 0.05, pal::woodDark, pal::ink, 2);
    f.rect(g, 0.46, 0.18, 0.08, 0.78, pal::wood, pal::ink, 2, 2);
    // The sign mirrors the arm: -1 puts its tip at x 0.16, where the scarf hangs, and 1 puts it at
    // 0.84.
    for (double side : {-1.0, 1.0})
        f.stroke(g, {{0.5, 0.3}, {0.5 + side * 0.3, 0.24}, {0.5 + side * 0.34, 0.28}},
                 pal::woodDark, 4);
    f.round(g, 0.5, 0.17, 0.07, pal::woodDark, pal::ink, 1.5);
    // a long scarf on one arm
    f.shape(g, {{0.16, 0.26}, {0.24, 0.25}, {0.26, 0.62}, {0.14, 0.64}}, 0x27AE60, pal::ink, 1.5);
    for (double y : {0.36, 0.46, 0.56}) f.stroke(g, {{0.16, y}, {0.25, y}}, 0xF1C40F, 2);
}

void rafters(rt::Graphics& g, const Fit& f) {
    f.rect(g, -0.02, 0.02, 1.04, 0.28, pal::woodDark, pal::ink, 2.5, 2);
    f.stroke(g, {{0.0, 0.16}, {1.0, 0.16}}, 0x3B2412, 1.5);
    for (double x : {0.12, 0.88}) f.stroke(g, {{x, 0.3}, {x - 0.08, 1.0}}, pal::white, 1, 0.35);
    f.stroke(g, {{0.04, 0.3}, {0.14, 0.62}, {0.24, 0.3}}, pal::white, 1, 0.35);
}

void safeBody(rt::Graphics& g, const Fit& f) {
    f.rect(g, 0.02, 0.04, 0.96, 0.9, 0x4E5A60, pal::ink, 2.5, 5);
    f.rect(g, 0.08, 0.94, 0.12, 0.06, pal::ink);
    f.rect(g, 0.8, 0.94, 0.12, 0.06, pal::ink);
}

// Both states fill the same opening, 0.08 to 0.92 across and 0.1 to 0.88 down, so either can go
// straight onto safeBody.
void safeDoor(rt::Graphics& g, const Fit& f, bool open) {
    if (!open) {
        f.rect(g, 0.08, 0.1, 0.84, 0.78, 0x6C7A80, pal::ink, 2, 4);
        f.rect(g, 0.2, 0.22, 0.6, 0.2, 0x2C3438, pal::ink, 1.5, 3);
        for (int k = 0; k < 4; ++k)
            f.rect(g, 0.25 + 0.135 * k, 0.26, 0.1, 0.12, pal::paper, pal::ink, 1);
        f.round(g, 0.5, 0.66, 0.08, pal::brass, pal::ink, 1.5);
        f.stroke(g, {{0.44, 0.66}, {0.56, 0.66}}, pal::ink, 2);
        return;
    }
    f.rect(g, 0.08, 0.1, 0.84, 0.78, 0x12161A, pal::ink, 2, 4);
    f.rect(g, 0.08, 0.5, 0.84, 0.04, 0x6C7A80, pal::ink, 1);
    // The open door hangs from the opening's left edge and reaches x -0.16, outside the fit's box.
    f.shape(g, {{0.08, 0.1}, {-0.16, 0.02}, {-0.16, 0.98}, {0.08, 0.88}}, 0x6C7A80, pal::ink, 2);
}

void hatBoxBody(rt::Graphics& g, const Fit& f) {
    f.rect(g, 0.08, 0.34, 0.84, 0.56, 0x8E44AD, pal::ink, 2.5);
    f.oval(g, 0.5, 0.9, 0.42, 0.1, 0x8E44AD, pal::ink, 2.5);
    // This fill has no outline and lies inside the first one. It wipes out the upper arc of the
    // bottom oval, so that box and oval read as one round body; it must come after both.
    f.rect(g, 0.09, 0.34, 0.82, 0.55, 0x8E44AD, 0, 0);
    for (double x : {0.2, 0.5, 0.8}) f.round(g, x, 0.64, 0.08, 0x5B2C6F, pal::ink, 1.5);
}

// A hat put in its hollow on the box's front: h1 at the left, h3 at the right.
void hatInHollow(rt::Graphics& g, const Fit& f, int k) {
    // k of 1, 2 and 3 gives x 0.2, 0.5 and 0.8, the centres of the hollows in hatBoxBody. Move the
    // two together.
    placed(g, item("h" + std::to_string(k), 1), f.x(0.2 + 0.3 * (k - 1)), f.y(0.64), 0.65 * f.s);
}

void hatBoxLid(rt::Graphics& g, const Fit& f, bool open) {
    if (!open) {
        f.oval(g, 0.5, 0.34, 0.46, 0.12, 0xA569BD, pal::ink, 2.5);
        f.rect(g, 0.04, 0.24, 0.92, 0.1, 0xA569BD, 0, 0);
        f.oval(g, 0.5, 0.24, 0.46, 0.12, 0xBB8FCE, pal::ink, 2.5);
        f.stroke(g, {{0.4, 0.16}, {0.5, 0.04}, {0.6, 0.16}}, pal::brass, 2.5);
        return;
    }
    // The dark mouth has the body's half width, 0.42, and sits on its top edge at 0.34. The lid
    // then leans off to the right, past the box.
    f.oval(g, 0.5, 0.34, 0.42, 0.1, 0x2C1538, pal::ink, 2);
    f.oval(g, 0.5, 0.32, 0.3, 0.06, 0xF5F5F0, 0, 0, 0.6);
    f.shape(g, {{0.7, 0.3}, {1.02, -0.1}, {1.1, 0.0}, {0.82, 0.38}}, 0xBB8FCE, pal::ink, 2);
}

void boneShelf(rt::Graphics& g, const Fit& f) {
    plank(g, f, 0.66);
    // The ends are pairs of knobs 0.03 above and below the shaft. At y 0.6 the lower knobs are
    // centred on 0.63, just above the board at 0.66.
    auto bone = [&](double x0, double x1, double y) {
        f.stroke(g, {{x0, y}, {x1, y}}, 0xE8DDC0, 6);
        for (double x : {x0, x1}) {
            f.round(g, x, y - 0.03, 0.018, 0xE8DDC0, pal::ink, 1);
            f.round(g, x, y + 0.03, 0.018, 0xE8DDC0, pal::ink, 1);
        }
    };
    bone(0.06, 0.28, 0.6);
    bone(0.72, 0.94, 0.6);
    bone(0.76, 0.9, 0.5);
}

}  // namespace

// An entry holds the room, a name, its flags, then the drawing before and the drawing after.
// Things that are taken have no drawing after; the three hats have none before.
std::vector<RoomChange> atticChanges() {
    auto state = [](int spot, void (*draw)(rt::Graphics&, const Fit&, bool), bool after) {
        // Captured by value, because the returned drawing outlives this call and references to
        // spot, draw and after would dangle.
        return [=](rt::Graphics& g) { draw(g, spotFit(spot), after); };
    };
    return {
        {3, "gum", {"gum_taken"}, itemIn(15, "gum", 0.5, 0.56, 1.0), {}},
        {3, "hole", {"oil2_hitted"}, state(16, hole, false), state(16, hole, true)},
        {3, "h3", {"h3_taken"}, itemIn(17, "h3", 0.5, 0.1, 1.2), {}},
        {3, "b2", {"b2_taken"}, itemIn(18, "b2", 0.5, 0.62, 0.9), {}},
        {3, "safedoor", {"clue1_apply"}, state(19, safeDoor, false), state(19, safeDoor, true)},
        {3,
         "hatlid",
         {"h1_hitted", "h2_hitted", "h3_hitted"},
         state(20, hatBoxLid, false),
         state(20, hatBoxLid, true)},
        {3, "hat1", {"h1_hitted"}, {}, [](rt::Graphics& g) { hatInHollow(g, spotFit(20), 1); }},
        {3, "hat2", {"h2_hitted"}, {}, [](rt::Graphics& g) { hatInHollow(g, spotFit(20), 2); }},
        {3, "hat3", {"h3_hitted"}, {}, [](rt::Graphics& g) { hatInHollow(g, spotFit(20), 3); }},
        {3, "s2", {"s2_taken"}, itemIn(21, "s2", 0.5, 0.46, 1.0), {}},
    };
}

// Draws the same changing parts as the list above, but into the caller's fit instead of the spot's
// own. Spot numbers here must agree with those passed to state.
void atticChange(rt::Graphics& g, int n, const Fit& f, bool after) {
    if (n == 16) hole(g, f, after);
    if (n == 19) safeDoor(g, f, after);
    if (n == 20) hatBoxLid(g, f, after);
}

// Draws the parts that stay the same; hole, door and lid are left to the changes. The last
// argument is unnamed because nothing here looks different when seen near.
void atticThing(rt::Graphics& g, int n, const Fit& f, bool) {
    switch (n) {
        case 15:
            return jarShelf(g, f);
        case 16:
            return plaster(g, f);
        case 17:
            return hatStand(g, f);
        case 18:
            return rafters(g, f);
        case 19:
            return safeBody(g, f);
        case 20:
            return hatBoxBody(g, f);
        case 21:
            return boneShelf(g, f);
        default:
            return;
    }
}

}  // namespace ulvessa::art
