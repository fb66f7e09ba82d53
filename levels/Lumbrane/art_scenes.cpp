// Screens, rooms, close-up and item-view backdrops.
#include <algorithm>
#include <cstring>
#include <vector>

#include "answers.h"
#include "art.h"
#include "artkit/backdrop.h"
#include "artkit/palette.h"
#include "artkit/screens.h"
#include "places.h"

namespace lumbrane::art {

namespace pal = artkit::palette;

namespace {

// Walls and names share one index, the room number minus one, so a change of order in one table
// needs the same change in the other.
constexpr uint32_t kWall[5] = {0x8E6E53, 0x5D6E7A, 0x7A8A5D, 0x6FA5C8, 0x7E6B4F};
constexpr const char* kRoomNames[5] = {"Hall", "Study", "Kitchen", "Garden", "Workshop"};

// Compares the whole text, so "Window" does not match "Window box". Neither pointer may be null,
// as strcmp reads both.
bool is(const char* caption, const char* name) {
    return std::strcmp(caption, name) == 0;
}

// The sink's tap, standing on the sink's back at (x, y) and sized to a sink `w` wide: a pipe
// up, a spout out over the basin, a handle on top.
void sinkTap(rt::Graphics& g, double x, double y, double w) {
    // Proportions follow the sink's width, with a floor of 5 on the pipe so that it stays visible
    // on a small sink. At w = 280 the tap is 56 tall, reaches 39.2 sideways and has a pipe 11.2
    // thick; at w = 100 the pipe would be 4 and becomes 5.
    const double tall = w * 0.2, reach = w * 0.14, pipe = std::max(5.0, w * 0.04);
    const double top = y - tall;
    const std::vector<rt::Point> path{
        {x, y}, {x, top}, {x - reach, top}, {x - reach, top + tall * 0.3}};
    // The same path is stroked twice, first in ink and 3 wider, which leaves a 1.5 dark edge on
    // each side of the grey pipe. Swapping the two lines would hide the grey.
    line(g, path, pal::ink, pipe + 3);
    line(g, path, 0xAAB7B8, pipe);
    box(g, x - pipe * 1.2, y - pipe * 0.6, pipe * 2.4, pipe * 1.2, pal::stoneDark, pal::ink, 1.5,
        2);
    line(g, {{x, top - pipe * 1.4}, {x, top}}, pal::stoneDark, pipe * 0.6);
    line(g, {{x - pipe * 1.6, top - pipe * 1.4}, {x + pipe * 1.6, top - pipe * 1.4}}, pal::red,
         pipe * 0.9);
    // a drop about to fall
    disc(g, x - reach, top + tall * 0.3 + pipe, pipe * 0.45, 0x5DADE2, pal::ink, 1);
}

// The piece of furniture a room spot stands for, drawn into its area.
void furniture(rt::Graphics& g, const char* caption, const rt::Rect& r, bool captioned = true) {
    // The caption alone picks the picture: a caption that matches no branch below falls through to
    // the two-door cupboard. Renaming a spot therefore changes what is drawn unless its branch is
    // renamed too. These values are copied out of r up front, which also matters in the shelf
    // branch, where r is reused as a name.
    const double x = r.x, y = r.y, w = r.width, h = r.height, cx = r.center().x;
    if (is(caption, "Vase") || is(caption, "Jar") || is(caption, "Lamp")) {
        const uint32_t c = is(caption, "Vase")  ? 0x2E86C1u
                           : is(caption, "Jar") ? 0x45B39Du
                                                : pal::brass;
        if (is(caption, "Lamp")) {
            line(g, {{cx, y + 40}, {cx, y + h - 8}}, pal::ink, 4);
            poly(g, {{cx - 28, y + 44}, {cx + 28, y + 44}, {cx + 16, y + 8}, {cx - 16, y + 8}},
                 pal::brassLight, pal::ink, 2);
            box(g, cx - 20, y + h - 10, 40, 10, pal::ink);
        } else {
            poly(g,
                 {{cx - w * 0.22, y + 10},
                  {cx + w * 0.22, y + 10},
                  {cx + w * 0.4, y + h * 0.55},
                  {cx + w * 0.25, y + h - 6},
                  {cx - w * 0.25, y + h - 6},
                  {cx - w * 0.4, y + h * 0.55}},
                 c, pal::ink, 2);
        }
    } else if (is(caption, "Painting") || is(caption, "Window") || is(caption, "Window box")) {
        // A window box gives the top 70 percent of its area to the frame and the rest to the
        // planter. With h = 100 the frame is 70 high, and the planter runs from 70 to 100 and
        // sticks out 4 on both sides.
        box(g, x, y, w, h * (is(caption, "Window box") ? 0.7 : 1), pal::woodDark, pal::ink, 2, 3);
        // Pane height is the frame height less a border of 8 above and below, so the 0.7 here has
        // to match the one used for the frame: 70 - 16 = 54.
        const double ih = h * (is(caption, "Window box") ? 0.7 : 1) - 16;
        box(g, x + 8, y + 8, w - 16, ih, is(caption, "Painting") ? 0xD5B98Au : pal::sky, pal::ink,
            1.5);
        if (is(caption, "Painting")) {
            poly(g, {{x + 12, y + ih + 4}, {x + w * 0.4, y + 26}, {x + w * 0.6, y + ih}},
                 pal::leafDark);
            disc(g, x + w - 30, y + 26, 10, pal::brassLight);
        } else {
            line(g, {{cx, y + 8}, {cx, y + 8 + ih}}, pal::woodDark, 3);
        }
        if (is(caption, "Window box"))
            box(g, x - 4, y + h * 0.7, w + 8, h * 0.3, pal::wood, pal::ink, 2, 3);
    } else if (is(caption, "Safe") || is(caption, "Star box") || is(caption, "Mailbox")) {
        const uint32_t c = is(caption, "Mailbox") ? pal::red : 0x566573u;
        if (is(caption, "Mailbox")) {
            box(g, cx - 5, y + 50, 10, h - 50, pal::woodDark, pal::ink, 1.5);
            box(g, x, y, w, 56, c, pal::ink, 2, 10);
            box(g, x + 14, y + 18, w - 28, 6, pal::ink);
        } else {
            box(g, x, y, w, h - 20, c, pal::ink, 2, 5);
            disc(g, cx, y + (h - 20) / 2, 14, pal::stone, pal::ink, 2);
            line(g, {{cx, y + (h - 20) / 2}, {cx + 9, y + (h - 20) / 2 - 8}}, pal::ink, 2);
            if (is(caption, "Star box")) {
                // star draws around its own origin and takes no position, so it goes into a
                // separate Graphics that is then placed at the wanted spot. The symbols, tiles and
                // other stars in this file are positioned the same way.
                rt::Graphics st;
                star(st, 11, pal::brassLight);
                artkit::draw::placed(g, st, x + 18, y + 18);
            }
        }
    } else if (is(caption, "Desk") || is(caption, "Stool") || is(caption, "Bench") ||
               is(caption, "Flower stand")) {
        box(g, x, y + 18, w, 16, pal::woodLight, pal::ink, 2, 3);
        // Legs start at the underside of the top (18 + 16 = 34) and end 20 above the bottom of the
        // area, which leaves a strip free for the caption.
        box(g, x + 8, y + 34, 10, h - 54, pal::wood, pal::ink, 1.5);
        box(g, x + w - 18, y + 34, 10, h - 54, pal::wood, pal::ink, 1.5);
        if (is(caption, "Desk"))
            box(g, x + w * 0.35, y + 34, w * 0.3, 30, pal::wood, pal::ink, 1.5);
    } else if (is(caption, "Basket")) {
        line(g, {{x + 16, y + 40}, {cx, y + 8}, {x + w - 16, y + 40}}, pal::woodDark, 4);
        poly(g,
             {{x + 6, y + 36}, {x + w - 6, y + 36}, {x + w - 16, y + h - 20}, {x + 16, y + h - 20}},
             pal::brassLight, pal::ink, 2);
        // Five staves divide the basket into six parts. Their spacing is narrower at the bottom
        // than at the top, so they lean with the sides: at w = 100 the third is upright at x + 50,
        // and the outer ones slant inwards.
        for (int k = 1; k < 6; ++k)
            line(g, {{x + 6 + k * (w - 12) / 6, y + 38}, {x + 14 + k * (w - 28) / 6, y + h - 22}},
                 pal::brass, 2);
        line(g, {{x + 10, y + 52}, {x + w - 10, y + 52}}, pal::brass, 2);
    } else if (is(caption, "Flower bed")) {
        ellipse(g, cx, y + h * 0.6, w / 2, h * 0.35, 0x6E4B2A, pal::ink, 2);
        for (int i = 0; i < 5; ++i)
            line(g, {{x + 16 + i * (w - 32) / 4, y + h * 0.55}, {x + 12 + i * (w - 32) / 4, y + 8}},
                 pal::leaf, 3);
    } else if (is(caption, "Shed")) {
        poly(g, {{x, y + 40}, {cx, y}, {x + w, y + 40}}, pal::red, pal::ink, 2);
        box(g, x + 10, y + 40, w - 20, h - 40, pal::woodLight, pal::ink, 2);
        box(g, cx - 18, y + 60, 36, h - 60, pal::wood, pal::ink, 2);
    } else if (is(caption, "Sink")) {
        box(g, x, y + 30, w, h - 30, 0x85929E, pal::ink, 2, 4);
        ellipse(g, cx, y + 44, w * 0.36, 10, 0xAAB7B8, pal::ink, 1.5);
        // The tap's foot stands at y + 38, just inside the body, and the rest rises from there. In
        // the 280 wide close-up at y = 260 it starts at 298 and its pipe tops out at 242, above
        // the area itself, so a wide sink needs free space over it.
        sinkTap(g, x + w * 0.8, y + 38, w);
    } else if (is(caption, "Stone tablet")) {
        box(g, x, y, w, h, pal::stone, pal::ink, 2, 8);
        for (int k = 1; k <= 3; ++k) {
            rt::Graphics s;
            symbol(s, k, pal::stoneDark);
            // Centres at one, two and three quarters of the width space the symbols evenly. Scaled
            // by 0.6, each takes about 24 across, so a tablet narrower than about 96 would make
            // them touch.
            artkit::draw::placed(g, s, x + k * w / 4, y + h / 2 - 8, 0.6);
        }
    } else if (is(caption, "Ball rack")) {
        box(g, x, y + 20, w, h - 40, pal::wood, pal::ink, 2, 4);
        // k % 3 is the column and k / 3, an integer division, the row. Ball 4 lands in column 1 of
        // row 1, the middle of the lower row, and gets colour 5.
        for (int k = 0; k < 6; ++k)
            disc(g, x + 22 + (k % 3) * (w - 44) / 2, y + 38 + (k / 3) * 30, 9, ballColor(k + 1),
                 pal::ink, 1.5, 0.5);
    } else if (is(caption, "Woodpile")) {
        // Each log sits 18 higher, starts 8 further in and is 16 shorter, which keeps the pile
        // centred: the third begins at x + 16 and is w - 32 long.
        for (int k = 0; k < 3; ++k)
            box(g, x + k * 8, y + h - 20 - k * 18, w - k * 16, 18, pal::woodLight, pal::ink, 1.5,
                8);
    } else if (is(caption, "Shelf") || is(caption, "Rack") || is(caption, "Bookshelf")) {
        box(g, x, y, w, h - 18, pal::woodDark, pal::ink, 2, 3);
        const int rows = is(caption, "Shelf") ? 2 : 3;
        const double step = (h - 18) / rows;
        // This r is the row number and hides the rectangle parameter until the loop ends, so code
        // in here must use x, y, w and h instead. The caption line at the end of the function sees
        // the rectangle again.
        for (int r = 0; r < rows; ++r) {
            const double base = y + (r + 1) * step;
            box(g, x + 4, base - 6, w - 8, 6, pal::woodLight, pal::ink, 1);
            // Every second book starts 6 lower and is 6 shorter, so the tops vary while all of
            // them stand on the board at base - 6. Adding the row to the colour number shifts the
            // colours from one row to the next; on the third row the last book asks for 7 and gets
            // 6.
            for (int k = 0; k < 5; ++k) {
                const double bx = x + 10 + k * (w - 20) / 5;
                if (is(caption, "Rack"))
                    line(g, {{bx + 6, base - 8}, {bx + 6, base - step + 10}}, pal::stone, 4);
                else
                    box(g, bx, base - step + 12 + (k % 2) * 6, (w - 20) / 5 - 4,
                        step - 18 - (k % 2) * 6, ballColor(k + r + 1), pal::ink, 1);
            }
        }
    } else if (is(caption, "Crate") || is(caption, "Toy chest") || is(caption, "Tool box")) {
        const uint32_t body = is(caption, "Tool box") ? pal::red : pal::woodLight;
        // A tool box starts 20 lower to make room for its handle, and the body height is worked
        // out from top, so the lower edge stays at h - 18 for all three. With h = 120 a crate is
        // 102 high and a tool box 82.
        const double top = is(caption, "Tool box") ? y + 20 : y;
        if (is(caption, "Tool box"))
            line(g, {{cx - 20, top}, {cx - 20, y + 6}, {cx + 20, y + 6}, {cx + 20, top}}, pal::ink,
                 4);
        box(g, x, top, w, y + h - 18 - top, body, pal::ink, 2, 4);
        if (is(caption, "Crate"))
            for (int k = 1; k < 4; ++k)
                line(g, {{x + 4, top + k * (h - 18) / 4}, {x + w - 4, top + k * (h - 18) / 4}},
                     pal::wood, 3);
        if (is(caption, "Toy chest")) {
            box(g, x, top, w, 18, 0xC0392B, pal::ink, 2, 6);
            rt::Graphics st;
            star(st, 12, pal::brassLight);
            artkit::draw::placed(g, st, cx, top + (h - 18) / 2 + 6);
        }
        if (is(caption, "Tool box")) box(g, x, top + 10, w, 6, pal::ink, 0, 0, 0, 0.4);
    } else {
        // Cupboards and cabinets: a wooden body with two doors.
        box(g, x, y, w, h - 18, pal::wood, pal::ink, 2, 5);
        // Both doors are w / 2 - 12 wide, which leaves a margin of 8 outside and a gap of 8
        // between them. At w = 120 they cover 8 to 56 and 64 to 112, and the knobs at cx - 8 and
        // cx + 8 fall on their inner edges.
        box(g, x + 8, y + 8, w / 2 - 12, h - 34, pal::woodDark, pal::ink, 1.5, 3);
        box(g, cx + 4, y + 8, w / 2 - 12, h - 34, pal::woodDark, pal::ink, 1.5, 3);
        disc(g, cx - 8, y + (h - 18) / 2, 3, pal::brassLight);
        disc(g, cx + 8, y + (h - 18) / 2, 3, pal::brassLight);
    }
    // Written last so that it stays readable over the furniture. The close-ups pass false because
    // they already show the caption as a title at the top.
    if (captioned) text(g, caption, cx, r.bottom() - 8, 13, pal::paper);
}

void placedStar(rt::Graphics& g, double x, double y) {
    rt::Graphics s;
    star(s, 16, pal::brassLight);
    artkit::draw::placed(g, s, x, y);
}

void screenBackdrop(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    for (int k = 0; k < 4; ++k) {
        rt::Graphics t;
        tilePicture(t, k + 1, 50);
        // Tiles are placed by their corners: 50 wide in steps of 58, the four run from 288 to 512,
        // which centres the row on the 800 wide screen.
        artkit::draw::placed(g, t, 288 + k * 58, 226);
    }
}

}  // namespace

void titleScreen(rt::Graphics& g) {
    screenBackdrop(g);
    artkit::draw::plainTitleWords(g, "Lumbrane", "Five rooms, one way out");
}

void helpScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    box(g, 110, 40, 580, 310, pal::paper, pal::ink, 2, 8);
    artkit::draw::howToPlay(g,
                            {"Look closer at anything in the five rooms: click it.",
                             "Click what you find to put it in your bag.",
                             "Drag things from the bag onto the place they belong.",
                             "Books, boxes and papers in the bag open with a click.",
                             "Codes found on the way open the locks. Reach the way out!"},
                            18);
}

void endScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    // Stars are placed by their centres, so 200 to 600 in steps of 100 is symmetric about 400.
    for (int k = 0; k < 5; ++k) placedStar(g, 200 + k * 100, 50);
    artkit::draw::escapedWords(g);
}

// Paints from back to front: wall, stripes, floor, the strip over their join, then labels and
// furniture. Within the furniture, the order of places::kSpots decides which piece lies on top
// where areas overlap.
void room(int n, rt::Graphics& g) {
    // Numbers above 5 wrap round for the wall and the name, so 6 looks up the same entries as 1. n
    // must be at least 1, because 0 would give -1 here. The checks for the garden floor, the
    // furniture and the doors use n itself and do not wrap.
    const int i = (n - 1) % 5;
    box(g, 0, 0, 706, 300, kWall[i]);
    for (int k = 0; k < 706; k += 44) box(g, k, 0, 22, 300, pal::black, 0, 0, 0, 0.07);
    box(g, 0, 300, 706, 140, n == 4 ? 0x5D8A3Au : pal::woodDark);
    // Eight high and centred on y = 300, this strip covers the edge where wall and floor meet, so
    // it has to follow both.
    box(g, 0, 296, 706, 8, pal::ink);
    outlinedLabel(g, kRoomNames[i], 353, 14, 16);
    for (const auto& s : places::kSpots)
        if (s.room == n) furniture(g, s.caption, s.area);
    // For the two doors this function writes just the names, placed from the same rectangles in
    // places so that the words move along with them.
    if (n == 1)
        text(g, "Door", places::kHallDoor.center().x, places::kHallDoor.bottom() + 8, 13,
             pal::paper);
    if (n == 4)
        text(g, "Star door", places::kStarDoorInRoom.center().x,
             places::kStarDoorInRoom.bottom() + 8, 13, pal::paper);
}

// Backdrop and title come first, then a larger version of the spot's object. Several cases repeat
// the shapes and colours from furniture at fixed coordinates, so a change to a room picture may
// need a matching change here.
void closeUp(int n, rt::Graphics& g) {
    const places::Spot* s = places::spotOf(n);
    // May be null, since not every close-up belongs to a spot; the wall colour and the title below
    // both test for that. A spot in room 4 gets the same blue as that room's wall, and the others
    // alternate between two colours by odd and even n.
    artkit::draw::closeUpBackdrop(g, {.wall = s && s->room == 4 ? 0x6FA5C8u
                                              : n % 2           ? 0x6C7A89u
                                                                : 0x7A6C59u,
                                      .wallEdge = n % 2 ? 0x55606Cu : 0x5E5343u,
                                      .floorY = 330,
                                      .floorTop = pal::wood,
                                      .floorBottom = pal::woodDark,
                                      .rim = 3,
                                      .width = 706,
                                      .height = 440});
    // Close-ups 5 and 19 get their titles here when no spot supplies one.
    const char* caption = s ? s->caption : n == 5 ? "Door lock" : n == 19 ? "Star door" : "";
    outlinedLabel(g, caption, 353, 24, 18);
    // The switch below reads s->caption, so leaving here when there is no spot is what makes those
    // reads valid.
    if (!s) return;
    // The object seen near, under whatever lies on it.
    switch (n) {
        // The braces give st its own scope; without them the later case labels would jump past its
        // initialisation, which does not compile.
        case 16: {
            // The box's sign, painted on a board nailed to the wall.
            box(g, 120, 122, 80, 80, pal::woodDark, pal::ink, 2, 4);
            disc(g, 130, 132, 3, pal::stone);
            disc(g, 190, 132, 3, pal::stone);
            rt::Graphics st;
            star(st, 26, pal::brassLight);
            // A star of radius 26 reaches 26 up but about 21 down, so its centre sits 2 below the
            // board's middle at 162 to look centred.
            artkit::draw::placed(g, st, 160, 164);
            return;
        }
        case 4:
        case 9:
        case 14:
        case 15:
        case 18:
            return;  // their clips draw them
        // The painting from the room, enlarged. The note takes its code from answers::kChest
        // rather than from a copy typed here, so a new code needs no change to this drawing.
        case 28:
            box(g, 183, 60, 340, 250, pal::woodDark, pal::ink, 3, 4);
            box(g, 197, 74, 312, 222, 0xD5B98A, pal::ink, 1.5);
            poly(g, {{205, 280}, {300, 120}, {400, 280}}, pal::leafDark);
            disc(g, 460, 120, 22, pal::brassLight);
            clueNote(g, 353, 180, "Painted on it: the chest's code", answers::kChest);
            return;
        case 29:
            box(g, 203, 60, 300, 240, pal::woodDark, pal::ink, 3, 4);
            box(g, 215, 72, 276, 216, pal::sky, pal::ink, 1.5);
            disc(g, 440, 120, 26, pal::brassLight);
            line(g, {{353, 72}, {353, 288}}, pal::woodDark, 4);
            return;
        case 21:
            // A tall shed: the plank hangs on its door, as the room shows it.
            furniture(g, s->caption, {213, 150, 280, 214}, false);
            return;
        // Same steps as the room's woodpile, but with six logs instead of three: the lowest ends
        // at 362 and the top one begins at 254, 200 wide.
        case 22:
            // A pile high enough for the plank to lie on it.
            for (int k = 0; k < 6; ++k)
                box(g, 213 + k * 8, 344 - k * 18, 280 - k * 16, 18, pal::woodLight, pal::ink, 1.5,
                    8);
            return;
        case 30:
            line(g, {{353, 150}, {353, 320}}, pal::ink, 6);
            // The shade follows the pole so that it covers the pole's upper end, from 150 to 160.
            poly(g, {{293, 160}, {413, 160}, {383, 80}, {323, 80}}, pal::brassLight, pal::ink, 2);
            box(g, 313, 318, 80, 14, pal::ink);
            return;
        // The height depends on how far down a piece is drawn. A sink fills its area to the
        // bottom, so 104 ends it at 364; a cupboard stops 18 short, so 120 ends it at 362.
        default:
            // Tall things stand narrow; the others make a table for what lies on them.
            // Both stop short of the down arrow.
            if (is(s->caption, "Vase") || is(s->caption, "Jar") || is(s->caption, "Mailbox"))
                furniture(g, s->caption, {293, 248, 120, 116}, false);
            else if (is(s->caption, "Sink") || is(s->caption, "Flower bed"))
                furniture(g, s->caption, {213, 260, 280, 104}, false);
            else
                furniture(g, s->caption, {213, 260, 280, 120}, false);
    }
}

// n must be from 1 to 9, as it indexes the titles without a check. The views numbered 2 and 5 also
// show a code, read from answers like the one on the painting.
void view(int n, rt::Graphics& g) {
    box(g, 0, 0, 706, 440, 0x2C3E50);
    box(g, 30, 30, 646, 350, 0x3D566E, pal::ink, 2, 10);
    // The order is the view number minus one. Moving an entry would also separate the two clue
    // papers from the checks for 2 and 5 below.
    static constexpr const char* kTitles[9] = {
        "Book", "Clue paper", "Box", "Bucket", "Clue paper", "Planks", "Toy", "Book", "Chest"};
    outlinedLabel(g, kTitles[n - 1], 353, 50, 18);
    if (n == 2) clueNote(g, 353, 160, "For the little box", answers::kBox);
    if (n == 5) clueNote(g, 353, 160, "For the star box", answers::kStar);
}

namespace {
// Points right, with (cx, cy) in the middle of a shape 50 wide and 56 high: the shaft is 28 thick,
// and the head runs from cx + 1 to its tip at cx + 25.
void arrowAt(rt::Graphics& g, double cx, double cy) {
    poly(g,
         {{cx - 25, cy - 14},
          {cx + 1, cy - 14},
          {cx + 1, cy - 28},
          {cx + 25, cy},
          {cx + 1, cy + 28},
          {cx + 1, cy + 14},
          {cx - 25, cy + 14}},
         pal::brassLight, pal::ink, 2);
}
}  // namespace

void hallDoorArrow(rt::Graphics& g) {
    arrowAt(g, 395, 170);
}

void starDoorArrow(rt::Graphics& g) {
    // 353 is half of the 706 wide scene, which centres the arrow from side to side.
    arrowAt(g, 353, 226);
}

namespace {
// An emptied case of w x h around (0, 0): a dark inside with its door swung open to the left.
void openCase(rt::Graphics& g, double w, double h, uint32_t body) {
    box(g, -w / 2, -h / 2, w, h, body, pal::ink, 2, 5);
    // A rim of 8 shows on every side, so w and h must both be well over 16: the safe's 120 by 110
    // leaves an inside of 104 by 94.
    box(g, -w / 2 + 8, -h / 2 + 8, w - 16, h - 16, 0x2A1E14, pal::ink, 1.5, 3);
    // The door's far edge is 14 further left and 10 shorter at top and bottom, which makes it look
    // turned away. It lies outside w, so the picture reaches further left than right.
    poly(g,
         {{-w / 2, -h / 2}, {-w / 2 - 14, -h / 2 + 10}, {-w / 2 - 14, h / 2 - 10}, {-w / 2, h / 2}},
         body, pal::ink, 1.5);
}
}  // namespace

void openCabinet(rt::Graphics& g) {
    // Both doors stand open: one swung to each side.
    openCase(g, 96, 132, pal::wood);
    // Mirrors the left door that openCase draws. The numbers are worked out from its 96 by 132
    // size: 48 and 66 are the halves, 62 is 48 + 14 and 56 is 66 - 10. A new size needs new
    // numbers here.
    poly(g, {{48, -66}, {62, -56}, {62, 56}, {48, 66}}, pal::wood, pal::ink, 1.5);
}

void openSafe(rt::Graphics& g) {
    // The body colour is the one furniture uses for the safe and the star box, so the opened case
    // matches the closed one in the room.
    openCase(g, 120, 110, 0x566573);
}

void openStarBox(rt::Graphics& g) {
    openCase(g, 100, 70, 0x566573);
}

}  // namespace lumbrane::art
