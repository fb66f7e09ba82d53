// The six rooms, the exit scene, the close-ups and the item views' backdrops.
#include <cmath>

#include <artkit/palette.h>

#include "answers.h"
#include "art.h"
#include "places.h"

namespace vostrane::art {

namespace pal = artkit::palette;

namespace {

constexpr uint32_t kDark = 0x1E1A16;

// A safe standing on the floor: a steel body, its door in the lock's colour, four code windows,
// a dial and a handle, on short feet.
void safeFront(rt::Graphics& g, const rt::Rect& r, uint32_t color, bool open = false) {
    // The inset of 20 keeps the safe inside its hotspot: the feet reach 10 below the body and the
    // open door 14 to its left, both still within the rectangle.
    const double x = r.x + 20, y = r.y + 20, w = r.width - 40, h = r.height - 40;
    for (double fx : {x + 10, x + w - 30}) box(g, fx, y + h, 20, 10, pal::black);
    box(g, x, y, w, h, pal::stoneDark, pal::ink, 3, 8);
    // Returns early, so an open safe shows no windows, dial or handle; those belong to the closed
    // door's face.
    if (open) {  // its door swung wide on the left hinge, the inside dark
        box(g, x + 12, y + 12, w - 24, h - 24, kDark, 0, 0, 4);
        poly(g, {{x + 12, y + 12}, {x - 14, y + 2}, {x - 14, y + h - 2}, {x + 12, y + h - 12}},
             color, pal::ink, 2);
        return;
    }
    box(g, x + 12, y + 12, w - 24, h - 24, color, pal::ink, 2, 6);
    // One window for each character of a four-character code. They are 20 wide and 26 apart, from
    // 52 left of the middle to 46 right of it.
    for (int i = 0; i < 4; ++i)
        box(g, x + w / 2 - 52 + 26.0 * i, y + 30, 20, 28, pal::paper, pal::ink, 1.5, 3);
    disc(g, x + 44, y + h - 42, 16, pal::stone, pal::ink, 2);
    // The mark sits inside the dial near its top: the disc spans 58 to 26 above the bottom, the
    // mark 56 to 48.
    line(g, {{x + 44, y + h - 56}, {x + 44, y + h - 48}}, pal::ink, 2);
    box(g, x + w - 40, y + h - 62, 12, 40, pal::brass, pal::ink, 2, 4);
}

// A note pinned to the wall, its writing too small to read from here.
void note(rt::Graphics& g, const rt::Rect& r) {
    const double x = r.x + 30, y = r.y + 20, w = r.width - 60, h = r.height - 40;
    // The corners are shifted by a few pixels so that the sheet hangs slightly crooked.
    poly(g, {{x, y + 4}, {x + w, y}, {x + w - 4, y + h}, {x + 4, y + h - 2}}, pal::paper, pal::ink,
         2);
    // Every other line is 14 shorter, like handwriting. The first takes the red safe's colour, as
    // the heading does in the close-up, hinting at the lock without giving the code.
    for (int k = 0; k < 4; ++k)
        line(g, {{x + 16, y + 30 + 18.0 * k}, {x + w - 20 - 14.0 * (k % 2), y + 30 + 18.0 * k}},
             k == 0 ? kScissorLock : pal::stoneDark, 3);
    disc(g, x + w / 2, y + 8, 6, kScissorLock, pal::ink, 1.5);
}

// The panel of five coloured buttons on the wall.
void buttonPanelFront(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.x + 20, r.y + 30, r.width - 40, r.height - 60, pal::stoneDark, pal::ink, 3, 10);
    box(g, r.x + 30, r.y + 40, r.width - 60, r.height - 80, pal::stone, 0, 0, 6, 0.4);
    // Shrinks the close-up's offsets by 0.45, so -160 becomes -72 and -80 becomes -36. Reading
    // both from kButtonX keeps the buttons in the same places in the room and in the close-up.
    for (int n = 1; n <= 5; ++n)
        disc(g, r.x + r.width / 2 + kButtonX[n] * 0.45, r.y + 85, 13, kButton[n], pal::ink, 2);
    for (double sx : {r.x + 30, r.x + r.width - 30}) disc(g, sx, r.y + 40, 4, pal::stone, pal::ink);
}

// A poster on the wall, as its close-up shows it: the heading and two boxes for the digits.
void poster(rt::Graphics& g, const rt::Rect& r) {
    const double x = r.x + 20, y = r.y + 15, w = r.width - 40, h = r.height - 30;
    box(g, x, y, w, h, 0xF6E7B0, pal::ink, 2);
    box(g, x + 14, y + 12, w - 28, 14, kPassword, 0, 0, 3);
    // The boxes cover -34 to -4 and 4 to 34 around the middle, so the pair is centred.
    for (int k = 0; k < 2; ++k)
        box(g, x + w / 2 - 34 + 38.0 * k, y + 44, 30, 36, pal::paper, kPassword, 2, 4);
    // A dot at the centre of the left box marks which digit this poster gives, without showing it
    // in the room.
    disc(g, x + w / 2 - 19, y + 62, 5, pal::ink);
    for (double px : {x + 6, x + w - 6}) disc(g, px, y + 6, 4, pal::red);
}

// The wall clock: a white face, its hours marked, two hands.
void wallClock(rt::Graphics& g, const rt::Rect& r) {
    const double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    disc(g, cx, cy, 60, pal::woodDark, pal::ink, 3);
    disc(g, cx, cy, 50, pal::white, pal::ink, 2);
    for (int k = 0; k < 12; ++k) {
        // Angles run clockwise from twelve, hence sine for x and minus cosine for y. For k = 3 the
        // mark goes from cx + 42 to cx + 48 at the height of the centre.
        const double a = k * M_PI / 6;
        line(g,
             {{cx + 42 * std::sin(a), cy - 42 * std::cos(a)},
              {cx + 48 * std::sin(a), cy - 48 * std::cos(a)}},
             pal::ink, k % 3 ? 2 : 4);
    }
    // The hands are fixed and the hub is drawn last, over their joined ends.
    line(g, {{cx, cy}, {cx + 22, cy - 18}}, pal::ink, 5);
    line(g, {{cx, cy}, {cx - 8, cy - 38}}, pal::ink, 3);
    disc(g, cx, cy, 4, pal::ink);
}

// The password box on its stand: a little screen with two unknown digits and a keypad.
void passwordBox(rt::Graphics& g, const rt::Rect& r) {
    const double x = r.x + 25, y = r.y + 25, w = r.width - 50, h = r.height - 45;
    box(g, x, y, w, h, kPassword, pal::ink, 3, 8);
    box(g, x + 30, y + 20, w - 60, 36, 0xCFE8D0, pal::ink, 2, 4);
    text(g, "??", x + w / 2, y + 22, 26, pal::ink, true, 1);
    // Three columns by two rows. The brackets round k / 3 keep the division whole: k = 4 gives
    // column 1 and row 1, at y + 98. Without them the keys would drift down step by step within a
    // row.
    for (int k = 0; k < 6; ++k)
        box(g, x + w / 2 - 45 + 32.0 * (k % 3), y + 70 + 28.0 * (k / 3), 26, 22, pal::stone,
            pal::ink, 1.5, 4);
}

// The stone rim is painted first and the smaller water ellipse over it, which leaves a border 14
// wide at the sides and 12 above and below. The centre sits 10 low, leaving more room at the top
// for the reeds.
void pondScene(rt::Graphics& g, const rt::Rect& r) {
    const double cx = r.x + r.width / 2, cy = r.y + r.height / 2 + 10;
    ellipse(g, cx, cy, r.width / 2 - 4, r.height / 2 - 14, pal::stone, pal::stoneDark, 3);
    ellipse(g, cx, cy, r.width / 2 - 18, r.height / 2 - 26, 0x2F7FB0, 0x1B4F72, 2);
    ellipse(g, cx - 40, cy - 10, 50, 10, pal::white, 0, 0, 0.25);
    for (int k = 0; k < 5; ++k) {
        const double rx = r.x + 20 + 10.0 * k;
        line(g, {{rx, cy + 10}, {rx + 4, cy - 50 - 8.0 * (k % 2)}}, pal::leafDark, 4);
    }
    ellipse(g, cx + 60, cy + 20, 22, 8, pal::leaf, pal::leafDark, 1.5);  // a lily pad
}

// The garden door in the house's back wall.
void gardenDoor(rt::Graphics& g, const rt::Rect& r) {
    // The garden page has no room backdrop, so the door brings its own piece of wall, from the top
    // of the stage to 10 below the hotspot.
    box(g, r.x - 30, 0, r.width + 60, r.y + r.height + 10, 0xC9B79C, 0x8F7B5E, 3);
    const double x = r.x + 30, y = r.y + 30, w = r.width - 60, h = r.height - 30;
    // The frame shows 8 at the left, right and top but not below, so that door and frame end on
    // the same ground line.
    box(g, x - 8, y - 8, w + 16, h + 8, pal::woodLight, pal::ink, 2, 4);
    box(g, x, y, w, h, pal::woodDark, pal::ink, 3, 4);
    box(g, x + 16, y + 20, w - 32, h / 2 - 40, pal::wood, pal::ink, 1.5, 3);
    box(g, x + 16, y + h / 2, w - 32, h / 2 - 30, pal::wood, pal::ink, 1.5, 3);
    disc(g, x + w - 20, y + h / 2 - 10, 8, pal::brass, pal::ink, 2);
}

// The page functions draw just the things that keep their look. Whatever opens or gets cut comes
// from roomThing, over the page; drawn here as well, its old state would show behind the new one.
void drawPage1(rt::Graphics& g) {
    room(g, 0xC9B79C, 0x8F7B5E, pal::woodLight);
    auto& h = places::hotspot;
    note(g, h[1]);
}

void drawPage2(rt::Graphics& g) {
    room(g, 0xA9C4B5, 0x6C8A7A, pal::wood);
    auto& h = places::hotspot;
    buttonPanelFront(g, h[4]);
}

// The same number picks a thing's hotspot, its close-up title and its close-up: 6 is the poster, 7
// the clock and 8 the password box in all three.
void drawPage3(rt::Graphics& g) {
    room(g, 0xD8C3A5, 0x9A8060, pal::woodLight);
    auto& h = places::hotspot;
    poster(g, h[6]);
    wallClock(g, h[7]);
    passwordBox(g, h[8]);
}

// Rooms 4 and 5 hold only things that change: roomThing draws them.
void drawPage4(rt::Graphics& g) {
    room(g, 0xB5A9C9, 0x776C8E, pal::wood);
}

void drawPage5(rt::Graphics& g) {
    room(g, 0xC9BFA0, 0x8E8460, pal::woodLight);
}

void drawPage6(rt::Graphics& g) {
    // The sky ends at 240 where the grass begins, and the grass runs to 404.
    g.beginLinearFill({{0, pal::sky}, {1, 0xD6ECF5}}, 0, 0, 0, 240);
    g.drawRect(0, 0, 800, 240);
    g.endFill();
    box(g, 0, 240, 800, 164, pal::leaf);
    // The remainder scatters the blades without a random source, so they stand still between
    // redraws. For k = 4, 148 % 140 = 8 puts the foot at y 258.
    for (int k = 0; k < 40; ++k)
        line(g, {{10.0 + 20 * k, 250.0 + (k * 37) % 140}, {14.0 + 20 * k, 240.0 + (k * 37) % 140}},
             pal::leafDark, 2);
    // Pond and door come after the grass so that no blade crosses them.
    auto& h = places::hotspot;
    pondScene(g, h[14]);
    gardenDoor(g, h[15]);
}

// Indexed by close-up number, with 0 unused. closeUp reads it without a range check, so a new
// close-up needs an entry here, even an empty one.
const char* kCloseUpTitle[16] = {"",
                                 "A note on the wall",
                                 "The red safe",
                                 "The potted plant",
                                 "A panel of five buttons",
                                 "The blue safe",
                                 "An old poster",
                                 "The clock",
                                 "The password box",
                                 "The purple safe",
                                 "",  // the bush draws its own, thick or cut
                                 "The green safe",
                                 "",  // the chest draws its own, locked or open
                                 "The orange safe",
                                 "The pond",
                                 "The garden door"};

}  // namespace

// Draws hotspot n's thing in its first or its changed state, in page coordinates. Numbers without
// a case draw nothing, but n must still be a valid index, because the rectangle is read before the
// switch.
void roomThing(rt::Graphics& g, int n, bool changed) {
    const rt::Rect& r = places::hotspot[n];
    switch (n) {
        case 2:
            safeFront(g, r, kScissorLock, changed);
            break;
        case 3:
            // The pot's foot stands 10 above the bottom of the hotspot; changed goes straight to
            // fully parted, where the clip moves through the steps between.
            plantShape(g, r.x + r.width / 2, r.y + r.height - 10, 0.95, changed ? 1 : 0);
            break;
        case 5:
            safeFront(g, r, kMagnetLock, changed);
            break;
        case 9:
            safeFront(g, r, kBladeLock, changed);
            break;
        case 10: {
            const double cx = r.x + r.width / 2, base = r.y + r.height - 10;
            if (changed) {  // the stump of the bush and the card on its stake
                // The card covers base - 120 to base - 68, so it overlaps the stake's top at base
                // - 70. It has the green safe's colour but no digits; those appear in the bush
                // clip.
                box(g, cx - 40, base - 12, 80, 12, pal::woodDark, pal::ink, 2, 3);
                box(g, cx - 4, base - 70, 8, 60, pal::woodDark, pal::ink, 1.5);
                box(g, cx - 40, base - 120, 80, 52, pal::paper, kKeyLock, 3, 4);
            } else {
                bushShape(g, cx, base, r.width - 20, r.height - 30);
            }
            break;
        }
        case 11:
            safeFront(g, r, kKeyLock, changed);
            break;
        case 12:
            // The 60 above the body is headroom for the lid, which chestShape draws above the y it
            // is given.
            chestShape(g, r.x + 20, r.y + 60, r.width - 40, r.height - 70, changed ? 1 : 0);
            break;
        case 13:
            safeFront(g, r, kBaitLock, changed);
            break;
        default:
            break;
    }
}

// Page 6 is the default case, so any number outside 1 to 5 also gets the garden. The label comes
// last, to stand on top of the room.
void page(rt::Graphics& g, int n) {
    switch (n) {
        case 1:
            drawPage1(g);
            break;
        case 2:
            drawPage2(g);
            break;
        case 3:
            drawPage3(g);
            break;
        case 4:
            drawPage4(g);
            break;
        case 5:
            drawPage5(g);
            break;
        default:
            drawPage6(g);
            break;
    }
    text(g, "Room " + std::to_string(n) + " of 6", 400, 372, 16, pal::white, true, 1);
}

// Sky down to 260 and water from there to 480, filling the full stage height, unlike the garden
// page, which stops at 404. The rowing clip draws its own shore and boat.
void exitScene(rt::Graphics& g) {
    g.beginLinearFill({{0, 0xF5B971}, {1, pal::sky}}, 0, 0, 0, 260);
    g.drawRect(0, 0, 800, 260);
    g.endFill();
    box(g, 0, 260, 800, 220, 0x2F7FB0);
}

// Draws the still part of close-up n: backdrop, title and, for the note, the poster and the clock,
// the clue itself. For numbers with no clue here, the backdrop and title are all there is, apart
// from the pond's rim and reeds.
void closeUp(rt::Graphics& g, int n) {
    // Blue for the pond, green for the plant and the bush, and the wall colour of the house for
    // the others.
    uint32_t wall = n == 14 ? 0x5DA9D6 : n == 10 || n == 3 ? 0x7FB069 : 0xC9B79C;
    // Indoors a thing stands on the room's floor, by the pond on the grass, which is seen from
    // above at the pond; what hangs on a wall has no floor below it.
    const bool outdoors = n == 14 || n == 15;
    const bool onWall = n == 1 || n == 4 || n == 6 || n == 7;
    artkit::draw::closeUpBackdrop(g, {.wall = wall,
                                      .wallEdge = 0x3B3024,
                                      .floorY = onWall    ? 0.0
                                                : n == 14 ? 90.0
                                                          : 310.0,
                                      .floorTop = outdoors ? pal::leaf : pal::wood,
                                      .floorBottom = outdoors ? pal::leafDark : pal::woodDark,
                                      .rim = 6});
    text(g, kCloseUpTitle[n], 400, 14, 22, pal::white, true, 1);
    if (n == 14) {  // the pond's stone rim and its reeds, as in the garden
        // The rim shares its centre with the water of the pond clip when that stands at 400, 200.
        // The water's radii are 220 and 100, so 20 of stone shows at the sides and 12 above and
        // below.
        ellipse(g, 400, 240, 240, 112, pal::stone, pal::stoneDark, 4);
        for (int k = 0; k < 6; ++k) {
            const double rx = 150 + 12.0 * k;
            line(g, {{rx, 260}, {rx + 6, 120 - 12.0 * (k % 2)}}, pal::leafDark, 5);
        }
    }
    // The clues take their digits from the same constants as answers.h gives the locks, so a
    // changed code changes its clue too. Writing digits here by hand would break that.
    if (n == 1) {
        box(g, 230, 80, 340, 230, pal::paper, pal::ink, 3, 6);
        text(g, "For the red safe:", 400, 100, 24, kScissorLock, true, 1);
        codeBoxes(g, 290, 160, answers::kScissorLock, kScissorLock, 48, pal::ink);
    } else if (n == 6) {
        box(g, 240, 70, 320, 250, 0xF6E7B0, pal::ink, 3, 4);
        text(g, "PASSWORD", 400, 92, 26, kPassword, true, 1);
        text(g, "first digit", 400, 136, 20, pal::ink, false, 1);
        // Asks for one character from index 0, while the clock asks for one from index 1; together
        // they cover a two-character password, so a longer one would need another clue.
        codeBoxes(g, 344, 176, codePart(answers::kPassword, 0, 1), kPassword, 48, pal::ink);
    } else if (n == 7) {
        disc(g, 400, 200, 146, pal::woodDark, pal::ink, 4);
        disc(g, 400, 200, 130, pal::white, pal::ink, 3);
        // The same hour marks as on the room's clock, scaled up: k = 3 runs from x 512 to 524,
        // inside the face of radius 130.
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6;
            line(g,
                 {{400 + 112 * std::sin(a), 200 - 112 * std::cos(a)},
                  {400 + 124 * std::sin(a), 200 - 124 * std::cos(a)}},
                 pal::ink, k % 3 ? 2 : 5);
        }
        text(g, "PASSWORD", 400, 104, 20, kPassword, true, 1);
        text(g, "second digit", 400, 132, 18, pal::ink, false, 1);
        codeBoxes(g, 344, 170, codePart(answers::kPassword, 1, 1), kPassword, 48, pal::ink);
    }
}

void view(rt::Graphics& g, int n) {
    artkit::draw::closeUpBackdrop(g, {.wall = 0x6B5A48, .wallEdge = 0x2A2018});
    // A 35 percent black layer darkens the backdrop so that the examined item stands out; the
    // title is drawn after it and stays bright.
    g.beginFill(0x000000, 0.35);
    g.drawRect(0, 0, 800, 404);
    g.endFill();
    static const char* titles[] = {"The wood piece", "The book", "The clue paper", "The fish bait"};
    // Item views are numbered on from the fifteen close-ups, so n must be 16 to 19: 16 gives "The
    // wood piece" and 19 "The fish bait". Any other number would read outside the array.
    text(g, titles[n - 16], 400, 14, 22, pal::white, true, 1);
}

}  // namespace vostrane::art
