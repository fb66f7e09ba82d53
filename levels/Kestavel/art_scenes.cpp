// Screens, rooms, close-ups and item views.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace kestavel::art {

namespace pal = artkit::palette;

namespace {

// Both tables are indexed by room number. Rooms count from 1, so entry 0 is a filler, and a fifth
// room needs an entry here, in kFloor and in kRoomNames, or the lookup reads past the end.
constexpr uint32_t kWall[] = {0, 0x6B7F8E, 0x8E7A5E, 0x5E7A6B, 0x6E6A7E};
constexpr uint32_t kFloor[] = {0, 0x5C4633, 0x6B4A2E, 0x4A4A46, 0x3E3A36};

void roomShell(rt::Graphics& g, int n) {
    box(g, 0, 0, 706, 440, kWall[n]);
    box(g, 0, 330, 706, 110, kFloor[n]);
    line(g, {{0, 330}, {706, 330}}, pal::woodDark, 4);
    // Floor boards start every 90 pixels at the wall and lean 40 to the left on their way down,
    // for a hint of depth. The last one starts at x 630.
    for (double x = 0; x < 706; x += 90) line(g, {{x, 330}, {x - 40, 440}}, 0x000000, 1);
}

// What stands at each hotspot, drawn into the room.
void furniture(rt::Graphics& g, const places::Spot& s) {
    // Everything is placed from the spot's own rectangle, so moving a spot moves its furniture.
    // Some shapes have fixed sizes, though, and need a spot large enough to hold them.
    const rt::Rect r = s.area;
    const double cx = r.x + r.width / 2;
    switch (s.zoom) {
        case 1:  // desk with a drawer
            box(g, r.x, r.y + 20, r.width, r.height - 20, pal::wood, pal::woodDark, 2, 4);
            box(g, r.x + 20, r.y + 40, r.width - 40, 30, pal::woodLight, pal::woodDark, 2, 3);
            disc(g, cx, r.y + 55, 5, pal::brass);
            break;
        case 24:  // bicycle
            // The bicycle does not scale: its wheels reach 180 pixels right of and below the
            // spot's corner, so a smaller area would leave it hanging over the edge.
            disc(g, r.x + 45, r.y + 140, 40, 0, pal::ink, 5, 0);
            disc(g, r.x + 140, r.y + 140, 40, 0, pal::ink, 5, 0);
            line(g, {{r.x + 45, r.y + 140}, {r.x + 85, r.y + 80}, {r.x + 140, r.y + 140}}, pal::red,
                 6);
            line(g, {{r.x + 85, r.y + 80}, {r.x + 130, r.y + 80}, {r.x + 140, r.y + 140}}, pal::red,
                 6);
            line(g, {{r.x + 130, r.y + 80}, {r.x + 125, r.y + 55}}, pal::ink, 4);
            box(g, r.x + 70, r.y + 66, 30, 8, pal::ink, 0, 0, 3);
            break;
        case 9:   // terminal
        case 11:  // tv
            box(g, r.x + 5, r.y + 5, r.width - 10, r.height - 30, 0x222228, pal::ink, 3, 6);
            box(g, r.x + 15, r.y + 15, r.width - 30, r.height - 50, 0x2E4E5E, 0, 0, 3);
            box(g, cx - 20, r.y + r.height - 25, 40, 20, 0x333338);
            break;
        case 20:  // door
            box(g, r.x, r.y, r.width, r.height, 0x6E4A2A, pal::woodDark, 4, 4);
            // The panels split the door at half its height. For a height of 200 the upper one runs
            // from 15 to 90 and the lower from 105 to 180, which leaves a bar of 15 between them.
            box(g, r.x + 15, r.y + 15, r.width - 30, r.height / 2 - 25, 0x7E5A3A, pal::woodDark, 2);
            box(g, r.x + 15, r.y + r.height / 2 + 5, r.width - 30, r.height / 2 - 25, 0x7E5A3A,
                pal::woodDark, 2);
            disc(g, r.x + r.width - 20, r.y + r.height / 2, 7, pal::brass, pal::woodDark, 2);
            box(g, r.x + r.width - 32, r.y + r.height / 2 + 20, 24, 34, 0x333338, 0, 0, 3);
            break;
        case 21:  // writing on the wall
            box(g, r.x, r.y, r.width, r.height, 0xD8D0B8, pal::ink, 2, 4, 0.9);
            // Three strokes at 30, 55 and 80 below the top only suggest writing; the digits
            // themselves are shown in close-up 21, so the room does not give them away.
            for (int i = 0; i < 3; ++i)
                line(g,
                     {{r.x + 20, r.y + 30.0 + i * 25}, {r.x + r.width - 20, r.y + 30.0 + i * 25}},
                     0x7A6A5A, 2);
            break;
        case 2:  // painting
            box(g, r.x, r.y, r.width, r.height, pal::brass, pal::woodDark, 3);
            box(g, r.x + 12, r.y + 12, r.width - 24, r.height - 24, pal::sky);
            poly(g,
                 {{r.x + 12, r.y + r.height - 12},
                  {cx, r.y + 30},
                  {r.x + r.width - 12, r.y + r.height - 12}},
                 pal::leaf);
            break;
        case 7:  // plant
            box(g, cx - 25, r.y + 50, 50, 40, 0xB0603A, pal::woodDark, 2, 4);
            // Five leaves fan out from the pot's rim. The middle tip is at cx and 10 below the
            // spot's top, the outer ones 32 to each side and 16 lower, because abs(i) makes the
            // drop the same left and right.
            for (int i = -2; i <= 2; ++i)
                line(g, {{cx, r.y + 50}, {cx + i * 16.0, r.y + 10.0 + std::abs(i) * 8}}, pal::leaf,
                     6);
            break;
        case 8:  // socket
            box(g, cx - 25, r.y + 15, 50, 50, pal::white, pal::ink, 2, 6);
            disc(g, cx - 9, r.y + 40, 4, pal::ink);
            disc(g, cx + 9, r.y + 40, 4, pal::ink);
            break;
        case 14:  // safe
        case 6:   // cabinet
        case 5:   // chest
            // The colours are the ones the lock clips give their doors: grey for the safe, green
            // for the cabinet, dark wood for the chest. Change them in both places, or the thing
            // in the room no longer matches its close-up.
            box(g, r.x + 5, r.y + 10, r.width - 10, r.height - 15,
                s.zoom == 14  ? 0x55585E
                : s.zoom == 6 ? 0x4E6E5E
                              : pal::woodDark,
                pal::ink, 3, 6);
            disc(g, cx, r.y + r.height / 2 + 5, 14, pal::brass, pal::ink, 2);
            break;
        case 19:  // keypad
            box(g, r.x + 15, r.y + 10, r.width - 30, r.height - 20, 0x333338, pal::ink, 2, 6);
            // The remainder gives the column and the quotient the row of a 3 by 3 block: i = 5 is
            // column 2, row 1, so its button is at (60, 55) from the spot's corner.
            for (int i = 0; i < 9; ++i)
                disc(g, r.x + 30 + (i % 3) * 15.0, r.y + 35 + (i / 3) * 20.0, 5, pal::stone);
            break;
        case 16:  // sofa
            box(g, r.x, r.y + 30, r.width, r.height - 30, 0x7A3A4A, pal::ink, 2, 14);
            box(g, r.x + 10, r.y + 10, r.width - 20, 40, 0x8A4A5A, pal::ink, 2, 12);
            break;
        case 17:  // locker
            // This blue is also the door colour in the bikeCabinet clip, and the two should stay
            // equal.
            box(g, r.x, r.y, r.width, r.height, 0x4E6E8E, pal::ink, 3, 4);
            line(g, {{cx, r.y}, {cx, r.y + r.height}}, pal::ink, 2);
            for (int i = 0; i < 4; ++i)
                line(g, {{r.x + 15, r.y + 20.0 + i * 8}, {cx - 15, r.y + 20.0 + i * 8}}, pal::ink,
                     2);
            break;
        case 10:  // coat rack
            // The post follows the spot's height, but the coat always hangs down to 150 below the
            // top, so a low spot would let it reach past the foot.
            line(g, {{cx, r.y + 10}, {cx, r.y + r.height}}, pal::woodDark, 8);
            poly(g,
                 {{cx - 40, r.y + 40},
                  {cx - 5, r.y + 20},
                  {cx - 15, r.y + 150},
                  {cx - 45, r.y + 150}},
                 0x3E5E3E);
            break;
        default:  // shelves, tables, boxes
            // Any spot without its own case gets a low shelf on two feet. Its top is 25 above the
            // spot's bottom, and the boxes added below end at that same height, 15 + (height -
            // 40), so they stand on it.
            box(g, r.x, r.y + r.height - 25, r.width, 14, pal::woodLight, pal::woodDark, 2, 3);
            box(g, r.x + 10, r.y + r.height - 11, 10, 11, pal::woodDark);
            box(g, r.x + r.width - 20, r.y + r.height - 11, 10, 11, pal::woodDark);
            if (s.zoom == 3)
                box(g, r.x + 25, r.y + 15, r.width - 50, r.height - 40, pal::wood, pal::woodDark, 2,
                    4);
            if (s.zoom == 13 || s.zoom == 18)
                box(g, r.x + 20, r.y + 15, r.width - 40, r.height - 40, pal::red, pal::ink, 2, 4);
            break;
    }
    outlinedText(g, s.caption, cx, r.y + r.height + 7, 14);  // clear of the spot's ring
}

// Indexed by room number like the colour tables, with an empty name at 0.
const char* kRoomNames[] = {"", "Study", "Lounge", "Hall", "Workshop"};

// The close-ups of a thing that is no table: each is drawn around the pick-up at (353, 235).
void closeUpThing(int n, rt::Graphics& g) {
    switch (n) {
        case 7:  // a big pot plant
            for (int i = -3; i <= 3; ++i) {
                // The angle is measured from straight up, so sine moves a tip sideways and cosine
                // raises it. i = 0 ends at (353, 80) and i = 3, at 1.14 radians, near (489, 179).
                double a = i * 0.38;
                line(g, {{353, 250}, {353 + std::sin(a) * 150, 250 - std::cos(a) * 170}},
                     pal::leafDark, 5);
                ellipse(g, 353 + std::sin(a) * 140, 250 - std::cos(a) * 160, 34, 14, pal::leaf,
                        pal::leafDark, 2);
            }
            // Soil, pot and rim come after the leaves and hide the place where all the stems meet
            // at (353, 250).
            ellipse(g, 353, 256, 100, 14, 0x4A3020);
            poly(g, {{263, 262}, {443, 262}, {423, 390}, {283, 390}}, 0xB0603A, pal::woodDark, 3);
            box(g, 251, 250, 204, 24, 0xC4703F, pal::woodDark, 3, 4);
            break;
        case 10:  // the coat rack, a coat on each hook
            line(g, {{353, 40}, {353, 400}}, pal::woodDark, 12);
            line(g, {{303, 400}, {403, 400}}, pal::woodDark, 10);
            // The outer coats are drawn before the middle one, so its wide hem lies over theirs.
            // Each pair carries the coat's centre line and its colour.
            for (auto [x, color] : {std::pair{233.0, 0x3E5E3E}, {473.0, 0x5E4A3A}}) {
                line(g, {{353, 70}, {x, 80}}, pal::woodDark, 6);
                poly(g, {{x - 30, 80}, {x + 30, 80}, {x + 70, 370}, {x - 70, 370}}, color, pal::ink,
                     3);
                line(g, {{x, 84}, {x, 370}}, pal::ink, 2);
            }
            // the middle coat, its pocket open under the item
            poly(g, {{323, 90}, {383, 90}, {433, 380}, {273, 380}}, 0x2E4A6E, pal::ink, 3);
            // The pocket's upper edge is at y 240, just under the pick-up's centre, so the item
            // seems to stick out of it.
            box(g, 303, 240, 100, 60, 0x26405E, pal::ink, 2, 4);
            break;
        case 16:  // the sofa, seat cushions under the item
            box(g, 123, 120, 460, 130, 0x8A4A5A, pal::ink, 3, 26);
            box(g, 93, 190, 70, 150, 0x7A3A4A, pal::ink, 3, 22);
            box(g, 543, 190, 70, 150, 0x7A3A4A, pal::ink, 3, 22);
            // The two cushions meet at x 353 with their tops at 250, which puts the pick-up right
            // over the seam, as if lying on the seat.
            box(g, 153, 250, 200, 70, 0x9A5A6A, pal::ink, 3, 14);
            box(g, 353, 250, 200, 70, 0x9A5A6A, pal::ink, 3, 14);
            box(g, 143, 320, 420, 30, 0x6A2A3A, pal::ink, 3, 6);
            box(g, 163, 350, 18, 26, pal::woodDark);
            box(g, 525, 350, 18, 26, pal::woodDark);
            break;
        // Close-up 18 arrives here, but so would any other number that closeUp passes on, so a new
        // thing needs a case in both switches.
        default:  // the toolbox, its lid up
            poly(g, {{203, 258}, {503, 258}, {473, 150}, {233, 150}}, 0x9E2A22, pal::ink, 3);
            box(g, 318, 136, 70, 16, pal::ink, 0, 0, 6);
            // The dark strip lies between the raised lid and the front and is painted over the
            // lid's lower edge. The front starts at 268, exactly where the strip ends.
            box(g, 203, 250, 300, 18, 0x4A1410, pal::ink, 2, 2);  // its inside, dark
            box(g, 193, 268, 320, 96, pal::red, pal::ink, 3, 6);
            box(g, 193, 300, 320, 8, 0x9E2A22);
            box(g, 333, 282, 40, 14, pal::stone, pal::ink, 2, 3);  // the catch
            break;
    }
}

}  // namespace

void titleScreen(rt::Graphics& g) {
    // The title fills 800 by 480, whereas rooms, close-ups and views are 706 by 440, so positions
    // cannot be copied between them unchanged. The door is centred on x 400.
    box(g, 0, 0, 800, 480, 0x24303A);
    box(g, 340, 135, 120, 160, 0x6E4A2A, pal::woodDark, 5, 6);
    box(g, 355, 150, 90, 55, 0x7E5A3A, pal::woodDark, 2);
    box(g, 355, 220, 90, 60, 0x7E5A3A, pal::woodDark, 2);
    disc(g, 440, 215, 8, pal::brass, pal::woodDark, 2);
    titleWords(g, "KESTAVEL", "Find the way out of the locked house");
}

void helpScreen(rt::Graphics& g) {
    helpBoard(g, {
                     "Click a glowing outline to look closer; the down arrow steps back.",
                     "Click an item in a close-up to put it in your bar (right).",
                     "Drag an item from the bar onto what it fits.",
                     "Press a paper, book, phone, laptop or box in the bar to look at it.",
                     "Click a lock's wheels to turn them; type codes and press OK.",
                     "Arrows walk between the four rooms.",
                 });
}

void endScreen(rt::Graphics& g) {
    scoreBoard(g, 0x24303A);
}

void room(int n, rt::Graphics& g) {
    roomShell(g, n);
    // Spots are painted in table order, so where two overlap the later one is on top. The shell
    // has to come first, as it covers the whole scene.
    for (const auto& s : places::kSpots)
        if (s.room == n) furniture(g, s);
    outlinedText(g, kRoomNames[n], 353, 6.84, 18);
}

void deskDrawerOpen(rt::Graphics& g) {
    // This is an overlay for a room already painted. The dark box has the closed drawer's exact
    // rectangle from furniture and so hides it, knob included; the pulled-out front then overlaps
    // it lower down and is 16 wider, which makes it look nearer.
    for (const auto& s : places::kSpots)
        if (s.zoom == 1 && s.room == 1) {
            const rt::Rect r = s.area;
            box(g, r.x + 20, r.y + 40, r.width - 40, 30, 0x2B1A0C, pal::woodDark, 2, 3);
            box(g, r.x + 12, r.y + 58, r.width - 24, 32, pal::woodLight, pal::woodDark, 2, 3);
            box(g, r.x + 18, r.y + 58, r.width - 36, 8, 0x3B2412);  // its inside, empty
            disc(g, r.x + r.width / 2, r.y + 76, 5, pal::brass);
        }
}

void closeUp(int n, rt::Graphics& g) {
    // A number with no spot keeps room 1's colours and an empty caption. The search does not stop
    // at a match, so if two spots shared a close-up the last one would decide.
    int roomOf = 1;
    const char* caption = "";
    for (const auto& s : places::kSpots)
        if (s.zoom == n) {
            roomOf = s.room;
            caption = s.caption;
        }
    // Wall and edge, and floor top and bottom, get equal colours, which keeps the backdrop as flat
    // as the room it belongs to. The fields must stay in the order the struct declares them.
    artkit::draw::closeUpBackdrop(g, {.wall = kWall[roomOf],
                                      .wallEdge = kWall[roomOf],
                                      .floorY = 300,
                                      .floorTop = kFloor[roomOf],
                                      .floorBottom = kFloor[roomOf],
                                      .rim = 3,
                                      .width = 706,
                                      .height = 440});
    outlinedText(g, caption, 353, 8.84, 18);
    // Only close-ups with scenery of their own are listed. The rest end with backdrop and caption,
    // as those with a clip get their picture from the clip's frames.
    switch (n) {
        case 7:   // the plant: the item lies in its pot, among the leaves
        case 10:  // the coats: the item sticks out of a pocket
        case 16:  // the sofa: the item lies on its seat
        case 18:  // the toolbox: the item lies in it, opened
            closeUpThing(n, g);
            break;
        case 4:
        case 12:
        case 13:
        case 15:
        case 22:
        case 23:  // a surface the things lie on
            // The board's top at y 270 is the height things rest on; its legs are drawn from the
            // board's lower edge at 294.
            box(g, 120, 270, 466, 24, pal::woodLight, pal::woodDark, 3, 4);
            box(g, 140, 294, 20, 80, pal::woodDark);
            box(g, 546, 294, 20, 80, pal::woodDark);
            break;
        case 8:  // the socket, big
            box(g, 450, 120, 120, 120, pal::white, pal::ink, 3, 10);
            disc(g, 490, 180, 9, pal::ink);
            disc(g, 530, 180, 9, pal::ink);
            box(g, 150, 270, 420, 20, pal::woodLight, pal::woodDark, 2, 4);
            break;
        case 21:
            box(g, 153, 90, 400, 220, 0xD8D0B8, pal::ink, 3, 6);
            text(g, "scratched into the plaster:", 353, 118.84, 18, 0x5A4A3A, false, 1);
            // The digits come from the shared answers, so the clue changes together with the lock
            // that reads them. The top 165.36 is 210 less 0.62 * 72, which centres them on y 210.
            text(g, kDigits, 353, 165.36, 72, 0x3A2A1A, true, 1);
            text(g, "(the keypad by the door)", 353, 275.08, 16, 0x5A4A3A, false, 1);
            break;
        default:
            break;
    }
}

void view(int n, rt::Graphics& g) {
    // Every view starts with the full dark ground and framed panel, which cover whatever was
    // painted before. Views 1, 3, 4 and 7 add just a title here.
    box(g, 0, 0, 706, 440, 0x1C2630);
    box(g, 40, 40, 626, 360, 0x2C3A46, pal::brass, 3, 14);
    switch (n) {
        case 1:
            outlinedText(g, "Clue paper", 353, 48.84, 18);
            break;
        case 2:  // the book, open: the remote's code
            // The pages mirror each other about the spine at x 353, and their texts are centred at
            // 238 and 468, halfway between the spine and each outer edge.
            poly(g, {{123, 100}, {353, 120}, {353, 360}, {123, 340}}, pal::paper, pal::ink, 2);
            poly(g, {{583, 100}, {353, 120}, {353, 360}, {583, 340}}, pal::paper, pal::ink, 2);
            text(g, "Remote drawer:", 238, 168.84, 18, pal::ink, true, 1);
            text(g, kRemoteCode, 468, 205.2, 40, pal::red, true, 1);
            text(g, "left to right", 468, 280.7, 15, pal::ink, false, 1);
            outlinedText(g, "Book", 353, 48.84, 18);
            break;
        case 3:
            outlinedText(g, "Wire", 353, 48.84, 18);
            break;
        case 4:
            outlinedText(g, "Harddisk", 353, 48.84, 18);
            break;
        case 5:  // the opened harddisk
            // At three times its size the platter's radius of 26 becomes 78, so it spans y 122 to
            // 278 and stays clear of the line of text at 338.
            placed(g, itemPicture(21), 353, 200, 3);
            outlinedText(g, "Harddisk: its platter reads \"EXIT BY BIKE\"", 353, 338.84, 18);
            break;
        case 6:  // the phone
            box(g, 263, 70, 180, 320, 0x222228, pal::ink, 3, 20);
            box(g, 278, 95, 150, 260, 0x4FA3D5, 0, 0, 6);
            // The note lies within the phone's screen, 130 of its 150 pixels wide, so a longer
            // text needs a smaller size than 15.
            note(g, 353, 180, 130, 90, "Feed the pig", 15);
            text(g, "four coins", 353, 255.7, 15, pal::white, true, 1);
            break;
        case 7:
            outlinedText(g, "Piggy bank", 353, 48.84, 18);
            break;
        case 8:  // the laptop
            box(g, 173, 90, 360, 220, 0x3A3F47, pal::ink, 3, 8);
            box(g, 193, 110, 320, 180, 0x1E3A5A, 0, 0, 4);
            text(g, "NO DISK", 353, 161.4, 30, pal::white, true, 1);
            text(g, "battery low", 353, 220.08, 16, pal::sky, false, 1);
            poly(g, {{143, 310}, {563, 310}, {593, 350}, {113, 350}}, 0x8C9199, pal::ink, 2);
            break;
        default:
            break;
    }
}

void exitScene(rt::Graphics& g) {
    box(g, 0, 0, 706, 440, pal::sky);
    // The horizon at y 300, the grass colour and the path's far end from 336 to 370 are the same
    // as in the ending clip, so the landscape keeps its place when one follows the other.
    box(g, 0, 300, 706, 140, 0x6E8E4E);
    poly(g, {{300, 440}, {406, 440}, {370, 300}, {336, 300}}, pal::stone);
}

}  // namespace kestavel::art
