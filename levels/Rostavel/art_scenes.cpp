// Screens, rooms, close-up and item-view backdrops.
#include "answers.h"
#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace rostavel::art {

namespace pal = artkit::palette;

namespace {

// Rooms and close-ups use this size, while the title, help and end screens fill 800 by 480.
constexpr double W = 706, H = 440;

void outdoors(rt::Graphics& g, double horizon, uint32_t grass, double width = W) {
    g.lineStyle();
    g.beginLinearFill({{0, 0x6FB7E0}, {1, 0xCFE9F5}}, 0, 0, 0, horizon);
    g.drawRect(0, 0, width, horizon);
    g.endFill();
    // The hills must come between sky and grass, because the grass hides their lower parts. With
    // the horizon at 250 the left hill is centred on 260 with a radius of 60, so its top 50 pixels
    // show.
    ellipse(g, 150, horizon + 10, 260, 60, 0x7FA866);
    ellipse(g, 560, horizon + 16, 300, 70, 0x6E9A58);
    g.lineStyle();
    g.beginLinearFill({{0, grass}, {1, pal::leafDark}}, 0, horizon, 0, H);
    // The grass reaches down to 480, the height of the full screens, rather than to H, since
    // titleScreen() uses this backdrop too.
    g.drawRect(0, horizon, width, 480 - horizon);
    g.endFill();
    ellipse(g, 610, 96, 44, 14, pal::white, 0, 0, 0.8);
}

void indoors(rt::Graphics& g, double floorY) {
    g.lineStyle();
    g.beginLinearFill({{0, 0xB5956B}, {1, 0x8E7150}}, 0, 0, 0, floorY);
    g.drawRect(0, 0, W, floorY);
    g.endFill();
    // Faint black stripes, 24 wide with gaps of 24, give the wall its pattern without hiding the
    // gradient.
    for (double x = 0; x < W; x += 48) box(g, x, 0, 24, floorY, pal::black, 0, 0, 0, 0.05);
    planks(g, 0, floorY, W, H - floorY, pal::woodLight, pal::woodDark, 88, 0.4);
    // The skirting board straddles floorY and covers the seam between wall and planks, so it comes
    // last.
    box(g, 0, floorY - 6, W, 8, pal::woodDark);
}

void lakeWater(rt::Graphics& g, double top) {
    g.lineStyle();
    g.beginLinearFill({{0, 0x4A90B8}, {1, 0x1F5F8B}}, 0, top, 0, H);
    g.drawEllipse(150, top, 560, (H - top) * 2);
    g.endFill();
    for (int k = 0; k < 4; ++k) {
        // The ripples alternate between 30 and 52 pixels below the shore, which keeps them from
        // forming one straight row.
        const double y = top + 30 + (k % 2) * 22;
        line(g, {{260.0 + k * 90, y}, {300.0 + k * 90, y}}, pal::white, 2, 0.5);
    }
}

void house(rt::Graphics& g) {
    box(g, 200, 40, 306, 262, 0xE8D8B8, pal::ink, 2);
    poly(g, {{180, 44}, {353, 6}, {526, 44}}, 0x922B21, pal::ink, 2);
    for (double x : {220.0, 430.0}) {
        box(g, x, 90, 56, 60, pal::sky, pal::ink, 2);
        line(g, {{x + 28, 90}, {x + 28, 150}}, pal::ink, 1.5);
        line(g, {{x, 120}, {x + 56, 120}}, pal::ink, 1.5);
    }
    box(g, 270, 298, 166, 10, pal::stone, pal::ink, 1.5);
}

void fence(rt::Graphics& g, double y) {
    // Pickets are 20 wide and start every 34, leaving gaps of 14. The rail is drawn afterwards so
    // that it runs across all of them.
    for (double x = 10; x < W; x += 34) {
        poly(g, {{x, y}, {x + 10, y - 12}, {x + 20, y}, {x + 20, y + 60}, {x, y + 60}}, 0xF4ECD8,
             pal::ink, 1.5);
    }
    box(g, 0, y + 14, W, 8, 0xF4ECD8, pal::ink, 1);
}

// Which room a close-up's object stands in: the close-up shows the same sky or walls.
int roomOf(int zoom) {
    // The boat and the car's inside get their rooms here, before the table is asked. Any number
    // the table lacks counts as the yard. closeUp() uses the result just to tell the hall, 3, from
    // the rest.
    if (zoom == 6) return 5;
    if (zoom == 24) return 1;
    const places::Spot* s = places::spotOf(zoom);
    return s ? s->room : 1;
}

// The object a close-up shows large, where no clip of its own draws it.
struct Near {
    // This is the number both closeUp() and object() know the thing by.
    int zoom;
    rt::Rect area;
};
// The areas are in close-up coordinates, unrelated to where the object stands in its room. A
// number not listed gets a backdrop and title but no large object from this table.
constexpr Near kNear[] = {
    {1, {263, 120, 180, 300}},  {3, {183, 230, 340, 120}},  {4, {203, 250, 300, 110}},
    {9, {183, 150, 340, 220}},  {10, {253, 160, 200, 200}}, {14, {143, 130, 420, 100}},
    {16, {283, 160, 140, 220}}, {17, {153, 250, 400, 100}}, {19, {203, 80, 300, 260}},
    {20, {213, 220, 280, 140}}, {22, {203, 80, 300, 200}},
};

// closeUp() indexes this with its number directly, so the order must follow the spot numbers, with
// 0 left blank, and n must stay within 0 to 24.
const char* const kTitles[25] = {"",         "Mailbox",   "Car",     "Woodpile",    "Toolbox",
                                 "Old tree", "Boat",      "Post",    "Bird cage",   "Bush",
                                 "Perch",    "Hutch",     "Water",   "House door",  "Shelf",
                                 "Chair",    "Vase",      "Bench",   "Carved door", "Cupboard",
                                 "Basket",   "Strongbox", "Picture", "Beehive",     "In the car"};

void title(rt::Graphics& g, const std::string& s) {
    const double size = 18;
    // The x of 353 is the middle of the 706 wide scene.
    outlinedText(g, s, 353, textTop(s, 20, size), size);
}

}  // namespace

void titleScreen(rt::Graphics& g) {
    outdoors(g, 230, pal::leaf, 800);
    box(g, 0, 250, 800, 230, pal::stone);
    box(g, 0, 258, 800, 5, pal::white, 0, 0, 0, 0.7);
    object(2, {300, 150, 200, 100}, g);
    outlinedText(g, "Rostavel", 400, textTop("Rostavel", 62, 60), 60, pal::brassLight);
    outlinedText(g, "Trade with the animals, find the car key, drive away", 400,
                 textTop("Trade", 118, 20), 20);
}

void helpScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    box(g, 110, 40, 580, 310, pal::paper, pal::ink, 2, 8);
    middleText(g, "How to play", 400, 76, 30, pal::ink);
    const char* lines[] = {"Click things in a place to look closer.",
                           "Click a glowing object to take it into the bar.",
                           "Drag an object from the bar onto where it fits.",
                           "Click a stick, book, paper, rod or bag in the bar to work on it.",
                           "The animals trade; the car key takes you home."};
    // The count of 5 must match the array above. With 42 between lines the last is at y = 298,
    // still on the paper, which ends at 350.
    for (int i = 0; i < 5; ++i) middleText(g, lines[i], 400, 130 + i * 42, 16, pal::ink);
}

void endScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    middleText(g, "You drove away!", 400, 110, 48, pal::brassLight);
    middleText(g, "Score", 400, 190, 24, pal::paper);
}

void room(int n, rt::Graphics& g) {
    static const char* const kNames[6] = {"", "Yard", "Before the house", "Hall", "Garden", "Lake"};
    // n must be 1 to 5, because it also indexes kNames below. The hall is the one room with walls.
    if (n == 3) {
        indoors(g, 300);
    } else {
        outdoors(g, 250, n == 5 ? 0x7DB35F : pal::leaf);
        if (n == 1) poly(g, {{260, 440}, {300, 270}, {420, 270}, {470, 440}}, 0xBDB29A);
        if (n == 2) house(g);
        if (n == 4) fence(g, 200);
        if (n == 5) lakeWater(g, 290);
    }
    // Spots are drawn in table order, so a later one covers an earlier one where they overlap.
    // They follow the scenery so that, for instance, the house does not hide its door.
    for (const auto& s : places::kSpots)
        if (s.room == n) object(s.zoom, s.area, g);
    if (n == 1) {
        // The rabbit looks out of its hutch.
        const rt::Rect& h = places::spotOf(11)->area;
        // The offsets are in pixels from the hutch's corner. The rabbit is drawn after the spots,
        // so it appears in front of the hutch's bars.
        const double cx = h.x + 45, cy = h.y + 62;
        ellipse(g, cx - 6, cy - 16, 4, 11, pal::white, pal::ink, 1);
        ellipse(g, cx + 6, cy - 16, 4, 11, pal::white, pal::ink, 1);
        disc(g, cx, cy, 11, pal::white, pal::ink, 1);
    }
    outlinedText(g, kNames[n], 353, textTop(kNames[n], 18, 16), 16);
}

void closeUp(int n, rt::Graphics& g) {
    const int r = roomOf(n);
    // This has to be tested first: roomOf() gives the yard for 24, so it would otherwise get the
    // outdoor backdrop.
    if (n == 24) {
        box(g, 0, 0, W, H, 0x2C2C2C);
        box(g, 40, 44, 626, 140, 0x7FB3D5, pal::ink, 3, 30);
        ellipse(g, 353, 150, 240, 30, pal::leaf, 0, 0, 0.6);  // the yard through the glass
    } else if (r == 3) {
        indoors(g, 330);
    } else if (n == 13) {
        box(g, 0, 0, W, H, 0xE8D8B8);  // the house's front wall
        box(g, 0, 350, W, 90, pal::stone, pal::ink, 1.5);
    } else {
        // The boat and the water need a higher horizon, 180, so that the lake starting at 200 lies
        // below it and leaves room for the boat.
        outdoors(g, n == 6 || n == 12 ? 180 : 230, pal::leaf);
        if (n == 6 || n == 12) lakeWater(g, 200);
    }
    for (const auto& near : kNear)
        if (near.zoom == n) object(n, near.area, g);
    // In kNear the mailbox's head covers x 263 to 443 and y 120 to 246. This dark opening lies
    // inside that, so it must be drawn after the object and move with its area.
    if (n == 1) box(g, 283, 145, 140, 76, 0x1B2631, pal::ink, 2, 30);  // the open mailbox
    if (n == 19) {                                                     // the cupboard stands open
        // object() has just drawn the cupboard closed, at 203 to 503 by 80 to 340. The dark inside
        // covers its doors and knobs and leaves a frame of 10 on all sides.
        box(g, 213, 90, 280, 240, 0x3B2A1A, pal::ink, 1.5);
        box(g, 213, 230, 280, 8, pal::woodLight, pal::ink, 1);
    }
    if (n == 6) {
        poly(g, {{93, 250}, {613, 250}, {553, 350}, {153, 350}}, pal::wood, pal::ink, 3);
        box(g, 123, 262, 460, 12, pal::woodLight, pal::ink, 1.5);
    }
    title(g, kTitles[n]);
}

void exitScene(rt::Graphics& g) {
    outdoors(g, 220, pal::leaf);
    poly(g, {{0, 300}, {706, 260}, {706, 380}, {0, 420}}, pal::stoneDark);
    // The dashes rise 6 for each 100 to the right, close to the road's own slope of 40 over 706.
    for (int k = 0; k < 7; ++k)
        box(g, 20.0 + k * 100, 346 - k * 6.0, 50, 5, pal::white, 0, 0, 0, 0.8);
    title(g, "The road home");
}

void view(int n, rt::Graphics& g) {
    static const char* const kViews[6] = {"", "Stick", "Book", "Paper", "Steel rod", "Bag"};
    box(g, 0, 0, W, H, 0x2C3E50);
    box(g, 40, 50, 626, 330, 0x3D566E, pal::ink, 2, 10);
    // n indexes kViews directly and so must be 1 to 5.
    title(g, kViews[n]);
}

void boat(rt::Graphics& g) {
    // The hull is drawn at the rectangle places gives, so moving the boat there moves its picture.
    // The top 14 pixels stay empty, and the bottom is 20 narrower at either end.
    const rt::Rect& b = places::kBoat;
    poly(g,
         {{b.x, b.y + 14},
          {b.right(), b.y + 14},
          {b.right() - 20, b.bottom()},
          {b.x + 20, b.bottom()}},
         pal::wood, pal::ink, 2);
    box(g, b.x + 10, b.y + 18, b.width - 20, 6, pal::woodLight);
}

void carWindow(rt::Graphics& g) {
    const rt::Rect& w = places::kCarWindow;
    box(g, w.x, w.y, w.width, w.height, 0x85C1E9, pal::ink, 2, 10);
    box(g, w.x + 30, w.y + 40, 50, 14, pal::ink, 0, 0, 4, 0.6);  // the wheel seen inside
    // The steering wheel's rim is a ring with an unfilled middle, so the glass and the bar behind
    // it stay visible.
    disc(g, w.x + 55, w.y + 48, 18, 0, pal::ink, 4, 0);
}

void doorwayArrow(rt::Graphics& g) {
    const rt::Rect& d = places::kDoorway;
    const double cx = d.center().x, cy = d.center().y;
    // The arrow points up and has a fixed size, 72 wide and 74 high. It is placed from the
    // doorway's centre, so a resized doorway moves it but does not scale it.
    poly(g,
         {{cx - 18, cy + 30},
          {cx - 18, cy - 6},
          {cx - 36, cy - 6},
          {cx, cy - 44},
          {cx + 36, cy - 6},
          {cx + 18, cy - 6},
          {cx + 18, cy + 30}},
         pal::brassLight, pal::ink, 2);
}

}  // namespace rostavel::art
