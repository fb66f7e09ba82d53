// The clips' frames: safes, the button panel, the password box, the targets and the ending.
#include <algorithm>
#include <cmath>

#include <artkit/palette.h>

#include "answers.h"
#include "art.h"

namespace vostrane::art {

namespace pal = artkit::palette;

namespace {
void clueCard(rt::Graphics& g, const std::string& title, const std::string& code, uint32_t color) {
    box(g, -150, -80, 300, 150, pal::paper, color, 4, 8);
    text(g, title, 0, -70, 20, color, true, 1);
    codeBoxes(g, -100, -30, code, color, 40, pal::ink);
}
}  // namespace

void lockSafe(rt::Graphics& g, int frame, int finalFrame, uint32_t color,
              const std::string& plate) {
    box(g, -170, -130, 340, 260, pal::stoneDark, pal::ink, 4, 10);
    box(g, -150, -110, 300, 220, 0x1E1A16);
    double open = phase(frame, 1, finalFrame);
    if (frame == finalFrame) {
        box(g, -150, -110, 20, 220, color, pal::ink, 2);
        return;
    }
    double w = 300 * (1 - open);
    box(g, -150, -110, std::max(w, 12.0), 220, color, pal::ink, 3, 6);
    if (frame == 1) {
        text(g, plate, 0, -100, 20, pal::white, true, 1);
        text(g, "click a wheel to turn it", 0, 68, 15, pal::white, false, 1);
        disc(g, 126, 0, 10, pal::brass, pal::ink, 2);
    }
}

void panelButton(rt::Graphics& g, int n) {
    disc(g, 0, 0, 30, kButton[n], pal::ink, 4);
    disc(g, -8, -9, 8, pal::white);
}

void buttonPanel(rt::Graphics& g, int frame, int finalFrame) {
    box(g, -200, -100, 400, 200, pal::stoneDark, pal::ink, 4, 14);
    if (frame == 1) {
        text(g, "press in the right order", 0, 40, 18, pal::white, true, 1);
        return;
    }
    double open = phase(frame, 1, finalFrame);
    box(g, -120, -70, 240, 140, 0x1E1A16);
    // The lid rolls up inside the panel.
    box(g, -120, -70, 240, std::max(140 * (1 - open), 8.0), pal::stone, pal::ink, 3, 8);
}

void passwordLock(rt::Graphics& g, int frame, int finalFrame) {
    box(g, -170, -130, 340, 260, kPassword, pal::ink, 4, 12);
    if (frame == 1) {
        text(g, "PASSWORD", 0, -118, 22, pal::white, true, 1);
        text(g, "click the box, type two digits, press OK", 0, 96, 14, pal::paper, false, 1);
        return;
    }
    double open = phase(frame, 1, finalFrame);
    box(g, -150, -110, 300, 220, 0x1E1A16);
    if (frame == finalFrame) {
        clueCard(g, "For the purple safe:", answers::kBladeLock, kBladeLock);
        return;
    }
    box(g, -150, -110, 300 * (1 - open) + 8, 220, kPassword, pal::ink, 2, 6);
}

void leaf(rt::Graphics& g, int frame) {
    // the plant of the room, its leaves cut apart to show what they hid
    plantShape(g, 0, 140, 1.1, phase(frame, 1, 36));
    if (frame == 1) text(g, "thick leaves: cut them", 0, -150, 16, pal::white, true, 1);
}

void bush(rt::Graphics& g, int frame) {
    double cut = phase(frame, 1, 19);
    if (cut > 0.5) {  // the card was hidden on a stake in the bush
        box(g, -6, 60, 12, 70, pal::woodDark, pal::ink, 2);
        clueCard(g, "For the green safe:", answers::kKeyLock, kKeyLock);
    }
    // the bush of the room, cut down to its stump
    bushShape(g, 0, 130, 380, 270 * (1 - cut));
    if (frame == 1) text(g, "too thick to pass by hand", 0, -150, 16, pal::white, true, 1);
    // The close-up's title follows the bush (the clip stands at the stage's 400, 200).
    text(g, cut < 1 ? "A thick bush" : "A cut bush", 0, 14 - 200, 22, pal::white, true, 1);
}

void box7(rt::Graphics& g, int frame) {
    // the chest of the room, its lid swinging up once the key turns
    chestShape(g, -160, -10, 320, 130, phase(frame, 1, 33));
    if (frame == 1) text(g, "locked: it needs a key", 0, -140, 16, pal::white, true, 1);
    // The close-up's title follows the chest (the clip stands at the stage's 400, 200).
    text(g, frame == 1 ? "A locked chest" : "An open chest", 0, 14 - 200, 22, pal::white, true, 1);
}

void pond(rt::Graphics& g, int frame) {
    g.beginFill(0x2F7FB0);
    g.lineStyle(4, 0x1B4F72);
    g.drawEllipse(-220, -60, 440, 200);
    g.endFill();
    g.lineStyle(0);
    box(g, 90, -160, 8, 110, pal::woodDark);  // the key's post
    if (frame == 1) {
        text(g, "a fish circles deep down: it wants bait", 0, -150, 16, pal::white, true, 1);
        return;
    }
    // the fish rises, takes the bait and drops the key on the bank
    double t = phase(frame, 1, 131);
    double fx = -120 + 220 * t, fy = 60 - 60 * std::sin(t * 3.14159);
    g.beginFill(0xE67E22);
    g.drawEllipse(fx - 30, fy - 12, 60, 24);
    g.endFill();
    if (frame < 131) {
        text(g, "the fish bites!", 0, -150, 16, pal::white, true, 1);
    }
}

void fishBaitView(rt::Graphics& g, int frame) {
    g.beginFill(kBaitLock);
    g.lineStyle(4, pal::ink);
    g.drawEllipse(-160, -70, 260, 140);
    g.endFill();
    g.beginFill(kBaitLock);
    g.drawPolygon({{100, 0}, {170, -60}, {170, 60}});
    g.endFill();
    g.lineStyle(0);
    disc(g, -110, -18, 10, pal::ink);
    if (frame == 1) {
        text(g, "hard and shut: something could pull out what's inside", 0, 90, 16, pal::white,
             true, 1);
    } else {
        box(g, -60, -20, 110, 40, 0x1E1A16);
    }
}

void bookOpening(rt::Graphics& g, int frame) {
    double open = phase(frame, 1, 14);
    double w = 120 + 120 * open;
    box(g, -w, -110, 2 * w, 220, 0x7B241C, pal::ink, 4, 6);
    if (frame == 1) {
        text(g, "DIARY", 0, -60, 28, pal::brassLight, true, 1);
        text(g, "click to open", 0, 80, 16, pal::white, false, 1);
        return;
    }
    box(g, -w + 10, -100, 2 * w - 20, 200, pal::paper);
    if (frame == 14) clueCard(g, "For the blue safe:", answers::kMagnetLock, kMagnetLock);
}

void paperOpening(rt::Graphics& g, int frame) {
    double open = phase(frame, 1, 27);
    double w = 60 + 160 * open, h = 60 + 80 * open;
    box(g, -w, -h, 2 * w, 2 * h, pal::paper, pal::stoneDark, 3);
    if (frame == 1) text(g, "click to unfold", 0, -10, 16, pal::ink, true, 1);
    if (frame == 27) clueCard(g, "For the orange safe:", answers::kBaitLock, kBaitLock);
}

void escape(rt::Graphics& g, int frame) {
    double t = phase(frame, 1, 100);
    double x = -300 + 600 * t;
    // the far shore with the lakeside house left behind
    ellipse(g, -260, 62, 200, 22, pal::leafDark);
    box(g, -300, 18, 70, 40, 0xC9B79C, pal::ink, 2);
    poly(g, {{-308, 20}, {-265, -8}, {-222, 20}}, pal::red, pal::ink, 2);
    box(g, -272, 34, 14, 24, pal::woodDark);
    // the rower: body, head and arms pulling the oars, which dip in turn
    const double stroke = std::sin(frame * 0.35);
    poly(g, {{x - 70, 80}, {x + 70, 80}, {x + 50, 110}, {x - 50, 110}}, pal::woodDark, pal::ink, 2);
    box(g, x - 12, 42, 24, 40, 0x2E6DB4, pal::ink, 2, 6);
    disc(g, x, 32, 14, 0xF1C27D, pal::ink, 2);
    for (int side : {-1, 1}) {
        const double hx = x + side * 30, hy = 62 + 6 * stroke;
        line(g, {{x + side * 10, 52}, {hx, hy}}, 0xF1C27D, 5);
        line(g, {{hx, hy}, {x + side * (90 + 10 * stroke), 110 + 4 * stroke}}, pal::woodLight, 4);
    }
    for (int k = 1; k <= 3; ++k)  // the wake behind the boat
        line(g, {{x - 70 - 30.0 * k, 104 + 4.0 * k}, {x - 50 - 30.0 * k, 104 + 4.0 * k}},
             pal::white, 2, 0.6);
    text(g, "Away across the lake...", 0, -150, 24, pal::white, true, 1);
}

}  // namespace vostrane::art
