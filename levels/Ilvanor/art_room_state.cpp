// What the rooms show of the close-ups' changes: each drawing stands in scene pixels and is
// shown or hidden by the room picture that holds it.
#include "art.h"
#include "artkit/palette.h"

namespace ilvanor::art::roomState {

namespace pal = artkit::palette;

// --- the garden ---

void postVines(rt::Graphics& g) {
    placed(g, itemPicture(16), 176, 165, 1.3);
    for (int i = 0; i < 4; ++i) {
        double y = 120 + i * 38;
        toughVine(g, {{148, y}, {176, y + 10}, {204, y}}, 1.0);
    }
}

void postForkFallen(rt::Graphics& g) {
    placed(g, itemPicture(16), 212, 245, 0.9);
}

void pondBeetle(rt::Graphics& g) {
    placed(g, itemPicture(9), 175, 346, 0.55);
}

void pondBowl(rt::Graphics& g) {
    placed(g, itemPicture(22), 238, 318, 0.7);
}

void pondBowlBeetle(rt::Graphics& g) {
    placed(g, itemPicture(9), 238, 300, 0.45);
}

void benchPlant(rt::Graphics& g) {
    placed(g, itemPicture(7), 355, 274, 0.9);
}

void chestOpen(rt::Graphics& g) {
    // The lid stands up behind the chest; the inside shows dark.
    box(g, 494, 250, 122, 50, 0x8B5A2B, 0x3B2412, 3, 6);
    box(g, 496, 302, 118, 18, 0x3B2412, 0, 0, 4);
}

// --- the orchard ---

void ropeOnBranch(rt::Graphics& g) {
    line(g, {{520, 100}, {520, 112}}, 0xC8A165, 3);
    placed(g, itemPicture(4), 520, 128, 0.65);
}

void ropeOnGround(rt::Graphics& g) {
    placed(g, itemPicture(4), 545, 388, 0.65);
}

void apple(rt::Graphics& g) {
    disc(g, 210, 130, 9, 0xD23A2A, 0x7E1A12, 1.5);
}

void symbolBoxOpen(rt::Graphics& g) {
    box(g, 322, 228, 86, 32, 0x8B5A2B, 0x3B2412, 3, 4);
    box(g, 326, 262, 78, 20, 0x3B2412, 0, 0, 3);
}

// --- the gate ---

void leafBeetle(rt::Graphics& g) {
    placed(g, itemPicture(8), 575, 162, 0.6);
}

void bedPlant(rt::Graphics& g) {
    placed(g, itemPicture(7), 155, 344, 0.9);
}

void bedBeetle(rt::Graphics& g) {
    placed(g, itemPicture(10), 186, 326, 0.45);
}

void slingOnStand(rt::Graphics& g) {
    placed(g, itemPicture(20), 268, 312, 0.55);
}

}  // namespace ilvanor::art::roomState
