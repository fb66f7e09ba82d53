// The close-ups: each room's wall and floor seen near, and the thing looked at drawn large,
// with the item it holds standing where its pick-up offers it.
#include <cmath>

#include "art.h"
#include "artkit/palette.h"
#include "places.h"

namespace zarvelle::art {

namespace pal = artkit::palette;

namespace {

constexpr double W = 706, H = 440;

// The near wall and floor of room `room`, the floor from `floorY` down.
void nearRoom(rt::Graphics& g, int room, double floorY) {
    switch (room) {
        case 1:  // the yard at night
            g.beginLinearFill({{0, 0x121833}, {1, 0x3A3F66}}, 0, 0, 0, floorY);
            g.drawRect(0, 0, W, floorY);
            g.endFill();
            for (int k = 0; k < 20; ++k)
                disc(g, std::fmod(k * 151.0, W), 10 + std::fmod(k * 71.0, floorY * 0.6), 1.3,
                     pal::white, 0, 0, 0.7);
            g.beginLinearFill({{0, 0x3A4A2A}, {1, 0x1E2814}}, 0, floorY, 0, H);
            g.drawRect(0, floorY, W, H - floorY);
            g.endFill();
            line(g, {{0, floorY}, {W, floorY}}, 0x1A2210, 3);
            return;
        case 2:  // the crypt's stones
            closeUpBackdrop(g, {.wall = 0x4A4450,
                                .wallEdge = 0x241E28,
                                .floorY = floorY,
                                .floorTop = 0x3E3A3A,
                                .floorBottom = 0x1E1A1A,
                                .rim = 3,
                                .width = W,
                                .height = H});
            for (double y = 0; y < floorY; y += 48)
                for (double x = std::fmod(y, 96) ? -48 : 0; x < W; x += 96)
                    box(g, x, y, 96, 48, 0, 0x1A161E, 1.5, 0, 0);
            return;
        case 3:  // the hall's papered wall
            closeUpBackdrop(g, {.wall = 0x5A3848,
                                .wallEdge = 0x2E1C24,
                                .stripes = true,
                                .floorY = floorY,
                                .floorTop = 0x5C3A22,
                                .floorBottom = 0x2E1C10,
                                .rim = 3,
                                .width = W,
                                .height = H});
            return;
        default:  // the attic's boards
            planks(g, 0, 0, W, floorY, 0x6A5038, 0x3E2C1C, 70, 0.5);
            g.beginLinearFill({{0, 0x5C4030}, {1, 0x2E2016}}, 0, floorY, 0, H);
            g.drawRect(0, floorY, W, H - floorY);
            g.endFill();
            for (double y = floorY + 30; y < H; y += 45) line(g, {{0, y}, {W, y}}, 0x3A2818, 2);
            line(g, {{0, floorY}, {W, floorY}}, 0x2A1C10, 4);
            return;
    }
}

void hook(rt::Graphics& g, double x, double y) {
    disc(g, x, y, 4, 0x5E5C57, pal::ink, 1);
}

void shedInside(rt::Graphics& g) {
    planks(g, 0, 0, W, 330, 0x5A4030, 0x3A2818, 60, 0.6);
    g.beginLinearFill({{0, 0x4A3826}, {1, 0x241A10}}, 0, 330, 0, H);
    g.drawRect(0, 330, W, H - 330);
    g.endFill();
    line(g, {{0, 330}, {W, 330}}, 0x1A120A, 4);
    // A saw and a rake on their hooks, a sack in the corner.
    hook(g, 150, 90);
    std::vector<rt::Point> saw = {{200, 96}, {200, 128}};
    for (double x = 194; x > 96; x -= 8)
        saw.push_back({x, 128 + (194 - x) * 0.45 + (int(x) % 16 ? 0 : 6)});
    saw.push_back({96, 100});
    poly(g, saw, 0xB8BEC6, pal::ink, 2);
    box(g, 196, 90, 44, 40, pal::woodDark, pal::ink, 2, 8);
    box(g, 208, 100, 22, 18, 0x5A4030, pal::ink, 1.5, 5);
    hook(g, 560, 60);
    line(g, {{560, 60}, {560, 300}}, pal::ink, 7);
    line(g, {{560, 60}, {560, 300}}, pal::woodLight, 4);
    box(g, 520, 292, 80, 10, 0x5E5C57, pal::ink, 1.5);
    for (double x = 524; x < 600; x += 12) line(g, {{x, 302}, {x, 322}}, 0x5E5C57, 3);
    poly(g, {{40, 355}, {60, 265}, {110, 255}, {140, 355}}, 0xB89A6A, pal::ink, 2);
    // The spade leans on the wall here.
    hook(g, 353, 180);
}

void rugRolledBack(rt::Graphics& g) {
    // The rug is rolled back from the bare boards, where something lies.
    poly(g, {{0, 170}, {220, 170}, {250, 440}, {0, 440}}, 0x8E2E2E, pal::ink, 2);
    poly(g, {{20, 200}, {190, 200}, {214, 420}, {20, 420}}, 0, pal::brassLight, 2, 0);
    line(g, {{232, 168}, {266, 440}}, pal::ink, 38);
    line(g, {{232, 168}, {266, 440}}, 0xA8403A, 32);
    line(g, {{226, 172}, {258, 430}}, 0x6E1E1E, 3, 0.7);
    ellipse(g, 232, 168, 18, 8, 0x6E1E1E, pal::ink, 2);
}

void smallTable(rt::Graphics& g, double x, double top, double w) {
    box(g, x, top, w, 14, pal::woodLight, pal::ink, 2, 3);
    for (double u : {x + 12, x + w - 24})
        box(g, u, top + 14, 12, 355 - top - 14, pal::wood, pal::ink, 1.5);
}

}  // namespace

void closeUp(int n, rt::Graphics& g) {
    namespace t = things;
    const places::Spot* s = places::spotOf(n);
    const int room = s ? s->room : 1;
    switch (n) {
        case 3:
            shedInside(g);
            break;
        case 10:  // a bough of the dead tree, a bat asleep under it
            nearRoom(g, 1, 380);
            line(g, {{0, 140}, {300, 118}, {500, 110}, {706, 60}}, 0x1A120E, 26);
            line(g, {{0, 140}, {300, 118}, {500, 110}, {706, 60}}, 0x3B2A22, 20);
            line(g, {{420, 112}, {520, 40}}, 0x3B2A22, 10);
            break;
        case 21:
            nearRoom(g, 1, 330);
            t::barrel(g, {243, 262, 220, 100});  // its foot clear of the down arrow
            break;
        case 2:
            nearRoom(g, 1, 250);
            break;
        case 14:
            nearRoom(g, 1, 320);
            break;
        case 5:  // the tomb's front around its door
            nearRoom(g, 1, 360);
            box(g, 170, 20, 366, 340, pal::stone, pal::stoneDark, 3);
            for (double y = 60; y < 360; y += 40)
                line(g, {{170, y}, {536, y}}, pal::stoneDark, 1.5);
            break;
        case 24:
            nearRoom(g, 1, 340);
            t::anvil(g, {173, 179, 360, 183});  // its block clear of the down arrow
            break;
        case 22:
            nearRoom(g, 1, 380);
            t::shelf(g, {183, 50, 340, 300});  // its foot clear of the down arrow
            break;
        case 1:
            nearRoom(g, 3, 380);
            t::niche(g, places::kNiche);
            break;
        case 6:
            nearRoom(g, 3, 120);
            t::coffin(g, {103, 130, 500, 240});
            break;
        case 13:
            nearRoom(g, 3, 330);
            t::chair(g, {213, 30, 280, 330});  // its legs clear of the down arrow
            break;
        case 4:
            nearRoom(g, 4, 320);
            t::crate(g, {193, 232, 320, 128});  // its foot clear of the down arrow
            break;
        case 7:
            nearRoom(g, 4, 320);
            t::basket(g, {213, 199, 280, 161});  // its foot clear of the down arrow
            break;
        case 8:
            nearRoom(g, 4, 150);
            rugRolledBack(g);
            break;
        case 11:  // the lamp hangs empty over a table; its bulb lies below
            nearRoom(g, 4, 330);
            t::lamp(g, {233, -30, 240, 210});
            smallTable(g, 213, 284, 280);
            break;
        case 17:
            nearRoom(g, 4, 282);
            t::bucket(g, {120, 160, 170, 210});
            break;
        case 18:
            nearRoom(g, 4, 270);
            t::rocks(g, {330, 180, 300, 180});
            break;
        case 20:
            nearRoom(g, 4, 360);
            t::window(g, {163, 30, 380, 300});
            break;
        case 23:  // the corner: the broom and, beside it, a stick
            nearRoom(g, 4, 330);
            line(g, {{120, 0}, {120, 330}}, 0x2A1C10, 3);
            t::broom(g, {150, 20, 150, 340});  // its head clear of the down arrow
            break;
        case 9:  // the altar's back stone, on its table, between two candles
            nearRoom(g, 2, 330);
            // The table stands on two stone legs, clear of the down arrow between them.
            box(g, 150, 318, 406, 24, pal::stone, pal::ink, 2);
            for (double x : {180.0, 456.0}) box(g, x, 342, 70, 98, pal::stoneDark, pal::ink, 2);
            for (double x : {160.0, 546.0}) {
                box(g, x - 8, 230, 16, 88, 0xE8DEC0, pal::ink, 1.5);
                poly(g, {{x - 6, 230}, {x, 208}, {x + 6, 230}}, 0xFFC040, 0xE07020, 1);
            }
            break;
        case 12:  // the bone chest, its lid's skull over the grooves
            nearRoom(g, 2, 330);
            box(g, 165, 92, 376, 250, 0x4A3426, pal::ink, 3, 6);
            disc(g, 353, 66, 30, 0xEFE8D6, pal::ink, 2);
            for (double x : {342.0, 364.0}) disc(g, x, 62, 6, pal::ink);
            box(g, 343, 84, 20, 10, 0xEFE8D6, pal::ink, 1.5, 2);
            break;
        case 15:
            nearRoom(g, 2, 330);
            t::cauldron(g, {203, 110, 300, 250});  // its fire clear of the down arrow
            break;
        default:
            nearRoom(g, room, room == 2 ? 330 : 340);
            break;
    }
}

}  // namespace zarvelle::art
