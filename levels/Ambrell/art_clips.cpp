// The clips' animations, each centred on (0, 0): locks, boxes, clue pieces, the book, the clock
// mechanism, the cabinet, the two assemblies, the fire and the golden box.
#include <algorithm>
#include <cmath>

#include <artkit/palette.h>

#include "answers.h"
#include "art.h"

namespace ambrell::art {

namespace pal = artkit::palette;
using artkit::draw::mix;
using artkit::draw::phase;

// Each call draws the whole picture from the frame number and keeps no state. The dark inside
// comes before the door, which covers it: the door's left edge stays at -140 while its width
// shrinks from 280 to 24.
void lockSafe(rt::Graphics& g, int frame, int finalFrame, uint32_t color,
              const std::string& plate) {
    box(g, -160, -120, 320, 250, pal::stoneDark, pal::ink, 4, 10);
    box(g, -140, -100, 280, 210, pal::black, 0, 0, 6);
    // The door swings open to the left over the opening frames.
    const double open = phase(frame, 1, finalFrame);
    if (open < 1) {
        const double w = mix(280, 24, open);
        box(g, -140, -100, w, 210, color, pal::ink, 3, 6);
        // The plate and knob belong to the shut door alone, since their fixed places would not
        // follow a narrowing one.
        if (open == 0) {
            box(g, -120, -90, 240, 36, pal::paper, pal::ink, 2, 4);
            text(g, plate, 0, -86, 20, color, true, 1);
            disc(g, 100, 70, 10, pal::brass, pal::ink, 2);
        }
    } else {
        // The width 24 repeats the end value of mix above; change both or the door jumps on the
        // last frame. The shelf starts at -110, clear of the door's edge at -116.
        box(g, -140, -100, 24, 210, color, pal::ink, 3, 4);
        box(g, -110, 50, 240, 8, pal::stone);
    }
}

void chest(rt::Graphics& g, int frame, int finalFrame, uint32_t color, const std::string& tag) {
    const double lift = phase(frame, 1, finalFrame);
    box(g, -110, -20, 220, 100, color, pal::ink, 4, 6);
    // The shade under the lid fades in with the lift, from nothing to 0.35.
    box(g, -100, -14, 200, 10, pal::black, 0, 0, 0, 0.35 * lift);
    // The shut chest is a drawing of its own, and it alone carries the clasp and the tag; an empty
    // tag is left out.
    if (lift == 0) {
        box(g, -118, -60, 236, 44, color, pal::ink, 4, 8);
        box(g, -14, -34, 28, 30, pal::brass, pal::ink, 2, 3);
        disc(g, 0, -22, 4, pal::ink);
        if (!tag.empty()) text(g, tag, -80, 10, 28, pal::paper, true, 1);
        return;
    }
    // The lid tips back on its hinge: seen from the front it rises above the box, its inside dark.
    const double rise = 70 * lift;
    // The lower edge stays at y -20 as the hinge while the upper one climbs to -90 and narrows
    // from 236 to 208. At full lift the dark inside spans -24 to -86, which leaves a 4 px rim.
    poly(g, {{-118, -20}, {118, -20}, {104, -20 - rise}, {-104, -20 - rise}}, color, pal::ink, 4);
    poly(g, {{-108, -24}, {108, -24}, {96, -16 - rise}, {-96, -16 - rise}}, pal::black, 0, 0, 0.3);
}

// Frame 1 is the folded scrap, frames 2 to 10 a growing blank sheet, and the digit shows from
// frame 11. `wheel` counts from 1 and says which of the four boxes gets `digit`.
void cluePiece(rt::Graphics& g, int frame, int wheel, char digit) {
    if (frame == 1) {
        poly(g, {{-50, -40}, {48, -50}, {56, 40}, {-42, 50}}, pal::paper, pal::ink, 3);
        line(g, {{0, -45}, {6, 45}}, pal::stone, 2);
        text(g, "?", 4, -22, 36, kPieceLock, true, 1);
        return;
    }
    // The growth ends on the same frame 11 that the check below waits for, so the boxes, -86 to 86
    // across, find the sheet at its full 200.
    const double open = phase(frame, 1, 11);
    const double w = mix(100, 200, open), h = mix(100, 150, open);
    box(g, -w / 2, -h / 2, w, h, pal::paper, pal::ink, 3, 4);
    if (frame < 11) return;
    text(g, "orange lock", 0, -66, 18, kPieceLock, true, 1);
    // The piece's digit in its wheel's box, a dash in the others, the wheels' numbers under them.
    for (int i = 1; i <= 4; ++i) {
        // Wheel 3 with digit 1 reads "- - 1 -", its box at x -86 + 88 = 2. The wheel numbers below
        // start at -66, the middle of the first box.
        const double x = -86 + (i - 1) * 44.0;
        box(g, x, -30, 40, 50, i == wheel ? pal::white : pal::paper, kPieceLock, 3, 5);
        text(g, i == wheel ? std::string(1, digit) : "-", x + 20, -22, 30,
             i == wheel ? pal::ink : pal::stone, true, 1);
    }
    for (int i = 1; i <= 4; ++i)
        text(g, std::to_string(i), -66 + (i - 1) * 44.0, 26, 14, pal::stoneDark, false, 1);
    text(g, "wheel", 0, 44, 14, pal::stoneDark, false, 1);
}

// The cover lies over the right page and narrows from 150 to 20 with its left edge fixed on the
// spine at x 0. The code is not drawn until frame 40, so it cannot be read while the book opens.
void book(rt::Graphics& g, int frame) {
    const double open = phase(frame, 1, 40);
    if (open < 1) {
        const double w = mix(150, 20, open);
        box(g, -150, -110, 150, 220, pal::paper, pal::ink, 2, 4);
        box(g, 0, -110, 150, 220, pal::paper, pal::ink, 2, 4);
        box(g, 0, -115, w, 230, kLock5, pal::ink, 3, 6);
        if (open == 0) {
            text(g, "BOOK", 75, -40, 28, pal::paper, true, 1);
            text(g, "click to open", 75, 10, 14, pal::paper, false, 1);
        }
        return;
    }
    box(g, -160, -115, 160, 230, pal::paper, pal::ink, 3, 4);
    box(g, 0, -115, 160, 230, pal::paper, pal::ink, 3, 4);
    text(g, "For the", -80, -80, 22, kLock5, true, 1);
    text(g, "green lock", -80, -50, 22, kLock5, true, 1);
    // The digits come from the shared answers, so the clue follows a changed code. Four stand at x
    // 35, 65, 95 and 125; a fifth would land at 155, right at the page's edge of 160.
    const std::string code = answers::kClue5;
    for (size_t i = 0; i < code.size(); ++i)
        text(g, std::string(1, code[i]), 35 + 30.0 * double(i), -30, 40, pal::ink, true, 1);
}

// The box does not grow with its caption, so a caption has to fit 80 px at size 16.
void clockButton(rt::Graphics& g, const std::string& caption, uint32_t color) {
    box(g, -40, -18, 80, 36, color, pal::ink, 3, 10);
    text(g, caption, 0, -10, 16, pal::white, true, 1);
}

// Number 1 gets one colour and every other number the second. From its cap at -38 to its foot at
// 32 it fits a clock compartment, which is 80 high.
void clockBattery(rt::Graphics& g, int n) {
    box(g, -12, -32, 24, 64, n == 1 ? 0x2E8B57 : 0x2E6DB4, pal::ink, 2, 4);
    box(g, -6, -38, 12, 7, pal::stone, pal::ink, 1.5, 1);
    text(g, std::to_string(n), 0, -18, 22, pal::white, true, 1);
}

// The frame picks one stage, and each stage but the last returns early: 1 to 3 the face, 4 to 10
// the inner panel, 11 to 20 the battery compartments, 21 to 30 the dial, from 31 the answer. The
// bounds must stay in rising order, as each test relies on the ones before it.
void clockMechanism(rt::Graphics& g, int frame) {
    box(g, -170, -140, 340, 290, 0x6E4B2A, pal::ink, 4, 16);
    if (frame <= 3) {
        // The face, coming away from the case over frames 2 and 3.
        const double a = 1 - phase(frame, 1, 4);
        // The fade is measured to frame 4, not 3, so the dial is still faintly there on frame 3
        // and gone when the next stage starts.
        disc(g, 0, -10, 115, pal::white, pal::ink, 4, a);
        for (int h = 1; h <= 12; ++h) {
            // The angle runs clockwise from the top: hour 3 gives sin 1 and cos 0, so x 92 and y
            // -19. The extra -9 lifts the figure by about half its size to centre it on the ring.
            const double t = h * 3.14159265 / 6;
            text(g, std::to_string(h), 92 * std::sin(t), -10 - 92 * std::cos(t) - 9, 16, pal::ink,
                 true, 1);
        }
        line(g, {{0, -10}, {0, -80}}, pal::ink, 5);
        line(g, {{0, -10}, {45, 15}}, pal::ink, 5);
        if (frame == 1) text(g, "click the clock to open it", 0, 118, 16, pal::paper, true, 1);
        return;
    }
    box(g, -150, -120, 300, 250, 0x3B2A1A, pal::ink, 3, 10);
    if (frame < 11) {
        text(g, frame == 4 ? "press the button" : "", 0, -100, 18, pal::paper, true, 1);
        // The panel's top stays at -60 while its height shrinks from 90 towards 10, so it seems to
        // slide up.
        box(g, -100, -60, 200, mix(90, 10, phase(frame, 4, 11)), pal::stoneDark, pal::ink, 2, 6);
        return;
    }
    if (frame < 21) {
        text(g, frame == 11 ? "put in both batteries" : "ticking...", 0, -100, 18, pal::paper, true,
             1);
        // The same compartments are drawn again in the next stage with the same numbers; change
        // both or they jump at frame 21. The batteries themselves are not drawn here.
        box(g, -62, -40, 44, 80, pal::black, pal::brass, 2, 4);
        box(g, 18, -40, 44, 80, pal::black, pal::brass, 2, 4);
        text(g, "1", -40, 46, 16, pal::brass, true, 1);
        text(g, "2", 40, 46, 16, pal::brass, true, 1);
        return;
    }
    if (frame < 31) {
        // Frames 21 and 28 carry the prompts; the others in this stage show the running text.
        const bool waits = frame == 21 || frame == 28;
        text(g, waits ? (frame == 21 ? "press START" : "press SHOW") : "whirr...", 0, -100, 18,
             pal::paper, true, 1);
        // The batteries stay in their compartments; the dial turns between them.
        box(g, -62, -40, 44, 80, pal::black, pal::brass, 2, 4);
        box(g, 18, -40, 44, 80, pal::black, pal::brass, 2, 4);
        disc(g, 0, -10, 16, pal::brass, pal::ink, 2);
        // The hand turns 0.6 radians, about 34 degrees, per frame. The angle comes from the frame
        // number, so redrawing a frame gives the same picture.
        const double t = frame * 0.6;
        line(g, {{0, -10}, {13 * std::sin(t), -10 - 13 * std::cos(t)}}, pal::ink, 3);
        return;
    }
    // The last stage: the clock shows how the switches must stand.
    box(g, -140, -100, 280, 200, pal::paper, kSwitchLock, 4, 8);
    text(g, "The switches", 0, -90, 20, kSwitchLock, true, 1);
    for (size_t i = 0; i < answers::kSwitches.size(); ++i) {
        // Four switches stand at x -96, -32, 32 and 96, centred on the sheet. A fifth would be at
        // 160, past its edge at 140.
        const double cx = -96 + 64.0 * double(i);
        const bool up = answers::kSwitches[i] == 2;
        box(g, cx - 6, -50, 12, 60, pal::black, 0, 0, 6);
        disc(g, cx, up ? -42 : 2, 12, up ? pal::brassLight : pal::stone, pal::ink, 2);
        // The word and the knob both come from the same kSwitches entry, so they agree: 2, 1, 2, 1
        // reads ON, OFF, ON, OFF.
        text(g, answers::switchFace(answers::kSwitches[i]), cx, 24, 20, pal::ink, true, 1);
    }
}

void locker(rt::Graphics& g, int frame) {
    // Its foot stays clear of the down arrow under it.
    box(g, -130, -135, 260, 278, pal::woodDark, pal::ink, 4, 6);
    // The doors move over frames 26 to 32. Before that they are shut, and the frame decides what
    // the lock plate shows: 1 the empty hole, 2 the screw, 3 to 25 the hammer at work.
    const double open = phase(frame, 26, 32);
    box(g, -115, -122, 230, 260, 0x2A1A0E);
    if (open > 0) box(g, -100, 20, 200, 8, pal::wood);
    // Both doors keep their outer edges, at -115 and 115, and shrink from 115 to 18. Shut, they
    // meet at x 0 and hide the whole inside.
    const double dw = mix(115, 18, open);
    box(g, -115, -122, dw, 260, pal::wood, pal::ink, 3, 4);
    box(g, 115 - dw, -122, dw, 260, pal::wood, pal::ink, 3, 4);
    // The plate is skipped as soon as the doors start to part, or it would hang in the gap.
    if (frame >= 26) return;
    // The lock plate, with the screw hole and later the screw in it.
    box(g, -30, -30, 60, 80, pal::stone, pal::ink, 3, 6);
    if (frame == 1) {
        disc(g, 0, 0, 10, pal::black);
        text(g, "a screw is missing", 0, 60, 16, pal::paper, true, 1);
        return;
    }
    disc(g, 0, 0, 11, pal::stoneDark, pal::ink, 2);
    line(g, {{-7, -7}, {7, 7}}, pal::ink, 2.5);
    if (frame == 2) {
        text(g, "knock the screw in", 0, 60, 16, pal::paper, true, 1);
        return;
    }
    // The hammer knocks: it swings toward the screw and back.
    const double swing = std::abs(std::sin(frame * 0.7));
    // At its nearest the head's left edge is at 24 - 8 = 16, which is 5 px from the screw's rim at
    // 11.
    const double hx = mix(24, 70, swing);
    box(g, hx, -12, 70, 12, pal::woodLight, pal::ink, 2, 3);
    box(g, hx - 8, -30, 16, 48, pal::stoneDark, pal::ink, 2, 3);
}

// Part 1 is the left half and any other value the right. The code is cut after two characters,
// "53" and "124", so a longer code would add digits to the right half, where they already stand
// closer together.
void tornPaper(rt::Graphics& g, int part) {
    const std::string code = answers::kClue6;
    const std::string left = code.substr(0, 2), right = code.substr(2);
    if (part == 1) {
        poly(g, {{-60, -80}, {50, -80}, {40, -40}, {60, 0}, {40, 40}, {50, 80}, {-60, 80}},
             pal::white, pal::ink, 3);
        for (size_t i = 0; i < left.size(); ++i)
            text(g, std::string(1, left[i]), -30 + 36.0 * double(i), -20, 40, kLock6, true, 1);
    } else {
        poly(g, {{-50, -80}, {60, -80}, {60, 80}, {-50, 80}, {-40, 40}, {-60, 0}, {-40, -40}},
             pal::white, pal::ink, 3);
        for (size_t i = 0; i < right.size(); ++i)
            text(g, std::string(1, right[i]), -24 + 30.0 * double(i), -20, 40, kLock6, true, 1);
    }
}

void paperBoard(rt::Graphics& g, int frame) {
    if (frame == 1) {
        box(g, -130, -95, 260, 190, pal::paper, pal::stone, 2, 6, 0.6);
        text(g, "drop both paper halves here", 0, 104, 16, pal::ink, true, 1);
        line(g, {{0, -90}, {0, 90}}, pal::stone, 2);
        return;
    }
    box(g, -160, -100, 320, 200, pal::white, pal::ink, 3, 4);
    text(g, "For the purple lock", 0, -80, 22, kLock6, true, 1);
    const std::string code = answers::kClue6;
    // The start is worked out from the code's length to keep the row centred: five digits give 5 *
    // 48 * 1.22 / 2 = 146.4, so it begins at x -141.4.
    artkit::draw::codeBoxes(g, -double(code.size()) * 48 * 1.22 / 2 + 5, -30, code, kLock6, 48,
                            pal::stone);
}

void hammerBoard(rt::Graphics& g, int frame) {
    box(g, -170, -110, 340, 220, pal::woodLight, pal::ink, 3, 8);
    if (frame == 1) {
        text(g, "put the handle and head here", 0, -100, 16, pal::ink, true, 1);
        // The two pale boxes mark where the handle and the head belong, and they go once the frame
        // leaves 1.
        box(g, -82, -44, 24, 88, pal::paper, pal::stone, 2, 4, 0.6);
        box(g, 40, -60, 80, 40, pal::paper, pal::stone, 2, 4, 0.6);
    } else {
        // Still true once the hammer has been taken off the board.
        text(g, "the hammer is whole", 0, -100, 16, pal::ink, true, 1);
    }
}

void fire(rt::Graphics& g, int frame) {
    box(g, -170, -150, 340, 292, 0x9C4A2F, pal::ink, 4, 6);  // clear of the down arrow
    for (int r = 0; r < 5; ++r)
        line(g, {{-170, -100.0 + 50 * r}, {170, -100.0 + 50 * r}}, 0x6E3420, 2);
    box(g, -120, -90, 240, 228, pal::black);
    box(g, -80, 110, 160, 20, pal::woodDark, pal::ink, 2, 4);
    const double out = phase(frame, 1, 42);
    if (out < 1) {
        // All flame tips hang on h, which falls from 150 towards 10, so the fire sinks evenly onto
        // the log at y 110. On frame 42 no flame is drawn.
        const double h = mix(150, 10, out);
        poly(g, {{-70, 110}, {-20, 110 - h}, {0, 110 - h * 0.6}, {30, 110 - h * 0.9}, {70, 110}},
             0xE67E22);
        poly(g, {{-40, 110}, {0, 110 - h * 0.6}, {40, 110}}, 0xF7DC6F);
    }
    if (frame > 1 && frame < 42) {
        // Water pouring from above.
        box(g, -10, -90, 20, 200 * std::min(1.0, out * 3), 0x5DADE2, 0, 0, 4, 0.8);
    }
    if (frame == 1) text(g, "too hot to reach in", 0, -130, 16, pal::paper, true, 1);
    if (frame == 42) ellipse(g, 0, 105, 70, 10, pal::stoneDark);
}

void goldOpening(rt::Graphics& g, int frame) {
    // Counting starts at frame 2, so frames 1 and 2 both show the box shut; frame 1 adds the
    // keyhole and "locked". The glow is drawn first to stay behind the box.
    const double open = phase(frame, 2, 60);
    if (open > 0) disc(g, 0, -40, mix(20, 160, open), pal::brassLight, 0, 0, 0.5);
    box(g, -130, -20, 260, 130, pal::brass, pal::ink, 4, 8);
    if (open == 0) {
        box(g, -140, -80, 280, 64, pal::brassLight, pal::ink, 4, 12);
    } else {
        // The lid tips back on its hinge, its dark inside turning toward the player.
        const double rise = 90 * open;
        // The hinge edge stays at y -20 while the far edge rises to -110 and narrows from 280 to
        // 244.
        poly(g, {{-140, -20}, {140, -20}, {122, -20 - rise}, {-122, -20 - rise}}, pal::brassLight,
             pal::ink, 4);
        poly(g, {{-128, -26}, {128, -26}, {112, -14 - rise}, {-112, -14 - rise}}, pal::black, 0, 0,
             0.25);
        // This strip of light is drawn over both the lid's foot and the box's rim, and it
        // brightens with the opening.
        box(g, -120, -16, 240, 24, pal::brassLight, 0, 0, 4, 0.8 * open);
    }
    if (frame == 1) {
        disc(g, 0, 30, 12, pal::ink);
        box(g, -4, 30, 8, 30, pal::ink);
        text(g, "locked", 0, 118, 18, pal::ink, true, 1);
    }
    // The words wait for the lid to be fully open, at frame 60. They take the keyhole's place,
    // which is free after frame 1.
    if (open >= 1) text(g, "It opens!", 0, 30, 36, pal::teal, true, 1);
}

}  // namespace ambrell::art
