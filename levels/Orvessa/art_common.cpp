// Helpers shared by Orvessa's drawings.
#include <cmath>

#include <artkit/palette.h>

#include "art.h"

namespace orvessa::art {

namespace pal = artkit::palette;

void caption(rt::Graphics& g, const std::string& s, double x, double y, double size) {
    rt::TextCmd t{
        .text = s, .x = x, .y = y, .size = size, .color = pal::ink, .bold = true, .align = 1};
    rt::Rect m = rt::measureText(t);
    double w = m.width + 24, h = m.height + 8;
    box(g, x - w / 2, y - 4, w, h, pal::paper, pal::woodDark, 2, 8);
    g.drawText(t);
}

void garden(rt::Graphics& g, uint32_t sky, uint32_t lawn, const std::string& name) {
    g.lineStyle(0);
    g.beginLinearFill({{0, sky}, {1, pal::white}}, 0, 0, 0, 220);
    g.drawRect(0, 0, 800, 220);
    g.endFill();
    // soft clouds
    for (auto [cx, cy] : {std::pair{180.0, 60.0}, {520.0, 44.0}, {700.0, 90.0}}) {
        ellipse(g, cx, cy, 46, 14, pal::white, 0, 0, 0.8);
        ellipse(g, cx + 24, cy - 8, 30, 14, pal::white, 0, 0, 0.8);
    }
    // the hedge along the back
    g.beginFill(pal::leafDark);
    for (int x = -20; x < 820; x += 46) g.drawCircle(x, 214, 30);
    g.endFill();
    g.beginLinearFill({{0, lawn}, {1, pal::leafDark}}, 0, 214, 0, 404);
    g.drawRect(0, 214, 800, 190);
    g.endFill();
    g.lineStyle(1.5, pal::leafDark, 0.5);
    for (int i = 0; i < 60; ++i) {
        double x = std::fmod(i * 137.0, 800), y = 240 + std::fmod(i * 53.0, 150);
        g.moveTo(x, y);
        g.lineTo(x + 3, y - 8);
    }
    g.lineStyle(0);
    box(g, 330, 8, 140, 30, pal::woodDark, pal::brass, 2, 8);
    text(g, name, 400, 12, 16, pal::brassLight, true, 1);
}

void closeUpLawn(rt::Graphics& g, uint32_t lawn) {
    g.lineStyle(0);
    g.beginLinearFill({{0, pal::sky}, {1, pal::white}}, 0, 0, 0, 150);
    g.drawRect(0, 0, 800, 150);
    g.endFill();
    g.beginFill(pal::leafDark);
    for (int x = -30; x < 830; x += 70) g.drawCircle(x, 150, 46);
    g.endFill();
    g.beginRadialFill({{0, lawn}, {1, pal::leafDark}}, 400, 280, 480);
    g.drawRect(0, 150, 800, 254);
    g.endFill();
    g.lineStyle(2, pal::leafDark, 0.45);
    for (int i = 0; i < 90; ++i) {
        double x = std::fmod(i * 97.0, 800), y = 170 + std::fmod(i * 61.0, 230);
        g.moveTo(x, y);
        g.lineTo(x + 4, y - 11);
    }
    g.lineStyle(0);
}

void closeUpShed(rt::Graphics& g) {
    g.lineStyle(0);
    g.beginLinearFill({{0, pal::woodLight}, {1, pal::wood}}, 0, 0, 0, 404);
    g.drawRect(0, 0, 800, 404);
    g.endFill();
    g.lineStyle(2, pal::woodDark, 0.6);
    for (int x = 0; x < 800; x += 64) {
        g.moveTo(x, 0);
        g.lineTo(x, 290);
    }
    g.lineStyle(0);
    g.beginLinearFill({{0, pal::stone}, {1, pal::stoneDark}}, 0, 290, 0, 404);
    g.drawRect(0, 290, 800, 114);
    g.endFill();
}

uint32_t leafColor(int k) {
    constexpr uint32_t colors[5] = {0x6BA539, 0xE0B43A, 0xE07B2A, 0xC0392B, 0x9C6B3C};
    return colors[(k - 1 + 5) % 5];
}

uint32_t flowerColor(int k) {
    constexpr uint32_t colors[3] = {0xE0457B, 0xF2C230, 0x8E5BD0};
    return colors[(k - 1 + 3) % 3];
}

}  // namespace orvessa::art
