// Helpers shared by Quillar's drawings.
#include <cmath>

#include <artkit/palette.h>

#include "art.h"

namespace quillar::art {

namespace pal = artkit::palette;

void codeBoxes(rt::Graphics& g, double x, double y, const std::string& code, uint32_t color,
               double box) {
    artkit::draw::codeBoxes(g, x, y, code, color, box, pal::stone);
}

void room(rt::Graphics& g, uint32_t wall, uint32_t wallDark, uint32_t floor) {
    artkit::draw::room(g, wall, wallDark, floor);
    // floor boards
    g.lineStyle(1.5, pal::woodDark, 0.6);
    for (int y = 330; y < 404; y += 22) {
        g.moveTo(0, y);
        g.lineTo(800, y);
    }
    for (int row = 0; row < 4; ++row)
        for (int x = (row % 2) * 60; x < 800; x += 120) {
            g.moveTo(x, 310 + row * 22);
            g.lineTo(x, 330 + row * 22);
        }
    g.lineStyle(0);
}

void closeUpBackdrop(rt::Graphics& g, uint32_t wall, uint32_t wallDark, bool table) {
    g.lineStyle(0);
    g.beginRadialFill({{0, wall}, {1, wallDark}}, 400, 170, 460);
    g.drawRect(0, 0, 800, 404);
    g.endFill();
    g.beginFill(pal::white, 0.05);
    for (int x = 0; x < 800; x += 80) g.drawRect(x, 0, 34, 404);
    g.endFill();
    if (table) {
        g.beginLinearFill({{0, pal::woodLight}, {1, pal::woodDark}}, 0, 290, 0, 404);
        g.drawRect(0, 290, 800, 114);
        g.endFill();
        box(g, 0, 286, 800, 8, pal::woodDark);
    }
}

}  // namespace quillar::art
