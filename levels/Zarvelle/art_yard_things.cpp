// The yard's and the crypt's objects, each fitted to the box it is given, so a room and its
// close-up draw the same thing at two sizes.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"

namespace zarvelle::art::things {

namespace pal = artkit::palette;

void shed(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // The last size is 0.147 of the box's width, about a sixth of the wall's 0.88, so the planking
    // grows with the box.
    planks(g, f.x(0.06), f.y(0.3), f.w(0.88), f.h(0.7), pal::woodLight, pal::wood, f.w(0.147));
    // An outline with a fill of alpha 0, drawn over the planks so that they stay visible.
    poly(g,
         {{f.x(0.06), f.y(0.3)}, {f.x(0.94), f.y(0.3)}, {f.x(0.94), f.y(1)}, {f.x(0.06), f.y(1)}},
         0, pal::ink, 2, 0);
    // The eaves come down to 0.34, below the wall's top at 0.3, which hides the upper edge of the
    // planks.
    poly(g, {{f.x(0.01), f.y(0.34)}, {f.x(0.5), f.y(0.04)}, {f.x(0.99), f.y(0.34)}}, 0x4A2E22,
         pal::ink, 2);
    line(g, {{f.x(0.1), f.y(0.3)}, {f.x(0.5), f.y(0.07)}, {f.x(0.9), f.y(0.3)}}, 0x6E4632, 2);
    // The doorway stands open; the door leans back against the wall.
    box(g, f.x(0.3), f.y(0.46), f.w(0.38), f.h(0.54), 0x160F0A, pal::ink, 2);
    poly(g,
         {{f.x(0.68), f.y(0.46)},
          {f.x(0.86), f.y(0.42)},
          {f.x(0.86), f.y(0.97)},
          {f.x(0.68), f.y(1)}},
         pal::wood, pal::ink, 2);
    // The handle is never smaller than 1.5, the least radius at which it is drawn when the shed is
    // small.
    disc(g, f.x(0.82), f.y(0.72), std::max(1.5, f.w(0.025)), pal::brass);
}

void deadTree(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    const uint32_t bark = 0x3B2A22, barkLine = 0x1A120E;
    poly(g, {{f.x(0.4), f.y(1)}, {f.x(0.44), f.y(0.4)}, {f.x(0.56), f.y(0.4)}, {f.x(0.62), f.y(1)}},
         bark, barkLine, 2);
    // The boughs thicken with the box but never go below 3, so they stay visible in a small
    // drawing.
    const double trunk = std::max(3.0, f.w(0.07));
    // The second and fifth boughs begin at a bend of the first and fourth, (0.3, 0.25) and (0.75,
    // 0.3). Move such a point in both places or the fork comes apart.
    const std::vector<std::vector<rt::Point>> boughs = {
        {{f.x(0.5), f.y(0.45)}, {f.x(0.3), f.y(0.25)}, {f.x(0.08), f.y(0.2)}},
        {{f.x(0.3), f.y(0.25)}, {f.x(0.22), f.y(0.05)}},
        {{f.x(0.5), f.y(0.45)}, {f.x(0.55), f.y(0.12)}, {f.x(0.5), f.y(0.0)}},
        {{f.x(0.52), f.y(0.4)}, {f.x(0.75), f.y(0.3)}, {f.x(0.95), f.y(0.32)}},
        {{f.x(0.75), f.y(0.3)}, {f.x(0.85), f.y(0.12)}}};
    // The dark strokes for the whole set go down before the bark strokes. Outlining bough by bough
    // would leave dark lines across the forks; this way they merge, with a rim of 1 on each side.
    strokes(g, boughs, barkLine, trunk + 2);
    strokes(g, boughs, bark, trunk);
    ellipse(g, f.x(0.52), f.y(0.62), f.w(0.04), f.h(0.04), 0x120C08);
}

void tomb(rt::Graphics& g, const rt::Rect& r, bool open) {
    const Frac f{r};
    // A stone front with a pointed roof, the door in its middle.
    box(g, f.x(0), f.y(0.3), f.w(1), f.h(0.7), pal::stone, pal::stoneDark, 2);
    for (double v = 0.4; v < 1; v += 0.12)
        line(g, {{f.x(0), f.y(v)}, {f.x(1), f.y(v)}}, pal::stoneDark, 1, 0.7);
    poly(g, {{f.x(0), f.y(0.32)}, {f.x(0.5), f.y(0.1)}, {f.x(1), f.y(0.32)}}, pal::stoneDark,
         pal::ink, 2);
    // A stone cross on its peak, inside the frame.
    box(g, f.x(0.47), f.y(0.01), f.w(0.06), f.h(0.11), pal::stone, pal::ink, 1.5);
    box(g, f.x(0.43), f.y(0.035), f.w(0.14), f.h(0.03), pal::stone, pal::ink, 1.5);
    // One box serves as the shut stone door or the dark doorway, so both states fill the same
    // opening.
    box(g, f.x(0.24), f.y(0.38), f.w(0.52), f.h(0.62), open ? 0x0E0A10 : 0x77756F, pal::ink, 2);
    // Each step up the picture is narrower and fainter: k = 0 is 0.44 wide at full alpha, k = 3 is
    // 0.2 wide at 0.4. The left edge moves in by half of what the width loses, which keeps the
    // steps centred on 0.5.
    if (open) {
        // Steps lead down into the dark.
        for (int k = 0; k < 4; ++k)
            box(g, f.x(0.28 + k * 0.04), f.y(0.9 - k * 0.1), f.w(0.44 - k * 0.08), f.h(0.07),
                0x3A3438, 0x1A161A, 1, 0, 1 - k * 0.2);
    } else {
        // The hollow the mask fits.
        ellipse(g, f.x(0.5), f.y(0.56), f.w(0.13), f.h(0.07), pal::stoneDark, pal::ink, 1.5);
        // The seam starts at 0.64, just below the hollow, which ends at 0.56 + 0.07 = 0.63.
        line(g, {{f.x(0.5), f.y(0.64)}, {f.x(0.5), f.y(0.99)}}, pal::stoneDark, 1.5);
    }
}

void barrel(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    poly(g,
         {{f.x(0.18), f.y(0.12)},
          {f.x(0.82), f.y(0.12)},
          {f.x(0.92), f.y(0.55)},
          {f.x(0.82), f.y(1)},
          {f.x(0.18), f.y(1)},
          {f.x(0.08), f.y(0.55)}},
         pal::wood, pal::ink, 2);
    for (double u : {0.34, 0.5, 0.66})
        line(g, {{f.x(u), f.y(0.13)}, {f.x(u), f.y(0.99)}}, pal::woodDark, 1.2);
    for (double v : {0.3, 0.8})
        box(g, f.x(0.1), f.y(v), f.w(0.8), f.h(0.06), 0x3E3E44, pal::ink, 1);
    // The lid spans 0.18 to 0.82, meeting the barrel's upper corners, and is drawn last to round
    // off the straight top.
    ellipse(g, f.x(0.5), f.y(0.12), f.w(0.32), f.h(0.07), pal::woodLight, pal::ink, 2);
}

void mound(rt::Graphics& g, const rt::Rect& r, bool dug) {
    const Frac f{r};
    ellipse(g, f.x(0.5), f.y(0.62), f.w(0.5), f.h(0.38), 0x5A3E26, pal::ink, 2);
    // The sine gives the clods uneven but repeatable heights within 0.12 of the middle: k = 0 lies
    // at 0.5 and k = 1 at about 0.6.
    for (int k = 0; k < 7; ++k)
        disc(g, f.x(0.2 + k * 0.1), f.y(0.5 + 0.12 * std::sin(k * 2.1)), f.w(0.02), 0x3A2816);
    // Drawn last, so the pit hides the clods that fall inside it.
    if (dug) ellipse(g, f.x(0.5), f.y(0.6), f.w(0.3), f.h(0.18), 0x1E140C, pal::ink, 1.5);
}

void hearth(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // A brick fireplace standing in the yard, its chimney up top.
    box(g, f.x(0.36), f.y(0), f.w(0.28), f.h(0.3), 0x8E4A36, pal::ink, 2);
    // Begins at 0.28, above the chimney's foot at 0.3, so the two join without a gap.
    box(g, f.x(0.02), f.y(0.28), f.w(0.96), f.h(0.72), 0x9E5A40, pal::ink, 2, 3);
    for (double v = 0.38; v < 1; v += 0.1)
        line(g, {{f.x(0.02), f.y(v)}, {f.x(0.98), f.y(v)}}, 0x6E3A28, 1, 0.7);
    // The mantel sticks out 0.03 of the width beyond the box on each side.
    box(g, f.x(-0.03), f.y(0.26), f.w(1.06), f.h(0.08), 0x7A7570, pal::ink, 1.5);
    // The opening must follow the brick lines, which cross the whole front and would otherwise run
    // through it.
    box(g, f.x(0.2), f.y(0.48), f.w(0.6), f.h(0.52), 0x120A08, pal::ink, 2, 4);
    poly(g,
         {{f.x(0.3), f.y(1)},
          {f.x(0.38), f.y(0.72)},
          {f.x(0.46), f.y(0.84)},
          {f.x(0.52), f.y(0.62)},
          {f.x(0.6), f.y(0.82)},
          {f.x(0.66), f.y(0.7)},
          {f.x(0.72), f.y(1)}},
         0xF39C12, pal::red, 1.5);
}

void shelf(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // A rack of two boards on legs.
    for (double u : {0.08, 0.86})
        box(g, f.x(u), f.y(0.1), f.w(0.06), f.h(0.9), pal::woodDark, pal::ink, 1.5);
    // The boards are drawn after the legs, so they pass in front of them, and reach slightly
    // beyond them at both ends.
    for (double v : {0.42, 0.8})
        box(g, f.x(0.02), f.y(v), f.w(0.96), f.h(0.07), pal::woodLight, pal::ink, 1.5);
}

void anvil(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    box(g, f.x(0.22), f.y(0.7), f.w(0.56), f.h(0.3), pal::woodDark, pal::ink, 2);  // block
    // The iron foot is at 0.7, the top of the block, and spans 0.22 to 0.78 exactly as the block
    // does.
    poly(g,
         {{f.x(0.0), f.y(0.3)},
          {f.x(0.2), f.y(0.3)},
          {f.x(0.22), f.y(0.24)},
          {f.x(0.92), f.y(0.24)},
          {f.x(0.92), f.y(0.42)},
          {f.x(0.66), f.y(0.46)},
          {f.x(0.62), f.y(0.58)},
          {f.x(0.78), f.y(0.7)},
          {f.x(0.22), f.y(0.7)},
          {f.x(0.38), f.y(0.58)},
          {f.x(0.34), f.y(0.46)},
          {f.x(0.1), f.y(0.4)}},
         0x3E4246, pal::ink, 2);
    // A highlight just inside the top edge, 0.03 below it and short of both its ends.
    line(g, {{f.x(0.24), f.y(0.27)}, {f.x(0.9), f.y(0.27)}}, 0x9AA0A8, 2);
}

void altar(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // A stone table; on its back stone three round hollows, each shaped for a pumpkin.
    box(g, f.x(0.04), f.y(0.04), f.w(0.92), f.h(0.46), 0x6E6A64, pal::ink, 2, 6);
    for (double u : {0.24, 0.5, 0.76}) {
        disc(g, f.x(u), f.y(0.27), f.w(0.1), 0x3A2418, pal::ink, 1.5);
        // The stem is measured from the pumpkin's centre in shares of the width, even upwards,
        // because the disc's radius is too. It ends at 0.09 above the centre and so overlaps the
        // disc's rim at 0.1, whatever the box's proportions.
        box(g, f.x(u) - f.w(0.015), f.y(0.27) - f.w(0.13), f.w(0.03), f.w(0.04), pal::leafDark);
    }
    box(g, f.x(0), f.y(0.5), f.w(1), f.h(0.1), pal::stone, pal::ink, 2);
    box(g, f.x(0.1), f.y(0.6), f.w(0.8), f.h(0.4), pal::stoneDark, pal::ink, 2);
    for (double u : {0.15, 0.85}) {
        // The candle rises to 0.5 - 0.12 = 0.38, the height where the flame's base is drawn.
        line(g, {{f.x(u), f.y(0.6)}, {f.x(u), f.y(0.5) - f.h(0.12)}}, 0xE8DEC0,
             std::max(2.0, f.w(0.025)));
        poly(g,
             {{f.x(u) - f.w(0.02), f.y(0.38)}, {f.x(u), f.y(0.3)}, {f.x(u) + f.w(0.02), f.y(0.38)}},
             0xFFC040);
    }
}

void boneChest(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // A low chest with a skull on its lid and two bone-shaped grooves.
    box(g, f.x(0.02), f.y(0.3), f.w(0.96), f.h(0.7), 0x4A3426, pal::ink, 2, 5);
    box(g, f.x(0), f.y(0.22), f.w(1), f.h(0.16), 0x5C4030, pal::ink, 2, 5);
    for (double v : {0.55, 0.78}) {
        // Each groove is a bar 0.06 of the height thick, with discs 0.1 across at its ends for the
        // bone's knobs. Both sizes come from the height, so the knobs stay wider than the bar in a
        // box of any shape.
        box(g, f.x(0.2), f.y(v) - f.h(0.03), f.w(0.6), f.h(0.06), 0x1E140E, 0, 0, 3);
        for (double u : {0.2, 0.8}) disc(g, f.x(u), f.y(v), f.h(0.05), 0x1E140E);
    }
    // The skull is drawn after the lid, so its lower part rests in front of it.
    disc(g, f.x(0.5), f.y(0.14), f.w(0.1), 0xEFE8D6, pal::ink, 1.5);
    disc(g, f.x(0.46), f.y(0.13), f.w(0.025), pal::ink);
    disc(g, f.x(0.54), f.y(0.13), f.w(0.025), pal::ink);
}

void cauldron(rt::Graphics& g, const rt::Rect& r) {
    const Frac f{r};
    // Both legs start from one point at (0.5, 0.4); the pot is painted over it, so only their
    // spread lower ends show.
    for (double u : {0.2, 0.8})
        line(g, {{f.x(0.5), f.y(0.4)}, {f.x(u), f.y(1)}}, 0x2A2E32, std::max(2.0, f.w(0.03)));
    ellipse(g, f.x(0.5), f.y(0.6), f.w(0.46), f.h(0.32), 0x24282C, pal::ink, 2);
    ellipse(g, f.x(0.5), f.y(0.34), f.w(0.44), f.h(0.08), 0x3A3E42, pal::ink, 2);
    // The brew is narrower than the rim, 0.38 against 0.44, so a ring of iron stays visible around
    // it.
    ellipse(g, f.x(0.5), f.y(0.34), f.w(0.38), f.h(0.055), 0x4E9A3A, 0x2F5C23, 1.5);
    // The three bubbles lie at 0.36, 0.5 and 0.64 across, each 0.01 higher than the one before.
    for (int k = 0; k < 3; ++k)
        disc(g, f.x(0.36 + k * 0.14), f.y(0.33 - 0.01 * k), f.w(0.03), 0x8ED06A, 0x2F5C23, 1);
    // Embers under it.
    for (int k = 0; k < 4; ++k)
        ellipse(g, f.x(0.32 + k * 0.12), f.y(0.97), f.w(0.05), f.h(0.025), 0xE0601C);
}

}  // namespace zarvelle::art::things
