// Tambrel's clip animations, centred on each clip's origin.
#include <cmath>
#include <vector>

#include <artkit/level_drawing.h>
#include <artkit/palette.h>

#include "art.h"

namespace tambrel::art {

namespace pal = artkit::palette;

namespace {

void hint(rt::Graphics& g, const std::string& s, double y) {
    text(g, s, 0, y, 16, pal::paper, true, 1);
}

// What a kit's place holds, named as a player sees it.
std::string partName(const std::string& letter, int k) {
    static const char* kHeli[] = {"body", "rotor", "tail"};
    static const char* kLever[] = {"gear", "spring", "lever"};
    if (k < 1 || k > 3) return "";
    return letter == "h" ? kHeli[k - 1] : kLever[k - 1];
}

uint32_t openerColor(const std::string& kind) {
    return kind == "door" ? 0x6B4220 : pal::wood;
}

constexpr uint32_t kBookCover = 0x8E2F3A;

}  // namespace

namespace {

// Half a disc below (down) or above its rim line at cy.
std::vector<rt::Point> halfDisc(double cx, double cy, double r, bool down) {
    std::vector<rt::Point> pts;
    for (int k = 0; k <= 16; ++k) {
        const double a = M_PI * k / 16;
        pts.push_back({cx + r * std::cos(a), cy + (down ? 1 : -1) * r * std::sin(a)});
    }
    return pts;
}

// The toy box of the nursery: its letter blocks on the front, the lid tipping back as it opens.
void toyBoxOpening(rt::Graphics& g, double t) {
    const uint32_t red = 0xC0392B, lid = 0xA02E22;
    if (t > 0) {
        poly(g, {{-110, -10}, {110, -10}, {96, -10 - 80 * t}, {-96, -10 - 80 * t}}, lid, pal::ink,
             3);
        box(g, -104, -10, 208, 14, 0x1E1410);
    }
    box(g, -110, -10, 220, 120, red, pal::ink, 3, 6);
    const uint32_t blocks[] = {0xF2C230, 0x3A6FD0, pal::leaf};
    const char* letters[] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) {
        box(g, -84 + 58.0 * k, 20, 52, 52, blocks[k], pal::ink, 2, 5);
        text(g, letters[k], -58 + 58.0 * k, 22, 36, pal::white, true, 1);
    }
    if (t <= 0) box(g, -120, -30, 240, 24, lid, pal::ink, 3, 6);
}

// The planes book lying on its shelf: the cover swings up off the hollowed pages.
void bookOpening(rt::Graphics& g, double t) {
    box(g, -170, 100, 340, 14, pal::woodLight, pal::ink, 2);  // the shelf board
    box(g, -120, -20, 240, 120, pal::paper, pal::ink, 2, 4);  // the pages
    for (int k = 1; k < 6; ++k)
        line(g, {{-116, -20 + 20.0 * k}, {116, -20 + 20.0 * k}}, 0xD8CCB0, 1);
    if (t > 0) box(g, -70, 0, 140, 80, 0x3A2A1A, pal::ink, 2, 3);  // the hollow cut in them
    const double h = 120 * (1 - t);
    if (h > 2) {
        box(g, -124, -24, 248, h + 4, kBookCover, pal::ink, 3, 4);
        if (t < 0.4) text(g, "PLANES", 0, 20, 30, pal::brassLight, true, 1);
    }
    if (t > 0)
        poly(g, {{-124, -24}, {124, -24}, {118, -24 - 36 * t}, {-118, -24 - 36 * t}}, kBookCover,
             pal::ink, 3);
}

// The striped toy ball, its top half lifted off and set beside it.
void ballOpening(rt::Graphics& g, double t) {
    const uint32_t blue = 0x3A6FD0, band = 0xF2C230;
    const double r = 90, cy = 20;
    ellipse(g, 0, cy + r, r * 0.8, 12, pal::black, 0, 0, 0.25);
    poly(g, halfDisc(0, cy, r, true), blue, pal::ink, 3);
    box(g, -r + 6, cy + 8, 2 * r - 12, 24, band);
    if (t > 0) ellipse(g, 0, cy, r, 20 * t, 0x1E2A44, pal::ink, 2);
    // the top half, lifted up and over to the right
    const double dx = 170 * t, dy = 80 * t;  // set down on the floor
    poly(g, halfDisc(dx, cy + dy, r * (1 - 0.3 * t), false), blue, pal::ink, 3);
    if (t <= 0) {
        box(g, -r + 6, cy - 32, 2 * r - 12, 24, band);
        line(g, {{-r, cy}, {r, cy}}, pal::paper, 3);
        disc(g, -36, cy - 46, 14, pal::white, 0, 0, 0.5);
    }
}

// The wrapped gift: ribbon and bow, its lid lifted off and laid beside it.
void giftOpening(rt::Graphics& g, double t) {
    const uint32_t purple = 0x8E3FB0, lidC = 0x7A3298, ribbon = pal::brassLight;
    if (t > 0) box(g, -104, -10, 208, 14, 0x1E1410);
    box(g, -110, -10, 220, 120, purple, pal::ink, 3, 6);
    box(g, -12, -10, 24, 120, ribbon);
    const double lx = 200 * t, ly = 40 * t;
    box(g, -120 + lx, -34 + ly, 240, 26, lidC, pal::ink, 3, 6);
    box(g, -12 + lx, -34 + ly, 24, 26, ribbon);
    ellipse(g, -22 + lx, -44 + ly, 22, 12, ribbon, pal::ink, 2);
    ellipse(g, 22 + lx, -44 + ly, 22, 12, ribbon, pal::ink, 2);
    disc(g, lx, -42 + ly, 8, ribbon, pal::ink, 2);
}

}  // namespace

timeline::Animation opener(const std::string& kind, int finalFrame) {
    return [kind, finalFrame](rt::Graphics& g, int f) {
        const double t = phase(f, 2, finalFrame);
        if (kind == "door") {
            box(g, -90, -150, 180, 280, 0x1E1410, pal::ink, 3, 6);
            const double w = 180 * (1 - 0.85 * t);
            box(g, -90, -150, w, 280, openerColor(kind), pal::ink, 3, 6);
            disc(g, -90 + w - 20, 0, 8, pal::brass, pal::ink, 1.5);
        } else if (kind == "ball") {
            ballOpening(g, t);
        } else if (kind == "book") {
            bookOpening(g, t);
        } else if (kind == "gift") {
            giftOpening(g, t);
        } else {
            toyBoxOpening(g, t);
        }
        if (f == 1) hint(g, "click to open", 116);  // clear of the down arrow
    };
}

namespace {

// What the lock is set in, behind its door: the trunk, the tool chest or a safe's steel body.
void lockBody(rt::Graphics& g, const std::string& plate, uint32_t color) {
    if (plate == "trunk") {
        ellipse(g, 0, -118, 250, 28, pal::tealLight, pal::ink, 3);
        box(g, -250, -118, 500, 250, color, pal::ink, 3, 6);
        for (double x : {-220.0, 190.0}) box(g, x, -140, 30, 272, pal::woodDark, pal::ink, 2);
    } else if (plate == "tool chest") {
        box(g, -250, -140, 500, 280, color, pal::ink, 3, 8);
        for (double x : {-236.0, 172.0})
            for (int k = 0; k < 4; ++k) {
                box(g, x, -126 + 66.0 * k, 64, 56, 0xA32E22, pal::ink, 2, 4);
                box(g, x + 12, -102 + 66.0 * k, 40, 8, 0xB8B8B8, pal::ink, 1.5, 3);
            }
    } else {
        box(g, -230, -140, 460, 280, pal::stoneDark, pal::ink, 3, 10);
        for (double x : {-210.0, 180.0}) box(g, x, -100, 30, 40, 0x8C8A84, pal::ink, 2, 4);
    }
}

}  // namespace

timeline::Animation lockCase(const std::string& plate, int finalFrame, uint32_t color) {
    return [plate, finalFrame, color](rt::Graphics& g, int f) {
        const double t = phase(f, 2, finalFrame);
        lockBody(g, plate, color);
        box(g, -160, -110, 320, 220, 0x1E1410, pal::ink, 3, 10);
        const double w = 320 * (1 - 0.8 * t);
        box(g, -160, -110, w, 220, color, pal::ink, 3, 10);
        if (f == 1) {
            text(g, plate, 0, -100, 20, pal::paper, true, 1);
            hint(g, "click a wheel to turn it", 60);
        }
    };
}

timeline::Animation cage(int finalFrame) {
    return [finalFrame](rt::Graphics& g, int f) {
        const double t = phase(f, 2, finalFrame);
        // the cage of the workshop: a domed top, bars and a base; the piece waits inside
        ellipse(g, 0, -120, 120, 34, 0xB8B8B8, pal::ink, 2);
        for (int k = 0; k <= 8; ++k) {
            double x = -120 + 30.0 * k;
            if (k >= 3 && k <= 5) continue;
            line(g, {{x, -120}, {x, 96}}, 0x6A6A6A, 4);
        }
        line(g, {{-110, 10}, {110, 10}}, pal::woodDark, 5);  // the perch
        // The door swings aside once its screws are out.
        const double dx = 140 * t;
        for (int k = 3; k <= 5; ++k) {
            double x = -120 + 30.0 * k + dx;
            line(g, {{x, -100}, {x, 96}}, 0x505050, 4);
        }
        if (t < 1)
            for (int k = 0; k < 2; ++k)
                disc(g, -30 + 60.0 * k + dx, -90, 6, 0xC8C8C8, pal::ink, 1.5);
        box(g, -132, 96, 264, 16, 0x6A6A6A, pal::ink, 2, 4);
        if (t < 1) placed(g, item("p1", 1), 0, 56, 1.2);  // the piece on the cage's floor
        if (f == 1) hint(g, "the door is screwed shut", 118);
    };
}

timeline::Animation piggy(int finalFrame) {
    return [finalFrame](rt::Graphics& g, int f) {
        const double t = phase(f, 2, finalFrame / 2);
        const double crack = phase(f, finalFrame / 2, finalFrame);
        piggyShape(g, 0, 0, 1.3, crack);
        if (t > 0 && t < 1) disc(g, -26, -150 + 60 * t, 14, pal::brass, 0x8A6414, 2);
        if (f == 1) hint(g, "a slot for a coin", 116);
    };
}

timeline::Animation partBoard(const std::string& letter, int finalFrame) {
    return [letter, finalFrame](rt::Graphics& g, int f) {
        const double t = phase(f, 2, finalFrame);
        box(g, -180, -90, 360, 170, 0x3E4A5A, pal::brass, 3, 12);
        for (int k = 1; k <= 3; ++k) {
            double x = -110.0 + 110.0 * (k - 1);
            box(g, x - 40, -50, 80, 80, 0x2A323E, pal::hotspot, 2, 8);
            text(g, partName(letter, k), x, 34, 14, pal::paper, false, 1);
        }
        if (t > 0 && t < 1) disc(g, 0, -10, 60 + 120 * t, pal::brassLight, 0, 0, 0.4 * (1 - t));
        if (f == 1) hint(g, "drag the three parts here", 88);
    };
}

timeline::Animation clueBoard() {
    return [](rt::Graphics& g, int f) {
        box(g, -210, -90, 420, 200, 0x3E4A5A, pal::brass, 3, 12);
        for (int k = 1; k <= 3; ++k)
            box(g, -130.0 + 130.0 * (k - 1) - 50, -60, 100, 120, 0x2A323E, pal::hotspot, 2, 8);
        if (f == 1) {
            hint(g, "drop the three pieces here", 120);
        } else {
            hint(g, "click each card to turn it; its number", 116);
            hint(g, "shows when you open the board again", 138);
        }
    };
}

timeline::Animation clueCard(int n, const std::string& digit, int frames) {
    return [n, digit, frames](rt::Graphics& g, int f) {
        // The card narrows to its edge and opens out again, blank until it counts: only at its
        // last frame, where it stands when the board is opened again, does the digit show.
        const double t = phase(f, 2, frames - 1);
        const double w = 46 * std::abs(std::cos(t * M_PI));
        const bool front = t < 0.5;
        box(g, -w, -56, 2 * w, 112, front ? 0x2A323E : pal::paper, pal::ink, 2, 8);
        if (f == 1) item("p" + std::to_string(n), 1.6)(g);
        if (f == frames - 1) text(g, "?", 0, -30, 56, pal::stone, true, 1);
        if (f == frames) {
            box(g, -w, -56, 2 * w, 112, pal::paper, pal::leaf, 4, 8);
            text(g, "wheel " + std::to_string(n), 0, -48, 14, pal::ink, false, 1);
            text(g, digit, 0, -30, 56, pal::ink, true, 1);
        }
    };
}

timeline::Animation landing(int lastFrame) {
    return [lastFrame](rt::Graphics& g, int f) {
        const double t = phase(f, 2, lastFrame - 30);
        const double y = -240 * (1 - t);
        box(g, -44, y - 46, 88, 6, 0x707070, pal::ink, 1, 3);  // the rotor, turning
        box(g, -28 + 20 * std::sin(f * 0.9), y - 47, 56 - 40 * std::abs(std::sin(f * 0.9)), 8,
            0x505050, 0, 0, 3, 0.6);
        ellipse(g, 0, y - 20, 40, 26, 0xF2C230, pal::ink, 2);
        ellipse(g, 14, y - 26, 16, 12, 0x9CD6F0, pal::ink, 1.5);
        box(g, -90, y - 24, 50, 8, 0xF2C230, pal::ink, 1.5, 3);
        line(g, {{-24, y + 8}, {24, y + 8}}, pal::ink, 4);
        if (f >= lastFrame - 30) text(g, "Landed!", 0, -120, 30, pal::white, true, 1);
    };
}

}  // namespace tambrel::art
