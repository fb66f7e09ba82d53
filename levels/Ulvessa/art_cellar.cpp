// The cellar's things: the ladder's corner, the shelf, the pit, the lamp nook, the chest, the
// cupboard and the dark crate.
#include <artkit/palette.h>

#include "art.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

void corner(rt::Graphics& g, const Fit& f) {
    // where the two walls meet, a cobweb above and straw on the floor
    f.shape(g, {{0.5, 0}, {1, 0}, {1, 0.9}, {0.5, 0.86}}, 0x000000, 0, 0, 0.22);
    f.stroke(g, {{0.5, 0}, {0.5, 0.86}}, 0x1E1F24, 2);
    // Three web threads at r 0.1, 0.2 and 0.3, spreading from the top of the corner line. For k of
    // 2 the thread runs from 0.3, 0 through 0.38, 0.1 to 0.5, 0.16.
    for (int k = 1; k <= 3; ++k) {
        double r = 0.1 * k;
        f.stroke(g, {{0.5 - r, 0}, {0.5 - r * 0.6, r * 0.5}, {0.5, r * 0.8}}, pal::white, 1, 0.4);
    }
    f.stroke(g, {{0.2, 0}, {0.5, 0.25}}, pal::white, 1, 0.4);
    f.oval(g, 0.5, 0.92, 0.46, 0.06, 0xC9A94A, 0x7A6428, 1.5);
    for (double x : {0.2, 0.35, 0.55, 0.7})
        f.stroke(g, {{x, 0.93}, {x + 0.12, 0.88}}, 0x7A6428, 1.5);
}

// Candle and bottle both end at 0.74, the top of the board. They keep to the sides, as
// cellarChanges puts p1 at the middle.
void shelf(rt::Graphics& g, const Fit& f) {
    f.rect(g, 0.02, 0.74, 0.96, 0.1, pal::wood, pal::ink, 2, 2);
    for (double x : {0.12, 0.82})
        f.shape(g, {{x, 0.84}, {x + 0.06, 0.84}, {x + 0.06, 1}}, pal::woodDark);
    // a candle stub and a green bottle keep the pot company
    f.rect(g, 0.1, 0.5, 0.07, 0.24, pal::paper, pal::ink, 1.5, 1);
    f.shape(g, {{0.135, 0.34}, {0.16, 0.44}, {0.135, 0.5}, {0.11, 0.44}}, 0xF39C12, 0, 0);
    f.oval(g, 0.82, 0.6, 0.07, 0.14, 0x2E7D4F, pal::ink, 1.5);
    f.rect(g, 0.8, 0.3, 0.04, 0.18, 0x2E7D4F, pal::ink, 1.5);
    f.rect(g, 0.795, 0.26, 0.05, 0.05, pal::woodLight, pal::ink, 1);
}

// The ovals go from the stone rim inwards, and their centres sink from 0.5 to 0.54 to 0.62, so the
// rim looks thicker on the far side and the darkness deepest near the front.
void pit(rt::Graphics& g, const Fit& f) {
    f.oval(g, 0.5, 0.5, 0.48, 0.46, pal::stone, pal::stoneDark, 3);
    f.oval(g, 0.5, 0.54, 0.4, 0.34, 0x0E0B09, 0x2A2420, 2);
    f.oval(g, 0.5, 0.62, 0.3, 0.2, 0x000000, 0, 0, 0.6);
    for (double x : {0.12, 0.3, 0.7, 0.88})
        f.stroke(g, {{x, 0.18}, {x + 0.02, 0.3}}, pal::stoneDark, 2);
}

void nook(rt::Graphics& g, const Fit& f) {
    f.rect(g, 0.06, 0.3, 0.88, 0.68, pal::stone, pal::stoneDark, 3, 4);
    f.oval(g, 0.5, 0.32, 0.44, 0.28, pal::stone, pal::stoneDark, 3);
    // A strip of plain stone without an outline paints over part of the line where the arch meets
    // the block below it.
    f.rect(g, 0.09, 0.31, 0.82, 0.04, pal::stone, 0, 0);
    f.rect(g, 0.18, 0.34, 0.64, 0.56, 0x18161C, 0, 0);
    // This oval is as wide as the dark block, 0.18 to 0.82, and neither has an outline, so they
    // merge into one arched hollow. Change both widths together.
    f.oval(g, 0.5, 0.36, 0.32, 0.22, 0x18161C, 0, 0);
    f.rect(g, 0.12, 0.88, 0.76, 0.08, pal::stoneDark, pal::ink, 2);
}

void chestBody(rt::Graphics& g, const Fit& f) {
    f.rect(g, 0.04, 0.38, 0.92, 0.6, pal::wood, pal::ink, 2.5, 4);
    // The iron bands use the same x and width as those on the closed chestLid, so they run on
    // unbroken from lid to body.
    for (double x : {0.06, 0.88}) f.rect(g, x, 0.38, 0.06, 0.6, 0x4A4A50, pal::ink, 1.5);
    // three round hollows on the front, each the shape of a pot
    for (double x : {0.225, 0.5, 0.775}) f.round(g, x, 0.72, 0.075, 0x3B2410, pal::ink, 1.5);
}

// The cupboard stands open, in its room as in its close-up; seen near, its doors swing out
// past its sides, in the room they stay inside its box.
void cupboard(rt::Graphics& g, const Fit& f, bool near) {
    f.rect(g, 0.02, 0.02, 0.96, 0.06, pal::woodDark, pal::ink, 2, 2);
    f.rect(g, 0.06, 0.08, 0.88, 0.86, pal::wood, pal::ink, 2.5, 3);
    f.rect(g, 0.08, 0.94, 0.1, 0.06, pal::woodDark, pal::ink, 1.5);
    f.rect(g, 0.82, 0.94, 0.1, 0.06, pal::woodDark, pal::ink, 1.5);
    // dark shelves inside, the doors swung back to the sides
    f.rect(g, 0.1, 0.11, 0.8, 0.8, 0x2E1C0E, pal::ink, 2);
    // The shelf boards carry what is drawn next: the dish ends at 0.33, just over the board at
    // 0.34, and the paper ends at 0.6, on the lower one.
    for (double y : {0.34, 0.6}) f.rect(g, 0.1, y, 0.8, 0.03, pal::woodLight, pal::ink, 1.2);
    f.oval(g, 0.26, 0.3, 0.06, 0.03, 0xA9CCE3, pal::ink, 1);
    f.rect(g, 0.7, 0.46, 0.1, 0.14, pal::paper, pal::ink, 1);
    // Near gives door edges at x -0.08 and 1.08; otherwise they stop at 0 and 1, the sides of the
    // box.
    const double reach = near ? 0.08 : 0;
    f.shape(g, {{0.1, 0.11}, {-reach, 0.05}, {-reach, 0.97}, {0.1, 0.91}}, pal::woodLight);
    f.shape(g, {{0.9, 0.11}, {1 + reach, 0.05}, {1 + reach, 0.97}, {0.9, 0.91}}, pal::woodLight);
}

void crate(rt::Graphics& g, const Fit& f) {
    f.rect(g, 0.04, 0.2, 0.92, 0.78, 0x4A3420, pal::ink, 2.5, 2);
    for (double y : {0.46, 0.72}) f.stroke(g, {{0.04, y}, {0.96, y}}, pal::ink, 1.5);
    // The same line twice, 6 wide in dark and then 3 wide in light, leaves a dark rim of 1.5 on
    // both sides. In the other order the light line would vanish.
    f.stroke(g, {{0.06, 0.96}, {0.94, 0.22}}, 0x2E2014, 6);
    f.stroke(g, {{0.06, 0.96}, {0.94, 0.22}}, 0x5E4428, 3);
    f.rect(g, 0.44, 0.5, 0.12, 0.1, 0x22180E, pal::ink, 1);
}

void leaningLadder(rt::Graphics& g, const Fit& f) {
    f.stroke(g, {{0.26, 0.04}, {0.14, 0.94}}, pal::woodDark, 7);
    f.stroke(g, {{0.7, 0.04}, {0.62, 0.94}}, pal::woodDark, 7);
    f.stroke(g, {{0.26, 0.04}, {0.14, 0.94}}, pal::woodLight, 3.5);
    f.stroke(g, {{0.7, 0.04}, {0.62, 0.94}}, pal::woodLight, 3.5);
    for (int k = 0; k < 6; ++k) {
        // t is how far down the rails the rung sits, and the rung's ends follow the slant of both
        // rails. For k of 0, t is 0.1 and the rung runs from 0.248 to 0.692 at y 0.13. The factors
        // 0.12 and 0.08 are the rails' sideways shifts, so they change with the rail ends above.
        double t = 0.1 + 0.15 * k, y = 0.04 + 0.9 * t;
        f.stroke(g, {{0.26 - 0.12 * t, y}, {0.7 - 0.08 * t, y}}, pal::woodLight, 4);
    }
}

// The ladder let down into the pit: its top stands out of the hole.
void ladderInPit(rt::Graphics& g, const Fit& f) {
    // The rails start at y -0.7, well above the pit's box, and end at 0.62 inside the dark hole.
    // Whatever is drawn above the pit can therefore be crossed by them.
    for (double x : {0.42, 0.58}) {
        f.stroke(g, {{x, -0.7}, {x, 0.62}}, pal::woodDark, 6);
        f.stroke(g, {{x, -0.7}, {x, 0.62}}, pal::woodLight, 3);
    }
    for (double y : {-0.5, -0.15, 0.2, 0.5}) f.stroke(g, {{0.42, y}, {0.58, y}}, pal::woodLight, 3);
}

void torchLight(rt::Graphics& g, const Fit& f) {
    // glow is given no fit, so place and size are converted from fractions here first.
    glow(g, f.x(0.5), f.y(0.44), f.w(0.6), 0xFFD36B, 0.6);
}

// Goes over chestBody in the same fit. The closed lid reaches 0.42 and the body begins at 0.38, so
// the overlap hides the body's top edge.
void chestLid(rt::Graphics& g, const Fit& f, bool open) {
    if (!open) {
        f.rect(g, 0.02, 0.18, 0.96, 0.24, pal::woodLight, pal::ink, 2.5, 8);
        for (double x : {0.06, 0.88}) f.rect(g, x, 0.18, 0.06, 0.24, 0x4A4A50, pal::ink, 1.5);
        f.rect(g, 0.45, 0.34, 0.1, 0.12, pal::brass, pal::ink, 1.5, 2);
        return;
    }
    f.rect(g, 0.06, 0.34, 0.88, 0.08, 0x2E1C0E, pal::ink, 1.5);
    // The raised lid comes next and covers everything down to 0.36, so of this gleam the lower
    // half stays in sight, along the chest's mouth.
    f.oval(g, 0.5, 0.36, 0.34, 0.06, pal::brassLight, 0, 0, 0.7);
    f.shape(g, {{0.02, 0.36}, {0.98, 0.36}, {0.94, 0.0}, {0.06, 0.0}}, pal::woodLight, pal::ink,
            2.5);
    for (double x : {0.08, 0.86})
        f.shape(g, {{x, 0.36}, {x + 0.06, 0.36}, {x + 0.05, 0}, {x + 0.01, 0}}, 0x4A4A50);
}

// The closed lid covers the crate's top edge at 0.2. Opened, it stands up at the right to y -0.3,
// out of the box, with light laid over the crate's upper part.
void crateLid(rt::Graphics& g, const Fit& f, bool open) {
    if (!open) {
        f.rect(g, 0.0, 0.1, 1, 0.14, pal::wood, pal::ink, 2.5, 2);
        for (double x : {0.1, 0.86}) f.round(g, x, 0.17, 0.02, 0x7F8C8D, pal::ink, 1);
        return;
    }
    f.rect(g, 0.06, 0.2, 0.88, 0.1, 0xFFE08A, 0, 0, 2, 0.8);
    glow(g, f.x(0.5), f.y(0.42), f.w(0.26), 0xFFE08A, 0.55);
    f.shape(g, {{0.74, 0.2}, {0.86, -0.3}, {1.0, -0.28}, {0.9, 0.22}}, pal::wood, pal::ink, 2.5);
}

}  // namespace

// The ladder appears in two entries: leaning at spot 1 until ladder_taken, and in the pit at spot
// 3 from ladder_hitted on. Between the two flags neither entry has a drawing for it.
std::vector<RoomChange> cellarChanges() {
    auto lid = [](int spot, void (*draw)(rt::Graphics&, const Fit&, bool), bool open) {
        // The copies made by the value capture keep the drawing valid after cellarChanges has
        // returned.
        return [=](rt::Graphics& g) { draw(g, spotFit(spot), open); };
    };
    return {
        {1, "ladder", {"ladder_taken"}, [](rt::Graphics& g) { leaningLadder(g, spotFit(1)); }, {}},
        {1, "p1", {"p1_taken"}, itemIn(2, "p1", 0.5, 0.56, 1.1), {}},
        {1, "p3", {"p3_taken"}, itemIn(6, "p3", 0.5, 0.52, 1.0), {}},
        {1,
         "pitladder",
         {"ladder_hitted"},
         {},
         [](rt::Graphics& g) { ladderInPit(g, spotFit(3)); }},
        {1,
         "torch",
         {"torch_taken"},
         [](rt::Graphics& g) {
             // The light goes first so that the torch is painted over its own glow.
             torchLight(g, spotFit(4));
             placed(g, item("torch", 1), spotFit(4).x(0.5), spotFit(4).y(0.62), 1.4);
         },
         {}},
        {1,
         "chestlid",
         {"p1_hitted", "p2_hitted", "p3_hitted"},
         lid(5, chestLid, false),
         lid(5, chestLid, true)},
        {1, "cratelid", {"torch_hitted"}, lid(7, crateLid, false), lid(7, crateLid, true)},
    };
}

// The pit needs a drawing in its later state alone, since pit already shows it empty. Chest and
// crate need one in both states, because their bodies are drawn without lids.
void cellarChange(rt::Graphics& g, int n, const Fit& f, bool after) {
    if (n == 3 && after) ladderInPit(g, f);
    if (n == 5) chestLid(g, f, after);
    if (n == 7) crateLid(g, f, after);
}

// The number picks the fixed part of a spot, and a number outside 1 to 7 draws nothing. near
// matters to the cupboard alone, whose doors then swing wider.
void cellarThing(rt::Graphics& g, int n, const Fit& f, bool near) {
    switch (n) {
        case 1:
            return corner(g, f);
        case 2:
            return shelf(g, f);
        case 3:
            return pit(g, f);
        case 4:
            return nook(g, f);
        case 5:
            return chestBody(g, f);
        case 6:
            return cupboard(g, f, near);
        case 7:
            return crate(g, f);
        default:
            return;
    }
}

}  // namespace ulvessa::art
