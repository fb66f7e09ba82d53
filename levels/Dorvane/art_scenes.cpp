// The screens, the three pages, the exit scene, the close-ups and the sheet's view.
#include <artkit/palette.h>

#include "answers.h"
#include "art.h"
#include "places.h"

namespace dorvane::art {

namespace pal = artkit::palette;
using artkit::draw::codeBoxes;
using artkit::draw::placed;

namespace {

void titleBackdrop(rt::Graphics& g) {
    g.beginLinearFill({{0, 0x2F5C23}, {1, 0x142A10}}, 0, 0, 0, 480);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    box(g, 60, 40, 680, 230, pal::leafDark, pal::brass, 4, 18);
}

// A clue: the code in the colour of the lock it opens, under that lock's name.
void clueCard(rt::Graphics& g, const LockLook& look, const std::string& code) {
    const double n = double(code.size());
    const double w = 44 * n + 44 * 0.22 * (n - 1);  // as codeBoxes spaces them
    box(g, -w / 2 - 24, -70, w + 48, 130, pal::paper, look.color, 4, 8);
    text(g, look.plate, 0, -60, 16, look.color, true, 1);
    codeBoxes(g, -w / 2, -26, code, look.color, 44, pal::stone);
}

// The chest's code with only the digit of picture `n` (1 .. 4) shown.
std::string chestDigit(int n) {
    std::string code(std::string(answers::kChest).size(), '?');
    code[n - 1] = answers::kChest[n - 1];
    return code;
}

void picture(rt::Graphics& g, int n) {
    box(g, -140, -110, 280, 210, pal::brass, pal::ink, 4, 4);
    box(g, -124, -94, 248, 178, 0xDCE8C8);
    disc(g, -80 + 40 * (n - 1), -66, 12, 0xD62B3A);
    line(g, {{-124, 50}, {-60, 30}, {0, 48}, {60, 26}, {124, 46}}, pal::leaf, 6);
    clueCard(g, kChest, chestDigit(n));
}

void post(rt::Graphics& g) {
    box(g, -8, 60, 16, 60, pal::woodDark, pal::ink, 2);
}

void cupboard(rt::Graphics& g) {
    box(g, -150, -110, 300, 230, pal::wood, pal::ink, 4, 6);
    box(g, -134, -94, 268, 198, pal::woodDark);
    for (double y : {-30.0, 50.0}) box(g, -134, y, 268, 10, pal::woodLight, pal::ink, 1);
    disc(g, -90, -50, 18, pal::paper, pal::ink, 2);
    box(g, -40, -70, 30, 40, 0x9CC9E0, pal::ink, 2, 4);
}

void bush(rt::Graphics& g) {
    for (auto [x, y, r] : {std::tuple{-90.0, 40.0, 60.0}, {0.0, 10.0, 80.0}, {90.0, 40.0, 60.0}})
        disc(g, x, y, r, pal::leaf, pal::leafDark, 3);
    for (auto [x, y] : {std::pair{-60.0, 0.0}, {30.0, -30.0}, {70.0, 30.0}})
        disc(g, x, y, 6, 0xF7F0F0);
}

void window(rt::Graphics& g) {
    box(g, -150, -110, 300, 220, pal::woodLight, pal::ink, 4);
    box(g, -136, -96, 272, 192, pal::sky);
    ellipse(g, -40, 96, 160, 70, pal::leaf);
    ellipse(g, 90, 100, 120, 60, pal::leafDark);
    disc(g, 90, -50, 22, pal::brassLight);
    box(g, -4, -96, 8, 192, pal::woodLight);
    box(g, -136, -4, 272, 8, pal::woodLight);
}

void melonPatch(rt::Graphics& g) {
    ellipse(g, 0, 40, 170, 70, 0x6B4A2B, pal::ink, 2);
    for (auto [x, y] : {std::pair{-90.0, 20.0}, {-20.0, 50.0}, {60.0, 20.0}, {120.0, 50.0}})
        ellipse(g, x, y, 28, 14, pal::leaf, pal::leafDark, 2);
    line(g, {{-150, 30}, {-60, 10}, {20, 40}, {140, 20}}, pal::leafDark, 3);
}

void berryTree(rt::Graphics& g) {
    box(g, -16, 10, 32, 110, pal::woodDark, pal::ink, 2);
    disc(g, 0, -40, 100, pal::leaf, pal::leafDark, 3);
    for (auto [x, y] : {std::pair{-50.0, -60.0}, {-20.0, 0.0}, {40.0, -80.0}})
        disc(g, x, y, 7, 0x3B2A7A);
}

void well(rt::Graphics& g) {
    poly(g, {{-110, -60}, {0, -120}, {110, -60}}, 0xA0522D, pal::ink, 3);
    box(g, -90, -60, 10, 90, pal::woodDark);
    box(g, 80, -60, 10, 90, pal::woodDark);
    box(g, -100, 20, 200, 90, pal::stone, pal::ink, 3, 6);
    for (double y : {45.0, 75.0}) line(g, {{-100, y}, {100, y}}, pal::stoneDark, 2);
    ellipse(g, 0, 20, 100, 16, 0x1E2A30, pal::ink, 2);
}

void cart(rt::Graphics& g) {
    box(g, -160, 40, 320, 40, pal::wood, pal::ink, 3, 4);
    disc(g, -110, 90, 22, pal::woodDark, pal::ink, 3);
    disc(g, 110, 90, 22, pal::woodDark, pal::ink, 3);
}

// The sign, the birdhouse, the board and the barrel each carry one lock's code.
void clueThing(rt::Graphics& g, int n) {
    switch (n) {
        case 8:  // the calendar
            box(g, -130, -100, 260, 190, pal::white, pal::ink, 3, 4);
            for (double x : {-80.0, 0.0, 80.0}) disc(g, x, -100, 7, pal::stoneDark);
            clueCard(g, kBlueSafe, answers::kBlueSafe);
            break;
        case 11:
            post(g);
            clueCard(g, kBerryBox, answers::kBerryBox);
            break;
        case 13:  // the birdhouse
            poly(g, {{-160, -70}, {0, -130}, {160, -70}}, 0xA0522D, pal::ink, 3);
            post(g);
            clueCard(g, kMelonBox, answers::kMelonBox);
            break;
        case 15:  // the notice board
            box(g, -130, -100, 260, 190, 0xB5835A, pal::ink, 4, 4);
            clueCard(g, kShedSafe, answers::kShedSafe);
            break;
        case 17:  // the barrel
            ellipse(g, 0, 0, 150, 120, pal::wood, pal::ink, 4);
            clueCard(g, kBarrelBox, answers::kBarrelBox);
            break;
        default:
            break;
    }
}

const LockLook* lockIn(int n) {
    switch (n) {
        case 5:
            return &kChest;
        case 9:
            return &kBlueSafe;
        case 12:
            return &kBerryBox;
        case 14:
            return &kMelonBox;
        case 16:
            return &kCrate;
        case 22:
            return &kShedSafe;
        case 23:
            return &kBarrelBox;
        default:
            return nullptr;
    }
}

// The clip that stands in a close-up draws itself there; the pages draw its first frame.
bool heldByClip(int n) {
    return lockIn(n) || n == 6 || n == 7 || n == 24;
}

bool outdoors(int n) {
    return std::string(places::hotspot.spots[n - 1].scene) != "page1";
}

void garden(rt::Graphics& g, uint32_t ground) {
    g.beginLinearFill({{0, pal::sky}, {1, 0xD8ECF2}}, 0, 0, 0, 220);
    g.drawRect(0, 0, 800, 220);
    g.endFill();
    box(g, 0, 200, 800, 204, ground);
}

}  // namespace

void thing(rt::Graphics& g, int n) {
    if (const LockLook* look = lockIn(n)) {
        lockBox(g, 1, 10, *look);
        for (int i = 0; i < 4; ++i) box(g, -100 + 52 * i, -50, 44, 84, pal::white, pal::ink, 2, 6);
        return;
    }
    switch (n) {
        case 1:
        case 2:
        case 3:
        case 4:
            picture(g, n);
            break;
        case 6:
            pond(g, 1);
            break;
        case 7:
            placed(
                g, [](rt::Graphics& d) { shedDoor(d, 1); }, 0, 0, 0.75);
            break;
        case 10:
            cupboard(g);
            break;
        case 18:
            bush(g);
            break;
        case 19:
            window(g);
            break;
        case 20:
            melonPatch(g);
            break;
        case 21:
            berryTree(g);
            break;
        case 24:
            cart(g);
            for (double x : {-105.0, 0.0, 105.0})
                box(g, x - 48, -20, 96, 60, pal::woodLight, pal::ink, 2);
            break;
        case 25:
            well(g);
            break;
        default:
            clueThing(g, n);
            break;
    }
}

void startScreen(rt::Graphics& g) {
    titleBackdrop(g);
    text(g, "DORVANE", 400, 70, 64, pal::brassLight, true, 1);
    text(g, "Fill the three fruit boxes to open the orchard gate", 400, 160, 22, pal::paper, false,
         1);
    text(g, "strawberries \u00B7 watermelons \u00B7 berries", 400, 205, 20, 0xF7B2B7, false, 1);
}

void helpScreen(rt::Graphics& g) {
    titleBackdrop(g);
    text(g, "How to play", 400, 56, 36, pal::brassLight, true, 1);
    const char* lines[] = {"Click the glowing frames to look closer; the down arrow steps back.",
                           "Click a lock's wheels to turn them. Each code is written",
                           "somewhere in the lock's own colour.",
                           "Drag items from the shelf below onto what they fit.",
                           "Put every fruit in its box in the cart by the gate."};
    for (int i = 0; i < 5; ++i) text(g, lines[i], 400, 110 + 30 * i, 18, pal::paper, false, 1);
}

void endScreen(rt::Graphics& g) {
    titleBackdrop(g);
    text(g, "You opened the gate!", 400, 80, 50, pal::brassLight, true, 1);
    text(g, "The fruit cart rolls out into the orchard.", 400, 170, 24, pal::paper, false, 1);
}

void page(rt::Graphics& g, int n) {
    if (n == 1)
        artkit::draw::room(g, 0xE9D8B4, 0xC9B48A, pal::woodLight);
    else
        garden(g, n == 2 ? 0x7BAF5A : 0xB9A682);
    const std::string label = "page" + std::to_string(n);
    for (int k = 1; k <= 25; ++k) {
        const auto& spot = places::hotspot.spots[k - 1];
        if (label != spot.scene) continue;
        const double s = std::min(spot.box.width / 340, spot.box.height / 260);
        placed(
            g, [k](rt::Graphics& d) { thing(d, k); }, spot.box.x + spot.box.width / 2,
            spot.box.y + spot.box.height / 2, s);
    }
}

void exitScene(rt::Graphics& g) {
    garden(g, 0xB9A682);
    box(g, 230, 50, 20, 300, pal::stoneDark, pal::ink, 2);
    box(g, 550, 50, 20, 300, pal::stoneDark, pal::ink, 2);
    for (double x : {300.0, 400.0, 500.0}) {
        box(g, x - 8, 150, 16, 70, pal::woodDark);
        disc(g, x, 140, 40, pal::leaf, pal::leafDark, 2);
    }
}

void closeUp(rt::Graphics& g, int n) {
    artkit::draw::Backdrop b;
    if (outdoors(n))
        b = {.wall = pal::sky,
             .wallEdge = 0xD8ECF2,
             .floorY = 300,
             .floorTop = 0x7BAF5A,
             .floorBottom = 0x4E7A3A,
             .rim = 0};
    else
        b = {.wall = 0xE9D8B4,
             .wallEdge = 0xC9B48A,
             .stripes = true,
             .floorY = 320,
             .floorTop = pal::woodLight,
             .floorBottom = pal::woodDark,
             .rim = 4};
    artkit::draw::closeUpBackdrop(g, b);
    if (n == 24) {
        // The cart the three boxes stand on, as wide as the view.
        box(g, 40, 280, 720, 50, pal::wood, pal::ink, 4, 6);
        disc(g, 160, 345, 40, pal::woodDark, pal::ink, 4);
        disc(g, 640, 345, 40, pal::woodDark, pal::ink, 4);
    }
    if (!heldByClip(n))
        placed(
            g, [n](rt::Graphics& d) { thing(d, n); }, 400, 190, 1.2);
}

void view(rt::Graphics& g, int) {
    box(g, 170, 80, 460, 290, pal::paper, pal::ink, 3, 6);
    text(g, "A sheet from the cottage", 400, 96, 20, pal::ink, true, 1);
    placed(
        g, [](rt::Graphics& d) { clueCard(d, kCrate, answers::kCrate); }, 400, 240, 1.3);
}

}  // namespace dorvane::art
