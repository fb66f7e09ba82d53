/*
 * Draws the backdrops of the host's pages as vector graphics. Each page function starts from the
 * same room, then adds a door, a title or captions on top, so the order of calls decides what
 * covers what. No state is shared: each call builds and returns a new drawing. Positions are stage
 * points and leave space for the buttons and clips that MenuRoot places over them.
 */
#include "page_art.h"

#include "artkit/buttons.h"
#include "artkit/palette.h"

namespace host::art {

namespace p = artkit::palette;

namespace {

// The wall fills y 0 to 410 and the floor the remaining 70.
constexpr double kW = 800, kH = 480, kFloor = 410;

// A teal room with a plank floor: the backdrop of every host page.
rt::Graphics room() {
    rt::Graphics g;
    g.beginLinearFill({{0, p::teal}, {1, p::tealDark}}, 0, 0, 0, kFloor);
    g.drawRect(0, 0, kW, kFloor);
    g.endFill();
    // faint wallpaper stripes
    for (double x = 20; x < kW; x += 80) {
        // Stripes start at x 20, 100 and so on to 740, ten in all; the last ends at 768, inside
        // the stage.
        g.beginFill(p::tealLight, 0.07);
        g.drawRect(x, 0, 28, kFloor);
        g.endFill();
    }
    g.beginLinearFill({{0, p::wood}, {1, p::woodDark}}, 0, kFloor, 0, kH);
    g.drawRect(0, kFloor, kW, kH - kFloor);
    g.endFill();
    // A 6 px dark strip covers the joint of wall and floor, which is why the plank seams start at
    // kFloor + 6.
    g.beginFill(p::woodDark);
    g.drawRect(0, kFloor, kW, 6);
    g.endFill();
    for (double x = 60; x < kW; x += 130) {
        g.lineStyle(1.5, p::woodDark, 0.6);
        g.moveTo(x, kFloor + 6);
        g.lineTo(x - 24, kH);
    }
    // Clears the pen, so shapes a caller adds do not inherit the seams' outline.
    g.lineStyle();
    return g;
}

// x and y are the top left corner. The panels' heights follow h but their insets are fixed: at h
// 200 the upper one runs from 16 to 92 and the lower from 100 to 184.
void door(rt::Graphics& g, double x, double y, double w, double h) {
    g.lineStyle(5, p::woodDark);
    g.beginLinearFill({{0, p::woodLight}, {1, p::wood}}, x, y, x + w, y);
    g.drawRoundRect(x, y, w, h, 10);
    g.endFill();
    g.lineStyle(2, p::woodDark, 0.6);
    g.drawRoundRect(x + 14, y + 16, w - 28, h * 0.38, 6);
    g.drawRoundRect(x + 14, y + h * 0.5, w - 28, h * 0.42, 6);
    g.lineStyle(2, p::woodDark);
    g.beginFill(p::brass);
    g.drawCircle(x + w - 20, y + h * 0.5 - 6, 7);
    g.endFill();
    g.lineStyle();
    // keyhole
    g.beginFill(p::ink);
    g.drawCircle(x + w - 20, y + h * 0.5 + 14, 3.5);
    g.drawPolygon({{x + w - 22, y + h * 0.5 + 15},
                   {x + w - 18, y + h * 0.5 + 15},
                   {x + w - 17, y + h * 0.5 + 25},
                   {x + w - 23, y + h * 0.5 + 25}});
    g.endFill();
}

// The dark copy, 2 right and 3 down, is drawn first so that it reads as a shadow under the bright
// one.
void title(rt::Graphics& g, double y, double size) {
    g.drawText(artkit::caption("TARNWICK", 402, y + 3, size, p::tealDark, true));
    g.drawText(artkit::caption("TARNWICK", 400, y, size, p::brassLight, true));
}

}  // namespace

rt::Graphics loadingPage() {
    rt::Graphics g = room();
    title(g, 110, 64);
    g.drawText(artkit::caption("escape rooms", 400, 200, 22, p::paper));
    return g;
}

rt::Graphics titlePage() {
    rt::Graphics g = room();
    // The door is centred on x 400 and ends at y 365, above the continue button at 388.
    door(g, 340, 165, 120, 200);
    title(g, 40, 72);
    g.drawText(artkit::caption("Find the clues. Open the door.", 400, 132, 20, p::paper));
    return g;
}

rt::Graphics gridPage() {
    rt::Graphics g = room();
    g.drawText(artkit::caption("Choose a room", 400, 36, 26, p::brassLight, true));
    return g;
}

rt::Graphics levelLoadingPage() {
    rt::Graphics g = room();
    // This smaller door ends at y 210, leaving room for the caption at 220 and the progress clip
    // at 270.
    door(g, 355, 60, 90, 150);
    g.drawText(artkit::caption("Opening the room...", 400, 220, 24, p::paper, true));
    return g;
}

}  // namespace host::art
