// The four garden pages and the start, help and end screens.
#include <cmath>

#include <artkit/palette.h>

#include "answers.h"
#include "art.h"
#include "places.h"

namespace orvessa::art {

namespace pal = artkit::palette;

namespace {
// The title, help and end screens have no board: the lawn runs on under it.
void screenGround(rt::Graphics& g) {
    // The gradient spans the same y range as the rectangle, 404 to 480, so the strip shows the
    // whole blend. The screens call this after garden() so that it lies on top.
    g.beginLinearFill({{0, pal::leafDark}, {1, 0x23461B}}, 0, 404, 0, 480);
    g.drawRect(0, 404, 800, 76);
    g.endFill();
}

void title(rt::Graphics& g, double y) {
    text(g, "Orvessa", 400, y, 54, pal::leafDark, true, 1);
    text(g, "the garden escape", 400, y + 66, 22, pal::woodDark, true, 1);
}

// Heights are shares of h: the seat ends at 0.34 + 0.2 = 0.54, just where the legs begin, and the
// legs end at 0.54 + 0.46 = 1. The leg insets are fixed, so w must exceed 48 to keep the legs
// apart.
void bench(rt::Graphics& g, double x, double y, double w, double h) {
    box(g, x, y, w, h * 0.22, pal::woodLight, pal::ink, 2, 4);
    box(g, x, y + h * 0.34, w, h * 0.2, pal::wood, pal::ink, 2, 4);
    box(g, x + 12, y + h * 0.54, 12, h * 0.46, pal::woodDark, pal::ink, 1.5);
    box(g, x + w - 24, y + h * 0.54, 12, h * 0.46, pal::woodDark, pal::ink, 1.5);
}

void letterbox(rt::Graphics& g, double cx, double top, double scale) {
    // The post starts at 60 and the box, drawn over it, ends at 62, which hides the joint. Post
    // and box together are 150 * scale high.
    box(g, cx - 5 * scale, top + 60 * scale, 10 * scale, 90 * scale, pal::woodDark, pal::ink, 1.5);
    box(g, cx - 40 * scale, top, 80 * scale, 62 * scale, pal::red, pal::ink, 2, 14 * scale);
    box(g, cx - 26 * scale, top + 22 * scale, 52 * scale, 8 * scale, pal::ink);
}

// `base` is the y of the foot and the pot grows upwards from it. With w = 80, h = 70 and base =
// 344 the body runs from 274 to 344 and narrows to 57.6 at the foot, and the rim covers 264 to
// 278.
void pot(rt::Graphics& g, double cx, double base, double w, double h, uint32_t color) {
    g.lineStyle(2, pal::ink);
    g.beginFill(color);
    g.drawPolygon({{cx - w / 2, base - h},
                   {cx + w / 2, base - h},
                   {cx + w * 0.36, base},
                   {cx - w * 0.36, base}});
    g.endFill();
    g.lineStyle(0);
    box(g, cx - w / 2 - 6, base - h - 10, w + 12, 14, color, pal::ink, 2, 3);
}

void bush(rt::Graphics& g, double x, double y, double w, double h) {
    // Centres and radii are shares of the rectangle, so the bush stretches with it. The side blobs
    // just touch its left and right edges (0.3 - 0.3 = 0 and 0.7 + 0.3 = 1), while the last one
    // passes the bottom by 0.02 * h.
    for (auto [fx, fy, fr] :
         {std::tuple{0.3, 0.62, 0.3}, {0.7, 0.62, 0.3}, {0.5, 0.4, 0.34}, {0.5, 0.72, 0.3}})
        ellipse(g, x + w * fx, y + h * fy, w * fr, h * fr, 0x3E7D2E, pal::ink, 2);
}

void lamp(rt::Graphics& g, double cx, double top, double h) {
    box(g, cx - 5, top + 26, 10, h - 26, pal::stoneDark, pal::ink, 1.5);
    // The lantern reaches 4 below the top of the post and is drawn after it, so the two join
    // without a gap.
    box(g, cx - 18, top, 36, 30, pal::brassLight, pal::ink, 2, 6);
    box(g, cx - 16, top + h - 10, 32, 10, pal::stoneDark, pal::ink, 1.5, 3);
}

void wheelbarrow(rt::Graphics& g, double x, double y, double w, double h) {
    g.lineStyle(2, pal::ink);
    g.beginFill(0x3F7FB0);
    g.drawPolygon({{x + 10, y + h * 0.2},
                   {x + w * 0.8, y + h * 0.2},
                   {x + w * 0.68, y + h * 0.62},
                   {x + w * 0.2, y + h * 0.62}});
    g.endFill();
    // Two separate strokes: the handle, from the tray's right side, and the leg, from the tray's
    // bottom at 0.62 * h down to the full height.
    strokes(g,
            {{{x + w * 0.8, y + h * 0.25}, {x + w, y + h * 0.1}},
             {{x + w * 0.3, y + h * 0.62}, {x + w * 0.3, y + h}}},
            pal::woodDark, 4);
    ellipse(g, x + w * 0.15, y + h * 0.8, h * 0.18, h * 0.18, pal::ink, pal::ink, 1);
    ellipse(g, x + w * 0.15, y + h * 0.8, h * 0.08, h * 0.08, kMetal);
}

void fence(rt::Graphics& g, double x, double y, double w, double h) {
    // Pickets are 16 wide and stand 22 apart, leaving gaps of 6. A picket is drawn whole if its
    // left edge is inside the width: from 604 with w = 136 the seventh starts at 736 and ends at
    // 752.
    for (double px = x; px < x + w; px += 22) {
        g.lineStyle(1.5, pal::ink);
        g.beginFill(pal::paper);
        g.drawPolygon(
            {{px, y + 12}, {px + 8, y}, {px + 16, y + 12}, {px + 16, y + h}, {px, y + h}});
        g.endFill();
    }
    g.lineStyle(0);
    // The rails come after the pickets so that they run across them.
    box(g, x - 4, y + h * 0.3, w + 4, 8, pal::paper, pal::ink, 1.5);
    box(g, x - 4, y + h * 0.7, w + 4, 8, pal::paper, pal::ink, 1.5);
}

void puddle(rt::Graphics& g, double cx, double cy, double rx, double ry) {
    ellipse(g, cx, cy, rx, ry, 0x6B4A2E, pal::ink, 2);
    ellipse(g, cx - rx * 0.2, cy - ry * 0.1, rx * 0.5, ry * 0.4, 0x856042);
}

void pileSpot(rt::Graphics& g, double cx, double cy) {
    ellipse(g, cx, cy, 80, 34, 0x6A5230, pal::ink, 2);
    g.lineStyle(2, pal::paper, 0.9);
    // Corner and full sizes, so this ring has radii 60 and 22 round the same centre, inside the
    // dark oval of 80 by 34.
    g.drawEllipse(cx - 60, cy - 22, 120, 44);
    g.lineStyle(0);
}

void shedWall(rt::Graphics& g) {
    planks(g, 0, 44, 800, 186, pal::woodLight, pal::wood, 50);
    box(g, 0, 38, 800, 10, pal::woodDark);
}

// The squirrel stands out above the rectangle: its tail starts at y - 0.16 * h, so with y = 220
// and h = 130 it reaches up to 199.2. Leave that room above y.
void stump(rt::Graphics& g, double x, double y, double w, double h) {
    box(g, x + w * 0.2, y + h * 0.3, w * 0.6, h * 0.7, pal::wood, pal::ink, 2, 4);
    ellipse(g, x + w / 2, y + h * 0.3, w * 0.3, h * 0.12, pal::woodLight, pal::ink, 2);
    // the squirrel on top, tail up
    ellipse(g, x + w * 0.62, y + h * 0.06, w * 0.12, h * 0.22, 0xB5651D, pal::ink, 1.5);
    // Body over tail, then head over body: the order of these calls makes the overlap read
    // correctly.
    ellipse(g, x + w * 0.45, y + h * 0.1, w * 0.1, h * 0.12, 0xC97A2E, pal::ink, 1.5);
    ellipse(g, x + w * 0.4, y - h * 0.02, w * 0.06, h * 0.07, 0xC97A2E, pal::ink, 1.5);
}

void tap(rt::Graphics& g, double x, double y, double w, double h) {
    box(g, x + w * 0.4, y + h * 0.3, w * 0.2, h * 0.7, pal::stoneDark, pal::ink, 1.5);
    box(g, x + w * 0.2, y + h * 0.3, w * 0.6, h * 0.14, kMetal, pal::ink, 1.5, 4);
    box(g, x + w * 0.72, y + h * 0.3, w * 0.12, h * 0.26, kMetal, pal::ink, 1.5,
        3);  // spout, as close up
    box(g, x + w * 0.36, y + h * 0.18, w * 0.28, h * 0.1, pal::red, pal::ink, 1.5, 3);
}

void tree(rt::Graphics& g, double x, double y, double w, double h) {
    box(g, x + w * 0.4, y + h * 0.45, w * 0.2, h * 0.55, pal::woodDark, pal::ink, 2, 4);
    // The crown is flattened by the factor 0.7. The side blobs reach down to 0.35 + 0.21 = 0.56 of
    // h and so cover the trunk's top at 0.45.
    for (auto [fx, fy, fr] : {std::tuple{0.3, 0.35, 0.3}, {0.7, 0.35, 0.3}, {0.5, 0.2, 0.34}})
        ellipse(g, x + w * fx, y + h * fy, w * fr, h * fr * 0.7, 0x4E8B3A, pal::ink, 2);
}
}  // namespace

void startScreen(rt::Graphics& g) {
    garden(g, pal::sky, kLawn, "Welcome");
    screenGround(g);
    box(g, 150, 60, 500, 214, pal::paper, pal::woodDark, 3, 18);
    // The leaves stand at x = 190, 295, 400, 505 and 610, centred on the screen's middle. leaf()
    // draws round its own origin, so `placed` is what moves each one into position.
    for (int k = 1; k <= 5; ++k)
        placed(
            g, [k](rt::Graphics& gg) { leaf(gg, 0.7, leafColor(k)); }, 190 + (k - 1) * 105, 252);
    title(g, 86);
    text(g, "Gather leaves, flowers and tools, and plant the garden.", 400, 204, 16, pal::ink,
         false, 1);
}

void helpScreen(rt::Graphics& g) {
    garden(g, pal::sky, kLawn, "Help");
    screenGround(g);
    box(g, 110, 52, 580, 336, pal::paper, pal::woodDark, 3, 16);
    text(g, "How to play", 400, 64, 28, pal::leafDark, true, 1);
    textLines(g,
              {
                  "Arrows at the sides lead to the next part of the garden.",
                  "A glowing frame shows a closer look; the arrow below leads back.",
                  "Click a thing to pick it up: it appears on the bar below.",
                  "Point at a thing on the bar to read its name.",
                  "Drag it from the bar onto where it belongs.",
                  "The sign on the planting bed tells the planting order.",
              },
              400, 112, 40, 17, pal::ink, false, 1);
}

// The flowers stand at x = 300, 400 and 500. At scale 1.4 a stalk ends 33.6 below its origin, at
// about 302, inside the card that ends at 320.
void endScreen(rt::Graphics& g) {
    garden(g, pal::sky, kLawn, "Well done");
    screenGround(g);
    box(g, 170, 70, 460, 250, pal::paper, pal::woodDark, 3, 18);
    for (int k = 1; k <= 3; ++k)  // the three flowers fill the card's lower half
        placed(
            g, [k](rt::Graphics& gg) { flower(gg, 1.4, flowerColor(k)); }, 300 + (k - 1) * 100,
            268);
    text(g, "The garden blooms!", 400, 96, 36, pal::leafDark, true, 1);
    text(g, "You planted the branch and found your way out.", 400, 160, 18, pal::ink, false, 1);
    text(g, "Your time stands at the top left.", 400, 200, 16, pal::woodDark, false, 1);
}

void fallenBranch(rt::Graphics& g) {
    // The stroke is given in shares of the hot spot, so it follows that rectangle. The tree itself
    // is drawn by page() from its own numbers, so moving one means checking the other.
    const rt::Rect& t = places::hotspot[19];  // the old tree
    line(g,
         {{t.x + t.width * 0.62, t.y + t.height * 0.96},
          {t.x + t.width * 0.95, t.y + t.height * 0.86}},
         pal::woodDark, 4);
}

void spentMark(rt::Graphics& g, const rt::Rect& spot) {
    // With a radius of 12 and a centre 14 in from the corner, the disc keeps 2 clear of the spot's
    // edges.
    const double cx = spot.x + 14, cy = spot.y + 14;  // clear of the hot spot's lens
    disc(g, cx, cy, 12, pal::paper, pal::leafDark, 2);
    line(g, {{cx - 6, cy}, {cx - 1, cy + 5}, {cx + 7, cy - 6}}, pal::leafDark, 3.5);
}

// Steps count from 1: step 1 lies at kSign.x + 27, step 3 at kSign.x + 125. The captions below and
// the pictures placed by clips.cpp both use this point, so they move together.
rt::Point signPlace(int step) {
    return {kSign.x + 27 + (step - 1) * 49, kSign.y + 64};
}

void plantingSign(rt::Graphics& g) {
    const double x = kSign.x, y = kSign.y, w = kSign.width, h = kSign.height;
    box(g, x + w / 2 - 5, y + h, 10, 22, pal::woodDark, pal::ink, 1.5);
    box(g, x, y, w, h, pal::paper, pal::woodDark, 3, 10);
    text(g, "Plant in this order:", x + w / 2, y + 6, 15, pal::ink, true, 1);
    // The index runs from 1 for signPlace and the printed number, hence i - 1 for the word. Number
    // and word stand above and below the point, leaving the middle free for the item's picture.
    for (int i = 1; i <= int(answers::kPlantingSteps); ++i) {
        rt::Point c = signPlace(i);
        text(g, std::to_string(i), c.x - 18, c.y - 30, 13, pal::leafDark, true, 1);
        text(g, answers::kPlantingWords[i - 1], c.x, c.y + 24, 12, pal::ink, true, 1);
    }
}

// Later calls paint over earlier ones, so each case goes from background to foreground and
// garden() has to come first.
void page(rt::Graphics& g, int number) {
    switch (number) {
        case 1: {
            garden(g, pal::sky, kLawn, "Front Garden");
            // the house wall and its door behind the pot
            box(g, 440, 60, 300, 160, 0xD8C8A8, pal::ink, 2);
            // The door ends at y = 220, level with the foot of the wall (60 + 160).
            box(g, 500, 100, 60, 120, pal::teal, pal::ink, 2, 4);
            bench(g, 80, 250, 200, 100);
            letterbox(g, 390, 112, 1.0);
            pot(g, 535, 344, 80, 70, 0xC4683A);
            bush(g, 610, 210, 130, 130);
            lamp(g, 170, 64, 150);
            break;
        }
        case 2: {
            garden(g, pal::sky, kLawn, "Planting Bed");
            wheelbarrow(g, 80, 120, 170, 110);
            fence(g, 604, 84, 136, 124);
            puddle(g, 160, 306, 84, 36);
            pileSpot(g, 650, 300);
            plantingSign(g);  // its pictures stand on it as pictures of the items
            break;
        }
        case 3: {
            garden(g, pal::sky, kLawn, "Garden Shed");
            // The wall must follow garden(), which it paints over, and precede the shelf and rack
            // that hang on it.
            shedWall(g);
            box(g, 250, 166, 150, 12, pal::woodDark, pal::ink, 2, 2);  // the shelf
            box(g, 440, 76, 140, 12, pal::woodDark, pal::ink, 2, 2);   // the tool rack
            // The hooks start at 88, the rack's lower edge (76 + 12).
            for (double hx : {470.0, 510.0, 550.0}) box(g, hx, 88, 4, 14, pal::ink);
            stump(g, 70, 220, 160, 130);
            box(g, 270, 290, 180, 56, pal::wood, pal::ink, 2, 4);  // the planter box
            // Three patches of soil at x = 310, 360 and 410, centred on the box, which spans 270
            // to 450.
            for (int k = 0; k < 3; ++k) ellipse(g, 310 + k * 50, 300, 16, 6, 0x5A3820);
            pot(g, 640, 344, 110, 100, 0xA85A32);
            break;
        }
        // Page 4 has no case of its own: every number other than 1, 2 and 3 draws the back yard.
        default: {
            garden(g, pal::sky, kLawn, "Back Yard");
            box(g, 40, 44, 200, 190, 0xD8C8A8, pal::ink, 2);            // the house wall
            ellipse(g, 145, 150, 40, 40, pal::stoneDark, pal::ink, 2);  // the empty reel bracket
            ellipse(g, 145, 150, 10, 10, pal::ink);
            ellipse(g, 340, 310, 96, 36, 0x4A90C8, pal::ink, 2);  // the pond
            tap(g, 250, 86, 100, 144);
            bush(g, 470, 230, 130, 120);
            tree(g, 600, 60, 140, 180);
            ellipse(g, 678, 310, 58, 30, 0x5A3820, pal::ink, 2);  // the clay pit
            break;
        }
    }
}

}  // namespace orvessa::art
