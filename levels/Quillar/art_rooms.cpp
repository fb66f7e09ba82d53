// The five rooms, the exit scene and the start, help and end screens.
#include <cmath>

#include <artkit/palette.h>

#include "art.h"

namespace quillar::art {

namespace pal = artkit::palette;

namespace {
// One fixed place, centred on x 400, so the name does not shift as the player walks between rooms.
void plaque(rt::Graphics& g, const std::string& name) {
    box(g, 330, 8, 140, 30, pal::woodDark, pal::brass, 2, 8);
    text(g, name, 400, 12, 16, pal::brassLight, true, 1);
}

// A small box with a lid and a brass clasp (closed).
void smallBox(rt::Graphics& g, double x, double y, double w, double h) {
    // The body starts at 0.3 of the height and the lid ends at 0.32, an overlap that leaves no gap
    // at any size. The clasp has a fixed size and does not scale with the box.
    box(g, x, y + h * 0.3, w, h * 0.7, pal::wood, pal::ink, 2, 4);
    box(g, x - 4, y, w + 8, h * 0.32, pal::woodLight, pal::ink, 2, 4);
    box(g, x + w / 2 - 7, y + h * 0.22, 14, 16, pal::brass, pal::ink, 1.5, 3);
}

// A panel of four little wheel windows, the sign of a wheel lock.
void wheelPanel(rt::Graphics& g, double x, double y, uint32_t color) {
    box(g, x, y, 76, 26, color, pal::ink, 2, 4);
    // Windows start every 17.5, the last from 57.5 to 70.5 of the panel's 76, so the margins left
    // and right are nearly equal.
    for (int i = 0; i < 4; ++i) box(g, x + 5 + i * 17.5, y + 5, 13, 16, pal::paper, pal::ink, 1);
}

void table(rt::Graphics& g, double x, double y, double w) {
    box(g, x, y, w, 12, pal::woodLight, pal::ink, 2, 3);
    // The leg length works out as 350 - y from a start of y + 12, so the feet end at 362 whatever
    // the table's height. With y 262 the leg is 88 long.
    box(g, x + 10, y + 12, 10, 300 - y + 50, pal::woodDark, pal::ink, 1.5);
    box(g, x + w - 20, y + 12, 10, 300 - y + 50, pal::woodDark, pal::ink, 1.5);
}
}  // namespace

void page1(rt::Graphics& g) {
    room(g, 0x3E6F73, 0x26484B, pal::wood);
    plaque(g, "Hall");
    table(g, 122, 262, 176);
    // Its y of 204 plus its height of 58 gives 262, the table's top; move the two together or the
    // box will float or sink.
    smallBox(g, 160, 204, 100, 58);
    box(g, 462, 286, 186, 74, pal::woodDark, pal::ink, 2, 4);
    box(g, 458, 250, 194, 40, pal::wood, pal::ink, 2, 10);
    // The straps run from the lid's top at 250 to the body's bottom at 360, so they must follow
    // both boxes above.
    for (double bx : {490.0, 610.0}) box(g, bx, 250, 10, 110, pal::brass, pal::ink, 1);
    box(g, 543, 278, 24, 22, pal::brass, pal::ink, 1.5, 3);
    // The string ends at y 92 on the parcel's top edge, halfway along its width.
    line(g, {{380, 66}, {380, 92}}, pal::stoneDark, 4);
    box(g, 340, 92, 80, 118, 0xB08A5A, pal::ink, 2, 6);  // a parcel hung by its string
    parcelMarks(g, 340, 92, 80, 118);
}

void page2(rt::Graphics& g) {
    room(g, 0x7A4A3A, 0x4E2C24, pal::woodLight);
    plaque(g, "Study");
    // the teal cabinet with its wheel lock
    box(g, 88, 136, 164, 196, kGlassLock, pal::ink, 3, 6);
    box(g, 100, 150, 140, 168, 0x16686A, pal::ink, 1.5, 4);
    wheelPanel(g, 132, 200, 0x0F4F50);
    // the painting: hills under a sky
    box(g, 328, 62, 144, 126, pal::brass, pal::ink, 3, 4);
    box(g, 340, 74, 120, 102, pal::sky, pal::ink, 1);
    g.beginFill(pal::leaf);
    // A small version of the painting in close-up 5, without the code boxes, so the code can be
    // read just in the close-up. A change to the hills or sun should be made in both.
    g.drawPolygon({{340, 176}, {340, 140}, {380, 118}, {420, 146}, {460, 126}, {460, 176}});
    g.endFill();
    g.beginFill(0xF2E28A);
    g.drawCircle(436, 96, 11);
    g.endFill();
    // the desk with its brass drawer
    box(g, 540, 232, 188, 14, pal::woodLight, pal::ink, 2, 3);
    box(g, 548, 246, 172, 56, pal::wood, pal::ink, 2);
    // The drawer front sits 12 in from each side of the desk body and carries its wheel panel in
    // the middle.
    box(g, 560, 254, 148, 40, kLensLock, pal::ink, 2, 4);
    wheelPanel(g, 596, 261, 0x8A5E10);
    box(g, 552, 302, 12, 48, pal::woodDark);
    box(g, 704, 302, 12, 48, pal::woodDark);
}

void page3(rt::Graphics& g) {
    room(g, 0x6D7B4A, 0x454F2D, pal::wood);
    plaque(g, "Lounge");
    // shelf with the red box
    box(g, 66, 212, 196, 12, pal::woodLight, pal::ink, 2, 3);
    // Bottom edge at 212, the shelf's top. The television likewise ends at 262, where its stand
    // begins.
    box(g, 90, 124, 150, 88, kRemoteLock, pal::ink, 3, 6);
    wheelPanel(g, 127, 158, 0x7A1E18);
    // television on its stand
    box(g, 316, 122, 188, 140, 0x2B2B33, pal::ink, 3, 10);
    box(g, 330, 134, 160, 112, 0x11161A, pal::ink, 1.5, 6);
    strokes(g, {{{380, 122}, {360, 100}}, {{440, 122}, {462, 100}}}, pal::stoneDark, 3);
    box(g, 350, 262, 120, 20, pal::woodDark, pal::ink, 2);
    box(g, 362, 282, 12, 60, pal::woodDark);
    box(g, 446, 282, 12, 60, pal::woodDark);
    // the green floor safe
    box(g, 562, 226, 152, 116, kBowlLock, pal::ink, 3, 8);
    box(g, 574, 238, 128, 92, 0x2F6E22, pal::ink, 1.5, 6);
    wheelPanel(g, 600, 272, 0x1F4A16);
}

void page4(rt::Graphics& g) {
    room(g, 0x56677A, 0x364250, pal::woodLight);
    plaque(g, "Workshop");
    // These repeat kPartColor, which is private to art_items.cpp, and the trims of the four
    // cupboards in clips.cpp. All three lists must change together, in the same order.
    constexpr uint32_t trims[4] = {0xC0392B, 0x1F5F6B, 0xD9A441, 0x4E8B3A};
    for (int i = 0; i < 4; ++i) {
        // Doors start at x 110, 270, 430 and 590; the last ends at 700, within the bench that runs
        // from 90 to 710.
        double x = 110 + i * 160;
        box(g, x, 128, 110, 110, pal::wood, pal::ink, 3, 6);
        box(g, x + 8, 136, 94, 94, trims[i], pal::ink, 2, 4);
        g.beginFill(pal::brass);
        g.drawCircle(x + 88, 183, 5);
        g.endFill();
    }
    // the workbench below
    box(g, 90, 276, 620, 16, pal::woodLight, pal::ink, 2, 3);
    box(g, 110, 292, 14, 70, pal::woodDark);
    box(g, 676, 292, 14, 70, pal::woodDark);
}

void page5(rt::Graphics& g) {
    room(g, 0x2F4F5F, 0x1C313C, pal::wood);
    plaque(g, "Way out");
    // calendar
    box(g, 88, 86, 124, 116, pal::paper, pal::ink, 2, 4);
    box(g, 88, 86, 124, 24, pal::red, pal::ink, 2, 4);
    // Blank days fill the sheet up to x 206 and y 192. The circled digits appear only in close-up
    // 14.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) box(g, 96 + c * 23, 118 + r * 20, 18, 14, 0xE5D8B8);
    // freezer
    box(g, 270, 144, 154, 198, 0xE8F1F6, pal::ink, 3, 10);
    box(g, 270, 144, 154, 40, 0xCFE2EE, pal::ink, 2, 10);
    // Centred on the freezer: 309 plus half the panel's 76 is 347, the freezer's middle.
    wheelPanel(g, 309, 220, kIceLock);
    // the door
    box(g, 512, 54, 176, 300, pal::woodDark, pal::ink, 3, 4);
    // Frame and leaf share the bottom edge at 354, so the frame shows at the top and sides but not
    // underfoot.
    box(g, 524, 66, 152, 288, pal::wood, pal::ink, 2, 4);
    box(g, 538, 84, 124, 110, pal::woodLight, pal::ink, 1.5, 4);
    box(g, 538, 212, 124, 124, pal::woodLight, pal::ink, 1.5, 4);
    g.beginFill(pal::brass);
    // The knob spans y 198 to 214 and slightly overlaps the lower panel, which starts at 212, so
    // it has to come after the panels.
    g.drawCircle(650, 206, 8);
    g.endFill();
    box(g, 560, 24, 80, 24, pal::leafDark, pal::ink, 2, 4);
    text(g, "EXIT", 600, 26, 15, pal::white, true, 1);
}

// Just the way-out wall: the door and the escape are a clip that clips.cpp places on "last".
void lastScene(rt::Graphics& g) {
    closeUpBackdrop(g, 0x2F4F5F, 0x1C313C, false);
}

void startScreen(rt::Graphics& g) {
    // Clears any line style left by earlier drawing, which would otherwise outline the full-screen
    // rectangle.
    g.lineStyle(0);
    g.beginLinearFill({{0, pal::tealDark}, {1, 0x0A2328}}, 0, 0, 0, 480);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    g.beginFill(pal::white, 0.7);
    // The multipliers with the remainders scatter 40 stars without random numbers, so each redraw
    // puts them in the same spots: star 1 at (193, 77), star 5 at (125, 65). The remainders keep x
    // within 20 to 779 and y within 10 to 149.
    for (int i = 0; i < 40; ++i) g.drawCircle(20 + (i * 173) % 760, 10 + (i * 67) % 140, 1.5);
    g.endFill();
    // the house front with its door of five locks
    box(g, 286, 150, 228, 118, 0x9B6B43, pal::ink, 3);
    g.lineStyle(3, pal::ink);
    g.beginFill(0x7A2E22);
    // The roof's base at 152 overlaps the wall's top at 150, and its eaves reach 18 past the wall
    // on both sides.
    g.drawPolygon({{268, 152}, {400, 92}, {532, 152}});
    g.endFill();
    g.lineStyle(0);
    box(g, 372, 176, 56, 92, pal::woodDark, pal::ink, 3, 4);
    // Same order as the rows of kLocks in clips.cpp. The bars step by 16 from 182, so the fifth
    // ends at 257, still on the door, which ends at 268; a sixth would not fit.
    const uint32_t locks[5] = {kGlassLock, kLensLock, kRemoteLock, kBowlLock, kIceLock};
    for (int i = 0; i < 5; ++i) box(g, 386, 182 + i * 16, 28, 11, locks[i], pal::ink, 1.5, 3);
    box(g, 304, 178, 46, 46, 0xF2E28A, pal::ink, 3);
    box(g, 450, 178, 46, 46, 0xF2E28A, pal::ink, 3);
    text(g, "Quillar", 400, 6, 64, pal::brassLight, true, 1);
    text(g, "Five locks stand between you and the way out.", 400, 272, 17, pal::paper, false, 1);
}

void helpScreen(rt::Graphics& g) {
    g.lineStyle(0);
    g.beginFill(pal::tealDark);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    box(g, 60, 24, 680, 368, pal::paper, pal::brass, 4, 18);
    text(g, "How to play", 400, 36, 28, pal::ink, true, 1);
    // Ten lines, 29 apart from y 84, put the last at 345. The sheet ends at 392, so there is
    // hardly room for another. The rule about seeing a code first is enforced by the gates of the
    // lock rows in clips.cpp.
    textLines(g,
              {
                  "Walk from room to room with the arrows at the sides.",
                  "Click a framed spot to look closer; the down arrow leads back.",
                  "Click things in a close-up to open them, and click what you find:",
                  "it goes onto the shelf at the bottom of the screen.",
                  "Drag an item from the shelf and let go of it where it belongs.",
                  "Some items open a closer view when you press them on the shelf;",
                  "the red cross closes that view again.",
                  "Wheel locks: each click turns a wheel on by one. Every code is",
                  "hidden in the house in the colour of its lock; a lock opens only",
                  "once you have seen its code, and its wheels start afresh each visit.",
              },
              90, 84, 29, 16, pal::ink);
}

void endScreen(rt::Graphics& g) {
    g.lineStyle(0);
    // Centred behind the message box, so the light seems to come from it and darkens towards the
    // screen's edges.
    g.beginRadialFill({{0, 0xFFF4C8}, {0.45, pal::brass}, {1, pal::tealDark}}, 400, 200, 420);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    box(g, 150, 90, 500, 190, pal::tealDark, pal::brass, 4, 22);
    text(g, "You escaped!", 400, 118, 44, pal::brassLight, true, 1);
    text(g, "All five locks are open and the door is behind you.", 400, 190, 16, pal::paper, false,
         1);
    text(g, "your time", 158, 16, 16, pal::ink, true, 0);
}

}  // namespace quillar::art
