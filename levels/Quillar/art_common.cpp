// Helpers shared by Quillar's drawings.
#include <cmath>

#include <artkit/palette.h>

#include "art.h"

namespace quillar::art {

namespace pal = artkit::palette;

void room(rt::Graphics& g, uint32_t wall, uint32_t wallDark, uint32_t floor) {
    artkit::draw::room(g, wall, wallDark, floor);
    // floor boards
    g.lineStyle(1.5, pal::woodDark, 0.6);
    // Gives lines at y 330, 352, 374 and 396.
    for (int y = 330; y < 404; y += 22) {
        g.moveTo(0, y);
        g.lineTo(800, y);
    }
    // Each row's joints are 120 apart and odd rows start at 60, so joints sit mid-board between
    // those of the next row. Row 3 runs from 376 to 396, meeting the last board line.
    for (int row = 0; row < 4; ++row)
        for (int x = (row % 2) * 60; x < 800; x += 120) {
            g.moveTo(x, 310 + row * 22);
            g.lineTo(x, 330 + row * 22);
        }
    g.lineStyle(0);
}

void closeUpBackdrop(rt::Graphics& g, uint32_t wall, uint32_t wallDark, bool table) {
    artkit::draw::Backdrop b{.wall = wall, .wallEdge = wallDark, .stripes = true};
    // Without a table the floor fields keep the Backdrop's defaults.
    if (table) {
        b.floorY = 290;
        b.floorTop = pal::woodLight;
        b.floorBottom = pal::woodDark;
        b.rim = 8;
    }
    artkit::draw::closeUpBackdrop(g, b);
}

}  // namespace quillar::art
