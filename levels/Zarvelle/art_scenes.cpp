// Screens, rooms, close-ups and item views.
#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace zarvelle::art {

namespace pal = artkit::palette;

namespace {

constexpr uint32_t kWall[] = {0, 0x3E4A5C, 0x3A3038, 0x5A4A3E, 0x6A5A48};
constexpr uint32_t kWallDark[] = {0, 0x2A3444, 0x241C22, 0x3E3228, 0x4A3E30};
constexpr uint32_t kFloor[] = {0, 0x4A5A36, 0x2E2A2A, 0x5C4633, 0x6B4A2E};
constexpr const char* kRoomNames[] = {"", "The yard", "The crypt", "The hall", "The attic"};

// What stands at each hotspot, drawn into the room.
void furniture(rt::Graphics& g, const places::Spot& s) {
    const rt::Rect r = s.area;
    const double cx = r.x + r.width / 2, bottom = r.y + r.height;
    switch (s.zoom) {
        case 5:  // the stone door with its mask-shaped hollow
            box(g, r.x, r.y, r.width, r.height, pal::stone, pal::stoneDark, 4, 8);
            ellipse(g, cx, r.y + 70, 28, 22, pal::stoneDark, pal::ink, 2);
            break;
        case 26:  // the iron door
            box(g, r.x, r.y, r.width, r.height, 0x4A4E52, pal::ink, 4, 6);
            for (double y = r.y + 30; y < bottom - 20; y += 50)
                line(g, {{r.x + 8, y}, {r.x + r.width - 8, y}}, 0x2E3236, 3);
            box(g, r.x + r.width - 34, r.y + r.height / 2, 16, 26, pal::black, 0, 0, 3);
            break;
        case 14:  // fireplace
            box(g, r.x, r.y, r.width, r.height, 0x8E5A46, pal::ink, 3, 4);
            box(g, r.x + 20, r.y + 40, r.width - 40, r.height - 40, pal::black, 0, 0, 2);
            break;
        case 2:  // a mound of soft earth
            ellipse(g, cx, bottom - 25, r.width / 2 - 5, 25, 0x6B4A2E, pal::ink, 2);
            break;
        case 10:  // tree
            box(g, cx - 12, r.y + 50, 24, r.height - 50, pal::woodDark, pal::ink, 2);
            disc(g, cx, r.y + 45, 45, pal::leafDark, pal::ink, 2);
            break;
        case 9:
        case 12:
        case 19:  // boards
            box(g, r.x, r.y, r.width, r.height - 22, pal::woodDark, pal::ink, 3, 6);
            box(g, r.x + 12, r.y + 12, r.width - 24, r.height - 46, 0x3A2A1E, 0, 0, 4);
            break;
        case 15:  // cauldron
            ellipse(g, cx, r.y + 95, 65, 55, 0x24282C, pal::ink, 3);
            ellipse(g, cx, r.y + 50, 60, 12, 0x3E6E3A, pal::ink, 2);
            break;
        case 6:  // coffin
            poly(g,
                 {{r.x, r.y + 40},
                  {r.x + 40, r.y},
                  {r.x + r.width, r.y + 20},
                  {r.x + r.width, r.y + 60},
                  {r.x + 40, r.y + 80}},
                 pal::woodDark, pal::ink, 3);
            break;
        default:  // a piece of furniture with a dark inside
            box(g, r.x + 6, r.y + 6, r.width - 12, r.height - 28, pal::wood, pal::woodDark, 3, 5);
            box(g, r.x + 18, r.y + 18, r.width - 36, r.height - 52, pal::woodDark, 0, 0, 3);
            break;
    }
    label(g, s.caption, cx, bottom - 10, 13);
}

}  // namespace

void titleScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, 0x1E1A2A);
    disc(g, 620, 110, 60, 0xF2E8B0);
    disc(g, 645, 95, 55, 0x1E1A2A);
    placed(g, itemPicture<18>, 400, 230, 2.6);
    outlinedText(g, "ZARVELLE", 400, 15.32, 64);
    outlinedText(g, "Find the key out of the haunted house", 400, 98.36, 22);
}

void helpScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    box(g, 60, 30, 680, 330, pal::paper, pal::brass, 4, 16);
    text(g, "HOW TO PLAY", 400, 43.4, 30, pal::teal, true, 1);
    textLines(g,
              {
                  "Click a thing in a room to look closer; the down arrow steps back.",
                  "Click an item in a close-up to put it in your bar (right).",
                  "Drag an item from the bar onto what it fits.",
                  "Press a box, stick, pumpkin or eye part in the bar to look inside.",
                  "Arrows walk between the rooms.",
              },
              400, 99.46, 38, 17, pal::ink, false, 1);
}

void endScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, 0x1E1A2A);
    outlinedText(g, "YOU ESCAPED!", 400, 70.24, 48);
    outlinedText(g, "Your score", 400, 176.36, 22);
}

void room(int n, rt::Graphics& g) {
    artkit::draw::room(g, kWall[n], kWallDark[n], kFloor[n]);
    for (const auto& s : places::kSpots)
        if (s.room == n) furniture(g, s);
    outlinedText(g, kRoomNames[n], 353, 6.84, 18);
}

void closeUp(int n, rt::Graphics& g) {
    const places::Spot* s = places::spotOf(n);
    const int r = s ? s->room : 1;
    closeUpBackdrop(g, {.wall = kWall[r],
                        .wallEdge = kWallDark[r],
                        .floorY = 320,
                        .floorTop = kFloor[r],
                        .floorBottom = kWallDark[r],
                        .rim = 3,
                        .width = 706,
                        .height = 440});
    if (s) outlinedText(g, s->caption, 353, 6.84, 20);
}

void view(int n, rt::Graphics& g) {
    static constexpr const char* kNames[] = {"",        "Box 1", "Box 2", "Eye part",
                                             "Pumpkin", "Stick", "Box 3"};
    box(g, 0, 0, 706, 440, 0x1A1620);
    box(g, 120, 40, 466, 330, 0x2E2838, pal::brass, 3, 14);
    outlinedText(g, kNames[n], 353, 6.84, 20);
}

}  // namespace zarvelle::art
