// The six rooms, the exit scene, the close-ups and the item views' backdrops.
#include <artkit/palette.h>

#include "answers.h"
#include "art.h"
#include "places.h"

namespace vostrane::art {

namespace pal = artkit::palette;

namespace {

void safeFront(rt::Graphics& g, const rt::Rect& r, uint32_t color) {
    box(g, r.x + 20, r.y + 20, r.width - 40, r.height - 30, color, pal::ink, 3, 8);
    for (int i = 0; i < 4; ++i) box(g, r.x + 36 + 26.0 * i, r.y + 60, 20, 30, pal::paper);
    disc(g, r.x + r.width - 44, r.y + r.height - 40, 8, pal::brass);
}

void plant(rt::Graphics& g, const rt::Rect& r) {
    box(g, r.x + 60, r.y + 160, 60, 60, 0xA0522D, pal::ink, 2, 6);
    for (int i = 0; i < 7; ++i) {
        g.beginFill(i % 2 ? pal::leaf : pal::leafDark);
        g.drawEllipse(r.x + 20 + 20.0 * (i % 4), r.y + 20 + 34.0 * (i / 2), 70, 40);
        g.endFill();
    }
}

void drawPage1(rt::Graphics& g) {
    room(g, 0xC9B79C, 0x8F7B5E, pal::woodLight);
    auto& h = places::hotspot;
    box(g, h[1].x + 25, h[1].y + 25, h[1].width - 50, h[1].height - 50, pal::paper, pal::ink, 2);
    text(g, "note", h[1].x + h[1].width / 2, h[1].y + 55, 18, pal::ink, true, 1);
    safeFront(g, h[2], kScissorLock);
    plant(g, h[3]);
}

void drawPage2(rt::Graphics& g) {
    room(g, 0xA9C4B5, 0x6C8A7A, pal::wood);
    auto& h = places::hotspot;
    box(g, h[4].x + 20, h[4].y + 30, h[4].width - 40, h[4].height - 60, pal::stoneDark, pal::ink, 3,
        10);
    for (int n = 1; n <= 5; ++n) disc(g, h[4].x + 20 + 35.0 * n, h[4].y + 85, 13, pal::stone);
    safeFront(g, h[5], kMagnetLock);
}

void drawPage3(rt::Graphics& g) {
    room(g, 0xD8C3A5, 0x9A8060, pal::woodLight);
    auto& h = places::hotspot;
    box(g, h[6].x + 20, h[6].y + 15, h[6].width - 40, h[6].height - 30, 0xF6E7B0, pal::ink, 2);
    text(g, "poster", h[6].x + h[6].width / 2, h[6].y + 60, 18, pal::ink, true, 1);
    disc(g, h[7].x + h[7].width / 2, h[7].y + h[7].height / 2, 55, pal::white, pal::ink, 4);
    box(g, h[8].x + 25, h[8].y + 25, h[8].width - 50, h[8].height - 45, kPassword, pal::ink, 3, 8);
    box(g, h[8].x + 55, h[8].y + 55, h[8].width - 110, 30, pal::white);
    text(g, "??", h[8].x + h[8].width / 2, h[8].y + 56, 22, pal::ink, true, 1);
}

void drawPage4(rt::Graphics& g) {
    room(g, 0xB5A9C9, 0x776C8E, pal::wood);
    auto& h = places::hotspot;
    safeFront(g, h[9], kBladeLock);
    plant(g, h[10]);
    safeFront(g, h[11], kKeyLock);
}

void drawPage5(rt::Graphics& g) {
    room(g, 0xC9BFA0, 0x8E8460, pal::woodLight);
    auto& h = places::hotspot;
    box(g, h[12].x + 20, h[12].y + 40, h[12].width - 40, h[12].height - 60, pal::wood,
        pal::woodDark, 4, 8);
    box(g, h[12].x + h[12].width / 2 - 14, h[12].y + 70, 28, 30, pal::brass, pal::ink, 2);
    safeFront(g, h[13], kBaitLock);
}

void drawPage6(rt::Graphics& g) {
    g.beginLinearFill({{0, pal::sky}, {1, 0xD6ECF5}}, 0, 0, 0, 240);
    g.drawRect(0, 0, 800, 240);
    g.endFill();
    box(g, 0, 240, 800, 164, pal::leaf);
    auto& h = places::hotspot;
    g.beginFill(0x2F7FB0);
    g.drawEllipse(h[14].x + 10, h[14].y + 20, h[14].width - 20, h[14].height - 30);
    g.endFill();
    box(g, h[15].x + 30, h[15].y + 20, h[15].width - 60, h[15].height - 30, pal::woodDark, pal::ink,
        4, 6);
    disc(g, h[15].x + h[15].width - 50, h[15].y + 170, 8, pal::brass);
}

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
                                 "A thick bush",
                                 "The green safe",
                                 "",  // the chest draws its own, locked or open
                                 "The orange safe",
                                 "The pond",
                                 "The garden door"};

}  // namespace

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

void exitScene(rt::Graphics& g) {
    g.beginLinearFill({{0, 0xF5B971}, {1, pal::sky}}, 0, 0, 0, 260);
    g.drawRect(0, 0, 800, 260);
    g.endFill();
    box(g, 0, 260, 800, 220, 0x2F7FB0);
}

void closeUp(rt::Graphics& g, int n) {
    uint32_t wall = n == 14 ? 0x5DA9D6 : n == 15 || n == 10 || n == 3 ? 0x7FB069 : 0xC9B79C;
    artkit::draw::closeUpBackdrop(g, {.wall = wall, .wallEdge = 0x3B3024});
    text(g, kCloseUpTitle[n], 400, 14, 22, pal::white, true, 1);
    if (n == 1) {
        box(g, 230, 80, 340, 230, pal::paper, pal::ink, 3, 6);
        text(g, "For the red safe:", 400, 100, 24, kScissorLock, true, 1);
        codeBoxes(g, 290, 160, answers::kScissorLock, kScissorLock, 48, pal::ink);
    } else if (n == 6) {
        box(g, 240, 70, 320, 250, 0xF6E7B0, pal::ink, 3, 4);
        text(g, "PASSWORD", 400, 92, 26, kPassword, true, 1);
        text(g, "first digit", 400, 136, 20, pal::ink, false, 1);
        codeBoxes(g, 344, 176, codePart(answers::kPassword, 0, 1), kPassword, 48, pal::ink);
    } else if (n == 7) {
        disc(g, 400, 200, 130, pal::white, pal::ink, 6);
        text(g, "PASSWORD", 400, 104, 20, kPassword, true, 1);
        text(g, "second digit", 400, 132, 18, pal::ink, false, 1);
        codeBoxes(g, 344, 170, codePart(answers::kPassword, 1, 1), kPassword, 48, pal::ink);
    }
}

void view(rt::Graphics& g, int n) {
    artkit::draw::closeUpBackdrop(g, {.wall = 0x6B5A48, .wallEdge = 0x2A2018});
    g.beginFill(0x000000, 0.35);
    g.drawRect(0, 0, 800, 404);
    g.endFill();
    static const char* titles[] = {"The wood piece", "The book", "The clue paper", "The fish bait"};
    text(g, titles[n - 16], 400, 14, 22, pal::white, true, 1);
}

}  // namespace vostrane::art
