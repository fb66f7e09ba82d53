// What each pick-up close-up shows around its item: the thing the room names. The items lie
// around (353, 220), their feet near y 262.
#include "art.h"
#include "artkit/palette.h"

namespace hollvar::art {

namespace pal = artkit::palette;
using artkit::draw::ellipse;
using artkit::draw::strokes;

namespace {

void bookcase(rt::Graphics& g) {
    box(g, 203, 50, 300, 290, pal::wood, pal::ink, 3, 4);
    box(g, 219, 64, 268, 262, pal::woodDark);
    // The books, 50 high from y 90, stand on the upper board at 140; the lower board at 262 is the
    // one under the item's feet.
    for (double y : {140.0, 262.0}) box(g, 213, y, 280, 12, pal::woodLight, pal::ink, 1.5);
    const uint32_t spines[] = {0x8E44AD, 0xC0392B, 0x2E86C1, 0xD9A441, 0x27AE60, 0x7F8C8D};
    for (int k = 0; k < 6; ++k) box(g, 229 + k * 20.0, 90, 16, 50, spines[k], pal::ink, 1.5);
}

void wallShelf(rt::Graphics& g) {
    // The top edge is at y 262, the line the items stand on, so moving the shelf would leave them
    // floating or sunk.
    box(g, 193, 262, 320, 14, pal::woodLight, pal::ink, 2, 2);
    for (double x : {223.0, 483.0})
        poly(g, {{x - 14, 276}, {x + 14, 276}, {x, 306}}, pal::woodDark);
}

void chair(rt::Graphics& g) {
    // The back posts reach down to 270 and are drawn first, so the seat, from 262 to 280, covers
    // their ends.
    for (double x : {263.0, 427.0}) box(g, x, 120, 16, 150, pal::woodDark, pal::ink, 2);
    box(g, 263, 120, 180, 20, pal::wood, pal::ink, 2, 4);
    box(g, 253, 262, 200, 18, pal::woodLight, pal::ink, 2, 3);
    for (double x : {263.0, 427.0}) box(g, x, 280, 16, 50, pal::woodDark, pal::ink, 2);
}

void cupboard(rt::Graphics& g) {
    box(g, 253, 120, 200, 160, 0x3A2614, pal::ink, 3, 4);
    box(g, 253, 262, 200, 12, pal::woodLight, pal::ink, 1.5);
    // Both doors are drawn swung open, leaning 50 pixels outwards from the cupboard's sides, to
    // leave the shelf and its item in view.
    poly(g, {{253, 120}, {203, 136}, {203, 266}, {253, 280}}, pal::wood, pal::ink, 2);
    poly(g, {{453, 120}, {503, 136}, {503, 266}, {453, 280}}, pal::wood, pal::ink, 2);
}

void basket(rt::Graphics& g) {
    ellipse(g, 353, 300, 130, 44, 0xB07A3E, pal::ink, 3);
    // The dark opening is drawn over the body at y 262, so an item with its feet there seems to
    // lie in the basket.
    ellipse(g, 353, 262, 124, 22, 0x6B4420, pal::ink, 3);
    // The weave leans inwards: the outer strokes go from x 253 to 263 and from 453 to 443.
    for (int k = 0; k < 5; ++k)
        line(g, {{253 + k * 50.0, 282}, {263 + k * 45.0, 336}}, pal::woodDark, 2);
}

void crate(rt::Graphics& g) {
    box(g, 253, 262, 200, 68, pal::woodLight, pal::ink, 3);
    // Two level strokes divide the front into planks and the third crosses it as a brace.
    strokes(g, {{{253, 284}, {453, 284}}, {{253, 306}, {453, 306}}, {{253, 262}, {453, 330}}},
            pal::woodDark, 3);
}

void toyBox(rt::Graphics& g) {
    // The open lid comes first, leaning back behind the box, whose front edge at y 252 then covers
    // the join.
    poly(g, {{243, 252}, {463, 252}, {483, 182}, {263, 182}}, 0x2E86C1, pal::ink, 3);
    box(g, 243, 252, 220, 80, 0xD9A441, pal::ink, 3, 6);
    for (int k = 0; k < 3; ++k)
        disc(g, 283 + k * 70.0, 300, 14, 0xC0392B + k * 0x202000, pal::ink, 2);
}

void desk(rt::Graphics& g) {
    box(g, 163, 262, 380, 18, pal::woodLight, pal::ink, 2, 3);
    box(g, 173, 280, 20, 50, pal::woodDark);
    // A drawer unit stands in for the right leg, with the line at y 305 splitting it into two
    // drawers.
    box(g, 423, 280, 110, 50, pal::wood, pal::ink, 2);
    line(g, {{423, 305}, {533, 305}}, pal::ink, 2);
}

void jar(rt::Graphics& g) {  // glass: the brush shows through it
    box(g, 303, 200, 100, 110, 0xBFE3F0, pal::ink, 3, 14, 0.45);
    box(g, 313, 192, 80, 12, pal::stone, pal::ink, 2, 3);
}

void tub(rt::Graphics& g) {
    poly(g, {{233, 256}, {473, 256}, {448, 332}, {258, 332}}, pal::wood, pal::ink, 3);
    for (double y : {276.0, 310.0}) line(g, {{240, y}, {466, y}}, pal::stoneDark, 4);
}

void vase(rt::Graphics& g) {
    // Goes clockwise from the rim and mirrors about x 353: the neck is 30 wide at y 252, the belly
    // 100 at 286 and the foot 60. Moving a point means moving its mirror as well.
    poly(g,
         {{333, 236},
          {373, 236},
          {368, 252},
          {403, 286},
          {383, 326},
          {323, 326},
          {303, 286},
          {338, 252}},
         0x5B7FB0, pal::ink, 3);
}

void stove(rt::Graphics& g) {
    // The pipe stands to the right, from x 431, and leaves the middle of the hob free for the item
    // at x 353.
    box(g, 431, 60, 22, 194, pal::stoneDark, pal::ink, 2);
    box(g, 223, 254, 260, 12, pal::stone, pal::ink, 2, 2);
    box(g, 233, 266, 240, 64, 0x3B3B3B, pal::ink, 3, 4);
    box(g, 323, 282, 60, 32, 0xE67E22, pal::ink, 2, 4);
}

void stool(rt::Graphics& g) {
    // The seat's top is on the items' line at y 262, and the legs begin at its underside, 278.
    box(g, 263, 262, 180, 16, pal::woodLight, pal::ink, 2, 3);
    for (double x : {273.0, 417.0}) box(g, x, 278, 16, 52, pal::woodDark);
}

}  // namespace

// The case is the number of the zoom close-up. Close-ups 2 and 6 share the wall shelf, and a
// number with no case, such as 13 with its figure board, draws nothing, so a new pick-up close-up
// needs its own case to get any furniture.
void closeUpThing(int n, rt::Graphics& g) {
    switch (n) {
        case 1:
            return bookcase(g);
        case 2:
        case 6:
            return wallShelf(g);
        case 4:
            return chair(g);
        case 5:
            return basket(g);
        case 7:
            return cupboard(g);
        case 8:
            return crate(g);
        case 9:
            return toyBox(g);
        case 10:
            return desk(g);
        case 11:
            return jar(g);
        case 12:
            return tub(g);
        case 14:
            return vase(g);
        case 17:
            return stove(g);
        case 19:
            return stool(g);
        default:
            return;
    }
}

}  // namespace hollvar::art
