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
    if (const places::Near* near = places::nearOf(number)) {
        nearWalls(g, room, 330);
        furniture(g, number, Fit{.r = places::nearBox(number), .s = near->zoom}, true);
    } else {
        nearWalls(g, room, floorBehindClip(number));
    }
    plaque(g, kSpots[number]);
}

}  // namespace ulvessa::art
