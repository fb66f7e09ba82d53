// Tambrel's clip animations, centred on each clip's origin.
#include <cmath>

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
    if (kind == "box") return 0xC0392B;
    if (kind == "book") return pal::wood;
    if (kind == "ball") return 0x3A6FD0;
    if (kind == "door") return 0x6B4220;
    return 0x8E3FB0;  // the gift
}

}  // namespace

timeline::Animation opener(const std::string& kind, int finalFrame) {
    return [kind, finalFrame](rt::Graphics& g, int f) {
        const double t = phase(f, 2, finalFrame);
        const uint32_t c = openerColor(kind);
        if (kind == "door") {
            box(g, -90, -150, 180, 280, 0x1E1410, pal::ink, 3, 6);
            const double w = 180 * (1 - 0.85 * t);
            box(g, -90, -150, w, 280, c, pal::ink, 3, 6);
            disc(g, -90 + w - 20, 0, 8, pal::brass, pal::ink, 1.5);
        } else if (kind == "ball") {
            disc(g, 0, 20, 90, 0x1E2A44, 0, 0, t);
            ellipse(g, 0, 20 - 110 * t, 92, 92 * (1 - 0.5 * t), c, pal::ink, 3);
            if (t < 1) disc(g, 0, 20, 90, c, pal::ink, 3, 1 - t);
            line(g, {{-90, 20}, {90, 20}}, pal::paper, 3, 1 - t);
        } else {
            box(g, -110, -10, 220, 120, c, pal::ink, 3, 6);
            box(g, -95, 0, 190, 95, 0x1E1410, 0, 0, 4, t);
            const double lift = 100 * t;
            box(g, -120, -34 - lift, 240, 26, c, pal::ink, 3, 6);
            if (kind == "book") text(g, "PLANES", 0, 40, 26, pal::brassLight, true, 1);
            if (kind == "gift")
                box(g, -10, -34 - lift, 20, 144 + lift, pal::brassLight, 0, 0, 0, 1 - t);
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
        box(g, -120, -130, 240, 240, 0xE8E0C8, 0x8A8A8A, 3, 12, 0.25);
        for (int k = 0; k <= 8; ++k) {
            double x = -120 + 30.0 * k;
            if (k >= 3 && k <= 5) continue;
            line(g, {{x, -130}, {x, 110}}, 0x8A8A8A, 4);
        }
        // The door swings aside once its screws are out.
        const double dx = 140 * t;
        for (int k = 3; k <= 5; ++k) {
            double x = -120 + 30.0 * k + dx;
            line(g, {{x, -100}, {x, 110}}, 0x6A6A6A, 4);
        }
        if (t < 1)
            for (int k = 0; k < 2; ++k)
                disc(g, -30 + 60.0 * k + dx, -90, 6, 0xC8C8C8, pal::ink, 1.5);
        if (f == 1) hint(g, "the door is screwed shut", 116);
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

timeline::Animation partBoard(const std::string& title, const std::string& letter, int finalFrame) {
    return [title, letter, finalFrame](rt::Graphics& g, int f) {
        const double t = phase(f, 2, finalFrame);
        box(g, -180, -90, 360, 170, 0x3E4A5A, pal::brass, 3, 12);
        text(g, title, 0, -84, 17, pal::paper, true, 1);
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
