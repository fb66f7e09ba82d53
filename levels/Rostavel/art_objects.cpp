// The rooms' objects, each drawn into its spot: the rooms show them small, the close-ups large.
#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace rostavel::art {

namespace pal = artkit::palette;

namespace {

// --- the rooms' objects, each within its rectangle ---

void car(rt::Graphics& g, const rt::Rect& r) {
    // Shapes are given as fractions of the rectangle, so one drawing serves both the room and the
    // title screen. Outline widths and the body's corner radius are fixed and do not grow with it.
    const double x = r.x, y = r.y, w = r.width, h = r.height;
    poly(g,
         {{x + w * 0.22, y + h * 0.42},
          {x + w * 0.32, y + h * 0.08},
          {x + w * 0.70, y + h * 0.08},
          {x + w * 0.82, y + h * 0.42}},
         0xB03A2E, pal::ink, 2);
    // The body starts at 0.40 of the height and the cabin reaches down to 0.42, so drawing the
    // body second hides the cabin's lower edge.
    box(g, x, y + h * 0.40, w, h * 0.38, 0xC0392B, pal::ink, 2, 12);
    poly(g,
         {{x + w * 0.27, y + h * 0.40},
          {x + w * 0.34, y + h * 0.14},
          {x + w * 0.50, y + h * 0.14},
          {x + w * 0.50, y + h * 0.40}},
         pal::sky, pal::ink, 1.5);
    poly(g,
         {{x + w * 0.53, y + h * 0.40},
          {x + w * 0.53, y + h * 0.14},
          {x + w * 0.68, y + h * 0.14},
          {x + w * 0.77, y + h * 0.40}},
         pal::sky, pal::ink, 1.5);
    line(g, {{x + w * 0.51, y + h * 0.42}, {x + w * 0.51, y + h * 0.76}}, pal::ink, 1.5);
    box(g, x + w * 0.40, y + h * 0.50, w * 0.06, h * 0.04, pal::stoneDark);
    // Wheel radii depend on the height alone, which keeps them round in any rectangle. On the
    // title screen, with 200 by 100 at (300, 150), they stand at x = 340 and 460 and end at y =
    // 248.
    for (double cx : {x + w * 0.2, x + w * 0.8}) {
        disc(g, cx, y + h * 0.80, h * 0.18, pal::ink);
        disc(g, cx, y + h * 0.80, h * 0.08, pal::stone);
    }
    disc(g, x + w * 0.97, y + h * 0.52, h * 0.05, pal::brassLight, pal::ink, 1);
}

void logs(rt::Graphics& g, const rt::Rect& r) {
    // The pile's size follows from the height alone; the width is not used. Three logs with 2.1
    // radii between centres span 6.2 radii, so a rectangle should be at least 1.55 times as wide
    // as high to hold them.
    const double rad = r.height / 4;
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 3 - row; ++k) {
            // The upper row has one log fewer, moved right by one radius and up by 1.8, so it
            // rests in the hollows. In the close-up, 120 high at (183, 230), the radius is 30: the
            // lower logs are at x = 213, 276 and 339, the upper ones at 243 and 306.
            const double cx = r.x + rad + row * rad + k * rad * 2.1,
                         cy = r.bottom() - rad - row * rad * 1.8;
            disc(g, cx, cy, rad, pal::woodLight, pal::ink, 2);
            disc(g, cx, cy, rad * 0.5, 0xD9B07A, pal::woodDark, 1);
        }
}

void toolbox(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.x, r.y + r.height * 0.3, r.width, r.height * 0.7, pal::red, pal::ink, 2, 4);
    // A final opacity of 0 leaves the handle as a bare outline, so the background shows through
    // its grip. It dips slightly into the body, which joins the two.
    box(g, r.x + r.width * 0.35, r.y, r.width * 0.3, r.height * 0.32, 0, pal::ink, 3, 4, 0);
    line(g, {{r.x, r.y + r.height * 0.55}, {r.right(), r.y + r.height * 0.55}}, 0x922B21, 2);
    box(g, r.center().x - 6, r.y + r.height * 0.45, 12, 8, pal::brass, pal::ink, 1);
}

void bush(rt::Graphics& g, const rt::Rect& r) {
    const double cx = r.center().x, by = r.bottom();
    ellipse(g, cx - r.width * 0.25, by - r.height * 0.35, r.width * 0.3, r.height * 0.35, pal::leaf,
            pal::leafDark, 2);
    ellipse(g, cx + r.width * 0.25, by - r.height * 0.35, r.width * 0.3, r.height * 0.35, pal::leaf,
            pal::leafDark, 2);
    // The middle lobe comes after the two side lobes so that it stands in front and hides where
    // they meet.
    ellipse(g, cx, by - r.height * 0.55, r.width * 0.32, r.height * 0.42, 0x5FA04A, pal::leafDark,
            2);
    // The blossoms lie at -30, -10, 10 and 30 pixels from the centre, alternating between 0.40 and
    // 0.52 of the height. The sideways offsets do not scale, so in a wide close-up they gather
    // near the middle.
    for (int k = 0; k < 4; ++k)
        disc(g, cx - 30 + k * 20, by - r.height * (0.4 + 0.12 * (k % 2)), 4, 0xF5B7B1, pal::ink, 1);
}

void hutch(rt::Graphics& g, const rt::Rect& r) {
    poly(g,
         {{r.x - 6, r.y + r.height * 0.25},
          {r.center().x, r.y},
          {r.right() + 6, r.y + r.height * 0.25}},
         pal::woodDark, pal::ink, 2);
    box(g, r.x, r.y + r.height * 0.25, r.width, r.height * 0.6, pal::wood, pal::ink, 2);
    // room() paints the rabbit over this opening at a fixed pixel offset from the hutch's corner.
    // If the opening or the size of spot 11 changes, check that offset too.
    box(g, r.x + 10, r.y + r.height * 0.33, r.width * 0.55, r.height * 0.44, 0x3B2A1A, pal::ink,
        1.5);
    // Four bars at steps of 0.11 of the width divide the opening, 0.55 wide, into five equal gaps.
    // They run from 0.33 to 0.77 of the height, the opening's own top and bottom.
    for (int k = 1; k < 5; ++k)
        line(g,
             {{r.x + 10 + k * r.width * 0.11, r.y + r.height * 0.33},
              {r.x + 10 + k * r.width * 0.11, r.y + r.height * 0.77}},
             pal::stone, 1.5);
    box(g, r.x + 6, r.bottom() - r.height * 0.15, 8, r.height * 0.15, pal::woodDark);
    box(g, r.right() - 14, r.bottom() - r.height * 0.15, 8, r.height * 0.15, pal::woodDark);
}

void mailbox(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.center().x - 5, r.y + r.height * 0.4, 10, r.height * 0.6, pal::woodDark, pal::ink,
        1.5);
    // The box covers the top of the post, which begins at 0.40 of the height while the box ends at
    // 0.42, so no gap shows between them.
    box(g, r.x, r.y, r.width, r.height * 0.42, 0x2E86C1, pal::ink, 2, r.width * 0.3);
    box(g, r.x + r.width * 0.2, r.y + r.height * 0.16, r.width * 0.6, 5, pal::ink);
    box(g, r.right() - 4, r.y + r.height * 0.05, 4, r.height * 0.18, pal::red);
}

void door(rt::Graphics& g, const rt::Rect& r, uint32_t color) {
    // The frame sticks out 8 pixels to the left, to the right and above, but ends level with the
    // door at the floor. It therefore lies partly outside the given rectangle.
    box(g, r.x - 8, r.y - 8, r.width + 16, r.height + 8, 0xD5C4A1, pal::ink, 2);
    box(g, r.x, r.y, r.width, r.height, color, pal::ink, 2, 4);
    // Both panels are outlines with an opacity of 0, so the door's own colour shows and one
    // drawing serves any colour.
    box(g, r.x + r.width * 0.12, r.y + r.height * 0.08, r.width * 0.76, r.height * 0.36, 0,
        pal::ink, 1.5, 4, 0);
    box(g, r.x + r.width * 0.12, r.y + r.height * 0.52, r.width * 0.76, r.height * 0.4, 0, pal::ink,
        1.5, 4, 0);
    disc(g, r.right() - r.width * 0.12, r.y + r.height * 0.5, 5, pal::brass, pal::ink, 1);
}

void bench(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.x, r.y, r.width, r.height * 0.25, pal::woodLight, pal::ink, 2, 3);
    box(g, r.x, r.y + r.height * 0.35, r.width, r.height * 0.2, pal::woodLight, pal::ink, 2, 3);
    // The legs stand 12 pixels in from the ends; on the right that is 12 plus the leg's own width
    // of 10, hence 22.
    box(g, r.x + 12, r.y + r.height * 0.55, 10, r.height * 0.45, pal::woodDark, pal::ink, 1.5);
    box(g, r.right() - 22, r.y + r.height * 0.55, 10, r.height * 0.45, pal::woodDark, pal::ink,
        1.5);
}

void shelf(rt::Graphics& g, const rt::Rect& r) {
    // Everything is measured in pixels up from the bottom of the rectangle. The board is 10 thick,
    // and the books and the stone disc end exactly on its top edge, so a new object must also end
    // at bottom - 10.
    box(g, r.x, r.bottom() - 10, r.width, 10, pal::woodDark, pal::ink, 2);
    box(g, r.x + 10, r.bottom() - 50, 16, 40, 0x1F618D, pal::ink, 1.5);
    box(g, r.x + 28, r.bottom() - 44, 14, 34, 0x7D3C98, pal::ink, 1.5);
    disc(g, r.right() - 30, r.bottom() - 22, 12, pal::stone, pal::ink, 1.5);
}

void vase(rt::Graphics& g, const rt::Rect& r) {
    const double cx = r.center().x, w = r.width;
    // The outline goes clockwise from the left of the lip. The width is 0.4 at the lip, 0.24 at
    // the neck, full at 0.6 of the height and half at the foot.
    poly(g,
         {{cx - w * 0.2, r.y},
          {cx + w * 0.2, r.y},
          {cx + w * 0.12, r.y + r.height * 0.2},
          {cx + w * 0.5, r.y + r.height * 0.6},
          {cx + w * 0.25, r.bottom()},
          {cx - w * 0.25, r.bottom()},
          {cx - w * 0.5, r.y + r.height * 0.6},
          {cx - w * 0.12, r.y + r.height * 0.2}},
         0x2874A6, pal::ink, 2);
    // The stripe sits at the widest point and stops 0.08 of the width short of either side, so it
    // stays inside the outline.
    line(g, {{cx - w * 0.42, r.y + r.height * 0.6}, {cx + w * 0.42, r.y + r.height * 0.6}},
         pal::paper, 2);
}

void cupboard(rt::Graphics& g, const rt::Rect& r, bool open) {
    box(g, r.x, r.y, r.width, r.height, pal::wood, pal::ink, 2, 4);
    if (!open) {
        line(g, {{r.center().x, r.y + 4}, {r.center().x, r.bottom() - 4}}, pal::ink, 2);
        disc(g, r.center().x - 8, r.center().y, 4, pal::brass, pal::ink, 1);
        disc(g, r.center().x + 8, r.center().y, 4, pal::brass, pal::ink, 1);
        return;
    }
    box(g, r.x + 10, r.y + 10, r.width - 20, r.height - 20, 0x3B2A1A);
    box(g, r.x + 10, r.center().y + 10, r.width - 20, 8, pal::woodLight, pal::ink, 1);
}

void chairShape(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.x + r.width * 0.1, r.y, r.width * 0.8, r.height * 0.5, pal::wood, pal::ink, 2, 6);
    box(g, r.x, r.y + r.height * 0.5, r.width, r.height * 0.14, pal::woodLight, pal::ink, 2, 3);
    // The legs begin at 0.64 of the height, which is the seat's top at 0.50 plus its thickness of
    // 0.14. Change these values together.
    box(g, r.x + 4, r.y + r.height * 0.64, 9, r.height * 0.36, pal::woodDark, pal::ink, 1.5);
    box(g, r.right() - 13, r.y + r.height * 0.64, 9, r.height * 0.36, pal::woodDark, pal::ink, 1.5);
}

void strongboxShape(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.x, r.y, r.width, r.height, pal::stoneDark, pal::ink, 2, 4);
    // The space inside margins of 8 is split into three equal steps, and each plate is 4 narrower
    // than its step to leave a gap. For a width of 106 the step is 30, giving plates 26 wide that
    // start at 8, 38 and 68.
    for (int k = 0; k < 3; ++k)
        box(g, r.x + 8 + k * (r.width - 16) / 3, r.y + r.height * 0.3, (r.width - 16) / 3 - 4,
            r.height * 0.4, pal::paper, pal::ink, 1);
}

void basket(rt::Graphics& g, const rt::Rect& r) {
    poly(g,
         {{r.x, r.y + r.height * 0.2},
          {r.right(), r.y + r.height * 0.2},
          {r.right() - r.width * 0.1, r.bottom()},
          {r.x + r.width * 0.1, r.bottom()}},
         0xC9A66B, pal::ink, 2);
    // The woven bands lie at 0.4, 0.6 and 0.8 of the height, evenly spaced below the rim at 0.2.
    for (int k = 1; k < 4; ++k)
        line(g,
             {{r.x + r.width * 0.05, r.y + r.height * (0.2 + k * 0.2)},
              {r.right() - r.width * 0.05, r.y + r.height * (0.2 + k * 0.2)}},
             0x8D6E3F, 2);
}

void painting(rt::Graphics& g, const rt::Rect& r) {
    // A lake with a crow that holds a diamond: a hint for the old tree.
    box(g, r.x, r.y, r.width, r.height, pal::brass, pal::ink, 2);
    box(g, r.x + 6, r.y + 6, r.width - 12, r.height - 12, pal::sky);
    ellipse(g, r.center().x + r.width * 0.1, r.bottom() - r.height * 0.25, r.width * 0.32,
            r.height * 0.13, 0x2E86C1);
    // One u is a hundredth of the picture's width, and the crow is built in u so that it keeps its
    // shape at any size. In the close-up, 300 wide, u is 3 and the body's radii are 27 and 18.
    const double cx = r.x + r.width * 0.3, cy = r.y + r.height * 0.45, u = r.width / 100;
    ellipse(g, cx, cy, 9 * u, 6 * u, 0x222831);
    disc(g, cx - 8 * u, cy - 5 * u, 4 * u, 0x222831);
    // The gem has the same fill as the diamond item, which ties the hint to it. Its outline never
    // gets thinner than 1, which it would in a picture less than 200 wide.
    poly(g, {{cx - 16 * u, cy - 6 * u}, {cx - 12 * u, cy - 1 * u}, {cx - 20 * u, cy - 2 * u}},
         0x9FE2F5, pal::ink, std::max(1.0, u * 0.5));
}

void cage(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.center().x - 6, r.y + r.height * 0.75, 12, r.height * 0.25, pal::woodDark, pal::ink,
        1.5);
    // The frame is unfilled, so whatever was drawn before the cage stays visible between the bars.
    box(g, r.x, r.y + r.height * 0.15, r.width, r.height * 0.6, 0, pal::brass, 3, r.width * 0.3, 0);
    // Five bars stand at sixths of the width and stop just inside the frame. The tray is drawn
    // after them, starting at 0.72 of the height, and so covers their lower ends at 0.74.
    for (int k = 1; k < 6; ++k)
        line(g,
             {{r.x + k * r.width / 6, r.y + r.height * 0.18},
              {r.x + k * r.width / 6, r.y + r.height * 0.74}},
             pal::brass, 2);
    box(g, r.x - 6, r.y + r.height * 0.72, r.width + 12, 8, pal::brass, pal::ink, 1.5);
    disc(g, r.center().x, r.y + r.height * 0.1, 8, 0, pal::brass, 3, 0);
}

void hive(rt::Graphics& g, const rt::Rect& r) {
    for (int k = 0; k < 4; ++k) {
        // The inner expression gives 0, 1, 1, 0, so the rings are 0.60, 0.73, 0.73 and 0.60 of the
        // width and the hive bulges in the middle.
        const double w = r.width * (0.6 + 0.13 * (k < 2 ? k : 3 - k));
        // The ring centres are 0.18 of the height apart but the rings are 0.24 high, so each
        // overlaps the one above and no gap opens.
        ellipse(g, r.center().x, r.y + r.height * (0.2 + k * 0.18), w / 2, r.height * 0.12,
                0xE5B94E, pal::ink, 2);
    }
    ellipse(g, r.center().x, r.y + r.height * 0.78, 12, 9, 0x3B2A1A);
    // The stand right under the lowest ring: the hive sits on it.
    box(g, r.x + r.width * 0.1, r.y + r.height * 0.85, r.width * 0.8, 12, pal::woodDark, pal::ink,
        1.5);
}

void tree(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.center().x - r.width * 0.12, r.y + r.height * 0.35, r.width * 0.24, r.height * 0.65,
        0x6E4B2A, pal::ink, 2);
    // The branch has the trunk's colour, so it seems to grow out of it. It ends at the right edge,
    // and the crow below is placed from that same edge.
    line(g, {{r.center().x, r.y + r.height * 0.5}, {r.right(), r.y + r.height * 0.35}}, 0x6E4B2A,
         8);
    ellipse(g, r.center().x, r.y + r.height * 0.25, r.width * 0.5, r.height * 0.25, 0x3E7B32,
            pal::leafDark, 2);
    // The crow on its branch.
    const double bx = r.right() - 22, by = r.y + r.height * 0.36;
    // The crow's size is fixed in pixels, while its position follows the right edge and the
    // height. In a much smaller rectangle it would look large beside the tree.
    ellipse(g, bx, by - 12, 12, 8, 0x222831, pal::ink, 1);
    disc(g, bx - 10, by - 18, 6, 0x222831, pal::ink, 1);
    poly(g, {{bx - 15, by - 19}, {bx - 23, by - 17}, {bx - 15, by - 15}}, pal::stoneDark);
}

void post(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.center().x - 10, r.y, 20, r.height, 0x6E4B2A, pal::ink, 2);
}

void perch(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.center().x - 5, r.y + 20, 10, r.height - 20, pal::woodDark, pal::ink, 1.5);
    box(g, r.x, r.y + 20, r.width, 9, pal::woodLight, pal::ink, 1.5, 4);
    box(g, r.center().x - 30, r.bottom() - 8, 60, 8, pal::woodDark, pal::ink, 1.5);
    // The knob reaches from 10 to 22 pixels below the top, so it just overlaps the bar that starts
    // at 20.
    disc(g, r.right() - 10, r.y + 16, 6, pal::brass, pal::ink, 1);
}

void pond(rt::Graphics& g, const rt::Rect& r) {
    ellipse(g, r.center().x, r.center().y, r.width / 2, r.height / 2, 0x2E86C1, 0x1B4F72, 2);
    ellipse(g, r.center().x - 20, r.center().y - 5, r.width * 0.2, 4, pal::white, 0, 0, 0.5);
}

// A door seen open: a dark doorway with the door swung back against its frame.
void openDoor(rt::Graphics& g, const rt::Rect& r, uint32_t color, uint32_t inside) {
    box(g, r.x, r.y, r.width, r.height, inside, pal::ink, 2);
    // The door leaf fills the left 16 percent of the doorway and must come after the dark inside
    // to be seen.
    box(g, r.x, r.y, r.width * 0.16, r.height, color, pal::ink, 2, 3);
}

}  // namespace

void openHouseDoor(rt::Graphics& g) {
    // spotOf() can give null, as roomOf() in art_scenes.cpp allows for, so spot 13 has to stay in
    // the table of places.
    const places::Spot* s = places::spotOf(13);
    // The colour must equal the one object() passes for spot 13, or the door would change colour
    // on opening. The same holds for openCarvedDoor() and spot 18.
    openDoor(g, s->area, 0x1F618D, 0x4A3A2A);
    box(g, s->area.x + 30, s->area.bottom() - 40, s->area.width - 40, 40, pal::woodLight, 0, 0, 0,
        0.7);
}

void openCarvedDoor(rt::Graphics& g) {
    const places::Spot* s = places::spotOf(18);
    openDoor(g, s->area, 0x7E5109, 0x2B1D12);
    box(g, s->area.x + 28, s->area.center().y, s->area.width - 36, 8, pal::woodLight, pal::ink, 1);
}

void postRope(rt::Graphics& g) {
    const rt::Rect& r = places::spotOf(7)->area;
    // Each turn spans 26 pixels around a post 20 wide, so 3 show on either side. Turns are 7 apart
    // and drop 4 to the left, which makes them look wound.
    for (int k = 0; k < 4; ++k)
        line(g, {{r.center().x - 13, r.y + 20.0 + k * 7}, {r.center().x + 13, r.y + 16.0 + k * 7}},
             0xC8A46A, 4);
    // The loose end starts beside the lowest turns and hangs towards the lower right corner of the
    // spot.
    line(g, {{r.center().x + 10, r.y + 40}, {r.right(), r.bottom() - 10}}, 0xC8A46A, 4);
}

void buzzingBees(rt::Graphics& g) {
    const rt::Rect& r = places::spotOf(23)->area;
    for (int k = 0; k < 6; ++k) {
        // The remainders scatter the bees without random numbers, so they land in the same places
        // on each draw. The y offsets from 14 are 0, 53, 16, 69, 32 and 85. The spot must be at
        // least 11 wide, because a remainder by zero is undefined.
        const double x = r.x + 10 + (k * 37) % static_cast<int>(r.width - 10),
                     y = r.y + 14 + (k * 53) % 90;
        ellipse(g, x, y, 6, 4, 0xF4D03F, pal::ink, 1);
        line(g, {{x - 1, y - 3}, {x - 1, y + 3}}, pal::ink, 1.5);
    }
}

// The cases use the spot numbers of places, so room() can pass any spot's number and area. A
// number without a case draws nothing: the boat, 6, has its own function boat(), and the car's
// inside, 24, is drawn by closeUp().
void object(int zoom, const rt::Rect& r, rt::Graphics& g) {
    switch (zoom) {
        case 1:
            return mailbox(g, r);
        case 2:
            return car(g, r);
        case 3:
            return logs(g, r);
        case 4:
            return toolbox(g, r);
        case 5:
            return tree(g, r);
        case 7:
            return post(g, r);
        case 8:
            return cage(g, r);
        case 9:
            return bush(g, r);
        case 10:
            return perch(g, r);
        case 11:
            return hutch(g, r);
        case 12:
            return pond(g, r);
        case 13:
            return door(g, r, 0x1F618D);
        case 14:
            return shelf(g, r);
        case 15:
            return chairShape(g, r);
        case 16:
            return vase(g, r);
        case 17:
            return bench(g, r);
        case 18:
            return door(g, r, 0x7E5109);
        case 19:
            return cupboard(g, r, false);
        case 20:
            return basket(g, r);
        case 21:
            return strongboxShape(g, r);
        case 22:
            return painting(g, r);
        case 23:
            return hive(g, r);
        default:
            return;
    }
}

}  // namespace rostavel::art
