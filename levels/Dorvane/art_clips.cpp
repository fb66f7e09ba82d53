// The clips' frames: the wheel locks, the pond, the shed door, the fruit boxes and the gate.
#include <algorithm>

#include <artkit/palette.h>

#include "art.h"

namespace dorvane::art {

namespace pal = artkit::palette;
using artkit::draw::phase;

// Frame 1 is the shut door with its plate and hint, and the frames after it narrow the door
// towards its left edge. From finalFrame on, just an 18-wide strip is left and the inside shows,
// so a still open lock can be had by passing equal frame numbers.
void lockBox(rt::Graphics& g, int frame, int finalFrame, const LockLook& look) {
    box(g, -170, -120, 340, 240, pal::woodDark, pal::ink, 4, 12);
    box(g, -150, -100, 300, 200, 0x1E1A16);
    const double open = phase(frame, 1, finalFrame);
    if (frame >= finalFrame) {
        box(g, -150, -100, 18, 200, look.color, pal::ink, 2);
        return;
    }
    // The floor of 18 matches the strip of the final frame, so the door does not jump when it gets
    // there: at open = 0.95 the plain product would be 15, and 18 is drawn.
    box(g, -150, -100, std::max(300 * (1 - open), 18.0), 200, look.color, pal::ink, 3, 8);
    if (frame == 1) {
        text(g, look.plate, 0, -94, 18, pal::white, true, 1);
        text(g, "click a wheel to turn it", 0, 64, 14, pal::white, false, 1);
    }
}

// Frame 1 shows the glint and its hint and returns before the stick is drawn. From frame 39 on
// only the water remains, which makes 39 the picture of the fished pond.
void pond(rt::Graphics& g, int frame) {
    ellipse(g, 0, 20, 230, 90, 0x6B8E4E, pal::leafDark, 3);
    ellipse(g, 0, 24, 200, 70, 0x3F7FA8, 0x2A5C7A, 3);
    const double t = phase(frame, 2, 39);
    for (int i = 0; i < 3; ++i) ellipse(g, -60 + 60 * i, 30 + 8 * i, 26, 6, 0x7FB3D4, 0, 0, 0.7);
    if (frame == 1) {
        disc(g, 40, 36, 6, pal::brassLight, 0, 0, 0.8);
        text(g, "something glints in the water", 0, -100, 16, pal::white, true, 1);
        return;
    }
    // The stick fishes the key out and lays it on the bank.
    if (frame < 39) {
        // The key starts where the glint was, at (40, 36), and ends at y = -10 when t is 1. The
        // stick's upper end begins 120 to the right and closes in until it stands straight above
        // the key.
        const double x = 40, y = 36 - 46 * t;
        line(g, {{x + 120 * (1 - t), y - 120}, {x, y}}, pal::woodDark, 6);
        disc(g, x, y, 6, pal::brass);
    }
}

void shedDoor(rt::Graphics& g, int frame) {
    box(g, -110, -160, 220, 310, pal::stoneDark, pal::ink, 4);
    box(g, -90, -140, 180, 280, 0x2A2118);
    box(g, -80, 20, 160, 10, pal::woodLight);
    const double open = phase(frame, 2, 30);
    // The door shrinks towards its left edge and keeps at least 14 of its 180, so it stays visible
    // when open. The planks go once w is 60 or less, and the lock hangs from the right edge: at w
    // = 180 its plate starts at x = 56.
    const double w = std::max(180 * (1 - open), 14.0);
    box(g, -90, -140, w, 280, pal::wood, pal::ink, 3);
    if (w > 60) {
        for (double y : {-100.0, 0.0, 100.0}) box(g, -84, y, w - 12, 10, pal::woodDark);
        if (frame == 1) {
            box(g, -90 + w - 34, -14, 22, 30, pal::brass, pal::ink, 2, 4);
            disc(g, -90 + w - 23, -4, 4, pal::ink);
            text(g, "locked", -90 + w / 2, -130, 16, pal::paper, true, 1);
        }
    }
}

// Frame 2 adds the FULL lid above the box; any other frame shows it empty. The kind is just the
// label's text.
void fruitBox(rt::Graphics& g, int frame, const std::string& kind) {
    box(g, -90, -45, 180, 125, pal::woodLight, pal::ink, 3, 6);
    for (double y : {-20.0, 20.0}) box(g, -86, y, 172, 4, pal::wood);
    box(g, -80, 56, 160, 20, pal::paper, pal::ink, 1);
    text(g, kind, 0, 58, 13, pal::ink, true, 1);
    if (frame == 2) {
        box(g, -70, -78, 140, 28, pal::leafDark, pal::ink, 2, 8);
        text(g, "FULL", 0, -75, 18, pal::white, true, 1);
    }
}

void gateOpening(rt::Graphics& g, int frame) {
    const double open = phase(frame, 1, 50);
    // Each leaf goes from 160 wide to 10. Shut, they cover 250 to 410 and 390 to 550, overlapping
    // by 20 in the middle; their outer edges stay against the posts that exitScene draws.
    const double leaf = 150 * (1 - open) + 10;
    box(g, 250, 70, leaf, 280, pal::wood, pal::ink, 3);
    box(g, 550 - leaf, 70, leaf, 280, pal::wood, pal::ink, 3);
    // The three boxes go through the gate on the cart.
    const double x = artkit::draw::mix(120, 400, phase(frame, 20, 65));
    // Drawn after the leaves, the cart passes in front of them. It sets off at frame 20, while the
    // gate is still opening until 50.
    box(g, x - 70, 300, 140, 40, pal::woodLight, pal::ink, 3, 4);
    const uint32_t fruits[] = {0xD62B3A, 0x3C8D2F, 0x3B2A7A};
    for (int i = 0; i < 3; ++i) disc(g, x - 45 + 45 * i, 292, 14, fruits[i], pal::ink, 2);
    disc(g, x - 45, 344, 12, pal::woodDark, pal::ink, 2);
    disc(g, x + 45, 344, 12, pal::woodDark, pal::ink, 2);
    if (frame > 50) artkit::draw::outlinedText(g, "The gate is open!", 400, 20, 30);
}

}  // namespace dorvane::art
