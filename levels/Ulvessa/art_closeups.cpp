// Ulvessa's close-ups: the thing of each hot spot seen near, with room around it for what
// lies there, or the room's wall and floor behind a clip that draws the thing itself.
#include <artkit/palette.h>

#include "art.h"
#include "places.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {

const char* const kSpots[] = {
    "",         "Ladder corner", "Shelf",        "Pit",        "Lamp nook",  "Chest",
    "Cupboard", "Dark crate",    "Workbench",    "Big pot",    "Coat hooks", "Table",
    "Coffin",   "Woodpile",      "Washing line", "Jar shelf",  "Hole",       "Hat stand",
    "Rafters",  "Safe",          "Hat box",      "Bone shelf", "Niche",      "Bat perch",
    "Window",   "Wardrobe",      "Altar",        "Cauldron"};

// A close-up that draws its thing: how many times the room's box, and the point of the box
// (fractions) that comes to lie where the thing found there is offered.
struct Near {
    int spot;
    double zoom, fx, fy;
};
constexpr Near kNear[] = {{1, 1.2, 0.5, 0.55},  {2, 3, 0.5, 0.62},    {4, 2.4, 0.5, 0.62},
                          {6, 1.5, 0.5, 0.5},   {8, 2.2, 0.55, 0.28}, {10, 2.6, 0.5, 0.46},
                          {13, 2.2, 0.5, 0.15}, {14, 1.6, 0.47, 0.5}, {15, 3, 0.5, 0.66},
                          {17, 2, 0.5, 0.1},    {18, 2.5, 0.5, 0.62}, {21, 3, 0.5, 0.56},
                          {22, 2.2, 0.5, 0.62}, {24, 2, 0.5, 0.72},   {25, 1.45, 0.5, 0.42}};

// Where the floor meets the wall behind the clip of each other close-up.
double floorBehindClip(int n) {
    switch (n) {
        case 3:
            return 90;  // the pit: looking down at the floor
        case 12:
            return 120;  // the coffin lies on the floor
        case 16:
        case 23:
            return 0;  // on the wall
        default:
            return 300;
    }
}

void plaque(rt::Graphics& g, const std::string& s) {
    rt::TextCmd t{.text = s,
                  .x = 400,
                  .y = 12,
                  .size = 16,
                  .color = pal::brassLight,
                  .bold = true,
                  .align = 1};
    rt::Rect m = rt::measureText(t);
    box(g, 400 - m.width / 2 - 16, 8, m.width + 32, 30, pal::woodDark, pal::brass, 2, 8);
    g.drawText(t);
}

}  // namespace

void closeUp(rt::Graphics& g, int number) {
    if (number < 1 || number > 27) return;
    const int room = roomOfSpot(number);
    const Near* near = nullptr;
    for (const auto& n : kNear)
        if (n.spot == number) near = &n;
    if (near) {
        nearWalls(g, room, 330);
        const rt::Rect& box = places::hotspot[size_t(number)];
        const double w = box.width * near->zoom, h = box.height * near->zoom;
        const Fit f{.r = {400 - near->fx * w, 210 - near->fy * h, w, h}, .s = near->zoom};
        furniture(g, number, f, true);
    } else {
        nearWalls(g, room, floorBehindClip(number));
    }
    plaque(g, kSpots[number]);
}

}  // namespace ulvessa::art
