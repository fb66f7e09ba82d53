// Rooms, close-ups and item views.
#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace jorrant::art {

namespace pal = artkit::palette;

namespace {

// Rooms are numbered 1 to 4 and index this table directly, with entry 0 only filling the place.
// closeUp() reads it as well, so a close-up keeps the wall colour of its room. No bounds check
// follows, so a fifth room needs an entry here, in kFloor and in kRoomNames.
constexpr uint32_t kWall[] = {0, 0x7FA7C9, 0x8E7A5E, 0x5E5A66, 0x9A8468};
constexpr uint32_t kFloor[] = {0, 0x5E8A3E, 0x6B4A2E, 0x3E3A36, 0x7A5A3A};
const char* kRoomNames[] = {"", "Garden court", "Study", "Cellar", "Attic"};

// The wall goes down first over the full height of 440 and the floor then covers its lower 110
// pixels; in the other order the wall would hide the floor. The line at y 330 marks the seam.
void roomShell(rt::Graphics& g, int n) {
    box(g, 0, 0, 706, 440, kWall[n]);
    box(g, 0, 330, 706, 110, kFloor[n]);
    line(g, {{0, 330}, {706, 330}}, pal::woodDark, 4);
}

// The panel is inset by 10 on each side of the spot. openDoorTile() uses the same rectangle, so
// its dark doorway covers this panel exactly; change both insets together. For the blue door, x 80
// and width 120, the panel spans 90 to 190 and the knob sits at 174.
void doorShape(rt::Graphics& g, const rt::Rect& r, uint32_t color) {
    box(g, r.x + 10, r.y, r.width - 20, r.height, color, pal::ink, 3, 6);
    disc(g, r.x + r.width - 26, r.y + r.height / 2, 6, pal::brass, pal::ink, 2);
}

// What stands at each hotspot, drawn into the room.
void furniture(rt::Graphics& g, const places::Spot& s) {
    const rt::Rect r = s.area;
    const double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    // The close-up number picks the drawing, so a caption can change without touching this switch.
    // Spots 3, 10 and 19 have no case of their own and share the default.
    switch (s.zoom) {
        case 9:
            doorShape(g, r, 0x4A7FC8);
            break;
        case 13:
            doorShape(g, r, pal::red);
            break;
        case 7:  // the seed door: three holes
            box(g, r.x + 10, r.y + 5, r.width - 20, r.height - 10, 0x7E5A3A, pal::ink, 3, 6);
            // The holes are 28 apart from offset 32, which puts the middle one at offset 60, the
            // centre of a spot 120 wide.
            for (int k = 0; k < 3; ++k) disc(g, r.x + 32 + k * 28.0, r.y + 30, 8, pal::ink);
            break;
        case 8:  // a bird on a branch
            line(g, {{r.x + 10, r.y + 80}, {r.x + r.width - 10, r.y + 70}}, pal::woodDark, 6);
            ellipse(g, cx, r.y + 55, 24, 18, 0x3C8FD0, pal::ink, 2);
            poly(g, {{cx + 22, r.y + 50}, {cx + 34, r.y + 55}, {cx + 22, r.y + 60}}, pal::brass);
            break;
        case 16:
        case 15:  // a flower or a plant in its pot
            box(g, cx - 22, r.y + r.height - 40, 44, 34, 0xB0603A, pal::ink, 2, 4);
            // The stem runs from the pot's top edge up to r.y + 25, so it stretches with the spot:
            // 25 pixels for the flower (height 90) and 45 for the plant (height 110).
            line(g, {{cx, r.y + r.height - 40}, {cx, r.y + 25}}, pal::leaf, 5);
            if (s.zoom == 16)  // the garden's bloom stays shut till it has a friend
                ellipse(g, cx, r.y + 25, 10, 15, 0xE86AA8, pal::ink, 2);
            else
                disc(g, cx, r.y + 25, 14, pal::leaf, pal::ink, 2);
            break;
        case 1:  // the boy
            // The head reaches 28 + 16 = 44 below the spot's top, which is where the body starts.
            disc(g, cx, r.y + 28, 16, 0xF2C9A0, pal::ink, 2);
            box(g, cx - 16, r.y + 44, 32, 50, 0x3C7A3C, pal::ink, 2, 6);
            break;
        case 6:  // an ant hill
            poly(g,
                 {{r.x + 15, r.y + r.height - 8},
                  {cx, r.y + 30},
                  {r.x + r.width - 15, r.y + r.height - 8}},
                 0x9A7A4A, pal::ink, 2);
            disc(g, cx, r.y + 40, 5, pal::ink);
            break;
        case 2:  // rocks
            // k % 2 lifts only the middle rock by 12: with the spot at y 295 the three centres lie
            // at 365, 353 and 365.
            for (int k = 0; k < 3; ++k)
                ellipse(g, r.x + 30 + k * 30.0, r.y + 70 - (k % 2) * 12.0, 22, 16, pal::stone,
                        pal::ink, 2);
            break;
        case 4:  // a basket
            poly(g,
                 {{r.x + 15, r.y + 30},
                  {r.x + r.width - 15, r.y + 30},
                  {r.x + r.width - 25, r.y + 85},
                  {r.x + 25, r.y + 85}},
                 pal::woodLight, pal::ink, 2);
            break;
        case 20:  // the strongbox
        case 17:  // a chest
            box(g, r.x + 10, r.y + 20, r.width - 20, r.height - 30,
                s.zoom == 20 ? 0x55585E : pal::woodDark, pal::ink, 3, 6);
            // The body starts 20 below the spot's top and ends 10 above its bottom, so its middle,
            // where the lock goes, is 5 below cy.
            disc(g, cx, cy + 5, 10, pal::brass, pal::ink, 2);
            break;
        case 14:  // a lamp stand
            line(g, {{cx, r.y + 40}, {cx, r.y + r.height - 5}}, pal::stoneDark, 6);
            ellipse(g, cx, r.y + 36, 30, 22, 0xD8E4EE, pal::ink, 2, 0.8);
            break;
        case 21:  // the dial box
            box(g, r.x + 10, r.y + 20, r.width - 20, r.height - 30, 0x5A4A6E, pal::ink, 3, 6);
            // Windows 20 wide with gaps of 6 fill offsets 22 to 120, which fits the box's 10 to
            // 130 in a spot 140 wide.
            for (int k = 0; k < 4; ++k)
                box(g, r.x + 22 + k * 26.0, cy - 10, 20, 26, pal::paper, pal::ink, 1.5, 3);
            break;
        case 18:  // the jewel box
            box(g, r.x + 15, r.y + 40, r.width - 30, r.height - 50, 0x7A3A6A, pal::brass, 3, 8);
            break;
        case 11:  // an open toolbox
            box(g, r.x + 20, r.y + r.height - 50, r.width - 40, 40, 0xB8402E, pal::ink, 2, 4);
            poly(g,
                 {{r.x + 20, r.y + r.height - 50},
                  {r.x + r.width - 20, r.y + r.height - 50},
                  {r.x + r.width - 12, r.y + r.height - 76},
                  {r.x + 28, r.y + r.height - 76}},
                 0x8A2E22, pal::ink, 2);
            line(g, {{cx - 18, r.y + r.height - 30}, {cx + 18, r.y + r.height - 30}}, pal::ink, 4);
            break;
        case 5:  // a corner with a crate
            box(g, cx, r.y, r.width / 2, r.height, pal::black, 0, 0, 0, 0.12);
            line(g, {{cx, r.y + 4}, {cx, r.y + r.height - 4}}, pal::ink, 2);
            // The crate is drawn last so that it hides the foot of the seam between the walls.
            box(g, cx - 30, r.y + r.height - 36, 60, 30, pal::wood, pal::woodDark, 2, 2);
            break;
        case 12:  // a wall shelf
            box(g, r.x + 14, r.y + 60, r.width - 28, 10, pal::woodLight, pal::woodDark, 2, 2);
            poly(g, {{r.x + 24, r.y + 70}, {r.x + 44, r.y + 70}, {r.x + 24, r.y + 90}},
                 pal::woodDark);
            poly(g,
                 {{r.x + r.width - 44, r.y + 70},
                  {r.x + r.width - 24, r.y + 70},
                  {r.x + r.width - 24, r.y + 90}},
                 pal::woodDark);
            break;
        default:  // desks, benches, cupboards
            box(g, r.x + 5, r.y + r.height - 35, r.width - 10, 16, pal::woodLight, pal::woodDark, 2,
                3);
            box(g, r.x + 14, r.y + r.height - 19, 10, 19, pal::woodDark);
            box(g, r.x + r.width - 24, r.y + r.height - 19, 10, 19, pal::woodDark);
            // The cupboard adds its body above the shared top: at height 130 it ends at offset 92,
            // just over the top at 95.
            if (s.zoom == 19)
                box(g, r.x + 15, r.y + 10, r.width - 30, r.height - 48, pal::wood, pal::woodDark, 2,
                    4);
            break;
    }
    // The caption hangs below the spot, not inside it, so a spot needs free space underneath. The
    // garden's bottom row ends at y 385 and puts its text at 392 of 440.
    outlinedText(g, s.caption, cx, r.y + r.height + 7, 14);
}

// closeUp() tests the result for null, while the open-door tiles dereference it directly, so spots
// 7, 9 and 13 have to stay in kSpots.
const places::Spot* spotOf(int zoom) {
    return classbased::spotFor(places::kSpots, zoom);
}

// The order follows the views iner1 to iner6, and so the items i3, i8, i10, i14, i16 and i18 that
// open them in rules.cpp.
const char* kViewNames[] = {"", "Apple", "Photo", "Doll", "Pot", "Skull", "Broom stick"};

// What the close-up's pick-up lies on or in: things sit around (353, 235), on a top near 262.
void bench(rt::Graphics& g) {
    box(g, 140, 262, 426, 22, pal::woodLight, pal::woodDark, 3, 4);
    box(g, 160, 284, 20, 70, pal::woodDark);
    box(g, 526, 284, 20, 70, pal::woodDark);
}

void rockPile(rt::Graphics& g) {
    ellipse(g, 200, 300, 80, 44, pal::stoneDark, pal::ink, 3);
    ellipse(g, 505, 305, 85, 46, pal::stoneDark, pal::ink, 3);
    ellipse(g, 353, 285, 130, 28, pal::stone, pal::ink, 3);
}

void basket(rt::Graphics& g) {
    constexpr uint32_t weave = 0xA8743C;
    ellipse(g, 353, 256, 150, 18, 0x5A3A1A, pal::ink, 3);
    // The front panel covers the lower half of the ellipse and leaves the upper half showing as
    // the far rim, so the ellipse has to come first.
    poly(g, {{203, 256}, {503, 256}, {468, 350}, {238, 350}}, weave, pal::ink, 3);
    // Each weave line sits 24 lower and 8 further in than the last, close to the sides' slope of
    // 35 in 94: k = 3 gives y 328 and x 227 to 479.
    for (int k = 1; k < 4; ++k)
        line(g, {{203 + 8.0 * k, 256 + 24.0 * k}, {503 - 8.0 * k, 256 + 24.0 * k}}, pal::woodDark,
             2);
    line(g, {{203, 256}, {503, 256}}, pal::woodDark, 6);
}

// Two walls meet behind a low crate.
void corner(rt::Graphics& g) {
    // The shading stops at y 300, the floorY that closeUp() gives the backdrop.
    box(g, 353, 40, 353, 260, pal::black, 0, 0, 0, 0.12);
    line(g, {{353, 40}, {353, 300}}, pal::ink, 3);
    box(g, 263, 262, 180, 70, pal::wood, pal::woodDark, 3, 3);
    line(g, {{263, 297}, {443, 297}}, pal::woodDark, 2);
}

void desk(rt::Graphics& g) {
    bench(g);
    // The drawer hangs from the underside of the bench's top, 262 + 22 = 284.
    box(g, 300, 284, 106, 34, pal::wood, pal::woodDark, 2, 3);
    disc(g, 353, 301, 5, pal::brass, pal::ink, 1.5);
}

void toolbox(rt::Graphics& g) {
    constexpr uint32_t tin = 0xB8402E;
    poly(g, {{233, 250}, {473, 250}, {493, 190}, {253, 190}}, 0x8A2E22, pal::ink, 3);
    box(g, 233, 250, 240, 90, tin, pal::ink, 3, 6);
    box(g, 233, 250, 240, 14, 0x8A2E22, pal::ink, 2, 3);
    box(g, 333, 290, 40, 12, pal::stoneDark, pal::ink, 2, 3);
}

void wallShelf(rt::Graphics& g) {
    box(g, 183, 262, 340, 16, pal::woodLight, pal::woodDark, 3, 3);
    poly(g, {{213, 278}, {253, 278}, {213, 318}}, pal::woodDark);
    poly(g, {{453, 278}, {493, 278}, {493, 318}}, pal::woodDark);
}

void openChest(rt::Graphics& g) {
    poly(g, {{223, 255}, {483, 255}, {463, 175}, {243, 175}}, pal::woodDark, pal::ink, 3);
    box(g, 223, 255, 260, 95, pal::wood, pal::ink, 3, 6);
    box(g, 223, 255, 260, 12, 0x2A1A0E, pal::ink, 2, 2);
    for (double x : {263.0, 443.0}) box(g, x - 6, 255, 12, 95, pal::brass, pal::ink, 1.5);
}

void openCupboard(rt::Graphics& g) {
    box(g, 213, 40, 280, 300, pal::wood, pal::woodDark, 4, 6);
    box(g, 231, 58, 244, 264, 0x3A2614);
    box(g, 231, 262, 244, 14, pal::woodLight, pal::woodDark, 2, 2);
    poly(g, {{493, 44}, {563, 70}, {563, 318}, {493, 336}}, pal::woodLight, pal::woodDark, 3);
    disc(g, 550, 190, 6, pal::brass, pal::ink, 1.5);
}

// The nine numbers listed are the close-ups that hold a PickUpClip in clips.cpp, which needs
// something to lie on. The other close-ups hold clips that bring their own art, so nothing is
// drawn for them here. A new pick-up close-up needs a case.
void scenery(rt::Graphics& g, int n) {
    switch (n) {
        case 2:
            return rockPile(g);
        case 3:
            return bench(g);
        case 4:
            return basket(g);
        case 5:
            return corner(g);
        case 10:
            return desk(g);
        case 11:
            return toolbox(g);
        case 12:
            return wallShelf(g);
        case 17:
            return openChest(g);
        case 19:
            return openCupboard(g);
        default:
            return;
    }
}

}  // namespace

void room(int n, rt::Graphics& g) {
    // The shell fills the whole scene, so it has to precede the furniture; spots of one room are
    // then painted in table order.
    roomShell(g, n);
    for (const auto& s : places::kSpots)
        if (s.room == n) furniture(g, s);
    outlinedText(g, kRoomNames[n], 353, 6.84, 18);
}

void closeUp(int n, rt::Graphics& g) {
    const places::Spot* s = spotOf(n);
    // A number without a spot falls back to room 1's colours and gets no caption. Close-up 21, the
    // dial box, stands in room 3 and so takes the cellar's wall and floor.
    int roomOf = s ? s->room : 1;
    artkit::draw::closeUpBackdrop(g, {.wall = kWall[roomOf],
                                      .wallEdge = kWall[roomOf],
                                      .floorY = 300,
                                      .floorTop = kFloor[roomOf],
                                      .floorBottom = kFloor[roomOf],
                                      .rim = 3,
                                      .width = 706,
                                      .height = 440});
    if (s) outlinedText(g, s->caption, 353, 8.84, 18);
    scenery(g, n);
}

namespace {

// The open door: a dark doorway, the leaf swung back against the frame.
void openDoorTile(rt::Graphics& g, int zoom, uint32_t color) {
    // The tile is placed in the room at the spot's own coordinates, so moving a spot in kSpots
    // moves its closed door and its open tile together.
    const rt::Rect r = spotOf(zoom)->area;
    box(g, r.x + 10, r.y, r.width - 20, r.height, 0x1A1410, pal::ink, 3, 6);
    poly(g,
         {{r.x + 10, r.y},
          {r.x + 34, r.y + 10},
          {r.x + 34, r.y + r.height - 10},
          {r.x + 10, r.y + r.height}},
         color, pal::ink, 2);
    poly(g, {{r.x + 62, r.y + 30}, {r.x + 84, r.y + 45}, {r.x + 62, r.y + 60}}, pal::brassLight);
}

}  // namespace

void blueDoorOpenTile(rt::Graphics& g) {
    // This colour has to match case 9 in furniture(), or the door would change colour on opening;
    // the red door pairs with case 13 in the same way.
    openDoorTile(g, 9, 0x4A7FC8);
}

void redDoorOpenTile(rt::Graphics& g) {
    openDoorTile(g, 13, pal::red);
}

void seedDoorOpenTile(rt::Graphics& g) {
    const rt::Rect r = spotOf(7)->area;
    // The opening starts at offset 46, below the holes, which end at 30 + 8 = 38. The closed
    // door's sockets therefore stay visible above it.
    box(g, r.x + 30, r.y + 46, r.width - 60, r.height - 58, 0x1A1410, pal::ink, 2, 3);
}

// Only the frame and the title are drawn here; the item itself comes from the clip placed on the
// same view. n has to lie within 1 to 6, the filled entries of kViewNames.
void view(int n, rt::Graphics& g) {
    box(g, 0, 0, 706, 440, 0x1C2630);
    box(g, 40, 40, 626, 360, 0x2C3A46, pal::brass, 3, 14);
    outlinedText(g, kViewNames[n], 353, 48.84, 18);
}

}  // namespace jorrant::art
