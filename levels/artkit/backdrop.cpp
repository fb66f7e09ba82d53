/*
 * Paints a close-up's backdrop in layers, back to front: a wall lit from near its middle, pale
 * stripes if asked for, then a floor with its rim.
 */
#include "artkit/backdrop.h"

#include "artkit/level_drawing.h"
#include "artkit/palette.h"

namespace artkit::draw {

void closeUpBackdrop(rt::Graphics& g, const Backdrop& b) {
    g.lineStyle(0);
    // lit from just above the middle
    g.beginRadialFill({{0, b.wall}, {1, b.wallEdge}}, 400, 170, 460);
    g.drawRect(0, 0, b.width, b.height);
    g.endFill();
    if (b.stripes) {
        g.beginFill(palette::white, 0.05);
        for (double x = 0; x < b.width; x += 80) g.drawRect(x, 0, 34, b.height);
        g.endFill();
    }
    if (b.floorY <= 0) return;
    g.beginLinearFill({{0, b.floorTop}, {1, b.floorBottom}}, 0, b.floorY, 0, b.height);
    g.drawRect(0, b.floorY, b.width, b.height - b.floorY);
    g.endFill();
    // Straddles the floor line: floorY 300 and rim 10 start it at 295.
    if (b.rim > 0) box(g, 0, b.floorY - b.rim / 2, b.width, b.rim, palette::woodDark);
}

}  // namespace artkit::draw
